#include "platform/log/Log.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace whirl {

namespace {

std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
}

std::shared_ptr<spdlog::sinks::sink>& FileSink() {
  static std::shared_ptr<spdlog::sinks::sink> sink;
  return sink;
}

spdlog::logger& Console() {
  // Lines go to stderr so that stdout stays free for the output of commands (simulate --json).
  static std::shared_ptr<spdlog::logger> logger = [] {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    auto made = std::make_shared<spdlog::logger>("whirl", sink);
    made->set_pattern("%^[%H:%M:%S.%e] %l%$ %v");
    made->set_level(spdlog::level::info);
    return made;
  }();
  return *logger;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return spdlog::level::debug;
    case LogLevel::Info:
      return spdlog::level::info;
    case LogLevel::Warn:
      return spdlog::level::warn;
    case LogLevel::Error:
      return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
  if (tag.empty())
    Console().log(ToSpd(level), "{}", message);
  else
    Console().log(ToSpd(level), "[{}] {}", tag, message);
  for (LogCapture* capture : Captures())
    capture->lines_.push_back({level, std::string(tag), std::string(message)});
}

void Log::SetConsoleLevel(LogLevel level) { Console().set_level(ToSpd(level)); }

bool Log::StartFileLog(const std::filesystem::path& folder, std::size_t maxBytes, std::size_t files) {
  StopFileLog();
  // A relative folder would land wherever the game was started from.
  if (!folder.is_absolute()) {
    Warn("Log", "No log file: the folder {} is not an absolute path", Quoted(folder.string()));
    return false;
  }
  std::error_code code;
  std::filesystem::create_directories(folder, code);
  if (code || !std::filesystem::is_directory(folder)) {
    Warn("Log", "No log file: the folder {} cannot be made ({})", Quoted(folder.string()),
         code ? code.message() : std::string("a file of that name is in the way"));
    return false;
  }
  const std::filesystem::path file = folder / "whirl.log";
  try {
    // spdlog counts the rotated files only, beside the one being written.
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
        file.string(), std::max<std::size_t>(maxBytes, 1), files > 1 ? files - 1 : 0);
    // No colour codes in a file, and the date, since one file spans many runs.
    sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] %l %v");
    Console().sinks().push_back(sink);
    FileSink() = std::move(sink);
  } catch (const spdlog::spdlog_ex& e) {
    Warn("Log", "No log file: {} cannot be opened ({})", Quoted(file.string()), Printable(e.what(), 240));
    return false;
  }
  // Warnings and errors reach the disk at once, so a crash right after one still leaves it behind.
  Console().flush_on(spdlog::level::warn);
  return true;
}

void Log::StopFileLog() {
  std::shared_ptr<spdlog::sinks::sink>& sink = FileSink();
  if (!sink) return;
  sink->flush();
  std::erase(Console().sinks(), sink);
  sink.reset();
}

std::string Log::Printable(std::string_view text, std::size_t maxLength) {
  std::string shown(text.substr(0, maxLength));
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);  // char may be signed or not
    if (byte < 0x20 || byte > 0x7e) c = '?';
  }
  if (text.size() > shown.size()) shown += "...";
  return shown;
}

std::string Log::Quoted(std::string_view text, std::size_t maxLength) {
  std::size_t cut = std::min(text.size(), maxLength);
  // Back to the first byte of a character (at most three back), so a cut never shows as broken.
  for (int back = 0; cut < text.size() && cut > 0 && back < 3; ++back) {
    if ((static_cast<unsigned char>(text[cut]) & 0xc0) != 0x80) break;
    --cut;
  }
  std::string shown = fmt::format("{:?}", text.substr(0, cut));
  if (cut < text.size()) shown += "...";
  return shown;
}

LogCapture::LogCapture() { Captures().push_back(this); }

LogCapture::~LogCapture() { std::erase(Captures(), this); }

bool LogCapture::Contains(std::string_view message, std::string_view tag) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.message == message && (tag.empty() || line.tag == tag);
  });
}

int LogCapture::Count(std::string_view message) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const LogLine& line) { return line.message == message; }));
}

}  // namespace whirl
