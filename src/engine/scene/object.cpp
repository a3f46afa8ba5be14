/*
 * Keeps the tree of objects: who is active, who is whose child, and where each one lies. Showing,
 * hiding and moving go through refreshActive, which updates the flags of a whole branch before the
 * components get their callbacks. Destroying only marks objects and components; sweep frees them
 * later, so pointers held by running code stay valid until then. Positions are relative to the
 * parent, and world transforms are worked out on each call by walking up to the root.
 */
#include "engine/scene/object.h"

#include "engine/scene/scenes.h"
#include "engine/scene/sequence.h"

namespace moxa {

// A scene's root stays hidden while the scene is built, so nothing wakes before the whole scene exists.
Object::Object(Scene& scene, Object* parent, std::string name)
    : scene_(scene),
      parent_(parent),
      name_(std::move(name)),
      shown_(parent != nullptr),
      active_(parent && parent->active_) {
  scenes().names_.add(name_, this);
}

Object::~Object() {
  scenes().names_.remove(name_, this);
  scenes().tags_.remove(tag_, this);
}

void Object::setName(std::string name) {
  // Removed under the old name before it changes, or the index would keep an entry that no later
  // removal finds.
  scenes().names_.remove(name_, this);
  name_ = std::move(name);
  scenes().names_.add(name_, this);
}

void Object::setTag(std::string tag) {
  scenes().tags_.remove(tag_, this);
  tag_ = std::move(tag);
  scenes().tags_.add(tag_, this);
}

void Object::setShown(bool shown) {
  if (shown_ == shown || isDestroyed()) return;
  shown_ = shown;
  refreshActive();
}

void Object::refreshActive() {
  std::vector<Component*> affected;
  updateActive(affected);
  if (affected.empty()) return;
  // Sequences end before the components hear that they are disabled.
  if (!active_) sequences().endOrphans();
  for (Component* component : affected) component->catchUp();
}

void Object::updateActive(std::vector<Component*>& affected) {
  const bool active = shown_ && (!parent_ || parent_->active_);
  // An unchanged object ends the walk: a hidden child of a parent just shown stays inactive, and
  // so does all below it.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->updateActive(affected);
}

void Object::destroy() {
  if (isDestroyed()) return;
  // Hiding comes first, so active components are disabled before any is retired. The marks come
  // last, so onDestroy still finds the branch unmarked.
  hide();
  for (Component* component : componentsInside()) component->retire();
  markTreeDestroyed();
  if (parent_) scenes().sweepLater(*parent_);
}

void Object::markTreeDestroyed() {
  markDestroyed();
  for (const auto& component : components_) component->markDestroyed();
  for (const auto& child : children_) child->markTreeDestroyed();
}

void Object::sweep() {
  std::erase_if(components_, [](const auto& component) { return component->isDestroyed(); });
  std::erase_if(children_, [](const auto& child) { return child->isDestroyed(); });
}

Ref<Object> Object::addChild(std::string name, Vec2 childPosition, Vec2 childSize) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(scene_, this, std::move(name)));
  child.position = childPosition;
  child.size = childSize;
  if (isDestroyed()) child.markDestroyed();
  return &child;
}

void Object::attach(std::unique_ptr<Component> component) {
  component->object_ = this;
  if (isDestroyed()) component->markDestroyed();
  // On an inactive object the component waits instead for refreshActive to reach it.
  if (active_) scenes().wakeSoon(*component);
  components_.push_back(std::move(component));
}

void Object::setParent(const Ref<Object>& parent) {
  if (isDestroyed()) return;
  // An object counts as within itself, so this refuses the object itself and its descendants,
  // which would close a loop.
  if (!parent || !parent_ || &parent->scene_ != &scene_ || parent->isWithin(this)) {
    throw std::logic_error("\"" + name_ + "\" cannot move under that object");
  }
  const Transform local = parent->toWorld().inverse() * toWorld();
  // Worked out while parent_ is still the old parent. If that is turned by 30 degrees and the new
  // one by 10, the object's rotation grows by 20 to look the same.
  const Transform between = parent->toWorld().inverse() * parent_->toWorld();
  position = local.origin;
  rotation += between.degrees();
  scale *= between.scale();

  // Puts this object last among its siblings, so that the next line takes the right pointer.
  bringToFront();
  auto self = std::move(parent_->children_.back());
  parent_->children_.pop_back();
  parent_ = parent.get();
  parent_->children_.push_back(std::move(self));
  refreshActive();
}

List<Ref<Object>> Object::children() const {
  List<Ref<Object>> living;
  for (const auto& child : children_) {
    if (!child->isDestroyed()) living.emplace_back(child.get());
  }
  return living;
}

// Searches depth first: a match deep below the first child wins over the second child itself.
Ref<Object> Object::child(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->isDestroyed()) continue;
    if (child->name_ == name) return child.get();
    if (auto below = child->child(name)) return below;
  }
  return {};
}

void Object::destroyChildren() {
  // The list from children is separate from children_, so callbacks may add or move children
  // during the loop.
  for (const auto& child : children()) child->destroy();
}

bool Object::isWithin(const Ref<Object>& ancestor) const {
  return this == ancestor.get() || (parent_ && parent_->isWithin(ancestor));
}

// Needs a parent, and counts siblings that are destroyed but not yet swept.
int Object::siblingIndex() const {
  const auto& siblings = parent()->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
  auto& siblings = parent()->children_;
  const auto place = siblings.begin() + siblingIndex();
  auto self = std::move(*place);
  siblings.erase(place);
  // Clamped after the removal: with three siblings, an index of 3 becomes 2, which is the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::bringToFront() { setSiblingIndex(static_cast<int>(parent()->children_.size())); }

std::vector<Component*> Object::componentsInside() const {
  std::vector<Component*> found;
  const auto visit = [&](const auto& self, const Object& object) -> void {
    for (const auto& component : object.components_) found.push_back(component.get());
    for (const auto& child : object.children_) self(self, *child);
  };
  visit(visit, *this);
  return found;
}

Transform Object::toParent() const {
  // Yaw shows as a narrower width: 60 degrees halves it, and 180 gives a negative scale that
  // mirrors the object.
  return Transform::of(position, rotation, {yaw == 0 ? scale.x : scale.x * std::cos(glm::radians(yaw)), scale.y});
}

Transform Object::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

Vec2 Object::worldPosition() const { return parent_ ? parent_->toWorld()(position) : position; }

void Object::setWorldPosition(Vec2 world) { position = parent_ ? parent_->toWorld().inverse()(world) : world; }

}  // namespace moxa
