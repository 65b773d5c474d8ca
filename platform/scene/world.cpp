#include "platform/scene/world.h"

#include <algorithm>
#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/content/assets.h"
#include "platform/content/scene_loader.h"
#include "platform/content/type_registry.h"
#include "platform/core/call_scheduler.h"
#include "platform/core/sequence_runner.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/settings/settings_store.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/ui_input.h"

namespace platform {
namespace {

World* gCurrent = nullptr;
uint64_t gNextSerial = 1;

// Every live world, oldest first: when the current one goes, the newest remaining one is current again.
std::vector<World*>& liveWorlds() {
  static std::vector<World*> all;
  return all;
}

// Makes a world current while it runs its own frame, load or teardown, so its handles resolve against it.
class CurrentScope {
 public:
  explicit CurrentScope(World* world) : previous_(gCurrent) { gCurrent = world; }
  ~CurrentScope() { gCurrent = previous_; }
  CurrentScope(const CurrentScope&) = delete;
  CurrentScope& operator=(const CurrentScope&) = delete;

 private:
  World* previous_;
};

}  // namespace

GameObject* resolveObject(const SlotId& id) {
  if (id.isNull() || !gCurrent || gCurrent->serial() != id.worldSerial) return nullptr;
  return gCurrent->resolve(id);
}

Component* resolveComponent(const SlotId& id) {
  if (id.isNull() || !gCurrent || gCurrent->serial() != id.worldSerial) return nullptr;
  return gCurrent->resolveComponentId(id);
}

double sequenceClockTime() { return gCurrent ? gCurrent->time() : 0.0; }
uint64_t sequenceClockFrame() { return gCurrent ? gCurrent->clock().frame() : 0; }

World::World(WorldOptions options)
    : options_(std::move(options)),
      serial_(gNextSerial++),
      screenWidth_(options_.screenWidth),
      screenHeight_(options_.screenHeight) {
  gCurrent = this;
  liveWorlds().push_back(this);
  assets_ = std::make_unique<Assets>();
  if (!options_.contentDir.empty()) assets_->scan(options_.contentDir);
  tweens_ = std::make_unique<TweenService>();
  physics_ = std::make_unique<Physics>();
  input_ = std::make_unique<Input>();
  audio_ = std::make_unique<Audio>(options_.silent);
  settings_ = std::make_unique<SettingsStore>(options_.settingsPath.empty() ? ":memory:" : options_.settingsPath);
  sequences_ = std::make_unique<SequenceRunner>();
  scheduler_ = std::make_unique<CallScheduler>();
}

World::~World() {
  {
    CurrentScope scope(this);
    // Everything goes through the one teardown path, persistent objects and assets included. By index: a
    // destruction hook may create objects, which are torn down too.
    for (size_t i = 0; i < objectOrder_.size(); ++i)
      if (auto* o = resolve(objectOrder_[i]); o && !o->parent()) teardown(*o);
    objectGraveyard_.clear();
    componentGraveyard_.clear();
    objects_.clear();
  }
  auto& live = liveWorlds();
  std::erase(live, this);
  if (gCurrent == this) gCurrent = live.empty() ? nullptr : live.back();
}

World* World::current() { return gCurrent; }
TypeRegistry& World::types() const { return TypeRegistry::global(); }

void World::setScreenSize(int w, int h) {
  screenWidth_ = std::max(1, w);
  screenHeight_ = std::max(1, h);
}

// --- Slots ---------------------------------------------------------------------------------------

SlotId World::allocateObjectSlot(GameObject* object) {
  uint32_t index;
  if (!objectSlots_.free.empty()) {
    index = objectSlots_.free.back();
    objectSlots_.free.pop_back();
  } else {
    index = static_cast<uint32_t>(objectSlots_.slots.size());
    objectSlots_.slots.push_back({nullptr, objectSlots_.firstGeneration});
    objects_.emplace_back();
  }
  objectSlots_.slots[index].ptr = object;
  return {index, objectSlots_.slots[index].generation, serial_};
}

GameObject* World::resolve(const SlotId& id) const {
  if (id.worldSerial != serial_ || id.index >= objectSlots_.slots.size()) return nullptr;
  const auto& s = objectSlots_.slots[id.index];
  return s.generation == id.generation ? s.ptr : nullptr;
}

Component* World::resolveComponentId(const SlotId& id) const {
  if (id.worldSerial != serial_ || id.index >= componentSlots_.slots.size()) return nullptr;
  const auto& s = componentSlots_.slots[id.index];
  return s.generation == id.generation ? s.ptr : nullptr;
}

void World::registerComponent(GameObject& owner, Component& component) {
  uint32_t index;
  if (!componentSlots_.free.empty()) {
    index = componentSlots_.free.back();
    componentSlots_.free.pop_back();
  } else {
    index = static_cast<uint32_t>(componentSlots_.slots.size());
    componentSlots_.slots.push_back({nullptr, componentSlots_.firstGeneration});
  }
  componentSlots_.slots[index].ptr = &component;
  const SlotId id{index, componentSlots_.slots[index].generation, serial_};
  component.attach(&owner, id);
  componentOrder_.push_back(id);
}

// --- Objects -------------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, GameObject* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& object = *owned;
  const SlotId id = allocateObjectSlot(&object);
  object.setSlot(id);
  object.setScene(currentSceneId_);
  objects_[id.index] = std::move(owned);
  objectOrder_.push_back(id);
  if (parent) object.setParent(parent, false);
  return object;
}

