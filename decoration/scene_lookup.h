// Small safe accessors the decoration operations share: list elements by 1-based number, objects by name,
// sounds, components and buttons that content may have left out. Each failure is one clear error line.
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"

namespace decoration {

// Element `number` - 1 of `list`, or nullptr (with an error naming the operation, list and number).
template <class T>
const T* element(const std::vector<T>& list, int number, const char* operation, const char* listName) {
  if (number < 1 || static_cast<size_t>(number) > list.size()) {
    platform::logError(std::string(operation) + ": " + std::to_string(number) + " selects no element of " + listName +
                       " (it has " + std::to_string(list.size()) + ")");
    return nullptr;
  }
  return &list[static_cast<size_t>(number) - 1];
}

// The object a reference names, or nullptr; references emptied by content errors are skipped quietly.
inline platform::GameObject* object(const platform::ObjectRef& ref) { return ref.get(); }

// One error line "operation: what".
void reportError(const char* operation, const std::string& what);

// The object of entry `index` (0-based) of a list of object or component references, or nullptr with the
// error "operation: listName[index] is empty".
template <class Ref>
platform::GameObject* entryObject(const Ref& ref, const char* operation, const char* listName, size_t index) {
  if (auto* c = ref.get()) {
    if constexpr (std::is_same_v<Ref, platform::ObjectRef>) return c;
    else return &c->gameObject();
  }
  reportError(operation, std::string(listName) + "[" + std::to_string(index) + "] is empty");
  return nullptr;
}

// The object of element `number` - 1 of a list, or nullptr with one error line for a missing or empty entry.
template <class Ref>
platform::GameObject* elementObject(const std::vector<Ref>& list, int number, const char* operation,
                                    const char* listName) {
  const Ref* ref = element(list, number, operation, listName);
  return ref ? entryObject(*ref, operation, listName, static_cast<size_t>(number - 1)) : nullptr;
}

// An active object by exact name, or nullptr with an error naming the operation.
platform::GameObject* findNamed(platform::World& world, const char* name, const char* operation);

// Play an audio source if the content gave one.
void play(const platform::CompRef<platform::AudioSource>& source);
// Play the callout at 0-based `index` of the list (error if the list is too short).
void playCallout(const std::vector<platform::CompRef<platform::AudioSource>>& callouts, int index, const char* operation);

// Enable or disable a component of type T on the object, if it has one.
template <class T>
void setComponentEnabled(platform::GameObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->getComponent<T>()) c->setEnabled(on);
}

// Logs "operation: \"name\" has no typeName", or "operation: \"name\" (context) has no typeName".
void reportNoComponent(const platform::GameObject& o, const char* operation, const char* typeName,
                       const char* context = nullptr);

// The object's component of type T, or nullptr: quietly for no object, with an error line for no component.
template <class T>
T* componentOf(platform::GameObject* o, const char* operation, const char* typeName, const char* context = nullptr) {
  if (!o) return nullptr;
  T* c = o->getComponent<T>();
  if (!c) reportNoComponent(*o, operation, typeName, context);
  return c;
}

// Enable or disable the object's component of type T, with an error line when it has none.
template <class T>
void enableComponent(platform::GameObject* o, bool on, const char* operation, const char* typeName,
                     const char* context = nullptr) {
  if (auto* c = componentOf<T>(o, operation, typeName, context)) c->setEnabled(on);
}

// Enable or disable the button of the active object named `name`; each thing missing is one error line.
void setButton(platform::World& world, const char* name, bool on, const char* operation);

// Tween the active object named `name` to a uniform scale, once.
void scaleNamed(platform::World& world, const char* name, float scale, float seconds, platform::Ease ease,
                const char* operation);

}  // namespace decoration
