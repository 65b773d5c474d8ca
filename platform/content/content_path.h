// How content files are named in messages: from the content folder on, as "content/scenes/x.json".
#pragma once

#include <string>

namespace platform {

// The file's path from its content folder's parent: relative to `contentDir` (prefixed with that folder's
// name) when the file lies inside it, else from the nearest enclosing folder named "content", else as given.
std::string contentDisplayPath(const std::string& path, const std::string& contentDir = "");

}  // namespace platform
