#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "engine/scene/object.h"
#include "engine/scene/resources.h"

namespace moxa {

class Behaviour;

class Scene {
 public:
  explicit Scene(std::string name);

  const std::string& name() const { return name_; }
  Ref<Object> root() const { return root_.get(); }
  /// A new object in the world, directly under the root.
  Ref<Object> add(std::string name, Vec2 position = {}, Vec2 size = {});
  /// A new screen-sized canvas. Its children's (0, 0) is the middle of the screen.
  Ref<Object> addCanvas(std::string name = "Canvas");

  /// While the scene is loaded, `clip(path)` and `picture(path)` give these.
  void provide(const std::string& path, const Clip& clip) { clips_[path] = clip.as(path); }
  void provide(const std::string& path, const Picture& picture) { pictures_[path] = picture; }

 private:
  friend class Resources;

  std::string name_;
  std::map<std::string, Clip> clips_;
  std::map<std::string, Picture> pictures_;
  std::unique_ptr<Object> root_;
};

/// Every scene and object template that the app can make, by name. A scene's build position is its place here.
struct Catalogue {
  using SceneBuilder = std::function<void(Scene&)>;
  using TemplateBuilder = std::function<void(Ref<Object>)>;

  List<std::string> sceneNames;
  std::map<std::string, SceneBuilder> scenes;
  std::map<std::string, TemplateBuilder> templates;

  void addScene(const std::string& name, SceneBuilder build);
};

/// The stack of loaded scenes, and the life of everything in them.
class Scenes {
 public:
  explicit Scenes(Catalogue catalogue) : catalogue_(std::move(catalogue)) {}

  /// On top of the stack, from the next frame.
  void load(const std::string& name);
  /// In place of the whole stack, from the next frame.
  void loadAlone(const std::string& name);
  void loadAlone(int buildPosition) { loadAlone(catalogue_.sceneNames[buildPosition]); }
  /// At once. Does nothing if no such scene is loaded.
  void unload(const std::string& name);
  void unloadInBackground(const std::string& name);

  int count() const { return static_cast<int>(stack_.size()); }
  /// Empty text beyond the stack.
  std::string nameAt(int position) const;
  List<std::string> names() const;
  bool isLoaded(const std::string& name) const { return names().contains(name); }
  /// The scene last loaded alone.
  const std::string& activeName() const { return active_; }
  /// How many scenes have been loaded since the app started: it grows with each load.
  int loadCount() const { return loadCount_; }
  bool isChanging() const { return !changes_.empty(); }
  const std::vector<std::unique_ptr<Scene>>& stack() const { return stack_; }
  Catalogue& catalogue() { return catalogue_; }

  /// A new object made from a template, under `parent` or else in the active scene.
  Ref<Object> instantiate(const std::string& templateName, Ref<Object> parent = {});

  Ref<Object> named(const std::string& name) const;
  List<Ref<Object>> tagged(const std::string& tag) const;
  /// Oldest first.
  const std::vector<Component*>& awakeComponents() const { return awake_; }

  // The steps of a frame.
  void applyChanges();
  void startNewcomers();
  void forEachRunning(void (Behaviour::*callback)());
  void freeDestroyed();
  void unloadAll();

 private:
  friend class Component;
  friend class Object;

  class Index {
   public:
    void add(const std::string& key, Object* object);
    void remove(const std::string& key, Object* object);
    const std::vector<Object*>& operator[](const std::string& key) const;

   private:
    std::unordered_map<std::string, std::vector<Object*>> objects_;
  };

  void build(const std::string& name);
  void wakeSoon(Component& component) { sleepers_.emplace_back(&component); }
  void wakeNewcomers();
  void enlist(Component& component);
  void sweepLater(Object& object) { littered_.emplace_back(&object); }

  Catalogue catalogue_;
  Index names_;
  Index tags_;
  std::vector<std::unique_ptr<Scene>> stack_;
  std::vector<std::unique_ptr<Scene>> unloaded_;
  std::vector<std::function<void()>> changes_;
  std::vector<Ref<Component>> sleepers_;
  std::vector<Component*> awake_;
  std::vector<Behaviour*> behaviours_;
  std::vector<Ref<Object>> littered_;
  std::string active_;
  int loadCount_ = 0;
};

Scenes& scenes();

/// The oldest active object of that name in any loaded scene; empty if there is none.
inline Ref<Object> find(const std::string& name) { return scenes().named(name); }

/// That object's component; empty if either is missing.
template <class T>
Ref<T> find(const std::string& name) {
  const Ref<Object> object = find(name);
  return object ? object->get<T>() : Ref<T>{};
}

inline List<Ref<Object>> findTagged(const std::string& tag) { return scenes().tagged(tag); }

/// Every such component on an active object, enabled or not.
template <class T>
List<Ref<T>> findAll() {
  List<Ref<T>> found;
  for (Component* component : scenes().awakeComponents()) {
    auto* match = dynamic_cast<T*>(component);
    if (match && !match->isDestroyed() && match->object()->isActive()) found.emplace_back(match);
  }
  return found;
}

template <class T>
Ref<T> findFirst() {
  const auto found = findAll<T>();
  return found.empty() ? Ref<T>{} : found[0];
}

}  // namespace moxa
