// UiEvent: the operations a scene binds to a widget (a button's onClick, a slider's
// onValueChanged), called in the order they were bound.
//
// Owns: the bound calls, each with an id for removal.
// Depends on: Component (every call runs guarded by the widget that fires it).
// Never: lets one failing call stop the others: each runs inside owner.Guarded, so a missing
// reference logs one line naming the widget and the event, and the next call still runs.
// Design decision: Invoke walks a copy of the list, so a call may bind or unbind others (a
// button that removes its own listeners) without disturbing the walk. The cost is one copy per
// invocation, and a call unbound during the walk still runs this once.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

template <typename... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = int;

  ListenerId AddListener(Listener listener) {
    const ListenerId id = nextId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Runs every bound call; `callback` names the event in error lines ("onClick").
  void Invoke(Component& owner, const char* callback, Args... args) const {
    const std::vector<Entry> snapshot = listeners_;
    for (const Entry& entry : snapshot) {
      owner.Guarded(callback, [&] { entry.call(args...); });
    }
  }

 private:
  struct Entry {
    ListenerId id;
    Listener call;
  };
  std::vector<Entry> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine
