/*
 * Loads the scene values, the tuning and the catalogue before it touches the scene, so a bad file
 * ends the build with nothing added. After that the order follows the wiring: systems, then the
 * objects of the arena and its cameras, then the managers, which are handed pointers to those
 * objects, then the screens that act on the managers, and the boot last. What is handed over
 * belongs to the scene's objects, not to this function, and so outlives the call.
 */
#include "content/GameScene.h"

#include <memory>

#include "arena/Arena.h"
#include "content/ArenaBuilder.h"
#include "content/CameraRig.h"
#include "content/EffectTemplates.h"
#include "content/EnvironmentLook.h"
#include "content/ParticleSprite.h"
#include "content/RageEffects.h"
#include "content/SceneAsset.h"
#include "content/SceneCatalogue.h"
#include "content/SceneCheck.h"
#include "content/ScreenWiring.h"
#include "content/SkinIcons.h"
#include "content/SpinnerTemplates.h"
#include "content/TournamentWiring.h"
#include "content/TuningAsset.h"
#include "content/ui/Screens.h"
#include "core/CountDownShot.h"
#include "core/GameManager.h"
#include "core/IPhoneXScaler.h"
#include "core/Loader.h"
#include "core/SocialInitHandler.h"
#include "core/removeprefabs.h"
#include "data/DataManager.h"
#include "data/UserSettings.h"
#include "localization/LocalizationManager.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/HitStop.h"
#include "platform/render/Light.h"
#include "platform/render/OffScreenIndicator.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UiSystems.h"
#include "progression/ProgressManager.h"
#include "progression/RemoteManager.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayerDrive.h"
#include "spinners/PlayersManager.h"
#include "store/SpinnerMarketList.h"
#include "tournament/TournamentManager.h"
#include "ui/MenuManager.h"

