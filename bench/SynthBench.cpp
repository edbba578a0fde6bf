// Rendering the game's audio from its recipes, as every start does: each sound effect, each
// theme's stems, and all of it together. Budget: all of it well under 100 ms of one core.
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/audio/MusicFile.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/ScorePlayer.h"
#include "platform/audio/SoundRecipeFile.h"
#include "platform/audio/SoundSynth.h"

namespace {

const whirl::SoundRecipeFileResult& Sounds() {
  static const whirl::SoundRecipeFileResult sounds = whirl::SoundRecipeFile::Load(WHIRL_SOURCE_ASSETS);
  return sounds;
}

const whirl::MusicFileResult& Music() {
  static const whirl::MusicFileResult music = whirl::MusicFile::Load(WHIRL_SOURCE_ASSETS);
  return music;
}

/// Seconds of audio rendered per turn, for the counters.
double SoundSeconds() {
  double seconds = 0.0;
  for (const auto& [id, recipe] : Sounds().sounds)
    seconds += static_cast<double>(whirl::SoundSynth::FrameCount(recipe)) / whirl::Pcm::sampleRate;
  return seconds;
}

void RenderSounds() {
  for (const auto& [id, recipe] : Sounds().sounds)
    benchmark::DoNotOptimize(whirl::SoundSynth::Render(recipe));
}

void RenderThemes() {
  for (const auto& [id, score] : Music().themes) benchmark::DoNotOptimize(whirl::ScorePlayer::Render(score));
}

void BM_LoadRecipes(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(whirl::SoundRecipeFile::Load(WHIRL_SOURCE_ASSETS));
    benchmark::DoNotOptimize(whirl::MusicFile::Load(WHIRL_SOURCE_ASSETS));
  }
}
BENCHMARK(BM_LoadRecipes)->Unit(benchmark::kMillisecond);

void BM_RenderSounds(benchmark::State& state) {
  for (auto _ : state) RenderSounds();
  state.counters["sounds"] = static_cast<double>(Sounds().sounds.size());
  state.counters["audio_s"] = SoundSeconds();
}
BENCHMARK(BM_RenderSounds)->Unit(benchmark::kMillisecond);

void BM_RenderTheme(benchmark::State& state, const char* theme) {
  const whirl::Score& score = Music().themes.at(theme);
  for (auto _ : state) benchmark::DoNotOptimize(whirl::ScorePlayer::Render(score));
  state.counters["stems"] = static_cast<double>(score.stems.size());
  state.counters["loop_s"] =
      static_cast<double>(whirl::ScorePlayer::FrameCount(score)) / whirl::Pcm::sampleRate;
}
BENCHMARK_CAPTURE(BM_RenderTheme, menu, "menu")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RenderTheme, match, "match")->Unit(benchmark::kMillisecond);

// What a start costs: every sound and every theme, the recipe files' reading included.
void BM_RenderEverything(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(whirl::SoundRecipeFile::Load(WHIRL_SOURCE_ASSETS));
    benchmark::DoNotOptimize(whirl::MusicFile::Load(WHIRL_SOURCE_ASSETS));
    RenderSounds();
    RenderThemes();
  }
}
BENCHMARK(BM_RenderEverything)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
