/*
 * Turns a player record into JSON text and back. Writing builds an ordered tree key by key.
 * Reading passes through gates in turn: size, shape, the tree itself, the type of each known key,
 * and only then the repairs to name, dates and counts. The object readers of one parse share a
 * single problem string by reference, so the first refusal, at whatever depth, turns later lookups
 * into no-ops and the record is dropped. A key must be spelled alike in ToJson and Read, or its
 * field would silently load as the default.
 */
#include "data/PlayerDataJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/DisplayName.h"
#include "data/JsonShape.h"
#include "platform/device/DateTimeText.h"

namespace whirl {

namespace {

using Json = nlohmann::ordered_json;

// ---- writing -------------------------------------------------------------------------------

Json ToJson(const SpinnerData& entry) {
  // The ordered JSON type keeps keys in the order they are first assigned, so the order of these
  // lines is the order in the file.
  Json json;
  json["StoreID"] = entry.StoreID;
  json["own"] = entry.own;
  json["isLocked"] = entry.isLocked;
  json["isUsed"] = entry.isUsed;
  return json;
}

Json ToJson(const CurrentTournamentData& current) {
  Json json;
  json["participated"] = current.participated;
  json["ended"] = current.ended;
  json["played"] = current.played;
  json["bonusCollected"] = current.bonusCollected;
  json["hasSecondChance"] = current.hasSecondChance;
  json["round"] = current.round;
  json["startTime"] = current.startTime;
  json["endTime"] = current.endTime;
  return json;
}

Json ToJson(const TournamentData& tournament) {
  Json json;
  json["participated"] = tournament.participated;
  json["win"] = tournament.win;
  json["lose"] = tournament.lose;
  json["current"] = ToJson(tournament.current);
  return json;
}

Json ToJson(const PlayerData& r) {
  Json json;
  json["firstOpen"] = r.firstOpen;
  json["isTutorialCompleted"] = r.isTutorialCompleted;
  json["openCount"] = r.openCount;
  json["attemptCount"] = r.attemptCount;
  json["ringPassCount"] = r.ringPassCount;
  json["smashedRingCount"] = r.smashedRingCount;
  json["highScore"] = r.highScore;
  json["gameOverCount"] = r.gameOverCount;
  json["segmantation"] = r.segmantation;
  json["gold"] = r.gold;
  json["coin"] = r.coin;
  json["muteSFX"] = r.muteSFX;
  json["vibrateOn"] = r.vibrateOn;
  json["dayModeOn"] = r.dayModeOn;
  json["version"] = r.version;
  json["stage"] = r.stage;
  json["colorIndex"] = r.colorIndex;
  json["displayName"] = r.displayName;
  json["level"] = r.level;
  json["experience"] = r.experience;
  json["totalExperienceEarned"] = r.totalExperienceEarned;
  json["difficultyLevel"] = r.difficultyLevel;
  json["difficultyEXP"] = r.difficultyEXP;
  json["skinID"] = r.skinID;
  json["killCount"] = r.killCount;
  json["winCount"] = r.winCount;
  json["rated"] = r.rated;
  // Starting from an explicit array makes a record without skins write []. A default Json would
  // write null, which ObjectReader::List refuses when the file is read back.
  Json entries = Json::array();
  for (const SpinnerData& entry : r.spinnerDatas) entries.push_back(ToJson(entry));
  json["spinnerDatas"] = std::move(entries);
  json["unlockedSpinnersIDs"] = r.unlockedSpinnersIDs;
  json["lastPlayedTime"] = r.lastPlayedTime;
  json["nextDay"] = r.nextDay;
  json["tournamentData"] = ToJson(r.tournamentData);
  return json;
}

// ---- reading -------------------------------------------------------------------------------

/// Copies the known keys of one JSON object into fields, refusing the first value of the wrong
/// type. `path` names the object in messages ("tournamentData.current").
class ObjectReader {
 public:
  // The object and the problem string are held by reference and must outlive the reader; the path
  // is owned, so a temporary from PathOf can be passed.
  ObjectReader(const Json& object, std::string path, std::string& problem)
      : object_(object), path_(std::move(path)), problem_(problem) {}

