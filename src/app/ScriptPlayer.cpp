/*
 * Plays a parsed script against a running scene, one BeforeFrame call per frame. Steps run in
 * order from index_; those that take no time chain within a frame, while waits and drags spread
 * over several and keep their progress in elapsed_. A step that fails sets error_ and moves index_
 * past the end, which stops the script just as quit does. A screenshot holds back the steps after
 * it until the caller collects its file name with TakeScreenshot.
 */
#include "app/ScriptPlayer.h"

#include <fmt/format.h>

#include "content/SceneAsset.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiEvents.h"

namespace whirl {

// Scales to the window and flips y, as script points count down from the top and input points
// count up from the bottom. On a 1080 x 1920 reference and a 540 x 960 window, (540, 1400) becomes
// (270, 260).
glm::vec2 ScriptPlayer::ToScreen(const glm::vec2& reference, const glm::vec2& screen) {
  const glm::vec2 size = Canvas::defaultReference;
  return {reference.x * screen.x / size.x, (size.y - reference.y) * screen.y / size.y};
}

bool ScriptPlayer::Shows(Scene& scene, const std::string& name) {
  // A widget on screen, or an object of the scene (an effect, a dropped crown) that is active.
  UiEvents* events = scene.GetSystem<UiEvents>();
  return (events && events->FindByName(name)) || scene.FindActive(name);
}

bool ScriptPlayer::InView(Scene& scene, const std::string& name) {
  const GameObject* object = scene.FindActive(name);
  const Camera* camera = RenderWorld::Of(scene).mainCamera();
  if (!object || !camera) return false;
  // Clear of the picture's edges, where a picture would cut it and the HUD covers it.
  constexpr float margin = 0.2f;
  const glm::vec3 at = camera->WorldToViewportPoint(object->transform().position());
  // Viewport coordinates run from 0 to 1 across the picture, so the object's position must lie
  // between 0.2 and 0.8 both ways. z > 0 rules out points behind the camera. Only the position is
  // tested, not the object's size.
  return at.z > 0.0f && at.x > margin && at.x < 1.0f - margin && at.y > margin && at.y < 1.0f - margin;
}

// Clears what belongs to a single step. fingerDown_ is not among it, as a drag moves on only after
// lifting its finger.
void ScriptPlayer::Next() {
  ++index_;
  elapsed_ = 0.0;
  seenSince_.reset();
}

// In the loop, continue goes on to the next step within this frame and return leaves the rest to a
// later one.
void ScriptPlayer::BeforeFrame(Scene& scene, const glm::vec2& screen, double frame) {
  Input* input = scene.GetSystem<Input>();
  // Runs ahead of the steps, so a level set by a step below is first used on the next frame.
  autopilot_.BeforeFrame(scene, frame);
  // Steps that take no time run in this same frame, so "click" after "wait" lands on time.
  while (index_ < steps_.size() && !screenshot_) {
    const ScriptStep& step = steps_[index_];
    switch (step.kind) {
      case ScriptStep::Kind::Wait:
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // cost an extra frame. With frames of 0.25 s, "wait 0.5" lets two go by and moves on in
        // the third call.
        if (elapsed_ + 1e-9 >= step.seconds) {
          Next();
          continue;
        }
        elapsed_ += frame;
        return;
      case ScriptStep::Kind::Click: {
        UiEvents* events = scene.GetSystem<UiEvents>();
        if (!events || !events->Press(step.text)) {
          error_ = fmt::format("line {}: no widget named {} can be clicked now", step.line,
                               Log::Quoted(step.text));
          index_ = steps_.size();
          return;
        }
        Log::Info("Script", "click {}", Log::Quoted(step.text));
        Next();
        continue;
      }
      case ScriptStep::Kind::WaitFor:
      case ScriptStep::Kind::WaitGone:
      case ScriptStep::Kind::WaitSeen: {
        const bool gone = step.kind == ScriptStep::Kind::WaitGone;
        const bool seen = step.kind == ScriptStep::Kind::WaitSeen;
        // Leaving the view for one frame starts the hold again from nothing.
        if (seen && !InView(scene, step.text))
          seenSince_.reset();
        else if (seen && !seenSince_)
          seenSince_ = elapsed_;
        // For the other two waits, Shows must differ from gone: waitfor ends when the name shows,
        // waitgone when it does not. An object in view since 3.0 s with a hold of 0.5 is done at
        // 3.5 s. This comes before the time limit, so success on the last frame still counts.
        if (seen ? seenSince_ && elapsed_ - *seenSince_ + 1e-9 >= step.hold
                 : Shows(scene, step.text) != gone) {
          Log::Info("Script", "{} {} after {:.2f} s", Log::Quoted(step.text),
                    seen   ? "is in view"
                    : gone ? "is gone"
                           : "shows",
                    elapsed_);
          Next();
          continue;
        }
        if (elapsed_ + 1e-9 >= step.seconds) {
          error_ = fmt::format("line {}: {} did not {} within {} s", step.line, Log::Quoted(step.text),
                               seen   ? "come into view"
                               : gone ? "go"
                                      : "show",
                               step.seconds);
          index_ = steps_.size();
          return;
        }
        elapsed_ += frame;
        return;
      }
      case ScriptStep::Kind::Drag: {
        if (!input) {
          Next();
          continue;
        }
        // A drag of no length goes straight to its end point, which avoids dividing by zero.
        const float t =
            step.seconds > 0.0 ? static_cast<float>(glm::min(elapsed_ / step.seconds, 1.0)) : 1.0f;
        const glm::vec2 at = ToScreen(glm::mix(step.from, step.to, t), screen);
        // The finger rests on the end point for a frame before it lifts. For 0.5 s with frames of
        // 0.25 s, the calls put it down at the start, move it halfway, move it to the end and then
        // lift it there.
        if (!fingerDown_) {
          input->PointerDown(at.x, at.y);
          fingerDown_ = true;
        } else if (t < 1.0f || elapsed_ < step.seconds + frame) {
          input->PointerMove(at.x, at.y);
        } else {
          input->PointerUp(at.x, at.y);
          fingerDown_ = false;
          Next();
          continue;
        }
        elapsed_ += frame;
        return;
      }
      case ScriptStep::Kind::Screenshot:
        // Ends the frame's steps, and the loop condition keeps later ones waiting, so they cannot
        // change the scene before the picture is taken.
        screenshot_ = step.text;
        Next();
        return;
      case ScriptStep::Kind::Autopilot:
        // The sizes are loaded on the first autopilot step only; later ones just change the level.
        // If the scene cannot be read, the options keep their default sizes.
        if (!autopilotSized_) {
          // The floor and hill sizes of the shipped scene, so the autopilot keeps off the right rim.
          AutopilotOptions options{step.level, false};
          if (const SceneAssetResult shipped = SceneAsset::Load(Device::Of(scene).paths.assetsDir());
              shipped.ok()) {
            options.arenaRadius = shipped.scene.radius;
            options.hillRadius = shipped.scene.hillRadius;
          }
          autopilot_ = Autopilot(options);
          autopilotSized_ = true;
        }
        autopilot_.SetLevel(step.level);
        Log::Info("Script", "autopilot {}", step.level);
        Next();
        continue;
      case ScriptStep::Kind::Quit:
        index_ = steps_.size();
        return;
    }
  }
}

std::optional<std::string> ScriptPlayer::TakeScreenshot() {
  std::optional<std::string> file = std::move(screenshot_);
  // A moved-from optional still holds a value, so without this reset BeforeFrame would see a
  // screenshot pending and run no further steps.
  screenshot_.reset();
  return file;
}

}  // namespace whirl
