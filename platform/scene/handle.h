// Safe handles to scene objects and components: a slot, a generation and the world they belong to.
// A handle to something destroyed (or to a world that is gone) reads as empty and is never dereferenced.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class World;
class GameObject;
class Component;

struct SlotId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live slot
  uint64_t worldSerial = 0;
  bool isNull() const { return generation == 0; }
  friend bool operator==(const SlotId&, const SlotId&) = default;
};

struct SlotIdHash {
  size_t operator()(const SlotId& id) const noexcept {
    return std::hash<uint64_t>()((uint64_t(id.index) << 32) ^ id.generation ^ (id.worldSerial << 48));
  }
};

// Resolvers, defined by World; they return nullptr for a stale id.
GameObject* resolveObject(const SlotId& id);
Component* resolveComponent(const SlotId& id);

// A reference to a scene object that may be destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* object);  // NOLINT: a pointer converts to a handle implicitly
  GameObject* get() const { return resolveObject(id_); }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  const SlotId& id() const { return id_; }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

 private:
  SlotId id_;
};

// A reference to a component of type T that may be destroyed.
template <class T>
class CompRef {
 public:
  CompRef() = default;
  CompRef(const T* component);  // NOLINT: a pointer converts to a handle implicitly
  T* get() const { return dynamic_cast<T*>(resolveComponent(id_)); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  const SlotId& id() const { return id_; }
  void setId(const SlotId& id) { id_ = id; }
  friend bool operator==(const CompRef& a, const CompRef& b) { return a.id_ == b.id_; }

 private:
  SlotId id_;
};

}  // namespace platform
