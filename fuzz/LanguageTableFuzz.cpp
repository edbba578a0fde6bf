// A language table's parse: any bytes give a table or a reason, never an exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "localization/LanguageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const whirl::LanguageTableResult result = whirl::LanguageTable::Parse(text);
  if (!result.ok()) WHIRL_FUZZ_CHECK(!result.error.empty());
  // A code read from anywhere never becomes more than two letters of a file name.
  if (const auto code = whirl::LanguageTable::NormalizeCode(text)) WHIRL_FUZZ_CHECK(code->size() == 2);
  return 0;
}
