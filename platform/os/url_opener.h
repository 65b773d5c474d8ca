// Opens web addresses in the desktop's browser, after checking they are plain http(s) links.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// True for "http://" or "https://" (any letter case) followed by a host (name, IPv4, or [IPv6]),
// an optional port, then an optional path, query or fragment; printable ASCII only (no spaces or
// control characters). httpsOnly refuses plain http.
bool isAllowedUrl(std::string_view url, bool httpsOnly = false);

// Hands an allowed address to the launcher and returns its answer, without waiting for the
// browser. Refused addresses and launcher failures are logged as errors and return false.
bool openUrl(std::string_view url);

// Replaces what actually starts the browser (tests use this so no real browser opens).
// An empty function puts the desktop's opener back, as resetUrlLauncher does.
void setUrlLauncher(std::function<bool(const std::string&)> launcher);
void resetUrlLauncher();

}  // namespace platform
