// How content files are named in messages: from the content folder on, as "content/scenes/x.json".
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The file's path from its content folder's parent: relative to `contentDir` (prefixed with that folder's
// name) when the file lies inside it, else from the nearest enclosing folder named "content", else as given.
std::string contentDisplayPath(const std::string& path, const std::string& contentDir = "");

// Whether `name` can name a scene: letters, digits, '_' and '-' only, so it stays a file of the scenes folder.
bool isSceneName(std::string_view name);
// Why a scene name is refused, for messages: "\"../x\" is not a scene name (letters, digits, _ and -)".
std::string notASceneName(std::string_view name);

}  // namespace platform
