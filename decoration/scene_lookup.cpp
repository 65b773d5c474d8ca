#include "decoration/scene_lookup.h"

namespace decoration {

platform::GameObject* findNamed(platform::World& world, const char* name, const char* operation) {
  platform::GameObject* o = world.find(name);
  if (!o) platform::logError(std::string(operation) + ": no active object named \"" + name + "\"");
  return o;
}

void play(const platform::CompRef<platform::AudioSource>& source) {
  if (auto* s = source.get()) s->play();
}

void playCallout(const std::vector<platform::CompRef<platform::AudioSource>>& callouts, int index,
                 const char* operation) {
  if (const auto* source = element(callouts, index + 1, operation, "decorationSceneCallouts")) play(*source);
}

}  // namespace decoration
