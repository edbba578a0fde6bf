// Every effect and theme of the shipped recipes, rendered once at start and only read after: the
// effects as mono PCM by recipe id, the themes as looping stereo stems. Rendering takes a moment,
// so the audio makes it on a worker thread while the game boots.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/MusicMixer.h"

namespace whirl {

struct SoundBank {
  std::map<std::string, std::vector<float>, std::less<>> effects;
  /// In the order of themeIds.
  std::vector<MusicTheme> themes;
  std::vector<std::string> themeIds;

  /// Renders the recipes under `assetsDir`. A missing or damaged recipe is logged once by its
  /// loader and is simply absent.
  static SoundBank Render(const std::filesystem::path& assetsDir);

  /// The effect `id`, or empty when there is none.
  std::span<const float> Effect(std::string_view id) const;
  /// The index of theme `id` for MusicMixer::Play, or MusicMixer::noTheme.
  int Theme(std::string_view id) const;
  /// Frames of the longest effect.
  std::size_t LongestEffect() const;
};

}  // namespace whirl
