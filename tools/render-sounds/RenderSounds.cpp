// render-sounds: renders every sound and theme of the recipe files to WAV files, so a person can
// listen to them: each sound as <id>.wav, each theme as music-<theme>.wav (all stems together)
// and music-<theme>-<stem>.wav. A loop is written several times over, so its seam can be heard.
//
//   render-sounds OUTDIR [--assets DIR] [--turns N]
//
// Exits 1 when a recipe was left out (the others are still written) or a file cannot be written.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "WavFile.h"
#include "platform/audio/MusicFile.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/ScorePlayer.h"
#include "platform/audio/SoundRecipeFile.h"
#include "platform/audio/SoundSynth.h"

namespace {

using whirl::Pcm::sampleRate;

// Copies the whole buffer end to end, so a stereo buffer keeps its left/right interleaving. With
// turns at 3, {a, b} becomes {a, b, a, b, a, b}.
std::vector<float> Repeated(const std::vector<float>& samples, int turns) {
  std::vector<float> out;
  out.reserve(samples.size() * static_cast<std::size_t>(turns));
  for (int i = 0; i < turns; ++i) out.insert(out.end(), samples.begin(), samples.end());
  return out;
}

// Writes one file and prints its line of the listing; on failure the reason goes to stderr and the
// caller gets false. The length divides by channels because samples are interleaved: a stereo
// buffer of 2 * sampleRate floats is 1.000 s.
bool Write(const std::filesystem::path& path, const std::vector<float>& samples, int channels) {
  if (const std::string error = whirl::WavFile::Write(path, samples, channels, sampleRate); !error.empty()) {
    std::fprintf(stderr, "render-sounds: %s\n", error.c_str());
    return false;
  }
  std::printf("%-28s %6.3f s  peak %.3f\n", path.filename().c_str(),
              static_cast<double>(samples.size()) / channels / sampleRate,
              static_cast<double>(whirl::Pcm::Peak(samples)));
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Renders the game's sound and music recipes to WAV files.", "render-sounds"};
  std::filesystem::path out;
  std::filesystem::path assets = WHIRL_SOURCE_ASSETS;
  int turns = 2;
  app.add_option("OUTDIR", out, "the folder to write into (made when missing)")->required();
  app.add_option("--assets", assets, "the assets folder that holds audio/")->check(CLI::ExistingDirectory);
  app.add_option("--turns", turns, "how many times each loop is written over")->check(CLI::Range(1, 16));
  // Returns from main on a bad argument or --help, so no folder is made in those cases. The range
  // check on --turns keeps the loops below from coming out empty.
  CLI11_PARSE(app, argc, argv);

  std::error_code error;
  // The error_code form reports failure without throwing, and a folder that already exists is not
  // an error.
  std::filesystem::create_directories(out, error);
  if (error) {
    std::fprintf(stderr, "render-sounds: cannot make %s: %s\n", out.c_str(), error.message().c_str());
    return 1;
  }

  const auto started = std::chrono::steady_clock::now();
  const whirl::SoundRecipeFileResult sounds = whirl::SoundRecipeFile::Load(assets);
  const whirl::MusicFileResult music = whirl::MusicFile::Load(assets);
  std::vector<std::pair<std::string, std::vector<float>>> mono;
  for (const auto& [id, recipe] : sounds.sounds) {
    std::vector<float> samples = whirl::SoundSynth::Render(recipe);
    // Only a looped sound is repeated; a one-shot is moved through and written once whatever
    // --turns says.
    mono.emplace_back(id, recipe.looped() ? Repeated(samples, turns) : std::move(samples));
  }
  std::vector<std::pair<std::string, std::vector<float>>> stereo;
  for (const auto& [id, score] : music.themes) {
    const std::vector<std::vector<float>> stems = whirl::ScorePlayer::Render(score);
    // Starts as silence, as long as the first stem. This relies on a theme having at least one
    // stem, and on the others being no shorter than the first.
    std::vector<float> mix(stems.front().size());
    for (std::size_t s = 0; s < stems.size(); ++s) {
      // A plain sum with no scaling, so loud stems can take the mix beyond [-1, 1]; WavFile::Write
      // clamps it there.
      for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += stems[s][i];
      // A lone stem would equal the mix, so it gets no file of its own. Rendered stems are matched
      // to their names by index.
      if (stems.size() > 1)
        stereo.emplace_back(fmt::format("music-{}-{}", id, score.stems[s].name), Repeated(stems[s], turns));
    }
    stereo.emplace_back("music-" + id, Repeated(mix, turns));
  }
  // Taken before any file is written, so the time printed covers loading and rendering but not the
  // disk.
  const auto rendered = std::chrono::steady_clock::now();

  bool ok = sounds.problems.empty() && music.problems.empty();
  // Write stands left of && so that it still runs once ok is false; one failure does not stop the
  // remaining files.
  for (const auto& [name, samples] : mono) ok = Write(out / (name + ".wav"), samples, 1) && ok;
  for (const auto& [name, samples] : stereo) ok = Write(out / (name + ".wav"), samples, 2) && ok;
  std::printf("%zu sounds and %zu themes rendered in %.1f ms (loops written %d times over) into %s\n",
              sounds.sounds.size(), music.themes.size(),
              std::chrono::duration<double, std::milli>(rendered - started).count(), turns, out.c_str());
  return ok ? 0 : 1;
}
