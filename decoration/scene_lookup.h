// Small safe accessors the decoration operations share: list elements by 1-based number, objects by name,
// sounds and components that content may have left out. Each failure is one clear error line.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "platform/scene/world.h"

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

}  // namespace decoration
