#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

// GCC before 13 silently double-frees temporaries inside a co_await expression.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ < 13
#error "This compiler miscompiles coroutines. Build with Clang 16 or later, as the presets do."
#endif

namespace moxa {

/// Where a running sequence stands, and what it waits for.
struct Waiting {
  std::coroutine_handle<> step;
  int64_t sinceFrame = 0;
  double untilTime = 0;
  std::function<bool()> untilTrue;
};

/// What a sequence awaits. Every wait lasts at least until the next frame.
struct [[nodiscard]] Wait {
  float duration = 0;
  std::function<bool()> condition;

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> step) {
    *step.promise().waiting = begin(step);
  }
  void await_resume() const {}

 private:
  Waiting begin(std::coroutine_handle<> step);
};

inline Wait seconds(float duration) { return {duration, {}}; }
inline Wait nextFrame() { return seconds(0); }
inline Wait until(std::function<bool()> condition) { return {0, std::move(condition)}; }

namespace detail {

template <class T>
struct Outcome {
  std::optional<T> value;
  void return_value(T result) { value = std::move(result); }
  T take() { return std::move(value).value(); }
};

template <>
struct Outcome<void> {
  void return_void() {}
  void take() {}
};

}  // namespace detail

/// Timed steps written as a coroutine. Nothing happens until a Behaviour runs it or another task awaits it.
template <class T>
class [[nodiscard]] Task {
 public:
  struct Promise : detail::Outcome<T> {
    Waiting* waiting = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;

    struct BackToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
        return self.promise().caller;
      }
    };

    Task get_return_object() { return Task{std::coroutine_handle<Promise>::from_promise(*this)}; }
    std::suspend_always initial_suspend() { return {}; }
    BackToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { fault = std::current_exception(); }
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Task() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  template <class CallerPromise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<CallerPromise> caller) {
    frame_.promise().waiting = caller.promise().waiting;
    frame_.promise().caller = caller;
    return frame_;
  }
  T await_resume() {
    if (frame_.promise().fault) std::rethrow_exception(frame_.promise().fault);
    return frame_.promise().take();
  }

 private:
  friend class Sequences;
  explicit Task(std::coroutine_handle<Promise> frame) : frame_(frame) {}

  std::coroutine_handle<Promise> frame_;
};

using Sequence = Task<void>;

/// Resumes the running sequences.
class Sequences {
 public:
  /// Runs at once up to the first wait.
  void run(Component& owner, Sequence sequence);
  void endAllOf(const Component& owner);
  /// Ends those whose owner's object is no longer active.
  void endOrphans();
  void resumeDue();
  void freeEnded();

 private:
  struct Running {
    Ref<Component> owner;
    Sequence sequence;
    Waiting waiting;
    bool ended = false;
  };

  static void resume(Running& running);

  std::vector<std::unique_ptr<Running>> running_;
};

Sequences& sequences();

namespace detail {

template <class T>
constexpr bool kDangles = std::is_reference_v<T> || std::is_same_v<std::remove_const_t<T>, std::string_view>;

/// A member coroutine's first parameter is its object, which may be a reference if it is a component.
template <class First = int, class... Rest>
constexpr bool ownsItsParameters() {
  return (!kDangles<First> || std::is_base_of_v<Component, std::remove_cvref_t<First>>)&&(!kDangles<Rest> && ...);
}

}  // namespace detail
}  // namespace moxa

template <class T, class... Parameters>
struct std::coroutine_traits<moxa::Task<T>, Parameters...> {
  static_assert(moxa::detail::ownsItsParameters<Parameters...>(),
                "A task outlives its call: write it as a member of a component or as a free function, never as a "
                "lambda, and take its parameters by value.");
  using promise_type = typename moxa::Task<T>::Promise;
};
