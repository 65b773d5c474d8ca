// Where the game's content folder is when the command line does not say.
#pragma once

#include <string>
#include <vector>

namespace app {

// The places tried, in order: $NAILSALON_CONTENT, ./content, <exe dir>/../../content, <exe dir>/../content,
// and the source tree's content folder the build knows.
std::vector<std::string> contentFolderCandidates();
// The first candidate that is a folder with a scenes/ folder inside; else the first candidate that exists;
// else the source tree's folder (the loader then logs what is missing).
std::string findContentFolder(const std::vector<std::string>& candidates);

}  // namespace app
