// Reading a content file as JSON, with a one-line reason when it cannot be read or parsed.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// The key with which a generated content file names the tool that wrote it; loaders skip it.
inline constexpr const char* kGeneratedByKey = "generatedBy";

// False (with `why` set, e.g. "cannot read the file") when the file is missing, unreadable or not JSON.
bool readJsonFile(const std::string& path, nlohmann::json& out, std::string& why);

// A JSON pointer token: "~" and "/" escaped as in "/objects/0/a~1b".
std::string jsonPointerToken(const std::string& key);

}  // namespace platform
