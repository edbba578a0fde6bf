// The replay file's parse: any bytes give a replay or a reason, never an exception, and a replay
// that loads keeps the bounds its playback relies on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "app/Replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const whirl::ReplayRead read = whirl::ReplayFile::Parse(text);
  if (!read.ok()) return 0;
  const whirl::Replay& replay = read.replay;
  const std::int64_t frames = replay.frameCount();
  WHIRL_FUZZ_CHECK(frames > 0 && frames <= static_cast<std::int64_t>(whirl::Replay::maxEntries));
  WHIRL_FUZZ_CHECK(!replay.clicks.empty() && replay.clicks.front().frame == 0);
  for (const whirl::Replay::Frames& run : replay.frames)
    WHIRL_FUZZ_CHECK(run.count > 0 && run.micros >= 0 && run.micros <= whirl::Time::maxFrame);
  for (std::size_t i = 1; i < replay.drive.size(); ++i)
    WHIRL_FUZZ_CHECK(replay.drive[i - 1].step < replay.drive[i].step);
  for (const whirl::Replay::Click& click : replay.clicks)
    WHIRL_FUZZ_CHECK(click.frame < frames && !click.button.empty() &&
                     click.button.find('/') == std::string_view::npos);
  for (const whirl::Replay::Key& key : replay.keys) WHIRL_FUZZ_CHECK(key.frame < frames);
  return 0;
}
