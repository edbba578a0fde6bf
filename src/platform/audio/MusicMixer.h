// The music as the audio thread plays it: a theme's stems looped end to start, the stems above the
// first faded in as the intensity rises, the whole ducked under stingers and faded across a change
// of theme. The game thread only sets targets, through atomics; the audio thread never waits for
// it, and every gain moves in a ramp, so no change clicks.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace whirl {

/// One theme's stems, each interleaved stereo float of the same loop length.
struct MusicTheme {
  std::vector<std::vector<float>> stems;
  std::size_t frames() const { return stems.empty() ? 0 : stems.front().size() / 2; }
};

class MusicMixer {
 public:
  static constexpr int noTheme = -1;
  /// Stems past this many are not played.
  static constexpr std::size_t maxStems = 4;
  /// The music's level under a stinger.
  static constexpr float duckLevel = 0.3f;

  /// Game thread. The themes the indices of Play name, once they are rendered; they must stay
  /// unchanged while the mixer runs.
  void SetThemes(const std::vector<MusicTheme>* themes) { themes_.store(themes, std::memory_order_release); }
  /// Game thread: the theme to play (noTheme for none). A different one fades out what plays and
  /// starts from its top.
  void Play(int theme) { wanted_.store(theme, std::memory_order_relaxed); }
  /// Game thread: 0 (the first stem alone) to 1 (every stem).
  void SetIntensity(float intensity) { intensity_.store(intensity, std::memory_order_relaxed); }
  /// Game thread: 0 to 1.
  void SetVolume(float volume) { volume_.store(volume, std::memory_order_relaxed); }
  /// Game thread: duck the music for `seconds` from now (a longer duck already under way stays).
  void DuckFor(double seconds);
  /// Game thread: a paused mixer writes silence and holds its place.
  void SetPaused(bool paused) { paused_.store(paused, std::memory_order_relaxed); }

  /// Audio thread: writes the next frames (out.size() / 2) of interleaved stereo.
  void Mix(std::span<std::int16_t> out);

  /// Frames written since the start: the audio stream's clock.
  std::uint64_t framesMixed() const { return framesMixed_.load(std::memory_order_acquire); }
  /// How many times a theme has started, which one did last and at which frame of the stream.
  struct Started {
    std::uint32_t count = 0;
    int theme = noTheme;
    std::uint64_t frame = 0;
  };
  Started lastStart() const;

 private:
  void Start(int theme, std::uint64_t frame);

  // Set by the game thread.
  std::atomic<const std::vector<MusicTheme>*> themes_{nullptr};
  std::atomic<int> wanted_{noTheme};
  std::atomic<float> intensity_{0.0f};
  std::atomic<float> volume_{1.0f};
  std::atomic<std::uint64_t> duckUntil_{0};
  std::atomic<bool> paused_{false};
  // Set by the audio thread.
  std::atomic<std::uint64_t> framesMixed_{0};
  std::atomic<std::uint32_t> starts_{0};
  std::atomic<int> startedTheme_{noTheme};
  std::atomic<std::uint64_t> startedFrame_{0};
  // The audio thread's own.
  int current_ = noTheme;
  std::size_t position_ = 0;
  float themeGain_ = 0.0f;
  std::array<float, maxStems> stemGains_{};
  float duckGain_ = 1.0f;
  float volumeGain_ = -1.0f;  // below 0 until the first mix, which takes the volume at once
};

}  // namespace whirl
