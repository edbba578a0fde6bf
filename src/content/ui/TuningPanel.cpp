// The hidden tuning panel of the menu: the opponent count and the four weights of the AI mix, one
// labelled number field each, over a dark card with a cross to close it.
#include <array>
#include <string>

#include "content/ui/ScreenParts.h"
#include "content/ui/ScreenStyle.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"
#include "ui/ScreenSet.h"

namespace whirl {

namespace style = screen_style;

void BuildTuningPanel(ScreenBuild& build, Transform& menuScreen) {
  UiBuilder& ui = build.ui;
  // Over a dim that keeps the menu's own buttons, which it would lie on, from the taps.
  GameObject& holder = ui.Object("TuningPanelHolder", menuScreen, Place::Fill());
  ui.Backdrop(holder.transform());
  GameObject& card =
      ui.Card("TuningPanel", holder.transform(), Place::Centre({0.0f, 80.0f}, {820.0f, 900.0f}));
  Transform& inner = card.transform();
  ui.Label("Title", inner, Place::At({0.5f, 1.0f}, {0.0f, -30.0f}, {700.0f, 90.0f}), "Tuning", 60.0f,
           style::gold);

  TuningWidgets& tuning = build.screens.tuning.widgets;
  tuning.qozClose = &ui.CrossButton("QozCloseButton", inner,
                                    Place::At({1.0f, 1.0f}, {-24.0f, -24.0f}, {110.0f, 110.0f}), style::pink);
  struct Row {
    const char* name;
    const char* caption;
    Ref<InputField>* field;
  };
  const std::array<Row, 5> rows{{
      {"QozOpponent", "Opponents", &tuning.qozOpponentInput},
      {"QozDefault", "Default AI", &tuning.qozDefaultInput},
      {"QozAggressive", "Aggressive AI", &tuning.qozAggressiveInput},
      {"QozAggresive2", "Aggressive AI 2", &tuning.qozAggresive2Input},
      {"QozCenter", "Centre AI", &tuning.qozjCenterInput},
  }};
  float y = -160.0f;
  for (const Row& row : rows) {
    Text& label = ui.Label(std::string(row.name) + "Label", inner,
                           Place::At({0.0f, 1.0f}, {50.0f, y}, {420.0f, 110.0f}), row.caption, 42.0f,
                           style::white, false);
    label.horizontal = HorizontalAlign::Left;
    UiImage& back =
        ui.Image(std::string(row.name) + "Input", inner,
                 Place::At({1.0f, 1.0f}, {-50.0f, y}, {260.0f, 110.0f}), "button", style::cardLight);
    InputField& input = back.gameObject().AddComponent<InputField>();
    input.characterLimit = 4;
    input.textComponent =
        &ui.Label("Text", back.gameObject().transform(), Place::Fill(12.0f), "", 48.0f, style::ink);
    *row.field = &input;
    y -= 140.0f;
  }
  holder.SetActive(false);
  tuning.qozSettingsPanel = &holder;
}

}  // namespace whirl
