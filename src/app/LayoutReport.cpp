/*
 * Turns a finished LayoutReport into text for a person or JSON for a program. Both printers walk
 * the states in report order and take kind names from KindName and the total from problemCount, so
 * the two forms agree. Neither prints report.error, so a caller has to check it first.
 */
#include "app/LayoutReport.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace whirl {

namespace {

using Json = nlohmann::ordered_json;

// The ordered Json type keeps keys in the order written here.
Json BoxJson(const ScreenBox& box) {
  return {{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}};
}

}  // namespace

// An unreached state counts too, through the one problem recorded for it.
int LayoutReport::problemCount() const {
  int count = 0;
  for (const LayoutState& state : states) count += static_cast<int>(state.problems.size());
  return count;
}

std::string_view KindName(LayoutProblemKind kind) {
  switch (kind) {
    case LayoutProblemKind::overflow:
      return "overflow";
    case LayoutProblemKind::brokenWord:
      return "broken-word";
    case LayoutProblemKind::offScreen:
      return "off-screen";
    case LayoutProblemKind::overlap:
      return "overlap";
    case LayoutProblemKind::unreached:
      return "unreached";
  }
  return "?";
}

std::string ProblemLine(const LayoutProblem& problem) {
  // Pads the kind to 12 columns; "broken-word" has 11 letters, so one space still parts it from
  // the path.
  std::string line = fmt::format("{:<12}", KindName(problem.kind));
  if (!problem.widget.empty()) line += problem.widget;
  if (!problem.other.empty()) line += " and " + problem.other;
  // An unreached state has no widget, so its detail follows the padding without a colon.
  if (!problem.detail.empty()) line += (problem.widget.empty() ? "" : ": ") + problem.detail;
  return line;
}

std::string LayoutText(const LayoutReport& report) {
  std::string out;
  int statesWithProblems = 0;
  for (const LayoutState& state : report.states) {
    // A state without problems gets no heading but still counts in the last line's total, as in "3
    // problems in 2 of 20 states".
    if (state.problems.empty()) continue;
    ++statesWithProblems;
    out += fmt::format("{} ({} problem{})\n", state.name, state.problems.size(),
                       state.problems.size() == 1 ? "" : "s");
    for (const LayoutProblem& problem : state.problems) out += "  " + ProblemLine(problem) + "\n";
  }
  const int count = report.problemCount();
  out += fmt::format("{}x{} {}: {} problem{} in {} of {} states\n", report.size.x, report.size.y, report.lang,
                     count, count == 1 ? "" : "s", statesWithProblems, report.states.size());
  return out;
}

std::string LayoutJson(const LayoutReport& report) {
  Json states = Json::array();
  for (const LayoutState& state : report.states) {
    Json widgets = Json::array();
    for (const LayoutWidget& widget : state.widgets) {
      Json entry{{"path", widget.path},
                 {"kind", widget.kind},
                 {"rect", BoxJson(widget.box)},
                 {"interactive", widget.interactive}};
      if (widget.kind == "text") {
        entry["text"] = widget.text;
        entry["overflowed"] = widget.overflowed;
        entry["brokeWord"] = widget.brokeWord;
      }
      widgets.push_back(std::move(entry));
    }
    Json problems = Json::array();
    for (const LayoutProblem& problem : state.problems) {
      Json entry{{"kind", KindName(problem.kind)}, {"widget", problem.widget}};
      // Readers must expect this key to be missing, while "widget" and "detail" are written even
      // when empty.
      if (!problem.other.empty()) entry["other"] = problem.other;
      entry["detail"] = problem.detail;
      problems.push_back(std::move(entry));
    }
    states.push_back(
        {{"name", state.name}, {"widgets", std::move(widgets)}, {"problems", std::move(problems)}});
  }
  const Json document{{"size", {{"width", report.size.x}, {"height", report.size.y}}},
                      {"lang", report.lang},
                      {"problemCount", report.problemCount()},
                      {"states", std::move(states)}};
  // dump throws on a string that is not valid UTF-8, so names and widget texts must be.
  return document.dump(2) + "\n";
}

}  // namespace whirl
