// The object store: every scene object and component of a running game, with ids and generations,
// creating, copying, finding and destroying, keeping across scene loads, and the bookkeeping of which
// hooks each component has had. The frame loop above it decides when hooks run; the store runs them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "platform/scene/services.h"

namespace platform {

class ComponentTypes;

class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  // Tears everything down through the one teardown path; handles into it read empty afterwards.
  ~World();

  // What components reach through `services()`, and how component classes are named and copied; both
  // stay with their owner, which outlives the store.
  void attachServices(const Services* services) { services_ = services ? services : &noServices_; }
  const Services& services() const { return *services_; }
  void attachTypes(const ComponentTypes* types) { types_ = types; }
  const ComponentTypes* types() const { return types_; }
  // Called as each object and component goes (the engine stops its tweens, sequences and scheduled calls).
  void onTeardown(std::function<void(const GameObject&)> object, std::function<void(const Component&)> component);

  // --- Objects --------------------------------------------------------------------------------
  // A new active object at the root of the current scene (or under `parent`). No hooks run.
  GameObject& createObject(std::string name, GameObject* parent = nullptr);
  // Copy an object with its children and components (content-set values); references inside the copied
  // tree point at the copies. Without a position the copy takes the original's world position and angle.
  GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Vec3 position, Vec3 eulerAngles, GameObject* parent = nullptr);
  // Destroy at the end of this frame, or at once.
  void destroy(GameObject& object);
  void destroyNow(GameObject& object);
  void destroy(Component& component);
  void destroyNow(Component& component);

  // First active object with exactly this name, or nullptr.
  GameObject* find(std::string_view name) const;
  // First object with this name, active or not (assets excluded).
  GameObject* findAny(std::string_view name) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // First active object carrying a component of the named type.
  GameObject* findWithComponentType(std::string_view typeName) const;
  // Every live object (assets excluded), in creation order.
  std::vector<GameObject*> allObjects() const;
  // Every live component of type T on active objects, in creation order.
  template <class T>
  std::vector<T*> activeComponents() const {
    std::vector<T*> out;
    for (auto& id : componentOrder_)
      if (auto* c = componentAt(id))
        if (auto* t = dynamic_cast<T*>(c); t && t->gameObject().activeInHierarchy()) out.push_back(t);
    return out;
  }

  // Visit every live component of type T on active objects, in creation order, until `visit` returns true.
  template <class T, class Visit>
  void visitActiveComponents(Visit&& visit) const {
    for (auto& id : componentOrder_)
      if (auto* c = componentAt(id))
        if (auto* t = dynamic_cast<T*>(c); t && t->gameObject().activeInHierarchy() && visit(*t)) return;
  }

  // --- Scenes ---------------------------------------------------------------------------------
  // Ask for a scene to be loaded at the end of this frame, replacing all loaded scenes.
  void loadScene(std::string name) { sceneRequest_ = std::move(name); }
  // The scene asked for, taken (the frame loop loads it).
  std::optional<std::string> takeSceneRequest();
  // Tear down every loaded scene (objects kept across loads stay) and open an empty one named `name`,
  // which new objects join; returns its id.
  int replaceScenes(std::string name);
  // New objects join this scene (kAssetScene while a prefab resource is built).
  void setSceneForNewObjects(int scene) { currentSceneId_ = scene; }
  int currentScene() const { return currentSceneId_; }
  const std::vector<std::string>& loadedScenes() const { return loadedScenes_; }
  // Run the creation hooks of every root of the scene (all of them before any start hook).
  void awakeScene(int scene);

  // --- Hooks, in the order the frame loop calls them ------------------------------------------
  // Start hooks of components that became active and enabled since the last call.
  void runPendingStarts();
  // Whether start hooks wait for the next frame.
  bool hasPendingStarts() const { return !pendingStarts_.empty(); }
  // The frame hook of every started, active and enabled component.
  void runFrameHooks();
  // Destroy what was asked for this frame (and what its destruction hooks ask for).
  void processDestroyQueue();
  // Free the memory of what was destroyed: nothing of this frame is on the stack any more.
  void endFrame();

  // --- Handles --------------------------------------------------------------------------------
  GameObject* objectAt(const SlotId& id) const;
  Component* componentAt(const SlotId& id) const;
  const StoreLink& link() const { return link_; }

 private:
  friend class GameObject;
  friend class Component;

  // Object slots count generations 1, 3, 5...; component slots 2, 4, 6...: an object id never equals a
  // component id, so one copy remap can hold both.
  template <class T>
  struct SlotTable {
    struct Slot {
      T* ptr = nullptr;
      uint32_t generation;
    };
    explicit SlotTable(uint32_t first) : firstGeneration(first) {}
    uint32_t firstGeneration;
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
    uint32_t allocate(T* ptr);
    void retire(uint32_t index);
    size_t live() const { return slots.size() - free.size(); }
  };

  void registerComponent(GameObject& owner, Component& component);
  void queueStart(Component& component);
  void runCreationHooks(GameObject& root);
  void teardown(GameObject& object);
  void teardownComponent(Component& component);
  struct CopyState;
  void copyTree(const GameObject& original, GameObject* parent, CopyState& state);

  StoreLink link_;
  Services noServices_;
  const Services* services_ = &noServices_;
  const ComponentTypes* types_ = nullptr;
  std::function<void(const GameObject&)> objectGone_;
  std::function<void(const Component&)> componentGone_;

  SlotTable<GameObject> objectSlots_{1};
  SlotTable<Component> componentSlots_{2};
  std::vector<std::unique_ptr<GameObject>> objects_;  // owned; index = slot
  std::vector<SlotId> objectOrder_;
  std::vector<SlotId> componentOrder_;
  std::vector<SlotId> pendingStarts_;
  std::vector<ObjectRef> destroyQueue_;
  std::vector<SlotId> componentDestroyQueue_;
  std::vector<std::unique_ptr<GameObject>> objectGraveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::optional<std::string> sceneRequest_;
  std::vector<std::string> loadedScenes_;
  int currentSceneId_ = 0;
  int lastSceneId_ = 0;
};

}  // namespace platform
