#include "app/WindowedRun.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "app/GameAudio.h"
#include "app/GameRun.h"
#include "app/ReplayStore.h"
#include "app/ScriptPlayer.h"
#include "app/WindowSettings.h"
#include "content/SkinIcons.h"
#include "data/UserSettings.h"
#include "platform/audio/Pcm.h"
#include "platform/device/AppPaths.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/HitStop.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/ImGuiLayer.h"
#include "platform/render/gl/OffscreenPicture.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Screenshot.h"
#include "platform/render/gl/SdlGamepads.h"
#include "platform/render/gl/SdlInput.h"
#include "platform/render/gl/UiRenderer.h"
#include "platform/render/gl/Window.h"
#include "platform/scene/Scene.h"
#include "platform/ui/FontFile.h"
#include "platform/ui/UiEvents.h"

namespace whirl {

namespace {

// Everything a windowed run draws with, made in order and torn down in reverse while the
// context is still there.
struct Graphics {
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<ImGuiLayer> imgui;
  std::unique_ptr<UiRenderer> ui;
  std::unique_ptr<SdlGamepads> pads;

  bool Open(const WindowOptions& options, const std::filesystem::path& assets, std::string& error) {
    window = Window::Open(options, error);
    if (!window) return false;
    renderer = GlRenderer::Create(assets / "shaders", error);
    if (!renderer) return false;
    imgui = ImGuiLayer::Create(*window, {FontFile::dejaVuSans, FontFile::dejaVuSansBold}, 18.0f, error);
    if (!imgui) return false;
    ui = std::make_unique<UiRenderer>();
    pads = std::make_unique<SdlGamepads>();
    return true;
  }
  ~Graphics() {
    pads.reset();
    ui.reset();
    imgui.reset();
    renderer.reset();
    window.reset();
  }
};

// The store's skin icons, drawn from the models; without an off-screen target the placeholders
// stay. A window draws one model a frame behind the loading screen, which the boot shows for
// seconds anyway, so the first picture is not held back by all of them.
class SkinIconFrames {
 public:
  SkinIconFrames(Graphics& graphics, Scene& scene) {
    std::string error;
    picture_ = OffscreenPicture::Create(skinIconSize, skinIconSize, error);
    if (!picture_) {
      Log::Warn("App", "No skin icons: {}", error);
      return;
    }
    painter_.emplace(scene, [&graphics, picture = picture_.get()](Scene& stage, const std::string& name) {
      return picture->Draw(*graphics.renderer, RenderWorld::Of(stage), name);
    });
  }
  /// Draws the next model; false once all are drawn (and the off-screen target is let go).
  bool DrawNext() {
    if (painter_ && painter_->DrawNext()) return true;
    painter_.reset();
    picture_.reset();
    return false;
  }

 private:
  std::unique_ptr<OffscreenPicture> picture_;
  std::optional<SkinIconPainter> painter_;
};

// Every icon at once, for a picture that must show them from its first frame.
void DrawSkinIcons(Graphics& graphics, Scene& scene) {
  SkinIconFrames icons(graphics, scene);
  while (icons.DrawNext()) {
  }
}

// A small corner overlay: the numbers a developer looks at. A picture made off-line has no frame
// rate, so a negative one is left out.
void DrawOverlay(const Scene& scene, const RenderStats& stats, float framesPerSecond, double frameMs) {
  ImDrawList* draw = ImGui::GetForegroundDrawList();
  const PhysicsWorld* physics = scene.GetSystem<PhysicsWorld>();
  const int bodies = physics ? physics->collisionObjectCount() : 0;
  char lines[2][128];
  if (framesPerSecond >= 0.0f)
    SDL_snprintf(lines[0], sizeof lines[0], "t %.2f s  ·  %.0f fps  ·  frame %.2f ms", scene.time().time(),
                 static_cast<double>(framesPerSecond), frameMs);
  else
    SDL_snprintf(lines[0], sizeof lines[0], "t %.2f s", scene.time().time());
  SDL_snprintf(lines[1], sizeof lines[1], "%d draws (%d shadow)  ·  %d bodies  ·  %zu objects",
               stats.drawCalls + stats.shadowDrawCalls, stats.shadowDrawCalls, bodies, scene.objectCount());
  // Along the bottom edge, clear of the match's counters at the top.
  const float bottom = ImGui::GetIO().DisplaySize.y;
  for (int i = 0; i < 2; ++i) {
    const ImVec2 at(12.0f, bottom - 52.0f + 22.0f * static_cast<float>(i));
    draw->AddText(ImVec2(at.x + 1.0f, at.y + 1.0f), IM_COL32(0, 0, 0, 160), lines[i]);
    draw->AddText(at, IM_COL32(240, 244, 250, 235), lines[i]);
  }
}

// The scene's widgets, under the overlay, when the scene has any.
void DrawUi(Graphics& graphics, Scene& scene, int width, int height) {
  if (UiEvents* events = scene.GetSystem<UiEvents>())
    graphics.ui->Draw(*events, *ImGui::GetBackgroundDrawList(), width, height);
}

// Typed text for the focused input field: SDL sends it apart from the key presses.
void FeedText(Scene& scene, const SDL_Event& event) {
  UiEvents* events = scene.GetSystem<UiEvents>();
  if (!events) return;
  if (event.type == SDL_TEXTINPUT) events->TypeText(event.text.text);
  if (event.type != SDL_KEYDOWN) return;
  if (event.key.keysym.sym == SDLK_BACKSPACE) events->Backspace();
  if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) events->Submit();
}

}  // namespace

