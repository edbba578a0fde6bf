#include "platform/audio/sdl/MixerDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Pcm.h"
#include "platform/audio/VoiceRender.h"

namespace whirl {

namespace {

// Small enough that a knock is heard with the hit (23 ms), large enough not to starve.
constexpr int chunkFrames = 1024;
constexpr int loopChannel = MixerDevice::voiceCount;

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// The first `frames` stereo frames of `samples` as a chunk the mixer plays from our buffer.
Mix_Chunk ChunkOf(std::vector<std::int16_t>& samples, std::size_t frames) {
  return Mix_Chunk{0, reinterpret_cast<Uint8*>(samples.data()),
                   static_cast<Uint32>(frames * 2 * sizeof(std::int16_t)), MIX_MAX_VOLUME};
}

}  // namespace

std::unique_ptr<MixerDevice> MixerDevice::Open(MusicMixer& music, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  // No format changes allowed: SDL converts for the card, so the stream is always what the
  // synthesizer makes.
  if (Mix_OpenAudioDevice(Pcm::sampleRate, AUDIO_S16SYS, 2, chunkFrames, nullptr, 0) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerDevice> device(new MixerDevice(music));
  Mix_AllocateChannels(voiceCount + 1);
  Mix_HookMusic(&MixerDevice::MixMusic, &device->music_);
  return device;
}

MixerDevice::~MixerDevice() {
  Mix_HookMusic(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerDevice::MixMusic(void* mixer, Uint8* stream, int bytes) {
  static_cast<MusicMixer*>(mixer)->Mix(
      std::span<std::int16_t>(reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2));
}

void MixerDevice::Reserve(std::size_t frames) {
  if (frames <= reservedFrames_) return;
  Mix_HaltChannel(-1);  // no voice may be read while its buffer moves
  looping_ = false;
  for (Voice& voice : voices_) voice.samples.assign(2 * frames, 0);
  reservedFrames_ = frames;
}

bool MixerDevice::Play(std::span<const float> mono, float pitch, const std::array<float, 2>& gains) {
  if (mono.empty() || VoiceRender::FramesAt(mono.size(), pitch) > reservedFrames_) return false;
  // Round the voices from the one after the last started, so the oldest sound is the one reused.
  for (int tried = 0; tried < voiceCount; ++tried) {
    const int channel = (nextVoice_ + tried) % voiceCount;
    if (Mix_Playing(channel)) continue;
    Voice& voice = voices_[static_cast<std::size_t>(channel)];
    const std::size_t frames = VoiceRender::Render(mono, pitch, gains, voice.samples);
    voice.chunk = ChunkOf(voice.samples, frames);
    if (Mix_PlayChannel(channel, &voice.chunk, 0) < 0) return false;
    nextVoice_ = (channel + 1) % voiceCount;
    return true;
  }
  return false;
}

void MixerDevice::Loop(std::span<const float> mono, float gain) {
  StopLoop();
  if (mono.empty() || mono.size() > reservedFrames_) return;
  Voice& voice = voices_[loopChannel];
  const std::size_t frames = VoiceRender::Render(mono, 1.0f, {gain, gain}, voice.samples);
  voice.chunk = ChunkOf(voice.samples, frames);
  looping_ = Mix_PlayChannel(loopChannel, &voice.chunk, -1) >= 0;
}

void MixerDevice::StopLoop() {
  if (!looping_) return;
  Mix_HaltChannel(loopChannel);
  looping_ = false;
}

void MixerDevice::SetEffectsVolume(float volume) { Mix_Volume(-1, MixVolume(volume)); }

void MixerDevice::Pause(bool paused) {
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace whirl
