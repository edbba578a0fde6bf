// Looks at the screens of a scene as they stand and says what a player would see wrong: walks
// every canvas as the renderer draws it (active objects, canvas groups not faded out, graphics
// that draw, masks clipping, an opaque full-screen layer hiding what lies under it), lists each
// widget that shows with its place on screen, and finds a text that does not fit its rect or
// breaks a word, a widget that leaves the window and two buttons a tap would reach that overlap.
#pragma once

#include <string>
#include <vector>

#include "app/LayoutReport.h"
#include "platform/ui/UiRect.h"

namespace whirl {

class Button;
class GameObject;
class Text;
class UiEvents;
class UiImage;

class LayoutCheck {
 public:
  /// Screen pixels a widget may pass the window's edge, or a button another's, before it counts.
  static constexpr float slack = 1.5f;

  explicit LayoutCheck(UiEvents& events) : events_(events) {}

  /// The widgets and problems of the screens now, under the name `state`.
  LayoutState Look(std::string state);

  /// The names from the root down to `object`, a shared name with its place among its siblings.
  static std::string PathOf(const GameObject& object);

 private:
  /// What the objects above one say about it.
  struct Above {
    /// What the masks above leave of the screen.
    UiRect clip;
    /// An object above was moved off its place by its transform (a panel parked beyond the
    /// window until it slides in).
    bool slid = false;
    /// A widget above leaves the window already: saying it of each widget on it says nothing more.
    bool left = false;
  };
  struct Found {
    LayoutWidget widget;
    std::vector<LayoutProblem> problems;
  };
  struct Shown {
    const GameObject* object;
    UiRect rect;
  };

  void Walk(GameObject& object, Above above);
  /// Covers the whole window.
  bool FullScreen(const UiRect& rect) const;
  /// Filling its whole parent and covering the whole window: a layer (a backdrop), not a widget in
  /// it, whatever it spills over the edges.
  bool Layer(const GameObject& object, const UiRect& rect) const;
  /// Whether a tap somewhere on `rect` reaches `button`.
  bool Reachable(Button& button, const UiRect& rect);
  /// A graphic that draws over `drawn` on screen (`text` for a label); whether it leaves the
  /// window.
  bool AddWidget(GameObject& object, const UiRect& drawn, const Above& above, Text* text);
  /// Checks `text` against its rect into `found`.
  static void Fit(Text& text, Found& found);
  void FindOverlaps();

  UiEvents& events_;
  UiRect screen_;
  std::vector<Found> found_;
  std::vector<Shown> buttons_;  // the reachable ones
  std::vector<LayoutProblem> overlaps_;
};

}  // namespace whirl
