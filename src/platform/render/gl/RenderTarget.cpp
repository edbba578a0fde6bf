/*
 * Builds an off-screen framebuffer from renderbuffers and binds the right one for drawing or
 * reading. With samples there are two framebuffers: drawing goes into the multisampled one, and
 * Resolve folds it into a plain one that glReadPixels can read. The order is Bind, draw, Resolve,
 * read; drawing again needs another Bind, because Resolve leaves the plain framebuffer bound,
 * which has no depth.
 */
#include "platform/render/gl/RenderTarget.h"

#include <algorithm>

namespace whirl {

namespace {

/// A framebuffer of colour and depth renderbuffers with `samples` samples (1: none); 0 when the
/// driver refuses it.
GLuint MakeFramebuffer(int width, int height, int samples, GLuint& color, GLuint& depth, bool withDepth) {
  const auto storage = [&](GLuint& buffer, GLenum format) {
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    if (samples > 1)
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    else
      glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
  };
  storage(color, GL_RGBA8);
  if (withDepth) storage(depth, GL_DEPTH24_STENCIL8);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
  if (withDepth)
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  // Completeness is judged while the framebuffer is bound. Afterwards the window's framebuffer is
  // bound, whatever was bound before, so callers must bind again what they need.
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status == GL_FRAMEBUFFER_COMPLETE) return framebuffer;
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &color);
  if (withDepth) glDeleteRenderbuffers(1, &depth);
  // Zeroed names keep the destructor from deleting them a second time.
  color = depth = 0;
  return 0;
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::Create(int width, int height, std::string& error, int samples) {
  std::unique_ptr<RenderTarget> target(new RenderTarget());
  target->width_ = width;
  target->height_ = height;
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // With GL_MAX_SAMPLES at 4, a request for 8 becomes 4 and one for 0 becomes 1, which skips the
  // multisampled branch.
  samples = std::clamp(samples, 1, std::max(most, 1));
  if (samples > 1) {
    target->framebuffer_ = MakeFramebuffer(width, height, samples, target->color_, target->depth_, true);
    GLuint unusedDepth = 0;
    if (target->framebuffer_)
      target->resolve_ = MakeFramebuffer(width, height, 1, target->resolveColor_, unusedDepth, false);
    if (target->framebuffer_ && target->resolve_) {
      target->samples_ = samples;
      return target;
    }
    // A driver without multisampled targets still gets its picture, with hard edges.
    target.reset(new RenderTarget());
    // The reset freed whatever half was made and put the size back to 0.
    target->width_ = width;
    target->height_ = height;
  }
  target->framebuffer_ = MakeFramebuffer(width, height, 1, target->color_, target->depth_, true);
  if (!target->framebuffer_) {
    error = "off-screen framebuffer of " + std::to_string(width) + "x" + std::to_string(height) + " refused";
    return nullptr;
  }
  return target;
}

RenderTarget::~RenderTarget() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (resolve_) glDeleteFramebuffers(1, &resolve_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (resolveColor_) glDeleteRenderbuffers(1, &resolveColor_);
}

void RenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }

void RenderTarget::Resolve() const {
  if (!resolve_) {
    Bind();
    return;
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_);
  // A blit from a multisampled source needs both rectangles the same size, so nothing is scaled
  // here.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, resolve_);
}

void RenderTarget::BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

}  // namespace whirl