namespace {

/// The window as the settings left it (fullscreen or not, its last size), unless the command line
/// asks for another this run.
WindowOptions RememberedWindow(const Options& options, const AppPaths& paths) {
  WindowOptions window;
  if (!paths.configDir().empty()) {
    const UserSettings settings = UserSettings::Load(Preferences(paths.configDir() / "settings.json"));
    window.fullscreen = settings.fullscreen;
    if (settings.windowWidth > 0) {
      window.width = settings.windowWidth;
      window.height = settings.windowHeight;
    }
  }
  if (options.fullscreen) window.fullscreen = *options.fullscreen;
  if (options.screenSize) std::tie(window.width, window.height) = *options.screenSize;
  return window;
}

/// Notes the window's size for the next start.
void NoteWindowSize(const Window& window, WindowSettings& settings, const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      !window.fullscreen())
    settings.Resized({event.window.data1, event.window.data2});
}

/// The sound holds while the window is not the one the player uses.
void NoteFocus(GameAudio& audio, const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return;
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED)
    audio.SetFocused(false);
  if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_RESTORED)
    audio.SetFocused(true);
}

}  // namespace

int RunWindowed(const Options& options, const AppPaths& paths) {
  if (const std::string missing = Window::MissingDisplay(); !missing.empty()) {
    Log::Error("App", "{}; to run the game without a window, use --headless (or whirl simulate)", missing);
    return 1;
  }
  const std::filesystem::path& assets = paths.assetsDir();
  Graphics graphics;
  std::string error;
  if (!graphics.Open(RememberedWindow(options, paths), assets, error)) {
    Log::Error("App", "{}", error);
    return 1;
  }
  std::optional<GameHarness> game;
  if (const std::string problem = StartGame(game, options, paths); !problem.empty()) {
    Log::Error("App", "{}", problem);
    return 2;
  }
  Scene& scene = game->scene();
  ReplayKeeper replays(scene, assets, ReplayStore(paths.dataDir()));
  GameAudio audio(Device::Of(scene).settings, assets, options.mute, false);
  SkinIconFrames icons(graphics, scene);
  bool iconsToDraw = true;
  const RenderWorld& world = RenderWorld::Of(scene);
  Input& input = *scene.GetSystem<Input>();
  // The settings screen's switch takes effect as soon as it is turned.
  WindowSettings windowSettings(Device::Of(scene).settings, [&window = *graphics.window](bool fullscreen) {
    window.SetFullscreen(fullscreen);
  });

  const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  float framesPerSecond = 0.0f;
  double workMs = 0.0;  // the last frame's game and drawing work, before the swap and the sleep
  bool running = true;
  bool overlay = false;
  while (running) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    const glm::ivec2 windowSize = graphics.window->size(), pixelSize = graphics.window->drawableSize();
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) running = false;
      // F3 shows the developer's numbers (time, frame rate and time, draw calls, bodies, objects).
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat)
        overlay = !overlay;
      if (graphics.pads->Feed(input, event)) continue;
      NoteWindowSize(*graphics.window, windowSettings, event);
      NoteFocus(audio, event);
      const bool captured = graphics.imgui->ProcessEvent(event);
      SdlInput::Feed(input, event, windowSize, pixelSize, captured);
      if (!captured) FeedText(scene, event);
    }
    const double realSeconds = static_cast<double>(frameStart - last) / static_cast<double>(ticksPerSecond);
    last = frameStart;
    if (realSeconds > 0.0)
      framesPerSecond = framesPerSecond * 0.95f + 0.05f * static_cast<float>(1.0 / realSeconds);
    // Before the frame, so that game code converting screen points sees this frame's size.
    for (Camera* camera : world.cameras()) camera->SetPixelSize(pixelSize.x, pixelSize.y);
    if (UiEvents* ui = scene.GetSystem<UiEvents>()) ui->SetScreenSize(pixelSize);
    audio.BeforeFrame(scene);
    replays.BeforeFrame();
    scene.Frame(realSeconds);
    replays.AfterFrame();
    if (options.runFor && scene.time().time() >= *options.runFor) running = false;

    // A hit-stop leaves the last picture on the screen while the game runs on underneath.
    const bool held = HitStop::Of(scene).holding();
    if (!held) {
      RenderTarget::BindWindow();
      graphics.renderer->Render(world, pixelSize.x, pixelSize.y);
      graphics.imgui->BeginFrame();
      DrawUi(graphics, scene, pixelSize.x, pixelSize.y);
      if (overlay) DrawOverlay(scene, graphics.renderer->stats(), framesPerSecond, workMs);
      graphics.imgui->EndFrame();
    }
    workMs = 1000.0 * static_cast<double>(SDL_GetPerformanceCounter() - frameStart) /
             static_cast<double>(ticksPerSecond);
    if (!held) graphics.window->Swap();
    // Not with the first picture, whose bake of the font already makes it long.
    if (iconsToDraw && scene.time().frameCount() > 1) iconsToDraw = icons.DrawNext();

    // Hold the frame rate by sleeping, never by spinning: the game's own target when it set one;
    // else 60 without vsync, and with it a ceiling that only bites when a driver claims vsync
    // but does not wait.
    const int target = scene.time().targetFrameRate > 0    ? scene.time().targetFrameRate
                       : graphics.window->vsync() && !held ? 240
                                                           : 60;
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(ticksPerSecond);
    const double wait = 1.0 / target - spent;
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
  }
  // The window closed, or SDL turned SIGTERM or SIGINT into a quit.
  windowSettings.KeepSize();
  FinishGame();
  return 0;
}

