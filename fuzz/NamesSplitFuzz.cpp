// The split of the names file on line breaks, and of the tuning's lists on their separators: the
// parts never hold the separator and, joined with it, give the text back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "progression/Tovo.h"

namespace {

void CheckSplit(char separator, std::string_view raw) {
  std::vector<std::string> parts{"left over from before"};
  whirl::Tovo::SplitRawRemoteSettingsStringWithChar(separator, raw, parts);
  WHIRL_FUZZ_CHECK(!parts.empty());
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    WHIRL_FUZZ_CHECK(parts[i].find(separator) == std::string::npos);
    if (i > 0) joined += separator;
    joined += parts[i];
  }
  WHIRL_FUZZ_CHECK(joined == raw);
  for (const std::string& part : parts) (void)whirl::Tovo::ParseDecimal(part);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view raw(reinterpret_cast<const char*>(data), size);
  for (const char separator : {'\n', ',', '/'}) CheckSplit(separator, raw);
  return 0;
}
