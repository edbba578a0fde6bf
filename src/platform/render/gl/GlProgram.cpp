/*
 * Builds a program in stages: read both source files, compile each, link them, then look up the
 * uniform locations once so that drawing needs no lookups by name. Each stage that fails writes
 * its reason to the caller's string, releases the GL objects made so far and ends the load with
 * null. From the moment the program object exists, its owner's destructor does that release.
 */
#include "platform/render/gl/GlProgram.h"

#include <vector>

#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

// Returns 0 on failure, which GL never gives to a real shader, after deleting the shader and
// putting the file's path and the compiler's log in `error`.
GLuint Compile(GLenum stage, const std::string& source, const std::filesystem::path& path,
               std::string& error) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zero byte, so that log.data() is a valid empty string even when the driver
  // reports a log length of 0.
  std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = Log::Quoted(path.string()) + ": " + log.data();
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Load(const std::filesystem::path& folder, std::string_view name,
                                           std::string& error) {
  const std::filesystem::path vertPath = folder / (std::string(name) + ".vert");
  const std::filesystem::path fragPath = folder / (std::string(name) + ".frag");
  const TextFileResult vertText = TextFile::Read(vertPath);
  const TextFileResult fragText = TextFile::Read(fragPath);
  // Picks the result to report: the vertex file's if that failed, otherwise the fragment file's.
  // When both fail, only the vertex file is named.
  if (const TextFileResult& failed = vertText.ok() ? fragText : vertText; !failed.ok()) {
    error = "shader '" + std::string(name) + "' not read: " + failed.message;
    return nullptr;
  }
  const GLuint vert = Compile(GL_VERTEX_SHADER, vertText.text, vertPath, error);
  if (!vert) return nullptr;
  const GLuint frag = Compile(GL_FRAGMENT_SHADER, fragText.text, fragPath, error);
  if (!frag) {
    glDeleteShader(vert);
    return nullptr;
  }
  // Plain new, because the constructor is private and std::make_unique could not reach it.
  std::unique_ptr<GlProgram> program(new GlProgram());
  program->id_ = glCreateProgram();
  glAttachShader(program->id_, vert);
  glAttachShader(program->id_, frag);
  glLinkProgram(program->id_);
  // Attached shaders are only marked for deletion here; GL keeps them until the program itself
  // goes, so this is right whether or not the link worked.
  glDeleteShader(vert);
  glDeleteShader(frag);
  GLint ok = GL_FALSE;
  glGetProgramiv(program->id_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetProgramiv(program->id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetProgramInfoLog(program->id_, length, nullptr, log.data());
    error = "cannot link shader '" + std::string(name) + "': " + log.data();
    // The unique_ptr deletes the GL program on this return.
    return nullptr;
  }
  const GLuint id = program->id_;
  // Locations are fixed by linking, so they can be asked for only after the link has succeeded.
  auto at = [id](const char* uniform) { return glGetUniformLocation(id, uniform); };
  Uniforms& u = program->uniforms_;
  u.model = at("uModel");
  u.normalMatrix = at("uNormalMatrix");
  u.viewProjection = at("uViewProjection");
  u.lightViewProjection = at("uLightViewProjection");
  u.color = at("_Color");
  u.textureTiling = at("uTextureTiling");
  u.mainTexture = at("uMainTexture");
  u.shadowMap = at("uShadowMap");
  u.lightDirection = at("uLightDirection");
  u.lightColor = at("uLightColor");
  u.ambient = at("uAmbient");
  u.cameraPosition = at("uCameraPosition");
  u.shadowStrength = at("uShadowStrength");
  u.shadowTexel = at("uShadowTexel");
  u.shadowSoft = at("uShadowSoft");
  u.receiveShadows = at("uReceiveShadows");
  u.shadowFade = at("uShadowFade");
  return program;
}

// Needs the GL context that made the program to be current.
GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

}  // namespace whirl
