/*
 * Lists the possible content folders and picks one, first by its scenes/ folder, then by mere
 * existence.
 */
#include "app/content_folder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace app {

std::vector<std::string> contentFolderCandidates() {
  std::vector<std::string> out;
  // A variable set to an empty text counts as unset.
  if (const char* env = std::getenv("NAILSALON_CONTENT"); env && *env) out.emplace_back(env);
  out.emplace_back("content");
  if (char* base = SDL_GetBasePath()) {
    const std::string dir = base;
    // SDL allocates this path, so it is copied and freed; it ends in a separator, so "../" can
    // follow directly.
    SDL_free(base);
    out.push_back(dir + "../../content");
    out.push_back(dir + "../content");
  }
  out.emplace_back(NAILSALON_SOURCE_CONTENT_DIR);
  return out;
}

std::string findContentFolder(const std::vector<std::string>& candidates) {
  namespace fs = std::filesystem;
  // With an error code, an unreadable candidate counts as no folder instead of throwing.
  std::error_code ec;
  for (auto& c : candidates)
    if (fs::is_directory(fs::path(c) / "scenes", ec)) return fs::path(c).lexically_normal().string();
  for (auto& c : candidates)
    if (fs::is_directory(c, ec)) return fs::path(c).lexically_normal().string();
  return NAILSALON_SOURCE_CONTENT_DIR;
}

}  // namespace app
