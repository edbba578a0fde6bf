// Spawning: the player's spinner on the menu stage, the opponents on a circle around the arena,
// their names and the joined announcements, and the end screen's hails.
#include <cmath>

#include "arena/Arena.h"
#include "common/GameScreens.h"
#include "core/GameManager.h"
#include "core/LobbyNames.h"
#include "data/DataManager.h"
#include "data/DisplayName.h"
#include "localization/LocalizationManager.h"
#include "platform/device/Device.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "progression/SettingsManager.h"
#include "progression/Tovo.h"
#include "spinners/PlayersManager.h"

namespace whirl {

namespace {

// What spawning and the end screen fall back on when the shipped lists are missing or empty.
const std::vector<std::string> fallbackNames{"Rookie", "Dizzy", "Whirly", "Spinster", "Topsy", "Twister"};
const std::vector<std::string> fallbackHails{"Awesome!", "Well done!", "Great!"};

const glm::quat noRotation(1.0f, 0.0f, 0.0f, 0.0f);

// Gives a stage colour for any index. The empty check has to come first, because an index out of
// range is turned into 0 and entry 0 must exist. With 6 colours, 5 gives the last one, while 6 and
// -1 both give the first; an empty palette gives opaque white.
glm::vec4 PaletteColour(const ColorPalette& palette, int index) {
  const auto& list = palette.stageColorsList;
  if (list.empty()) return glm::vec4(1.0f);
  if (index < 0 || index >= static_cast<int>(list.size())) index = 0;
  return list[static_cast<std::size_t>(index)].playerColor;
}

const std::vector<std::string>& OrFallback(const std::vector<std::string>& list,
                                           const std::vector<std::string>& fallback) {
  return list.empty() ? fallback : list;
}

std::size_t Draw(Random& random, const std::vector<std::string>& from) {
  return static_cast<std::size_t>(random.Index(static_cast<int>(from.size())));
}

}  // namespace

void GameManager::SpawnPlayer(bool move, float scaleRatio, int exp) {
  const Arena* arena = Arena::current;
  const DataManager* data = DataManager::Instance;
  PlayersManager* registry = PlayersManager::Instance;
  if (spinnersPrefab.empty() || !arena || arena->spawnPositions.empty() || !data) {
    Log::Error("Game", "The player's spinner cannot be placed: no models, arena or record");
    return;
  }
  int skin = trialSkin.value_or(data->GetSkinID());
  if (skin < 0 || skin >= static_cast<int>(spinnersPrefab.size())) {
    Log::Warn("Game", "Skin {} is not in the catalogue; showing skin 0", skin);
    skin = 0;
  }
  // The menu's stage starts from physics as fresh as a match's (see Spawn): the spinner settles
  // on it the same way whatever came before.
  if (gameState == GameState::inMenu)
    if (PhysicsWorld* physics = scene().GetSystem<PhysicsWorld>()) physics->StartAfresh();
  const Transform& spawnPoint = *arena->spawnPositions.front();
  const glm::vec3 start = spawnPoint.position();
  GameObject& object =
      scene().Instantiate(spinnersPrefab[static_cast<std::size_t>(skin)].prefab, start, noRotation);
  currentPlayer = &object;
  object.transform().SetLocalScale(glm::vec3(scaleRatio));
  Spinner* spinner = object.GetComponent<Spinner>();
  if (spinner) spinner->experience = exp;
  if (TrailRenderer* trail = object.GetComponent<TrailRenderer>()) trail->SetEnabled(false);
  if (registry) {
    registry->currentPlayer = &object;
    registry->players.emplace_back(&object);
  }
  glm::vec3 toCentre = arena->transform().position() - object.transform().position();
  toCentre.y = 0.0f;
  if (glm::dot(toCentre, toCentre) > 0.0f)
    object.transform().LookAt(object.transform().position() + toCentre);
  if (spinner)
    spinner->Init(data->GetDisplayName(), Spinner::ControllerType::player, Spinner::AIType::aggresive, start,
                  PaletteColour(palet, data->GetColorIndex()), move);
  if (vCam) {
    Transform& rig = vCam->transform();
    rig.SetEulerAngles(glm::vec3(rig.eulerAngles().x, object.transform().eulerAngles().y, 0.0f));
    // Placed at once on the menu stage; in a match (a come-back, a revive) the view glides over.
    if (gameState == GameState::inMenu)
      vCam->SetFollow(&object);
    else
      vCam->GlideTo(&object);
    vCam->distance = defaultDistance;
  }
}

GameObject& GameManager::SpawnAI(const glm::vec3& position, std::string_view name,
                                 Spinner::ControllerType controllerType, Spinner::AIType aiType,
                                 const glm::vec4& colour, bool move) {
  const int model = Device::Of(scene()).random.Index(static_cast<int>(spinnersPrefab.size()));
  GameObject& object =
      scene().Instantiate(spinnersPrefab[static_cast<std::size_t>(model)].prefab, position, noRotation);
  if (Spinner* spinner = object.GetComponent<Spinner>())
    spinner->Init(name, controllerType, aiType, position, colour, move);
  PlayersManager::Get().players.emplace_back(&object);
  return object;
}

void GameManager::Spawn() {
  // Every match starts from physics as a fresh game's would be, so that its seed and its inputs
  // alone decide it: a kept replay plays it again exactly.
  if (PhysicsWorld* physics = scene().GetSystem<PhysicsWorld>()) physics->StartAfresh();
  const SettingsManager* settings = SettingsManager::Instance;
  const int oCount = settings && settings->use ? settings->oponnentCount : playerCount;
  if (spinnersPrefab.empty() || !Arena::current || Arena::current->spawnPositions.empty()) {
    if (oCount > 0) Log::Error("Game", "No opponents can be placed: no models or spawn point");
    return;
  }
  // The names already in the lobby, the player's among them; each opponent's joins them.
  std::vector<std::string> taken;
  if (const DataManager* data = DataManager::Instance) taken.push_back(data->GetDisplayName());
  for (const ObjectRef& entry : PlayersManager::Get().players)
    if (const Spinner* spinner = PlayersManager::SpinnerOf(entry)) taken.push_back(spinner->_name);
  float angle = 120.0f;
  for (int i = 0; i < oCount; ++i) {
    const int id = SettingsManager::Get().GetRandomAITYPE();
    const Spinner::AIType type = id == 1   ? Spinner::AIType::aggresive
                                 : id == 2 ? Spinner::AIType::aggresive2
                                 : id == 3 ? Spinner::AIType::center
                                           : Spinner::AIType::offansive;
    glm::vec3 position(0.0f);
    int rIndex = 0;
    GetPos(position, angle, oCount, rIndex);
    taken.push_back(GetRandomName(taken));
    const std::string& name = taken.back();
    SpawnAI(position, name, Spinner::ControllerType::AI, type, PaletteColour(palet, rIndex), false);
    if (i == oCount - 1 && PlayersManager::Instance) PlayersManager::Instance->PickATargetAll();
    JoinedAnimation();
  }
}

// Steps the angle and turns it into a point on a circle about the world origin, at a fixed height
// of 0.5. oCount must not be 0; Spawn's loop guarantees that. With 5 opponents the step is 72 + 31
// = 103, so the angle runs 223, 326 and so on; as radians, 103 wraps to about 2.47, roughly 141
// degrees between neighbours.
void GameManager::GetPos(glm::vec3& position, float& angle, int oCount, int& rIndex) {
  // The step reads like degrees but is added to radians as it stands: every spawn place follows
  // from it, so changing it would change the matches.
  angle = angle + 360.0f / static_cast<float>(oCount) + 31.0f;
  const Transform& spawnPoint = *Arena::current->spawnPositions.front();
  const glm::vec3 direction(std::cos(angle), spawnPoint.position().y, std::sin(angle));
  // The spawn point's local z is scaled by the arena to give the radius: scale 2 and local z -5
  // give 10. The absolute value keeps the radius positive on either side of the centre.
  const float radius = Arena::current->transform().localScale().z * std::fabs(spawnPoint.localPosition().z);
  position = glm::vec3(direction.x * radius, 0.5f, direction.z * radius);
  const int colours = static_cast<int>(palet.stageColorsList.size());
  // An empty palette must not reach the draw; the 0 given instead becomes white in PaletteColour.
  rIndex = colours > 0 ? Device::Of(scene()).random.Index(colours) : 0;
}

void GameManager::SetPossibleNamesList() {
  const TextFileResult read = TextFile::ReadAsset(Device::Of(scene()).paths.assetsDir(), "Names.txt");
  possibleNames.clear();
  if (!read.ok() || read.text.empty()) {
    if (read.ok())
      Log::Warn("Game", "The names file is empty; opponents get a few built-in names");
    else
      Log::Warn("Game", "The names file was not read ({}); opponents get a few built-in names", read.message);
    namesAsset.clear();
    return;
  }
  namesAsset = read.text;
  std::vector<std::string> lines;
  Tovo::SplitRawRemoteSettingsStringWithChar('\n', namesAsset, lines);
  // Opponents' names follow the player's own name rule, so that a file saved with other line
  // ends, or a line that is too long or carries markup, never reaches a label as it stands.
  int refused = 0;
  for (std::string& name : lines) {
    while (!name.empty() && (name.back() == '\r' || name.back() == ' ')) name.pop_back();
    if (name.empty()) continue;
    if (DisplayName::IsAcceptable(name))
      possibleNames.push_back(std::move(name));
    else
      ++refused;
  }
  if (refused > 0)
    Log::Warn("Game", "{} line(s) of the names file are not names a player could take; left out", refused);
}

// Also replaces its list on every call. An empty text or "N/A" counts as no entry and leaves the
// list empty, so GetRandomHail draws from the built-in hails.
void GameManager::SetPossibleHails() {
  hailString = LocalizationManager::Localized("hail");
  possibleHails.clear();
  if (hailString.empty() || hailString == "N/A") {
    Log::Warn("Game", "The language table has no hails; the end screen uses a few built-in ones");
    return;
  }
  Tovo::SplitRawRemoteSettingsStringWithChar(',', hailString, possibleHails);
}

std::string GameManager::GetRandomName(const std::vector<std::string>& taken) {
  const std::vector<std::string>& from = OrFallback(possibleNames, fallbackNames);
  return LobbyNames::Free(from, Draw(Device::Of(scene()).random, from), taken);
}

std::string GameManager::GetRandomHail() {
  const std::vector<std::string>& from = OrFallback(possibleHails, fallbackHails);
  return from[Draw(Device::Of(scene()).random, from)];
}

void GameManager::JoinedAnimation() {
  if (GameScreens::current) GameScreens::current->JoinedDisplayCount(0);
  const int count = static_cast<int>(PlayersManager::Get().players.size());
  for (int id = 0; id <= count; ++id) StartRoutine(DisplayPlayersName(id, 0.25f * static_cast<float>(id)));
}

Routine GameManager::DisplayPlayersName(int id, float delay) {
  co_await Wait(delay);
  if (GameScreens::current) GameScreens::current->JoinedDisplayCount(id);
}

// Does nothing until a current player with a Spinner is registered.
void GameManager::ChangePlayerColor(int index) {
  if (!PlayersManager::Instance) return;
  if (Spinner* spinner = PlayersManager::SpinnerOf(PlayersManager::Instance->currentPlayer))
    spinner->SetColor(PaletteColour(palet, index));
}

}  // namespace whirl
