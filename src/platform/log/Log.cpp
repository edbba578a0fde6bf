#include "platform/log/Log.h"

#include <algorithm>
#include <memory>

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace whirl {

namespace {

std::vector<LogCapture*>& Captures() {
  static std::vector<LogCapture*> captures;
  return captures;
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
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warn: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view tag, std::string_view message) {
  if (tag.empty())
    Console().log(ToSpd(level), "{}", message);
  else
    Console().log(ToSpd(level), "[{}] {}", tag, message);
  for (LogCapture* capture : Captures()) capture->lines_.push_back({level, std::string(tag), std::string(message)});
}

void Log::SetConsoleLevel(LogLevel level) { Console().set_level(ToSpd(level)); }

std::string Log::Printable(std::string_view text, std::size_t maxLength) {
  std::string shown(text.substr(0, maxLength));
  for (char& c : shown) {
    const auto byte = static_cast<unsigned char>(c);  // char may be signed or not
    if (byte < 0x20 || byte > 0x7e) c = '?';
  }
  if (text.size() > shown.size()) shown += "...";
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
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& line) { return line.message == message; }));
}

}  // namespace whirl
