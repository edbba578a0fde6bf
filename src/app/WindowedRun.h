// The windowed runs: play in a resizable window until it closes, or render one picture at a
// given game time into a PNG (--screenshot FILE --at S).
#pragma once

#include <filesystem>

#include <vector>

#include "app/CommandLine.h"
#include "app/Script.h"

namespace whirl {

class AppPaths;

/// Plays in a window: events -> input -> Scene::Frame(real time) -> render -> ImGui -> swap.
/// Returns the process exit code.
int RunWindowed(const Options& options, const AppPaths& paths);
/// Steps the scene in 1/60 s frames to `options.at`, renders a 540x960 picture off-screen in a
/// hidden window and writes it to `*options.screenshot`. Non-zero with one message when there is
/// no GL context or the file cannot be written.
int RunScreenshot(const Options& options, const AppPaths& paths);
/// Plays a script into the game in a hidden window, saving its screenshots at the options'
/// picture size. Non-zero with one message when a step cannot be carried out.
int RunScript(const Options& options, const AppPaths& paths, std::vector<ScriptStep> steps);

}  // namespace whirl
