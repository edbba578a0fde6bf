// The pop of a counter's text when its value changes: the count-down's digits and the match
// timer's last seconds, and the punch of the kill counter.
#pragma once

#include <string_view>

namespace whirl {

class Transform;

/// Scales `transform` to 1 over 0.05 s, then to `peak` over 0.5 s (ease out-expo). Nothing
/// happens in a scene without tweens.
void PopCounter(Transform& transform, float peak);
/// Scales `transform` up to `peak` over its first 0.08 s and back to 1 over 0.35 s with a little
/// give (ease out-back): a punch that leaves it as it was. The tween has `id`; a punch under way
/// gives way to the new one. Nothing happens in a scene without tweens.
void PunchCounter(Transform& transform, float peak, std::string_view id);

}  // namespace whirl
