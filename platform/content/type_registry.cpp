/*
 * Looks up component classes, by registered name or by the runtime class of a live component, and
 * applies what they registered. The methods that take a component go through `of`, and an
 * unregistered class yields null, false, an empty name or no copying rather than an error.
 */
#include "platform/content/type_registry.h"

namespace platform {

const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
  for (auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const OperationInfo* ClassInfo::operation(std::string_view opName) const {
  auto it = operations.find(opName);
  return it == operations.end() ? nullptr : &it->second;
}

bool objectOffersOperation(const GameObject& object, std::string_view op) {
  for (auto& c : object.components())
    if (const ClassInfo* info = TypeRegistry::global().of(*c); info && info->operation(op)) return true;
  return false;
}

TypeRegistry& TypeRegistry::global() {
  static TypeRegistry registry;
  return registry;
}

const ClassInfo* TypeRegistry::byName(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const ClassInfo* TypeRegistry::of(const Component& component) const {
  // The match is on the exact class: a class derived from a registered one is not found until it
  // is added itself.
  auto it = byType_.find(typeid(component));
  return it == byType_.end() ? nullptr : it->second;
}

std::string_view TypeRegistry::nameOf(const Component& component) const {
  const ClassInfo* info = of(component);
  return info ? std::string_view(info->name) : std::string_view();
}

bool TypeRegistry::hasOperation(const Component& component, std::string_view op) const {
  const ClassInfo* info = of(component);
  return info && info->operation(op);
}

std::unique_ptr<Component> TypeRegistry::makeLike(const Component& component) const {
  const ClassInfo* info = of(component);
  return info ? info->make() : nullptr;
}

// The field list comes from the class of `from`, and each copier casts both sides to that class
// without a check, so `to` must be of the same class, as `makeLike` gives.
void TypeRegistry::copyFields(Component& to, const Component& from, const CopyRemap& remap) const {
  if (const ClassInfo* info = of(from))
    for (auto& f : info->fields) f.copy(to, from, remap);
}

std::vector<std::string> TypeRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, info] : byName_) out.push_back(name);
  return out;
}

std::string componentTypeName(const std::type_info& type) {
  for (auto& name : TypeRegistry::global().names())
    if (const ClassInfo* info = TypeRegistry::global().byName(name); info && info->type == type) return name;
  // An unregistered class falls back to the compiler's own name for it, which differs between
  // compilers.
  return type.name();
}

}  // namespace platform