  void Bool(const char* key, bool& out) {
    if (const Json* value = Find(key, &Json::is_boolean, "true or false")) out = value->get<bool>();
  }
  void Int(const char* key, int& out) {
    // The predicate accepts signed and unsigned integers alike. A number written as 5.0 or 1e3 is
    // a float to the parser, as is an integer too large for 64 bits, so these are refused here.
    const Json* value = Find(key, &Json::is_number_integer, "a whole number");
    if (!value) return;
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // The parser stores a non-negative integer as unsigned and a negative one as signed, and each
    // is compared in its own type. Read as signed, 18446744073709551615 would turn into -1 and
    // pass; compared as unsigned, it is above 2147483647 and refused.
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= std::uint64_t{high}
                          : value->get<std::int64_t>() >= low && value->get<std::int64_t>() <= high;
    if (!fits) return Refuse(key, "a whole number that fits in 32 bits");
    out = static_cast<int>(value->get<std::int64_t>());
  }
  void Text(const char* key, std::string& out) {
    if (const Json* value = Find(key, &Json::is_string, "a text")) out = value->get<std::string>();
  }
  void Texts(const char* key, std::vector<std::string>& out) {
    const Json* list = Find(key, &Json::is_array, "a list");
    if (!list) return;
    // Cleared only once the key is known to hold a list, so an absent key leaves the field as it
    // was. A bad item further on leaves the list half filled, which is harmless only because Parse
    // then drops the record.
    out.clear();
    for (const Json& item : *list) {
      if (!item.is_string()) return Refuse(key, "a list of texts");
      out.push_back(item.get<std::string>());
    }
  }
  /// The object under `key`, or nullptr when it is absent or refused.
  const Json* Object(const char* key) { return Find(key, &Json::is_object, "an object"); }
  const Json* List(const char* key) { return Find(key, &Json::is_array, "a list"); }

