// Runs the routines of one scene: starts them, resumes the due ones once a frame after `Update`,
// and stops them with their owner. A routine is never destroyed while it is running; stopped
// routines are collected after the resume pass.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/Routine.h"

namespace whirl {

class Component;

class RoutineRunner {
 public:
  explicit RoutineRunner(const Time& time) : time_(time) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  /// Starts `routine` for `owner` and runs it at once up to its first wait. Returns its id.
  RoutineId Start(const Component* owner, Routine routine);
  /// Stops one routine; it never resumes again. Unknown or finished ids are ignored.
  void Stop(RoutineId id);
  /// Stops every routine of `owner`.
  void StopAll(const Component* owner);
  /// Resumes, in the order they were started, the routines whose wait is over.
  void ResumeDue();

  /// Routines started and neither finished nor stopped.
  std::size_t liveCount() const;
  const Time& time() const { return time_; }

 private:
  struct Entry {
    Routine::Handle handle;
    const Component* owner;
    RoutineId id;
    bool stopped;
  };
  void Resume(Routine::Handle handle);
  void Collect();

  const Time& time_;
  std::vector<Entry> entries_;
  std::vector<Routine::Handle> dead_;  // scratch for Collect, kept to avoid allocating
  RoutineId nextId_ = 1;
  int running_ = 0;       // resumes in progress; nothing is destroyed while above 0
  bool collect_ = false;  // a routine was stopped or ended since the last collection
};

}  // namespace whirl
