// The recipe files' parse, sounds and music: any bytes give recipes or sentences, never an
// exception, and what loads stays inside the bounds the renderers rely on. Short recipes are also
// rendered, which must stay finite and within their peak.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "platform/audio/MusicFile.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/ScorePlayer.h"
#include "platform/audio/SoundRecipeFile.h"
#include "platform/audio/SoundSynth.h"

namespace {

using whirl::Pcm::sampleRate;

void CheckRendered(const std::vector<float>& samples, float peak) {
  for (const float sample : samples) WHIRL_FUZZ_CHECK(std::isfinite(sample) && std::fabs(sample) <= peak);
}

void CheckSounds(std::string_view text) {
  const whirl::SoundRecipeFileResult result = whirl::SoundRecipeFile::Parse(text, "\"fuzz\"");
  for (const std::string& problem : result.problems)
    WHIRL_FUZZ_CHECK(problem.starts_with("No sounds: \"fuzz\"") || problem.starts_with("\"fuzz\": "));
  for (const auto& [id, sound] : result.sounds) {
    WHIRL_FUZZ_CHECK(!sound.layers.empty() && sound.layers.size() <= 16);
    WHIRL_FUZZ_CHECK(sound.peak > 0.0f && sound.peak <= 1.0f);
    const std::size_t frames = whirl::SoundSynth::FrameCount(sound);
    WHIRL_FUZZ_CHECK(frames <= static_cast<std::size_t>(whirl::SoundRecipeFile::maxSeconds * sampleRate) + 1);
    // Rendering is bounded by the limits above; the fuzzer keeps to short sounds to keep its pace.
    if (frames <= sampleRate / 4) CheckRendered(whirl::SoundSynth::Render(sound), sound.peak);
  }
}

void CheckMusic(std::string_view text) {
  const whirl::MusicFileResult result = whirl::MusicFile::Parse(text, "\"fuzz\"");
  for (const std::string& problem : result.problems)
    WHIRL_FUZZ_CHECK(problem.starts_with("No music: \"fuzz\"") || problem.starts_with("\"fuzz\""));
  for (const auto& [id, score] : result.themes) {
    WHIRL_FUZZ_CHECK(!score.stems.empty() && score.stems.size() <= 8);
    WHIRL_FUZZ_CHECK(score.peak > 0.0f && score.peak <= 1.0f);
    const std::size_t frames = whirl::ScorePlayer::FrameCount(score);
    WHIRL_FUZZ_CHECK(frames > 0 &&
                     frames <= static_cast<std::size_t>(whirl::MusicFile::maxLoopSeconds * sampleRate) + 1);
    std::size_t notes = 0;
    for (const whirl::ScoreStem& stem : score.stems)
      for (const whirl::ScoreTrack& track : stem.tracks) {
        WHIRL_FUZZ_CHECK(track.instrument < score.instruments.size() && !track.notes.empty());
        WHIRL_FUZZ_CHECK(track.every > 0.0 && track.every <= score.beats() && !track.transpose.empty());
        notes += track.notes.size() * static_cast<std::size_t>(std::ceil(score.beats() / track.every));
      }
    if (frames <= sampleRate && notes <= 64)
      for (const std::vector<float>& stem : whirl::ScorePlayer::Render(score))
        CheckRendered(stem, score.peak);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckSounds(text);
  CheckMusic(text);
  return 0;
}
