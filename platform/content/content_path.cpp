/*
 * Turns file paths into short ones starting at the content folder, for messages, and checks scene
 * names. Paths are handled as text, so the files need not exist.
 */
#include "platform/content/content_path.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

fs::path absoluteNormal(const std::string& p) {
  std::error_code ec;
  fs::path out = fs::absolute(fs::path(p), ec);
  if (ec) out = fs::path(p);
  out = out.lexically_normal();
  // "a/b/" names the folder "a/b".
  if (out.has_parent_path() && out.filename().empty()) out = out.parent_path();
  return out;
}

}  // namespace

std::string contentDisplayPath(const std::string& path, const std::string& contentDir) {
  if (path.empty()) return path;
  const fs::path file = absoluteNormal(path);
  if (!contentDir.empty()) {
    const fs::path dir = absoluteNormal(contentDir);
    const fs::path rel = file.lexically_relative(dir);
    // With a content folder /game/content, the file /game/content/sprites/a.svg becomes
    // content/sprites/a.svg. A path outside the folder starts with ".." and falls through.
    if (!rel.empty() && *rel.begin() != ".." && rel != "." && !dir.filename().empty())
      return (dir.filename() / rel).generic_string();
  }
  std::vector<fs::path> parts(file.begin(), file.end());
  // Searches backwards, so the innermost folder called content wins; the last part, the file
  // itself, is not considered.
  for (size_t i = parts.size(); i-- > 1;) {
    if (parts[i - 1] != "content") continue;
    fs::path out = parts[i - 1];
    for (size_t k = i; k < parts.size(); ++k) out /= parts[k];
    return out.generic_string();
  }
  return path;
}

bool isSceneName(std::string_view name) {
  constexpr size_t kMaxSceneName = 200;  // with ".json", within any file system's name limit
  if (name.empty() || name.size() > kMaxSceneName) return false;
  // Dots and slashes are refused, so a name cannot lead to another folder.
  for (const char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'))
      return false;
  return true;
}

std::string notASceneName(std::string_view name) {
  return "\"" + std::string(name) + "\" is not a scene name (letters, digits, _ and -)";
}

}  // namespace platform
