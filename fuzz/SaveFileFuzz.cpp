// The save file's parse: any bytes give a record or a reason, never an exception, and a record
// that loads writes out as a text that loads back to the same record.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "data/PlayerDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using whirl::PlayerDataJson;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parse = PlayerDataJson::Parse(text);
  WHIRL_FUZZ_CHECK(parse.record.has_value() == parse.problem.empty());
  if (parse.record) {
    const auto again = PlayerDataJson::Parse(PlayerDataJson::ToText(*parse.record));
    WHIRL_FUZZ_CHECK(again.record && *again.record == *parse.record);
  }
  return 0;
}
