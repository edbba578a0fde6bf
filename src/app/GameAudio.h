// The windowed game's sound: opens the audio device, renders every effect and theme on a worker
// thread while the game boots, and turns what the game wants heard into voices at their place
// relative to the camera; picks the music's theme and intensity from the match, follows the
// volumes of the settings store as they change, and pauses with the game or the window's focus.
// Without a device it logs one line and the game plays on silently.
#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <thread>

#include "common/GameSounds.h"
#include "platform/audio/MusicMixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/SoundPlacement.h"

namespace whirl {

class MixerDevice;
class Preferences;
class Scene;
struct UserSettings;

class GameAudio final : public GameSounds {
 public:
  /// Effects started in one frame at most; the rest of a pile-up's knocks are not heard.
  static constexpr int voicesPerFrame = 6;
  static constexpr int contactsPerFrame = 3;

  /// `muted`: silent this run whatever the settings say. `logSounds`: a line for every sound and
  /// every start of a theme, with its frame in the audio stream.
  GameAudio(Preferences& settings, const std::filesystem::path& assetsDir, bool muted, bool logSounds);
  ~GameAudio();
  GameAudio(const GameAudio&) = delete;
  GameAudio& operator=(const GameAudio&) = delete;

  /// Before each frame of the scene.
  void BeforeFrame(Scene& scene);
  /// Waits for the sounds to be rendered, so that a script hears everything from its first step.
  void WaitForSounds();
  /// The window gained or lost the focus.
  void SetFocused(bool focused);
  /// Whether a device is open.
  bool open() const { return device_ != nullptr; }
  /// Frames the device has been given: the audio stream's clock.
  std::uint64_t framesPlayed() const { return music_.framesMixed(); }

  void Play(Sound sound, float strength, const glm::vec3* where) override;
  void RageLoop(bool on) override;
  /// Without a device there is nothing to make.
  bool SoundsMade() const override { return !device_ || rendered_.load(std::memory_order_acquire); }

 private:
  void ApplyVolumes(const UserSettings& settings);
  /// Hands the rendered sounds to the device and the music.
  void TakeSounds();
  void FollowMatch(Scene& scene);
  void Paused(bool paused);
  /// Whether `sound` already started this frame at (or near) `where`.
  bool StartedThisFrame(Sound sound, const glm::vec3* where) const;

  Preferences& settings_;
  bool muted_;
  bool logSounds_;
  int listener_ = 0;
  // Declared before the device, which reads them until it closes.
  SoundBank bank_;
  MusicMixer music_;
  std::unique_ptr<MixerDevice> device_;
  std::thread renderer_;
  std::atomic<bool> rendered_{false};
  bool ready_ = false;
  std::bitset<64> missing_;  // sounds whose absence was logged
  SoundListener hearer_;
  /// What started this frame, so that one knock told twice (by both of its bodies) sounds once.
  struct Started {
    Sound sound;
    glm::vec3 where;
  };
  std::array<Started, voicesPerFrame> started_{};
  int voices_ = 0, contacts_ = 0;
  bool raging_ = false;
  bool focused_ = true, paused_ = false;
  int theme_ = MusicMixer::noTheme;
  int menuTheme_ = MusicMixer::noTheme, matchTheme_ = MusicMixer::noTheme;  // once rendered
  std::uint32_t themeStarts_ = 0;
  double matchStart_ = -1.0;
  std::size_t matchSpinners_ = 0;
};

}  // namespace whirl
