// The cost of one rendered frame of a 10-spinner match in steady play, in each mode: the scene's
// frame, the 3D picture and the UI, into a hidden window's off-screen target. Reports the CPU time
// of each and of the slowest frame, the draw calls of the main and the shadow pass and the heap
// allocations per frame. Needs a display: run it under `xvfb-run -a`, in a release build.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <imgui.h>

#include "AllocationCounter.h"
#include "TemporaryFolder.h"
#include "content/GameHarness.h"
#include "core/GameManager.h"
#include "platform/device/AppPaths.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/ImGuiLayer.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/UiRenderer.h"
#include "platform/render/gl/Window.h"
#include "platform/scene/Scene.h"
#include "platform/ui/FontFile.h"
#include "platform/ui/UiEvents.h"
#include "spinners/PlayersManager.h"
#include "ui/MenuManager.h"

namespace whirl {
namespace {

constexpr int width = 540, height = 960;
constexpr double frame = 1.0 / 60.0;

// Dear ImGui (the UI's draw lists, the font atlas and FreeType under it) allocates through hooks
// of its own, past operator new: counted apart.
long long imguiBlocks = 0;  // on this, the only thread that draws
void* CountedImGuiAllocation(std::size_t size, void*) {
  ++imguiBlocks;
  return std::malloc(size);
}
void FreeImGuiAllocation(void* block, void*) { std::free(block); }

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The game in a hidden window, booted and played into a match. Torn down in reverse order while
/// the context is still there.
struct Match {
  whirl::bench::TemporaryFolder dataDir;  // outlives the game, whose record lives in it
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<ImGuiLayer> imgui;
  std::unique_ptr<UiRenderer> ui;
  std::unique_ptr<RenderTarget> target;
  std::unique_ptr<GameHarness> game;
  Scene* scene = nullptr;

  ~Match() {
    game.reset();
    target.reset();
    ui.reset();
    imgui.reset();
    renderer.reset();
    window.reset();
  }

  bool Open(GameMode mode, std::string& error) {
    WindowOptions hidden;
    hidden.visible = false;
    hidden.vsync = false;
    window = Window::Open(hidden, error);
    if (!window) return false;
    const std::filesystem::path assets = AppPaths::SourceAssetsDir();
    renderer = GlRenderer::Create(assets / "shaders", error);
    if (!renderer) return false;
    ImGui::SetAllocatorFunctions(&CountedImGuiAllocation, &FreeImGuiAllocation);
    imgui = ImGuiLayer::Create(*window, {FontFile::dejaVuSans}, 18.0f, error);
    if (!imgui) return false;
    ui = std::make_unique<UiRenderer>();
    target = RenderTarget::Create(width, height, error, 4);
    if (!target) return false;

    // Built as the app builds it, with a fixed seed: every run plays the same match.
    GameHarnessOptions options;
    options.game.mode = mode;
    options.seed = 7;
    options.picture = glm::ivec2(width, height);
    game = std::make_unique<GameHarness>(AppPaths::Resolve(dataDir.path(), assets), std::move(options));
    scene = &game->scene();
    error = game->Build();
    if (!error.empty()) return false;

    if (!RunUntil([] { return PlayersManager::Instance && PlayersManager::Instance->currentPlayer; }, 10.0)) {
      error = "the game did not reach the menu";
      return false;
    }
    MenuManager::Instance->OnPlayButtonPressed();
    if (!RunUntil([] { return GameManager::Instance->gameState == GameState::inGame; }, 10.0)) {
      error = "the match did not start";
      return false;
    }
    // Past the opening: the opponents have found each other, every cache has its copies.
    RunUntil([] { return false; }, 4.0);
    return true;
  }

  /// Heap allocations of the last Frame: the scene's frame, the 3D picture, the UI, and Dear
  /// ImGui's through its own hooks in the picture and the UI.
  long long sceneAllocations = 0, renderAllocations = 0, uiAllocations = 0, imguiAllocations = 0;
  /// This thread's CPU seconds in each of them (the GL driver's own threads are not counted).
  double sceneSeconds = 0.0, renderSeconds = 0.0, uiSeconds = 0.0;

