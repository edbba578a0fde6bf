/*
 * Turns a recorded match into one line of JSON text and reads such text back, refusing it at the
 * first fault. Parse bounds the size and the nesting before it builds the JSON tree, then checks
 * the versions, the single fields, the embedded tuning and record, and last the four lists. The
 * readers share one Reader whose error text doubles as the failure flag: once it is set, later
 * reads give back defaults, so most fields need no check of their own. The frames must be read
 * before the other lists, whose ranges come from the frame count.
 */
#include "app/Replay.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/SceneAsset.h"
#include "content/TuningAsset.h"
#include "data/JsonShape.h"
#include "data/PlayerDataJson.h"
#include "platform/device/Random.h"
#include "platform/files/TextFile.h"
#include "platform/physics/PhysicsVersion.h"
#include "progression/DifficultyLevels.h"

namespace whirl {

namespace {

using Json = nlohmann::ordered_json;

/// The record nests three deep inside the replay's own two.
constexpr int maxDepth = 2 + PlayerDataJson::maxDepth;
/// Longest frame the clock counts, and the farthest a drag reaches on the arena's plane (a drag
/// across the widest screen is a few dozen units).
constexpr double farthestDrag = 1e6;

// These names are written to the file and, through ReadKeys, accepted from it, so changing one
// makes older files with that key unreadable.
const char* KeyName(Replay::KeyKind kind) {
  switch (kind) {
    case Replay::KeyKind::Escape:
      return "escape";
    case Replay::KeyKind::Pause:
      return "pause";
    case Replay::KeyKind::Interrupt:
      return "interrupt";
  }
  // Reached only by a value outside the enum, as each declared kind returns above.
  return "escape";
}

// Takes ASCII letters, digits, underscore, space, hyphen and dot; a quote, a control character or
// a byte above 127 refuses the name.
bool ButtonNameOk(const std::string& name) {
  if (name.empty() || name.size() > Replay::maxNameLength) return false;
  for (const char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
          c == ' ' || c == '-' || c == '.'))
      return false;
  return true;
}

/// Reads the fields of the replay's object, keeping the first fault.
class Reader {
 public:
  // Holds a reference to the caller's text, which must outlive the reader and be empty at the
  // start, or every read fails at once.
  explicit Reader(std::string& error) : error_(error) {}

  bool failed() const { return !error_.empty(); }

  // Gives null both for a missing key and after an earlier fault, so callers test the pointer
  // alone. The pointer leads into `object` and is good only as long as that is. A key whose value
  // is JSON null counts as found, and is left to the caller's type check.
  const Json* Field(const Json& object, const char* key) {
    if (failed()) return nullptr;
    const auto found = object.find(key);
    if (found == object.end()) {
      Fail(fmt::format("it has no \"{}\"", key));
      return nullptr;
    }
    return &*found;
  }

  /// A whole number in [low, high].
  std::int64_t Whole(const Json& value, const std::string& what, std::int64_t low, std::int64_t high) {
    if (failed()) return low;
    // The parser keeps whole numbers from 0 up as unsigned and negative ones as signed. The
    // unsigned value is held against `high` first, so that 2^63 is refused before the signed read
    // could turn it negative; `high` itself must not be negative for this. A number written as 1.0
    // is a float and does not fit.
    bool fits = false;
    if (value.is_number_unsigned())
      fits =
          value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high) && value.get<std::int64_t>() >= low;
    else if (value.is_number_integer())
      fits = value.get<std::int64_t>() >= low && value.get<std::int64_t>() <= high;
    if (!fits) {
      Fail(fmt::format("its {} is not a whole number from {} to {}", what, low, high));
      return low;
    }
    return value.get<std::int64_t>();
  }
  // Gives `low` on any fault, so the narrowing casts in Parse receive a value in range even then.
  std::int64_t Whole(const Json& object, const char* key, std::int64_t low, std::int64_t high) {
    const Json* value = Field(object, key);
    return value ? Whole(*value, fmt::format("\"{}\"", key), low, high) : low;
  }

