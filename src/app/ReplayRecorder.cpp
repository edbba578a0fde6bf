/*
 * Turns clicks, drive changes and frame ends into one Replay per match. A click in the menu fills
 * pending_ with the state at that moment; the next frame boundary then either promotes it to
 * replay_ through Begin or drops it, depending on whether the game has left the menu. The caller
 * has to wrap each frame in BeforeFrame and AfterFrame, because inFrame_ decides which of the two
 * settles a click. Fixed steps are counted from startTick_ and frames from frame_, so nothing
 * depends on how long the game ran before.
 */
#include "app/ReplayRecorder.h"

#include <utility>

#include "arena/Arena.h"
#include "arena/Hill.h"
#include "core/GameManager.h"
#include "data/DataManager.h"
#include "data/PlayerDataJson.h"
#include "localization/LocalizationManager.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsVersion.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiEvents.h"
#include "progression/ProgressManager.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayerDrive.h"

namespace whirl {

namespace {

/// Room for a minute of play at 60 frames a second, so that a match's lists rarely grow.
constexpr std::size_t roomForAMatch = 4096;

bool InMenu() { return !GameManager::Instance || GameManager::Instance->gameState == GameState::inMenu; }

}  // namespace

ReplayRecorder::ReplayRecorder(Scene& scene, std::string tuning) : scene_(scene), tuning_(std::move(tuning)) {
  if (UiEvents* ui = scene_.GetSystem<UiEvents>())
    ui->clicked = [this](const Button& button) { Clicked(button); };
  if (PlayerDrive* drive = scene_.GetSystem<PlayerDrive>())
    drive->tap = [this](PlayerDrive::Drive& now) {
      // Only changes are stored. Begin resets drive_ to its default, so a player who has not
      // touched yet adds no entry. With startTick_ at 500, a change at tick 507 is kept as step 7
      // and holds until the next entry.
      if (!recording_ || (now.touching == drive_.touching && now.drag == drive_.drag)) return;
      drive_ = {scene_.time().tick() - startTick_, now.touching, now.drag};
      replay_.drive.push_back(drive_);
    };
}

// Both listeners capture this, so they must be detached before the recorder goes, or a later click
// or step would call into a dead object.
ReplayRecorder::~ReplayRecorder() {
  if (UiEvents* ui = scene_.GetSystem<UiEvents>()) ui->clicked = nullptr;
  if (PlayerDrive* drive = scene_.GetSystem<PlayerDrive>()) drive->tap = nullptr;
}

void ReplayRecorder::TakeStart() {
  Replay start;
  start.physics = physicsVersion;
  start.bullet = BulletVersion();
  start.match = matches_;
  const Device& device = Device::Of(scene_);
  start.clock = device.clock.UtcNow().time_since_epoch().count();
  start.zone = device.clock.zoneName();
  start.random = device.random.State();
  start.fixedLag = scene_.time().fixedLag();
  // Fixed steps the player's spinner had already spent in the menu: noted at tick 300 and clicked
  // at tick 420, it gives 120.
  start.menuSteps = scene_.time().tick() - menuTick_;
  if (const GameManager* game = GameManager::Instance) {
    start.mode = game->gameMode;
    start.playerCount = game->playerCount;
  }
  if (const Arena* arena = Arena::current) start.arenaPart = arena->PartIndex();
  // Kept as the time left, since playback runs on a different game time: an award due at 95 s,
  // seen at 92.5 s, is stored as 2.5.
  if (const Hill* hill = Hill::current) start.hillAward = hill->nextAwardAt() - scene_.time().now();
  if (const LocalizationManager* texts = LocalizationManager::Instance) start.language = texts->loadedCode;
  if (const SettingsManager* settings = SettingsManager::Instance) start.opponents = settings->oponnentCount;
  if (const ProgressManager* progress = ProgressManager::Instance) {
    start.difficultyLevel = progress->difficultyLevel;
    start.difficultyExp = progress->difficultyEXP;
  }
  start.tuning = tuning_;
  if (const DataManager* data = DataManager::Instance)
    start.record = PlayerDataJson::ToText(data->playerData());
  start.frames.reserve(roomForAMatch);
  start.drive.reserve(roomForAMatch);
  pending_ = std::move(start);
  startTick_ = scene_.time().tick();
}

void ReplayRecorder::Clicked(const Button& button) {
  // Outside a recording frame_ may still hold the last match's count, so 0 is written instead: the
  // click belongs to the frame Begin will count from.
  Replay::Click click{recording_ ? frame_ : 0, inFrame_, button.gameObject().name};
  if (recording_) {
    replay_.clicks.push_back(std::move(click));
  } else if (InMenu()) {
    // Each menu click takes a fresh start and discards the previous one with its clicks, so the
    // last click before the menu closes is the one that counts.
    TakeStart();
    pendingInFrame_ = inFrame_;
    pending_->clicks.push_back(std::move(click));
  } else if (pending_) {
    pending_->clicks.push_back(std::move(click));  // after the one that began the match
  }
}

// Needs pending_ to be filled; both callers check it first.
void ReplayRecorder::Begin() {
  replay_ = std::move(*pending_);
  pending_.reset();
  recording_ = true;
  frame_ = 0;
  drive_ = {};
  ++matches_;
}

void ReplayRecorder::NotePlayer() {
  const GameObject* player = GameManager::Instance ? GameManager::Instance->currentPlayer.Get() : nullptr;
  const ObjectId id = player ? player->id() : ObjectId{};
  // Losing the player counts as a change too, as the empty id differs from the old one.
  if (id == playerId_) return;
  playerId_ = id;
  menuTick_ = scene_.time().tick();
}

void ReplayRecorder::BeforeFrame() {
  NotePlayer();
  // A press between frames has run its listeners by now.
  if (pending_ && !pendingInFrame_) {
    if (!InMenu())
      Begin();
    else
      pending_.reset();
  }
  inFrame_ = true;
}

std::optional<Replay> ReplayRecorder::AfterFrame() {
  inFrame_ = false;
  NotePlayer();
  // A click made inside the frame is settled here, not in the next BeforeFrame, so that the code
  // below still records this frame as frame 0.
  if (pending_ && pendingInFrame_) {
    if (!InMenu())
      Begin();  // this very frame is the match's first
    else
      pending_.reset();
  }
  if (!recording_) return std::nullopt;
  // The length and keys of a frame share the index frame_, so the increment has to come after
  // both.
  replay_.AddFrame(ToMicros(scene_.time().unscaledDeltaTime()));
  if (const Input* input = scene_.GetSystem<Input>()) {
    if (input->KeyPressed(Key::Escape)) replay_.keys.push_back({frame_, Replay::KeyKind::Escape});
    if (input->KeyPressed(Key::Pause)) replay_.keys.push_back({frame_, Replay::KeyKind::Pause});
    if (input->interrupted()) replay_.keys.push_back({frame_, Replay::KeyKind::Interrupt});
  }
  ++frame_;
  // The frame that returns to the menu has already been added, so it is the replay's last.
  if (!InMenu()) return std::nullopt;
  recording_ = false;
  return std::move(replay_);
}

}  // namespace whirl
