// Dear ImGui on the game window: SDL2 for events, the GL3 backend on the GL ES 3.0 context, and
// DejaVu Sans rasterised by FreeType (Latin, Greek and Cyrillic). It owns the ImGui context and
// the font's bytes.
// Per frame: ProcessEvent for each event, then BeginFrame, ImGui calls, EndFrame (which draws).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

union SDL_Event;
struct ImFont;

namespace whirl {

class Window;

class ImGuiLayer {
 public:
  /// Starts ImGui on `window` (whose context must be current) with the first of `fontFiles` that
  /// is usable (see FontFile) at `fontPixels`; a file passed over is logged. Null with the reason
  /// in `error` when a backend fails or no font is usable.
  static std::unique_ptr<ImGuiLayer> Create(Window& window,
                                            const std::vector<std::filesystem::path>& fontFiles,
                                            float fontPixels, std::string& error);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  /// Hands an event to ImGui. True when ImGui wants it for itself (the pointer is over one of
  /// its windows, or it has the keyboard), so the game should not see it.
  bool ProcessEvent(const SDL_Event& event);
  void BeginFrame();
  /// The same, laid out for a `width` x `height` pixel picture instead of the window (an
  /// off-screen target of another size).
  void BeginFrame(int width, int height);
  /// Draws this frame's ImGui output over whatever the framebuffer holds.
  void EndFrame();

  ImFont* font() const { return font_; }

 private:
  ImGuiLayer() = default;
  bool sdlStarted_ = false;
  bool glStarted_ = false;
  ImFont* font_ = nullptr;
  std::string fontBytes_;  // the atlas reads them whenever it is built
};

}  // namespace whirl