  // The limit counts bytes of UTF-8, so a letter outside ASCII uses up more than one of them.
  std::string Text(const Json& object, const char* key, std::size_t longest) {
    const Json* value = Field(object, key);
    if (!value) return {};
    if (!value->is_string() || value->get_ref<const std::string&>().size() > longest) {
      Fail(fmt::format("its \"{}\" is not a text of at most {} characters", key, longest));
      return {};
    }
    return value->get<std::string>();
  }

  /// A list under `key` of at most maxEntries lists, each of `width` items.
  const Json* Rows(const Json& object, const char* key, std::size_t width) {
    const Json* list = Field(object, key);
    if (!list) return nullptr;
    // With the width of each row checked here, callers may index a row up to width - 1 without a
    // test. An empty list passes; a caller that needs an entry has to ask for it.
    bool ok = list->is_array() && list->size() <= Replay::maxEntries;
    if (ok)
      for (const Json& row : *list) ok = ok && row.is_array() && row.size() == width;
    if (!ok) {
      Fail(fmt::format("its \"{}\" is not a list of at most {} entries of {} items", key, Replay::maxEntries,
                       width));
      return nullptr;
    }
    return list;
  }

  // The first fault stays, since later ones may only follow from it. `why` must not be empty, as
  // an empty text means no fault.
  void Fail(std::string why) {
    if (!failed()) error_ = std::move(why);
  }

 private:
  std::string& error_;
};

void ReadFrames(Reader& read, const Json& json, Replay& replay) {
  const Json* rows = read.Rows(json, "frames", 2);
  if (!rows) return;
  std::int64_t total = 0;
  for (std::size_t i = 0; i < rows->size() && !read.failed(); ++i) {
    const Json& row = (*rows)[i];
    const std::string what = fmt::format("frames entry {}", i + 1);
    Replay::Frames run;
    // A run has at least one frame because ReplayPlayer leaves a run when the frames fed equal its
    // count, which a count of 0 would never meet. A length of 0 is allowed.
    run.count = read.Whole(row[0], what + " count", 1, static_cast<std::int64_t>(Replay::maxEntries));
    run.micros = read.Whole(row[1], what + " length", 0, Time::maxFrame);
    // Each count is within the limit by itself, but the sum may not be: 600000 passes twice and
    // fails at 1200000. The loop ends at the first excess, so the sum stays far from overflowing.
    total += run.count;
    if (total > static_cast<std::int64_t>(Replay::maxEntries))
      read.Fail(fmt::format("it holds more than {} frames", Replay::maxEntries));
    replay.frames.push_back(run);
  }
  // Counts are at least 1, so a total of 0 means an empty list. Refusing it keeps frameCount() - 1
  // from going negative in ReadClicks and ReadKeys.
  if (!read.failed() && total == 0) read.Fail("it holds no frames");
}

// The list may be empty: entries are changes, and a player who never touched the screen leaves
// none.
void ReadDrive(Reader& read, const Json& json, Replay& replay) {
  const Json* rows = read.Rows(json, "drive", 4);
  if (!rows) return;
  // Every frame runs at most this many fixed steps.
  const std::int64_t lastStep = replay.frameCount() * Time::maxStepsPerFrame;
  // Steps start at 1, so 0 lets the first entry pass the test for rising steps.
  std::int64_t previous = 0;
  for (std::size_t i = 0; i < rows->size() && !read.failed(); ++i) {
    const Json& row = (*rows)[i];
    const std::string what = fmt::format("drive entry {}", i + 1);
    Replay::Drive drive;
    drive.step = read.Whole(row[0], what + " step", 1, lastStep);
    drive.touching = read.Whole(row[1], what + " touch", 0, 1) == 1;
    for (int axis = 0; axis < 2 && !read.failed(); ++axis) {
      const Json& value = row[static_cast<std::size_t>(axis) + 2];
      // NAN stands in for a value that is no number. Every ordered comparison with it is false, so
      // the negated <= below refuses it together with drags that reach too far; a plain > would
      // let it through.
      const double number = value.is_number() ? value.get<double>() : NAN;
      if (!(std::fabs(number) <= farthestDrag)) read.Fail(what + " drag is not a number of a drag");
      drive.drag[axis] = static_cast<float>(number);
    }
    // Steps must rise strictly, since of two entries on one step the first would have no effect: 5
    // then 6 passes, 5 then 5 does not.
    if (!read.failed() && drive.step <= previous) read.Fail(what + " does not come after the one before it");
    previous = drive.step;
    replay.drive.push_back(drive);
  }
}

