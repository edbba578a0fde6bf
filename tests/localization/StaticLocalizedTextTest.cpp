// Scene texts named by id and filled once, in order, when the manager loads its table.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LocalizationContext.h"
#include "localization/StaticLocalizedText.h"
#include "platform/log/Log.h"

namespace whirl {
namespace {

/// Stands for the UI's text widget: records what it was told to show.
class RecordingText : public Component, public LocalizedTextTarget {
 public:
  void ShowLocalizedText(const std::string& text) override {
    shown.push_back(text);
    // The vector is shared between widgets, so the object names in it show the sequence of fills
    // across the whole scene, which the separate `shown` lists cannot.
    if (order) order->push_back(gameObject().name);
  }
  std::vector<std::string> shown;
  std::vector<std::string>* order = nullptr;
};

struct SceneText {
  StaticLocalizedText* text;
  RecordingText* widget;
};

// Puts the widget on the object before the text component, then appends the text to the manager's
// `dynamics`, so the order of AddText calls is the order in which Init fills them. Call it before
// Init. `order` may be null when a test doesn't care about the sequence.
SceneText AddText(LocalizationContext& context, std::string name, std::string id,
                  std::vector<std::string>* order) {
  GameObject& object = context.scene.CreateObject(std::move(name));
  RecordingText& widget = object.AddComponent<RecordingText>();
  widget.order = order;
  StaticLocalizedText& text = object.AddComponent<StaticLocalizedText>();
  text.localized_id = std::move(id);
  context.manager->dynamics.push_back(text);
  return {&text, &widget};
}

TEST(StaticLocalizedText, InitFillsEveryConfiguredTextOnceInOrder) {
  LocalizationContext context;
  context.WriteTable("EN", TableJson({{"play", "Play"}, {"store", "Store"}}));
  std::vector<std::string> order;
  const SceneText store = AddText(context, "store button", "store", &order);
  const SceneText play = AddText(context, "play button", "play", &order);
  // This id is in no table, so the widget gets the "N/A" fallback and still takes its turn in the
  // order.
  const SceneText unknown = AddText(context, "old label", "removed_id", &order);

  context.manager->Init();
  EXPECT_EQ(order, (std::vector<std::string>{"store button", "play button", "old label"}));
  EXPECT_EQ(store.widget->shown, std::vector<std::string>{"Store"});
  EXPECT_EQ(play.widget->shown, std::vector<std::string>{"Play"});
  EXPECT_EQ(unknown.widget->shown, std::vector<std::string>{"N/A"});
  EXPECT_EQ(play.text->localized_text, play.widget);

  context.scene.Advance(1.0);  // nothing refills them later
  EXPECT_EQ(play.widget->shown.size(), 1u);
}

TEST(StaticLocalizedText, ATextWhoseObjectIsGoneIsSkippedAndOneWithoutAWidgetOnlyWarns) {
  LocalizationContext context;
  context.WriteTable("EN", TableJson({{"play", "Play"}}));
  const SceneText gone = AddText(context, "gone", "play", nullptr);
  context.scene.Destroy(gone.text->gameObject());
  // Runs a frame so that the object is gone before Init. Its entry is left in `dynamics`, which is
  // the case Init has to step over.
  context.scene.Frame(0.01);

  GameObject& bare = context.scene.CreateObject("label without text");
  StaticLocalizedText& orphan = bare.AddComponent<StaticLocalizedText>();
  orphan.localized_id = "play";
  context.manager->dynamics.push_back(orphan);
  const SceneText kept = AddText(context, "kept", "play", nullptr);

  // Capturing starts just before Init, so the single expected line is the warning about the text
  // without a widget; the destroyed one adds no line.
  const LogCapture log;
  context.manager->Init();
  EXPECT_EQ(orphan.localized_text, nullptr);
  EXPECT_EQ(kept.widget->shown, std::vector<std::string>{"Play"});
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0].level, LogLevel::Warn);
  EXPECT_EQ(log.lines()[0].tag, "Localization");
}

}  // namespace
}  // namespace whirl
