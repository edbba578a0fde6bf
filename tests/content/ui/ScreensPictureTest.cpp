// The screens as a player sees them, drawn through the real GL layer into pictures of a phone's
// shape saved in the build folder (pictures/), for a person to look at.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <imgui.h>

#include "../../platform/render/gl/GlPicture.h"
#include "ScreensFixture.h"
#include "content/EffectTemplates.h"
#include "content/ParticleSprite.h"
#include "platform/render/gl/UiRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

// Each test builds its own ScreensFixture, fills widgets by hand and passes it to Render, then
// judges the returned picture by counting sampled pixels of a colour inside a widget's rect. The
// counts are loose lower bounds, so small changes of font or art pass while a missing or covered
// widget fails.
class ScreensPicture : public GlPictureTest {
 protected:
  /// Draws the open screens over a sky like the game's and saves `name`.png.
  Image Render(ScreensFixture& ui, const char* name) {
    ui.Frame();  // shadows follow their labels after a frame
    UiRenderer widgets;
    // The target is bound before the viewport and the clear so that both apply to it and not to
    // the window. The blue cleared here is about 219 of 255, a figure the dimming check of the end
    // screen leans on.
    target->Bind();
    glViewport(0, 0, width, height);
    glClearColor(0.36f, 0.62f, 0.86f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    imgui->BeginFrame(width, height);
    widgets.Draw(ui.events, *ImGui::GetBackgroundDrawList(), width, height);
    imgui->EndFrame();
    // Captured after EndFrame, because Draw only records the widgets into ImGui's background draw
    // list, and before BindWindow, while the target still holds the picture.
    Image picture = Screenshot::Capture(width, height);
    RenderTarget::BindWindow();
    const std::filesystem::path folder = WHIRL_PICTURE_DIR;
    std::filesystem::create_directories(folder);
    std::string error;
    // An EXPECT and not an ASSERT, since gtest's ASSERT cannot stand in a function that returns a
    // value. A picture that fails to save is still returned, so the pixel checks go on.
    EXPECT_TRUE(Screenshot::SavePng(picture, folder / (std::string(name) + ".png"), error)) << error;
    std::cout << "picture: " << (folder / name).string() << ".png\n";
    return picture;
  }

  static std::size_t Colours(const Image& picture) {
    std::set<int> colours;
    // Four bytes make a pixel, so this samples one pixel in 37. The odd step moves the samples
    // across the columns from row to row. Alpha is ignored and the rest packs into one number:
    // 255, 77, 89 becomes 0xFF4D59.
    for (std::size_t i = 0; i < picture.rgba.size(); i += 4 * 37)
      colours.insert(picture.rgba[i] << 16 | picture.rgba[i + 1] << 8 | picture.rgba[i + 2]);
    return colours.size();
  }

  /// Pixels inside `rect` (shrunk by 4) for which `test` holds, every second pixel each way.
  template <class Test>
  static int Count(const Image& picture, const UiRect& rect, Test test) {
    // Only about a quarter of the pixels are sampled, so the thresholds in the tests are about a
    // quarter of the area they ask for. A rect of 100 by 40 gives 46 by 16, or 736 samples, and
    // one less than 8 wide or high gives none.
    int n = 0;
    for (int y = static_cast<int>(rect.min.y) + 4; y < static_cast<int>(rect.max.y) - 4; y += 2)
      for (int x = static_cast<int>(rect.min.x) + 4; x < static_cast<int>(rect.max.x) - 4; x += 2)
        n += test(PixelAt(picture, x, y));
    return n;
  }

  // The widget's own object must carry a RectTransform. The tests call this after Render, so the
  // rect matches what was drawn.
  static UiRect RectOf(const Component& widget) { return widget.GetComponent<RectTransform>()->screenRect(); }
};

// All three channels must be high, which keeps white letters apart from yellow ones (low blue) and
// from the sky behind (red near 92).
bool Light(const Rgb& c) { return c.r > 220 && c.g > 220 && c.b > 220; }

// Half-way through the boot: the logo (the spinning top over the name) and the bar half full.
TEST_F(ScreensPicture, TheLoaderShowsTheLogoAndTheBarPartWay) {
  // The screen size is the picture's size, so widget rects can be used directly as pixel
  // coordinates. Nothing is opened here, because the loader is what shows from the start.
  ScreensFixture ui({width, height});
  ui.menu.LoaderProgress(0.5f);
  for (int i = 0; i < 20; ++i) ui.Frame();  // the bar's glide
  const Image picture = Render(ui, "screens-loader");
  EXPECT_GT(Colours(picture), 40u);
  GameObject& loader = *ui.mainMenu.loader.Get();
  // Searched for below the loader only, since other cards have objects named Title too.
  const GameObject* title = ScreensFixture::FindIn(loader, "Title");
  ASSERT_NE(title, nullptr);
  EXPECT_GT(Count(picture, RectOf(*title->GetComponent<Text>()), Light), 1500) << "the title's letters";

  const GameObject* emblem = ScreensFixture::FindIn(loader, "Emblem");
  ASSERT_NE(emblem, nullptr);
  const UiRect top = RectOf(*emblem->GetComponent<UiImage>());
  // With a quarter of the pixels sampled, 300 hits stand for some 1200 red pixels.
  EXPECT_GT(Count(picture, top, [](const Rgb& c) { return c.r > 200 && c.g < 110 && c.b < 120; }), 300)
      << "the top's red stripes";
  EXPECT_GT(Count(picture, top, [](const Rgb& c) { return c.b > 200 && c.r < 150; }), 300)
      << "its blue crown";

  // The gold reaches the middle of the track and no further.
  const GameObject* track = ScreensFixture::FindIn(loader, "LoadingBar");
  ASSERT_NE(track, nullptr);
  const UiRect bar = RectOf(*track->GetComponent<UiImage>());
  const float middle = bar.center().x;
  const auto gold = [](const Rgb& c) { return c.r > 200 && c.g > 160 && c.b < 110; };
  // The 12 pixels left out on each side, with the 4 that Count trims, let the fill's end lie up to
  // 16 pixels from the exact middle. Beyond that, one gold sample on the right is a failure.
  const int left = Count(picture, {bar.min, {middle - 12.0f, bar.max.y}}, gold);
  const int right = Count(picture, {{middle + 12.0f, bar.min.y}, bar.max}, gold);
  EXPECT_GT(left, 200) << "the bar's fill";
  EXPECT_EQ(right, 0) << "the rest of the track";
}

TEST_F(ScreensPicture, TheMenuShowsItsCountersAndAGreenPlayButton) {
  ScreensFixture ui({width, height});
  ui.Open(ui.mainMenu.menuCanvas.Get());
  ui.mainMenu.coinCountText->text = "1250";
  ui.mainMenu.crownCountText->text = "12";
  ui.mainMenu.totalWinCountText->text = "34";
  ui.mainMenu.playerLevelText->text = "<size=75>7</size>\nLvl";
  ui.mainMenu.rankFiller->fillAmount = 0.6f;
  ui.mainMenu.displayField->SetText("Ana");
  const Image picture = Render(ui, "screens-menu");
  EXPECT_GT(Colours(picture), 60u);
  const UiRect play = RectOf(*ui.mainMenu.playButton);
  // Green must lead red and blue by more than 40, so the white caption is not counted: 80, 200, 90
  // passes while 255, 255, 255 does not.
  const int green =
      Count(picture, play, [](const Rgb& c) { return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40; });
  EXPECT_GT(green, 3000) << "the play button's face";
  EXPECT_GT(Count(picture, play, Light), 200) << "its caption";
  EXPECT_GT(Count(picture, RectOf(*ui.mainMenu.coinCountText), Light), 40) << "the coin count";
}

TEST_F(ScreensPicture, TheHudShowsTimerKillsKingAndRage) {
  ScreensFixture ui({width, height});
  ui.Open(ui.hud.inGameCanvas.Get());
  ui.hud.inGameTimerText->text = "00:42";
  ui.hud.killCountText->text = "Kills : 3";
  ui.hud.kingText->text = "Ana";
  ui.hud.rageFiller->fillAmount = 0.65f;
  ui.hud.arenaShrinkingDisplay->SetActive(true);
  // The size and colour tags are part of the text, so the picture also shows whether rich text is
  // drawn as styling and not as letters.
  ui.hud.arenaShrinkingText->text = "Arena shrinking! \n<size=70><color=yellow>7</color></size>";
  ui.hud.joyHolder->SetActive(true);
  const Image picture = Render(ui, "screens-hud");
  EXPECT_GT(Count(picture, RectOf(*ui.hud.inGameTimerText), Light), 150) << "the timer's digits";
  EXPECT_GT(Count(picture, RectOf(*ui.hud.killCountText), Light), 30) << "the kill count";
  // Green is left out of the test, so any shade from red to yellow counts as fill.
  const int orange =
      Count(picture, RectOf(*ui.hud.rageFiller), [](const Rgb& c) { return c.r > 200 && c.b < 80; });
  EXPECT_GT(orange, 100) << "the rage gauge's fill";
}

TEST_F(ScreensPicture, TheEndScreenShowsTheWinnerOverADimmedMatch) {
  ScreensFixture ui({width, height});
  ui.Open(ui.hud.endGameCanvas.Get());
  ui.hud.endGameHeader->text = "Victory!\n#1 <color=yellow>Ana</color>";
  ui.hud.endKillText->text = "Kills : 4";
  // The end and defeat screens share these lists, so every entry is filled and not just the one on
  // this screen.
  for (const Ref<Text>& text : ui.hud.endGameCoinEarnedTexts) text->text = "Coins earned: 120";
  for (const Ref<Text>& text : ui.hud.endGameRewardedMultiplierText) text->text = "x3";
  const Image picture = Render(ui, "screens-end");
  const UiRect header = RectOf(*ui.hud.endGameHeader);
  EXPECT_GT(Count(picture, header, Light), 300) << "the hail";
  EXPECT_GT(Count(picture, header, [](const Rgb& c) { return c.r > 200 && c.g > 200 && c.b < 80; }), 50)
      << "the winner's name in yellow";
  // The corner lies away from the card. The cleared sky has a blue of about 219, so staying under
  // 120 takes a backdrop that removes more than 45 percent of it.
  const Rgb corner = PixelAt(picture, 10, 10);
  EXPECT_LT(corner.b, 120) << "the backdrop dims the match behind";
}

// The winner's confetti, bursting in the middle of the match behind the end card, shows bright
// over the card's dim and never over the card.
TEST_F(ScreensPicture, TheWinnersConfettiFallsOverTheEndCardsDimAndUnderTheCard) {
  ScreensFixture ui({width, height});
  LookDown(ui.scene, width, height, {0.36f, 0.62f, 0.86f, 1.0f});
  ui.Open(ui.hud.endGameCanvas.Get());
  ui.scene.Instantiate(MakeConfettiPrefab(MakeParticleSprite()), glm::vec3(0.0f),
                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  // A third of a second lets the burst spread from the middle past the card's edges before the
  // picture is taken.
  for (int i = 0; i < 20; ++i) ui.Frame();
  const Image picture = Render(ui, "screens-end-confetti");
  // Four of its five colours, none of which the card shows (its gold is the coins' line's).
  const auto confetti = [](const Rgb& c) {
    // The differences of the three channels are summed: 240, 85, 95 is 29 away from the first
    // colour and counts. The same colour dimmed to half is far over 40, so confetti lying under
    // the dim would not be counted.
    const Rgb colours[] = {{255, 77, 89}, {77, 204, 255}, {128, 255, 115}, {217, 115, 255}};
    return std::any_of(std::begin(colours), std::end(colours), [&](const Rgb& k) {
      return std::abs(c.r - k.r) + std::abs(c.g - k.g) + std::abs(c.b - k.b) < 40;
    });
  };
  const GameObject* frame = ScreensFixture::FindIn(ui.hud.endGameCanvas->gameObject(), "EndGameCard");
  ASSERT_NE(frame, nullptr);
  const UiRect card = RectOf(*frame->GetComponent<UiImage>());
  EXPECT_GT(Count(picture, {{0.0f, 0.0f}, {static_cast<float>(width), card.min.y}}, confetti), 100)
      << "undimmed below the card";
  // Count trims 4 pixels from the card's border, so confetti blended into its edge does not break
  // the demand for zero.
  EXPECT_EQ(Count(picture, card, confetti), 0) << "the card covers it";
}

// Pictures to look at rather than checks: the other screens and the popups.
TEST_F(ScreensPicture, TheOtherScreensDraw) {
  // Every picture gets a fresh fixture, so no screen opened for one is left in the next. More than
  // 30 colours only rules out an empty or flat picture.
  const auto shot = [&](const char* name, auto open) {
    ScreensFixture ui({width, height});
    open(ui);
    EXPECT_GT(Colours(Render(ui, name)), 30u) << name;
  };
  shot("screens-pregame", [](ScreensFixture& ui) {
    ui.Open(ui.mainMenu.preGameCanvas.Get());
    ui.mainMenu.joinedText->text = "#4 Ana joined";
  });
  shot("screens-defeat", [](ScreensFixture& ui) {
    ui.Open(ui.hud.playerDiesInstantCanvas.Get());
    ui.hud.playerDiesInstantHeader->text = "Knocked out by Bob";
    ui.hud.playerDiesInstantRankText->text = "Rank : 4";
  });
  shot("screens-menu-popups", [](ScreensFixture& ui) {
    ui.Open(ui.mainMenu.menuCanvas.Get());
    ui.Open(ui.popups.rateUsCanvas.Get());
    // The new-skin banner slid down into view, over the popup's backdrop.
    ui.popups.notificationPanel->SetActive(true);
    // No tween runs here, so the panel is put straight at the place where its slide would end.
    ui.popups.notificationPanel->transform().SetLocalPosition(glm::vec3(0.0f));
  });
  shot("screens-tuning", [](ScreensFixture& ui) {
    ui.Open(ui.mainMenu.menuCanvas.Get());
    // This panel is a plain object and not a CanvasGroup, so it is switched on directly over the
    // open menu.
    ui.tuning.qozSettingsPanel->SetActive(true);
  });
  for (const char* popup :
       {"LevelUpScreen", "DailyBonusScreen", "ReviveScreen", "TournamentRewardScreen", "TournamentScreen"})
    shot(popup, [popup](ScreensFixture& ui) {
      ui.Open(ui.mainMenu.menuCanvas.Get());
      // The popup's name serves both as the picture's file name and as the object looked up below
      // the root, so each name in the list must match an object that has a CanvasGroup.
      ui.Open(ScreensFixture::FindIn(*ui.out.root, popup)->GetComponent<CanvasGroup>());
    });
}

}  // namespace
}  // namespace whirl
