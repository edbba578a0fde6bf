// Writes float PCM as a 16-bit PCM WAV file, the kind every audio player opens.
#pragma once

#include <filesystem>
#include <span>
#include <string>

namespace whirl {

class WavFile {
 public:
  /// Writes `samples` (`channels` interleaved, each within [-1, 1]) at `sampleRate`. Returns an
  /// empty text, or a sentence saying why the file could not be written.
  static std::string Write(const std::filesystem::path& path, std::span<const float> samples, int channels,
                           int sampleRate);
};

}  // namespace whirl
