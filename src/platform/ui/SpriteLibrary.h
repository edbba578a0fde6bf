// Every sprite the game names, drawn in code (nothing is loaded from disk; each is painted the
// first time it is asked for): "crown", "sword", "vibrate_on", "vibrate_off", "coin", "lock",
// "arrow_left", "arrow_right", "bulb", "star", "circle", "panel" and "button" (9-sliced rounded
// rects), "badge", "white". An unknown name logs once and gets a magenta checker so it shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "platform/scene/SceneSystem.h"
#include "platform/ui/Sprite.h"

namespace whirl {

class SpriteLibrary : public SceneSystem {
 public:
  /// Edge length of the generated square sprites, in texture pixels.
  static constexpr int spriteSize = 128;

  SpriteLibrary();
  ~SpriteLibrary() override;

  /// The sprite of `name`, or the placeholder. Never null; lives as long as the library.
  const Sprite& Get(std::string_view name) const;
  bool Has(std::string_view name) const;
  /// Adds or replaces a sprite (the game may add its own pictures).
  void Add(Sprite sprite);
  /// Adds or replaces a sprite that `paint` makes the first time it is asked for, so that a run
  /// that never draws it (a headless one) never pays for it.
  void AddPainted(std::string name, std::function<Sprite()> paint);
  const Sprite& placeholder() const { return placeholder_; }

  struct Layer;
  struct Recipe;

 private:
  void Add(Recipe recipe);

  std::unordered_map<std::string, std::unique_ptr<Recipe>> recipes_;
  std::unordered_map<std::string, std::function<Sprite()>> painters_;
  mutable std::unordered_map<std::string, Sprite> sprites_;  // painted so far, and added ones
  Sprite placeholder_;
  mutable std::unordered_set<std::string> reported_;  // unknown names already logged
};

}  // namespace whirl
