#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace moxa {

/// Anything that a Ref can point at.
class Entity {
 public:
  enum class Life { alive, destroyed, freed };

  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { *life_ = Life::freed; }

  bool isDestroyed() const { return *life_ != Life::alive; }

 protected:
  void markDestroyed() { *life_ = Life::destroyed; }

 private:
  template <class T>
  friend class Ref;
  std::shared_ptr<Life> life_ = std::make_shared<Life>(Life::alive);
};

/// A handle that reads as empty once its target is destroyed.
///
/// The target's memory stays until the end of that frame, so code that has just unloaded its own scene can run on.
/// After that, using the handle throws, which ends the one callback or sequence.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target), life_(target ? static_cast<const Entity*>(target)->life_ : nullptr) {}
  template <std::derived_from<T> Derived>
  Ref(const Ref<Derived>& other) : target_(other.isUsable() ? other.target_ : nullptr), life_(other.life_) {}

  explicit operator bool() const { return life_ && *life_ == Entity::Life::alive; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!isUsable()) throw std::logic_error("an empty handle was used");
    return target_;
  }
  /// Null when the handle is empty.
  T* get() const { return *this ? target_ : nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }

 private:
  template <class U>
  friend class Ref;
  bool isUsable() const { return life_ && *life_ != Entity::Life::freed; }

  T* target_ = nullptr;
  std::shared_ptr<const Entity::Life> life_;
};

}  // namespace moxa
