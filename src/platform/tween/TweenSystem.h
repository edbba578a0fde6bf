// Runs the tweens of one scene: values moved over game time from their current value to an end
// value, through getters and setters or on a transform. Add it with
// scene.AddSystem<TweenSystem>(scene); it advances every tween once a frame, after the routines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/SceneSystem.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRecord.h"

namespace whirl {

class Scene;
class Transform;

class TweenSystem : public SceneSystem {
 public:
  explicit TweenSystem(Scene& scene);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  /// Advances every tween made before this pass by the frame's game time (or wall time, for
  /// unscaled tweens), in the order they were made. Tweens made during a frame count time from
  /// that frame on, so a tween's timing is exact from the moment it was made; tweens made inside
  /// a callback of this pass first move in the next frame.
  void AfterRoutines() override;

  /// A tween of a float, int, glm::vec2, vec3 or vec4 (the getter's type) from the value the
  /// getter returns when the delay ends to `end`, over `seconds` of game time. The getter and
  /// setter are kept until the tween is gone; they are called only from tween updates.
  template <class Get, class Set>
  Tween To(Get getter, Set setter, const std::decay_t<std::invoke_result_t<Get&>>& end, double seconds);

  // Transform helpers; each targets the transform's object.

  /// World position.
  Tween Move(Transform& transform, const glm::vec3& end, double seconds);
  Tween LocalMove(Transform& transform, const glm::vec3& end, double seconds);
  /// Local scale.
  Tween Scale(Transform& transform, const glm::vec3& end, double seconds);
  Tween Scale(Transform& transform, float end, double seconds) {
    return Scale(transform, glm::vec3(end), seconds);
  }
  /// Shakes the local rotation about its start, out toward `punchDegrees` (local axes) and back,
  /// `vibrato` swings over the duration, `elasticity` in [0, 1] scaling the swings past the start;
  /// it ends exactly at the start rotation.
  Tween PunchRotation(Transform& transform, const glm::vec3& punchDegrees, double seconds, int vibrato = 10,
                      float elasticity = 1.0f);

  // By id. An empty id matches nothing. Safe to call from any callback, tweens' included.

  /// Stops every tween with this id at once, calling back none of them; returns how many.
  int Kill(std::string_view id);
  /// Stops every tween, calling back none of them.
  void KillAll();
  void Pause(std::string_view id);
  void Play(std::string_view id);
  /// Writes the start values back and plays again from the start, delay included.
  void Restart(std::string_view id);
  /// True while some tween with this id is active, paused or not.
  bool IsTweening(std::string_view id) const;

  /// Tweens active now.
  std::size_t activeCount() const;

 private:
  friend class Tween;

  struct Entry {
    std::uint32_t index;
    std::uint32_t generation;
  };
  /// Marks a stretch in which game code may run (getters, setters, callbacks): tweens that go
  /// inside it keep their slot until it ends, so that no closure is destroyed while it runs.
  class Busy {
   public:
    explicit Busy(TweenSystem& system);
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenSystem& system_;
  };

  Tween Add(TweenTrack track, double seconds);
  TweenRecord* Find(std::uint32_t index, std::uint32_t generation) const;
  void Update(Entry entry, Micros scaled, Micros unscaled);
  bool StillRuns(TweenRecord& record, std::uint32_t generation);
  void Finish(TweenRecord& record);
  void Release(std::uint32_t index);
  void DoPause(TweenRecord& record);
  void DoPlay(TweenRecord& record);
  void DoRestart(TweenRecord& record);

  Scene& scene_;
  /// Records never move, so a closure stays put while it runs even when new tweens are made.
  std::vector<std::unique_ptr<TweenRecord>> slots_;
  std::vector<std::uint32_t> freeSlots_;
  std::vector<Entry> order_;  // active tweens in the order made; stale entries dropped each pass
  std::vector<std::uint32_t> releaseAfterPass_;  // slots of tweens that went while busy
  int busy_ = 0;
};

template <class Get, class Set>
Tween TweenSystem::To(Get getter, Set setter, const std::decay_t<std::invoke_result_t<Get&>>& end,
                      double seconds) {
  using V = std::decay_t<std::invoke_result_t<Get&>>;
  static_assert(isTweenValue<V>, "tweens move float, int, glm::vec2, glm::vec3 or glm::vec4 values");
  ValueTrack<V> track;
  track.get = std::move(getter);
  track.set = std::move(setter);
  track.end = end;
  return Add(TweenTrack(std::move(track)), seconds);
}

}  // namespace whirl
