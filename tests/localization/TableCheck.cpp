/*
 * Checks language tables by collecting problem messages in a list instead of stopping at the first
 * one. Both table checks first turn the entry list into a map by id, then compare ids and the
 * placeholder sets read from the values. ReferenceProblems adds the needs of the code and then
 * runs TableProblems on the reference against itself, so the value rules live in one place.
 * Nothing is kept between calls.
 */
#include "TableCheck.h"

#include <fmt/format.h>

namespace whirl {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A size above 1 means a number already follows the opening brace, so a comma is due: {0, 1} for
// two numbers, {} for none.
std::string Listed(const std::set<int>& numbers) {
  std::string text = "{";
  for (int n : numbers) text += (text.size() > 1 ? ", " : "") + std::to_string(n);
  return text + "}";
}

/// First value of each id, and the ids seen twice.
std::map<std::string, std::string> ById(const LanguageData& table, std::vector<std::string>& problems) {
  // emplace keeps the first value and refuses later ones, so an id present three times gives two
  // messages. The map also sorts the ids, which puts later messages in id order rather than file
  // order.
  std::map<std::string, std::string> values;
  for (const LocalizedStrings& entry : table.localizedStrings)
    if (!values.emplace(entry.ID, entry.value).second)
      problems.push_back(fmt::format("\"{}\" is there twice", entry.ID));
  return values;
}

void CheckHail(std::string_view hail, std::vector<std::string>& problems) {
  int count = 0;
  std::size_t start = 0;
  while (true) {  // split at every comma, as the game does: no trimming
    const std::size_t comma = hail.find(',', start);
    // A trailing comma leaves an empty last piece: "A!,B!," splits into "A!", "B!" and "", and the
    // last is reported.
    const std::string_view one = hail.substr(start, comma == std::string_view::npos ? comma : comma - start);
    ++count;
    if (one.empty() || IsSpace(one.front()) || IsSpace(one.back()))
      problems.push_back(fmt::format("\"hail\" has an empty or space-padded exclamation: \"{}\"", one));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Faulty pieces count too, so "A!,,C!" has three and gets only the message about its empty
  // piece.
  if (count < 3) problems.push_back(fmt::format("\"hail\" has {} exclamations; it needs several", count));
}

}  // namespace

std::optional<std::set<int>> Placeholders(std::string_view value) {
  std::set<int> found;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // The closing brace of a good placeholder is jumped over below, so one met here has no
    // partner.
    if (value[i] == '}') return std::nullopt;
    if (value[i] != '{') continue;
    std::size_t end = i + 1;
    while (end < value.size() && IsDigit(value[end])) ++end;
    // Refuses no digits, more than two digits, and an end of text or another character where the
    // closing brace belongs. For "{12}" at i = 0, end is 3 and passes; "{123}" gives 4 and fails.
    // The limit also keeps stoi within range.
    if (end == i + 1 || end - i > 3 || end == value.size() || value[end] != '}') return std::nullopt;
    found.insert(std::stoi(std::string(value.substr(i + 1, end - i - 1))));
    i = end;
  }
  return found;
}

std::vector<std::string> ReferenceProblems(const LanguageData& reference, const RequiredIds& required) {
  std::vector<std::string> problems;
  const auto values = ById(reference, problems);
  for (const auto& [id, placeholders] : required) {
    const auto found = values.find(id);
    if (found == values.end()) {
      problems.push_back(fmt::format("\"{}\" is missing", id));
      continue;
    }
    // Empty when the value has a stray brace; that is left to TableProblems below, which reports
    // it with the text.
    const auto own = Placeholders(found->second);
    if (own && *own != placeholders)
      problems.push_back(
          fmt::format("\"{}\" must use the placeholders {}, not {}", id, Listed(placeholders), Listed(*own)));
  }
  std::vector<std::string> own = TableProblems(reference, reference);
  problems.insert(problems.end(), own.begin(), own.end());
  return problems;
}

std::vector<std::string> TableProblems(const LanguageData& reference, const LanguageData& table) {
  // Duplicates in the reference are no fault of `table`, so their messages are dropped.
  std::vector<std::string> ignored;
  const auto expected = ById(reference, ignored);
  std::vector<std::string> problems;
  const auto values = ById(table, problems);

  for (const auto& [id, referenceValue] : expected)
    if (!values.contains(id)) problems.push_back(fmt::format("\"{}\" is missing", id));
  for (const auto& [id, value] : values) {
    const auto match = expected.find(id);
    if (match == expected.end()) {
      problems.push_back(fmt::format("\"{}\" is not in the reference table", id));
      continue;
    }
    if (value.empty() || IsSpace(value.front()) || IsSpace(value.back()))
      problems.push_back(fmt::format("\"{}\" is empty or padded with spaces", id));
    const auto own = Placeholders(value);
    // Empty when the reference value itself has a stray brace. There is then nothing to compare
    // with, and only the table's own braces are judged.
    const auto wanted = Placeholders(match->second);
    if (!own)
      problems.push_back(fmt::format("\"{}\" has a brace that is not a placeholder: \"{}\"", id, value));
    else if (wanted && *own != *wanted)
      problems.push_back(fmt::format("\"{}\" has the placeholders {} where the reference has {}", id,
                                     Listed(*own), Listed(*wanted)));
    if (id == "hail") CheckHail(value, problems);
  }
  return problems;
}

std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the sequence, and the mask in the next line keeps its
    // payload bits: 0x1F, 0x0F or 0x07 for two, three or four bytes. For é (C3 A9), 0xC3 & 0x1F is
    // 3, and (3 << 6) | 0x29 is 0xE9.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    // The size check keeps a sequence cut off at the end of the text from being read past it.
    for (int k = 1; k < length && i + k < text.size(); ++k)
      point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

}  // namespace whirl
