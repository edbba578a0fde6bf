/*
 * Feeds a recorded match to a running game from three places: BeforeFrame gives keys and clicks
 * between frames, the ReplayFeed system gives the clicks made inside a frame, and the tap on
 * PlayerDrive overwrites the player's drive. Each keeps its own index into the replay that only
 * moves forward, so a player serves one playback. The caller runs the menu for MenuSteps and
 * LeadIn, then repeats BeforeFrame, the frame and AfterFrame until done().
 */
#include "app/ReplayPlayer.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include <fmt/format.h>

#include "arena/Arena.h"
#include "arena/Hill.h"
#include "core/GameManager.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneSystem.h"
#include "platform/ui/UiEvents.h"
#include "progression/ProgressManager.h"
#include "progression/SettingsManager.h"
#include "spinners/PlayerDrive.h"

namespace whirl {

/// Clicks a replay's in-frame clicks where the pointer's and the keys' clicks happen: after the
/// UI has read the frame's input, before any Update.
class ReplayFeed : public SceneSystem {
 public:
  void BeforeUpdate() override {
    if (clicks) clicks();
  }
  std::function<void()> clicks;
};

namespace {

Key KeyOf(Replay::KeyKind kind) { return kind == Replay::KeyKind::Pause ? Key::Pause : Key::Escape; }

}  // namespace

ReplayPlayer::ReplayPlayer(Scene& scene, const Replay& replay)
    : scene_(scene), replay_(replay), total_(replay.frameCount()) {
  // A feed added by an earlier player is used again; the destructor only empties its callback,
  // which captures `this`.
  feed_ = scene_.GetSystem<ReplayFeed>();
  if (!feed_) feed_ = &scene_.AddSystem<ReplayFeed>();
  feed_->clicks = [this] {
    if (feeding_) Press(true);  // not in the menu's frames before the match
  };
  if (PlayerDrive* drive = scene_.GetSystem<PlayerDrive>())
    drive->tap = [this](PlayerDrive::Drive& now) {
      // `drive_` stands one past the entry in force. With entries at steps 1 and 40, step 10 holds
      // the first and step 40 takes the second; before any entry the drive is untouched.
      const std::int64_t step = scene_.time().tick() - startTick_;
      while (drive_ < replay_.drive.size() && replay_.drive[drive_].step <= step) ++drive_;
      now = PlayerDrive::Drive{};
      if (drive_ > 0) now = {replay_.drive[drive_ - 1].touching, replay_.drive[drive_ - 1].drag};
    };
}

ReplayPlayer::~ReplayPlayer() {
  feed_->clicks = nullptr;
  if (PlayerDrive* drive = scene_.GetSystem<PlayerDrive>()) drive->tap = nullptr;
}

namespace {

/// A match begun by a click inside a frame has that frame's steps behind it already.
Micros FirstFrameBefore(const Replay& replay) {
  const bool inFrame = !replay.clicks.empty() && replay.clicks.front().inFrame;
  return inFrame && !replay.frames.empty() ? replay.frames.front().micros : 0;
}

/// Where the fixed clock is to stand as the match's first frame begins.
Micros LagBefore(const Replay& replay) {
  const Micros step = Time::fixedStep;
  // The remainder of a negative number is negative, hence the added step. With a step of 20000, a
  // lag of 5000 and a first frame of 16000, -11000 becomes 9000; adding the frame gives 25000, one
  // step and the lag of 5000.
  return ((replay.fixedLag - FirstFrameBefore(replay)) % step + step) % step;
}

}  // namespace

std::int64_t ReplayPlayer::MenuSteps() const {
  // In that example 25000 / 20000 is 1, so one step is left to the match's first frame.
  const std::int64_t firstFrameSteps = (LagBefore(replay_) + FirstFrameBefore(replay_)) / Time::fixedStep;
  return std::max<std::int64_t>(0, replay_.menuSteps - firstFrameSteps);
}

double ReplayPlayer::LeadIn() const {
  const Micros step = Time::fixedStep;
  return ToSeconds(((LagBefore(replay_) - scene_.time().fixedLag()) % step + step) % step);
}

// Runs once, from Press, right before the first click, so that nothing the menu drew or changed in
// these values carries over.
void ReplayPlayer::Begin() {
  begun_ = true;
  Device& device = Device::Of(scene_);
  device.random.SetState(replay_.random);
  device.clock.SetNow(Clock::Utc{std::chrono::microseconds{replay_.clock}});
  if (!replay_.zone.empty()) device.clock.SetZone(replay_.zone);
  if (ProgressManager* progress = ProgressManager::Instance) {
    progress->difficultyLevel = replay_.difficultyLevel;
    progress->difficultyEXP = replay_.difficultyExp;
  }
  if (SettingsManager* settings = SettingsManager::Instance) {
    settings->SetCurrentDifficultyLevelSettings(replay_.difficultyLevel);
    // Written after the level's settings are chosen, so the recorded count is the one that stands.
    settings->oponnentCount = replay_.opponents;
  }
  if (GameManager* game = GameManager::Instance) game->playerCount = replay_.playerCount;
  if (Arena* arena = Arena::current) arena->ShowPart(replay_.arenaPart);
  if (Hill* hill = Hill::current) hill->AwardIn(replay_.hillAward);
  // Drive steps count from here; steps already run in the frame of an in-frame click are left out.
  startTick_ = scene_.time().tick();
}

void ReplayPlayer::Press(bool inFrame) {
  if (!error_.empty() || frame_ >= total_) return;
  UiEvents* ui = scene_.GetSystem<UiEvents>();
  // Stops at a click of the other phase, which waits for the other call in this frame.
  while (click_ < replay_.clicks.size() && replay_.clicks[click_].frame == frame_ &&
         replay_.clicks[click_].inFrame == inFrame) {
    const Replay::Click& click = replay_.clicks[click_++];
    if (!begun_) Begin();
    if (!ui || !ui->Press(click.button)) {
      error_ = fmt::format("frame {} of the match clicks {}, which the game does not offer then", click.frame,
                           Log::Quoted(click.button));
      return;
    }
  }
}

double ReplayPlayer::BeforeFrame() {
  if (done()) return 0.0;
  if (Input* input = scene_.GetSystem<Input>()) {
    // Let go before this frame's keys go down, so the same key can be pressed again.
    if (keyDown_ >= 0) input->KeyUp(static_cast<Key>(keyDown_));
    keyDown_ = -1;
    for (; key_ < replay_.keys.size() && replay_.keys[key_].frame == frame_; ++key_) {
      const Replay::KeyKind kind = replay_.keys[key_].kind;
      if (kind == Replay::KeyKind::Interrupt) {
        input->Interrupt();
        continue;
      }
      input->KeyDown(KeyOf(kind));
      keyDown_ = static_cast<int>(KeyOf(kind));
    }
  }
  Press(false);
  feeding_ = true;
  // Read before the run advances, because after the last frame `run_` is past the end.
  const double seconds = ToSeconds(replay_.frames[run_].micros);
  if (++inRun_ == replay_.frames[run_].count) ++run_, inRun_ = 0;
  return seconds;
}

}  // namespace whirl
