// The `whirl` command line: what the player or a script asked for, parsed and checked with CLI11.
// A bad value gives one message and a non-zero exit code instead of a run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/LayoutReportOptions.h"
#include "app/ReplayRun.h"
#include "app/SimulateOptions.h"
#include "common/GameMode.h"

namespace whirl {

struct Options {
  /// No window and no GL: game time runs as fast as the machine allows.
  bool headless = false;
  /// Game seconds to run before quitting; unset runs until the window closes (or forever headless).
  std::optional<double> runFor;
  /// Render at game time `at` into this PNG and exit.
  std::optional<std::filesystem::path> screenshot;
  double at = 0.0;
  std::optional<std::uint64_t> seed;
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> assetsDir;
  /// Overrides the scene's game mode.
  std::optional<GameMode> mode;
  /// A language table code of two letters ("DE").
  std::optional<std::string> lang;
  /// A file of inputs that drives the game (see Script.h).
  std::optional<std::filesystem::path> script;
  /// Size in pixels of the pictures of --screenshot and of a script's screenshots.
  int pictureWidth = 540;
  int pictureHeight = 960;
  /// --fullscreen or --windowed: this run's window, whatever the settings say.
  std::optional<bool> fullscreen;
  /// --screensize WxH: this run's window size in screen units.
  std::optional<std::pair<int, int>> screenSize;
  /// --mute: no sound this run, whatever the settings say.
  bool mute = false;
  /// --sound: a script run plays its sound too, keeping to the audio's clock, and logs each sound
  /// with its frame in the audio stream (other windowed runs always play it).
  bool sound = false;
  /// `whirl simulate`: play matches on the autopilot instead of a game.
  std::optional<SimulateOptions> simulate;
  /// `whirl simulate merge FILE...`: the shards' documents to join.
  std::optional<std::vector<std::string>> mergeShards;
  /// `whirl replay FILE`: play a kept match again.
  std::optional<ReplayOptions> replay;
  /// `whirl layout-report`: look at every screen for problems of layout instead of a game.
  std::optional<LayoutReportOptions> layoutReport;
};

/// The outcome of parsing: options to run with, or text to print and an exit code (help and
/// version 0; one error message 2).
struct CommandLine {
  std::optional<Options> options;
  int exitCode = 0;
  /// For stdout (help, version).
  std::string output;
  /// For stderr (the error).
  std::string error;

  static CommandLine Parse(int argc, const char* const* argv);
};

}  // namespace whirl
