// The loading screen's emblem on its image: the spinning top's pictures, one for each step of a
// repeat of its turn, shown one after another as game time runs. Each picture is painted the first
// time it shows, so a run that draws nothing paints none.
#pragma once

#include "platform/scene/Component.h"

namespace whirl {

class SpriteLibrary;

class SpinningTop : public Component {
 public:
  /// Pictures in one repeat of the turn.
  static constexpr int frameCount = 8;
  /// Edge of a picture, in texture pixels.
  static constexpr int pictureSize = 256;

  /// Adds the pictures, "spinning_top_0" and on, to `library`.
  static void AddSprites(SpriteLibrary& library);
  static const char* FrameName(int frame);

  /// Pictures a second of game time: the top turns a sixth of a turn each frameCount of them.
  float framesPerSecond = 30.0f;

 protected:
  void Update() override;

 private:
  int shown_ = -1;
};

}  // namespace whirl
