/*
 * Keeps a handle to each prefab it loads and returns that object while the handle resolves, else
 * reads the file again. Failed loads are not remembered, so a later call retries.
 */
#include "platform/content/prefab_library.h"

#include <filesystem>

#include "platform/content/scene_loader.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace platform {

GameObject* PrefabLibrary::load(const std::string& name) {
  if (auto it = loaded_.find(name); it != loaded_.end())
    if (auto* o = it->second.get()) return o;
  const std::string path = (std::filesystem::path(contentDir_) / "prefabs" / (name + ".json")).string();
  if (!std::filesystem::exists(path)) {
    logError("no prefab resource named \"" + name + "\" (" + path + ")");
    return nullptr;
  }
  // May be non-null although some fields failed to load.
  GameObject* prefab = loadPrefabFile(store_, path);
  if (prefab) loaded_[name] = prefab->ref();
  return prefab;
}

}  // namespace platform
