// The layout report's eye on a screen made for it: it finds each kind of problem (a text that
// overflows, a word broken, a widget past the window's edge, two buttons that overlap) and none
// where a player sees nothing wrong (a panel parked off screen, a faded screen, what a mask or an
// opaque layer hides, buttons under a popup's backdrop, a cross on the banner it closes); and the
// report prints as a list of problems and as one JSON document.
#include "app/LayoutCheck.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../platform/ui/UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

/// A 540 x 960 window over the 1080 x 1920 reference: reference pixels are two screen pixels.
struct ProblemScreen : UiFixture {
  ProblemScreen() : UiFixture({540.0f, 960.0f}) {
    Label("Fits", {0, 700}, {400, 100}, "Play");
    Label("TooLong", {0, 500}, {200, 80}, "A label far too long for its rect").wrap = false;
    Label("OneLongWord", {-300, 250}, {150, 400}, "Unbreakable");
    Image("PastTheEdge", {450, 0}, {300, 100});

    // Parked above the window until it slides in, and a screen faded out.
    Image("Parked", {0, 0}, {300, 100}).transform().SetLocalPosition({0.0f, 1500.0f, 0.0f});
    GameObject& faded = Widget("Faded", {0, 0}, {1080, 1920}).gameObject();
    faded.AddComponent<CanvasGroup>().alpha = 0.0f;
    Label("Hidden", {0, 0}, {50, 50}, "A label far too long for its rect", &faded);
    // Scrolled out of a list's viewport.
    GameObject& viewport = Widget("Viewport", {300, 0}, {200, 200}).gameObject();
    viewport.AddComponent<Mask>();
    Image("ScrolledAway", {0, 400}, {200, 200}, &viewport);

    // Two buttons under a popup's backdrop, which takes every tap (a tap on it closes the popup)
    // and spills over the window's edges; the popup's own two buttons overlap.
    ButtonWidget("UnderA", {0, -700}, {300, 150});
    ButtonWidget("UnderB", {100, -700}, {300, 150});
    GameObject& popup = Widget("Popup", {0, 0}, {1200, 2100}).gameObject();
    GameObject& backdrop = ButtonWidget("Backdrop", {0, 0}, {0, 0}, &popup);
    backdrop.GetComponent<RectTransform>()->Stretch();
    backdrop.GetComponent<UiImage>()->color = {0.0f, 0.0f, 0.0f, 0.5f};
    ButtonWidget("ButtonA", {-100, -300}, {300, 150}, &popup);
    ButtonWidget("ButtonB", {50, -300}, {300, 150}, &popup);
    // A banner that is a button, with the cross that closes it on it.
    GameObject& banner = ButtonWidget("Banner", {0, -550}, {600, 150}, &popup);
    ButtonWidget("Cross", {250, 0}, {80, 80}, &banner);
  }

  Text& Label(const char* name, glm::vec2 at, glm::vec2 size, const char* text,
              GameObject* parent = nullptr) {
    Text& label = Widget(name, at, size, parent).gameObject().AddComponent<Text>();
    label.text = text;
    label.fontSize = 60.0f;
    return label;
  }
  GameObject& Image(const char* name, glm::vec2 at, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject& object = Widget(name, at, size, parent).gameObject();
    object.AddComponent<UiImage>().sprite = "white";
    return object;
  }
  GameObject& ButtonWidget(const char* name, glm::vec2 at, glm::vec2 size, GameObject* parent = nullptr) {
    GameObject& object = Image(name, at, size, parent);
    object.AddComponent<Button>();
    return object;
  }

  LayoutState Look() { return LayoutCheck(events).Look("fixture"); }
};

const LayoutWidget* Find(const LayoutState& state, const std::string& path) {
  const auto found = std::find_if(state.widgets.begin(), state.widgets.end(),
                                  [&](const LayoutWidget& widget) { return widget.path == path; });
  return found == state.widgets.end() ? nullptr : &*found;
}

TEST(LayoutCheck, FindsEachKindOfProblemAndNoneWhereNothingShowsWrong) {
  ProblemScreen screen;
  const LayoutState state = screen.Look();
  std::set<std::pair<std::string, std::string>> found;
  for (const LayoutProblem& problem : state.problems)
    found.insert({std::string(KindName(problem.kind)),
                  problem.widget + (problem.other.empty() ? "" : " & ") + problem.other});
  EXPECT_EQ(found, (std::set<std::pair<std::string, std::string>>{
                       {"overflow", "Canvas/TooLong"},
                       {"broken-word", "Canvas/OneLongWord"},
                       {"off-screen", "Canvas/PastTheEdge"},
                       {"overlap", "Canvas/Popup/ButtonA & Canvas/Popup/ButtonB"},
                   }));
  for (const LayoutProblem& problem : state.problems) EXPECT_NE(problem.detail, "") << problem.widget;

  for (const char* unseen : {"Canvas/Parked", "Canvas/Faded/Hidden", "Canvas/Viewport/ScrolledAway"})
    EXPECT_FALSE(Find(state, unseen)) << unseen;
  const LayoutWidget* under = Find(state, "Canvas/UnderA");
  ASSERT_TRUE(under) << "dimmed under the backdrop, it still shows";
  EXPECT_FALSE(under->interactive) << "the backdrop takes its taps";
  ASSERT_TRUE(Find(state, "Canvas/Popup/ButtonA"));
  EXPECT_TRUE(Find(state, "Canvas/Popup/ButtonA")->interactive);
}

