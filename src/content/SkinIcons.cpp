#include "content/SkinIcons.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "content/ModelPieces.h"
#include "content/SceneCatalogue.h"
#include "content/SkinIconTint.h"
#include "content/models/SpinnerModels.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/SpriteLibrary.h"
#include "store/SpinnerMarketList.h"

namespace whirl {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// The stage's view: a three-quarter look at the model's front from a little above.
constexpr float cameraPitch = 32.0f;
constexpr float cameraYaw = 205.0f;
constexpr float fieldOfView = 30.0f;
// Share of the picture's half-width left free around the model.
constexpr float margin = 0.06f;

// Signed distances in texture pixels, negative inside, so every edge gets the same soft pixel.
float Circle(vec2 p, vec2 c, float r) { return glm::length(p - c) - r; }
float Ellipse(vec2 p, vec2 c, vec2 half) {
  // Close enough to a distance near the outline, which is all the edge ramp reads.
  return (glm::length((p - c) / half) - 1.0f) * std::min(half.x, half.y);
}
float Box(vec2 p, vec2 c, vec2 half, float radius) {
  const vec2 q = glm::abs(p - c) - half + vec2(radius);
  return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
// Triangle with its points counter-clockwise (y up).
float Triangle(vec2 p, vec2 a, vec2 b, vec2 c) {
  float d = -std::numeric_limits<float>::max();
  const vec2 points[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    const vec2 from = points[i], to = points[(i + 1) % 3];
    const vec2 normal = glm::normalize(vec2(to.y - from.y, from.x - to.x));
    d = std::max(d, glm::dot(p - from, normal));
  }
  return d;
}

std::shared_ptr<const Texture> PaintPlaceholder() {
  constexpr int size = SpriteLibrary::spriteSize;
  const vec4 disc(0.86f, 0.9f, 0.96f, 1.0f), top(0.47f, 0.54f, 0.65f, 1.0f);
  auto texture = std::make_shared<Texture>(size, size, glm::u8vec4(219, 230, 245, 0));
  texture->name = "skin_icon_placeholder";
  texture->wrap = TextureWrap::Clamp;
  texture->filter = TextureFilter::Bilinear;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      // A top seen from the side: its tip, the cone to its rim, the rim and a knob on its crown.
      const float shape = std::min({Triangle(p, {64, 24}, {100, 62}, {28, 62}),
                                    Ellipse(p, {64, 64}, {40, 13}), Box(p, {64, 84}, {7, 9}, 3.0f)});
      const float discCover = std::clamp(0.5f - Circle(p, {64, 64}, 58.0f), 0.0f, 1.0f);
      const float topCover = std::clamp(0.5f - shape, 0.0f, 1.0f);
      // The top lies inside the disc, so the disc's cover is the picture's.
      const vec3 rgb = glm::mix(vec3(disc), vec3(top), topCover);
      texture->SetPixel(x, y, glm::u8vec4(glm::clamp(vec4(rgb, discCover), 0.0f, 1.0f) * 255.0f + 0.5f));
    }
  return texture;
}

// Icon names in catalogue order, each with the model of its first skin.
std::vector<std::pair<std::string, std::string>> IconModels(const SpinnerMarketList& list) {
  std::vector<std::pair<std::string, std::string>> icons;
  std::set<std::string, std::less<>> seen;
  for (const SpinnerProduct& product : list.products)
    if (!product.icon.empty() && seen.insert(product.icon).second)
      icons.emplace_back(product.icon, product.spinnerObject);
  return icons;
}

// Places `eye` looking along its forward at the middle of everything `world` draws, as near as it
// can be with every vertex inside the picture's square, less the margin.
void Frame(Camera& eye, const RenderWorld& world) {
  Transform& place = eye.transform();
  const vec3 right = place.right(), up = place.up(), forward = place.forward();
  vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  std::vector<vec3> points;  // in the camera's axes: right, up, forward
  for (const MeshRenderer* renderer : world.renderers()) {
    if (!renderer->mesh) continue;
    const glm::mat4& m = renderer->transform().localToWorld();
    for (const vec3& p : renderer->mesh->positions) {
      const vec3 q(m * vec4(p, 1.0f));
      const vec3 along(glm::dot(q, right), glm::dot(q, up), glm::dot(q, forward));
      low = glm::min(low, along);
      high = glm::max(high, along);
      points.push_back(along);
    }
  }
  if (points.empty()) return;
  const vec3 middle = (low + high) * 0.5f;
  // A point `a` aside and `z` beyond the middle shows at a / (distance + z) of its depth, which
  // must stay within the tangent of half the field of view.
  const float reach = std::tan(glm::radians(eye.fieldOfView * 0.5f)) * (1.0f - margin);
  float distance = 0.0f;
  for (const vec3& p : points) {
    const vec3 d = p - middle;
    distance = std::max(distance, std::max(std::abs(d.x), std::abs(d.y)) / reach - d.z);
  }
  const vec3 target = right * middle.x + up * middle.y + forward * middle.z;
  place.SetPosition(target - forward * distance);
  const float depth = (high.z - low.z) * 0.5f;
  eye.nearClipPlane = std::max(0.01f, (distance - depth) * 0.5f);
  eye.farClipPlane = distance + depth * 2.0f + 1.0f;
}

// The stage of BuildSkinIconStage for a model already built.
std::unique_ptr<Scene> Stage(const SpinnerModelShape& shape, int size, std::optional<glm::vec4> tint) {
  auto stage = std::make_unique<Scene>();
  GameObject& model = stage->CreateObject("Model");
  const PlacedPieces pieces = AddPieces(*stage, model.transform(), shape.pieces);
  // The recoloured pieces wear what a spinner's colour change would give them.
  if (shape.colorChange)
    for (MeshRenderer* renderer : pieces.tinted)
      renderer->material().SetColor(tint.value_or(shape.defaultColor));

  GameObject& eye = stage->CreateObject("Camera");
  eye.transform().SetEulerAngles({cameraPitch, cameraYaw, 0.0f});
  Camera& camera = eye.AddComponent<Camera>();
  camera.SetPixelSize(size, size);
  camera.fieldOfView = fieldOfView;
  camera.backgroundColor = vec4(0.0f);
  RenderWorld& world = RenderWorld::Of(*stage);
  Frame(camera, world);

  // From the upper left of the view, so the model's front is lit and its right side shaded.
  GameObject& key = stage->CreateObject("Key Light");
  key.transform().SetEulerAngles({50.0f, cameraYaw + 40.0f, 0.0f});
  Light& light = key.AddComponent<Light>();
  light.intensity = 1.05f;
  light.shadowStrength = 0.5f;
  // Shadows reach just past the model, so the whole shadow map falls on it.
  world.shadowDistance = glm::length(eye.transform().position()) + shape.height + shape.radius;
  return stage;
}

// The picture of `model` as a player gets it, named after it; null when a drawing fails.
std::shared_ptr<Texture> DrawModel(Scene& game, const std::string& model, const SkinIconDraw& draw) {
  const SpinnerModelShape shape = BuildSpinnerModel(model);
  const std::string name = "skin_" + model;
  if (!shape.colorChange) return draw(*Stage(shape, skinIconSize, std::nullopt), name);
  const auto drawn = [&](float grey, const char* suffix) {
    return draw(*Stage(shape, skinIconSize, vec4(vec3(grey), 1.0f)), name + suffix);
  };
  std::shared_ptr<Texture> dark = drawn(0.0f, "_dark"), lit = drawn(SkinIconTint::litGrey, "_lit");
  std::shared_ptr<Texture> white = drawn(1.0f, "_white");
  SkinIconTint* tint = game.FindObjectOfType<SkinIconTint>();
  if (!tint) tint = &game.CreateObject("SkinIconTint").AddComponent<SkinIconTint>();
  return tint->Add(std::move(dark), std::move(lit), std::move(white), name);
}

}  // namespace

