/*
 * Turns the sounds file's JSON into SoundRecipe values. Load hands Parse to the shared loader, and
 * Parse checks each id before passing its value to ReadSound. ReadSound throws at the first fault,
 * and Parse catches that for each entry, so a bad sound does not stop the rest.
 */
#include "platform/audio/SoundRecipeFile.h"

#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/audio/Pcm.h"
#include "platform/audio/RecipeFile.h"
#include "platform/audio/RecipeId.h"
#include "platform/audio/RecipeJson.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/VoiceRecipeJson.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

SoundRecipe ReadSound(const nlohmann::json& value) {
  RecipeFields fields(value, "", "the sound");
  SoundRecipe sound;
  sound.peak = fields.Number("peak", 0.01, 1.0, sound.peak);
  // A written 0 is below the range and refused; a one-shot sound is made by leaving the key out.
  sound.loopSeconds = fields.Number("loop", 0.05, SoundRecipeFile::maxSeconds, 0.0f);
  const nlohmann::json& layers = ArrayOf(fields.Need("layers"), "layers", 1, 16);
  for (std::size_t i = 0; i < layers.size(); ++i)
    sound.layers.push_back(ReadVoiceRecipe(layers[i], ItemPath("layers", i), LayerUse::Sound));
  fields.Finish();
  // The length is known only once all layers are read. A loop already passed its range check, and
  // 10 s gives 441000 frames, exactly the limit, so this bounds one-shot sounds.
  if (const double seconds = static_cast<double>(SoundSynth::FrameCount(sound)) / Pcm::sampleRate;
      seconds > SoundRecipeFile::maxSeconds)
    throw RecipeProblem{
        fmt::format("its layers last {:.2f} s, more than {} s", seconds, SoundRecipeFile::maxSeconds)};
  return sound;
}

}  // namespace

SoundRecipeFileResult SoundRecipeFile::Load(const std::filesystem::path& assetsDir) {
  return RecipeFile::Load<SoundRecipeFileResult>(assetsDir, assetPath, "sounds", Parse);
}

SoundRecipeFileResult SoundRecipeFile::Parse(std::string_view text, std::string_view fileName) {
  SoundRecipeFileResult result;
  const std::optional<nlohmann::json> json = RecipeFile::TopObject(text, fileName, "sounds", result.problems);
  if (!json) return result;
  for (const auto& [id, value] : json->items()) {
    if (!RecipeId::Valid(id)) {
      result.problems.push_back(fmt::format("{}: the sound {} is left out: an id is {}", fileName,
                                            Log::Quoted(id, 60), RecipeId::rule));
      continue;
    }
    try {
      // ReadSound runs before emplace is entered, so a throw leaves no partial entry in the map.
      result.sounds.emplace(id, ReadSound(value));
    } catch (const RecipeProblem& problem) {
      result.problems.push_back(fmt::format("{}: sound \"{}\" is left out: {}", fileName, id, problem.text));
    }
  }
  return result;
}

}  // namespace whirl
