#include "app/StopSignals.h"

#include <csignal>

namespace whirl {

namespace {

// A handler may touch nothing else; StopSignals clears it, so each run starts without a request.
volatile std::sig_atomic_t stopRequest = 0;

void Request(int signal) { stopRequest = signal; }

/// Handles `signal` unless it is ignored; keeps what it was in `previous`.
void TakeOver(int signal, struct sigaction& previous) {
  ::sigaction(signal, nullptr, &previous);
  if (previous.sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = Request;
  sigemptyset(&action.sa_mask);
  // Back to the default after the first: a second signal ends the process whatever it is doing.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  ::sigaction(signal, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
  stopRequest = 0;
  TakeOver(SIGTERM, previousTerm_);
  TakeOver(SIGINT, previousInt_);
}

StopSignals::~StopSignals() {
  ::sigaction(SIGTERM, &previousTerm_, nullptr);
  ::sigaction(SIGINT, &previousInt_, nullptr);
}

int StopSignals::requested() const { return stopRequest; }

const char* StopSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
  }
  return "a signal";
}

}  // namespace whirl