void ReadClicks(Reader& read, const Json& json, Replay& replay) {
  const Json* rows = read.Rows(json, "clicks", 3);
  if (!rows) return;
  const std::int64_t lastFrame = replay.frameCount() - 1;
  std::int64_t previous = 0;
  for (std::size_t i = 0; i < rows->size() && !read.failed(); ++i) {
    const Json& row = (*rows)[i];
    const std::string what = fmt::format("clicks entry {}", i + 1);
    Replay::Click click;
    click.frame = read.Whole(row[0], what + " frame", 0, lastFrame);
    click.inFrame = read.Whole(row[1], what + " phase", 0, 1) == 1;
    // The type is tested before the text is taken, because get would throw on a value of another
    // type.
    if (!read.failed() && (!row[2].is_string() || !ButtonNameOk(row[2].get<std::string>())))
      read.Fail(what + " does not name a button");
    if (!read.failed()) click.button = row[2].get<std::string>();
    // Unlike the drive's steps, equal frames pass here: several buttons may be clicked on one
    // frame.
    if (!read.failed() && click.frame < previous) read.Fail(what + " comes before the one before it");
    previous = click.frame;
    replay.clicks.push_back(std::move(click));
  }
  // Playback puts the match's state back just before the first click, so that click has to be on
  // frame 0; any frames before it would run on the menu's state.
  if (!read.failed() && (replay.clicks.empty() || replay.clicks.front().frame != 0))
    read.Fail("it has no click that begins the match");
}

void ReadKeys(Reader& read, const Json& json, Replay& replay) {
  const Json* rows = read.Rows(json, "keys", 2);
  if (!rows) return;
  const std::int64_t lastFrame = replay.frameCount() - 1;
  std::int64_t previous = 0;
  for (std::size_t i = 0; i < rows->size() && !read.failed(); ++i) {
    const Json& row = (*rows)[i];
    const std::string what = fmt::format("keys entry {}", i + 1);
    Replay::Key key;
    key.frame = read.Whole(row[0], what + " frame", 0, lastFrame);
    // A value that is not text becomes an empty name, which matches no kind and is refused below.
    const std::string name = row[1].is_string() ? row[1].get<std::string>() : std::string();
    bool known = false;
    for (const Replay::KeyKind kind :
         {Replay::KeyKind::Escape, Replay::KeyKind::Pause, Replay::KeyKind::Interrupt})
      if (name == KeyName(kind)) key.kind = kind, known = true;
    if (!read.failed() && !known) read.Fail(what + " is not escape, pause or interrupt");
    if (!read.failed() && key.frame < previous) read.Fail(what + " comes before the one before it");
    previous = key.frame;
    replay.keys.push_back(key);
  }
}

