// What the object store needs to know of component classes: their names and how to copy one. The type
// registry above the store supplies it; a store without one copies no components.
#pragma once

#include <memory>
#include <string_view>

namespace platform {

class Component;
struct CopyRemap;

class ComponentTypes {
 public:
  virtual ~ComponentTypes() = default;
  // The name content knows the component's class by; empty when it is not registered.
  virtual std::string_view nameOf(const Component& component) const = 0;
  // Whether the component's class has a public operation of this name.
  virtual bool hasOperation(const Component& component, std::string_view op) const = 0;
  // A fresh component of the same class, its content-set fields not yet copied; nullptr when unregistered.
  virtual std::unique_ptr<Component> makeLike(const Component& component) const = 0;
  // Copy the content-set fields of `from` into `to` (the same class), references mapped through `remap`.
  virtual void copyFields(Component& to, const Component& from, const CopyRemap& remap) const = 0;
};

}  // namespace platform