void AddPlaceholderSkinIcons(SpriteLibrary& library, const SpinnerMarketList& list) {
  const std::vector<std::pair<std::string, std::string>> icons = IconModels(list);
  if (icons.empty()) return;
  const std::shared_ptr<const Texture> picture = PaintPlaceholder();
  for (const auto& [icon, model] : icons) library.Add(Sprite{icon, picture, vec4(0.0f)});
}

std::unique_ptr<Scene> BuildSkinIconStage(std::string_view modelId, int size, std::optional<glm::vec4> tint) {
  return Stage(BuildSpinnerModel(modelId), size, tint);
}

int RenderSkinIcons(Scene& game, const SkinIconDraw& draw) {
  SkinIconPainter painter(game, draw);
  while (painter.DrawNext()) {
  }
  return painter.added();
}

SkinIconPainter::SkinIconPainter(Scene& game, SkinIconDraw draw) : game_(game), draw_(std::move(draw)) {
  const SceneCatalogue* catalogue = game.FindObjectOfType<SceneCatalogue>();
  if (catalogue && game.GetSystem<SpriteLibrary>() && draw_) icons_ = IconModels(catalogue->list);
}

bool SkinIconPainter::DrawNext() {
  SpriteLibrary* library = game_.GetSystem<SpriteLibrary>();
  bool drewOne = false;
  // Icons of a model already drawn cost nothing: they go on up to the next model to draw.
  for (; next_ < icons_.size() && library; ++next_) {
    const auto& [icon, model] = icons_[next_];
    auto found =
        std::find_if(drawn_.begin(), drawn_.end(), [&](const auto& entry) { return entry.first == model; });
    if (found == drawn_.end()) {
      if (drewOne) break;
      drawn_.emplace_back(model, DrawModel(game_, model, draw_));
      found = drawn_.end() - 1;
      drewOne = true;
    }
    if (!found->second) continue;
    library->Add(Sprite{icon, found->second, vec4(0.0f)});
    ++added_;
  }
  if (drewOne || logged_ || icons_.empty()) return drewOne;
  logged_ = true;
  const auto models =
      std::count_if(drawn_.begin(), drawn_.end(), [](const auto& entry) { return entry.second != nullptr; });
  Log::Info("Icons", "{} skin icons drawn from {} models", added_, models);
  return false;
}

}  // namespace whirl
