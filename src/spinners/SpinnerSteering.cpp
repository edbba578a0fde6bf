// The player's touch steering, the physics step of every spinner, and the speed boost.
//
// The drag works like a joystick centred where the finger went down. A screen point becomes a
// "drag point" on the arena's plane: its pixels in units of a tenth of the screen's width, turned
// by the camera's yaw so that screen right and up become the arena directions the camera sees as
// right and ahead, and negated, as the steering's factor of -1 expects. A drag of a tenth of the
// screen or more steers at full speed. Keys and a gamepad's stick steer through the same drag: a
// drag from the middle of the screen as long as the stick is pushed (full stick, one tenth of the
// width: full speed), so every speed rule is the finger's.
#include <cmath>

#include "common/GameScreens.h"
#include "common/MatchState.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayerDrive.h"
#include "spinners/Spinner.h"

namespace whirl {

namespace {

/// Pixels of the knob's swing from the joystick's centre.
constexpr float knobReach = 55.0f;

bool JoystickOn() { return SettingsManager::Instance && SettingsManager::Instance->joystickOn; }

float DragUnit(const Camera& camera) { return 0.1f * static_cast<float>(camera.pixelWidth()); }

/// The arena directions, (x, z), that the camera sees as right and ahead.
struct ArenaAxes {
  explicit ArenaAxes(const Camera& camera) {
    const float yaw = glm::radians(camera.transform().eulerAngles().y);
    right = {std::cos(yaw), -std::sin(yaw)};
    ahead = {std::sin(yaw), std::cos(yaw)};
  }
  glm::vec2 right, ahead;
};

glm::vec2 DragPoint(const Camera& camera, const glm::vec2& screen) {
  const glm::vec2 p = screen / DragUnit(camera);
  const ArenaAxes axes(camera);
  return -(p.x * axes.right + p.y * axes.ahead);
}

/// A drive on the arena's plane, (x, z), in the screen's axes.
glm::vec2 ScreenAxes(const Camera& camera, const glm::vec2& drive) {
  const ArenaAxes axes(camera);
  return {glm::dot(drive, axes.right), glm::dot(drive, axes.ahead)};
}

glm::vec2 ClampLength(const glm::vec2& v) {
  const float length = glm::length(v);
  return length > 1.0f ? v / length : v;
}

}  // namespace

void Spinner::SpinnerUpdate() {
  if (!MatchState::InPlay() || !isPlayer()) return;
  const Input* input = scene().GetSystem<Input>();
  const Camera* camera = RenderWorld::Of(scene()).mainCamera();
  GameScreens* screens = GameScreens::current;
  if (!input || !camera) return;
  if (!input->pointerHeld()) {
    beginDragging = false;
    if (screens && screens->JoyShown()) screens->ShowJoyInGame(false);
    const glm::vec2 stick = input->steering();
    touchBegan = stick != glm::vec2(0.0f);
    if (touchBegan) {
      const glm::vec2 middle(0.5f * static_cast<float>(camera->pixelWidth()),
                             0.5f * static_cast<float>(camera->pixelHeight()));
      beginVector = DragPoint(*camera, middle);
      endVector = DragPoint(*camera, middle + stick * DragUnit(*camera));
    }
    return;
  }
  const glm::vec2 screen = input->pointerPosition();
  if (!beginDragging) {
    beginVector = DragPoint(*camera, screen);
    mouseDelta = camera->ScreenToViewportPoint(glm::vec3(screen, 0.0f));
    beginDragging = true;
    return;
  }
  const glm::vec3 viewport = camera->ScreenToViewportPoint(glm::vec3(screen, 0.0f));
  if (glm::distance(glm::vec2(viewport), glm::vec2(mouseDelta)) > 0.05f) touchBegan = true;
  endVector = DragPoint(*camera, screen);
  if (JoystickOn() && screens && !screens->JoyShown()) {
    screens->ShowJoyInGame(true);
    screens->PlaceJoy(glm::vec2(camera->ViewportToScreenPoint(mouseDelta)));
  }
}

void Spinner::SpinnerFixedUpdate() {
  if (!MatchState::InPlay()) return;
  RageTimerStep();  // first, so that a rage starting now drives this very step
  if (controllerType == ControllerType::AI) {
    if (canMove) AI3();
    return;
  }
  PlayerDrive::Drive drive{touchBegan, endVector - beginVector};
  if (const PlayerDrive* tap = scene().GetSystem<PlayerDrive>()) tap->Pass(drive);
  touchBegan = drive.touching;  // the contacts of this step read it too
  if (!canMove || !rb) return;
  if (touchBegan) {
    offset = drive.drag;
    direction = ClampLength(offset);
    if (GameScreens* screens = GameScreens::current; JoystickOn() && screens) {
      if (const Camera* camera = RenderWorld::Of(scene()).mainCamera()) {
        joyEndPos = glm::vec2(camera->ViewportToScreenPoint(mouseDelta));
        // The knob follows the finger: the drive turned back into screen axes. Seen by a camera
        // without yaw this is the (-55 x direction) of the drive itself.
        screens->PlaceJoyKnob(joyEndPos + knobReach * ScreenAxes(*camera, -direction));
      }
    }
    MoveSpinner(glm::vec3(direction.x, 0.0f, direction.y) * -1.0f * (speed * 1.2f));
    return;
  }
  const glm::vec3 v = rb->velocity();
  targetVelocity = glm::vec3(0.5f * v.x, v.y, 0.5f * v.z);
  const float factor = glm::clamp(static_cast<float>(Time::fixedDeltaTime()) * 0.5f, 0.0f, 1.0f);
  rb->SetVelocity(glm::mix(v, targetVelocity, factor));
}

void Spinner::ChangeSpeed() { StartRoutine(ChangeSpeedEnum()); }

Routine Spinner::ChangeSpeedEnum() {
  const float remembered = speed;
  speed = speed * 2.0f * speedMultipier;
  co_await Wait(5.0);
  speed = remembered;
}

}  // namespace whirl
