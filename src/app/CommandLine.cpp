/*
 * Turns the program's arguments into an Options value, or into an exit code with the text to show.
 * Validators judge each value while CLI11 parses, so the conversions after the parse read the same
 * text again and ignore the returned success flags. Paths, modes, sizes and seeds land in local
 * variables first and are copied over only when their option was given, which keeps an absent
 * option apart from one given its default value. Rules between options are declared before the
 * parse, except two that are checked by hand after it. The simulate, replay and layout-report
 * subcommands fill their own option structs, which are attached to the same Options.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "app/SimulateSweep.h"
#include "content/SceneAsset.h"
#include "content/TuningAsset.h"
#include "platform/device/VersionInfo.h"
#include "platform/time/Time.h"

namespace whirl {

namespace {

// A number of game seconds: not negative, and no longer than game time can count (a longer one
// would not fit the microseconds the clock counts in).
const CLI::Validator seconds(
    [](std::string& text) -> std::string {
      // Rounded down so that the limit printed without decimals in the message is itself accepted.
      const double most = std::floor(ToSeconds(maxSpan));
      std::size_t used = 0;
      double value = 0.0;
      try {
        value = std::stod(text, &used);
      } catch (const std::exception&) {
        // std::stod throws when there is no number or it is out of a double's range; zero
        // characters used marks both as refused.
        used = 0;
      }
      // The whole text must be the number: "12s" uses 2 of 3 characters and fails. Empty text
      // would pass the length comparison as 0 == 0, so zero use is tested too. The range is
      // written as a negated "inside" test because std::stod reads "nan", for which every
      // comparison is false; this form refuses it.
      if (used != text.size() || used == 0 || !(value >= 0.0 && value <= most))
        return fmt::format("expects a number of seconds from 0 to {:.0f} (got '{}')", most, text);
      return {};
    },
    "SECONDS");

// A whole number that fits 64 bits; CLI11 alone would wrap "-5" around.
const CLI::Validator wholeNumber(
    [](std::string& text) -> std::string {
      // 64 bits hold at most 20 decimal digits, so longer texts are refused before their value
      // matters. A sign or a space is not a digit and fails as well.
      const bool digits =
          !text.empty() && text.size() <= 20 && text.find_first_not_of("0123456789") == std::string::npos;
      // At equal length, digit strings sort as their numbers do, so comparing text is enough and
      // nothing can overflow: "18446744073709551616" sorts after the limit and is refused.
      if (!digits || (text.size() == 20 && text > "18446744073709551615"))
        return "expects a whole number from 0 to 18446744073709551615 (got '" + text + "')";
      return {};
    },
    "N");

// A file that can be written where it is named: its folder must already exist.
const CLI::Validator writableFile(
    [](std::string& text) -> std::string {
      const std::filesystem::path path(text);
      // A path that ends in a slash, such as "shots/", has no file name and is refused.
      if (text.empty() || !path.has_filename()) return "expects a file name (got '" + text + "')";
      const std::filesystem::path folder = path.parent_path();
      // With an error code, a folder that cannot be examined counts as missing instead of throwing
      // out of the validator.
      std::error_code ignored;
      // A bare name such as "a.png" has an empty parent, meaning the current folder, so there is
      // nothing to look up.
      if (!folder.empty() && !std::filesystem::is_directory(folder, ignored))
        return "the folder '" + folder.string() + "' does not exist";
      return {};
    },
    "FILE");

// An option that names a path refuses an empty one before `then` looks at it: the game would take it
// for the default, and `--data-dir "$UNSET"` would play into the player's own save.
CLI::Validator GivenPath(const CLI::Validator& then, const std::string& what, const std::string& name) {
  // The inner validator is captured by copy, because callers pass temporaries and the returned
  // validator runs later, during the parse.
  return CLI::Validator(
      [then, what](std::string& text) -> std::string {
        if (text.empty()) return "expects a " + what + ", not an empty path";
        return then(text);
      },
      name);
}

// A game mode by its name.
const CLI::Validator modeName(
    [](std::string& text) -> std::string {
      // The parsed mode is thrown away here; the text is parsed again once the option is known to
      // be given.
      GameMode mode{};
      if (!SceneAsset::ParseMode(text, mode))
        return "expects battle-royale, crown or king-of-the-hill (got '" + text + "')";
      return {};
    },
    "MODE");

// A language table's code: two ASCII letters.
const CLI::Validator languageCode(
    [](std::string& text) -> std::string {
      // std::isalpha depends on the locale, so the limit of 128 keeps the letters ASCII. The casts
      // matter because a negative char is not a valid argument to it. Both cases pass, and the
      // text is left as typed.
      const bool letters = text.size() == 2 && std::isalpha(static_cast<unsigned char>(text[0])) &&
                           std::isalpha(static_cast<unsigned char>(text[1])) &&
                           static_cast<unsigned char>(text[0]) < 128 &&
                           static_cast<unsigned char>(text[1]) < 128;
      if (!letters) return "expects a language code of two letters, such as EN or de (got '" + text + "')";
      return {};
    },
    "CODE");

// A picture size "WxH" of at least 64 pixels a side and at most 4096.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first 'x', so a second one ends up in the height part and fails there.
  const std::size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    std::size_t usedW = 0, usedH = 0;
    width = std::stoi(text.substr(0, x), &usedW);
    height = std::stoi(text.substr(x + 1), &usedH);
    // Both numbers must fill their part: "1080x1920" has its x at 4 and uses 4 and 4 characters,
    // while "1080x1920px" uses 4 of 6 and is refused. The outputs may already be changed when this
    // returns false.
    if (usedW != x || usedH != text.size() - x - 1) return false;
  } catch (const std::exception&) {
    // std::stoi throws on an empty part, as in "x1920", and on a number too large for int.
    return false;
  }
  return width >= 64 && height >= 64 && width <= 4096 && height <= 4096;
}

// Shared by the screenshot size, the window size and the layout report's size, so one change of
// limits moves all three.
const CLI::Validator pictureSize(
    [](std::string& text) -> std::string {
      int w = 0, h = 0;
      if (!ParseSize(text, w, h))
        return "expects a size WxH of 64 to 4096 pixels a side, such as 1080x1920 (got '" + text + "')";
      return {};
    },
    "WxH");

}  // namespace

// On a refusal, and for --help and --version, returns early with the exit code and text and leaves
// the result's options untouched.
CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  CLI::App app{"Whirl Arena: steer a spinning top, knock the others off the arena.", "whirl"};
  app.set_version_flag("--version", "whirl " + std::string(VersionInfo::Text()));
  Options options;
  // CLI11 keeps references to these variables and writes them during the parse, so they must stay
  // alive until it has run.
  std::string screenshot, dataDir, assetsDir, mode, lang, script, size;
  double runFor = 0.0;
  std::uint64_t seed = 0;

  // The returned option pointers serve twice: to declare rules between options, and after the
  // parse to ask whether an option was given.
  auto* headless =
      app.add_flag("--headless", options.headless, "No window and no GPU; game time runs as fast as it can");
  auto* runForOption =
      app.add_option("--run-for", runFor, "Quit after this many seconds of game time")->check(seconds);
  auto* screenshotOption =
      app.add_option("--screenshot", screenshot, "Render at the --at game time, save this PNG, exit")
          ->check(writableFile);
  auto* atOption = app.add_option("--at", options.at, "Game time of the --screenshot, in seconds (default 0)")
                       ->check(seconds);
  auto* seedOption =
      app.add_option("--seed", seed, "Fixed randomness: same seed, same game")->check(wholeNumber);
  // Refuses only an empty path; the default inner validator accepts everything, so a data folder
  // need not exist yet, unlike the assets folder.
  const CLI::Validator anyFolder = GivenPath(CLI::Validator(), "folder", "DIR");
  auto* dataOption =
      app.add_option("--data-dir", dataDir, "Where playerData.json lives (default: the per-user folder)")
          ->check(anyFolder);
  auto* assetsOption =
      app.add_option("--assets", assetsDir, "Where the shipped assets are (default: beside the binary)")
          ->check(GivenPath(CLI::ExistingDirectory, "folder", "DIR"));
  auto* modeOption =
      app.add_option("--mode", mode, "battle-royale, crown or king-of-the-hill")->check(modeName);
  auto* langOption =
      app.add_option("--lang", lang, "Use this language table (EN, DE, FR, ...)")->check(languageCode);
  auto* scriptOption =
      app.add_option("--script", script,
                     "Drive the game from a file of inputs (wait, click, drag, screenshot, quit)")
          ->check(GivenPath(CLI::ExistingFile, "file", "FILE"));
  auto* sizeOption = app.add_option("--size", size, "Picture size of screenshots, WxH (default 540x960)")
                         ->check(pictureSize);
  bool fullscreen = false, windowed = false;
  auto* fullscreenOption = app.add_flag("--fullscreen", fullscreen, "Cover the whole display this run");
  auto* windowedOption = app.add_flag("--windowed", windowed, "Play in a window this run");
  // An exclusion works in both directions in CLI11, so declaring it on one of the two is enough.
  fullscreenOption->excludes(windowedOption);
  app.add_flag("--mute", options.mute, "No sound this run");
  auto* soundOption = app.add_flag("--sound", options.sound,
                                   "With --script: play the sound too, in real time, logging each sound");
  std::string screenSize;
  auto* screenSizeOption = app.add_option("--screensize", screenSize,
                                          "Window size this run, WxH in screen units (default: the last)")
                               ->check(pictureSize);

  SimulateOptions simulate;
  std::string simulateMode, simulateData;
  CLI::App* simulateCommand = app.add_subcommand(
      "simulate",
      "Whole matches through the real game flow, headless, with the player's spinner on autopilot");
  // Not marked as required, because "simulate merge" plays no matches; the check after the parse
  // demands it otherwise.
  auto* matchesOption = simulateCommand->add_option("--matches", simulate.matches, "Matches to play")
                            ->check(CLI::Range(1, 100000));
  auto* simulateModeOption =
      simulateCommand->add_option("--mode", simulateMode, "battle-royale, crown or king-of-the-hill")
          ->check(modeName);
  simulateCommand->add_option("--opponents", simulate.opponents, "Opponents in every match")
      ->check(CLI::Range(1, TuningAsset::maxOpponentCount));
  simulateCommand
      ->add_option("--difficulty", simulate.difficulty, "The record's difficulty level for the run, 1 to 7")
      ->check(CLI::Range(1, 7));
  simulateCommand
      ->add_option("--autopilot", simulate.autopilot,
                   "0 idle, 1 wanders, 2 chases weaker spinners, 3 also dodges (default 2)")
      ->check(CLI::Range(0, 3));
  auto* simulateSeedOption =
      simulateCommand
          ->add_option("--seed", simulate.seed, "Fixed randomness (default 1): same seed, same matches")
          ->check(wholeNumber);
  std::string seedRange;
  // An empty string means accepted. The range read here is dropped and read again after the parse.
  const CLI::Validator seedsText(
      [](std::string& text) {
        std::pair<std::uint64_t, std::uint64_t> range;
        return ParseSeedRange(text, range)
                   ? std::string()
                   : fmt::format("FIRST..LAST, whole numbers, at most {} seeds", maxSeeds);
      },
      "FIRST..LAST");
  auto* seedsOption =
      simulateCommand
          ->add_option("--seeds", seedRange,
                       "A sweep: each seed from FIRST to LAST plays the matches on a fresh record")
          ->check(seedsText)
          ->excludes(simulateSeedOption);
  std::vector<std::string> mergeFiles;
  // Nested under simulate, so a merge also counts as a use of simulate and is handled inside that
  // block.
  CLI::App* mergeCommand =
      simulateCommand->add_subcommand("merge", "Join the JSON documents of a sweep's shards into one");
  mergeCommand->add_option("FILE", mergeFiles, "The shards' documents (simulate --seeds ... --json)")
      ->required()
      ->check(CLI::ExistingFile);
  simulateCommand->add_flag("--json", simulate.json, "Print one JSON document instead of lines");
  auto* simulateDataOption =
      simulateCommand
          ->add_option("--data-dir", simulateData,
                       "Where playerData.json lives (default: a fresh temporary folder, removed after)")
          ->check(anyFolder);
  seedsOption->excludes(simulateDataOption);  // each seed of a sweep plays on a fresh record
  std::string keepReplays;
  auto* keepReplaysOption =
      simulateCommand->add_option("--keep-replays", keepReplays, "Write each match's replay into this folder")
          ->check(anyFolder);
  seedsOption->excludes(keepReplaysOption);

  ReplayOptions replay;
  std::string replayFile;
  CLI::App* replayCommand = app.add_subcommand("replay", "Play a kept match again from its replay file");
  replayCommand->add_option("FILE", replayFile, "The replay (replays/ under the data folder)")
      ->required()
      ->check(GivenPath(CLI::ExistingFile, "file", "FILE"));
  replayCommand->add_flag("--headless", replay.headless,
                          "No window: play it as fast as it goes and report it");
  replayCommand->add_flag("--json", replay.json, "With --headless: print the report as simulate --json");

  LayoutReportOptions layout;
  std::string layoutSize, layoutLang;
  CLI::App* layoutCommand = app.add_subcommand(
      "layout-report",
      "Every screen in every state, headless: what would look wrong at that size and language");
  auto* layoutSizeOption =
      layoutCommand->add_option("--size", layoutSize, "The window, WxH in pixels (default 540x960)")
          ->check(pictureSize);
  auto* layoutLangOption =
      layoutCommand->add_option("--lang", layoutLang, "The language table (default EN)")->check(languageCode);
  layoutCommand->add_flag("--json", layout.json, "Print one JSON document instead of the problems");

  // These rules need the pointers of both options, so they follow all the declarations. A script
  // may run headless, but sound may not; a screenshot needs rendering and ends the run itself, so
  // it goes with neither --headless nor --run-for.
  atOption->needs(screenshotOption);
  soundOption->needs(scriptOption);
  soundOption->excludes(headless);
  scriptOption->excludes(screenshotOption);
  screenshotOption->excludes(headless);
  screenshotOption->excludes(runForOption);

  CommandLine result;
  std::ostringstream out, err;
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help and --version as exceptions too, with code 0 and their text in the
    // first stream. Real errors have various nonzero codes, which are folded into 2.
    result.exitCode = app.exit(e, out, err);
    if (result.exitCode != 0) result.exitCode = 2;
    result.output = out.str();
    result.error = err.str();
    return result;
  }
  if (*simulateCommand) {
    if (*simulateModeOption) {
      GameMode parsed{};
      SceneAsset::ParseMode(simulateMode, parsed);
      simulate.mode = parsed;
    }
    if (*simulateDataOption) simulate.dataDir = simulateData;
    if (*keepReplaysOption) simulate.keepReplays = keepReplays;
    if (*seedsOption) {
      // The range must exist before it is filled through the reference below.
      simulate.seeds.emplace();
      ParseSeedRange(seedRange, *simulate.seeds);
    }
    // A merge sets the shard list and still sets options.simulate further down, so the latter
    // alone does not tell a merge from a run.
    if (*mergeCommand) {
      options.mergeShards = mergeFiles;
    } else if (!*matchesOption) {
      result.exitCode = 2;
      result.error = "simulate: --matches is required\nRun with --help for more information.\n";
      return result;
    }
    // --assets belongs to the main command, and each subcommand's options get their own copy of
    // it.
    if (*assetsOption) simulate.assetsDir = assetsDir;
    options.simulate = simulate;
  }
  if (*replayCommand) {
    // Refused with the same code 2 as a parse error, and before any options reach the result.
    if (replay.json && !replay.headless) {
      result.exitCode = 2;
      result.error = "replay: --json needs --headless\nRun with --help for more information.\n";
      return result;
    }
    replay.file = replayFile;
    if (*assetsOption) replay.assetsDir = assetsDir;
    options.replay = replay;
  }
  if (*layoutCommand) {
    // Without the option, the size already in the layout options stands.
    if (*layoutSizeOption) ParseSize(layoutSize, layout.size.x, layout.size.y);
    if (*layoutLangOption) layout.lang = layoutLang;
    if (*assetsOption) layout.assetsDir = assetsDir;
    options.layoutReport = layout;
  }
  // Testing the option and not its value matters here: "--run-for 0" and no --run-for both leave
  // 0.0 in the variable, yet only the first sets the field. A seed of 0 works the same way.
  if (*runForOption) options.runFor = runFor;
  if (*screenshotOption) options.screenshot = screenshot;
  if (*seedOption) options.seed = seed;
  if (*dataOption) options.dataDir = dataDir;
  if (*assetsOption) options.assetsDir = assetsDir;
  if (*modeOption) {
    GameMode parsed{};
    SceneAsset::ParseMode(mode, parsed);
    options.mode = parsed;
  }
  if (*langOption) options.lang = lang;
  if (*scriptOption) options.script = script;
  if (*sizeOption) ParseSize(size, options.pictureWidth, options.pictureHeight);
  // The flags' own variables are not read; with neither flag given, the field keeps its initial
  // value, and --windowed is an explicit false.
  if (*fullscreenOption) options.fullscreen = true;
  if (*windowedOption) options.fullscreen = false;
  if (*screenSizeOption) {
    std::pair<int, int> window;
    ParseSize(screenSize, window.first, window.second);
    options.screenSize = window;
  }
  result.options = options;
  return result;
}

}  // namespace whirl
