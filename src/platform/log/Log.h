// The engine console: tagged lines through spdlog (`Log::Info("Data", "File Exists")`), printed as
// "[Data] File Exists", and once StartFileLog is called also kept in rotated files. While a
// LogCapture is alive it also records every line, for tests.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace whirl {

enum class LogLevel { Debug, Info, Warn, Error };

namespace Log {

/// Writes one line. `tag` names the subsystem; an empty tag prints the message alone.
void Write(LogLevel level, std::string_view tag, std::string_view message);

inline void Debug(std::string_view tag, std::string_view message) { Write(LogLevel::Debug, tag, message); }
inline void Info(std::string_view tag, std::string_view message) { Write(LogLevel::Info, tag, message); }
inline void Warn(std::string_view tag, std::string_view message) { Write(LogLevel::Warn, tag, message); }
inline void Error(std::string_view tag, std::string_view message) { Write(LogLevel::Error, tag, message); }

template <class... Args>
void Info(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, tag, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warn, tag, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, tag, fmt::format(format, std::forward<Args>(args)...));
}

/// Text from outside (a file, the system, a command line) made fit for one log line: every byte
/// that is not printable ASCII becomes '?', so no line break, escape sequence or broken UTF-8
/// reaches the console, and text past `maxLength` bytes is cut off and marked with "...".
std::string Printable(std::string_view text, std::size_t maxLength);

/// A path or a script line for a log line: in double quotes, with line breaks, other control
/// characters, quotes and broken UTF-8 escaped ("a\nb" for a line break, fmt's "{:?}"), so it can
/// neither forge a line nor hide where it ends; readable UTF-8 stays as it is. Past `maxLength`
/// bytes it is cut at a character and marked with "...". Printable is for short values that are
/// ASCII by rule (a code, a date); this keeps a name that is not.
std::string Quoted(std::string_view text, std::size_t maxLength = 1024);

/// Lowest level printed to the console and the log file (lines below it are still captured).
/// Default: Info.
void SetConsoleLevel(LogLevel level);

/// Also writes every printed line to `folder`/whirl.log, which is made when missing. When the file
/// grows past `maxBytes` it becomes whirl.1.log (and whirl.1.log whirl.2.log, ...), keeping
/// `files` files in all, so a long-lived install never fills the disk. A later call replaces the
/// earlier file. When `folder` is not absolute (an empty state folder, say) or the folder or the
/// file cannot be made, logs one warning saying why and returns false; the console goes on as
/// before. Call at start-up, before other threads log.
bool StartFileLog(const std::filesystem::path& folder, std::size_t maxBytes = 1024u * 1024u,
                  std::size_t files = 3);
/// Flushes and closes the log file, if any (tests; the file is also closed at exit).
void StopFileLog();

}  // namespace Log

/// One recorded line.
struct LogLine {
  LogLevel level;
  std::string tag;
  std::string message;
};

/// Records every line written while it is alive (captures nest; each sees every line).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  /// True when some line's message is exactly `message` (and its tag `tag`, when given).
  bool Contains(std::string_view message, std::string_view tag = {}) const;
  /// Lines whose message is exactly `message`.
  int Count(std::string_view message) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Log::Write(LogLevel, std::string_view, std::string_view);
  std::vector<LogLine> lines_;
};

}  // namespace whirl