namespace whirl {

std::string BuildGameScene(Scene& scene, const GameSceneOptions& options,
                           const std::optional<std::string>& tuning) {
  const std::filesystem::path& assets = Device::Of(scene).paths.assetsDir();
  SceneAssetResult values = SceneAsset::Load(assets);
  if (!values.ok()) return values.error;
  // A given text replaces the shipped tuning altogether: the file is then not loaded here, and the
  // two are not merged.
  TuningAssetResult tuned = tuning ? TuningAsset::Parse(*tuning) : TuningAsset::Load(assets);
  if (!tuned.ok()) return tuned.error;
  SpinnerMarketListResult catalogue = SpinnerMarketList::Load(assets);
  if (!catalogue.ok()) return catalogue.error;
  SceneAsset& look = values.scene;
  // Written into the loaded values before anything reads them, so the builders that take `look`
  // and the game manager below see the same mode.
  if (options.mode) look.gameMode = *options.mode;

  scene.AddSystem<PhysicsWorld>();
  scene.AddSystem<Input>();
  scene.AddSystem<TweenSystem>(scene);
  scene.AddSystem<PlayerDrive>();
  AddUiSystems(scene);
  RenderWorld& world = RenderWorld::Of(scene);
  world.ambientColor = {0.42f, 0.45f, 0.55f, 1.0f};

  // The catalogue lives with the scene: the record and the match controller point into it.
  GameObject& assetsHolder = scene.CreateObject("SceneAssets");
  SceneCatalogue& held = assetsHolder.AddComponent<SceneCatalogue>();
  // The list moves to its final place before its address is taken. The managers below keep
  // `&held.list`; a pointer into the local result would dangle once this function returns.
  held.list = std::move(catalogue.list);
  // One sprite for every particle effect, so that their particles are drawn together.
  const std::shared_ptr<const Texture> sprite = MakeParticleSprite();
  const WornCrown crown = MakeWornCrown();
  // Products that name the same spinnerObject share one model: the first builds it, and the later
  // ones find it in the map and add nothing.
  for (const SpinnerProduct& product : held.list.products)
    if (!held.list.models.contains(product.spinnerObject))
      held.list.models.emplace(product.spinnerObject,
                               MakeSpinnerModel(product.spinnerObject, look, sprite, crown));
  // Dereferences the SpriteLibrary, so that system must be in the scene by now; the icons cannot
  // be added ahead of the systems' set-up.
  AddPlaceholderSkinIcons(*scene.GetSystem<SpriteLibrary>(), held.list);

  Arena& arena = BuildArena(scene, look);
  Transform& environments = PlaceEnvironments(scene);
  // Starts as an empty parent; its transform goes to the game manager as `chunks`.
  GameObject& chunks = scene.CreateObject("Chunks");

  GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform().SetEulerAngles(glm::vec3(50.0f, 35.0f, 0.0f));
  sun.AddComponent<Light>().intensity = 1.0f;

  // Needs the finished arena, which the count-down's shot starts from, and comes before the skies
  // and the game manager, which both point to these cameras.
  const CameraRig cameras = BuildCameraRig(scene, look, arena);
  GameObject& rig = cameras.rig;
  // Hard knocks shake what is drawn and hold the picture; neither moves the rig.
  rig.AddComponent<CameraShake>();
  HitStop::Of(scene);
  OffScreenIndicator& indicator = rig.AddComponent<OffScreenIndicator>();
  indicator.topInset = 110.0f;  // below the match's timer and King line
  // Null when the arena has no start_cam or that object carries no Camera; the skies' lists then
  // hold a null entry in its place.
  Camera* menuView = arena.start_cam ? arena.start_cam->GetComponent<Camera>() : nullptr;
  // Each sky gets all three views, so its colour does not change when the picture passes from the
  // menu to the count-down and on to the match. Decorations without an EnvironmentLook are passed
  // over.
  for (Transform* decoration : environments.children())
    if (EnvironmentLook* sky = decoration->gameObject().GetComponent<EnvironmentLook>())
      sky->cameras = {&cameras.camera, menuView, &cameras.countDownCamera};

  // The managers wake in this order; the record starts loading as soon as its manager wakes.
  GameObject& managers = scene.CreateObject("Managers");
  DataManager& data = managers.AddComponent<DataManager>();
  data.spinnerMarketList = &held.list;
  LocalizationManager& localization = managers.AddComponent<LocalizationManager>();
  // A language from the command line wins over the one chosen in the settings.
  localization.forcedLang =
      options.lang.empty() ? UserSettings::Load(Device::Of(scene).settings).language : options.lang;
  RemoteManager& remote = managers.AddComponent<RemoteManager>();
  managers.AddComponent<ProgressManager>();
  GameManager& game = managers.AddComponent<GameManager>();
  TournamentManager& tournament = managers.AddComponent<TournamentManager>();
  SettingsManager& settings = managers.AddComponent<SettingsManager>();
  // Writes into the two managers themselves, so both must have been added first.
  tuned.tuning.ApplyTo(remote, settings);
  MenuManager& menu = managers.AddComponent<MenuManager>();
  PlayersManager& registry = managers.AddComponent<PlayersManager>();
  registry.rageNuke = MakeRageNukePrefab(sprite);
  registry.rageFireTrail = MakeRageFireTrailPrefab(sprite);

  game.environments = &environments;
  game.gameTime = look.gameTime;
  game.gameMode = look.gameMode;
  // The members of CameraRig are references, so this takes the address of the component in the
  // scene and not of the local struct, which is gone after the build. The same holds for the
  // count-down's shot.
  game.vCam = &cameras.follow;
  game.countDownShot = &cameras.countDown;
  game.chunks = &chunks.transform();
  game.crownPrefab = MakeCrownPrefab(1.1f, look.returnDelay);
  game.plusOne = MakePlusOnePrefab();
  game.confetti = MakeConfettiPrefab(sprite);
  game.spinnerMarketList = &held.list;
  game.offScreenIndicator = &indicator;
  game.menuShadowDistance = look.menuShadowDistance;
  game.matchShadowDistance = look.matchShadowDistance;
  // Appends in the order of the scene values, so a colour's place in that list decides its place
  // in the palette.
  for (const glm::vec4& colour : look.colors) game.palet.stageColorsList.push_back({colour});

  // The screens are built against the menu manager, and the wiring after them needs the finished
  // screens together with the managers their buttons call. Moving any of these three calls up
  // would leave it without its arguments.
  const BuiltScreens screens = BuildScreens(scene, menu);
  WireScreenButtons(screens, menu, game, localization);
  WireTournamentScreen(screens.tournament, menu, tournament);
  // Added here and not with the rig's other components, because the header it holds exists only
  // once the screens are built.
  rig.AddComponent<IPhoneXScaler>().headerHolder = screens.menuHeader;

  GameObject& boot = scene.CreateObject("Boot");
  boot.AddComponent<removeprefabs>();
  SocialInitHandler& social = boot.AddComponent<SocialInitHandler>();
  // The loader is given the social handler, so that component has to be added before it.
  boot.AddComponent<Loader>().socialInit = &social;
  // Its text is this function's result. Unlike the early returns for a bad file, a message from
  // here comes after the scene has been filled.
  return CheckSceneWiring();
}

}  // namespace whirl
