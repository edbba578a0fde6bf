/*
 * Opens an SDL window with an OpenGL ES context and keeps both until it is destroyed. Open fills a
 * Window step by step and hands it out only once the context is current; when a later step fails,
 * the unique_ptr runs the destructor, which undoes what was made so far. SDL counts the starts of
 * its video system, so each successful start here is paired with one quit: Open's in the
 * destructor, MissingDisplay's within the same call.
 */
#include "platform/render/gl/Window.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace whirl {

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window());
  // SDL reads these attributes when it creates a window, so they all have to be set before the
  // first SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Recorded here because SetFullscreen compares against it and does nothing when the state
  // already matches.
  window->fullscreen_ = options.fullscreen;
  // Smooth edges where the driver offers multisampling; a plain window where it does not.
  for (const int samples : {4, 0}) {
    // Attributes keep their values between tries, so the second pass has to set both back to 0.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->window_) continue;
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_) {
      window->samples_ = samples;
      break;
    }
    // The sample count belongs to the window's pixel format, so the next try needs a new window,
    // not just a new context.
    SDL_DestroyWindow(window->window_);
    window->window_ = nullptr;
  }
  if (!window->window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (!window->context_) {
    error = std::string("cannot make an OpenGL ES 3.0 context: ") + SDL_GetError();
    return nullptr;
  }
  if (SDL_GL_MakeCurrent(window->window_, window->context_) != 0) {
    error = std::string("cannot use the OpenGL ES context: ") + SDL_GetError();
    return nullptr;
  }
  // The swap interval applies to the current context, so this must follow SDL_GL_MakeCurrent.
  if (options.vsync)
    window->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
  else
    SDL_GL_SetSwapInterval(0);
  const glm::ivec2 pixels = window->drawableSize();
  Log::Info("Render", "Window {}x{} ({}x{} pixels), vsync {}, {} samples", options.width, options.height,
            pixels.x, pixels.y, window->vsync_ ? "on" : "off", window->samples_);
  return window;
}

std::string Window::MissingDisplay() {
  // A variable that is set but empty counts as not set.
  const auto set = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
  };
  if (set("SDL_VIDEODRIVER")) return {};
  // Checked before SDL looks: its Wayland probe complains about XDG_RUNTIME_DIR first.
  if (!set("DISPLAY") && !set("WAYLAND_DISPLAY"))
    return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};  // Open says why
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current ? current : "";
  // The driver's name is copied before this, while the video system still runs.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (driver == "offscreen" || driver == "dummy")
    return "no display to open a window on (none answered at DISPLAY or WAYLAND_DISPLAY)";
  return {};
}

// The context goes before its window, and the video system last. Either handle may still be null
// when Open gave up early.
Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::size() const {
  glm::ivec2 s(0);
  SDL_GetWindowSize(window_, &s.x, &s.y);
  return s;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 s(0);
  SDL_GL_GetDrawableSize(window_, &s.x, &s.y);
  return s;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

bool Window::SetFullscreen(bool fullscreen) {
  if (fullscreen == fullscreen_) return true;
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warn("Render", "The window cannot {} fullscreen: {}", fullscreen ? "go" : "leave", SDL_GetError());
    return false;
  }
  // Changed only after SDL agreed, so a refused switch can be tried again.
  fullscreen_ = fullscreen;
  return true;
}

}  // namespace whirl
