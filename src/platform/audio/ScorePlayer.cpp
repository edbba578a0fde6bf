/*
 * Renders each stem through a looped stereo VoiceMixer set over that stem's buffer, then scales
 * all stems by one factor. Render clears and checks the buffers, and AddTrack repeats a track's
 * pattern along the loop and hands each note's layers to the mixer. NormalizeTogether has to run
 * last, once every stem is complete, because its factor depends on their sum.
 */
#include "platform/audio/ScorePlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/audio/NoteName.h"
#include "platform/audio/Pcm.h"
#include "platform/audio/VoiceMixer.h"

namespace whirl {

namespace {

void AddTrack(const Score& score, const ScoreTrack& track, VoiceMixer& mixer) {
  if (track.instrument >= score.instruments.size() || track.notes.empty()) return;
  const Instrument& instrument = score.instruments[track.instrument];
  const double beats = score.beats();
  const double every = track.every > 0.0 ? track.every : beats;
  const double secondsPerBeat = score.secondsPerBeat();
  std::size_t turn = 0;
  // In a loop of 32 beats, a pattern of 12 starts at beats 0, 12 and 24; with a transpose list of
  // {0, 5} the turns are shifted by 0, 5 and 0 semitones.
  for (double from = 0.0; from < beats; from += every, ++turn) {
    const int transpose = track.transpose.empty() ? 0 : track.transpose[turn % track.transpose.size()];
    for (const ScoreNote& note : track.notes) {
      const double start = from + note.start;
      // The last turn may overrun the loop: a note at beat 9 of a turn from 24 would start at 33
      // of 32 and is dropped. A note that starts in time keeps its full gate even if it crosses
      // the end.
      if (start >= beats) continue;
      const std::size_t startFrame = Pcm::FramesOf(start * secondsPerBeat);
      const std::size_t gateFrames = Pcm::FramesOf(note.length * secondsPerBeat);
      const std::array<float, 2> gains = Pcm::PanGains(track.pan, track.gain * note.velocity);
      for (const VoiceRecipe& layer : instrument.layers)
        mixer.AddLayer(layer, startFrame, NoteName::Frequency(note.pitch + transpose), gateFrames, gains);
    }
  }
}

/// Brings the stems to one scale at which their sum, and each alone, peaks at `peak`.
void NormalizeTogether(std::span<const std::span<float>> stems, float peak) {
  // A single stem is its own sum, so one Peak call is enough and the loop below is skipped.
  float loudest = stems.size() == 1 ? Pcm::Peak(stems.front()) : 0.0f;
  // One pass over the stems, a piece at a time: each stem's peak, and their sum's, kept off the heap.
  std::array<float, 1024> sum;
  // The first stem's size stands for all of them, so the stems must be equally long; Render checks
  // this before calling.
  const std::size_t samples = stems.size() > 1 ? stems.front().size() : 0;
  for (std::size_t from = 0; from < samples; from += sum.size()) {
    const std::size_t count = std::min(sum.size(), samples - from);
    std::fill_n(sum.begin(), count, 0.0f);
    for (const std::span<float> stem : stems) {
      const std::span<const float> piece = stem.subspan(from, count);
      // The sum alone is not enough, as stems can cancel: 0.5 and -0.5 add up to 0, yet each
      // played alone reaches 0.5.
      loudest = std::max(loudest, Pcm::Peak(piece));
      for (std::size_t i = 0; i < count; ++i) sum[i] += piece[i];
    }
    loudest = std::max(loudest, Pcm::Peak(std::span(sum).first(count)));
  }
  if (!(loudest > 0.0f)) return;
  const float factor = peak / loudest;
  for (const std::span<float> stem : stems)
    for (float& sample : stem) sample = std::clamp(sample * factor, -peak, peak);
}

}  // namespace

std::size_t ScorePlayer::FrameCount(const Score& score) {
  return Pcm::FramesOf(score.beats() * score.secondsPerBeat());
}

bool ScorePlayer::Render(const Score& score, std::span<const std::span<float>> stems) {
  const std::size_t samples = 2 * FrameCount(score);
  bool fits = stems.size() == score.stems.size();
  // Runs through all the buffers even after a mismatch, so that each one is silent when false is
  // returned.
  for (const std::span<float> stem : stems) {
    std::fill(stem.begin(), stem.end(), 0.0f);
    fits = fits && stem.size() == samples;
  }
  if (!fits) return false;
  for (std::size_t s = 0; s < stems.size(); ++s) {
    VoiceMixer mixer(stems[s], 2, /*looped=*/true);
    for (const ScoreTrack& track : score.stems[s].tracks) AddTrack(score, track, mixer);
  }
  NormalizeTogether(stems, score.peak);
  return true;
}

std::vector<std::vector<float>> ScorePlayer::Render(const Score& score) {
  std::vector<std::vector<float>> stems(score.stems.size(), std::vector<float>(2 * FrameCount(score)));
  std::vector<std::span<float>> views(stems.begin(), stems.end());
  Render(score, views);
  return stems;
}

}  // namespace whirl
