/*
 * Feeds pointer, key and stick events to an Input system between frames and compares what a
 * component reads from it during Update. The fixture holds one Scene with an Input and a Recorder:
 * a test queues events, calls Frame() to run one frame, then inspects the snapshot the Recorder
 * pushed. Events take effect at the start of a frame, not when they are fed, so the order of
 * feeding and framing is the substance of each test. Key state and steering that the snapshot
 * leaves out are asked of Input directly after the frame.
 */
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace whirl {

namespace {

/// What one frame's Update saw.
struct Seen {
  bool held, pressed, released;
  glm::vec2 position;
  bool spaceHeld, spacePressed, spaceReleased;
};

class Recorder : public Component {
 public:
  std::vector<Seen> frames;

 protected:
  void Update() override {
    const Input& input = *scene().GetSystem<Input>();
    // The values fill Seen by position, and six of the seven are bools, so swapping two of them or
    // reordering the fields still compiles and quietly tests the wrong thing.
    frames.push_back({input.pointerHeld(), input.pointerPressed(), input.pointerReleased(),
                      input.pointerPosition(), input.KeyHeld(Key::Space), input.KeyPressed(Key::Space),
                      input.KeyReleased(Key::Space)});
  }
};

/// Presses Space from inside Update, as a careless component might.
class PressesSpace : public Component {
 protected:
  void Update() override { scene().GetSystem<Input>()->KeyDown(Key::Space); }
};

class InputTest : public ::testing::Test {
 protected:
  InputTest()
      : input(scene.AddSystem<Input>()), recorder(scene.CreateObject("recorder").AddComponent<Recorder>()) {}

  // The reference points into recorder.frames, which the next frame may reallocate. Copy it into a
  // Seen if it must outlive another Frame(); using it within the same expression is fine.
  const Seen& Frame() {
    scene.Frame(1.0 / 60.0);
    return recorder.frames.back();
  }

  // Declared before input and recorder because members are initialised in this order and both
  // references come from calls on scene.
  Scene scene;
  Input& input;
  Recorder& recorder;
};

}  // namespace

TEST_F(InputTest, ATapInsideOneFrameShowsAsDownThenUp) {
  // Both events arrive before any frame runs, so reading just the latest state would show a
  // pointer that was never down. The release is held back one frame instead, and the tap takes two
  // frames to play out.
  input.PointerDown(10, 20);
  input.PointerUp(12, 21);

  const Seen down = Frame();
  EXPECT_TRUE(down.held && down.pressed && !down.released);
  EXPECT_EQ(down.position, glm::vec2(10, 20)) << "the press frame shows where it went down";

  const Seen up = Frame();
  EXPECT_TRUE(!up.held && !up.pressed && up.released);
  EXPECT_EQ(up.position, glm::vec2(12, 21));

  const Seen after = Frame();
  EXPECT_FALSE(after.held || after.pressed || after.released);
}

TEST_F(InputTest, APressOrReleaseFrameShowsWhereItHappenedThoughThePointerMovedOn) {
  input.PointerDown(10, 20);
  input.PointerMove(50, 60);  // a finger already sliding when the frame starts
  EXPECT_EQ(Frame().position, glm::vec2(10, 20));
  EXPECT_EQ(Frame().position, glm::vec2(50, 60));

  input.PointerUp(70, 80);
  input.PointerMove(90, 100);  // a mouse goes on moving after its button is up
  EXPECT_EQ(Frame().position, glm::vec2(70, 80));
  EXPECT_EQ(Frame().position, glm::vec2(90, 100));
}

TEST_F(InputTest, APressIsShownOnItsFrameOnlyAndTheHoldLasts) {
  input.PointerDown(0, 0);
  input.KeyDown(Key::Space);
  const Seen first = Frame();
  EXPECT_TRUE(first.pressed && first.spacePressed && first.spaceHeld);

  input.KeyDown(Key::Space);  // a repeat from the window system is no new press
  input.PointerMove(30, 40);
  const Seen second = Frame();
  EXPECT_TRUE(second.held && !second.pressed && second.spaceHeld && !second.spacePressed);
  EXPECT_EQ(second.position, glm::vec2(30, 40));

  input.KeyUp(Key::Space);
  const Seen third = Frame();
  EXPECT_TRUE(!third.spaceHeld && third.spaceReleased);
  EXPECT_FALSE(Frame().spaceReleased);
}

TEST_F(InputTest, EveryComponentSeesTheSameStateForTheWholeFrame) {
  // late is created after presser. When updates run in creation order it reads the keys after
  // KeyDown was called, and would see Space held if that call took effect at once.
  scene.CreateObject("presser").AddComponent<PressesSpace>();
  auto& late = scene.CreateObject("late").AddComponent<Recorder>();
  Frame();
  EXPECT_FALSE(late.frames.back().spaceHeld) << "a key fed during Update waits for the next frame";
  EXPECT_TRUE(Frame().spacePressed);
  EXPECT_TRUE(late.frames.back().spacePressed);
}

TEST_F(InputTest, PositionsHaveTheirOriginBottomLeft) {
  // The flip is height minus y: 1920 - 0 = 1920 for the top edge, 1920 - 1920 = 0 for the bottom,
  // and 1920 - 300 = 1620 below.
  EXPECT_EQ(Input::FromTopLeft(5, 0, 1920), glm::vec2(5, 1920));
  EXPECT_EQ(Input::FromTopLeft(5, 1920, 1920), glm::vec2(5, 0));
  const glm::vec2 p = Input::FromTopLeft(100, 300, 1920);
  input.PointerMove(p.x, p.y);
  EXPECT_EQ(Frame().position, glm::vec2(100, 1620));
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverything) {
  input.PointerDown(1, 1);
  input.KeyDown(Key::Space);
  input.KeyDown(Key::Left);
  Frame();
  input.ReleaseAll();
  const Seen released = Frame();
  EXPECT_TRUE(released.released && released.spaceReleased);
  // Seen records Space alone, so the arrow key is asked of Input after the frame; its state stands
  // until the next frame begins.
  EXPECT_TRUE(input.KeyReleased(Key::Left));
  EXPECT_FALSE(input.KeyHeld(Key::Left) || input.KeyHeld(Key::Escape));
}

TEST_F(InputTest, ManyTapsInOneFrameEndInTheLastState) {
  // Forty transitions are queued before a frame runs. Edges in the middle may be lost, but the
  // final state must win, whether the pointer ends down or up.
  for (const bool endDown : {true, false}) {
    for (int i = 0; i < 20; ++i) {
      input.PointerDown(1, 1);
      input.PointerUp(1, 1);
    }
    if (endDown) input.PointerDown(2, 2);
    // Gives the latch more frames than its capacity to play out what it kept; the frame after that
    // must show no edge.
    for (int i = 0; i < ButtonLatch::capacity + 1; ++i) Frame();
    EXPECT_EQ(input.pointerHeld(), endDown);
    const Seen settled = Frame();
    EXPECT_FALSE(settled.pressed || settled.released);
    // Both rounds share one Input, so the pointer is let go before the next begins. In the second
    // round it is already up.
    input.PointerUp();
    Frame();
  }
}

TEST_F(InputTest, SteeringComesFromTheStickBeyondItsDeadZoneElseFromTheKeys) {
  struct Case {
    const char* what;
    glm::vec2 stick;
    std::vector<Key> keys;
    glm::vec2 expected;
  };
  const float diagonal = std::sqrt(0.5f);
  // A stick at 0.6 giving 0.5 fits a dead zone of 0.2 with the rest stretched to full range: (0.6
  // - 0.2) / (1 - 0.2) = 0.5. The length of (0.15, 0.1) is about 0.18, still inside. Directions
  // longer than 1 are cut to length 1, hence about 0.707 on each axis of a diagonal.
  const Case cases[] = {
      {"nothing", {0, 0}, {}, {0, 0}},
      {"stick inside the dead zone", {0.15f, 0.1f}, {}, {0, 0}},
      {"stick half way past the dead zone", {0.6f, 0}, {}, {0.5f, 0}},
      {"stick full down", {0, -1}, {}, {0, -1}},
      {"stick beyond its rim", {1, 1}, {}, {diagonal, diagonal}},
      {"the stick wins over keys", {-1, 0}, {Key::Right}, {-1, 0}},
      {"arrow", {0, 0}, {Key::Up}, {0, 1}},
      {"WASD diagonal at full speed, not faster", {0, 0}, {Key::D, Key::W}, {diagonal, diagonal}},
      {"opposite keys cancel", {0, 0}, {Key::Left, Key::D}, {0, 0}},
  };
  for (const Case& c : cases) {
    input.StickMoved(c.stick);
    for (Key key : c.keys) input.KeyDown(key);
    Frame();
    EXPECT_NEAR(input.steering().x, c.expected.x, 1e-5f) << c.what;
    EXPECT_NEAR(input.steering().y, c.expected.y, 1e-5f) << c.what;
    // Centres the stick as well as the keys, so no case leaks into the next.
    input.ReleaseAll();
    Frame();
    EXPECT_EQ(input.steering(), glm::vec2(0.0f)) << c.what << ": letting go of everything centres it";
  }
  input.sensitivity = 2.0f;
  input.StickMoved({0.6f, 0});
  Frame();
  EXPECT_NEAR(input.steering().x, 1.0f, 1e-5f) << "sensitivity 2 reaches full speed half way";
}

}  // namespace whirl
