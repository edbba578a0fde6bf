// The round floor the spinners fight on. It publishes itself as the current arena, keeps the
// spawn points, the crown's place and the menu's camera view, gives the floor a new look before
// every match and switches on at most one moving obstacle per match. Battle Royale shrinks it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace whirl {

class ArenaPart;
class GameObject;
class MeshRenderer;
class Texture;
class Transform;

class Arena : public Component {
 public:
  /// The arena that became active last; null when none is.
  static inline Arena* current = nullptr;

  /// A floor texture and a colour drawn at random; the floor, its second material and the rim
  /// share the colour.
  void ChangeTexture();
  /// From level 2 on, the tuned draw decides whether one obstacle (chosen at random) is shown.
  void ChangeParts();
  /// Shows the obstacle of `arenaParts` at `index` alone, or none for -1 (a replay puts back the
  /// one its match had).
  void ShowPart(int index);
  /// The index in `arenaParts` of the obstacle shown, or -1.
  int PartIndex() const;
  void PlayPart();
  void StopPart();
  /// Shows or hides the warning on the edge (Battle Royale's shrink, coming and under way).
  void WarnOfShrink(bool on);

  /// Only the first is used: the player's start point, whose distance from the centre sets the
  /// opponents' circle.
  std::vector<Ref<Transform>> spawnPositions;
  Ref<Transform> crownPosition;
  /// The floor's radius in metres at the arena's own scale (set with the scene).
  float radius = 12.0f;
  /// The menu's view of the arena.
  ObjectRef start_cam;
  /// The local scale when the arena became active: the size restored after a match.
  glm::vec3 defaultScale{1.0f};
  std::vector<std::shared_ptr<const Texture>> textures;
  /// Paints look `index` of `textures` the first time it is drawn (a look is costly to make and
  /// a session may see only one); unset, an empty look stays empty (nothing draws it headless).
  std::function<std::shared_ptr<const Texture>(std::size_t index)> paintTexture;
  std::vector<glm::vec4> colors;
  /// The floor: material 0 carries the texture and a colour, material 1 a colour.
  MeshRenderer* mesh = nullptr;
  /// The rim: material 0 carries a colour.
  MeshRenderer* outMesh = nullptr;
  /// The warning over the rim, hidden but while the floor is about to shrink and shrinks.
  ObjectRef edgeWarning;
  Ref<Transform> PartsHolder;
  Ref<ArenaPart> currentArenaPart;
  /// The direct children of PartsHolder, in child order.
  std::vector<Ref<Transform>> arenaParts;

 protected:
  void OnEnable() override;
  void OnDestroy() override;
};

}  // namespace whirl
