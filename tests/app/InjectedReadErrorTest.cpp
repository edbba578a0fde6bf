// The built binary with every read of one file (or two) made to fail with EIO by strace, as a
// failing disk fails it: the game says so and goes on, or stops with its status and message,
// never with the abort (status 134) of an exception nobody caught.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../platform/files/TempFolder.h"
#include "RunProcess.h"
#include "platform/device/AppPaths.h"
#include "platform/ui/FontFile.h"

namespace whirl {
namespace {

namespace fs = std::filesystem;

struct InjectedCase {
  const char* name;
  /// The files whose reads fail; "{data}", "{assets}" and "{root}" stand for the data folder,
  /// the shipped assets and the test's folder, "{zone}" for the file of the machine's time zone.
  std::vector<std::string> files;
  /// A picture through a hidden window rather than a headless run.
  bool window;
  /// The data folder is first filled by a start that goes well; else the run is a first start.
  bool startedBefore;
  int exitCode;
  /// A line the run prints, with the same stand-ins.
  std::string message;
  /// Arguments after the data folder's, with the same stand-ins; empty: a short headless run.
  std::vector<std::string> arguments = {};
};

void PrintTo(const InjectedCase& c, std::ostream* os) { *os << c.name; }

bool PtraceAllowed() { return std::system("strace -o /dev/null true >/dev/null 2>&1") == 0; }

std::string Expand(std::string text, const fs::path& root) {
  const std::pair<std::string, std::string> standIns[] = {
      {"{data}", (root / "data").string()},
      {"{assets}", fs::canonical(AppPaths::SourceAssetsDir()).string()},
      {"{root}", root.string()},
      {"{zone}", fs::weakly_canonical("/etc/localtime").string()}};
  for (const auto& [standIn, value] : standIns)
    for (std::size_t at; (at = text.find(standIn)) != std::string::npos;)
      text.replace(at, standIn.size(), value);
  return text;
}

class InjectedReadError : public ::testing::TestWithParam<InjectedCase> {};

TEST_P(InjectedReadError, GivesTheGamesMessageAndStatusNeverAnAbort) {
  const InjectedCase& c = GetParam();
  if (!PtraceAllowed()) GTEST_SKIP() << "strace cannot trace here (ptrace is not permitted)";
  const char* display = std::getenv("DISPLAY");
  if (c.window && (!display || !*display)) GTEST_SKIP() << "no X display (./test runs this under xvfb-run)";
  if (c.files.front() == "{zone}" && !fs::exists("/etc/localtime"))
    GTEST_SKIP() << "this machine has no time zone";
  const TempFolder folder;
  const std::string data = (folder.path() / "data").string();
  const std::string assets = fs::canonical(AppPaths::SourceAssetsDir()).string();
  const std::vector<std::string> headless = {"DISPLAY", "WAYLAND_DISPLAY"};
  if (c.startedBefore) {
    const auto first = testing::RunProcess(
        WHIRL_BINARY, {"--headless", "--run-for", "0.1", "--data-dir", data, "--assets", assets}, headless);
    ASSERT_EQ(first.exitCode, 0) << first.output;
  }
  folder.WriteFile("script.txt", "wait 0.5\nquit\n");

  // Only the reads of the chosen files are traced, and each of them fails.
  std::vector<std::string> arguments = {"-f", "-qq", "-o", "/dev/null", "-e", "trace=read"};
  arguments.insert(arguments.end(), {"-e", "inject=read:error=EIO"});
  for (const std::string& file : c.files)
    arguments.insert(arguments.end(), {"-P", Expand(file, folder.path())});
  arguments.insert(arguments.end(), {"--", WHIRL_BINARY, "--data-dir", data, "--assets", assets});
  std::vector<std::string> rest = c.arguments;
  if (rest.empty())
    rest = c.window ? std::vector<std::string>{"--screenshot", "{root}/picture.png", "--at", "0.5"}
                    : std::vector<std::string>{"--headless", "--run-for", "0.5"};
  for (const std::string& argument : rest) arguments.push_back(Expand(argument, folder.path()));

  const auto run =
      testing::RunProcess("/usr/bin/strace", arguments, c.window ? std::vector<std::string>{} : headless);
  EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
  EXPECT_NE(run.output.find(Expand(c.message, folder.path())), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("terminate called"), std::string::npos) << run.output;
}

const std::string regularFont = FontFile::dejaVuSans;
const std::string boldFont = FontFile::dejaVuSansBold;

INSTANTIATE_TEST_SUITE_P(
    Files, InjectedReadError,
    ::testing::Values(
        InjectedCase{"Record",
                     {"{data}/playerData.json"},
                     false,
                     true,
                     0,
                     "\"{data}/playerData.json\" could not be read (cannot read \"{data}/playerData.json\": "
                     "Input/output error); it is left untouched and not saved over this run"},
        InjectedCase{"RecordAndBackup",
                     {"{data}/playerData.json", "{data}/playerData.json.bak"},
                     false,
                     true,
                     0,
                     "\"{data}/playerData.json.bak\" could not be read (cannot read "
                     "\"{data}/playerData.json.bak\": Input/output error)"},
        InjectedCase{"ShippedRecordAtAFirstStart",
                     {"{assets}/playerData.json"},
                     false,
                     false,
                     0,
                     "The shipped record \"{assets}/playerData.json\" would not load (cannot read "
                     "\"{assets}/playerData.json\": Input/output error); starting from built-in values"},
        InjectedCase{
            "Preferences",
            {"{data}/preferences.json"},
            false,
            true,
            0,
            "Preferences not read, starting empty: cannot read \"{data}/preferences.json\": Input/output "
            "error"},
        InjectedCase{"Scene",
                     {"{assets}/scene.json"},
                     false,
                     true,
                     2,
                     "scene values not read: cannot read \"{assets}/scene.json\": Input/output error"},
        InjectedCase{"Tuning",
                     {"{assets}/tuning.json"},
                     false,
                     true,
                     2,
                     "tuning not read: cannot read \"{assets}/tuning.json\": Input/output error"},
        InjectedCase{"Catalogue",
                     {"{assets}/catalogue.json"},
                     false,
                     true,
                     2,
                     "skin catalogue not read: cannot read \"{assets}/catalogue.json\": Input/output error"},
        InjectedCase{"LanguageTable",
                     {"{assets}/Languages/EN.json"},
                     false,
                     true,
                     0,
                     "Languages/EN.json cannot be read (cannot read \"{assets}/Languages/EN.json\": "
                     "Input/output error)",
                     {"--headless", "--run-for", "0.5", "--lang", "EN"}},
        InjectedCase{"Script",
                     {"{root}/script.txt"},
                     false,
                     true,
                     2,
                     "script not read: cannot read \"{root}/script.txt\": Input/output error",
                     {"--headless", "--script", "{root}/script.txt"}},
        InjectedCase{"TimeZone", {"{zone}"}, false, true, 0, ", using UTC"},
        InjectedCase{"Shader",
                     {"{assets}/shaders/lit.frag"},
                     true,
                     true,
                     1,
                     "shader 'lit' not read: cannot read \"{assets}/shaders/lit.frag\": Input/output error"},
        InjectedCase{"RegularFont",
                     {regularFont},
                     true,
                     true,
                     0,
                     "cannot read \"" + regularFont + "\": Input/output error; the next face stands in"},
        InjectedCase{"BothFonts",
                     {regularFont, boldFont},
                     true,
                     true,
                     1,
                     "no usable font: cannot read \"" + regularFont +
                         "\": Input/output error; cannot read \"" + boldFont + "\": Input/output error"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace whirl
