// What `whirl layout-report` found: for each state of the screens it visited, every widget a
// player sees (its path of names, where it lies on screen, and for a text how it fits) and the
// problems among them; and the report printed as a list of problems or as one JSON document.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace whirl {

/// A rect on screen in pixels from the window's top-left corner, y down, as a person reads a
/// picture (UiRect is y up).
struct ScreenBox {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

struct LayoutWidget {
  /// The names from the canvas down, "ScreensCanvas/MenuScreen/PlayButton"; a name that several
  /// siblings share gets its place among them, "Ring[2]".
  std::string path;
  /// "image" or "text".
  std::string kind;
  ScreenBox box;
  /// A tap on it would reach a button.
  bool interactive = false;
  /// For a text: what it shows, without its markup, and how it fits its rect.
  std::string text;
  bool overflowed = false;
  bool brokeWord = false;
};

enum class LayoutProblemKind {
  /// A text needs more room than its rect gives.
  overflow,
  /// A text has a line broken inside a word.
  brokenWord,
  /// A widget lies partly or wholly beyond the window.
  offScreen,
  /// Two buttons a tap would reach overlap.
  overlap,
  /// The state could not be reached, so nothing of it was seen.
  unreached,
};

struct LayoutProblem {
  LayoutProblemKind kind = LayoutProblemKind::overflow;
  /// The widget's path (empty for an unreached state).
  std::string widget;
  /// The other button of an overlap.
  std::string other;
  /// What is wrong, in figures: "needs 412 x 60 px, has 300 x 50".
  std::string detail;
};

struct LayoutState {
  /// "menu", "battle-royale/play", ...
  std::string name;
  std::vector<LayoutWidget> widgets;
  std::vector<LayoutProblem> problems;
};

struct LayoutReport {
  glm::ivec2 size{0};
  std::string lang;
  std::vector<LayoutState> states;
  /// Why the tour could not run (a shipped file missing, a language not shipped); empty when it ran.
  std::string error;

  int problemCount() const;
};

/// The kind's name as printed: "overflow", "broken-word", "off-screen", "overlap", "unreached".
std::string_view KindName(LayoutProblemKind kind);
/// One problem on one line: "overflow  Path: detail".
std::string ProblemLine(const LayoutProblem& problem);
/// The problems of each state that has some, under its name, and the count.
std::string LayoutText(const LayoutReport& report);
/// Every state, widget and problem as one JSON document.
std::string LayoutJson(const LayoutReport& report);

}  // namespace whirl
