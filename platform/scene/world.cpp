/*
 * Owns the objects of a running game, gives them and their components slot ids, and runs creation,
 * start, frame and destruction hooks. objectAt and componentAt turn an id of index and generation
 * into a pointer, or null once that slot is retired. Teardown runs the hooks and retires the ids,
 * while the memory waits in a graveyard until endFrame. The order lists keep creation order for
 * searches and updates, and may hold dead ids for a while. endFrame must run with no hook on the
 * stack, since it frees that memory and shortens lists that other methods walk by index.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/component_types.h"
#include "platform/scene/copy_remap.h"

namespace platform {

// Yields null both when the link no longer has a store and when the id's generation is out of
// date, so a handle can outlive its object and the store.
GameObject* resolveObject(const StoreLink& link, const SlotId& id) {
  const World* store = link.store();
  return store ? store->objectAt(id) : nullptr;
}

Component* resolveComponent(const StoreLink& link, const SlotId& id) {
  const World* store = link.store();
  return store ? store->componentAt(id) : nullptr;
}

// Reuses the most recently retired slot first. Its generation is left alone here because retire
// has already moved it on.
template <class T>
uint32_t World::SlotTable<T>::allocate(T* ptr) {
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back({nullptr, firstGeneration});
  }
  slots[index].ptr = ptr;
  return index;
}

template <class T>
void World::SlotTable<T>::retire(uint32_t index) {
  Slot& s = slots[index];
  s.ptr = nullptr;
  // Steps of two keep object generations odd and component generations even. An id {5, 1} stops
  // matching once slot 5 moves to 3. Only the even series can land on 0: 0xFFFFFFFE + 2 wraps to 0
  // and restarts at 2, while the odd 0xFFFFFFFF wraps to 1.
  s.generation += 2;
  if (s.generation == 0) s.generation = firstGeneration;  // 0 never names a live slot
  free.push_back(index);
}

World::World() : link_(StoreLink::create(this)) {}

World::~World() {
  // Everything goes through the one teardown path, persistent objects and assets included. By index: a
  // destruction hook may create objects, which are torn down too.
  for (size_t i = 0; i < objectOrder_.size(); ++i)
    if (auto* o = objectAt(objectOrder_[i]); o && !o->parent()) teardown(*o);
  objectGraveyard_.clear();
  componentGraveyard_.clear();
  objects_.clear();
  // Cut last, so that handles used by the hooks and destructors above can still reach the store.
  link_.cut();
}

void World::onTeardown(std::function<void(const GameObject&)> object, std::function<void(const Component&)> component) {
  objectGone_ = std::move(object);
  componentGone_ = std::move(component);
}

// --- Slots ---------------------------------------------------------------------------------------

GameObject* World::objectAt(const SlotId& id) const {
  if (id.index >= objectSlots_.slots.size()) return nullptr;
  const auto& s = objectSlots_.slots[id.index];
  return s.generation == id.generation ? s.ptr : nullptr;
}

Component* World::componentAt(const SlotId& id) const {
  if (id.index >= componentSlots_.slots.size()) return nullptr;
  const auto& s = componentSlots_.slots[id.index];
  return s.generation == id.generation ? s.ptr : nullptr;
}

// The table keeps only a raw pointer; the component is owned by its object's list. The id is
// appended to the order list, so a reused slot does not disturb creation order.
void World::registerComponent(GameObject& owner, Component& component) {
  const uint32_t index = componentSlots_.allocate(&component);
  const SlotId id{index, componentSlots_.slots[index].generation};
  component.object_ = &owner;
  component.id_ = id;
  componentOrder_.push_back(id);
}

// --- Objects -------------------------------------------------------------------------------------

GameObject& World::createObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name)));
  GameObject& object = *owned;
  const uint32_t index = objectSlots_.allocate(&object);
  if (objects_.size() <= index) objects_.resize(index + 1);
  const SlotId id{index, objectSlots_.slots[index].generation};
  object.id_ = id;
  object.scene_ = currentSceneId_;
  objects_[index] = std::move(owned);
  objectOrder_.push_back(id);
  // Linked only once the id is set, because a parent's child list holds references that are
  // compared by slot id.
  if (parent) object.setParent(parent, false);
  return object;
}

// Working data of one instantiate call: copyTree fills it while building the tree, and the fields
// are copied from it once every copy has an id.
struct World::CopyState {
  CopyRemap remap;
  std::vector<std::pair<const Component*, Component*>> copies;
  GameObject* root = nullptr;
};

void World::copyTree(const GameObject& original, GameObject* parent, CopyState& state) {
  GameObject& copy = createObject(original.name());
  if (!state.root) state.root = &copy;
  copy.setTag(original.tag());
  copy.active_ = original.activeSelf();
  if (parent) copy.setParent(parent, false);
  copy.setLocalPosition(original.localPosition());
  copy.setLocalEulerAngles(original.localEulerAngles());
  copy.setLocalScale(original.localScale());
  state.remap.ids[original.slotId()] = copy.slotId();
  for (auto& c : original.components()) {
    if (c->isDestroyed()) continue;
    // Without attached types no component can be made, so the copy gets the objects alone and logs
    // an error for each component.
    auto made = types_ ? types_->makeLike(*c) : nullptr;
    if (!made) {
      logError("\"" + original.name() + "\": a component of an unregistered class cannot be copied; the copy lacks it");
      continue;
    }
    made->enabled_ = c->enabled();
    Component& added = copy.adoptComponent(std::move(made), false);
    state.copies.emplace_back(c.get(), &added);
  }
  for (auto& childRef : original.children())
    if (auto* child = childRef.get()) copyTree(*child, &copy, state);
}

GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
  return instantiate(original, original.position(), original.eulerAngles(), parent);
}

GameObject* World::instantiate(const GameObject& original, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
  if (original.destroyed_) return nullptr;
  CopyState state;
  // The copy is built without the requested parent. If that parent lies inside the original,
  // attaching the copy first could make the walk over the children meet the copy itself.
  copyTree(original, nullptr, state);
  if (!state.root) return nullptr;
  // References inside the copied tree point at the copies; others stay as they were.
  for (auto& [from, to] : state.copies) state.remap.ids[from->slotId()] = to->slotId();
  // Runs after all ids are mapped, so a field may refer to an object or component that comes later
  // in the tree. types_ needs no null check: the list is empty unless types_ made a component.
  for (auto& [from, to] : state.copies) types_->copyFields(*to, *from, state.remap);
  GameObject* root = state.root;
  root->setLocalScale(original.localScale());
  if (parent) root->setParent(parent, false);
  // World placement follows parenting, since the parent affects where the local values put the
  // object.
  root->setPosition(position);
  root->setEulerAngles(eulerAngles);
  runCreationHooks(*root);
  return root;
}

void World::destroy(GameObject& object) {
  if (object.destroyed_ || object.destroyQueued_) return;
  object.destroyQueued_ = true;
  // The object stays alive and can still be found until processDestroyQueue runs; the flag keeps
  // it from being queued twice.
  destroyQueue_.push_back(object.ref());
}

void World::destroyNow(GameObject& object) {
  if (object.destroyed_) return;
  teardown(object);
}

void World::destroy(Component& component) {
  if (component.life_.destroyed) return;
  // There is no queued flag here, so an id may be listed twice. The second entry no longer
  // resolves after the first is handled and is skipped.
  componentDestroyQueue_.push_back(component.slotId());
}

void World::destroyNow(Component& component) {
  if (component.life_.destroyed) return;
  teardownComponent(component);
  GameObject& owner = component.gameObject();
  // An object being torn down walks its own list; it frees its components with itself.
  if (owner.destroyed_) return;
  auto& list = owner.components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == &component) {
      // Moved rather than freed, because the component may be destroying itself from one of its
      // own hooks.
      componentGraveyard_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
}

void World::teardownComponent(Component& c) {
  auto& life = c.life_;
  if (life.destroyed) return;
  life.destroyed = true;
  if (componentGone_) componentGone_(c);
  // A component that never had its creation hook gets no destruction hook. The slot is retired
  // afterwards, so componentAt still finds the component during onDestroy.
  if (life.awoken) c.onDestroy();
  componentSlots_.retire(c.slotId().index);
}

// The one teardown path: children first, then tweens, scheduled calls and sequences of each component.
void World::teardown(GameObject& object) {
  if (object.destroyed_) return;
  // Set before any hook runs: it stops a second teardown of the same object, and makes destroyNow
  // for a component leave the list in place while the loop below indexes it.
  object.destroyed_ = true;
  for (auto& childRef : std::vector<ObjectRef>(object.children()))
    if (auto* child = childRef.get()) teardown(*child);
  if (objectGone_) objectGone_(object);
  // By index: a destruction hook may add a component to this object, which goes with it.
  auto& comps = object.components_;
  for (size_t i = 0; i < comps.size(); ++i) teardownComponent(*comps[i]);
  if (auto* p = object.parent())
    std::erase_if(p->children_, [&](const ObjectRef& r) { return r.id() == object.slotId(); });
  const SlotId id = object.slotId();
  objectSlots_.retire(id.index);
  // Freed at the end of the frame: a hook of this object may still be on the stack.
  objectGraveyard_.push_back(std::move(objects_[id.index]));
}

GameObject* World::find(std::string_view name) const {
  // Ids of dead objects may still be listed; objectAt returns null for them and they are passed
  // over.
  for (auto& id : objectOrder_)
    if (auto* o = objectAt(id); o && o->name() == name && o->activeInHierarchy()) return o;
  return nullptr;
}

GameObject* World::findAny(std::string_view name) const {
  for (auto& id : objectOrder_)
    if (auto* o = objectAt(id); o && !o->isAsset() && o->name() == name) return o;
  return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& id : objectOrder_)
    if (auto* o = objectAt(id); o && o->tag() == tag && o->activeInHierarchy()) out.push_back(o);
  return out;
}

GameObject* World::findWithComponentType(std::string_view typeName) const {
  for (auto& id : componentOrder_)
    if (auto* c = componentAt(id); c && c->typeName() == typeName && c->gameObject().activeInHierarchy())
      return &c->gameObject();
  return nullptr;
}

std::vector<GameObject*> World::allObjects() const {
  std::vector<GameObject*> out;
  for (auto& id : objectOrder_)
    if (auto* o = objectAt(id); o && !o->isAsset()) out.push_back(o);
  return out;
}

// --- Hooks ---------------------------------------------------------------------------------------

void World::queueStart(Component& c) {
  auto& life = c.life_;
  // Each component starts at most once and waits in the queue at most once. Whether it is enabled
  // is left to the caller and to runPendingStarts.
  if (life.started || life.startQueued || life.destroyed || !life.awoken) return;
  life.startQueued = true;
  pendingStarts_.push_back(c.slotId());
}

void World::runCreationHooks(GameObject& root) {
  if (root.destroyed_ || !root.activeInHierarchy()) return;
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
    // Pushed in reverse so that the first child is popped first. For children A and B the order is
    // A, A's descendants, then B.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  for (auto& r : order) {
    GameObject* o = r.get();
    // Checked again because an earlier awake hook may have destroyed or deactivated this object.
    if (!o || !o->activeInHierarchy()) continue;
    std::vector<CompRef<Component>> comps;
    // The list is copied as handles, since an awake hook may add or destroy components while it is
    // walked.
    for (auto& c : o->components()) comps.emplace_back(c.get());
    for (auto& cr : comps) {
      Component* c = cr.get();
      if (!c) continue;
      if (!c->life_.awoken) {
        // Marked before the call, so that a nested pass started from awake does not run the hook
        // twice.
        c->life_.awoken = true;
        c->awake();
      }
      // Components that awoke earlier are included too, so one that missed its start while
      // inactive is queued again.
      awoken.push_back(cr);
    }
  }
  for (auto& cr : awoken)
    if (Component* c = cr.get(); c && c->enabled()) queueStart(*c);
}

void World::runPendingStarts() {
  while (!pendingStarts_.empty()) {
    std::vector<SlotId> batch;
    // Swapping lets start hooks queue more starts safely; the outer loop runs those in this same
    // call.
    batch.swap(pendingStarts_);
    for (auto& id : batch) {
      Component* c = componentAt(id);
      if (!c) continue;
      c->life_.startQueued = false;
      if (c->life_.started) continue;
      // Not active or enabled now: it is queued again when it becomes so.
      if (!c->isActiveAndEnabled()) continue;
      c->life_.started = true;
      c->start();
    }
  }
}

void World::runFrameHooks() {
  // The count is fixed up front. With 10 ids listed, a component added during an update lands at
  // index 10 and waits for the next call. Indexing also survives the list's growth.
  const size_t count = componentOrder_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = componentAt(componentOrder_[i]);
    if (c && c->life_.started && c->isActiveAndEnabled()) c->update();
  }
}

void World::processDestroyQueue() {
  // Again while destruction hooks queue more, so everything asked for in this frame goes in this frame.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    std::vector<SlotId> components;
    // Destruction hooks add to the emptied queue, not to the batch being walked. In each round
    // components go before objects.
    components.swap(componentDestroyQueue_);
    for (auto& id : components)
      if (Component* c = componentAt(id)) destroyNow(*c);
    std::vector<ObjectRef> objects;
    objects.swap(destroyQueue_);
    for (auto& r : objects)
      if (GameObject* o = r.get()) destroyNow(*o);
  }
}

void World::endFrame() {
  objectGraveyard_.clear();
  componentGraveyard_.clear();
  // Drop the ids of the dead once they outnumber the living (slots are reused, so count the living).
  if (componentOrder_.size() > 64 && componentOrder_.size() > 2 * componentSlots_.live())
    std::erase_if(componentOrder_, [&](const SlotId& id) { return !componentAt(id); });
  // With 200 ids and 90 live objects, 200 > 180 triggers a sweep down to 90; with 100 live it does
  // not. A sweep thus drops more than half the list, and the survivors keep their order.
  if (objectOrder_.size() > 64 && objectOrder_.size() > 2 * objectSlots_.live())
    std::erase_if(objectOrder_, [&](const SlotId& id) { return !objectAt(id); });
}

// --- Scenes --------------------------------------------------------------------------------------

std::optional<std::string> World::takeSceneRequest() {
  std::optional<std::string> request = std::move(sceneRequest_);
  // A moved-from optional still counts as holding a value, so without the reset the same request
  // would seem to be pending again.
  sceneRequest_.reset();
  return request;
}

int World::replaceScenes(std::string name) {
  // Walks a copy, because destruction hooks may create objects and grow the list.
  for (auto& id : std::vector<SlotId>(objectOrder_)) {
    GameObject* o = objectAt(id);
    // Only roots are torn down here, as teardown takes their children along. Roots with a negative
    // scene id stay.
    if (o && !o->parent() && o->scene() >= 0) teardown(*o);
  }
  loadedScenes_.clear();
  loadedScenes_.push_back(std::move(name));
  // The counter only rises, so the first scene opened here gets 1 and objects kept from before do
  // not match a new scene's id.
  currentSceneId_ = ++lastSceneId_;
  return currentSceneId_;
}

void World::awakeScene(int scene) {
  // Roots awake in creation order. Their starts are only queued, so they wait for
  // runPendingStarts. Objects created by these hooks are not in the copied list and are not
  // visited.
  for (auto& id : std::vector<SlotId>(objectOrder_))
    if (GameObject* o = objectAt(id); o && o->scene() == scene && !o->parent()) runCreationHooks(*o);
}

}  // namespace platform
