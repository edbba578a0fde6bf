// Keeps the store icons of the skins that take the player's colour in that colour: each is drawn
// with its recoloured pieces black, grey and white, and painted from the three whenever the
// player's colour changes, as the lit shader would have drawn it (see SkinIcons.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace whirl {

class Texture;

class SkinIconTint : public Component {
 public:
  /// The grey of the second drawing. The lit shader is linear in a piece's colour until a channel
  /// clips at 1; this grey is dark enough that none does, and the white drawing shows where and how
  /// far the brighter colours clip.
  static constexpr float litGrey = 0.4f;

  /// The colour the player's spinner wears, chosen as the match controller chooses it: the
  /// palette's colour at the record's index, the first for an index outside the palette, and
  /// white without a palette or a game.
  static glm::vec4 PlayerColour();

  /// A picture named `name`, painted from `dark`, `lit` and `white` (the recoloured pieces drawn
  /// black, litGrey and white) in the player's colour now and again whenever it changes. Null when
  /// a drawing is missing or the three differ in size.
  std::shared_ptr<Texture> Add(std::shared_ptr<const Texture> dark, std::shared_ptr<const Texture> lit,
                               std::shared_ptr<const Texture> white, std::string name);
  /// Paints every picture in `colour` (its alpha is left out: the pieces' cover is the drawing's).
  void Paint(const glm::vec4& colour);

 protected:
  void Update() override;

 private:
  struct Icon {
    std::shared_ptr<const Texture> dark, lit, white;
    std::shared_ptr<Texture> shown;
  };
  void PaintOne(const Icon& icon, const glm::vec4& colour) const;

  std::vector<Icon> icons_;
  std::optional<glm::vec4> painted_;
};

}  // namespace whirl
