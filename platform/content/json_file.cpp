/*
 * Reads a whole file into memory before parsing it, so a read failure and a syntax error are told
 * apart, and turns parse exceptions into a reason text.
 */
#include "platform/content/json_file.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

bool readJsonFile(const std::string& path, nlohmann::json& out, std::string& why) {
  std::error_code ec;
  std::ifstream in;
  // Checked first because some platforms let a directory be opened as a stream.
  if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
  if (!in.is_open()) {
    why = "cannot read the file";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    why = "cannot read the file";
    return false;
  }
  try {
    out = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    // "[json.exception.parse_error.101] parse error at line 2, ..." without the bracketed id.
    std::string what = e.what();
    if (const size_t close = what.find("] "); !what.empty() && what[0] == '[' && close != std::string::npos)
      what = what.substr(close + 2);
    why = "not valid JSON: " + what;
    // Leaves JSON null after a syntax error.
    out = nullptr;
    return false;
  }
  return true;
}

std::string jsonPointerToken(const std::string& key) {
  std::string out;
  out.reserve(key.size());
  // A single pass keeps the "~" of a new escape from being escaped again: "a/b~c" becomes
  // "a~1b~0c".
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

}  // namespace platform