namespace {

/// A hidden window and an off-screen picture of the options' size, for screenshots.
struct PictureRun {
  Graphics graphics;
  std::unique_ptr<RenderTarget> target;
  std::optional<GameHarness> game;
  int width = 0, height = 0;

  bool Open(const Options& options, const std::filesystem::path& assets) {
    width = options.pictureWidth;
    height = options.pictureHeight;
    std::string error;
    WindowOptions hidden;
    hidden.visible = false;
    hidden.vsync = false;
    // Four samples smooth the edges of the 3D picture as the window's own anti-aliasing would.
    if (graphics.Open(hidden, assets, error)) target = RenderTarget::Create(width, height, error, 4);
    if (!target) Log::Error("App", "No screenshot: {}", error);
    return target != nullptr;
  }

  /// Opens the picture and starts the game, fitted to the picture: 0, or the exit code of what
  /// failed (one line logged).
  int Begin(const Options& options, const AppPaths& paths) {
    if (!Open(options, paths.assetsDir())) return 1;
    if (const std::string problem = StartGame(game, options, paths, glm::ivec2(width, height));
        !problem.empty()) {
      Log::Error("App", "{}", problem);
      return 2;
    }
    DrawSkinIcons(graphics, game->scene());
    return 0;
  }

  bool Save(Scene& scene, const std::filesystem::path& file) {
    target->Bind();
    graphics.renderer->Render(RenderWorld::Of(scene), width, height);
    graphics.imgui->BeginFrame(width, height);
    DrawUi(graphics, scene, width, height);
    graphics.imgui->EndFrame();
    target->Resolve();
    const Image image = Screenshot::Capture(width, height);
    RenderTarget::BindWindow();
    std::string error;
    if (!Screenshot::SavePng(image, file, error)) {
      Log::Error("App", "No screenshot: {}", error);
      return false;
    }
    Log::Info("App", "Screenshot at {:.2f} s saved to {}", scene.time().time(), Log::Quoted(file.string()));
    return true;
  }
};

/// Waits (sleeping) until the audio has played to `frame`, so that a script with its sound plays
/// at the pace a player hears; a device that stops taking sound holds no frame up for long.
void KeepToTheAudio(const GameAudio& audio, std::uint64_t frame) {
  if (!audio.open()) return;
  for (int waited = 0; waited < 100 && audio.framesPlayed() < frame; ++waited) SDL_Delay(2);
}

}  // namespace

int RunScreenshot(const Options& options, const AppPaths& paths) {
  PictureRun picture;
  if (const int failed = picture.Begin(options, paths)) return failed;
  Scene& scene = picture.game->scene();
  scene.Advance(options.at, 1.0 / 60.0);
  const bool saved = picture.Save(scene, *options.screenshot);
  FinishGame();
  return saved ? 0 : 1;
}

int RunScript(const Options& options, const AppPaths& paths, std::vector<ScriptStep> steps) {
  PictureRun picture;
  if (const int failed = picture.Begin(options, paths)) return failed;
  Scene& scene = picture.game->scene();
  std::optional<GameAudio> audio;
  if (options.sound) {
    audio.emplace(Device::Of(scene).settings, paths.assetsDir(), options.mute, true);
    audio->WaitForSounds();
  }
  ScriptPlayer player(std::move(steps));
  ReplayKeeper replays(scene, paths.assetsDir(), ReplayStore(paths.dataDir()));
  constexpr double frame = 1.0 / 60.0;
  const std::uint64_t audioStart = audio ? audio->framesPlayed() : 0;
  for (std::uint64_t frames = 0; !player.done(); ++frames) {
    if (audio) {
      KeepToTheAudio(*audio, audioStart + frames * Pcm::sampleRate / 60);
      audio->BeforeFrame(scene);
    }
    player.BeforeFrame(scene, glm::vec2(picture.width, picture.height), frame);
    replays.BeforeFrame();
    scene.Frame(frame);
    replays.AfterFrame();
    if (const auto file = player.TakeScreenshot())
      if (!picture.Save(scene, *file)) return 1;
  }
  FinishGame();
  if (!player.error().empty()) {
    Log::Error("Script", "{}", player.error());
    return 1;
  }
  return 0;
}

}  // namespace whirl
