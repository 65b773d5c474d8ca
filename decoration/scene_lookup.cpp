/*
 * Finds scene objects by name and acts on them, with the caller's operation name passed along as
 * text so that a logged miss says which step hit it. A failed lookup logs and returns null, and
 * the helpers built on it turn that null into a no-op, so callers can chain them without checks.
 */
#include "decoration/scene_lookup.h"

#include "interaction/pixkit_button.h"

namespace decoration {

platform::GameObject* findNamed(platform::World& world, const char* name, const char* operation) {
  platform::GameObject* o = world.find(name);
  if (!o) platform::logError(std::string(operation) + ": no active object named \"" + name + "\"");
  return o;
}

void reportError(const char* operation, const std::string& what) {
  platform::logError(std::string(operation) + ": " + what);
}

void reportNoComponent(const platform::GameObject& o, const char* operation, const char* typeName,
                       const char* context) {
  std::string where = "\"" + o.name() + "\"";
  if (context) where += std::string(" (") + context + ")";
  reportError(operation, where + " has no " + typeName);
}

void setButton(platform::World& world, const char* name, bool on, const char* operation) {
  enableComponent<PixkitButton>(findNamed(world, name, operation), on, operation, "PixkitButton");
}

void scaleNamed(platform::World& world, const char* name, float scale, float seconds, platform::Ease ease,
                const char* operation) {
  if (auto* o = findNamed(world, name, operation))
    world.services().tweens().scale(*o, scale, scale, seconds).ease(ease).loop(platform::LoopType::None);
}

void play(const platform::CompRef<platform::AudioSource>& source) {
  if (auto* s = source.get()) s->play();
}

void playCallout(const std::vector<platform::CompRef<platform::AudioSource>>& callouts, int index,
                 const char* operation) {
  // Index 0 becomes element 1 here. A list that is too short is logged, but an empty entry within
  // it plays nothing and logs nothing.
  if (const auto* source = element(callouts, index + 1, operation, "decorationSceneCallouts")) play(*source);
}

}  // namespace decoration
