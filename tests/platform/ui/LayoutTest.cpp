/*
 * Checks where widgets land on screen. The canvas turns the window size into a scale factor, each
 * RectTransform places itself inside its parent's rect using its anchors, pivot, position and size
 * times that scale, and the tests compare the result in screen pixels with y pointing up. A resize
 * is sent through the fixture's events, after which the same widgets are measured again.
 * CanvasGroup and GridLayout are tested on the same tree, the first by what a leaf inherits, the
 * second by the positions it writes to its children.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayout.h"

namespace whirl {
namespace {

// Position and size are in reference pixels, the expected corners in screen pixels. Size is added
// to the span between the anchors: in stretched_with_margins a width of -100 at scale 0.5 takes 50
// from the window's 540, leaving x from 25 to 515.
struct LayoutCase {
  const char* what;
  glm::vec2 screen;
  glm::vec2 anchorMin, anchorMax, pivot, position, size;
  glm::vec2 expectMin, expectMax;
};
// GoogleTest finds this overload by the argument's namespace and prints the case's name in place
// of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

// Carries the parameter type and nothing else; each test builds its own UiFixture because the
// window size differs by case.
class AnchorLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AnchorLayout, PlacesTheRectOnScreen) {
  const LayoutCase& c = GetParam();
  UiFixture ui(c.screen);
  RectTransform& rect = ui.Widget("w", c.position, c.size);
  // Traced for top_left_corner_half: the anchor is the window's corner (0, 960), and the position
  // (20, -40) halves to (10, -20), putting the pivot at (10, 940). The 100 x 50 rect hangs right
  // and down from there, so it spans (10, 890) to (110, 940).
  rect.anchorMin = c.anchorMin;
  rect.anchorMax = c.anchorMax;
  rect.pivot = c.pivot;
  const UiRect r = rect.screenRect();
  EXPECT_NEAR(r.min.x, c.expectMin.x, 0.01f);
  EXPECT_NEAR(r.min.y, c.expectMin.y, 0.01f);
  EXPECT_NEAR(r.max.x, c.expectMax.x, 0.01f);
  EXPECT_NEAR(r.max.y, c.expectMax.y, 0.01f);
}

// At 540 x 960 the scale is 0.5; 1920 x 1080 (landscape) blends log-width 0.83 and log-height
// -0.83 to a scale of exactly 1.
INSTANTIATE_TEST_SUITE_P(Windows, AnchorLayout,
                         ::testing::Values(LayoutCase{"centred_reference",
                                                      {1080, 1920},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {200, 100},
                                                      {440, 910},
                                                      {640, 1010}},
                                           LayoutCase{"centred_half",
                                                      {540, 960},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {200, 100},
                                                      {220, 455},
                                                      {320, 505}},
                                           LayoutCase{"top_left_corner_half",
                                                      {540, 960},
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {20, -40},
                                                      {200, 100},
                                                      {10, 890},
                                                      {110, 940}},
                                           LayoutCase{"bottom_right_pivot",
                                                      {1080, 1920},
                                                      {1, 0},
                                                      {1, 0},
                                                      {1, 0},
                                                      {-10, 10},
                                                      {100, 50},
                                                      {970, 10},
                                                      {1070, 60}},
                                           LayoutCase{"stretched_with_margins",
                                                      {540, 960},
                                                      {0, 0},
                                                      {1, 1},
                                                      {.5f, .5f},
                                                      {0, 0},
                                                      {-100, -200},
                                                      {25, 50},
                                                      {515, 910}},
                                           LayoutCase{"stretched_landscape",
                                                      {1920, 1080},
                                                      {0, 0},
                                                      {1, 0},
                                                      {.5f, 0},
                                                      {0, 0},
                                                      {0, 150},
                                                      {0, 0},
                                                      {1920, 150}},
                                           LayoutCase{"centred_landscape",
                                                      {1920, 1080},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {.5f, .5f},
                                                      {100, 0},
                                                      {200, 100},
                                                      {960, 490},
                                                      {1160, 590}}),
                         [](const ::testing::TestParamInfo<LayoutCase>& row) {
                           // The text becomes part of the test's name, so each case needs a unique
                           // one made of letters, digits and underscores.
                           return std::string(row.param.what);
                         });

// Both ratios are 0.5 in the first window, so no blend could give another scale there; the
// landscape window is where the weighting shows.
TEST(Canvas, ScaleBlendsWidthAndHeightInLogSpace) {
  UiFixture ui({540, 960});
  EXPECT_FLOAT_EQ(ui.canvas.scaleFactor(), 0.5f);
  ui.events.SetScreenSize({1920, 1080});
  EXPECT_NEAR(ui.canvas.scaleFactor(), 1.0f, 1e-5f);
  // At 0 the width alone counts, 1920 / 1080 = 1.78; at 1 the height alone, 1080 / 1920 = 0.56.
  // Changing the field takes effect at the next query.
  ui.canvas.matchWidthOrHeight = 0.0f;
  EXPECT_NEAR(ui.canvas.scaleFactor(), 1920.0f / 1080.0f, 1e-5f);
  ui.canvas.matchWidthOrHeight = 1.0f;
  EXPECT_NEAR(ui.canvas.scaleFactor(), 1080.0f / 1920.0f, 1e-5f);
}

// Expand takes the smaller of the two ratios, so the reference area is not cut off. For 720 x 1600
// they are 0.67 for the width and 0.83 for the height, and 0.67 wins.
TEST(Canvas, ExpandKeepsTheWholeReferenceInTheWindowOfEitherShape) {
  UiFixture ui({720, 1600});
  ui.canvas.screenMatch = Canvas::ScreenMatch::Expand;
  ui.canvas.landscapeReference = {1920, 1080};
  EXPECT_FLOAT_EQ(ui.canvas.scaleFactor(), 720.0f / 1080.0f) << "a tall phone: the width sets the scale";
  EXPECT_FALSE(ui.canvas.landscape());
  struct Window {
    glm::vec2 size;
    float scale;
  };
  // Wide windows are measured against 1920 x 1080. At 2560 x 1080 the ratios are 1.33 and 1, so
  // the height decides; at 1440 x 1080 they are 0.75 and 1, so the width does.
  for (const Window& w :
       {Window{{1280, 720}, 720.0f / 1080.0f}, Window{{2560, 1080}, 1.0f}, Window{{1440, 1080}, 0.75f}}) {
    ui.events.SetScreenSize(w.size);
    EXPECT_TRUE(ui.canvas.landscape());
    EXPECT_FLOAT_EQ(ui.canvas.scaleFactor(), w.scale) << w.size.x << "x" << w.size.y;
  }
  // The window is still the wide 1440 x 1080 one, so it is the missing reference size that turns
  // the landscape layout off.
  ui.canvas.landscapeReference = {};
  EXPECT_FALSE(ui.canvas.landscape()) << "no landscape layout size: one layout for all";
}

TEST(RectTransform, ALandscapePlaceHoldsInWideWindowsAndTheContentScaleInside) {
  UiFixture ui({1080, 1920});
  ui.canvas.screenMatch = Canvas::ScreenMatch::Expand;
  ui.canvas.landscapeReference = {1920, 1080};
  RectTransform& panel = ui.Widget("panel", {0, 0}, {400, 200});
  // In order: both anchors, pivot, position, size and content scale. The last one shrinks the
  // children and leaves the panel's own size alone.
  panel.landscape = RectLayout{{0, 1}, {0, 1}, {0, 1}, {40, -60}, {300, 100}, 0.5f};
  RectTransform& child = ui.Widget("child", {0, 0}, {100, 100}, &panel.gameObject());
  // The window's centre (540, 960) less half of 400 x 200.
  EXPECT_EQ(panel.screenRect().min, glm::vec2(340, 860));
  EXPECT_EQ(child.screenRect().size(), glm::vec2(100, 100)) << "portrait: no content scale";

  ui.events.SetScreenSize({1920, 1080});  // the same widgets, a resize later
  // The scale is 1 here. From the top left corner (0, 1080), the position (40, -60) puts the
  // panel's top left at (40, 1020), and 100 of height brings its lower edge to 920.
  EXPECT_EQ(panel.screenRect().min, glm::vec2(40, 920));
  EXPECT_EQ(panel.screenRect().max, glm::vec2(340, 1020));
  // The content scale of 0.5 makes the child 50 x 50. The panel's centre is (190, 970), so the
  // child starts at (165, 945).
  EXPECT_EQ(child.screenRect().size(), glm::vec2(50, 50));
  EXPECT_EQ(child.screenRect().min, glm::vec2(165, 945)) << "centred in the panel";

  // Placing the panel by a screen point drops its landscape layout, which would otherwise override
  // that point in a wide window.
  panel.SetScreenPosition({100, 100});
  EXPECT_FALSE(panel.landscape) << "a point on screen holds in both layouts";
}

TEST(RectTransform, ChildrenLayOutInTheParentRectAndFollowItsScale) {
  UiFixture ui({540, 960});
  RectTransform& panel = ui.Widget("panel", {0, 0}, {400, 400});
  RectTransform& child = ui.Widget("child", {0, 0}, {100, 100}, &panel.gameObject());
  // Pins the child's lower left corner to the panel's, so any move of the panel's corner shows
  // directly in the child.
  child.anchorMin = child.anchorMax = child.pivot = {0, 0};
  // Panel: 200 x 200 screen px centred at (270, 480) -> min (170, 380).
  EXPECT_EQ(child.screenRect().min, glm::vec2(170, 380));
  EXPECT_EQ(child.screenRect().max, glm::vec2(220, 430));
  // A punch-scale of the panel grows it about its pivot and carries the child along.
  panel.transform().SetLocalScale({2, 2, 1});
  // Doubled, the panel is 400 x 400 about the same centre (270, 480), so its corner moves to (70,
  // 280). The child grows from 50 to 100 pixels and stays in that corner.
  EXPECT_EQ(panel.screenRect().min, glm::vec2(70, 280));
  EXPECT_EQ(child.screenRect().min, glm::vec2(70, 280));
  EXPECT_EQ(child.screenRect().max, glm::vec2(170, 380));
}

// The leaf has no group of its own; what it gets comes from its ancestors, 0.5 * 0.4 = 0.2.
TEST(CanvasGroup, AlphaMultipliesDownTheTreeAndInteractableFollows) {
  UiFixture ui;
  RectTransform& outer = ui.Widget("outer", {0, 0}, {10, 10});
  RectTransform& inner = ui.Widget("inner", {0, 0}, {10, 10}, &outer.gameObject());
  RectTransform& leaf = ui.Widget("leaf", {0, 0}, {10, 10}, &inner.gameObject());
  auto& a = outer.gameObject().AddComponent<CanvasGroup>();
  auto& b = inner.gameObject().AddComponent<CanvasGroup>();
  a.alpha = 0.5f;
  b.alpha = 0.4f;
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(leaf.gameObject()), 0.2f);
  EXPECT_TRUE(CanvasGroup::InteractableOf(leaf.gameObject()));
  // One ancestor is enough to block the leaf, even though the nearer group still allows
  // interaction.
  a.interactable = false;
  EXPECT_FALSE(CanvasGroup::InteractableOf(leaf.gameObject()));
  b.SetEnabled(false);  // a switched-off group counts for nothing
  EXPECT_FLOAT_EQ(CanvasGroup::AlphaOf(leaf.gameObject()), 0.5f);
}

TEST(GridLayout, FillsRowsFromTheTopSkipsHiddenAndDyingChildrenAndGrowsToFitThem) {
  UiFixture ui({1080, 1920});
  // Zero height to begin with, so the height checked at the end has to come from Arrange.
  RectTransform& list = ui.Widget("list", {0, 0}, {700, 0});
  GridLayout& grid = list.gameObject().AddComponent<GridLayout>();
  grid.cellSize = {200, 100};
  grid.spacing = {50, 20};
  grid.padding = 10;
  grid.columns = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 6; ++i)
    cells.push_back(&ui.Widget("cell" + std::to_string(i), {0, 0}, {1, 1}, &list.gameObject()));
  cells[1]->gameObject().SetActive(false);
  // Arrange follows with no frame in between, so the grid must pass over a child already given up
  // for destruction, not just one that is gone.
  ui.scene.Destroy(cells[2]->gameObject());
  grid.Arrange();
  // Four cells take place: three in the first row, one in the second.
  EXPECT_EQ(cells[0]->anchoredPosition, glm::vec2(-250, -10));
  // Cell 3 moves up into the second place. A row is 3 * 200 + 2 * 50 = 700 wide and centred, which
  // puts the columns at -250, 0 and 250.
  EXPECT_EQ(cells[3]->anchoredPosition, glm::vec2(0, -10));
  EXPECT_EQ(cells[4]->anchoredPosition, glm::vec2(250, -10));
  // The second row starts below the padding, one cell and one gap: 10 + 100 + 20 = 130.
  EXPECT_EQ(cells[5]->anchoredPosition, glm::vec2(-250, -130));
  // The grid overwrites the child's own 1 x 1 size with its cell size.
  EXPECT_EQ(cells[5]->sizeDelta, glm::vec2(200, 100));
  EXPECT_FLOAT_EQ(list.sizeDelta.y, 10 + 100 + 20 + 100 + 10);
}

}  // namespace
}  // namespace whirl
