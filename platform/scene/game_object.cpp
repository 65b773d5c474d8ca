/*
 * Keeps the object tree and works out world transforms from the local values that each object
 * stores. Nothing in world space is cached: every conversion walks the parent chain again, so a
 * moved parent needs no update of its children. Parents and children are held as handles resolved
 * through the store, which is why walks over children skip those that read as null. Re-parenting
 * changes both sides of the link and is the only place here that does so, and its cycle check is
 * what lets the upward walks end.
 */
#include "platform/scene/game_object.h"

#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Where an object's local space sits in the world: a 2D turn and scale, a translation, and z apart.
struct Frame2D {
  float a = 1, b = 0, c = 0, d = 1;  // x' = a*x + c*y + tx ; y' = b*x + d*y + ty
  float tx = 0, ty = 0;
  float sz = 1, tz = 0;
  float angle = 0;
  Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz}; }
  Vec3 invert(Vec3 p) const {
    const float det = a * d - b * c;
    const float x = p.x - tx, y = p.y - ty;
    // A zero scale on x or y flattens the space, so no inverse exists; x and y come back as 0
    // instead of infinities, while z is still undone by itself.
    if (det == 0) return {0, 0, sz == 0 ? 0 : (p.z - tz) / sz};
    return {(d * x - c * y) / det, (-b * x + a * y) / det, sz == 0 ? 0 : (p.z - tz) / sz};
  }
};

// Builds the frame from the root down: the parent's frame comes first, then the local matrix is
// multiplied on its right. With a parent at (10, 0) turned by 90 degrees, a child at local (2, 0)
// gets tx = 10 and ty = 2.
Frame2D worldFrame(const GameObject& o) {
  Frame2D parent;
  if (const GameObject* p = o.parent()) parent = worldFrame(*p);
  const Vec3 lp = o.localPosition(), ls = o.localScale();
  const float r = o.localEulerAngles().z * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  // Local matrix: translate * rotate * scale.
  const float la = cs * ls.x, lb = sn * ls.x, lc = -sn * ls.y, ld = cs * ls.y;
  Frame2D f;
  f.a = parent.a * la + parent.c * lb;
  f.b = parent.b * la + parent.d * lb;
  f.c = parent.a * lc + parent.c * ld;
  f.d = parent.b * lc + parent.d * ld;
  f.tx = parent.a * lp.x + parent.c * lp.y + parent.tx;
  f.ty = parent.b * lp.x + parent.d * lp.y + parent.ty;
  f.sz = parent.sz * ls.z;
  f.tz = parent.sz * lp.z + parent.tz;
  f.angle = parent.angle + o.localEulerAngles().z;
  return f;
}

}  // namespace

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}
GameObject::~GameObject() = default;

const Services& GameObject::services() const { return world_->services(); }

ObjectRef::ObjectRef(const GameObject* object) {
  if (!object) return;
  id_ = object->slotId();
  link_ = object->world().link();
}

// Every ancestor must have its own flag on, so one inactive parent turns off the whole branch.
// Prefab resources never count as active, whatever their flags say.
bool GameObject::activeInHierarchy() const {
  if (destroyed_ || isAsset()) return false;
  for (const GameObject* o = this; o; o = o->parent())
    if (!o->active_) return false;
  return true;
}

void GameObject::setActive(bool on) {
  if (active_ == on || destroyed_) return;
  active_ = on;
  if (on) world_->runCreationHooks(*this);
}

void GameObject::keepAcrossLoads() {
  if (parent()) setParent(nullptr, true);
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // The whole subtree is marked, since each object carries its own scene id.
    o->scene_ = kPersistentScene;
    for (auto& c : o->children_)
      if (auto* k = c.get()) stack.push_back(k);
  }
}

Vec3 GameObject::position() const { return parent() ? parent()->transformPoint(localPosition_) : localPosition_; }

// Stores the point in the parent's space; under a parent with zero x or y scale, local x and y
// become 0.
void GameObject::setPosition(Vec3 p) { localPosition_ = parent() ? parent()->inverseTransformPoint(p) : p; }

// Adds the angles up the chain without wrapping them: 350 under a parent at 20 reads as 370.
// setEulerAngles subtracts the same sum, so a value set is the value read back.
Vec3 GameObject::eulerAngles() const {
  Vec3 e = localEuler_;
  for (const GameObject* p = parent(); p; p = p->parent()) e = e + p->localEuler_;
  return e;
}

