// What the GL screenshot tests share: a hidden window with ImGui running, the scene renderer,
// and an off-screen picture of a phone's shape that is read back and saved for a person to see.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/ImGuiLayer.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/render/gl/Screenshot.h"
#include "platform/render/gl/Window.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/FontFile.h"

namespace whirl {

struct Rgb {
  int r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The pixel `yUp` rows from the bottom of `picture`; outside it reads {-1, -1, -1}.
inline Rgb PixelAt(const Image& picture, int x, int yUp) {
  if (x < 0 || yUp < 0 || x >= picture.width || yUp >= picture.height) return {-1, -1, -1};
  const std::size_t row = static_cast<std::size_t>(picture.height - 1 - yUp);
  const std::uint8_t* p = picture.rgba.data() + (row * static_cast<std::size_t>(picture.width) + x) * 4;
  return {p[0], p[1], p[2]};
}

/// A camera 14 m above the origin looking straight down (+X to the right, +Z up the picture),
/// sized to the picture, clearing to `background`.
inline Camera& LookDown(Scene& scene, int width, int height, const glm::vec4& background) {
  GameObject& eye = scene.CreateObject("camera");
  eye.transform().SetPosition({0, 14, 0});
  eye.transform().SetEulerAngles({90, 0, 0});
  Camera& camera = eye.AddComponent<Camera>();
  camera.SetPixelSize(width, height);
  camera.backgroundColor = background;
  return camera;
}

class GlPictureTest : public ::testing::Test {
 protected:
  static constexpr int width = 540, height = 960;

  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no X display (./test runs this under xvfb-run)";
    std::string error;
    WindowOptions options;
    options.visible = false;
    options.vsync = false;
    window = Window::Open(options, error);
    ASSERT_TRUE(window) << error;
    renderer = GlRenderer::Create(WHIRL_SHADER_DIR, error);
    ASSERT_TRUE(renderer) << error;
    imgui = ImGuiLayer::Create(*window, {FontFile::dejaVuSans}, 18.0f, error);
    ASSERT_TRUE(imgui) << error;
    target = RenderTarget::Create(width, height, error);
    ASSERT_TRUE(target) << error;
  }

  /// Reads the bound target back and saves it as `name`.png in the build's picture folder.
  Image Capture(const char* name) {
    Image picture = Screenshot::Capture(width, height);
    std::string error;
    const std::filesystem::path folder = WHIRL_PICTURE_DIR;
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (std::string(name) + ".png");
    EXPECT_TRUE(Screenshot::SavePng(picture, file, error)) << error;
    std::cout << "picture: " << file.string() << "\n";
    return picture;
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
  std::unique_ptr<ImGuiLayer> imgui;
  std::unique_ptr<RenderTarget> target;
};

}  // namespace whirl