TEST(LayoutCheck, SaysWhereAWidgetIsFromTheWindowsTopLeftAndHowItsTextFits) {
  ProblemScreen screen;
  const LayoutState state = screen.Look();
  const LayoutWidget* fits = Find(state, "Canvas/Fits");
  ASSERT_TRUE(fits);
  // 400 x 100 reference pixels, 700 above the middle: 200 x 50 on screen, 105 from the top.
  EXPECT_EQ(fits->kind, "text");
  EXPECT_FLOAT_EQ(fits->box.x, 170.0f);
  EXPECT_FLOAT_EQ(fits->box.y, 105.0f);
  EXPECT_FLOAT_EQ(fits->box.width, 200.0f);
  EXPECT_FLOAT_EQ(fits->box.height, 50.0f);
  EXPECT_EQ(fits->text, "Play");
  EXPECT_FALSE(fits->overflowed);
  const LayoutWidget* tooLong = Find(state, "Canvas/TooLong");
  ASSERT_TRUE(tooLong);
  EXPECT_TRUE(tooLong->overflowed);
  EXPECT_FALSE(tooLong->brokeWord);
}

TEST(LayoutCheck, AnOpaqueLayerOverTheWindowHidesWhatLiesUnderIt) {
  ProblemScreen screen;
  GameObject& cover = screen.Image("Cover", {0, 0}, {0, 0});
  cover.GetComponent<RectTransform>()->Stretch();
  screen.Label("OnTop", {0, 0}, {100, 50}, "A label far too long for its rect", &cover).wrap = false;
  const LayoutState state = screen.Look();
  ASSERT_EQ(state.widgets.size(), 2u);
  EXPECT_EQ(state.widgets[0].path, "Canvas/Cover");
  ASSERT_EQ(state.problems.size(), 1u) << "only what is drawn over the cover";
  EXPECT_EQ(state.problems[0].widget, "Canvas/Cover/OnTop");
}

TEST(LayoutCheck, ASharedNameTakesItsPlaceAmongItsSiblings) {
  ProblemScreen screen;
  const GameObject& first = screen.Image("Ring", {0, 0}, {10, 10});
  const GameObject& second = screen.Image("Ring", {0, 0}, {10, 10});
  EXPECT_EQ(LayoutCheck::PathOf(first), "Canvas/Ring[1]");
  EXPECT_EQ(LayoutCheck::PathOf(second), "Canvas/Ring[2]");
  EXPECT_EQ(LayoutCheck::PathOf(screen.root.transform().Find("Fits")->gameObject()), "Canvas/Fits");
}

TEST(LayoutReport, PrintsTheProblemsOfEachStateAndOneJsonDocumentOfEverything) {
  ProblemScreen screen;
  LayoutReport report;
  report.size = {540, 960};
  report.lang = "EN";
  report.states.push_back(screen.Look());
  report.states.push_back({"quiet", {}, {}});
  report.states.push_back({"away", {}, {{LayoutProblemKind::unreached, "", "", "PauseScreen did not show"}}});

  const std::string text = LayoutText(report);
  EXPECT_NE(text.find("fixture (4 problems)\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  overlap     Canvas/Popup/ButtonA and Canvas/Popup/ButtonB: overlap by "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("away (1 problem)\n  unreached   PauseScreen did not show\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("quiet"), std::string::npos) << "a state without problems is not listed";
  EXPECT_NE(text.find("540x960 EN: 5 problems in 2 of 3 states\n"), std::string::npos) << text;

  const nlohmann::json document = nlohmann::json::parse(LayoutJson(report));
  EXPECT_EQ(document["size"], (nlohmann::json{{"width", 540}, {"height", 960}}));
  EXPECT_EQ(document["lang"], "EN");
  EXPECT_EQ(document["problemCount"], 5);
  ASSERT_EQ(document["states"].size(), 3u);
  const nlohmann::json& fixture = document["states"][0];
  EXPECT_EQ(fixture["name"], "fixture");
  EXPECT_EQ(fixture["widgets"].size(), report.states[0].widgets.size());
  for (const nlohmann::json& widget : fixture["widgets"]) {
    for (const char* key : {"path", "kind", "rect", "interactive"}) EXPECT_TRUE(widget.contains(key)) << key;
    for (const char* key : {"x", "y", "width", "height"}) EXPECT_TRUE(widget["rect"][key].is_number()) << key;
    EXPECT_EQ(widget.contains("text"), widget["kind"] == "text") << widget;
    EXPECT_EQ(widget.contains("overflowed"), widget["kind"] == "text") << widget;
  }
  std::set<std::string> kinds;
  for (const nlohmann::json& problem : fixture["problems"]) {
    kinds.insert(problem["kind"]);
    EXPECT_TRUE(problem["widget"].is_string());
    EXPECT_TRUE(problem["detail"].is_string());
    EXPECT_EQ(problem.contains("other"), problem["kind"] == "overlap") << problem;
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"overflow", "broken-word", "off-screen", "overlap"}));
  EXPECT_EQ(document["states"][2]["problems"][0]["kind"], "unreached");
}

}  // namespace
}  // namespace whirl
