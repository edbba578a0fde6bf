#include "platform/scene/RoutineRunner.h"

#include <algorithm>
#include <utility>

namespace whirl {

void Wait::await_suspend(Routine::Handle handle) const {
  auto& promise = handle.promise();
  const Time& time = promise.runner->time();
  promise.wakeAt = time.now() + ToMicros(seconds);
  // Makes even a wait of 0 seconds last until a later frame, as ResumeDue wants a higher frame
  // count too.
  promise.suspendedFrame = time.frameCount();
}

void NextFrame::await_suspend(Routine::Handle handle) const {
  auto& promise = handle.promise();
  promise.wakeAt = promise.runner->time().now();
  promise.suspendedFrame = promise.runner->time().frameCount();
}

RoutineRunner::~RoutineRunner() {
  for (auto& entry : entries_) entry.handle.destroy();
}

RoutineId RoutineRunner::Start(const Component* owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  // Set before the first resume, because the awaiters reach the clock through it.
  handle.promise().runner = this;
  const RoutineId id = nextId_++;
  entries_.push_back({handle, owner, id, false});
  Resume(handle);
  if (running_ == 0) Collect();
  return id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (auto& entry : entries_)
    if (entry.id == id) entry.stopped = collect_ = true;
  if (running_ == 0) Collect();
}

void RoutineRunner::StopAll(const Component* owner) {
  for (auto& entry : entries_)
    if (entry.owner == owner) entry.stopped = collect_ = true;
  if (running_ == 0) Collect();
}

void RoutineRunner::ResumeDue() {
  // Routines started during this pass ran up to their first wait already; they wait their turn.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Entry entry = entries_[i];  // copied: a resumed routine may start others
    if (entry.stopped || entry.handle.done()) continue;
    const auto& promise = entry.handle.promise();
    if (time_.frameCount() > promise.suspendedFrame && time_.now() >= promise.wakeAt) Resume(entry.handle);
  }
  if (running_ == 0) Collect();
}

std::size_t RoutineRunner::liveCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& entry) {
    return !entry.stopped && !entry.handle.done();
  }));
}

void RoutineRunner::Resume(Routine::Handle handle) {
  ++running_;
  handle.resume();
  --running_;
  if (handle.done()) collect_ = true;
}

void RoutineRunner::Collect() {
  // Many routines may be waiting (a crowded lobby's names shown one by one); only a stop or an end
  // since the last collection sends it through them.
  if (!std::exchange(collect_, false)) return;
  // Taken out of the list before they are destroyed: a routine's locals may stop or start others.
  dead_.clear();
  std::erase_if(entries_, [this](const Entry& entry) {
    if (!entry.stopped && !entry.handle.done()) return false;
    dead_.push_back(entry.handle);
    return true;
  });
  ++running_;
  for (Routine::Handle handle : dead_) handle.destroy();
  --running_;
}

}  // namespace whirl
