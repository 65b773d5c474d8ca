// The base of every behaviour attached to a scene object, with the hooks the frame loop calls.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/sequence.h"
#include "platform/scene/handle.h"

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
  World& world() const;
  const SlotId& slotId() const { return id_; }
  // The class name the type registry knows it by.
  std::string_view typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Run a timed sequence owned by this component; it ends when the component or its scene goes.
  void startSequence(Sequence sequence);
  // End every timed sequence of this component.
  void stopAllSequences();
  // Call this component's operation `op` by name after `delaySeconds` of game time (dropped if it goes first).
  void invoke(std::string_view op, double delaySeconds);
  void cancelInvokes();

  // Internal state the world keeps; not for game code.
  struct Lifecycle {
    bool awoken = false;
    bool started = false;
    bool destroyed = false;
    bool startQueued = false;
  };
  Lifecycle& lifecycle() { return life_; }
  void attach(GameObject* object, const SlotId& id) {
    object_ = object;
    id_ = id;
  }
  // Set by content and copying without side effects.
  void setEnabledSilently(bool on) { enabled_ = on; }

 private:
  GameObject* object_ = nullptr;
  SlotId id_;
  bool enabled_ = true;
  Lifecycle life_;
};

template <class T>
CompRef<T>::CompRef(const T* component) {
  if (component) id_ = static_cast<const Component*>(component)->slotId();
}

}  // namespace platform
