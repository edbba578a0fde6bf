// One linked GLSL ES 3.00 program, built from `<name>.vert` and `<name>.frag` in the shader
// folder, with the locations of the uniforms the renderer sets. A uniform the shader does not
// use reads -1, which GL ignores.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

namespace whirl {

class GlProgram {
 public:
  /// Compiles and links the pair; null with the compiler's log in `error`. Needs a current context.
  static std::unique_ptr<GlProgram> Load(const std::filesystem::path& folder, std::string_view name,
                                         std::string& error);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return id_; }

  struct Uniforms {
    GLint model = -1, normalMatrix = -1, viewProjection = -1, lightViewProjection = -1;
    GLint color = -1, textureTiling = -1, mainTexture = -1, shadowMap = -1;
    GLint lightDirection = -1, lightColor = -1, ambient = -1, cameraPosition = -1;
    GLint shadowStrength = -1, shadowTexel = -1, shadowSoft = -1, receiveShadows = -1, shadowFade = -1;
  };
  const Uniforms& uniforms() const { return uniforms_; }

  /// Frame the per-frame uniforms were last set in, so that they are set once a frame.
  unsigned long long frameStamp = 0;

 private:
  GlProgram() = default;
  GLuint id_ = 0;
  Uniforms uniforms_;
};

}  // namespace whirl
