// The pop of a counter's text when its value changes: the count-down's digits and the match
// timer's last seconds.
#pragma once

namespace whirl {

class Transform;

/// Scales `transform` to 1 over 0.05 s, then to `peak` over 0.5 s (ease out-expo). Nothing
/// happens in a scene without tweens.
void PopCounter(Transform& transform, float peak);

}  // namespace whirl
