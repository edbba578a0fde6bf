// The state of one tween, kept in a slot of the tween system and reused once the tween is gone.
// Game code never sees it; it holds a Tween handle instead.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenTrack.h"

namespace whirl {

struct TweenRecord {
  TweenTrack track;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  /// Empty means no id: Kill("") and the like match nothing.
  std::string id;
  /// The tween dies silently once this object is destroyed (only when `hasTarget`).
  ObjectRef target;
  bool hasTarget = false;

  Micros duration = 0;  // of one leg
  Micros delay = 0;
  Micros elapsed = 0;  // time played since it was made or restarted, the delay included
  /// The frame whose time this tween must not count: it was made, restarted or resumed after
  /// that frame's time had already passed.
  std::int64_t holdFrame = -1;
  int loops = 1;  // legs to run; negative runs forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  bool relative = false;
  bool unscaled = false;
  bool playing = true;
  bool started = false;  // the delay is over and the start value has been read
  /// Counts restarts, so that a pass notices a restart made from the tween's own callback.
  std::uint32_t restarts = 0;

  bool live = false;
  std::uint32_t slot = 0;  // its own index in the system
  /// Bumped when the tween goes, so that its handles read empty and the slot can be reused.
  std::uint32_t generation = 1;
};

}  // namespace whirl
