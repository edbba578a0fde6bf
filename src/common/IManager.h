// What every manager offers: a start call without arguments. Managers are started by explicit
// calls in a fixed order at boot, never by the base class.
#pragma once

namespace whirl {

class IManager {
 public:
  virtual ~IManager() = default;
  virtual void Init() = 0;
};

}  // namespace whirl
