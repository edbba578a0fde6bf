// Rendering the game's audio from its recipes, as every start does: each sound effect, each
// theme's stems, and all of it together (budget: well under 100 ms of one core); and what playing
// costs: one turn of the audio thread's music mix, and a voice made for a knock on the game thread
// (budget: a small share of the turn's 23 ms, and no allocation).
#include <cstdint>
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/audio/MusicFile.h"
#include "platform/audio/MusicMixer.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/ScorePlayer.h"
#include "platform/audio/SoundRecipeFile.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/VoiceRender.h"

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

// One device turn (1024 frames) of the match theme with all three stems coming in and a duck
// under way: the audio thread's whole share of the music.
void BM_MixMusicTurn(benchmark::State& state) {
  std::vector<whirl::MusicTheme> themes{{whirl::ScorePlayer::Render(Music().themes.at("match"))}};
  whirl::MusicMixer mixer;
  mixer.SetThemes(&themes);
  mixer.Play(0);
  mixer.SetIntensity(0.7f);
  std::vector<std::int16_t> turn(2 * 1024);
  mixer.Mix(turn);
  const long long before = whirl::bench::AllocationCount();
  for (auto _ : state) {
    mixer.DuckFor(0.5);
    mixer.Mix(turn);
    benchmark::DoNotOptimize(turn.data());
  }
  state.counters["allocations"] = static_cast<double>(whirl::bench::AllocationCount() - before);
}
BENCHMARK(BM_MixMusicTurn)->Unit(benchmark::kMicrosecond);

// A knock's voice: the contact copied at a raised pitch and its place, as the game thread does
// when it starts one.
void BM_StartKnockVoice(benchmark::State& state) {
  const std::vector<float> contact = whirl::SoundSynth::Render(Sounds().sounds.at("contact"));
  std::vector<std::int16_t> voice(2 * whirl::VoiceRender::FramesAt(contact.size(), 0.85f));
  const long long before = whirl::bench::AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(whirl::VoiceRender::Render(contact, 1.1f, {0.8f, 0.5f}, voice));
    benchmark::DoNotOptimize(voice.data());
  }
  state.counters["allocations"] = static_cast<double>(whirl::bench::AllocationCount() - before);
}
BENCHMARK(BM_StartKnockVoice)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