void GameObject::setEulerAngles(Vec3 e) {
  Vec3 parentAngles{};
  if (const GameObject* p = parent()) parentAngles = p->eulerAngles();
  localEuler_ = e - parentAngles;
}

// Multiplies axis by axis and ignores rotation: a child turned by 90 degrees under a parent scaled
// (2, 1, 1) still reports that parent's 2 on x.
Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const GameObject* p = parent(); p; p = p->parent())
    s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

Vec3 GameObject::transformPoint(Vec3 local) const { return worldFrame(*this).apply(local); }
Vec3 GameObject::inverseTransformPoint(Vec3 world) const { return worldFrame(*this).invert(world); }

GameObject* GameObject::parent() const { return parent_.get(); }

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent() || destroyed_) return;
  if (newParent && newParent->destroyed_) {
    logError("\"" + name_ + "\" cannot become a child of the destroyed object \"" + newParent->name() + "\"");
    return;
  }
  if (newParent == this) {
    logError("\"" + name_ + "\" cannot become its own child");
    return;
  }
  // A loop in the parent chain would make worldFrame and the other upward walks run forever.
  for (GameObject* p = newParent; p; p = p->parent())
    if (p == this) {
      logError("\"" + name_ + "\" cannot become a child of its own descendant \"" + newParent->name() + "\"");
      return;
    }
  // Read before parent_ changes, because all three are computed through the old parent.
  const Vec3 pos = position(), angles = eulerAngles(), scale = lossyScale();
  if (GameObject* old = parent()) std::erase_if(old->children_, [&](const ObjectRef& r) { return r.id() == id_; });
  parent_ = newParent ? newParent->ref() : ObjectRef();
  if (newParent) {
    newParent->children_.push_back(ref());
    // An asset keeps its own scene id, which is what marks it as an asset.
    if (!isAsset()) scene_ = newParent->scene_;
  }
  if (keepWorld) {
    setPosition(pos);
    setEulerAngles(angles);
    Vec3 ps{1, 1, 1};
    if (newParent) ps = newParent->lossyScale();
    // A world scale of 3 under a parent scale of 2 becomes a local 1.5. Under a parent scale of 0
    // no local value could restore it, so the 3 is stored as it is.
    auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {safeDiv(scale.x, ps.x), safeDiv(scale.y, ps.y), safeDiv(scale.z, ps.z)};
  }
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) {
    logError("\"" + name_ + "\" has no child number " + std::to_string(index) + " (it has " +
             std::to_string(childCount()) + ")");
    return nullptr;
  }
  return children_[static_cast<size_t>(index)].get();
}

// A plain name is looked for among the direct children first, then depth first below each. In a
// path, the first name must be a direct child, but the last may lie deeper: "panel/button" finds a
// button at any depth under panel. If one child called panel lacks it, the next child of that name
// is tried.
GameObject* GameObject::findChild(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (auto& c : children_) {
    GameObject* k = c.get();
    if (!k) continue;
    if (slash == std::string_view::npos) {
      if (k->name() == head) return k;
    } else if (k->name() == head) {
      if (auto* found = k->findChild(path.substr(slash + 1))) return found;
    }
  }
  if (slash == std::string_view::npos)
    for (auto& c : children_)
      if (GameObject* k = c.get())
        if (auto* found = k->findChild(path)) return found;
  return nullptr;
}

Component& GameObject::adoptComponent(std::unique_ptr<Component> component, bool runCreationHook) {
  Component& c = *component;
  components_.push_back(std::move(component));
  world_->registerComponent(*this, c);
  if (destroyed_) {
    // Torn down at once so no handle outlives the object's memory.
    logError("\"" + name_ + "\" is destroyed; a component added to it is destroyed with it");
    world_->destroyNow(c);
    return c;
  }
  if (runCreationHook && activeInHierarchy()) {
    // Set before the hook runs, so that a setEnabled(true) made inside awake() already sees an
    // awoken component.
    c.life_.awoken = true;
    c.awake();
    // Tested after awake(), which may itself have destroyed or disabled the component; a disabled
    // one is queued when setEnabled turns it on.
    if (!c.life_.destroyed && c.enabled()) world_->queueStart(c);
  }
  return c;
}

}  // namespace platform
