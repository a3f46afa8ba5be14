/*
 * Keeps the stack of loaded scenes and drives the life of their components. load and loadAlone
 * only queue a change, and applyChanges later builds the scene. Components wait in sleepers_ to be
 * woken, and enlisted ones sit in awake_ and behaviours_. startNewcomers starts the behaviours,
 * forEachRunning calls the started ones, and freeDestroyed drops the destroyed ones from the lists
 * before it sweeps their objects.
 */
#include "engine/scene/scenes.h"

#include <malloc.h>

#include "engine/base/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/view.h"

namespace moxa {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<Object>(*this, nullptr, "")) {}

Ref<Object> Scene::add(std::string name, Vec2 position, Vec2 size) {
  return root_->addChild(std::move(name), position, size);
}

Ref<Object> Scene::addCanvas(std::string name) {
  Ref<Object> canvas = add(std::move(name), kScreenCenter, kScreen);
  canvas->add<Canvas>();
  return canvas;
}

void Catalogue::addScene(const std::string& name, SceneBuilder build) {
  // A repeated name throws before sceneNames grows, so a name never takes up two build positions.
  if (!scenes.emplace(name, std::move(build)).second) throw std::logic_error("two scenes are named " + name);
  sceneNames.push_back(name);
}

void Scenes::Index::add(const std::string& key, Object* object) {
  if (!key.empty()) objects_[key].push_back(object);
}

void Scenes::Index::remove(const std::string& key, Object* object) {
  const auto entry = objects_.find(key);
  if (entry == objects_.end()) return;
  // The others keep their order, which named relies on to return the oldest.
  std::erase(entry->second, object);
  if (entry->second.empty()) objects_.erase(entry);
}

const std::vector<Object*>& Scenes::Index::operator[](const std::string& key) const {
  static const std::vector<Object*> none;
  const auto entry = objects_.find(key);
  return entry == objects_.end() ? none : entry->second;
}

void Scenes::load(const std::string& name) {
  // An unknown name is refused here and never queued; build looks it up with at(), which would
  // throw.
  if (!catalogue_.scenes.contains(name)) return logError("there is no scene \"{}\"", name);
  changes_.emplace_back([this, name] { build(name); });
}

void Scenes::loadAlone(const std::string& name) {
  if (!catalogue_.scenes.contains(name)) return logError("there is no scene \"{}\"", name);
  changes_.emplace_back([this, name] {
    unloadAll();
    active_ = name;
    build(name);
  });
}

void Scenes::unloadInBackground(const std::string& name) {
  changes_.emplace_back([this, name] { unload(name); });
}

void Scenes::unload(const std::string& name) {
  const auto place = std::ranges::find(stack_, name, &Scene::name);
  if (place == stack_.end()) return;
  const Ref<Object> root = (*place)->root();
  // The scene is kept alive in unloaded_ until freeDestroyed, because its own code may ask for the
  // unload, and because unloadAll passes a name that the scene itself owns.
  unloaded_.push_back(std::move(*place));
  stack_.erase(place);
  root->destroy();
}

void Scenes::unloadAll() {
  while (!stack_.empty()) unload(stack_.back()->name());
}

void Scenes::build(const std::string& name) {
  // On the stack before its builder runs, so that picture() and clip() already find what the scene
  // provides. The reference survives growth of the stack, which holds pointers.
  Scene& scene = *stack_.emplace_back(std::make_unique<Scene>(name));
  guarded(scene.root().get(), [&] { catalogue_.scenes.at(name)(scene); });
  ++loadCount_;
  scene.root()->show();
}

void Scenes::applyChanges() {
  // The queue is emptied first, so a change requested by one of these waits for the next call.
  for (const auto& change : std::exchange(changes_, {})) change();
}

std::string Scenes::nameAt(int position) const {
  return position >= 0 && position < count() ? stack_[position]->name() : "";
}

List<std::string> Scenes::names() const {
  List<std::string> names;
  for (const auto& scene : stack_) names.push_back(scene->name());
  return names;
}

Ref<Object> Scenes::instantiate(const std::string& templateName, Ref<Object> parent) {
  const auto build = catalogue_.templates.find(templateName);
  if (build == catalogue_.templates.end()) throw std::logic_error("there is no template \"" + templateName + "\"");
  // Without a parent the object goes into the bottom scene; at() throws when none is loaded.
  if (!parent) parent = stack_.at(0)->root();
  Ref<Object> made = parent->addChild(templateName);
  made->hide();
  build->second(made);
  made->show();
  return made;
}

Ref<Object> Scenes::named(const std::string& name) const {
  const auto& candidates = names_[name];
  const auto found = std::ranges::find_if(candidates, &Object::isActive);
  return found == candidates.end() ? nullptr : *found;
}

List<Ref<Object>> Scenes::tagged(const std::string& tag) const {
  List<Ref<Object>> found;
  for (Object* object : tags_[tag]) {
    if (object->isActive()) found.emplace_back(object);
  }
  return found;
}

void Scenes::enlist(Component& component) {
  awake_.push_back(&component);
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviours_.push_back(behaviour);
}

void Scenes::wakeNewcomers() {
  // Waking a component can add more sleepers, so batches are taken until none are left.
  while (!sleepers_.empty()) {
    for (const auto& component : std::exchange(sleepers_, {})) {
      if (component) component->catchUp();
    }
  }
}

// Callbacks add behaviours while these two loops run, hence the indices.
void Scenes::startNewcomers() {
  wakeNewcomers();
  for (size_t i = 0; i < behaviours_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Behaviour& behaviour = *behaviours_[i];
    // A behaviour that is not live yet stays unstarted and is tried again on the next call.
    if (behaviour.started_ || !behaviour.isLive()) continue;
    behaviour.started_ = true;
    guarded(behaviour.object_, [&] { behaviour.onStart(); });
    // Newcomers that onStart made are woken now, so behaviours enlisted at the end of the list
    // still start in this same pass.
    wakeNewcomers();
  }
}

void Scenes::forEachRunning(void (Behaviour::*callback)()) {
  for (size_t i = 0; i < behaviours_.size(); ++i) {  // NOLINT(modernize-loop-convert)
    Behaviour& behaviour = *behaviours_[i];
    if (behaviour.started_ && behaviour.announced_) guarded(behaviour.object_, [&] { (behaviour.*callback)(); });
  }
}

void Scenes::freeDestroyed() {
  if (littered_.empty() && unloaded_.empty()) return;
  // These lists hold plain pointers, so they must let go before sweep() below.
  std::erase_if(behaviours_, [](const Behaviour* behaviour) { return behaviour->isDestroyed(); });
  std::erase_if(awake_, [](const Component* component) { return component->isDestroyed(); });
  for (const auto& object : std::exchange(littered_, {})) {
    if (object) object->sweep();
  }
  // What a scene took is free now, but the heaps would keep it from the rest of the system.
  if (!unloaded_.empty()) malloc_trim(0);
  unloaded_.clear();
}

}  // namespace moxa
