// The world: every scene object and component, the loaded scenes, the frame loop and the services the
// components reach. Tests make a fresh World per test; the program makes one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/game_clock.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"

namespace platform {

class TypeRegistry;
class Assets;
class TweenService;
class Physics;
class Input;
class Audio;
class SettingsStore;
class Camera;
class SequenceRunner;
class CallScheduler;

// An argument of a call by name: none, one integer or one text.
struct CallArg {
  enum class Kind { None, Int, Text } kind = Kind::None;
  int value = 0;
  std::string text;
  static CallArg none() { return {}; }
  static CallArg integer(int v) { return {Kind::Int, v, {}}; }
  static CallArg textual(std::string t) { return {Kind::Text, 0, std::move(t)}; }
};

struct WorldOptions {
  std::string contentDir;          // folder with scenes/, prefabs/, sprites/, sounds/
  std::string settingsPath;        // settings store file; empty: kept in memory only
  bool silent = true;              // no audio device
  int screenWidth = 1200, screenHeight = 800;
};

class World {
 public:
  explicit World(WorldOptions options);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // The world that is running now (the last one made that still exists), or nullptr.
  static World* current();
  uint64_t serial() const { return serial_; }
  const WorldOptions& options() const { return options_; }

  // --- Frame loop -----------------------------------------------------------------------------
  // One frame of `dt` seconds: starts, input and pointer hooks, triggers, frame hooks, sequences,
  // scheduled calls, tweens, end-of-frame destruction and scene change. Drawing is the caller's.
  void runFrame(double dt);
  const GameClock& clock() const { return clock_; }
  double time() const { return clock_.time(); }
  double deltaTime() const { return clock_.deltaTime(); }

  // --- Objects --------------------------------------------------------------------------------
  // A new active object at the root of the current scene.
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
      if (auto* c = resolveComponentId(id))
        if (auto* t = dynamic_cast<T*>(c); t && t->gameObject().activeInHierarchy()) out.push_back(t);
    return out;
  }

  // --- Calls by name --------------------------------------------------------------------------
  // Call `op` on every component of `target` that has it. Logs an error when none has. Returns whether any did.
  bool sendMessage(GameObject& target, std::string_view op, const CallArg& arg = {});
  // Call `op` on one component only (used by scheduled calls).
  bool callOn(Component& component, std::string_view op, const CallArg& arg = {});

  // --- Scenes ---------------------------------------------------------------------------------
  // Load a scene by name at the end of this frame, replacing all loaded scenes.
  void loadScene(std::string name);
  // Load it now (used at start-up and by tests).
  void loadSceneNow(const std::string& name);
  const std::vector<std::string>& loadedScenes() const { return loadedScenes_; }
  int currentScene() const { return currentSceneId_; }
  // Called after each scene finished loading, with its name.
  void onSceneLoaded(std::function<void(const std::string&)> listener);
  // A prefab resource by name (content/prefabs/NAME.json), loaded once and kept; nullptr when missing.
  GameObject* loadPrefab(const std::string& name);

  // --- Services -------------------------------------------------------------------------------
  TypeRegistry& types() const;
  Assets& assets() const { return *assets_; }
  TweenService& tweens() const { return *tweens_; }
  Physics& physics() const { return *physics_; }
  Input& input() const { return *input_; }
  Audio& audio() const { return *audio_; }
  SettingsStore& settings() const { return *settings_; }
  SequenceRunner& sequences() const { return *sequences_; }
  CallScheduler& scheduler() const { return *scheduler_; }
  // The main camera: the first active camera tagged "MainCamera", else the first active camera.
  Camera* mainCamera() const;
  // Size of the game view in pixels (the letterboxed area of the window).
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void setScreenSize(int w, int h);

  // --- Internal -------------------------------------------------------------------------------
  GameObject* resolve(const SlotId& id) const;
  Component* resolveComponentId(const SlotId& id) const;
  // Register a component attached to an object; gives it its slot.
  void registerComponent(GameObject& owner, Component& component);
  // Queue the start hook of a component that became active and enabled.
  void queueStart(Component& component);
  void runCreationHooks(GameObject& root);
  void setCurrentSceneForNewObjects(int scene) { currentSceneId_ = scene; }
  int newSceneId() { return ++lastSceneId_; }

 private:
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
    void retire(uint32_t index) {
      Slot& s = slots[index];
      s.ptr = nullptr;
      s.generation += 2;
      if (s.generation == 0) s.generation = firstGeneration;  // 0 never names a live slot
      free.push_back(index);
    }
  };

  SlotId allocateObjectSlot(GameObject* object);
  void teardown(GameObject& object);
  void teardownComponent(Component& component);
  void runPendingStarts();
  void runFrameHooks();
  void processDestroyQueue();
  void applySceneChange();
  void unloadAllScenes();
  void copyTree(const GameObject& original, GameObject* parent, std::unordered_map<uint64_t, GameObject*>& remap,
                std::vector<std::pair<const Component*, Component*>>& copies, GameObject*& root);

  WorldOptions options_;
  uint64_t serial_;
  GameClock clock_;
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
  std::optional<std::string> pendingScene_;
  std::vector<std::string> loadedScenes_;
  int currentSceneId_ = 0;
  int lastSceneId_ = 0;
  std::vector<std::function<void(const std::string&)>> sceneListeners_;
  std::unordered_map<std::string, ObjectRef> prefabs_;
  int screenWidth_, screenHeight_;

  std::unique_ptr<Assets> assets_;
  std::unique_ptr<TweenService> tweens_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<SequenceRunner> sequences_;
  std::unique_ptr<CallScheduler> scheduler_;
};

}  // namespace platform
