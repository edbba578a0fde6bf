// A list of listeners a widget calls (a button's click, an input's end of edit). Listeners run in
// the order they were added; one may add or remove listeners while it runs (the change counts
// from the next call).
#pragma once

#include <functional>
#include <vector>

namespace whirl {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) {
    // A copy, so a listener that changes the list does not pull it from under the loop.
    const std::vector<Listener> calling = listeners_;
    for (const Listener& listener : calling) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace whirl
