/*
 * Keeps typed values in a map and mirrors the whole map to a JSON file. The constructor loads the
 * file once; after that, reads are answered from memory, and an accepted change goes to memory,
 * then the file, then the listeners. The outcome of the last write is remembered, because it
 * decides whether storing an unchanged value can be skipped. Listeners are told of a change even
 * when its write failed.
 */
#include "platform/device/Preferences.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/files/AtomicFile.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace whirl {

namespace {

constexpr const char* tag = "Prefs";

// The parser keeps non-negative whole numbers as unsigned, and is_number_integer is true for those
// too, so the unsigned case is tested first. A number outside int, such as 3000000000, gives
// nothing here and is not a float for AsFloat either, so Load leaves it out.
std::optional<int> AsInt(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      return static_cast<int>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
      return static_cast<int>(number);
  }
  return std::nullopt;
}

std::optional<float> AsFloat(const nlohmann::json& value) {
  if (!value.is_number_float()) return std::nullopt;
  const double number = value.get<double>();
  // The range is checked while the number is still a double, because casting one beyond float's
  // range, such as 1e300, is undefined.
  if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(number);
}

}  // namespace

Preferences::Preferences(std::filesystem::path file, bool createFolder)
    : file_(std::move(file)), createFolder_(createFolder) {
  Load();
}

void Preferences::Load() {
  if (file_.empty()) return;
  const TextFileResult read = TextFile::Read(file_);
  if (!read.ok()) {
    // A missing file is the normal state before the first write, so it is not logged.
    if (read.error != FileError::Missing)
      Log::Warn(tag, "Preferences not read, starting empty: {}", read.message);
    return;
  }
  const auto json = nlohmann::json::parse(read.text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, broken text parses to a discarded value, which is not an object, so this
  // one test covers both bad syntax and a wrong top-level kind.
  if (!json.is_object()) {
    Log::Warn(tag, "Preferences file {} is damaged, starting empty", Log::Quoted(file_.string()));
    return;
  }
  for (const auto& [key, value] : json.items()) {
    if (auto number = AsInt(value))
      values_.emplace(key, *number);
    else if (auto real = AsFloat(value))
      values_.emplace(key, *real);
    else if (value.is_string())
      values_.emplace(key, value.get<std::string>());
    else
      Log::Warn(tag, "Preference \"{}\" has a value the store does not hold; left out", key);
  }
}

void Preferences::Save() {
  // Starting from an explicit object makes an empty store write "{}"; a default json value would
  // write "null", which Load takes for damage.
  nlohmann::json json = nlohmann::json::object();
  for (const auto& [key, value] : values_)
    std::visit([&json, &key = key](const auto& v) { json[key] = v; }, value);
  // Keys and texts come from the game and may hold broken UTF-8; replace it rather than throw.
  const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (file_.empty()) {
    // No folder to keep it in (no home folder): the values last for this run.
    lastWriteOk_ = false;
    return;
  }
  if (createFolder_) {
    // A settings folder is made on its first write, as the folder rules ask.
    std::error_code made;
    std::filesystem::create_directories(file_.parent_path(), made);
  }
  const AtomicWriteResult result = AtomicFile::Write(file_, text);
  lastWriteOk_ = result.ok();
  if (!lastWriteOk_) Log::Error(tag, "Preferences not saved: {}", result.error);
}

int Preferences::RemoveLeftovers() const { return file_.empty() ? 0 : AtomicFile::RemoveLeftovers(file_); }

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  return fallback;
}

void Preferences::Put(std::string_view key, Value value) {
  const auto found = values_.find(key);
  // Comparing variants compares the kind as well as the value, so replacing the int 1 with the
  // float 1.0 counts as a change.
  const bool changed = found == values_.end() || found->second != value;
  // A write that failed is tried again, even for the same value: the file may not hold it.
  if (!changed && lastWriteOk_) return;
  if (found != values_.end())
    found->second = std::move(value);
  else
    values_.emplace(std::string(key), std::move(value));
  Save();
  if (changed) Changed(key);
}

int Preferences::Listen(std::function<void(std::string_view key)> listener) {
  // Numbers count up and are not reused after StopListening, so an old number cannot remove a
  // later listener.
  listeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void Preferences::StopListening(int listener) {
  std::erase_if(listeners_, [listener](const auto& entry) { return entry.first == listener; });
}

void Preferences::Changed(std::string_view key) const {
  for (const auto& [id, listener] : listeners_) listener(key);
}

// No conversion happens in this direction: a stored 2.0 read as an int gives the fallback.
int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const {
  // A hand-edited file writes 0 for 0.0: a whole number is the same value.
  if (const auto found = values_.find(key); found != values_.end())
    if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
  return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Put(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  // A NaN differs even from itself, so Put would see a change each time, and JSON has no form for
  // it or for infinity.
  if (!std::isfinite(value)) {
    Log::Warn(tag, "Preference \"{}\" not stored: {} is not a finite number", key, value);
    return;
  }
  Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool Preferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  values_.erase(found);
  Save();
  Changed(key);
}

void Preferences::DeleteAll() {
  // The old entries are kept aside because their keys are still needed after the write. A
  // moved-from map has unspecified contents, hence the clear. Listeners run once the store is
  // empty, so one that reads any removed key gets its fallback.
  const auto removed = std::move(values_);
  values_.clear();
  Save();
  for (const auto& entry : removed) Changed(entry.first);
}

}  // namespace whirl
