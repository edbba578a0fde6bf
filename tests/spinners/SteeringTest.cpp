// The player's steering as a new player tries it: a drag works like a joystick centred where the
// finger went down and moves the spinner the way the finger moved on the screen, as the keys and a
// gamepad's stick do; a tap does not steer; letting go glides.
#include <gtest/gtest.h>

#include "../core/GameRun.h"
#include "../platform/files/TempFolder.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "progression/SettingsManager.h"
#include "spinners/Spinner.h"

namespace whirl {
namespace {

/// Where a widget's pivot is on the screen: the point that is placed under the finger.
glm::vec2 PivotOf(const GameObject& widget) {
  const RectTransform& rect = *widget.GetComponent<RectTransform>();
  const UiRect area = rect.screenRect();
  return area.min + area.size() * rect.pivot;
}

class Steering : public ::testing::Test {
 protected:
  void SetUp() override {
    run_ = std::make_unique<GameRun>(folder_.path());
    ASSERT_GT(run_->BootToMenu(), 0.0);
    // The player alone, so that nothing but the finger moves the spinner.
    SettingsManager::Instance->use = true;
    SettingsManager::Instance->oponnentCount = 0;
    ASSERT_GT(run_->PlayUntilStarted(), 0.0);
    run_->Advance(1.0);  // past the start push's lock
    player_ = PlayersManager::SpinnerOf(run_->players().currentPlayer);
    ASSERT_NE(player_, nullptr);
    camera_ = RenderWorld::Of(run_->scene()).mainCamera();
    ASSERT_NE(camera_, nullptr);
    input_ = run_->scene().GetSystem<Input>();
    // Hold the spinner still, so that what follows is the steering's alone.
    player_->rb->SetVelocity(glm::vec3(0.0f));
  }
  glm::vec2 Centre() const { return {camera_->pixelWidth() * 0.5f, camera_->pixelHeight() * 0.5f}; }
  float Width() const { return static_cast<float>(camera_->pixelWidth()); }
  /// Puts the finger down, drags it by `by` pixels over a few frames and holds it there.
  void Drag(const glm::vec2& by, double hold = 0.3) {
    input_->PointerDown(Centre().x, Centre().y);
    run_->Advance(GameRun::frame * 2);
    for (int i = 1; i <= 4; ++i) {
      const glm::vec2 at = Centre() + by * (static_cast<float>(i) / 4.0f);
      input_->PointerMove(at.x, at.y);
      run_->Advance(GameRun::frame);
    }
    run_->Advance(hold);
  }
  /// The spinner's horizontal velocity as the camera sees it: (right, ahead).
  glm::vec2 SeenVelocity() const {
    const glm::vec3 v = player_->rb->velocity();
    glm::vec3 right = camera_->transform().right(), ahead = camera_->transform().forward();
    right.y = ahead.y = 0.0f;
    return {glm::dot(v, glm::normalize(right)), glm::dot(v, glm::normalize(ahead))};
  }

  TempFolder folder_;
  std::unique_ptr<GameRun> run_;
  Spinner* player_ = nullptr;
  const Camera* camera_ = nullptr;
  Input* input_ = nullptr;
};

TEST_F(Steering, TheSpinnerMovesTheWayTheFingerKeysOrStickPointOnTheScreen) {
  struct Case {
    const char* name;
    glm::vec2 drag;  // in screen widths; y up
    Key key;
    glm::vec2 seen;  // the expected direction, (right, ahead)
  };
  enum class Way { finger, key, stick };
  for (const Way way : {Way::finger, Way::key, Way::stick})
    for (const Case& c :
         {Case{"right", {0.3f, 0.0f}, Key::Right, {1.0f, 0.0f}},
          Case{"left", {-0.3f, 0.0f}, Key::A, {-1.0f, 0.0f}}, Case{"up", {0.0f, 0.3f}, Key::W, {0.0f, 1.0f}},
          Case{"down", {0.0f, -0.3f}, Key::Down, {0.0f, -1.0f}}}) {
      SCOPED_TRACE(way == Way::finger ? "finger" : way == Way::key ? "key" : "stick");
      player_->rb->SetVelocity(glm::vec3(0.0f));
      if (way == Way::finger) Drag(c.drag * Width());
      if (way == Way::key) input_->KeyDown(c.key);
      if (way == Way::stick) input_->StickMoved(glm::normalize(c.drag));
      if (way != Way::finger) run_->Advance(0.4);
      const glm::vec2 seen = SeenVelocity();
      ASSERT_GT(glm::length(seen), 1.0f) << c.name << ": the spinner does not move";
      EXPECT_GT(glm::dot(glm::normalize(seen), c.seen), 0.95f)
          << c.name << ": moves " << seen.x << ", " << seen.y;
      EXPECT_NEAR(glm::length(seen), player_->speed * 1.2f, 0.05f * player_->speed)
          << c.name << ": full speed";
      input_->PointerUp();
      input_->KeyUp(c.key);
      input_->StickMoved({0.0f, 0.0f});
      run_->Advance(GameRun::frame * 2);
      EXPECT_FALSE(player_->touchBegan) << c.name << ": letting go stops steering";
    }
}

TEST_F(Steering, AShortTapDoesNotSteerAndLettingGoGlides) {
  player_->rb->SetVelocity(glm::vec3(0.0f, 0.0f, 0.0f));
  Drag(glm::vec2(0.02f, 0.0f) * Width());  // within the 0.05 of the screen that starts steering
  EXPECT_FALSE(player_->touchBegan);
  EXPECT_LT(glm::length(SeenVelocity()), 0.2f);
  input_->PointerUp();
  run_->Advance(GameRun::frame);

  Drag(glm::vec2(0.3f, 0.0f) * Width());
  input_->PointerUp();
  run_->Advance(GameRun::frame);
  const float released = glm::length(SeenVelocity());
  run_->Advance(0.5);
  const float later = glm::length(SeenVelocity());
  EXPECT_GT(later, 0.0f) << "it glides on";
  EXPECT_LT(later, released) << "and slows down";
}

TEST_F(Steering, TheKnobFollowsTheFingerFromTheJoysticksCentre) {
  SettingsManager::Instance->joystickOn = true;
  const glm::vec2 by = glm::vec2(0.08f, 0.06f) * Width();
  Drag(by);
  MenuManager& menu = run_->menu();
  ASSERT_TRUE(menu.JoyShown());
  const glm::vec2 centre = PivotOf(*menu.Screens().hud.widgets.joyHolder.Get());
  const glm::vec2 knob = PivotOf(*menu.Screens().hud.widgets.joyMid.Get());
  EXPECT_LT(glm::distance(centre, Centre()), 2.0f) << "the joystick sits where the finger went down";
  EXPECT_GT(glm::dot(glm::normalize(knob - centre), glm::normalize(by)), 0.99f)
      << "the knob leans toward the finger";
  input_->PointerUp();
  run_->Advance(GameRun::frame);
  EXPECT_FALSE(menu.JoyShown());
}

}  // namespace
}  // namespace whirl
