/*
 * Turns the sounds the game asks for into voices on the mixer device, and steers the music from
 * the state of the match. The constructor opens the device and starts a worker that fills `bank_`;
 * `TakeSounds` takes the bank over once `rendered_` is set, or waits for it. Until then `Play` and
 * `RageLoop` do nothing, and without a device that stays so for the whole run. `BeforeFrame`
 * clears the per-frame counts that `Play` fills, so it has to run ahead of each frame's sounds.
 */
#include "app/GameAudio.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/GameManager.h"
#include "data/UserSettings.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/VoiceRender.h"
#include "platform/audio/sdl/MixerDevice.h"
#include "platform/device/Preferences.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "spinners/PlayersManager.h"

namespace whirl {

namespace {

constexpr const char* tag = "Audio";
constexpr const char* rageLoopId = "rage-loop";
constexpr float rageLoopLevel = 0.6f;
// A contact's pitch: the softest graze to the hardest knock.
constexpr float lowestPitch = 0.85f, highestPitch = 1.25f;

}  // namespace

GameAudio::GameAudio(Preferences& settings, const std::filesystem::path& assetsDir, bool muted,
                     bool logSounds)
    : settings_(settings), muted_(muted), logSounds_(logSounds) {
  // The music's volume before the device opens: its first turn of mixing takes it at once, so a
  // muted run never sounds even the start of a fade.
  const UserSettings stored = UserSettings::Load(settings_);
  // With no device yet, this sets the music's volume only.
  ApplyVolumes(stored);
  std::string error;
  device_ = MixerDevice::Open(music_, error);
  if (!device_) {
    Log::Warn(tag, "No sound: {}", Log::Printable(error, 200));
    return;
  }
  // Repeated now that `device_` exists, because the first call had to skip the effects' volume.
  ApplyVolumes(stored);
  listener_ = settings_.Listen([this](std::string_view key) {
    if (key == UserSettings::masterVolumeKey || key == UserSettings::musicVolumeKey ||
        key == UserSettings::effectsVolumeKey || key == UserSettings::muteKey)
      ApplyVolumes(UserSettings::Load(settings_));
  });
  // The path is captured by value, since the thread can outlive the constructor's argument. The
  // release store pairs with the acquire load in `BeforeFrame`: whoever sees true also sees the
  // finished bank.
  renderer_ = std::thread([this, assetsDir] {
    bank_ = SoundBank::Render(assetsDir);
    rendered_.store(true, std::memory_order_release);
  });
  current = this;
}

// The worker writes `bank_` and `rendered_`, so it is joined before any member goes; it is not
// joinable if `TakeSounds` joined it already or no device opened. The listener captures `this` and
// must be gone too.
GameAudio::~GameAudio() {
  if (current == this) current = nullptr;
  if (renderer_.joinable()) renderer_.join();
  if (listener_) settings_.StopListening(listener_);
  device_.reset();
}

void GameAudio::ApplyVolumes(const UserSettings& settings) {
  const bool silent = muted_ || settings.mute;
  music_.SetVolume(silent ? 0.0f : settings.masterVolume * settings.musicVolume);
  if (device_) device_->SetEffectsVolume(silent ? 0.0f : settings.masterVolume * settings.effectsVolume);
}

void GameAudio::BeforeFrame(Scene& scene) {
  if (!device_) return;
  // A new frame: the entries left in `started_` no longer count, as only the first `voices_` are
  // read.
  voices_ = contacts_ = 0;
  if (!ready_ && rendered_.load(std::memory_order_acquire)) TakeSounds();
  // Without a main camera the hearer stays where the last one was.
  if (const Camera* camera = RenderWorld::Of(scene).mainCamera()) {
    hearer_.position = camera->transform().position();
    hearer_.right = camera->transform().right();
  }
  FollowMatch(scene);
  Paused(!focused_ || (GameManager::Instance && GameManager::Instance->paused));
  // The start count, not the theme, tells a new start, so a theme that starts again is logged
  // again.
  if (const MusicMixer::Started started = music_.lastStart(); logSounds_ && started.count != themeStarts_) {
    themeStarts_ = started.count;
    if (started.theme >= 0)
      Log::Info(tag, "Music {} from frame {}", bank_.themeIds[static_cast<std::size_t>(started.theme)],
                started.frame);
  }
}

void GameAudio::TakeSounds() {
  // Returns almost at once when `rendered_` was seen; from `WaitForSounds` it blocks until the
  // worker ends.
  renderer_.join();
  ready_ = true;
  // The lowest pitch stretches a sound the most: at 0.85, one second of samples lasts about 1.18
  // s.
  device_->Reserve(VoiceRender::FramesAt(bank_.LongestEffect(), lowestPitch));
  music_.SetThemes(&bank_.themes);
  menuTheme_ = bank_.Theme("menu");
  matchTheme_ = bank_.Theme("match");
}

void GameAudio::WaitForSounds() {
  // The `ready_` test also prevents a second join, which would throw.
  if (device_ && !ready_) TakeSounds();
}

void GameAudio::FollowMatch(Scene& scene) {
  const GameManager* game = GameManager::Instance;
  const bool inMatch =
      game && (game->gameState == GameState::inGame || game->gameState == GameState::endGame);
  const int theme = inMatch ? matchTheme_ : menuTheme_;
  // Until the sounds are taken both themes equal `noTheme`, as does `theme_`, so nothing is
  // played; the first real index then counts as a change.
  if (theme != theme_) music_.Play(theme_ = theme);
  if (!inMatch) {
    matchStart_ = -1.0;
    matchSpinners_ = 0;
    music_.SetIntensity(0.0f);
    return;
  }
  // The music rises as the spinners fall and as the clock runs down, whichever is further.
  const double now = scene.time().time();
  if (matchStart_ < 0.0) matchStart_ = now;
  const std::size_t left = PlayersManager::Instance ? PlayersManager::Instance->players.size() : 0;
  // Keeps the highest number seen in this match, so spinners that join late raise the base rather
  // than make `fallen` negative.
  matchSpinners_ = std::max(matchSpinners_, left);
  const float fallen =
      matchSpinners_ > 1 ? 1.0f - static_cast<float>(left) / static_cast<float>(matchSpinners_) : 0.0f;
  // With 4 of 10 spinners left and 30 s of a 60 s match gone, `fallen` is 0.6 and `clock` 0.5, so
  // the intensity is 0.6.
  const float clock = static_cast<float>((now - matchStart_) / std::max(game->gameTime, 1));
  music_.SetIntensity(std::clamp(std::max(fallen, clock), 0.0f, 1.0f));
}

void GameAudio::SetFocused(bool focused) { focused_ = focused; }

// Passes on changes only. It uses `device_` unchecked, which holds because `BeforeFrame` returns
// early without one.
void GameAudio::Paused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  device_->Pause(paused);
  music_.SetPaused(paused);
}

