/*
 * Copies the bound framebuffer into an opaque, top-down RGBA image, and writes such an image as a
 * PNG once its buffer is known to match its size.
 */
#include "platform/render/gl/Screenshot.h"

#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include "platform/log/Log.h"

namespace whirl {

Image Screenshot::Capture(int width, int height) {
  Image image;
  // Negative sizes become 0, and an empty picture returns before GL is called.
  image.width = std::max(width, 0);
  image.height = std::max(height, 0);
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  image.rgba.resize(row * static_cast<std::size_t>(image.height));
  if (image.rgba.empty()) return image;
  // Rows must arrive without padding, because the buffer size and the row offsets below count
  // exactly width * 4 bytes each.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL reads bottom row first; files start at the top.
  std::vector<std::uint8_t> swap(row);
  // Swaps rows from the outside in: of 5 rows, 0 trades with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < image.height / 2; ++y) {
    std::uint8_t* top = image.rgba.data() + static_cast<std::size_t>(y) * row;
    std::uint8_t* bottom = image.rgba.data() + static_cast<std::size_t>(image.height - 1 - y) * row;
    std::memcpy(swap.data(), top, row);
    std::memcpy(top, bottom, row);
    std::memcpy(bottom, swap.data(), row);
  }
  // The window's alpha channel means nothing on screen; keep the file opaque.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

bool Screenshot::SavePng(const Image& image, const std::filesystem::path& path, std::string& error) {
  // The PNG writer reads width * height * 4 bytes through a bare pointer, so a shorter buffer has
  // to be turned away here.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
    error = "empty or malformed image";
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "cannot write " + Log::Quoted(path.string());
    return false;
  }
  return true;
}

}  // namespace whirl
