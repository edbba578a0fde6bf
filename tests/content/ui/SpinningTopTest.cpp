// The loading screen's spinning top: its pictures turn, and a repeat of the turn comes back to
// where it started, so that the loop shows no seam.
#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "content/ui/SpinningTop.h"
#include "content/ui/SpinningTopPicture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

/// The largest difference of any channel of any pixel.
int Difference(const Texture& a, const Texture& b) {
  int most = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i)
    most = std::max(most, std::abs(a.pixels()[i] - b.pixels()[i]));
  return most;
}

TEST(SpinningTop, ItsPicturesTurnAndARepeatOfTheTurnComesBackToTheStart) {
  constexpr int size = 96;
  const Texture start = PaintSpinningTop(size, 0.0f);
  const float step = spinningTopRepeat / static_cast<float>(SpinningTop::frameCount);
  EXPECT_GT(Difference(start, PaintSpinningTop(size, step)), 100) << "the next picture has turned";
  EXPECT_LE(Difference(start, PaintSpinningTop(size, spinningTopRepeat)), 2) << "no seam in the loop";
  // Clear around the top, opaque at its middle.
  EXPECT_EQ(start.GetPixel(0, size - 1).a, 0);
  EXPECT_EQ(start.GetPixel(size / 2, size / 2).a, 255);
}

TEST(SpinningTop, ItsImageGoesThroughThePicturesAsGameTimeRuns) {
  Scene scene;
  SpriteLibrary& library = scene.AddSystem<SpriteLibrary>();
  SpinningTop::AddSprites(library);
  GameObject& emblem = scene.CreateObject("Emblem");
  UiImage& image = emblem.AddComponent<UiImage>();
  SpinningTop& top = emblem.AddComponent<SpinningTop>();
  int changes = 0;
  std::string shown;
  for (int frame = 0; frame < 60; ++frame) {
    scene.Frame(1.0 / 60.0);
    changes += image.sprite != shown;
    shown = image.sprite;
    EXPECT_TRUE(library.Has(shown)) << shown;
  }
  // A second at its pace shows each picture of the repeat several times over.
  EXPECT_GE(changes, static_cast<int>(top.framesPerSecond) - 2);
}

}  // namespace
}  // namespace whirl
