// An off-screen framebuffer of a fixed pixel size with colour and depth, for pictures whose size
// must not depend on the window (screenshots), however the window system sized the window. It
// may be multisampled for smooth edges; Resolve then makes the picture readable.
#pragma once

#include <memory>
#include <string>

#include <GLES3/gl3.h>

namespace whirl {

class RenderTarget {
 public:
  /// Null with the reason in `error` when the driver refuses the size. `samples` above 1 asks for
  /// that many samples per pixel (as many as the driver offers; none when it offers none). Needs a
  /// current context.
  static std::unique_ptr<RenderTarget> Create(int width, int height, std::string& error, int samples = 1);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  /// Makes it the target of drawing (and, without samples, of reading back).
  void Bind() const;
  /// After drawing: folds the samples into the picture and binds it for reading back
  /// (Screenshot::Capture) and for drawing. Without samples the same as Bind.
  void Resolve() const;
  /// Samples per pixel actually given (1: none).
  int samples() const { return samples_; }
  /// Back to the window's own framebuffer.
  static void BindWindow();
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  RenderTarget() = default;
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  GLuint depth_ = 0;
  // The single-sample picture the samples are folded into; 0 without samples.
  GLuint resolve_ = 0;
  GLuint resolveColor_ = 0;
  int samples_ = 1;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace whirl