/// The record and the tuning are checked by the game's own readers, which must take them as
/// they stand: a repaired record would play another match.
void ReadEmbedded(Reader& read, const Json& json, Replay& replay) {
  const Json* tuning = read.Field(json, "tuning");
  const Json* record = read.Field(json, "record");
  // After a fault either pointer may be null, so this test has to come before they are used.
  if (read.failed()) return;
  if (!tuning->is_object() || !record->is_object())
    return read.Fail("its tuning or its record is not an object");
  // The text kept is the compact dump, whatever the spacing in the file, and the same text goes to
  // the check, so what was checked is what the replay carries.
  replay.tuning = tuning->dump();
  if (const TuningAssetResult parsed = TuningAsset::Parse(replay.tuning); !parsed.ok())
    return read.Fail("its tuning is refused: " + parsed.error);
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character; by
  // default dump would throw.
  replay.record = record->dump(-1, ' ', false, Json::error_handler_t::replace);
  const PlayerDataParse parsed = PlayerDataJson::Parse(replay.record);
  if (!parsed.record) return read.Fail("its record is refused: " + parsed.problem);
  if (parsed.displayNameReplaced || !parsed.clearedDates.empty() || !parsed.clampedValues.empty())
    read.Fail("its record holds values the game would have to repair");
}

}  // namespace

// Adds up the runs anew on each call, so a loop over the frames should keep the result, as
// ReplayPlayer does.
std::int64_t Replay::frameCount() const {
  std::int64_t total = 0;
  for (const Frames& run : frames) total += run.count;
  return total;
}

// Frames of 20000, 20000 and 16000 microseconds become the runs {2, 20000} and {1, 16000}. Only
// the last run is compared, which keeps the frames in order: another 20000 starts a third run.
void Replay::AddFrame(Micros micros) {
  if (!frames.empty() && frames.back().micros == micros)
    ++frames.back().count;
  else
    frames.push_back({1, micros});
}

