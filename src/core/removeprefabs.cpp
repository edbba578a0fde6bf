/*
 * Empties the whole preference store at start, sparing no key.
 */
#include "core/removeprefabs.h"

#include "platform/device/Device.h"
#include "platform/scene/Scene.h"

namespace whirl {

void removeprefabs::Start() { Device::Of(scene()).preferences.DeleteAll(); }

}  // namespace whirl
