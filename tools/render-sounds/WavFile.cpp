/*
 * Builds the complete WAV image in memory, header first and then the samples as 16-bit integers,
 * and writes it to disk in one call. Every number goes through one little-endian helper, so the
 * result does not depend on the machine's byte order.
 */
#include "WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

#include <fmt/format.h>

namespace whirl {

namespace {

// Appends the low `size` bytes, lowest first: 0x1234 with size 2 gives 34 12.
void PutLittleEndian(std::vector<char>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

}  // namespace

std::string WavFile::Write(const std::filesystem::path& path, std::span<const float> samples, int channels,
                           int sampleRate) {
  // samples already counts every channel, so only the two bytes a sample are multiplied in.
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<char> bytes;
  bytes.reserve(44 + dataBytes);
  bytes.insert(bytes.end(), {'R', 'I', 'F', 'F'});
  // Counts what follows this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
  // header, then the data.
  PutLittleEndian(bytes, 36 + dataBytes, 4);
  bytes.insert(bytes.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutLittleEndian(bytes, 16, 4);  // the size of the format chunk
  PutLittleEndian(bytes, 1, 2);   // integer PCM
  PutLittleEndian(bytes, static_cast<std::uint32_t>(channels), 2);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate * channels * 2), 4);  // bytes a second
  PutLittleEndian(bytes, static_cast<std::uint32_t>(channels * 2), 2);               // bytes a frame
  PutLittleEndian(bytes, 16, 2);                                                     // bits a sample
  bytes.insert(bytes.end(), {'d', 'a', 't', 'a'});
  PutLittleEndian(bytes, dataBytes, 4);
  for (const float sample : samples) {
    // Clamped first, so 1.5 becomes 32767 instead of wrapping to a negative value.
    const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    // The cast keeps the two's complement bits: -1 is stored as FF FF.
    PutLittleEndian(bytes, static_cast<std::uint32_t>(value), 2);
  }

  // Cleared so an older error is not reported as this one's.
  errno = 0;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes, so a late write failure still shows in the test below.
  if (out) out.close();
  if (out) return {};
  // The streams do not promise errno; it is only shown when a call set it.
  return errno != 0 ? fmt::format("cannot write {}: {}", path.string(), std::strerror(errno))
                    : fmt::format("cannot write {}", path.string());
}

}  // namespace whirl
