/*
 * Starts Dear ImGui on the game window, tells the game which events ImGui wants, and brackets each
 * frame. Create works in steps (context, font, SDL2 backend, GL3 backend); a step that fails
 * returns early, and the destructor undoes just the backends whose started flags are set. In a
 * frame both backends begin before ImGui::NewFrame, and EndFrame turns the collected calls into GL
 * draws.
 */
#include "platform/render/gl/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_freetype.h>

#include "platform/log/Log.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/FontFile.h"
#include "platform/ui/GlyphRanges.h"

namespace whirl {

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(Window& window,
                                               const std::vector<std::filesystem::path>& fontFiles,
                                               float fontPixels, std::string& error) {
  // Checked before a layer object exists: the destructor destroys whichever context is current, so
  // failing later would take down the running layer's context.
  if (ImGui::GetCurrentContext()) {
    error = "an ImGui layer is already running";
    return nullptr;
  }
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  std::unique_ptr<ImGuiLayer> layer(new ImGuiLayer());
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the game keeps no ImGui settings on disk
  io.LogFilename = nullptr;

  static_assert(sizeof(ImWchar) == sizeof(gameGlyphRanges[0]), "ImWchar is 16 bits in this build");
  const ImWchar* ranges = gameGlyphRanges;
  io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  io.Fonts->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  std::string problems;
  for (const std::filesystem::path& file : fontFiles) {
    FontFileResult font = FontFile::Load(file);
    if (font.ok()) {
      layer->fontBytes_ = std::move(font.bytes);
      break;
    }
    // Problems pile up, joined by "; ", until a face loads. A later success logs them as a
    // warning, while a list with no usable face returns them in `error`.
    problems += (problems.empty() ? "" : "; ") + font.problem;
  }
  if (layer->fontBytes_.empty()) {
    error = "no usable font: " + (problems.empty() ? std::string("none was given") : problems);
    return nullptr;
  }
  if (!problems.empty()) Log::Warn("UI", "{}; the next face stands in", problems);
  ImFontConfig config;
  // The atlas only borrows the bytes, so fontBytes_ must stay unchanged while the context lives;
  // the destructor's body ends the context before the members are freed.
  config.FontDataOwnedByAtlas = false;
  layer->font_ = io.Fonts->AddFontFromMemoryTTF(
      layer->fontBytes_.data(), static_cast<int>(layer->fontBytes_.size()), fontPixels, &config, ranges);
  layer->sdlStarted_ = ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext());
  if (!layer->sdlStarted_) {
    error = "the ImGui SDL2 backend did not start";
    return nullptr;
  }
  layer->glStarted_ = ImGui_ImplOpenGL3_Init("#version 300 es");
  if (!layer->glStarted_) {
    error = "the ImGui OpenGL3 backend did not start";
    return nullptr;
  }
  return layer;
}

// Runs in reverse of the start order, since both backend shutdowns need the ImGui context still
// alive.
ImGuiLayer::~ImGuiLayer() {
  if (glStarted_) ImGui_ImplOpenGL3_Shutdown();
  if (sdlStarted_) ImGui_ImplSDL2_Shutdown();
  if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
  ImGui_ImplSDL2_ProcessEvent(&event);
  // The capture flags were worked out by the latest NewFrame, so the answer reflects that frame's
  // windows.
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

void ImGuiLayer::BeginFrame() {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
}

void ImGuiLayer::BeginFrame(int width, int height) {
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  // Must come after the SDL2 backend's NewFrame, which writes the window's size here, and before
  // ImGui::NewFrame, which reads it.
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace whirl