void World::copyTree(const GameObject& original, GameObject* parent, std::unordered_map<uint64_t, GameObject*>& remap,
                     std::vector<std::pair<const Component*, Component*>>& copies, GameObject*& root) {
  GameObject& copy = createObject(original.name());
  if (!root) root = &copy;
  copy.setTag(original.tag());
  copy.setActiveRaw(original.activeSelf());
  if (parent) copy.setParent(parent, false);
  copy.setLocalPosition(original.localPosition());
  copy.setLocalEulerAngles(original.localEulerAngles());
  copy.setLocalScale(original.localScale());
  remap[(uint64_t(original.slotId().index) << 32) | original.slotId().generation] = &copy;
  for (auto& c : original.components()) {
    if (c->lifecycle().destroyed) continue;
    const ClassInfo* info = types().of(*c);
    if (!info) {
      logError("\"" + original.name() + "\": a component of an unregistered class cannot be copied; the copy lacks it");
      continue;
    }
    auto made = info->make();
    made->setEnabledSilently(c->enabled());
    Component& added = copy.adoptComponent(std::move(made), false);
    copies.emplace_back(c.get(), &added);
  }
  for (auto& childRef : original.children())
    if (auto* child = childRef.get()) copyTree(*child, &copy, remap, copies, root);
}

GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
  return instantiate(original, original.position(), original.eulerAngles(), parent);
}

GameObject* World::instantiate(const GameObject& original, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
  if (original.destroyed) return nullptr;
  std::unordered_map<uint64_t, GameObject*> remapObjects;
  std::vector<std::pair<const Component*, Component*>> copies;
  GameObject* root = nullptr;
  copyTree(original, nullptr, remapObjects, copies, root);
  if (!root) return nullptr;
  // References inside the copied tree point at the copies; others stay as they were.
  CopyRemap remap;
  for (auto& [key, copy] : remapObjects) {
    SlotId from{uint32_t(key >> 32), uint32_t(key & 0xffffffffu), serial_};
    remap.ids[from] = copy->slotId();
  }
  for (auto& [from, to] : copies) remap.ids[from->slotId()] = to->slotId();
  for (auto& [from, to] : copies)
    if (const ClassInfo* info = types().of(*from))
      for (auto& f : info->fields) f.copy(*to, *from, remap);
  root->setLocalScale(original.localScale());
  if (parent) root->setParent(parent, false);
  root->setPosition(position);
  root->setEulerAngles(eulerAngles);
  runCreationHooks(*root);
  return root;
}

