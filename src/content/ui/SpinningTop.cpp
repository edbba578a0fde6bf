/*
 * Plays a loop of painted pictures: AddSprites registers a painter for each phase of the turn, and
 * Update turns game time into a picture number and gives the image on the same object that
 * picture's name, which FrameName supplies to both.
 */
#include "content/ui/SpinningTop.h"

#include <array>
#include <cmath>
#include <memory>

#include "content/ui/SpinningTopPicture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiImage.h"

namespace whirl {
namespace {

constexpr std::array<const char*, SpinningTop::frameCount> names{
    "spinning_top_0", "spinning_top_1", "spinning_top_2", "spinning_top_3",
    "spinning_top_4", "spinning_top_5", "spinning_top_6", "spinning_top_7"};

}  // namespace

const char* SpinningTop::FrameName(int frame) {
  // The second modulo brings negative numbers into range: -1 gives -1 + 8 = 7, and 8 gives 0.
  return names[static_cast<std::size_t>(((frame % frameCount) + frameCount) % frameCount)];
}

void SpinningTop::AddSprites(SpriteLibrary& library) {
  for (int frame = 0; frame < frameCount; ++frame)
    library.AddPainted(FrameName(frame), [frame] {
      // Stops one step short of the full repeat, since a picture at spinningTopRepeat would equal
      // picture 0.
      const float phase = spinningTopRepeat * static_cast<float>(frame) / static_cast<float>(frameCount);
      return Sprite{FrameName(frame), std::make_shared<Texture>(PaintSpinningTop(pictureSize, phase)),
                    glm::vec4(0.0f)};
    });
}

void SpinningTop::Update() {
  UiImage* image = GetComponent<UiImage>();
  if (!image) return;
  const double turned = scene().time().time() * static_cast<double>(framesPerSecond);
  // At 30 pictures a second, 0.5 s gives 15, which wraps to picture 7.
  const int frame = static_cast<int>(std::fmod(turned, static_cast<double>(frameCount)));
  if (frame == shown_) return;
  shown_ = frame;
  image->sprite = FrameName(frame);
}

}  // namespace whirl
