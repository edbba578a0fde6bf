// The game's SDL window and its OpenGL ES 3.0 context, current on the thread that opened it.
// Opening it starts SDL's video; closing it stops it again. Headless runs never make one.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace whirl {

struct WindowOptions {
  std::string title = "Whirl Arena";
  /// Size in screen coordinates; portrait like the phones the game is laid out for.
  int width = 540;
  int height = 960;
  /// A hidden window still renders; screenshots use one.
  bool visible = true;
  bool resizable = true;
  /// Ask for swaps in step with the display. Not every driver honours it; see `vsync()`.
  bool vsync = true;
  /// Cover the whole display (at its own resolution) instead of a window.
  bool fullscreen = false;
};

class Window {
 public:
  /// Opens the window and makes its context current. Returns null, with the reason in `error`,
  /// when there is no display or no GL ES 3.0 context can be made.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  /// Why a window opened here could not be seen, or empty: no display is named, or SDL found none
  /// and would fall back to its offscreen driver. A driver asked for in SDL_VIDEODRIVER is taken.
  static std::string MissingDisplay();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* handle() const { return window_; }
  /// The SDL_GLContext.
  void* glContext() const { return context_; }
  /// Size in screen coordinates (pointer events use these).
  glm::ivec2 size() const;
  /// Size in pixels of the default framebuffer (larger than `size()` on high-density screens).
  glm::ivec2 drawableSize() const;
  /// True when the driver accepted a swap interval, so `Swap` waits for the display.
  bool vsync() const { return vsync_; }
  /// Samples per pixel of the window's picture (0: no multisampling).
  int samples() const { return samples_; }
  /// Shows the back buffer.
  void Swap();
  /// Switches between a window and the whole display; false (logged) when refused.
  bool SetFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }

 private:
  Window() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsync_ = false;
  int samples_ = 0;
  bool fullscreen_ = false;
};

}  // namespace whirl
