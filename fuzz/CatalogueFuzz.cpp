// The skin catalogue's parse: any bytes give a catalogue or a reason, never an exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "store/SpinnerMarketList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const whirl::SpinnerMarketListResult result = whirl::SpinnerMarketList::Parse(text);
  if (result.ok()) {
    // Every product of a loaded catalogue is found again by its own id.
    for (const auto& product : result.list.products)
      WHIRL_FUZZ_CHECK(result.list.IndexOf(product.storeID).has_value());
  }
  return 0;
}
