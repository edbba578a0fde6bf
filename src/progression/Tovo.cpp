/*
 * Parses separated weight texts, draws from weights and shifts colours by way of HSV. The weighted
 * draws share one routine that walks the candidates twice: first to total the weights, then to
 * find the candidate in whose span the random number falls. Draws and expanded lists limit a
 * weight by the same rule, which is what lets a draw stand for a uniform index into the list.
 * Nothing is kept between calls; a draw advances only the caller's generator.
 */
#include "progression/Tovo.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/device/ColorHsv.h"

namespace whirl {

namespace {

// -3 gives 0, 12 gives 12 and 25000 gives 10000. The draws and both expansions must share this
// rule, or their outcomes would drift apart.
int Entries(int weight) { return std::clamp(weight, 0, Tovo::maxWeight); }

/// The weighted pick shared by every draw. `forEach(visit)` calls visit(candidate, weight) for
/// each candidate in order and stops when visit returns true.
template <class ForEach>
int Draw(const ForEach& forEach, Random& random) {
  // Summed in 64 bits: with more than 214748 candidates at the maximum weight, the total no longer
  // fits an int.
  std::int64_t total = 0;
  forEach([&](int, int weight) {
    total += Entries(weight);
    return false;
  });
  // Leaves before the generator is touched, so an empty draw does not shift later random numbers.
  // The draw that counts from one gives 0 here too.
  if (total <= 0) return 0;
  int pick = random.Index(static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
  int drawn = 0;
  forEach([&](int candidate, int weight) {
    const int entries = Entries(weight);
    // Weights 50, 0, 30 with pick 60: 60 is not below 50, so 10 remains; 10 is not below 0; 10 is
    // below 30, so the third candidate wins. The strict comparison keeps a zero weight from being
    // drawn.
    if (pick < entries) {
      drawn = candidate;
      return true;
    }
    pick -= entries;
    return false;
  });
  return drawn;
}

// The returned callable refers to `weights` without copying it, so it must not outlive the vector.
auto EachIndex(const std::vector<int>& weights, int first) {
  return [&weights, first](auto&& visit) {
    for (std::size_t i = 0; i < weights.size(); ++i)
      if (visit(static_cast<int>(i) + first, weights[i])) return;
  };
}

// Holds the map by reference, as EachIndex does its vector. The key itself is the candidate, so
// gaps between keys do no harm.
auto EachKey(const IdMap<int>& dictionary) {
  return [&dictionary](auto&& visit) {
    for (const auto& [key, weight] : dictionary)
      if (visit(key, weight)) return;
  };
}

// Compared directly because std::isspace depends on the locale and does not accept negative char
// values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

glm::vec4 Opaque(const glm::vec3& hsv) { return {ColorHsv::ToRgb(hsv), 1.0f}; }

float Fraction(int percantage) { return static_cast<float>(percantage) / 100.0f; }

/// Degrees of hue turned by `degrees`, wrapped once into [0, 360).
float TurnHue(float hueDegrees, float degrees) {
  // 300 turned by 120 is 420, which wraps to 60. One subtraction is enough as long as the sum
  // stays below 720.
  const float turned = hueDegrees + degrees;
  return turned >= 360.0f ? turned - 360.0f : turned;
}

}  // namespace

void Tovo::SplitRawRemoteSettingsStringWithChar(char useChar, std::string_view raw,
                                                std::vector<std::string>& outList) {
  // Cleared before `raw` is read, so `raw` must not view a string held in `outList`.
  outList.clear();
  std::size_t begin = 0;
  for (;;) {
    // "1,,2" is cut at positions 1 and 2, and the rest starts at 3. After a trailing separator
    // `begin` equals the length, which substr accepts, giving an empty last part.
    const std::size_t end = raw.find(useChar, begin);
    if (end == std::string_view::npos) {
      outList.emplace_back(raw.substr(begin));
      return;
    }
    outList.emplace_back(raw.substr(begin, end - begin));
    begin = end + 1;
  }
}

std::optional<int> Tovo::ParseDecimal(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // from_chars takes a minus sign but not a plus sign.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12a", where from_chars stops at the letter. "+-5" kept its plus sign
  // above and fails here, and a number too large for an int sets `error`.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::vector<int> Tovo::SetPercentagesList(const std::vector<int>& intValue) {
  // Weights 2, 0, 3 become 0, 0, 2, 2, 2.
  std::vector<int> list;
  for (std::size_t i = 0; i < intValue.size(); ++i)
    list.insert(list.end(), Entries(intValue[i]), static_cast<int>(i));
  return list;
}

std::vector<int> Tovo::SetPercentagesList(const IdMap<int>& dictionary) {
  std::vector<int> list;
  for (const auto& [key, weight] : dictionary) list.insert(list.end(), Entries(weight), key);
  return list;
}

int Tovo::GetRandomNumberWithPercantageFromZero(const std::vector<int>& percantages, Random& random) {
  return Draw(EachIndex(percantages, 0), random);
}

int Tovo::GetRandomNumberWithPercantageFromOne(const std::vector<int>& percantages, Random& random) {
  return Draw(EachIndex(percantages, 1), random);
}

int Tovo::GetRandomNumberWithPercentageFromZeroWithDictionary(const IdMap<int>& dictionary, Random& random) {
  return Draw(EachKey(dictionary), random);
}

void Tovo::GetCurrentStageRemote(int currentStageIndex,
                                 const std::vector<std::string>& remoteSettingsStringList,
                                 std::vector<int>& outList, bool& outBool) {
  outList.clear();
  const int index = std::max(currentStageIndex, 0);
  // Stages count from 1, so 0 means none; this check also keeps `index - 1` inside the list below.
  outBool = index >= 1 && index <= static_cast<int>(remoteSettingsStringList.size());
  if (!outBool) return;
  std::vector<std::string> parts;
  SplitRawRemoteSettingsStringWithChar(',', remoteSettingsStringList[static_cast<std::size_t>(index - 1)],
                                       parts);
  for (const std::string& part : parts) outList.push_back(ParseDecimal(part).value_or(0));
}

int Tovo::GetRemoteValueWithId(int id, const std::vector<int>& currentStageRemotes) {
  if (id < 0 || id >= static_cast<int>(currentStageRemotes.size())) return -1;
  return currentStageRemotes[static_cast<std::size_t>(id)];
}

glm::vec4 Tovo::DarkColor(const glm::vec4& getColor, int percantage) {
  glm::vec3 hsv = ColorHsv::FromRgb(glm::vec3(getColor));
  if (hsv.z < 0.001f) return getColor;
  // A negative percentage brightens; the value still ends within [0, 1].
  hsv.z = std::clamp(hsv.z * (1.0f - Fraction(percantage)), 0.0f, 1.0f);
  return Opaque(hsv);
}

glm::vec4 Tovo::DeSaturateColor(const glm::vec4& getColor, int percantage) {
  glm::vec3 hsv = ColorHsv::FromRgb(glm::vec3(getColor));
  // A grey has no saturation to scale, so it is returned with its own alpha instead of passing
  // through Opaque.
  if (hsv.y <= 0.0001f) return getColor;
  hsv.y *= 1.0f - Fraction(percantage);
  return Opaque(hsv);
}

glm::vec4 Tovo::SaturateColor(const glm::vec4& getColor, int percantage) {
  glm::vec3 hsv = ColorHsv::FromRgb(glm::vec3(getColor));
  if (hsv.y >= 0.999f) return getColor;
  // The raise is relative to the present saturation: 0.4 raised by 50 percent becomes 0.6, and a
  // grey stays grey.
  hsv.y *= 1.0f + Fraction(percantage);
  return Opaque(hsv);
}

glm::vec4 Tovo::GetComplimentaryColor(const glm::vec4& getColor) {
  glm::vec3 hsv = ColorHsv::FromRgb(glm::vec3(getColor));
  const float degrees = hsv.x * 360.0f;
  // Hue 90 becomes 270 and 200 becomes 20; choosing the direction by half keeps the result on the
  // circle.
  hsv.x = (degrees <= 180.0f ? degrees + 180.0f : degrees - 180.0f) / 360.0f;
  return Opaque(hsv);
}

void Tovo::GetTriadColor(const glm::vec4& inputColor, glm::vec4& secondColor, glm::vec4& thirdColor) {
  // Read in full before either output is written, so an output may be the same variable as the
  // input. Hue 200 gives 320 and then 80.
  const glm::vec3 hsv = ColorHsv::FromRgb(glm::vec3(inputColor));
  const float second = TurnHue(hsv.x * 360.0f, 120.0f);
  const float third = TurnHue(second, 120.0f);
  secondColor = Opaque({second / 360.0f, hsv.y, hsv.z});
  thirdColor = Opaque({third / 360.0f, hsv.y, hsv.z});
}

}  // namespace whirl
