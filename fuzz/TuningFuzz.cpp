// The tuning values' parse: any bytes give the values or a reason, never an exception, and values
// that load stay inside the bounds the game relies on.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "content/TuningAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const whirl::TuningAssetResult result = whirl::TuningAsset::Parse(text);
  if (result.ok()) {
    const whirl::TuningAsset& tuning = result.tuning;
    WHIRL_FUZZ_CHECK(tuning.settings.oponnentCount >= 0 &&
                     tuning.settings.oponnentCount <= whirl::TuningAsset::maxOpponentCount);
    WHIRL_FUZZ_CHECK(!tuning.remote.difficultyRaw.empty() && !tuning.remote.arenaPartsRaw.empty());
  }
  return 0;
}
