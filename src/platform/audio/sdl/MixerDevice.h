// The sound card through SDL_mixer: a few voices for the effects, each a mixer channel that plays
// a copy of its effect made at its place and pitch, one more channel for a looping sound, and the
// music mixed into the stream by a MusicMixer. The voices' buffers are made once, when the sounds
// are known, so playing allocates nothing; the audio thread reads only what no voice is writing.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/MusicMixer.h"

namespace whirl {

class MixerDevice {
 public:
  /// Effects that can sound at once; a sound asked for while every voice is busy is not played.
  static constexpr int voiceCount = 16;

  /// Opens the default output at 44.1 kHz, 16-bit stereo, with `music` mixed into the stream
  /// (it must outlive the device). Null, with SDL's reason in `error`, when there is no device.
  static std::unique_ptr<MixerDevice> Open(MusicMixer& music, std::string& error);
  ~MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  /// Makes room in every voice for `frames` frames, as long as the longest effect lasts at the
  /// lowest pitch it is played at (a later call that asks for less keeps what there is).
  void Reserve(std::size_t frames);
  /// Starts `mono` at `pitch` with a gain for each side; false when every voice is busy or the
  /// sound does not fit a voice.
  bool Play(std::span<const float> mono, float pitch, const std::array<float, 2>& gains);
  /// Loops `mono` on the loop channel at `gain` until StopLoop; an empty sound stops it.
  void Loop(std::span<const float> mono, float gain);
  void StopLoop();
  /// 0 to 1 on every effect (the loop too).
  void SetEffectsVolume(float volume);
  /// Holds every effect where it is (the music is the MusicMixer's to pause).
  void Pause(bool paused);

 private:
  MixerDevice(MusicMixer& music) : music_(music) {}
  static void MixMusic(void* mixer, Uint8* stream, int bytes);

  struct Voice {
    std::vector<std::int16_t> samples;
    Mix_Chunk chunk{};
  };
  MusicMixer& music_;
  std::array<Voice, voiceCount + 1> voices_;  // the last is the loop's
  std::size_t reservedFrames_ = 0;
  int nextVoice_ = 0;
  bool looping_ = false;
};

}  // namespace whirl
