#pragma once

#include <exception>
#include <functional>
#include <vector>

namespace moxa {

class Object;

/// Knows which object's code is running, so that a fault can be logged with its scene and name.
class FaultScope {
 public:
  explicit FaultScope(const Object* object) : outer_(current_) { current_ = object ? object : outer_; }
  FaultScope(const FaultScope&) = delete;
  FaultScope& operator=(const FaultScope&) = delete;
  ~FaultScope() { current_ = outer_; }

  static void report(const std::exception& fault);

 private:
  static inline const Object* current_ = nullptr;
  const Object* outer_;
};

/// Runs game code. A fault ends that code alone, with a logged error.
template <class Code>
void guarded(const Object* where, Code&& code) {
  const FaultScope scope{where};
  try {
    code();
  } catch (const std::exception& fault) {
    FaultScope::report(fault);
  }
}

/// Handlers that a scene binds with += and that run in the order bound.
template <class... Args>
class Event {
 public:
  void operator+=(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
  void clear() { handlers_.clear(); }

  void operator()(Args... args) const {
    // A copy, since a handler may bind another.
    for (const auto& handler : std::vector{handlers_}) guarded(nullptr, [&] { handler(args...); });
  }

 private:
  std::vector<std::function<void(Args...)>> handlers_;
};

}  // namespace moxa
