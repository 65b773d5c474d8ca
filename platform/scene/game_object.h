// A scene object: name, tag, active flag, transform with a parent, and its components.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/services.h"

namespace platform {

// Scene id of objects kept across scene loads.
inline constexpr int kPersistentScene = -1;
// Scene id of loaded prefab resources, which are never part of a running scene.
inline constexpr int kAssetScene = -2;

class GameObject {
 public:
  // Objects are made by their store (World::createObject).
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  // The object store it lives in, and the engine's services.
  World& world() const { return *world_; }
  const Services& services() const;
  const SlotId& slotId() const { return id_; }
  ObjectRef ref() const { return ObjectRef(this); }

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return active_; }
  // Whether it has been destroyed (its memory lives on until the end of the frame).
  bool isDestroyed() const { return destroyed_; }
  bool activeInHierarchy() const;
  // Activating an object for the first time runs the creation hooks of its components.
  void setActive(bool on);

  int scene() const { return scene_; }
  bool isAsset() const { return scene_ == kAssetScene; }
  // Keep this object (a root; a child is moved to the root first) when another scene loads.
  void keepAcrossLoads();

  // Transform. Angles are Euler angles in degrees; only z turns the 2D drawing.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 eulerAngles() const;
  void setEulerAngles(Vec3 world);
  // Product of the scales up the parent chain.
  Vec3 lossyScale() const;

  // A point in this object's local space to world space, and back.
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;

  GameObject* parent() const;
  // Re-parent; with keepWorld the world position, angle and scale stay as they are.
  void setParent(GameObject* parent, bool keepWorld = true);
  const std::vector<ObjectRef>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // The child at `index`, or nullptr (with an error line) when there is none.
  GameObject* child(int index) const;
  // A descendant by name, or by a path of names such as "panel/button".
  GameObject* findChild(std::string_view pathOrName) const;

  // Components.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    return out;
  }
  template <class T>
  T* getComponentInChildren() const {
    if (auto* t = getComponent<T>()) return t;
    for (auto& c : children_)
      if (auto* o = c.get())
        if (auto* t = o->getComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  T& addComponent() {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    adoptComponent(std::move(owned));
    return ref;
  }
  // Attach a component made elsewhere (by the type registry); runs its creation hook if the object is
  // active, unless `runCreationHook` is false (content and copies, whose hooks run when the tree is done).
  Component& adoptComponent(std::unique_ptr<Component> component, bool runCreationHook = true);

 private:
  friend class World;
  friend class ObjectRef;

  GameObject(World& world, std::string name);

  bool destroyed_ = false;
  bool destroyQueued_ = false;
  World* world_;
  SlotId id_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  int scene_ = 0;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  ObjectRef parent_;
  std::vector<ObjectRef> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
