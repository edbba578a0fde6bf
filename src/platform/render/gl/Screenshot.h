// Reads the bound framebuffer back into memory and writes it as a PNG (stb_image_write).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace whirl {

/// An RGBA8 picture, top row first, as image files store it.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

class Screenshot {
 public:
  /// The bottom-left `width` x `height` pixels of the bound framebuffer (the back buffer of the
  /// window when nothing else is bound). Call before the swap; needs a current context.
  static Image Capture(int width, int height);
  /// Writes `image` as a PNG. False, with the reason in `error`, when the file cannot be written.
  static bool SavePng(const Image& image, const std::filesystem::path& path, std::string& error);
};

}  // namespace whirl
