#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace moxa {

/// Owns what outlives a scene but not the app, so that a restart in the same process really starts afresh.
class RunState {
 public:
  template <class T>
  T& get() {
    auto& slot = records_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> records_;
};

RunState& runState();

/// The run's one record of this type, made on first use. The game has no other static state.
template <class T>
T& shared() {
  return runState().get<T>();
}

}  // namespace moxa
