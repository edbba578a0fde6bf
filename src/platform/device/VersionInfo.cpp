/*
 * Hands out the version text that the build supplies through WHIRL_VERSION_TEXT.
 */
#include "platform/device/VersionInfo.h"

namespace whirl {

std::string_view VersionInfo::Text() { return WHIRL_VERSION_TEXT; }

}  // namespace whirl
