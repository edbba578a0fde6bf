// The ImGui layer's font: the first usable face of those given, or no layer and the reason.
#include "platform/render/gl/ImGuiLayer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "../../files/TempFolder.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"
#include "platform/render/gl/Window.h"
#include "platform/ui/FontFile.h"

namespace whirl {
namespace {

class ImGuiLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (./test runs this under xvfb-run)";
    WindowOptions options;
    options.visible = false;
    options.vsync = false;
    std::string error;
    window = Window::Open(options, error);
    ASSERT_TRUE(window) << error;
    // The first twenty thousand bytes of the face: FreeType cannot open it, and ImGui baked
    // nothing from it, then asserted at the first frame.
    folder.WriteFile("cut.ttf", TextFile::Read(FontFile::dejaVuSans).text.substr(0, 20000));
  }

  TempFolder folder;
  std::unique_ptr<Window> window;
};

TEST_F(ImGuiLayerTest, ADamagedFontGivesWayToTheNextFace) {
  LogCapture log;
  std::string error;
  const auto layer =
      ImGuiLayer::Create(*window, {folder.path() / "cut.ttf", FontFile::dejaVuSansBold}, 18.0f, error);
  ASSERT_TRUE(layer) << error;
  EXPECT_TRUE(log.Contains("font " + Log::Quoted((folder.path() / "cut.ttf").string()) +
                               " not usable: it is not a font FreeType can open; the next face stands in",
                           "UI"));
  layer->BeginFrame(320, 240);
  ImGui::GetForegroundDrawList()->AddText(ImVec2(10, 10), IM_COL32_WHITE, "Привет");
  layer->EndFrame();
  EXPECT_TRUE(ImGui::GetIO().Fonts->IsBuilt());
}

TEST_F(ImGuiLayerTest, WithNoUsableFontThereIsNoLayerAndTheReasonNamesEachFile) {
  folder.WriteFile("empty.ttf", "");
  std::string error;
  EXPECT_FALSE(
      ImGuiLayer::Create(*window, {folder.path() / "empty.ttf", folder.path() / "absent.ttf"}, 18.0f, error));
  EXPECT_EQ(error, "no usable font: font " + Log::Quoted((folder.path() / "empty.ttf").string()) +
                       " not usable: the file is empty; file not found: " +
                       Log::Quoted((folder.path() / "absent.ttf").string()));
  // Nothing of the failed start is left behind.
  EXPECT_TRUE(ImGuiLayer::Create(*window, {FontFile::dejaVuSans}, 18.0f, error)) << error;
}

}  // namespace
}  // namespace whirl
