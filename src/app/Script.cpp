/*
 * Parses a script into a list of checked steps, one per command line, before any of it runs. Load
 * reads the file and passes its text, name and folder to Parse, which splits each line at white
 * space and picks the step by its first word. The first bad line ends the parse with a message and
 * no steps, so a caller gets a whole script or none. Numbers pass through Number and Seconds,
 * which leaves the player free of range checks.
 */
#include "app/Script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

/// A bad line is quoted this far: enough to know it by, and a line of megabytes stays one message.
constexpr std::size_t quotedLength = 200;

// The whole word must be a number, so "2.5s" fails on the at == end test. from_chars also reads
// "inf" and "nan", which isfinite turns away, and it does not depend on the locale.
bool Number(const std::string& word, double& out) {
  const char* end = word.data() + word.size();
  const auto [at, problem] = std::from_chars(word.data(), end, out);
  return problem == std::errc() && at == end && std::isfinite(out);
}

bool Seconds(const std::string& word, double& out) {
  return Number(word, out) && out >= 0.0 && out <= Script::maxSeconds;
}

}  // namespace

// Messages carry the bare file name, while the parent folder becomes the base for relative
// screenshot paths.
ScriptParse Script::Load(const std::filesystem::path& file) {
  const TextFileResult read = TextFile::Read(file);
  if (!read.ok()) {
    ScriptParse failed;
    failed.error = "script not read: " + read.message;
    return failed;
  }
  return Parse(read.text, file.filename().string(), file.parent_path());
}

ScriptParse Script::Parse(std::string_view text, std::string_view name, const std::filesystem::path& folder) {
  ScriptParse result;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  // Captures number and line by reference, so the message names the line being read at the moment
  // of the call. It returns nothing; the callers use the comma operator to fail and return result
  // in one statement.
  const auto fail = [&](std::string_view why) {
    result.error =
        fmt::format("{} line {}: {} ({})", Log::Quoted(name), number, why, Log::Quoted(line, quotedLength));
    result.steps.clear();
  };
  while (std::getline(lines, line)) {
    ++number;
    // A file with Windows line ends leaves '\r' on each line. Splitting would drop it as white
    // space, but a quoted line in a message would show it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    // A comment may be indented, as the first word is tested and not the first character. A '#'
    // later on is an ordinary word, so "quit # done" is refused for having too many.
    if (w.empty() || w[0][0] == '#') continue;
    ScriptStep step;
    step.line = number;
    const std::string& verb = w[0];
    if (verb == "wait") {
      step.kind = ScriptStep::Kind::Wait;
      if (w.size() != 2 || !Seconds(w[1], step.seconds))
        return fail(fmt::format("wait takes a number of seconds from 0 to {}", maxSeconds)), result;
    } else if (verb == "click") {
      step.kind = ScriptStep::Kind::Click;
      if (w.size() != 2) return fail("click takes the name of one widget"), result;
      step.text = w[1];
    } else if (verb == "waitfor" || verb == "waitgone" || verb == "waitseen") {
      step.kind = verb == "waitfor"    ? ScriptStep::Kind::WaitFor
                  : verb == "waitgone" ? ScriptStep::Kind::WaitGone
                                       : ScriptStep::Kind::WaitSeen;
      // Only waitseen may have a fourth word, the hold.
      const bool held = step.kind == ScriptStep::Kind::WaitSeen && w.size() == 4;
      if ((w.size() != 3 && !held) || !Seconds(w[2], step.seconds))
        return fail(fmt::format("{} takes the name of one widget and the most seconds to wait, 0 to {}", verb,
                                maxSeconds)),
               result;
      // A hold longer than the wait could not be met in time: "waitseen Indicator 30 0.5" passes,
      // while 30 with a hold of 31 does not.
      if (held && (!Seconds(w[3], step.hold) || step.hold > step.seconds))
        return fail("waitseen's third number is the seconds in view on end, at most the seconds to wait"),
               result;
      step.text = w[1];
    } else if (verb == "drag") {
      step.kind = ScriptStep::Kind::Drag;
      double v[5] = {};
      // The word count comes first and stops the later tests, so w[5] is read only when it exists.
      bool ok = w.size() == 6;
      for (int i = 0; ok && i < 4; ++i) ok = Number(w[static_cast<std::size_t>(i + 1)], v[i]);
      if (!ok || !Seconds(w[5], v[4]))
        return fail(fmt::format("drag takes x1 y1 x2 y2 seconds, the seconds from 0 to {}", maxSeconds)),
               result;
      step.from = {static_cast<float>(v[0]), static_cast<float>(v[1])};
      step.to = {static_cast<float>(v[2]), static_cast<float>(v[3])};
      step.seconds = v[4];
    } else if (verb == "screenshot") {
      step.kind = ScriptStep::Kind::Screenshot;
      if (w.size() != 2) return fail("screenshot takes one file name"), result;
      // An absolute path is kept as it is. Since lines are split at white space, a file name
      // cannot contain a space.
      const std::filesystem::path file(w[1]);
      step.text = (file.is_absolute() ? file : folder / file).string();
    } else if (verb == "autopilot") {
      step.kind = ScriptStep::Kind::Autopilot;
      double level = -1.0;
      // Read as a number and then checked to be whole: "2.0" is level 2, "2.5" is refused.
      if (w.size() != 2 || !Number(w[1], level) || level != std::floor(level) || level < 0.0 || level > 3.0)
        return fail("autopilot takes a level from 0 (off) to 3"), result;
      step.level = static_cast<int>(level);
    } else if (verb == "quit") {
      step.kind = ScriptStep::Kind::Quit;
      if (w.size() != 1) return fail("quit takes nothing"), result;
    } else {
      return fail(
                 "unknown command; use wait, click, waitfor, waitgone, waitseen, drag, screenshot, autopilot "
                 "or quit"),
             result;
    }
    result.steps.push_back(std::move(step));
  }
  return result;
}

}  // namespace whirl
