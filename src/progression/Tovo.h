// Static helpers of the tuning: splitting a settings text at a separator, weighted draws (each
// candidate counted as many times as its weight, one uniform pick), and hue, saturation and
// brightness tweaks of colours.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/device/Random.h"
#include "progression/IdMap.h"

namespace whirl {

class Tovo {
 public:
  /// The most entries one weight adds to a draw list; a larger weight counts as this. It keeps a
  /// mistyped weight from the tuning panel (say 2147483647) from asking for gigabytes.
  static constexpr int maxWeight = 10000;

  /// `outList` becomes the parts of `raw` between the separators, empty parts kept: "" gives one
  /// empty part, "1,,2" gives "1", "" and "2".
  static void SplitRawRemoteSettingsStringWithChar(char useChar, std::string_view raw,
                                                   std::vector<std::string>& outList);

  /// A decimal integer with an optional sign, surrounding white space allowed; nothing when the
  /// text is not one or does not fit an int. The tuning reads such a failure as 0.
  static std::optional<int> ParseDecimal(std::string_view text);

  /// Each index i, in order, repeated as often as the weight at i (0 or less adds nothing).
  static std::vector<int> SetPercentagesList(const std::vector<int>& intValue);
  /// Each key, in enumeration order, repeated as often as its value.
  static std::vector<int> SetPercentagesList(const IdMap<int>& dictionary);

  // The draws below pick the element that a uniform index into the expanded list would pick,
  // drawing the same single number from `random`, without building the list. A draw over an
  // empty or all-zero list has nothing to pick: it returns 0 and draws nothing.

  /// Index i with chance (weight at i) / (sum of weights).
  static int GetRandomNumberWithPercantageFromZero(const std::vector<int>& percantages, Random& random);
  /// As the previous, but gives i + 1.
  static int GetRandomNumberWithPercantageFromOne(const std::vector<int>& percantages, Random& random);
  /// A key, with chance (its value) / (sum of values).
  static int GetRandomNumberWithPercentageFromZeroWithDictionary(const IdMap<int>& dictionary,
                                                                 Random& random);

  /// The weights of stage `currentStageIndex` (1-based; below 0 reads as 0) of a list of stage
  /// texts: `outList` = its parts split at "," and parsed (0 where a part is not a number) and
  /// `outBool` = true; with no such stage, `outList` is emptied and `outBool` = false.
  static void GetCurrentStageRemote(int currentStageIndex,
                                    const std::vector<std::string>& remoteSettingsStringList,
                                    std::vector<int>& outList, bool& outBool);
  /// The element at `id`, or -1 when `id` is outside the list.
  static int GetRemoteValueWithId(int id, const std::vector<int>& currentStageRemotes);

  // Colours are RGBA with every part in [0, 1]; results have alpha 1 unless returned unchanged.

  /// HSV value lowered by `percantage` percent (raised when negative), kept within [0, 1]; a colour
  /// that is (nearly) black comes back as it is.
  static glm::vec4 DarkColor(const glm::vec4& getColor, int percantage);
  /// Saturation lowered by `percantage` percent; a grey comes back as it is.
  static glm::vec4 DeSaturateColor(const glm::vec4& getColor, int percantage);
  /// Saturation raised by `percantage` percent (at most full); a fully saturated colour comes back
  /// as it is.
  static glm::vec4 SaturateColor(const glm::vec4& getColor, int percantage);
  /// The hue turned half way round the circle, saturation and value kept.
  static glm::vec4 GetComplimentaryColor(const glm::vec4& getColor);
  /// The two colours 120 and 240 degrees of hue away, saturation and value kept.
  static void GetTriadColor(const glm::vec4& inputColor, glm::vec4& secondColor, glm::vec4& thirdColor);
};

}  // namespace whirl
