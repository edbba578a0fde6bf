// SIGTERM and SIGINT as a request to stop, for a run without a window (in a window SDL turns them
// into a quit): the handler only raises a flag, which the run reads between frames, so that it
// writes its saves before the process exits. A second signal ends the process at once, for a run
// stuck in a write. A signal ignored when the run began (a job started in the background) stays
// ignored.
#pragma once

#include <signal.h>

namespace whirl {

class StopSignals {
 public:
  /// Takes SIGTERM and SIGINT over, with no request pending.
  StopSignals();
  /// Gives them back as they were.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  /// The signal that asked the run to stop, or 0.
  int requested() const;
  /// "SIGTERM", "SIGINT" (else "a signal").
  static const char* Name(int signal);

 private:
  struct sigaction previousTerm_ {};
  struct sigaction previousInt_ {};
};

}  // namespace whirl
