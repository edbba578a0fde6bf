// The skins' store icons: a plain placeholder for every icon name at build, so headless runs show
// something tidy, and, where there is GL, pictures drawn from each skin's own model at start, as
// the player gets it: in the player's colour where the skin takes it (SkinIconTint keeps them so).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace whirl {

class Scene;
class SpinnerMarketList;
class SpriteLibrary;
class Texture;

/// Edge of a drawn skin icon in pixels: sharp at the store's cell size and at twice it.
inline constexpr int skinIconSize = 256;

/// Draws a stage (see BuildSkinIconStage) into a picture named `name`; null when it cannot, which
/// leaves the placeholder. The app supplies it, so that the content layer needs no GL.
using SkinIconDraw = std::function<std::shared_ptr<Texture>(Scene& stage, const std::string& name)>;

/// One placeholder sprite under each distinct icon name of `list`, all sharing one picture: a soft
/// disc with a top's outline. Replaces sprites of those names.
void AddPlaceholderSkinIcons(SpriteLibrary& library, const SpinnerMarketList& list);

/// A scene of its own with only the model `modelId`, resting on its tip at the origin, its
/// recoloured pieces in `tint` (when the model takes a colour) or else in the model's own colour;
/// a camera of `size` x `size` pixels framing the whole model from a little above with a small
/// margin and a see-through background; and a key light (the scene's ambient adds to it).
std::unique_ptr<Scene> BuildSkinIconStage(std::string_view modelId, int size = skinIconSize,
                                          std::optional<glm::vec4> tint = std::nullopt);

/// For each distinct icon name of the game's catalogue, draws its skin's model with `draw` and adds
/// the picture to the game's SpriteLibrary under that name; skins of one model share one picture.
/// A model in its own colours is drawn once; one that takes the player's colour is drawn three
/// times and handed to the game's SkinIconTint, which paints it in that colour now and as it
/// changes. Logs
/// one line and returns how many names got a picture (0 for a scene without a catalogue).
int RenderSkinIcons(Scene& game, const SkinIconDraw& draw);

/// RenderSkinIcons a model at a time, so that a window can spread the drawing over the loading
/// screen's frames instead of holding its first picture back. `game` outlives it.
class SkinIconPainter {
 public:
  SkinIconPainter(Scene& game, SkinIconDraw draw);
  /// Draws the next model the catalogue's icons need and adds their sprites; false once every
  /// icon has had its turn (the last call logs what was drawn).
  bool DrawNext();
  /// How many icon names got a picture so far.
  int added() const { return added_; }

 private:
  Scene& game_;
  SkinIconDraw draw_;
  std::vector<std::pair<std::string, std::string>> icons_;  // icon name, model
  std::size_t next_ = 0;
  std::vector<std::pair<std::string, std::shared_ptr<Texture>>> drawn_;  // by model
  int added_ = 0;
  bool logged_ = false;
};

}  // namespace whirl