void World::destroy(GameObject& object) {
  if (object.destroyed || object.destroyQueued) return;
  object.destroyQueued = true;
  destroyQueue_.push_back(object.ref());
}

void World::destroyNow(GameObject& object) {
  if (object.destroyed) return;
  teardown(object);
}

void World::destroy(Component& component) {
  if (component.lifecycle().destroyed) return;
  componentDestroyQueue_.push_back(component.slotId());
}

void World::destroyNow(Component& component) {
  if (component.lifecycle().destroyed) return;
  teardownComponent(component);
  GameObject& owner = component.gameObject();
  // An object being torn down walks its own list; it frees its components with itself.
  if (owner.destroyed) return;
  auto& list = owner.mutableComponents();
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &component) {
      componentGraveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
}

void World::teardownComponent(Component& c) {
  auto& life = c.lifecycle();
  if (life.destroyed) return;
  life.destroyed = true;
  sequences_->stopAll(c.slotId());
  scheduler_->cancel(c.slotId());
  if (life.awoken) c.onDestroy();
  componentSlots_.retire(c.slotId().index);
}

// The one teardown path: children first, then tweens, scheduled calls and sequences of each component.
void World::teardown(GameObject& object) {
  if (object.destroyed) return;
  object.destroyed = true;
  for (auto& childRef : std::vector<ObjectRef>(object.children()))
    if (auto* child = childRef.get()) teardown(*child);
  tweens_->stopAll(object.slotId());
  // By index: a destruction hook may add a component to this object, which goes with it.
  auto& comps = object.mutableComponents();
  for (size_t i = 0; i < comps.size(); ++i) teardownComponent(*comps[i]);
  if (auto* p = object.parent()) {
    auto& siblings = p->mutableChildren();
    std::erase_if(siblings, [&](const ObjectRef& r) { return r.id() == object.slotId(); });
  }
  const SlotId id = object.slotId();
  objectSlots_.retire(id.index);
  // Freed at the end of the frame: a hook of this object may still be on the stack.
  objectGraveyard_.push_back(std::move(objects_[id.index]));
}

GameObject* World::find(std::string_view name) const {
  for (auto& id : objectOrder_)
    if (auto* o = resolve(id); o && o->name() == name && o->activeInHierarchy()) return o;
  return nullptr;
}

GameObject* World::findAny(std::string_view name) const {
  for (auto& id : objectOrder_)
    if (auto* o = resolve(id); o && !o->isAsset() && o->name() == name) return o;
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& id : objectOrder_)
    if (auto* o = resolve(id); o && o->tag() == tag && o->activeInHierarchy()) out.push_back(o);
  return out;
}

GameObject* World::findWithComponentType(std::string_view typeName) const {
  for (auto& id : componentOrder_)
    if (auto* c = resolveComponentId(id); c && c->typeName() == typeName && c->gameObject().activeInHierarchy())
      return &c->gameObject();
  return nullptr;
}

std::vector<GameObject*> World::allObjects() const {
  std::vector<GameObject*> out;
  for (auto& id : objectOrder_)
    if (auto* o = resolve(id); o && !o->isAsset()) out.push_back(o);
  return out;
}

// --- Calls by name -------------------------------------------------------------------------------

bool World::callOn(Component& component, std::string_view op, const CallArg& arg) {
  const ClassInfo* info = types().of(component);
  const OperationInfo* o = info ? info->operation(op) : nullptr;
  if (!o) return false;
  switch (arg.kind) {
    case CallArg::Kind::None:
      if (o->noArg) o->noArg(component);
      else if (o->intArg) o->intArg(component, 0);
      else if (o->textArg) o->textArg(component, "");
      break;
    case CallArg::Kind::Int:
      if (o->intArg) o->intArg(component, arg.value);
      else if (o->noArg) o->noArg(component);
      else o->textArg(component, std::to_string(arg.value));
      break;
    case CallArg::Kind::Text:
      if (o->textArg) o->textArg(component, arg.text);
      else if (o->noArg) o->noArg(component);
      else logError("\"" + component.gameObject().name() + "\": operation \"" + std::string(op) +
                    "\" takes an integer, not a text");
      break;
  }
  return true;
}