  // At the root the path is empty and the key stands alone; inside "tournamentData", the key
  // "current" gives "tournamentData.current".
  std::string PathOf(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
  // Writable, so that child readers can share it and ReadSpinnerDatas can set a message itself.
  std::string& problem() { return problem_; }

 private:
  // The typed reads all look their key up here. A nullptr means absent, refused, or stopped by an
  // earlier refusal, and callers treat these alike by leaving the field alone. A key stored as
  // null is present with the wrong type, so it is refused and does not fall back to the default.
  const Json* Find(const char* key, bool (Json::*isType)() const noexcept, const char* expected) {
    if (!problem_.empty()) return nullptr;
    const auto found = object_.find(key);
    if (found == object_.end()) return nullptr;
    if (!((*found).*isType)()) {
      Refuse(key, expected);
      return nullptr;
    }
    // Points into object_, so it holds only while that JSON tree is alive and unchanged.
    return &*found;
  }
  // Keeps the first message, so the one reported is the earliest problem in reading order.
  void Refuse(const char* key, const char* expected) {
    if (problem_.empty()) problem_ = fmt::format("\"{}\" is not {}", PathOf(key), expected);
  }

  const Json& object_;
  std::string path_;
  std::string& problem_;
};

void Read(ObjectReader& in, CurrentTournamentData& current) {
  in.Bool("participated", current.participated);
  in.Bool("ended", current.ended);
  in.Bool("played", current.played);
  in.Bool("bonusCollected", current.bonusCollected);
  in.Bool("hasSecondChance", current.hasSecondChance);
  in.Int("round", current.round);
  in.Text("startTime", current.startTime);
  in.Text("endTime", current.endTime);
}

void Read(ObjectReader& in, TournamentData& tournament) {
  in.Int("participated", tournament.participated);
  in.Int("win", tournament.win);
  in.Int("lose", tournament.lose);
  // Without this key the nested struct keeps its defaults. The child reader reports into the same
  // string, so a refusal inside it reaches Parse with its full path.
  if (const Json* current = in.Object("current")) {
    ObjectReader sub(*current, in.PathOf("current"), in.problem());
    Read(sub, tournament.current);
  }
}

void ReadSpinnerDatas(ObjectReader& in, std::vector<SpinnerData>& out) {
  const Json* list = in.List("spinnerDatas");
  if (!list) return;
  // Testing the problem on each turn stops at the first bad entry, and it also means the direct
  // assignment below cannot overwrite an earlier message.
  for (std::size_t i = 0; i < list->size() && in.problem().empty(); ++i) {
    // Entries have no key of their own, so the index names them: a text under "own" in the third
    // entry is reported as "spinnerDatas[2].own" is not a whole number.
    const std::string path = fmt::format("spinnerDatas[{}]", i);
    if (!(*list)[i].is_object()) {
      in.problem() = fmt::format("\"{}\" is not an object", path);
      return;
    }
    ObjectReader entry((*list)[i], path, in.problem());
    // A fresh entry on each turn gives missing keys their defaults instead of the values of the
    // entry before.
    SpinnerData data;
    entry.Text("StoreID", data.StoreID);
    entry.Int("own", data.own);
    entry.Bool("isLocked", data.isLocked);
    entry.Bool("isUsed", data.isUsed);
    out.push_back(std::move(data));
  }
}

// Fills the record in place and relies on it being default-made, since absent keys are not
// written. After a refusal it is only partly read, so the caller must check the problem before
// using it.
void Read(ObjectReader& in, PlayerData& r) {
  in.Bool("firstOpen", r.firstOpen);
  in.Bool("isTutorialCompleted", r.isTutorialCompleted);
  in.Int("openCount", r.openCount);
  in.Int("attemptCount", r.attemptCount);
  in.Int("ringPassCount", r.ringPassCount);
  in.Int("smashedRingCount", r.smashedRingCount);
  in.Int("highScore", r.highScore);
  in.Int("gameOverCount", r.gameOverCount);
  in.Text("segmantation", r.segmantation);
  in.Int("gold", r.gold);
  in.Int("coin", r.coin);
  in.Bool("muteSFX", r.muteSFX);
  in.Bool("vibrateOn", r.vibrateOn);
  in.Bool("dayModeOn", r.dayModeOn);
  in.Text("version", r.version);
  in.Int("stage", r.stage);
  in.Int("colorIndex", r.colorIndex);
  in.Text("displayName", r.displayName);
  in.Int("level", r.level);
  in.Int("experience", r.experience);
  in.Int("totalExperienceEarned", r.totalExperienceEarned);
  in.Int("difficultyLevel", r.difficultyLevel);
  in.Int("difficultyEXP", r.difficultyEXP);
  in.Int("skinID", r.skinID);
  in.Int("killCount", r.killCount);
  in.Int("winCount", r.winCount);
  in.Bool("rated", r.rated);
  ReadSpinnerDatas(in, r.spinnerDatas);
  in.Texts("unlockedSpinnersIDs", r.unlockedSpinnersIDs);
  in.Text("lastPlayedTime", r.lastPlayedTime);
  in.Text("nextDay", r.nextDay);
  if (const Json* tournament = in.Object("tournamentData")) {
    ObjectReader sub(*tournament, "tournamentData", in.problem());
    Read(sub, r.tournamentData);
  }
}

/// A date-time that does not parse would stop the day change or the tournament window for good;
/// read as empty, they start afresh.
void ClearUnreadableDates(PlayerData& r, std::vector<std::string>& cleared) {
  // An empty text is skipped and not reported, as it is already what an unreadable one becomes.
  // The record's own two times are read as local and the tournament's two as UTC, so each needs
  // its matching parser.
  const auto clearLocal = [&](std::string& text, const char* key) {
    if (!text.empty() && !DateTimeText::ParseLocal(text)) {
      text.clear();
      cleared.emplace_back(key);
    }
  };
  const auto clearUtc = [&](std::string& text, const char* key) {
    if (!text.empty() && !DateTimeText::ParseUtc(text)) {
      text.clear();
      cleared.emplace_back(key);
    }
  };
  clearLocal(r.lastPlayedTime, "lastPlayedTime");
  clearLocal(r.nextDay, "nextDay");
  clearUtc(r.tournamentData.current.startTime, "tournamentData.current.startTime");
  clearUtc(r.tournamentData.current.endTime, "tournamentData.current.endTime");
}

/// The numbers the game adds to are read into ranges where its sums hold: a count never below
/// 0 (nothing the game writes is), the level no higher than PlayerData::maxLevel, the rounds left
/// 0 to 4. Any value the game itself writes is inside and reads unchanged.
void ClampCounts(PlayerData& r, std::vector<ClampedValue>& clamped) {
  constexpr int most = std::numeric_limits<int>::max();
  // The change is noted before value is overwritten, while the stored number is still there. A
  // stored level of 999999999 is noted with 214748363 as the value used, the highest level whose
  // level × 10 + 10, here 2147483640, still fits in an int.
  const auto clamp = [&](int& value, std::string_view key, int low, int high) {
    const int used = std::clamp(value, low, high);
    if (used == value) return;
    clamped.push_back({std::string(key), value, used});
    value = used;
  };
  // These calls follow the record's field order, which is the order promised for clampedValues; a
  // new one belongs at its field's place.
  clamp(r.openCount, "openCount", 0, most);
  clamp(r.attemptCount, "attemptCount", 0, most);
  clamp(r.gold, "gold", 0, most);
  clamp(r.coin, "coin", 0, most);
  clamp(r.level, "level", 0, PlayerData::maxLevel);
  clamp(r.experience, "experience", 0, most);
  clamp(r.totalExperienceEarned, "totalExperienceEarned", 0, most);
  clamp(r.killCount, "killCount", 0, most);
  clamp(r.winCount, "winCount", 0, most);
  // Testing for a negative count first avoids formatting a key for entries that need no change.
  for (std::size_t i = 0; i < r.spinnerDatas.size(); ++i)
    if (r.spinnerDatas[i].own < 0)
      clamp(r.spinnerDatas[i].own, fmt::format("spinnerDatas[{}].own", i), 0, most);
  clamp(r.tournamentData.participated, "tournamentData.participated", 0, most);
  clamp(r.tournamentData.current.round, "tournamentData.current.round", 0, 4);
}

}  // namespace

std::string PlayerDataJson::ToText(const PlayerData& record) {
  // Texts in a record came through JSON or from the game and are valid UTF-8; replace rather
  // than throw should one not be.
  return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

PlayerDataParse PlayerDataJson::Parse(std::string_view text) {
  PlayerDataParse result;
  // Checked before any parsing, so the size limit bounds the work of both passes. A text of
  // exactly 262144 bytes is still read.
  if (text.size() > maxBytes) {
    result.problem = fmt::format("larger than {} KiB", maxBytes / 1024);
    return result;
  }
  // Has to come before Json::parse, which builds the whole tree. It also supplies the byte
  // position for the message, which the parse below does not report.
  if (std::string shape = CheckJsonShape(text, maxDepth); !shape.empty()) {
    result.problem = std::move(shape);
    return result;
  }
  // With exceptions off, a failure yields a discarded value, which is not an object and so ends in
  // the refusal below, as does a top-level list or number.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) {
    result.problem = "not a JSON object";
    return result;
  }

  PlayerData record;
  ObjectReader in(json, "", result.problem);
  Read(in, record);
  if (!result.problem.empty()) return result;

  // A missing name is empty and has no visible character, so it too becomes the fallback and sets
  // the flag.
  if (!DisplayName::IsAcceptable(record.displayName)) {
    record.displayName = DisplayName::fallback;
    result.displayNameReplaced = true;
  }
  ClearUnreadableDates(record, result.clearedDates);
  ClampCounts(record, result.clampedValues);
  // The record is handed over only here, so a refused text leaves result.record empty.
  result.record = std::move(record);
  return result;
}

}  // namespace whirl
