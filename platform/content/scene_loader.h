// Builds scenes and prefabs from content files into a world, validating everything on the way.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

class World;
class GameObject;

// Objects nested deeper than this are reported and left out, so no content can exhaust the stack; whatever
// else walks content files stops there too.
inline constexpr int kMaxObjectDepth = 64;

struct ContentReport {
  bool parsed = false;              // false: the file could not be read or parsed at all
  std::vector<std::string> errors;  // one line each: "file: /json/pointer: what is wrong"
};

// Create the objects of a scene file under `sceneId`, without running any hooks. Every problem is logged
// as an error line and the rest of the file still loads.
ContentReport loadSceneFile(World& world, const std::string& path, int sceneId);
// The same for a scene file already read (`path` names it in the messages).
ContentReport loadSceneDocument(World& world, const nlohmann::json& doc, const std::string& path, int sceneId);
// Create a prefab file's object as an asset (never part of a running scene); nullptr if it fails.
GameObject* loadPrefabFile(World& world, const std::string& path, ContentReport* report = nullptr);

}  // namespace platform