bool World::sendMessage(GameObject& target, std::string_view op, const CallArg& arg) {
  // Collect first: a call may add or remove components of the target.
  std::vector<CompRef<Component>> receivers;
  for (auto& c : target.components())
    if (!c->lifecycle().destroyed) {
      const ClassInfo* info = types().of(*c);
      if (info && info->operation(op)) receivers.emplace_back(c.get());
    }
  if (receivers.empty()) {
    logError("\"" + target.name() + "\": no component has an operation \"" + std::string(op) + "\"");
    return false;
  }
  for (auto& r : receivers)
    if (auto* c = r.get()) callOn(*c, op, arg);
  return true;
}

// --- Hooks ---------------------------------------------------------------------------------------

void World::queueStart(Component& c) {
  auto& life = c.lifecycle();
  if (life.started || life.startQueued || life.destroyed || !life.awoken) return;
  life.startQueued = true;
  pendingStarts_.push_back(c.slotId());
}

void World::runCreationHooks(GameObject& root) {
  if (root.destroyed || !root.activeInHierarchy()) return;
  // Every creation hook of the tree first, then the starts are queued: nothing starts before all awoke.
  std::vector<CompRef<Component>> awoken;
  std::vector<ObjectRef> stack{root.ref()};
  std::vector<ObjectRef> order;
  while (!stack.empty()) {
    ObjectRef r = stack.back();
    stack.pop_back();
    GameObject* o = r.get();
    if (!o || !o->activeSelf()) continue;
    order.push_back(r);
    auto& kids = o->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  for (auto& r : order) {
    GameObject* o = r.get();
    if (!o || !o->activeInHierarchy()) continue;
    std::vector<CompRef<Component>> comps;
    for (auto& c : o->components()) comps.emplace_back(c.get());
    for (auto& cr : comps) {
      Component* c = cr.get();
      if (!c) continue;
      if (!c->lifecycle().awoken) {
        c->lifecycle().awoken = true;
        c->awake();
      }
      awoken.push_back(cr);
    }
  }
  for (auto& cr : awoken)
    if (Component* c = cr.get(); c && c->enabled()) queueStart(*c);
}

void World::runPendingStarts() {
  while (!pendingStarts_.empty()) {
    std::vector<SlotId> batch;
    batch.swap(pendingStarts_);
    for (auto& id : batch) {
      Component* c = resolveComponentId(id);
      if (!c) continue;
      c->lifecycle().startQueued = false;
      if (c->lifecycle().started) continue;
      // Not active or enabled now: it is queued again when it becomes so.
      if (!c->isActiveAndEnabled()) continue;
      c->lifecycle().started = true;
      c->start();
    }
  }
}

void World::runFrameHooks() {
  const size_t count = componentOrder_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = resolveComponentId(componentOrder_[i]);
    if (c && c->lifecycle().started && c->isActiveAndEnabled()) c->update();
  }
}

void World::processDestroyQueue() {
  // Again while destruction hooks queue more, so everything asked for in this frame goes in this frame.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    std::vector<SlotId> components;
    components.swap(componentDestroyQueue_);
    for (auto& id : components)
      if (Component* c = resolveComponentId(id)) destroyNow(*c);
    std::vector<ObjectRef> objects;
    objects.swap(destroyQueue_);
    for (auto& r : objects)
      if (GameObject* o = r.get()) destroyNow(*o);
  }
}

