// One run of a decoration operation: it finds what the operation touches (objects by name, list elements by
// 1-based number, components), switches components and buttons, plays sounds and starts tweens. Content
// that is missing is never fatal: each miss is one error line that starts with the operation's name.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/game_object.h"
#include "platform/scene/handle.h"
#include "platform/tween/tween_service.h"

class decorationSceneScript;
class Mask_Script;
class PixkitButton;
namespace platform {
class BoxCollider;
class Image;
class ParticleSystem;
class SpriteMask;
class SpriteRenderer;
}  // namespace platform

namespace decoration {

// How error lines name the component types the operations look for.
template <class T>
inline constexpr const char* kComponentName = nullptr;
template <>
inline constexpr const char* kComponentName<platform::BoxCollider> = "BoxCollider";
template <>
inline constexpr const char* kComponentName<platform::Image> = "Image";
template <>
inline constexpr const char* kComponentName<platform::ParticleSystem> = "ParticleSystem";
template <>
inline constexpr const char* kComponentName<platform::SpriteMask> = "SpriteMask";
template <>
inline constexpr const char* kComponentName<platform::SpriteRenderer> = "SpriteRenderer";
template <>
inline constexpr const char* kComponentName<Mask_Script> = "Mask_Script";
template <>
inline constexpr const char* kComponentName<PixkitButton> = "PixkitButton";

// Play the sound if the content gave one.
void play(const platform::CompRef<platform::AudioSource>& source);

// Made at the start of a run from the controller and the name its error lines carry.
class Operation {
 public:
  Operation(const decorationSceneScript& scene, const char* name) : scene_(scene), name_(name) {}

  const char* name() const { return name_; }
  platform::TweenService& tweens() const;
  // One error line "name: what".
  void fail(const std::string& what) const;

  // --- Finding ---
  // The active object of that exact name.
  platform::GameObject* find(const char* objectName) const;
  // Element `number` - 1 of the list.
  template <class T>
  const T* at(const std::vector<T>& list, int number, const char* listName) const;
  // The object a list entry (at 0-based `index`) refers to; an empty entry is reported.
  template <class Ref>
  platform::GameObject* entry(const Ref& ref, const char* listName, size_t index) const;
  // The object of element `number` - 1 of the list.
  template <class Ref>
  platform::GameObject* objectAt(const std::vector<Ref>& list, int number, const char* listName) const;
  // fn(object, index) for every entry of the list that refers to an object.
  template <class Ref, class Fn>
  void forEachObject(const std::vector<Ref>& list, const char* listName, Fn&& fn) const;
  // The object's component of type T; no object is quietly nothing (its miss was reported where it was
  // looked up). `context` says in the error line where the object came from.
  template <class T>
  T* component(platform::GameObject* o, const char* context = nullptr) const;

  // --- Switching ---
  template <class T>
  void setEnabled(platform::GameObject* o, bool on, const char* context = nullptr) const {
    if (T* c = component<T>(o, context)) c->setEnabled(on);
  }
  void enableButton(const char* objectName) const;
  void disableButton(const char* objectName) const;

  // --- Sound and particles ---
  // The controller's voice callout at 0-based `index`.
  void callout(int index) const;
  void playParticles(const char* objectName) const;

  // --- Tweens of objects found by name ---
  void scale(const char* objectName, float to, float seconds, platform::Ease ease) const;
  // World position; axes the target leaves empty keep their values.
  void moveTo(const char* objectName, platform::TweenTarget to, float seconds) const;
  // World z angle in degrees.
  void turnTo(const char* objectName, float angle, float seconds) const;
  void raisePanel(const char* panel, platform::Ease ease = platform::Ease::Linear) const;
  void lowerPanel(const char* panel) const;

 private:
  platform::World& world() const;
  void reportNoComponent(const platform::GameObject& o, const char* typeName, const char* context) const;

  const decorationSceneScript& scene_;
  const char* name_;
};

template <class T>
const T* Operation::at(const std::vector<T>& list, int number, const char* listName) const {
  if (number < 1 || static_cast<size_t>(number) > list.size()) {
    fail(std::to_string(number) + " selects no element of " + listName + " (it has " + std::to_string(list.size()) +
         ")");
    return nullptr;
  }
  return &list[static_cast<size_t>(number) - 1];
}

template <class Ref>
platform::GameObject* Operation::entry(const Ref& ref, const char* listName, size_t index) const {
  if (auto* c = ref.get()) {
    if constexpr (std::is_same_v<Ref, platform::ObjectRef>)
      return c;
    else
      return &c->gameObject();
  }
  fail(std::string(listName) + "[" + std::to_string(index) + "] is empty");
  return nullptr;
}

template <class Ref>
platform::GameObject* Operation::objectAt(const std::vector<Ref>& list, int number, const char* listName) const {
  const Ref* ref = at(list, number, listName);
  return ref ? entry(*ref, listName, static_cast<size_t>(number - 1)) : nullptr;
}

template <class Ref, class Fn>
void Operation::forEachObject(const std::vector<Ref>& list, const char* listName, Fn&& fn) const {
  for (size_t i = 0; i < list.size(); ++i)
    if (platform::GameObject* o = entry(list[i], listName, i)) fn(*o, i);
}

template <class T>
T* Operation::component(platform::GameObject* o, const char* context) const {
  static_assert(kComponentName<T> != nullptr, "give the component type its name in kComponentName");
  if (!o) return nullptr;
  T* c = o->getComponent<T>();
  if (!c) reportNoComponent(*o, kComponentName<T>, context);
  return c;
}

}  // namespace decoration