void GameAudio::Play(Sound sound, float strength, const glm::vec3* where) {
  if (!ready_ || voices_ >= voicesPerFrame) return;
  const bool contact = sound == Sound::contact;
  if ((contact && contacts_ >= contactsPerFrame) || StartedThisFrame(sound, where)) return;
  const std::span<const float> samples = bank_.Effect(SoundId(sound));
  if (samples.empty()) {
    // One warning per sound, however often it is asked for.
    if (const std::size_t bit = static_cast<std::size_t>(sound); bit < missing_.size() && !missing_[bit]) {
      missing_.set(bit);
      Log::Warn(tag, "No sound for \"{}\": its recipe is missing or damaged", SoundId(sound));
    }
    return;
  }
  strength = std::clamp(strength, 0.0f, 1.0f);
  SoundPlacement placement = where ? SoundPlacement::Of(hearer_, *where) : SoundPlacement{};
  // A harder knock is louder and higher; a graze is a soft, low tap.
  const float level = contact ? 0.25f + 0.75f * strength : strength;
  // A contact of strength 0.5 gets level 0.625 and pitch 1.05; other sounds keep their own pitch.
  const float pitch = contact ? lowestPitch + (highestPitch - lowestPitch) * strength : 1.0f;
  // Read before the voice is handed over, so mixing in between cannot make the logged frame later
  // than the start.
  const std::uint64_t frame = framesPlayed();
  // A voice the device refuses takes no slot and does not block a repeat in the same frame.
  if (!device_->Play(samples, pitch, placement.ChannelGains(level))) return;
  started_[static_cast<std::size_t>(voices_++)] = {sound, where ? *where : glm::vec3(0.0f)};
  contacts_ += contact;
  if (IsStinger(sound)) music_.DuckFor(static_cast<double>(samples.size()) / Pcm::sampleRate);
  if (logSounds_)
    Log::Info(tag, "Sound {} {:.2f} at frame {}", SoundId(sound), level * placement.gain, frame);
}

// A sound without a place is compared as if at the origin, just as `Play` records it.
bool GameAudio::StartedThisFrame(Sound sound, const glm::vec3* where) const {
  const glm::vec3 at = where ? *where : glm::vec3(0.0f);
  for (int i = 0; i < voices_; ++i) {
    const Started& started = started_[static_cast<std::size_t>(i)];
    if (started.sound == sound && glm::length(started.where - at) < 0.5f) return true;
  }
  return false;
}

void GameAudio::RageLoop(bool on) {
  // A request before the sounds are ready is dropped, not remembered: `raging_` keeps its value.
  if (!ready_ || on == raging_) return;
  raging_ = on;
  if (on)
    device_->Loop(bank_.Effect(rageLoopId), rageLoopLevel);
  else
    device_->StopLoop();
}

}  // namespace whirl
