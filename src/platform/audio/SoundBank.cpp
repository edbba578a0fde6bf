/*
 * Loads both recipe files, renders their contents into sample buffers and answers lookups by id.
 * Render appends to themeIds and themes in step, so an index found in one fits the other. Effect
 * returns a view into the bank's own map, so the bank must outlive its use.
 */
#include "platform/audio/SoundBank.h"

#include <algorithm>

#include "platform/audio/MusicFile.h"
#include "platform/audio/ScorePlayer.h"
#include "platform/audio/SoundRecipeFile.h"
#include "platform/audio/SoundSynth.h"

namespace whirl {

SoundBank SoundBank::Render(const std::filesystem::path& assetsDir) {
  SoundBank bank;
  // Naming the data member directly keeps the whole temporary result alive for the loop.
  for (const auto& [id, recipe] : SoundRecipeFile::Load(assetsDir).sounds)
    bank.effects.emplace(id, SoundSynth::Render(recipe));
  for (const auto& [id, score] : MusicFile::Load(assetsDir).themes) {
    bank.themeIds.push_back(id);
    bank.themes.push_back(MusicTheme{ScorePlayer::Render(score)});
  }
  return bank;
}

std::span<const float> SoundBank::Effect(std::string_view id) const {
  const auto found = effects.find(id);
  return found == effects.end() ? std::span<const float>() : std::span<const float>(found->second);
}

int SoundBank::Theme(std::string_view id) const {
  const auto found = std::find(themeIds.begin(), themeIds.end(), id);
  return found == themeIds.end() ? MusicMixer::noTheme : static_cast<int>(found - themeIds.begin());
}

std::size_t SoundBank::LongestEffect() const {
  std::size_t longest = 0;
  for (const auto& [id, samples] : effects) longest = std::max(longest, samples.size());
  return longest;
}

}  // namespace whirl
