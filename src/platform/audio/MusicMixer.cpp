/*
 * Mixes the current theme's stems into 16-bit stereo. Mix reads the game thread's targets once a
 * block, then moves each gain one small step a frame towards its target. A change of theme waits
 * for the old one to fade out, and Start then publishes the new one for lastStart to read.
 */
#include "platform/audio/MusicMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Pcm.h"

namespace whirl {

namespace {

/// The change of a gain in one frame that crosses the whole range in `seconds`.
constexpr float PerFrame(double seconds) { return static_cast<float>(1.0 / (seconds * Pcm::sampleRate)); }

constexpr float themeFadeOut = PerFrame(0.5);
constexpr float themeFadeIn = PerFrame(0.02);
constexpr float stemFade = PerFrame(1.5);
// The step is measured on the full range, but a duck only crosses from 1 to 0.3, so it takes about
// 0.056 s down and 0.42 s back up.
constexpr float duckDown = PerFrame(0.08);
constexpr float duckUp = PerFrame(0.6);
constexpr float volumeFade = PerFrame(0.05);

float Towards(float value, float target, float step) {
  return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

/// The first stem always; each one above it fades in over its share of the intensity.
float StemTarget(std::size_t stem, std::size_t stems, float intensity) {
  if (stem == 0) return 1.0f;
  const float steps = static_cast<float>(stems - 1);
  // With 4 stems and an intensity of 0.5, the scaled value is 1.5: stem 1 is full, stem 2 at 0.5
  // and stem 3 silent.
  return std::clamp(std::clamp(intensity, 0.0f, 1.0f) * steps - static_cast<float>(stem - 1), 0.0f, 1.0f);
}

}  // namespace

void MusicMixer::DuckFor(double seconds) {
  const std::uint64_t until = framesMixed() + Pcm::FramesOf(seconds);
  std::uint64_t before = duckUntil_.load(std::memory_order_relaxed);
  // A failed exchange reloads `before`, so the loop ends once the stored end is at least as late
  // as this one.
  while (before < until && !duckUntil_.compare_exchange_weak(before, until, std::memory_order_relaxed)) {
  }
}

MusicMixer::Started MusicMixer::lastStart() const {
  Started started;
  // Read first: the acquire pairs with the release in Start, so the theme and frame are at least
  // as new as this count.
  started.count = starts_.load(std::memory_order_acquire);
  started.theme = startedTheme_.load(std::memory_order_relaxed);
  started.frame = startedFrame_.load(std::memory_order_relaxed);
  return started;
}

void MusicMixer::Start(int theme, std::uint64_t frame) {
  current_ = theme;
  position_ = 0;
  themeGain_ = 0.0f;
  stemGains_.fill(0.0f);
  stemGains_[0] = 1.0f;
  startedTheme_.store(theme, std::memory_order_relaxed);
  startedFrame_.store(frame, std::memory_order_relaxed);
  starts_.fetch_add(1, std::memory_order_release);
}

void MusicMixer::Mix(std::span<std::int16_t> out) {
  const std::size_t frames = out.size() / 2;
  const std::uint64_t clock = framesMixed_.load(std::memory_order_relaxed);
  const std::vector<MusicTheme>* themes = themes_.load(std::memory_order_acquire);
  int wanted = wanted_.load(std::memory_order_relaxed);
  // An index outside the list counts as no theme.
  if (!themes || wanted < 0 || static_cast<std::size_t>(wanted) >= themes->size()) wanted = noTheme;
  const float intensity = intensity_.load(std::memory_order_relaxed);
  const float volume = std::clamp(volume_.load(std::memory_order_relaxed), 0.0f, 1.0f);
  const std::uint64_t duckUntil = duckUntil_.load(std::memory_order_relaxed);
  if (volumeGain_ < 0.0f) volumeGain_ = volume;

  // Paused, themeless and empty-theme frames are skipped below and rely on this silence.
  std::fill(out.begin(), out.end(), std::int16_t{0});
  if (!paused_.load(std::memory_order_relaxed)) {
    for (std::size_t frame = 0; frame < frames; ++frame) {
      if (current_ != wanted && (current_ == noTheme || themeGain_ <= 0.0f)) {
        if (wanted == noTheme)
          current_ = noTheme;
        else
          Start(wanted, clock + frame);
      }
      if (current_ == noTheme) continue;
      const MusicTheme& theme = (*themes)[static_cast<std::size_t>(current_)];
      const std::size_t length = theme.frames();
      if (length == 0) continue;
      const std::size_t stems = std::min(theme.stems.size(), maxStems);
      // If the playing theme is wanted again before its fade ends, it rises from where it stands
      // without restarting. The fade out may step just below 0, hence the max in `level`.
      themeGain_ = current_ == wanted ? std::min(themeGain_ + themeFadeIn, 1.0f) : themeGain_ - themeFadeOut;
      duckGain_ = clock + frame < duckUntil ? std::max(duckGain_ - duckDown, duckLevel)
                                            : std::min(duckGain_ + duckUp, 1.0f);
      volumeGain_ = Towards(volumeGain_, volume, volumeFade);
      const float level = std::max(themeGain_, 0.0f) * duckGain_ * volumeGain_;
      float left = 0.0f, right = 0.0f;
      for (std::size_t stem = 0; stem < stems; ++stem) {
        stemGains_[stem] = Towards(stemGains_[stem], StemTarget(stem, stems, intensity), stemFade);
        const std::vector<float>& samples = theme.stems[stem];
        // Each stem must be as long as the first, whose length bounds `position_`.
        left += samples[2 * position_] * stemGains_[stem];
        right += samples[2 * position_ + 1] * stemGains_[stem];
      }
      out[2 * frame] = Pcm::ToS16(left * level);
      out[2 * frame + 1] = Pcm::ToS16(right * level);
      position_ = position_ + 1 == length ? 0 : position_ + 1;
    }
  }
  // The clock advances even when paused, unlike `position_`.
  framesMixed_.store(clock + frames, std::memory_order_release);
}

}  // namespace whirl
