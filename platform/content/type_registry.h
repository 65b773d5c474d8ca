// The one place where each component class says its name, its content-set fields and its public operations.
// The content loader, copying and calls by name all read this registry.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/content/field_codec.h"
#include "platform/core/sequence.h"
#include "platform/scene/component.h"
#include "platform/scene/component_types.h"
#include "platform/scene/game_object.h"

namespace platform {

// Whether any component of the object registers an operation of this name.
bool objectOffersOperation(const GameObject& object, std::string_view op);

struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const nlohmann::json&, FieldLoad&)> load;
  std::function<void(Component&, const Component&, const CopyRemap&)> copy;
  std::function<nlohmann::json(const Component&)> show;  // for the automation interface
};

struct OperationInfo {
  std::function<void(Component&)> noArg;
  std::function<void(Component&, int)> intArg;
  std::function<void(Component&, const std::string&)> textArg;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::map<std::string, OperationInfo, std::less<>> operations;
  // Content may give an object only one component of this class; a second is reported and skipped.
  bool onePerObject = false;
  // Checks run once a content file's references are resolved (bindings of controls to operations).
  std::vector<std::function<void(const Component&, const std::string& where, std::vector<std::string>& errors)>> checks;
  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(std::string_view opName) const;
};

// Builder handed to a class's `describe` function.
template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // A content-set field.
  template <class V>
  ClassBuilder& field(std::string name, V T::*member) {
    FieldInfo f;
    f.name = name;
    f.load = [member](Component& c, const nlohmann::json& v, FieldLoad& ctx) {
      return FieldCodec<V>::load(static_cast<T&>(c).*member, v, ctx);
    };
    f.copy = [member](Component& dst, const Component& src, const CopyRemap& remap) {
      FieldCodec<V>::copy(static_cast<T&>(dst).*member, static_cast<const T&>(src).*member, remap);
    };
    f.show = [member](const Component& c) { return FieldCodec<V>::show(static_cast<const T&>(c).*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // At most one component of this class per object in content.
  ClassBuilder& onePerObject() {
    info_.onePerObject = true;
    return *this;
  }

  // Declare that the text field `opField` names an operation on the object in `targetField`; content whose
  // target offers no such operation is reported when it loads.
  ClassBuilder& binding(const std::string& targetField, ObjectRef T::*target, const std::string& opField,
                        std::string T::*opName) {
    info_.checks.push_back([=](const Component& c, const std::string& where, std::vector<std::string>& errors) {
      const T& self = static_cast<const T&>(c);
      const std::string& op = self.*opName;
      GameObject* obj = (self.*target).get();
      if (op.empty() || !obj) return;
      if (!objectOffersOperation(*obj, op))
        errors.push_back(where + "/" + opField + ": \"" + obj->name() + "\" (" + targetField +
                         ") has no component with an operation \"" + op + "\"");
    });
    return *this;
  }

  // A public operation with no argument, one integer or one text; a timed sequence starts on the component.
  ClassBuilder& op(const std::string& name, void (T::*fn)()) {
    info_.operations[name].noArg = [fn](Component& c) { (static_cast<T&>(c).*fn)(); };
    return *this;
  }
  ClassBuilder& op(const std::string& name, void (T::*fn)(int)) {
    info_.operations[name].intArg = [fn](Component& c, int v) { (static_cast<T&>(c).*fn)(v); };
    return *this;
  }
  ClassBuilder& op(const std::string& name, void (T::*fn)(std::string)) {
    info_.operations[name].textArg = [fn](Component& c, const std::string& v) { (static_cast<T&>(c).*fn)(v); };
    return *this;
  }
  ClassBuilder& op(const std::string& name, Sequence (T::*fn)()) {
    info_.operations[name].noArg = [fn](Component& c) { c.startSequence((static_cast<T&>(c).*fn)()); };
    return *this;
  }
  ClassBuilder& op(const std::string& name, Sequence (T::*fn)(int)) {
    info_.operations[name].intArg = [fn](Component& c, int v) { c.startSequence((static_cast<T&>(c).*fn)(v)); };
    return *this;
  }

 private:
  ClassInfo& info_;
};

class TypeRegistry : public ComponentTypes {
 public:
  // The registry of this program.
  static TypeRegistry& global();

  // Register T under `name`; T::describe(ClassBuilder<T>&) lists its fields and operations.
  template <class T>
  void add(const std::string& name) {
    if (byName_.count(name)) return;
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = typeid(T);
    info->make = [] { return std::unique_ptr<Component>(new T()); };
    ClassBuilder<T> builder(*info);
    T::describe(builder);
    byType_[typeid(T)] = info.get();
    byName_[name] = std::move(info);
  }

  const ClassInfo* byName(std::string_view name) const;
  const ClassInfo* of(const Component& component) const;
  std::vector<std::string> names() const;

  // What the object store asks of component classes.
  std::string_view nameOf(const Component& component) const override;
  bool hasOperation(const Component& component, std::string_view op) const override;
  std::unique_ptr<Component> makeLike(const Component& component) const override;
  void copyFields(Component& to, const Component& from, const CopyRemap& remap) const override;

 private:
  std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> byName_;
  std::unordered_map<std::type_index, ClassInfo*> byType_;
};

}  // namespace platform
