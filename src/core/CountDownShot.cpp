#include "core/CountDownShot.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"

namespace whirl {

namespace {

/// Eased progress through [start, start + seconds], 0 before it and 1 after.
float Stage(double t, double start, double seconds) {
  const double position = seconds > 0.0 ? std::clamp((t - start) / seconds, 0.0, 1.0) : 1.0;
  return static_cast<float>(EaseAt(Ease::InOutSine, position));
}

/// Radians of a view's heading on the ground, 0 along +z and a quarter turn along +x.
float Heading(const glm::quat& rotation) {
  const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
  return std::atan2(forward.x, forward.z);
}

/// Metres from a disc's centre, along a view pitched `pitch` degrees down, at which a lens of
/// `fieldOfView` vertical degrees and `aspect` width over height holds all of it: its sides at the
/// picture's, and its near and far edges, where the rays through the picture's bottom and top
/// reach the ground.
float FramingDistance(float radius, float pitch, float fieldOfView, float aspect) {
  const float half = glm::radians(fieldOfView) * 0.5f;
  const float down = glm::radians(pitch);
  const float across = radius / (std::tan(half) * aspect);
  const float along = radius * std::max(std::sin(down + half), std::sin(down - half)) / std::sin(half);
  return std::max(across, along);
}

}  // namespace

void CountDownShot::Play(double seconds) {
  elapsed_ = 0.0;
  length_ = std::max(seconds, 0.0);
  gameObject().SetActive(true);
}

void CountDownShot::Stop() { gameObject().SetActive(false); }

CameraPose CountDownShot::PoseAt(double t) const {
  const CameraPose end = to ? CameraPose::Of(*to) : CameraPose{};
  const CameraPose start = from ? CameraPose::Of(*from) : end;
  // Up and away from the menu's close-up in the first third, round the arena meanwhile, and down
  // behind the player's spinner in the last third, there a moment before "Go!".
  const double third = length_ / 3.0;
  const double settled = length_ - std::min(0.15, 0.1 * length_);
  const float rise = Stage(t, 0.0, third);
  const float turn = Stage(t, 0.0, settled);
  const float settle = Stage(t, settled - third, third);
  return Blend(Blend(start, Wide(start, end, turn), rise), end, settle);
}

CameraPose CountDownShot::Wide(const CameraPose& start, const CameraPose& end, float turn) const {
  const glm::vec3 centre = arena ? arena->position() : glm::vec3(0.0f);
  const float scale = arena ? arena->lossyScale().x : 1.0f;
  const float heading = Heading(start.rotation);
  const float yaw = heading + turn * std::remainder(Heading(end.rotation) - heading, glm::two_pi<float>());
  CameraPose wide;
  wide.rotation = QuatFromEuler(glm::vec3(pitch, glm::degrees(yaw), 0.0f));
  wide.fieldOfView = fieldOfView;
  const float aspect = to ? to->aspect() : 9.0f / 16.0f;
  // A little room around the rim for what stands on it.
  const float distance = FramingDistance(1.1f * arenaRadius * scale, pitch, fieldOfView, aspect);
  wide.position = centre - wide.rotation * glm::vec3(0.0f, 0.0f, 1.0f) * distance;
  return wide;
}

void CountDownShot::LateUpdate() {
  Camera* eye = GetComponent<Camera>();
  if (!eye || !to) return;
  eye->SetPixelSize(to->pixelWidth(), to->pixelHeight());
  elapsed_ += scene().time().deltaTime();
  PoseAt(elapsed_).ApplyTo(*eye);
}

}  // namespace whirl
