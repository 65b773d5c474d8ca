// Prefab resources by name (content/prefabs/NAME.json): loaded once into the store as assets, never part
// of a running scene, and copied from there.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/scene/handle.h"

namespace platform {

class World;

class PrefabLibrary {
 public:
  // Prefabs come from `contentDir`/prefabs and live in `store`, which outlives the library.
  PrefabLibrary(World& store, std::string contentDir) : store_(store), contentDir_(std::move(contentDir)) {}

  // The prefab named `name`, loaded on first use and kept; nullptr (with an error line) when missing.
  GameObject* load(const std::string& name);

 private:
  World& store_;
  std::string contentDir_;
  std::unordered_map<std::string, ObjectRef> loaded_;
};

}  // namespace platform