std::string ReplayFile::ToText(const Replay& replay) {
  // Each list starts as an array and not as null, so that a match without keys writes [], which
  // Rows accepts.
  Json frames = Json::array(), drive = Json::array(), clicks = Json::array(), keys = Json::array();
  for (const Replay::Frames& run : replay.frames) frames.push_back({run.count, run.micros});
  // Floats go out as the doubles they widen to; the shortest text of a double reads back exact.
  for (const Replay::Drive& d : replay.drive)
    drive.push_back(
        {d.step, d.touching ? 1 : 0, static_cast<double>(d.drag.x), static_cast<double>(d.drag.y)});
  for (const Replay::Click& c : replay.clicks) clicks.push_back({c.frame, c.inFrame ? 1 : 0, c.button});
  for (const Replay::Key& k : replay.keys) keys.push_back({k.frame, KeyName(k.kind)});
  // The tuning and the record are parsed here so that they nest as objects, which ReadEmbedded
  // demands, and not as quoted text. Parse finds fields by key, so their order is free.
  const Json document{{"format", Replay::formatVersion},
                      {"physics", replay.physics},
                      {"bullet", replay.bullet},
                      {"match", replay.match},
                      {"mode", SceneAsset::ModeName(replay.mode)},
                      {"language", replay.language},
                      {"clock", replay.clock},
                      {"zone", replay.zone},
                      {"random", replay.random},
                      {"fixedLag", replay.fixedLag},
                      {"menuSteps", replay.menuSteps},
                      {"arenaPart", replay.arenaPart},
                      {"hillAward", replay.hillAward},
                      {"opponents", replay.opponents},
                      {"playerCount", replay.playerCount},
                      {"difficultyLevel", replay.difficultyLevel},
                      {"difficultyExp", replay.difficultyExp},
                      {"tuning", Json::parse(replay.tuning, nullptr, false)},
                      {"record", Json::parse(replay.record, nullptr, false)},
                      {"frames", frames},
                      {"drive", drive},
                      {"clicks", clicks},
                      {"keys", keys}};
  return document.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

ReplayRead ReplayFile::Parse(std::string_view text) {
  ReplayRead result;
  std::string& error = result.error;
  if (text.size() > Replay::maxBytes) {
    error = fmt::format("it is larger than {} MiB", Replay::maxBytes / (1024 * 1024));
    return result;
  }
  // Works on the raw text, so nesting that is too deep is refused before the parser builds a tree
  // from it.
  if (std::string shape = CheckJsonShape(text, maxDepth); !shape.empty()) {
    error = "it is " + shape;
    return result;
  }
  // Without exceptions a syntax error gives a discarded value, which is no object and is refused
  // by the next test.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    error = "it is not a JSON object";
    return result;
  }
  // The reader writes straight into result.error, so each return of the result below carries the
  // fault with it.
  Reader read(error);
  Replay& replay = result.replay;
  // The versions first: a replay of another build is refused for that, whatever else it holds.
  const std::int64_t format = read.Whole(json, "format", 1, std::numeric_limits<int>::max());
  if (!read.failed() && format != Replay::formatVersion) {
    read.Fail(fmt::format("it is in format {}, and this build reads format {} only", format,
                          Replay::formatVersion));
    return result;
  }
  replay.physics = static_cast<int>(read.Whole(json, "physics", 0, std::numeric_limits<int>::max()));
  replay.bullet = static_cast<int>(read.Whole(json, "bullet", 0, std::numeric_limits<int>::max()));
  if (!read.failed() && (replay.physics != physicsVersion || replay.bullet != BulletVersion())) {
    read.Fail(
        fmt::format("it was made with physics version {} (Bullet {}), and this build plays version {} "
                    "(Bullet {}): it would not play the same match",
                    replay.physics, replay.bullet, physicsVersion, BulletVersion()));
    return result;
  }
  replay.match = static_cast<int>(read.Whole(json, "match", 0, std::numeric_limits<int>::max()));
  const std::string mode = read.Text(json, "mode", 32);
  if (!read.failed() && !SceneAsset::ParseMode(mode, replay.mode))
    read.Fail("its \"mode\" is not a game mode");
  replay.language = read.Text(json, "language", 8);
  replay.clock = read.Whole(json, "clock", 0, std::int64_t{1} << 53);
  replay.zone = read.Text(json, "zone", 64);
  replay.random = read.Text(json, "random", Random::maxStateLength);
  // The state is tried on a throwaway generator, so a bad one is refused here and not found when
  // the match begins.
  if (!read.failed() && !Random().SetState(replay.random))
    read.Fail("its \"random\" is not a generator's state");
  // The lag is below one full step, since a full step gathered would already have been run.
  replay.fixedLag = read.Whole(json, "fixedLag", 0, Time::fixedStep - 1);
  replay.menuSteps = read.Whole(json, "menuSteps", 0, std::int64_t{1} << 40);
  replay.arenaPart = static_cast<int>(read.Whole(json, "arenaPart", -1, 1000));
  replay.hillAward = read.Whole(json, "hillAward", -Time::maxFrame, std::int64_t{1} << 40);
  replay.opponents = static_cast<int>(read.Whole(json, "opponents", 0, TuningAsset::maxOpponentCount));
  replay.playerCount = static_cast<int>(read.Whole(json, "playerCount", 0, TuningAsset::maxOpponentCount));
  replay.difficultyLevel = static_cast<int>(read.Whole(json, "difficultyLevel", 1, difficultyLevelCount));
  replay.difficultyExp =
      static_cast<int>(read.Whole(json, "difficultyExp", 0, std::numeric_limits<int>::max()));
  ReadEmbedded(read, json, replay);
  ReadFrames(read, json, replay);
  ReadDrive(read, json, replay);
  ReadClicks(read, json, replay);
  ReadKeys(read, json, replay);
  return result;
}

ReplayRead ReplayFile::Load(const std::filesystem::path& path) {
  ReplayRead result;
  std::error_code failed;
  const auto size = std::filesystem::file_size(path, failed);
  // Checked before the contents are brought into memory. A size that cannot be had is no fault
  // yet: the read below reports its own, and Parse measures the text again.
  if (!failed && size > Replay::maxBytes) {
    result.error = fmt::format("it is larger than {} MiB", Replay::maxBytes / (1024 * 1024));
    return result;
  }
  const TextFileResult file = TextFile::Read(path);
  if (!file.ok()) {
    result.error = file.message;
    return result;
  }
  return Parse(file.text);
}

}  // namespace whirl
