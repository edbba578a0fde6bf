/*
 * Sets up the arena's look and its obstacle for a match, drawing from the device's shared random
 * generator. OnEnable fills arenaParts, which ChangeParts draws from and ShowPart and PartIndex
 * index into. ShowPart also sets currentArenaPart, the obstacle that PlayPart and StopPart act on,
 * so they do nothing until one is shown.
 */
#include "arena/Arena.h"

#include "arena/ArenaPart.h"
#include "data/DataManager.h"
#include "platform/device/Device.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/SettingsManager.h"

namespace whirl {

void Arena::OnEnable() {
  current = this;
  defaultScale = transform().localScale();
  arenaParts.clear();
  if (PartsHolder)
    for (Transform* child : PartsHolder->children()) arenaParts.push_back(child);
}

void Arena::OnDestroy() {
  // A newer arena may already have taken over `current`; clearing it then would lose the live one.
  if (current == this) current = nullptr;
}

void Arena::ChangeTexture() {
  Random& random = Device::Of(scene()).random;
  // Both draws come before the meshes are looked at, so the random sequence moves on equally with
  // or without a floor to paint.
  const int texture = textures.empty() ? -1 : random.Index(static_cast<int>(textures.size()));
  const int colour = colors.empty() ? -1 : random.Index(static_cast<int>(colors.size()));
  if (mesh) {
    if (texture >= 0) {
      // A reference into the list, so a look painted here is kept and the next draw of the same
      // index reuses it.
      std::shared_ptr<const Texture>& look = textures[static_cast<std::size_t>(texture)];
      if (!look && paintTexture) look = paintTexture(static_cast<std::size_t>(texture));
      mesh->materials[0].mainTexture = look;
    }
    if (colour >= 0) {
      const glm::vec4& c = colors[static_cast<std::size_t>(colour)];
      mesh->materials[0].SetColor(c);
      if (mesh->materials.size() > 1) mesh->materials[1].SetColor(c);
    }
  }
  if (outMesh && colour >= 0) outMesh->materials[0].SetColor(colors[static_cast<std::size_t>(colour)]);
}

void Arena::ChangeParts() {
  const DataManager* data = DataManager::Instance;
  if (!data || data->GetPlayerLevel() < 2) return;
  if (!SettingsManager::Instance) return;
  // Negative leaves whatever is shown as it is, 0 hides every obstacle, and a positive value picks
  // one: with 4 obstacles, an index from 0 to 3.
  const int v = SettingsManager::Instance->GetRandomArenaPartsOnOff();
  if (v < 0) return;
  // v == 0, or an arena without obstacles: none this time.
  ShowPart(v == 0 || arenaParts.empty()
               ? -1
               : Device::Of(scene()).random.Index(static_cast<int>(arenaParts.size())));
}

void Arena::ShowPart(int index) {
  // Everything goes off first, so an index out of range or a destroyed obstacle ends with none
  // shown. It also means that an obstacle chosen twice running is switched on afresh and starts
  // from its start pose.
  for (const Ref<Transform>& part : arenaParts)
    if (part) part->gameObject().SetActive(false);
  currentArenaPart = nullptr;
  if (index < 0 || index >= static_cast<int>(arenaParts.size())) return;
  Transform* chosen = arenaParts[static_cast<std::size_t>(index)].Get();
  if (!chosen) return;
  chosen->gameObject().SetActive(true);
  currentArenaPart = chosen->gameObject().GetComponent<ArenaPart>();
}

int Arena::PartIndex() const {
  const ArenaPart* shown = currentArenaPart.Get();
  for (std::size_t i = 0; shown && i < arenaParts.size(); ++i)
    if (arenaParts[i].Get() == &shown->transform()) return static_cast<int>(i);
  return -1;
}

void Arena::WarnOfShrink(bool on) {
  if (GameObject* warning = edgeWarning.Get(); warning && warning->activeSelf() != on) warning->SetActive(on);
}

void Arena::PlayPart() {
  if (currentArenaPart) currentArenaPart->PlayArenaPartTween();
}

void Arena::StopPart() {
  if (currentArenaPart) currentArenaPart->PauseArenaPartTween();
}

}  // namespace whirl
