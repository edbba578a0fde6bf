// A small key-value store that outlives the run (the settings screen's values; the device's
// preference store), kept as a JSON object in one file. Every change is written at once,
// atomically, so a crash never loses or half-writes it, and told to a listener, so that whatever
// follows a value hears of a change instead of reading the value every frame.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace whirl {

class Preferences {
 public:
  /// The device preference store's file name inside the data folder.
  static constexpr const char* fileName = "preferences.json";

  /// Reads the store kept in `file`. A missing file is an empty store; a damaged file, or an entry
  /// of a kind the store does not hold, is logged and left out (the next change rewrites it).
  /// With `createFolder` the file's folder is made at the first write when it is missing. An
  /// empty `file` keeps the values for this run only.
  explicit Preferences(std::filesystem::path file, bool createFolder = false);

  /// The value under `key`, or `fallback` when there is none or it was stored as another kind
  /// (a whole number reads as a float too).
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// Stores a value (replacing any value of any kind under `key`) and writes the file. The value
  /// the key already holds is not written again (unless the last write failed). A float that is
  /// not finite cannot be stored: it is logged and nothing changes.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  /// Removes one key (nothing happens when it is absent) and writes the file.
  void DeleteKey(std::string_view key);
  /// Removes every key and writes the file.
  void DeleteAll();

  /// `listener` is called with the key of each value a Set or a delete changed, after the write,
  /// until StopListening is given the number this returns.
  int Listen(std::function<void(std::string_view key)> listener);
  void StopListening(int listener);

  /// Removes the temporaries that writes of the file left beside it when they were cut off (a
  /// kill); returns how many. Only for the run that owns the folder, at its start: another run's
  /// write may be under way.
  int RemoveLeftovers() const;

  /// Whether the last write reached the disk (a failed one is logged).
  bool lastWriteOk() const { return lastWriteOk_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;

  void Load();
  void Save();
  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Put(std::string_view key, Value value);
  void Changed(std::string_view key) const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool createFolder_ = false;
  bool lastWriteOk_ = true;
  std::vector<std::pair<int, std::function<void(std::string_view key)>>> listeners_;
  int nextListener_ = 1;
};

}  // namespace whirl
