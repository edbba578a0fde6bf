/*
 * Drives buttons, canvas groups, scrolling, text entry and arrow-key focus through real pointer
 * and key input, then checks click counts, positions, text and focus. A pointer or key call from
 * the fixtures also runs a frame, so an expectation sees the result at once, while UiEvents calls
 * such as Press and TypeText are made directly. Pointer positions are screen pixels with y going
 * up, while widget positions are offsets from their anchor in the parent. Fixtures build on each
 * other: ButtonFixture adds a shared click counter, and ScrollFixture puts such a button inside a
 * masked list.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

// Screen 1080 x 1920 (scale 1): a button centred at (540, 960) is at the screen's centre.
struct ButtonFixture : UiFixture {
  // Shared by the buttons from MakeButton. A test that must tell two apart removes the listener
  // from one and gives it a counter of its own.
  int clicks = 0;
  Button& MakeButton(const std::string& name, glm::vec2 at, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject& object = Widget(name, at, size, parent).gameObject();
    // The image is what the pointer hits: clearing its raycastTarget, as a test below does, lets a
    // tap fall through the button.
    object.AddComponent<UiImage>();
    Button& button = object.AddComponent<Button>();
    // The listener holds this fixture's address, so the fixture must not be copied or moved once
    // it has buttons.
    button.onClick.AddListener([this] { ++clicks; });
    return button;
  }
  const glm::vec2 centre{540, 960};
};

// The second button covers y 1210 to 1310, so a point 300 above the centre lies inside it. The
// counter is shared, so a click wrongly given to either button would show.
TEST(Button, AClickIsAPressAndAReleaseOnTheSameButton) {
  ButtonFixture ui;
  ui.MakeButton("play", {0, 0}, {200, 100});
  ui.MakeButton("other", {0, 300}, {200, 100});
  ui.Tap(ui.centre);
  EXPECT_EQ(ui.clicks, 1);
  ui.Down(ui.centre);
  ui.Up(ui.centre + glm::vec2(0, 300));  // released on another button
  EXPECT_EQ(ui.clicks, 1);
  ui.Down(ui.centre + glm::vec2(0, 300));
  ui.Up(ui.centre);  // pressed elsewhere, released here
  EXPECT_EQ(ui.clicks, 1);
  ui.Down({10, 10});
  ui.Up({10, 10});  // empty screen
  EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, TheTopmostTargetWinsAndInactiveOnesAreNotHit) {
  ButtonFixture ui;
  int below = 0;
  Button& back = ui.MakeButton("back", {0, 0}, {400, 400});
  // Without this a tap on the back button would also raise clicks, and the two counters could not
  // tell which button was hit.
  back.onClick.RemoveAllListeners();
  back.onClick.AddListener([&] { ++below; });
  Button& front = ui.MakeButton("front", {0, 0}, {200, 200});  // made later: drawn on top
  ui.Tap(ui.centre);
  EXPECT_EQ(ui.clicks, 1);
  EXPECT_EQ(below, 0);
  front.gameObject().SetActive(false);
  ui.Tap(ui.centre);
  EXPECT_EQ(below, 1);
  front.gameObject().SetActive(true);
  front.GetComponent<UiImage>()->raycastTarget = false;  // lets the pointer through
  ui.Tap(ui.centre);
  EXPECT_EQ(below, 2);
  EXPECT_EQ(ui.clicks, 1);
}

// The popup has no image of its own; the image of its "ok" button is what stands in the pointer's
// way. The group on the parent therefore has to act on its children for either half of the test to
// pass.
TEST(Button, CanvasGroupsBlockOrPassThePointer) {
  ButtonFixture ui;
  int below = 0;
  Button& back = ui.MakeButton("back", {0, 0}, {400, 400});
  back.onClick.RemoveAllListeners();
  back.onClick.AddListener([&] { ++below; });
  GameObject& popup = ui.Widget("popup", {0, 0}, {300, 300}).gameObject();
  ui.MakeButton("ok", {0, 0}, {200, 200}, &popup);
  CanvasGroup& group = popup.AddComponent<CanvasGroup>();
  group.interactable = false;  // still in front: blocks, clicks nothing
  ui.Tap(ui.centre);
  EXPECT_EQ(ui.clicks + below, 0);
  // The group is still not interactable here, so the tap must pass through "ok" rather than click
  // it.
  group.blocksRaycasts = false;  // now the pointer reaches what lies behind
  ui.Tap(ui.centre);
  EXPECT_EQ(ui.clicks, 0);
  EXPECT_EQ(below, 1);
}

// Being made later would put "under" on top within one canvas. The overlay wins with order 1 and
// loses with -1, so the sort order outranks both creation order and nesting under the root canvas.
TEST(Button, ACanvasOfHigherSortOrderLiesOnTopEvenWhenNested) {
  ButtonFixture ui;
  int popup = 0;
  GameObject& overlay = ui.scene.CreateObject("Overlay", &ui.root.transform());
  overlay.AddComponent<Canvas>().sortOrder = 1;
  Button& ok = ui.MakeButton("ok", {0, 0}, {200, 200}, &overlay);
  ok.onClick.RemoveAllListeners();
  ok.onClick.AddListener([&] { ++popup; });
  ui.MakeButton("under", {0, 0}, {400, 400});  // made later, but on the lower canvas
  ui.Tap(ui.centre);
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(ui.clicks, 0);
  overlay.GetComponent<Canvas>()->sortOrder = -1;
  ui.Tap(ui.centre);
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(ui.clicks, 1);
}

// Press needs no pointer and reports whether it clicked: true for the enabled button, false for a
// disabled one or an unknown name. The count stays at 1 through the refused attempts.
TEST(Button, UninteractableButtonsIgnoreClicksAndPressByNameRespectsIt) {
  ButtonFixture ui;
  Button& play = ui.MakeButton("play", {0, 0}, {200, 100});
  EXPECT_TRUE(ui.events.Press("play"));
  EXPECT_EQ(ui.clicks, 1);
  play.interactable = false;
  EXPECT_FALSE(ui.events.Press("play"));
  ui.Tap(ui.centre);
  EXPECT_EQ(ui.clicks, 1);
  EXPECT_FALSE(ui.events.Press("nothing"));
}

TEST(UiEvents, PressByNameFindsTheShownWidgetNotAHiddenNamesake) {
  ButtonFixture ui;
  GameObject& hiddenScreen = ui.Widget("store", {0, 0}, {10, 10}).gameObject();
  int hidden = 0;
  // This button keeps the shared listener too, so pressing it would raise both counters. It is
  // itself active; its parent is what hides it.
  ui.MakeButton("back", {0, 0}, {10, 10}, &hiddenScreen).onClick.AddListener([&] { ++hidden; });
  hiddenScreen.SetActive(false);
  ui.MakeButton("back", {0, 0}, {10, 10});
  EXPECT_TRUE(ui.events.Press("back"));
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(ui.clicks, 1);
}

TEST(Button, TintsItsGraphicWhilePressed) {
  ButtonFixture ui;
  Button& play = ui.MakeButton("play", {0, 0}, {200, 100});
  ui.Down(ui.centre);
  EXPECT_EQ(play.GetComponent<UiImage>()->tint(), play.pressedTint);
  ui.Up(ui.centre);
  // Takes the pointer off the button before the resting tint is checked.
  ui.Move({5, 5});
  EXPECT_EQ(play.GetComponent<UiImage>()->tint(), play.normalTint);
}

// A 400-tall viewport at the centre, showing a 1000-tall list anchored to its top.
struct ScrollFixture : ButtonFixture {
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  // The viewport covers y 760 to 1160 on screen. The content is pinned by its top edge, so
  // anchoredPosition.y is 0 at the top of the list and grows as the content moves up. Its
  // horizontal anchors span the viewport, so a width delta of 0 means 400 wide.
  ScrollFixture() {
    RectTransform& viewport = Widget("viewport", {0, 0}, {400, 400});
    viewport.gameObject().AddComponent<UiImage>();
    viewport.gameObject().AddComponent<Mask>();
    content = &Widget("content", {0, 0}, {0, 1000}, &viewport.gameObject());
    content->anchorMin = {0, 1};
    content->anchorMax = {1, 1};
    content->pivot = {0.5f, 1};
    content->sizeDelta = {0, 1000};
    // Both of the item's anchors go to the content's top middle, so -50 puts its centre 50 below
    // the top, at y 1110 on screen. With the default anchors it would be placed from another point
    // of the 1000-tall content.
    MakeButton("item", {0, -50}, {400, 100}, &content->gameObject())
        .GetComponent<RectTransform>()
        ->anchorMin = {0.5f, 1};
    content->gameObject().GetComponentInChildren<Button>()->GetComponent<RectTransform>()->anchorMax = {0.5f,
                                                                                                        1};
    scroll = &viewport.gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = &viewport;
  }
  // Takes four frames, with the movement split into two equal moves. The drag is reported over
  // several frames, as a finger would do it, and the moves add up to the full distance.
  void Drag(glm::vec2 from, glm::vec2 to) {
    Down(from);
    Move((from + to) * 0.5f);
    Move(to);
    Up(to);
  }
};

// The content can travel 600. From 200, two drags of 350 would reach 900 and stop at 600; two of
// 400 back would reach -200 and stop at 0. The normalized position runs the other way, from 1 at
// the top to 0 at the bottom.
TEST(ScrollRect, DragScrollsTheContentClampedAtBothEnds) {
  ScrollFixture ui;
  ui.Drag({540, 900}, {540, 1100});
  EXPECT_FLOAT_EQ(ui.content->anchoredPosition.y, 200.0f);
  EXPECT_EQ(ui.clicks, 0);  // a drag that began on an item clicks nothing
  ui.Drag({540, 800}, {540, 1150});
  ui.Drag({540, 800}, {540, 1150});
  EXPECT_FLOAT_EQ(ui.content->anchoredPosition.y, 600.0f);  // 1000 - 400
  EXPECT_FLOAT_EQ(ui.scroll->verticalNormalizedPosition(), 0.0f);
  ui.Drag({540, 1100}, {540, 700});
  ui.Drag({540, 1100}, {540, 700});
  EXPECT_FLOAT_EQ(ui.content->anchoredPosition.y, 0.0f);
  EXPECT_FLOAT_EQ(ui.scroll->verticalNormalizedPosition(), 1.0f);
}

TEST(ScrollRect, TheMaskHidesItemsScrolledOutOfTheViewport) {
  ScrollFixture ui;
  const glm::vec2 item(540, 1110);  // the first item's centre
  ui.Tap(item);
  EXPECT_EQ(ui.clicks, 1);
  ui.Drag({540, 900}, {540, 1100});  // the item moves up, above the viewport's top at 1160
  // After the drag the item's centre is at 1310, so this tap lands on its rect but outside the
  // viewport. A mask that clipped drawing but not hits would let the count reach 2.
  ui.Tap(item + glm::vec2(0, 200));
  EXPECT_EQ(ui.clicks, 1);
}

struct InputFixture : UiFixture {
  InputField* field = nullptr;
  Text* label = nullptr;
  // One entry for each onEndEdit call, so a repeated end of the same edit shows as an extra entry.
  // The text is copied into a string because the callback receives just a view.
  std::vector<std::string> ended;
  InputFixture() {
    GameObject& object = Widget("name", {0, 0}, {600, 100}).gameObject();
    object.AddComponent<UiImage>();
    label = &Widget("label", {0, 0}, {600, 100}, &object).gameObject().AddComponent<Text>();
    field = &object.AddComponent<InputField>();
    field->textComponent = label;
    field->characterLimit = 5;
    field->onEndEdit.AddListener([this](std::string_view text) { ended.emplace_back(text); });
  }
};

// The newline is dropped and does not end the edit. "Ağ" leaves room for three more letters, so
// "Şenol" is cut to "Şen"; a limit counted in bytes would cut sooner, as the five letters take
// seven bytes. The second Submit finds no edit to end.
TEST(InputField, TypedTextKeepsTheLimitAndEndsTheEditOnce) {
  InputFixture ui;
  ui.events.TypeText("ignored");  // nothing focused yet
  EXPECT_EQ(ui.field->text(), "");
  ui.Tap({540, 960});
  ASSERT_TRUE(ui.field->focused());
  ui.events.TypeText("Ağ\n");
  ui.events.TypeText("Şenol");
  EXPECT_EQ(ui.field->text(), "AğŞen");  // five letters, two of them two bytes
  ui.events.Backspace();
  EXPECT_EQ(ui.field->text(), "AğŞe");
  ui.events.Submit();
  ui.events.Submit();
  EXPECT_EQ(ui.ended, std::vector<std::string>{"AğŞe"});
}

TEST(InputField, ClickingElsewhereEndsTheEditAndMarkupShowsAsTyped) {
  InputFixture ui;
  // Zero means no limit; the fixture's limit of 5 would cut the 12 characters typed below.
  ui.field->characterLimit = 0;
  ui.Tap({540, 960});
  ui.events.TypeText("<color=red>x");
  EXPECT_EQ(ui.label->plainText(), U"<color=red>x");
  ui.Tap({10, 10});
  EXPECT_FALSE(ui.field->focused());
  EXPECT_EQ(ui.ended.size(), 1u);
}

// The keys walk a focus over the buttons a tap could reach: straight ahead before nearer ones off
// to the side, never onto a button under a popup's backdrop; Enter clicks it.
TEST(UiEvents, ArrowKeysWalkTheReachableButtonsAndEnterClicks) {
  // Distances from the middle are 300 for "play", 350 for "left" and "right", and about 707 for
  // "high", which is why the first key picks "play".
  ButtonFixture ui;
  Button& play = ui.MakeButton("play", {0, -300}, {300, 120});
  Button& left = ui.MakeButton("left", {-350, 0}, {150, 150});
  Button& right = ui.MakeButton("right", {350, 0}, {150, 150});
  Button& high = ui.MakeButton("high", {-100, 700}, {150, 150});
  // Press and release get a frame each, so pressing the same key twice arrives as two presses and
  // not as one held key.
  const auto press = [&](Key key) {
    ui.input.KeyDown(key);
    ui.Frame();
    ui.input.KeyUp(key);
    ui.Frame();
  };
  press(Key::Up);
  EXPECT_EQ(ui.events.keyFocus(), &play) << "nothing focused: the button nearest the middle";
  press(Key::Right);
  EXPECT_EQ(ui.events.keyFocus(), &right);
  press(Key::Right);
  EXPECT_EQ(ui.events.keyFocus(), &right) << "nothing further that way";
  // "play" is nearer to "right", about 461 away against 700, but lies off to the side; "left" is
  // straight ahead and wins.
  press(Key::Left);
  EXPECT_EQ(ui.events.keyFocus(), &left);
  press(Key::Up);
  EXPECT_EQ(ui.events.keyFocus(), &high);
  press(Key::Enter);
  EXPECT_EQ(ui.clicks, 1);

  // A backdrop over everything but one button: only that one can be reached.
  GameObject& backdrop = ui.Widget("backdrop", {0, 0}, {1080, 1920}).gameObject();
  // The image makes the backdrop catch the pointer, and so cuts off the buttons made before it.
  // "ok" is made after it and stays in front.
  backdrop.AddComponent<UiImage>();
  Button& ok = ui.MakeButton("ok", {0, 200}, {300, 120});
  EXPECT_FALSE(ui.events.Reachable(high));
  press(Key::Down);
  EXPECT_EQ(ui.events.keyFocus(), &ok) << "the focus under the popup starts over";
  press(Key::Left);
  EXPECT_EQ(ui.events.keyFocus(), &ok);
  // "ok" covers y 1100 to 1220, so this tap at 960 lands on the backdrop: the focus is dropped
  // without a button being clicked.
  ui.Tap(ui.centre);
  EXPECT_EQ(ui.events.keyFocus(), nullptr) << "the pointer takes over";
}

// A focus the game hands over (a screen's main button) waits unshown for the first key, which
// shows it where it is; the keys never land on a button that draws nothing or cannot be clicked.
TEST(UiEvents, AHandedFocusShowsAtTheFirstKeyAndTheKeysSkipWhatDoesNotShow) {
  // "hidden" and "resting" sit level with "play" on either side, so they would be the natural
  // targets of Left and Right if transparent or disabled buttons were not skipped.
  ButtonFixture ui;
  Button& play = ui.MakeButton("play", {0, -300}, {300, 120});
  Button& hidden = ui.MakeButton("hidden", {-350, -300}, {150, 150});
  hidden.GetComponent<UiImage>()->color.a = 0.0f;
  Button& resting = ui.MakeButton("resting", {350, -300}, {150, 150});
  resting.interactable = false;
  Button& high = ui.MakeButton("high", {0, 500}, {150, 150});
  const auto press = [&](Key key) {
    ui.input.KeyDown(key);
    ui.Frame();
    ui.input.KeyUp(key);
    ui.Frame();
  };
  ui.events.SetKeyFocus(&play);
  ui.Frame();
  EXPECT_FALSE(ui.events.keyFocusShown()) << "no ring for a player on the pointer";
  press(Key::Left);
  EXPECT_EQ(ui.events.keyFocus(), &play) << "the first key shows the focus where it is";
  EXPECT_TRUE(ui.events.keyFocusShown());
  for (const Key key : {Key::Left, Key::Right}) {
    press(key);
    EXPECT_EQ(ui.events.keyFocus(), &play) << "nothing to land on that way";
  }
  press(Key::Up);
  EXPECT_EQ(ui.events.keyFocus(), &high);

  // Handing the focus to a transparent button is accepted, but it has no effect: Enter clicks
  // nothing, and the next arrow starts over with "play", 300 from the middle against 500 for
  // "high".
  ui.events.SetKeyFocus(&hidden);
  press(Key::Enter);
  EXPECT_EQ(ui.clicks, 0) << "Enter clicks no button that does not show";
  EXPECT_FALSE(ui.events.keyFocusShown());
  press(Key::Down);
  EXPECT_EQ(ui.events.keyFocus(), &play) << "from a focus that does not show, the nearest the middle";
  press(Key::Enter);
  EXPECT_EQ(ui.clicks, 1);
}

}  // namespace
}  // namespace whirl