void World::runFrame(double dt) {
  CurrentScope scope(this);
  clock_.advance(dt);
  runPendingStarts();
  input_->beginFrame();
  dispatchUiPointer(*this);
  physics_->dispatchPointerHooks(*this);
  physics_->step(*this);
  runPendingStarts();
  runFrameHooks();
  sequences_->resumeDue(clock_.time(), clock_.frame());
  scheduler_->runDue(*this, clock_.time());
  tweens_->advance(*this, clock_.deltaTime());
  processDestroyQueue();
  applySceneChange();
  // Nothing of this frame is on the stack any more.
  objectGraveyard_.clear();
  componentGraveyard_.clear();
  // Drop the ids of the dead once they outnumber the living (slots are reused, so count the living).
  const size_t liveComponents = componentSlots_.slots.size() - componentSlots_.free.size();
  if (componentOrder_.size() > 64 && componentOrder_.size() > 2 * liveComponents)
    std::erase_if(componentOrder_, [&](const SlotId& id) { return !resolveComponentId(id); });
  const size_t liveObjects = objectSlots_.slots.size() - objectSlots_.free.size();
  if (objectOrder_.size() > 64 && objectOrder_.size() > 2 * liveObjects)
    std::erase_if(objectOrder_, [&](const SlotId& id) { return !resolve(id); });
}

// --- Scenes --------------------------------------------------------------------------------------

void World::loadScene(std::string name) { pendingScene_ = std::move(name); }

void World::applySceneChange() {
  if (!pendingScene_) return;
  std::string name = std::move(*pendingScene_);
  pendingScene_.reset();
  loadSceneNow(name);
}

void World::unloadAllScenes() {
  for (auto& id : std::vector<SlotId>(objectOrder_)) {
    GameObject* o = resolve(id);
    if (o && !o->parent() && o->scene() >= 0) teardown(*o);
  }
  loadedScenes_.clear();
}

void World::loadSceneNow(const std::string& name) {
  CurrentScope scope(this);
  unloadAllScenes();
  const int sceneId = newSceneId();
  currentSceneId_ = sceneId;
  const std::string path = (std::filesystem::path(options_.contentDir) / "scenes" / (name + ".json")).string();
  // A missing scene still replaces the old ones (the loader logs it): the game goes on in an empty scene.
  loadSceneFile(*this, path, sceneId);
  loadedScenes_.push_back(name);
  // Every creation hook of the scene runs before any start hook.
  for (auto& id : std::vector<SlotId>(objectOrder_))
    if (GameObject* o = resolve(id); o && o->scene() == sceneId && !o->parent()) runCreationHooks(*o);
  // By index over the ones there now: a listener may add another.
  const size_t listeners = sceneListeners_.size();
  for (size_t i = 0; i < listeners; ++i) {
    auto listener = sceneListeners_[i];
    listener(name);
  }
}

void World::onSceneLoaded(std::function<void(const std::string&)> listener) {
  sceneListeners_.push_back(std::move(listener));
}

GameObject* World::loadPrefab(const std::string& name) {
  if (auto it = prefabs_.find(name); it != prefabs_.end())
    if (auto* o = it->second.get()) return o;
  const std::string path = (std::filesystem::path(options_.contentDir) / "prefabs" / (name + ".json")).string();
  if (!std::filesystem::exists(path)) {
    logError("no prefab resource named \"" + name + "\" (" + path + ")");
    return nullptr;
  }
  GameObject* prefab = loadPrefabFile(*this, path);
  if (prefab) prefabs_[name] = prefab->ref();
  return prefab;
}

Camera* World::mainCamera() const {
  Camera* first = nullptr;
  for (auto& id : componentOrder_) {
    auto* cam = dynamic_cast<Camera*>(resolveComponentId(id));
    if (!cam || !cam->isActiveAndEnabled()) continue;
    if (cam->gameObject().tag() == "MainCamera") return cam;
    if (!first) first = cam;
  }
  return first;
}

}  // namespace platform
