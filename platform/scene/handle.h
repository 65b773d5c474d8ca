// Safe handles to scene objects and components: a slot id and a link to the store it belongs to.
// A handle to something destroyed (or into a store that is gone) reads as empty and is never dereferenced.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/core/slot_id.h"

namespace platform {

class World;
class GameObject;
class Component;

// A store's lifetime record, shared by the store and every handle into it. When the store goes it cuts
// the link, and every handle made before reads as empty. Counted without atomics: a store and its
// handles are used on one thread at a time (a store built on a loader thread is handed over whole).
class StoreLink {
 public:
  StoreLink() = default;
  // A new record for `store`.
  static StoreLink create(World* store);
  StoreLink(const StoreLink& other) : record_(other.record_) { retain(); }
  StoreLink(StoreLink&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
  StoreLink& operator=(const StoreLink& other) {
    if (record_ != other.record_) {
      release();
      record_ = other.record_;
      retain();
    }
    return *this;
  }
  StoreLink& operator=(StoreLink&& other) noexcept {
    if (this != &other) {
      release();
      record_ = std::exchange(other.record_, nullptr);
    }
    return *this;
  }
  ~StoreLink() { release(); }

  // The store, or nullptr once it is gone.
  World* store() const { return record_ ? record_->store : nullptr; }
  // Called by the store as it goes.
  void cut() {
    if (record_) record_->store = nullptr;
  }
  friend bool operator==(const StoreLink& a, const StoreLink& b) { return a.record_ == b.record_; }

 private:
  struct Record {
    World* store;
    uint32_t refs;
  };
  void retain() {
    if (record_) ++record_->refs;
  }
  void release();
  Record* record_ = nullptr;
};

// Resolvers, defined by the store; nullptr for a stale id or a store that is gone.
GameObject* resolveObject(const StoreLink& link, const SlotId& id);
Component* resolveComponent(const StoreLink& link, const SlotId& id);

// A reference to a scene object that may be destroyed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(const GameObject* object);  // NOLINT: a pointer converts to a handle implicitly
  GameObject* get() const { return id_.isNull() ? nullptr : resolveObject(link_, id_); }
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  const SlotId& id() const { return id_; }
  // A handle to another slot of the same store (copies map references to their copies).
  ObjectRef withId(const SlotId& id) const {
    ObjectRef r;
    r.id_ = id;
    r.link_ = link_;
    return r;
  }
  friend bool operator==(const ObjectRef& a, const ObjectRef& b) {
    return a.id_ == b.id_ && (a.id_.isNull() || a.link_ == b.link_);
  }

 private:
  SlotId id_;
  StoreLink link_;
};

// A reference to a component of type T that may be destroyed.
template <class T>
class CompRef {
 public:
  CompRef() = default;
  CompRef(const T* component);  // NOLINT: a pointer converts to a handle implicitly
  T* get() const { return id_.isNull() ? nullptr : dynamic_cast<T*>(resolveComponent(link_, id_)); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  const SlotId& id() const { return id_; }
  // A handle to another slot of the same store (copies map references to their copies).
  CompRef withId(const SlotId& id) const {
    CompRef r;
    r.id_ = id;
    r.link_ = link_;
    return r;
  }
  friend bool operator==(const CompRef& a, const CompRef& b) {
    return a.id_ == b.id_ && (a.id_.isNull() || a.link_ == b.link_);
  }

 private:
  SlotId id_;
  StoreLink link_;
};

}  // namespace platform
