// The base of every behaviour attached to a scene object, with the hooks the frame loop calls.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/core/sequence.h"
#include "platform/scene/handle.h"
#include "platform/scene/services.h"

namespace platform {

class BoxCollider;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Hooks. Creation: once, when its object first becomes active. Start: once, before its first frame.
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  // Pointer pressed on, moved while held on, released from the object's collider.
  virtual void onPointerDown() {}
  virtual void onPointerDrag() {}
  virtual void onPointerUp() {}
  // Another collider entered this object's trigger, or this collider entered another's trigger.
  virtual void onTriggerEnter(BoxCollider& /*other*/) {}
  virtual void onDestroy() {}
  // Visible state for the automation interface's `print` (sprite, colour, text...); type and enabled are added.
  virtual void describeState(nlohmann::ordered_json& /*out*/) const {}

  GameObject& gameObject() const { return *object_; }
  // The object store this component's object lives in.
  World& world() const;
  // The engine's services (clock, tweens, input, audio, settings, assets...).
  const Services& services() const;
  const SlotId& slotId() const { return id_; }
  // The class name the type registry knows it by.
  std::string_view typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Whether it has been destroyed (its memory lives on until the end of the frame).
  bool isDestroyed() const { return life_.destroyed; }

  // Run a timed sequence owned by this component; it ends when the component or its scene goes.
  void startSequence(Sequence sequence);
  // End every timed sequence of this component.
  void stopAllSequences();
  // Call this component's operation `op` by name after `delaySeconds` of game time (dropped if it goes first).
  void invoke(std::string_view op, double delaySeconds);
  void cancelInvokes();

 private:
  friend class World;
  friend class GameObject;
  template <class T>
  friend class CompRef;

  // What the store keeps of the hooks this component has had.
  struct Lifecycle {
    bool awoken = false;
    bool started = false;
    bool destroyed = false;
    bool startQueued = false;
  };
  const StoreLink& storeLink() const;

  GameObject* object_ = nullptr;
  SlotId id_;
  bool enabled_ = true;
  Lifecycle life_;
};

template <class T>
CompRef<T>::CompRef(const T* component) {
  if (!component) return;
  const Component* c = component;
  id_ = c->slotId();
  link_ = c->storeLink();
}

}  // namespace platform
