#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/list.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace moxa {

/// A node of a scene: a named rectangle in its parent's space, with components and children.
///
/// Under a Canvas its world position is its screen position; anywhere else it is in world units under the camera.
class Object final : public Entity {
 public:
  Object(Scene& scene, Object* parent, std::string name);
  ~Object() override;

  Vec2 position{};  ///< Of the pivot, from the parent's pivot.
  Vec2 size{};
  Vec2 scale{1, 1};
  float rotation = 0;  ///< Degrees, anticlockwise.
  float yaw = 0;       ///< Degrees about the vertical axis: at 180 the object faces the other way.
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchor{0.5f, 0.5f};  ///< The point of the parent's rectangle that the anchored position is measured from.
  float opacity = 1;        ///< Fades the children too.
  float squeeze = 1;        ///< Scales what is drawn and nothing else: a button under the finger.
  int sortingOrder = 0;     ///< In the world: added to the parent's; higher is drawn later and tapped first.
  int layer = 0;
  bool blocksTaps = false;  ///< Swallows the taps on its rectangle even though nothing handles them.
  bool clipsChildren = false;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  Scene& scene() const { return scene_; }

  void show() { setShown(true); }
  void hide() { setShown(false); }
  void setShown(bool shown);
  bool isShown() const { return shown_; }
  /// Shown, and so is everything above it.
  bool isActive() const { return active_; }
  void destroy();

  Ref<Object> addChild(std::string name, Vec2 position = {}, Vec2 size = {});
  /// Empty for the root of a scene.
  Ref<Object> parent() const { return parent_; }
  /// Moves under another object of the same scene, staying where it is on screen.
  void setParent(const Ref<Object>& parent);
  List<Ref<Object>> children() const;
  /// The first object of that name below this one, active or not.
  Ref<Object> child(std::string_view name) const;
  void destroyChildren();
  bool isWithin(const Ref<Object>& ancestor) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void bringToFront();

  /// The component wakes once the running callback is over, so its fields can be set first.
  template <class T, class... Args>
  Ref<T> add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added{component.get()};
    attach(std::move(component));
    return added;
  }
  /// Empty when the object has no such component.
  template <class T>
  Ref<T> get() const {
    for (const auto& component : components_) {
      auto* found = dynamic_cast<T*>(component.get());
      if (found && (!found->isDestroyed() || isDestroyed())) return found;
    }
    return {};
  }
  template <class T>
  Ref<T> getOrAdd() {
    const Ref<T> found = get<T>();
    return found ? found : add<T>();
  }
  /// The components of this object and of everything below it, active or not, in drawing order.
  template <class T>
  List<Ref<T>> allInside() const {
    List<Ref<T>> found;
    for (Component* component : componentsInside()) {
      if (auto* match = dynamic_cast<T*>(component); match && !match->isDestroyed()) found.emplace_back(match);
    }
    return found;
  }
  template <class T>
  Ref<T> firstInside() const {
    const auto found = allInside<T>();
    return found.empty() ? Ref<T>{} : found[0];
  }
  /// The live components that implement an interface, such as Tappable. Valid until the end of the frame.
  template <class Interface>
  std::vector<Interface*> listeners() const {
    std::vector<Interface*> found;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<Interface*>(component.get()); match && component->isLive()) found.push_back(match);
    }
    return found;
  }

  Transform toParent() const;
  Transform toWorld() const;
  Vec2 worldPosition() const;
  void setWorldPosition(Vec2 world);
  Vec2 anchoredPosition() const { return position - anchorPoint(); }
  void setAnchoredPosition(Vec2 anchored) { position = anchored + anchorPoint(); }
  /// The rectangle in the object's own space.
  Rect rect() const { return {-pivot * size, (1.f - pivot) * size}; }
  Rect worldRect() const { return toWorld().bounds(rect()); }

  /// For the engine's walks over the tree. Both still hold what was destroyed in this frame.
  const std::vector<std::unique_ptr<Object>>& ownedChildren() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& ownedComponents() const { return components_; }

 private:
  friend class Scenes;

  void attach(std::unique_ptr<Component> component);
  std::vector<Component*> componentsInside() const;
  void refreshActive();
  void updateActive(std::vector<Component*>& affected);
  void markTreeDestroyed();
  void sweep();
  Vec2 anchorPoint() const { return parent_ ? parent_->rect().at(anchor) : Vec2{}; }

  Scene& scene_;
  Object* parent_;
  std::string name_;
  std::string tag_;
  bool shown_;
  bool active_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

}  // namespace moxa
