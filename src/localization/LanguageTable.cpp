/*
 * Checks a table code, builds its file path and turns the file's JSON text into a LanguageData.
 * Parse works from the outside in: the syntax, the root object, the list, then each entry, and the
 * first problem ends it with a phrase for the log. Only the JSON parser runs inside the try block,
 * so later steps test a value's type before they read it.
 */
#include "localization/LanguageTable.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/log/Log.h"

namespace whirl {

namespace {

using Json = nlohmann::json;

// Starts from a fresh result, so entries parsed before the problem are dropped and an error comes
// with empty data.
LanguageTableResult Failure(std::string why) {
  LanguageTableResult result;
  result.error = std::move(why);
  return result;
}

/// The library's message without its "[json.exception.parse_error.101] " prefix, and with the
/// bytes it quotes from the file made safe for a log line (they may not even be UTF-8).
std::string Readable(std::string_view message) {
  // The search result counts only when the message opens with a bracket, so a "] " inside an
  // unprefixed message cuts nothing. The 2 skips the bracket and the space.
  const std::size_t end = message.find("] ");
  if (message.starts_with('[') && end != std::string_view::npos) message.remove_prefix(end + 2);
  return Log::Printable(message, 200);
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<std::string> LanguageTable::NormalizeCode(std::string_view code) {
  if (code.size() != 2 || !IsAsciiLetter(code[0]) || !IsAsciiLetter(code[1])) return std::nullopt;
  std::string upper(code);
  // Plain arithmetic keeps the result independent of the C locale: 'd' is 'a' + 3 and becomes 'A'
  // + 3, which is 'D'.
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string LanguageTable::FileFor(std::string_view code) { return fmt::format("Languages/{}.json", code); }

LanguageTableResult LanguageTable::Parse(std::string_view text) {
  Json root;
  try {
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {  // parse errors, and numbers out of range
    return Failure(fmt::format("is not valid JSON ({})", Readable(error.what())));
  }
  if (!root.is_object()) return Failure("is not a JSON object");
  const auto list = root.find("localizedStrings");
  if (list == root.end()) return Failure("has no \"localizedStrings\" list");
  if (!list->is_array()) return Failure("has a \"localizedStrings\" that is not a list");

  LanguageTableResult result;
  if (const auto name = root.find("language"); name != root.end() && name->is_string())
    result.data.language = name->get<std::string>();
  result.data.localizedStrings.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& entry = (*list)[i];
    const auto id = entry.find("ID");  // end() for anything but an object
    const auto value = entry.find("value");
    // The end() tests must come first, as the iterators are dereferenced after them. The string
    // tests keep get from throwing on, say, a numeric value. Entries are reported from 1, so index
    // 0 is "number 1".
    if (id == entry.end() || value == entry.end() || !id->is_string() || !value->is_string())
      return Failure(fmt::format(
          "has an entry (number {} of \"localizedStrings\") without string \"ID\" and \"value\"", i + 1));
    result.data.localizedStrings.push_back({id->get<std::string>(), value->get<std::string>()});
  }
  return result;
}

}  // namespace whirl
