#include "content/SkinIconTint.h"

#include <utility>

#include "core/GameManager.h"
#include "data/DataManager.h"
#include "platform/render/Texture.h"

namespace whirl {

glm::vec4 SkinIconTint::PlayerColour() {
  const GameManager* game = GameManager::Instance;
  if (!game || game->palet.stageColorsList.empty()) return glm::vec4(1.0f);
  const std::vector<StageColors>& list = game->palet.stageColorsList;
  int index = DataManager::Instance ? DataManager::Instance->GetColorIndex() : 0;
  if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
  return list[static_cast<std::size_t>(index)].playerColor;
}

std::shared_ptr<Texture> SkinIconTint::Add(std::shared_ptr<const Texture> dark,
                                           std::shared_ptr<const Texture> lit,
                                           std::shared_ptr<const Texture> white, std::string name) {
  const auto sameSize = [&](const std::shared_ptr<const Texture>& other) {
    return other && other->width() == dark->width() && other->height() == dark->height();
  };
  if (!dark || !sameSize(lit) || !sameSize(white)) return nullptr;
  auto shown = std::make_shared<Texture>(dark->width(), dark->height(), glm::u8vec4(0));
  shown->name = std::move(name);
  shown->wrap = dark->wrap;
  shown->filter = dark->filter;
  icons_.push_back({std::move(dark), std::move(lit), std::move(white), shown});
  const glm::vec4 colour = painted_.value_or(PlayerColour());
  PaintOne(icons_.back(), colour);
  painted_ = colour;
  return shown;
}

void SkinIconTint::Paint(const glm::vec4& colour) {
  for (const Icon& icon : icons_) PaintOne(icon, colour);
  painted_ = colour;
}

void SkinIconTint::Update() {
  // The menu's colour button and the record's first load both change it between frames.
  const glm::vec4 colour = PlayerColour();
  if (painted_ != colour) Paint(colour);
}

void SkinIconTint::PaintOne(const Icon& icon, const glm::vec4& colour) const {
  // The shader gives a recoloured piece colour * light + highlight: the black drawing holds the
  // highlight, the grey one litGrey * light more. A pixel averages several drawn ones, and those
  // that clip make it grow more slowly than that; it never passes what the white drawing shows.
  const glm::vec3 gain = glm::vec3(colour) / litGrey;
  const std::vector<std::uint8_t>& dark = icon.dark->pixels();
  const std::vector<std::uint8_t>& lit = icon.lit->pixels();
  const std::vector<std::uint8_t>& white = icon.white->pixels();
  const int width = icon.shown->width();
  for (int y = 0; y < icon.shown->height(); ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
      const glm::vec3 d(dark[i], dark[i + 1], dark[i + 2]), l(lit[i], lit[i + 1], lit[i + 2]);
      const glm::vec3 w(white[i], white[i + 1], white[i + 2]);
      const glm::vec3 rgb = glm::clamp(glm::min(d + gain * (l - d), w), 0.0f, 255.0f) + 0.5f;
      icon.shown->SetPixel(x, y, glm::u8vec4(glm::u8vec3(rgb), dark[i + 3]));
    }
}

}  // namespace whirl