  /// One rendered frame, as the windowed game makes it.
  void Frame() {
    const double t0 = ThreadSeconds();
    const long long start = whirl::bench::AllocationCount();
    scene->Frame(frame);
    const long long afterScene = whirl::bench::AllocationCount(), imguiBefore = imguiBlocks;
    const double t1 = ThreadSeconds();
    target->Bind();
    renderer->Render(RenderWorld::Of(*scene), width, height);
    const long long afterRender = whirl::bench::AllocationCount();
    const double t2 = ThreadSeconds();
    imgui->BeginFrame(width, height);
    if (UiEvents* events = scene->GetSystem<UiEvents>())
      ui->Draw(*events, *ImGui::GetBackgroundDrawList(), width, height);
    imgui->EndFrame();
    const long long end = whirl::bench::AllocationCount();
    const double t3 = ThreadSeconds();
    sceneSeconds = t1 - t0;
    renderSeconds = t2 - t1;
    uiSeconds = t3 - t2;
    sceneAllocations = afterScene - start;
    renderAllocations = afterRender - afterScene;
    uiAllocations = end - afterRender;
    imguiAllocations = imguiBlocks - imguiBefore;
  }

  template <class Done>
  bool RunUntil(Done done, double seconds) {
    const double end = scene->time().time() + seconds;
    while (scene->time().time() < end) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
};

void BM_RenderFrame(benchmark::State& state) {
  Match match;
  std::string error;
  if (!match.Open(static_cast<GameMode>(state.range(0)), error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  long long frames = 0, main = 0, shadow = 0, worst = 0, inScene = 0, inRender = 0, inUi = 0, inImGui = 0;
  double sceneSeconds = 0.0, renderSeconds = 0.0, uiSeconds = 0.0, worstSeconds = 0.0;
  for (auto _ : state) {
    match.Frame();
    inScene += match.sceneAllocations;
    inRender += match.renderAllocations;
    inUi += match.uiAllocations;
    inImGui += match.imguiAllocations;
    sceneSeconds += match.sceneSeconds;
    renderSeconds += match.renderSeconds;
    uiSeconds += match.uiSeconds;
    worstSeconds = std::max(worstSeconds, match.sceneSeconds + match.renderSeconds + match.uiSeconds);
    const RenderStats& stats = match.renderer->stats();
    main += stats.drawCalls;
    shadow += stats.shadowDrawCalls;
    worst = std::max<long long>(worst, stats.drawCalls + stats.shadowDrawCalls);
    ++frames;
  }
  const auto perFrame = [frames](long long total) {
    return static_cast<double>(total) / static_cast<double>(frames);
  };
  const auto msPerFrame = [frames](double seconds) { return 1000.0 * seconds / static_cast<double>(frames); };
  state.counters["cpu_ms_scene"] = msPerFrame(sceneSeconds);
  state.counters["cpu_ms_render"] = msPerFrame(renderSeconds);
  state.counters["cpu_ms_ui"] = msPerFrame(uiSeconds);
  state.counters["cpu_ms_worst"] = 1000.0 * worstSeconds;  // the slowest frame, all three
  state.counters["draws_main"] = perFrame(main);
  state.counters["draws_shadow"] = perFrame(shadow);
  state.counters["draws_total"] = perFrame(main + shadow);
  state.counters["draws_worst"] = static_cast<double>(worst);
  // The render path (3D picture and UI) must not allocate; the scene's frame is game logic.
  state.counters["allocs_render"] = perFrame(inRender + inUi);
  state.counters["allocs_imgui"] = perFrame(inImGui);
  state.counters["allocs_scene"] = perFrame(inScene);
  state.counters["spinners"] = static_cast<double>(PlayersManager::Instance->players.size());
  state.counters["in_match"] = GameManager::Instance->gameState == GameState::inGame ? 1.0 : 0.0;
}
// Ten seconds of a match at 60 frames a second: long enough to be steady, short enough that the
// opponents are still fighting.
// Battle Royale first: the budget's match. The other modes add the crown or the hill.
BENCHMARK(BM_RenderFrame)
    ->ArgName("mode")
    ->Arg(static_cast<int>(GameMode::BattleRoyale))
    ->Arg(static_cast<int>(GameMode::Crown))
    ->Arg(static_cast<int>(GameMode::KingOfTheHill))
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace whirl

BENCHMARK_MAIN();
