// An off-screen framebuffer of a fixed pixel size with colour and depth, for pictures whose size
// must not depend on the window (screenshots), however the window system sized the window.
#pragma once

#include <memory>
#include <string>

#include <GLES3/gl3.h>

namespace whirl {

class RenderTarget {
 public:
  /// Null with the reason in `error` when the driver refuses the size. Needs a current context.
  static std::unique_ptr<RenderTarget> Create(int width, int height, std::string& error);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  /// Makes it the target of drawing and of reading back (Screenshot::Capture).
  void Bind() const;
  /// Back to the window's own framebuffer.
  static void BindWindow();
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  RenderTarget() = default;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace whirl
