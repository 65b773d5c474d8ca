/*
 * Checks a web address and hands it to a replaceable launcher, which by default starts the
 * desktop's opener as a separate process. openUrl() runs isAllowedUrl() first, so a refused
 * address never reaches the launcher. The current launcher is shared state behind a mutex, and it
 * is copied out before it is called.
 */
#include "platform/os/url_opener.h"

#include <charconv>
#include <mutex>
#include <utility>

#include "platform/log/log.h"
#include "platform/os/process_spawn.h"

namespace platform {
namespace {

#if defined(__APPLE__)
constexpr const char* kDesktopOpener = "open";
#else
constexpr const char* kDesktopOpener = "xdg-open";
#endif

// A positive pid shows only that the opener was started, not that a page appeared. The address is
// passed as one argument with no shell, so characters such as & need no quoting.
bool desktopLauncher(const std::string& url) { return spawnDetached({kDesktopOpener, url}) > 0; }

std::mutex& launcherMutex() {
  static std::mutex m;
  return m;
}
// The reference leads to shared state: hold launcherMutex() for as long as it is used.
std::function<bool(const std::string&)>& launcher() {
  static std::function<bool(const std::string&)> current = desktopLauncher;
  return current;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    // Only the text is folded to lower case, so the prefix has to be given in lower case.
    if (c != prefix[i]) return false;
  }
  return true;
}

bool isAlnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool isHostName(std::string_view host) {
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (char c : host) {
    if (!isAlnum(c) && c != '-' && c != '.' && c != '_') return false;
  }
  return true;
}

bool isIpv6Literal(std::string_view inner) {
  if (inner.empty()) return false;
  for (char c : inner) {
    if (!isHex(c) && c != ':' && c != '.') return false;
  }
  return true;
}

bool isPort(std::string_view port) {
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
  // The number must use up the whole text: "80a" stops at the a, and "99999" parses but exceeds
  // 65535.
  return !port.empty() && ec == std::errc() && end == port.data() + port.size() && value >= 1 && value <= 65535;
}

// Log text for a refused address: controls shown as \xNN so the log stays one line.
std::string printable(std::string_view url) {
  constexpr size_t kMaxShown = 200;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < url.size() && i < kMaxShown; ++i) {
    const auto byte = static_cast<unsigned char>(url[i]);
    if (byte >= 0x20 && byte < 0x7f) {
      out += url[i];
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  // The limit counts characters of the address, so escapes can make the result longer than 200.
  if (url.size() > kMaxShown) out += "...";
  return out;
}

}  // namespace

bool isAllowedUrl(std::string_view url, bool httpsOnly) {
  // Printable ASCII only: a real link arrives percent-encoded, and this also shuts out Unicode
  // spaces and look-alike characters.
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) return false;
  }
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (!httpsOnly && startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }

  // The authority ends at the first /, ? or #, or at the end of the text. From "host:8443/a?b" it
  // is "host:8443", later split into host "host" and port "8443".
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // No "user@" part: a link for a child never needs one, and it is the usual way to disguise a host.
  if (authority.find('@') != std::string_view::npos) return false;

  std::string_view host = authority;
  std::string_view port;
  bool hasPort = false;
  // An IPv6 address contains colons itself, so a port is looked for only after the closing
  // bracket.
  if (!authority.empty() && authority.front() == '[') {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos || !isIpv6Literal(authority.substr(1, close - 1))) return false;
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return false;
      hasPort = true;
      port = after.substr(1);
    }
  } else {
    // The split is at the first colon; in "host:1:2" the port becomes "1:2", which isPort()
    // refuses.
    const size_t colon = authority.find(':');
    if (colon != std::string_view::npos) {
      host = authority.substr(0, colon);
      port = authority.substr(colon + 1);
      hasPort = true;
    }
    if (!isHostName(host)) return false;
  }
  // A colon with nothing after it still sets hasPort, so "host:" is refused for its empty port.
  return !hasPort || isPort(port);
}

bool openUrl(std::string_view url) {
  if (!isAllowedUrl(url)) {
    logError("url: refused to open '" + printable(url) + "': only http:// and https:// links to a host are allowed");
    return false;
  }
  std::function<bool(const std::string&)> current;
  {
    std::lock_guard<std::mutex> lock(launcherMutex());
    // The call happens on a copy, outside the lock, so a launcher may itself call setUrlLauncher()
    // without deadlock and a slow one holds up nobody.
    current = launcher();
  }
  const std::string text(url);
  if (!current(text)) {
    logError("url: could not open '" + text + "' in the browser");
    return false;
  }
  return true;
}

void setUrlLauncher(std::function<bool(const std::string&)> replacement) {
  std::lock_guard<std::mutex> lock(launcherMutex());
  launcher() = replacement ? std::move(replacement) : std::function<bool(const std::string&)>(desktopLauncher);
}

void resetUrlLauncher() { setUrlLauncher(nullptr); }

}  // namespace platform
