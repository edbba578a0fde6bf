/*
 * Ties the life of the ImGui context and its two backends to one object. Create brings up the
 * context, the font, the SDL2 backend and the OpenGL backend in that order, and the started flags
 * record how far it got, so the destructor can unwind a partial start as well as a full one.
 * BeginFrame and EndFrame bracket the ImGui calls of a frame.
 */
#include "platform/render/gl/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_freetype.h>

#include "platform/render/gl/Window.h"
#include "platform/ui/GlyphRanges.h"

namespace whirl {

std::unique_ptr<ImGuiLayer> ImGuiLayer::Create(Window& window, const std::filesystem::path& fontFile,
                                               float fontPixels, std::string& error) {
  // Checked before a layer object exists, because the destructor of a second layer would destroy
  // the context of the running one.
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
  // ImGui keeps this pointer and not a copy, so the ranges must stay in place until the font atlas
  // is built.
  const ImWchar* ranges = gameGlyphRanges;
  io.Fonts->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  io.Fonts->FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  // Tested first because ImGui asserts when it cannot open a font file, instead of just returning
  // null.
  if (!std::filesystem::is_regular_file(fontFile)) {
    error = "font not found: " + fontFile.string();
    return nullptr;
  }
  layer->font_ = io.Fonts->AddFontFromFileTTF(fontFile.c_str(), fontPixels, nullptr, ranges);
  if (!layer->font_) {
    error = "cannot load the font " + fontFile.string();
    return nullptr;
  }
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

ImGuiLayer::~ImGuiLayer() {
  // The backends go before the context, which holds their state, and each is shut down only if it
  // started.
  if (glStarted_) ImGui_ImplOpenGL3_Shutdown();
  if (sdlStarted_) ImGui_ImplSDL2_Shutdown();
  if (ImGui::GetCurrentContext()) ImGui::DestroyContext();
}

bool ImGuiLayer::ProcessEvent(const SDL_Event& event) {
  // ImGui gets each event, even one the game will also see. The capture flags read below were
  // worked out at the last NewFrame.
  ImGui_ImplSDL2_ProcessEvent(&event);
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
  // Set after the SDL2 backend, which writes the window's size here, and before NewFrame, which
  // lays out with it.
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace whirl
