/*
 * Judges the network from three readings: the IPv4 route table, the IPv6 route table and the
 * interface list. networkReachability() gathers them, and the parsers and reachabilityFrom() work
 * only on what they are passed, so they can be run on made-up text and records. A reading that
 * fails gives empty text or an empty list, which leads to NotReachable unless the other route
 * table supplies a default route.
 */
#include "platform/os/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/log/log.h"

namespace platform {
namespace {

constexpr unsigned kRouteUp = 0x0001;      // RTF_UP
constexpr unsigned kRouteReject = 0x0200;  // RTF_REJECT: "unreachable" routes the kernel adds on lo

// Runs of spaces and tabs count as one separator. The views point into the caller's text, which
// has to outlive them.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

template <typename OnLine>
void forEachLine(std::string_view text, OnLine&& onLine) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // Without a final newline, end is npos and substr gives the whole remainder, so the last line
    // is still handled before the break.
    onLine(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

bool parseHex(std::string_view text, unsigned& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The whole text must be hex digits: "0003" gives 3, while "00g3" stops early at the g and is
  // refused.
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

bool allZero(std::string_view hex) {
  return !hex.empty() && std::all_of(hex.begin(), hex.end(), [](char c) { return c == '0'; });
}

bool usableRoute(std::string_view flagsHex, std::string_view iface) {
  unsigned flags = 0;
  // Flags "0003" have the up bit and not the reject bit, so they pass; "0201" is up but also
  // rejecting, so it fails.
  return parseHex(flagsHex, flags) && (flags & kRouteUp) != 0 && (flags & kRouteReject) == 0 && iface != "lo";
}

bool isCarrierName(std::string_view name) {
  constexpr std::string_view kCarrierPrefixes[] = {"wwan", "wwp", "rmnet", "ccmni", "ppp"};
  return std::any_of(std::begin(kCarrierPrefixes), std::end(kCarrierPrefixes),
                     [&](std::string_view prefix) { return name.substr(0, prefix.size()) == prefix; });
}

// Link-local addresses (169.254/16, fe80::/10) exist on every connected port and reach nothing beyond it.
bool isRoutableAddress(const sockaddr* addr) {
  if (addr == nullptr) return false;
  if (addr->sa_family == AF_INET) {
    sockaddr_in in{};
    std::memcpy(&in, addr, sizeof in);
    // The address is stored in network order, so b[0] is the first octet on any processor.
    const auto* b = reinterpret_cast<const unsigned char*>(&in.sin_addr.s_addr);
    return !(b[0] == 169 && b[1] == 254) && !(b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == 0);
  }
  if (addr->sa_family == AF_INET6) {
    sockaddr_in6 in6{};
    std::memcpy(&in6, addr, sizeof in6);
    const unsigned char* b = in6.sin6_addr.s6_addr;
    // A /10 prefix covers the first byte and the top two bits of the second, so fe80 to febf all
    // match: 0xbf & 0xc0 is 0x80.
    return !(b[0] == 0xfe && (b[1] & 0xc0) == 0x80);
  }
  return false;
}

std::vector<InterfaceRecord> readInterfaces() {
  std::vector<InterfaceRecord> records;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) {
    logWarning(std::string("network: cannot list interfaces: ") + std::strerror(errno));
    return records;
  }
  for (const ifaddrs* ifa = list; ifa != nullptr; ifa = ifa->ifa_next) {
    if (ifa->ifa_name == nullptr) continue;
    const std::string_view name = ifa->ifa_name;
    // getifaddrs gives an entry for each address, so one interface can appear several times;
    // entries with the same name are merged into one record.
    auto it = std::find_if(records.begin(), records.end(), [&](const InterfaceRecord& r) { return r.name == name; });
    if (it == records.end()) it = records.insert(records.end(), InterfaceRecord{std::string(name)});
    // RUNNING as well as UP: a wired port with no cable is up but carries nothing.
    it->isUp = (ifa->ifa_flags & IFF_UP) != 0 && (ifa->ifa_flags & IFF_RUNNING) != 0;
    it->isLoopback = (ifa->ifa_flags & IFF_LOOPBACK) != 0;
    // One routable address is enough, and a later link-local or address-less entry must not undo
    // it.
    it->hasAddress = it->hasAddress || isRoutableAddress(ifa->ifa_addr);
  }
  freeifaddrs(list);
  return records;
}

std::string readText(const char* path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

bool ipv4RouteTableHasDefault(std::string_view procNetRoute) {
  // Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT (header line first)
  bool found = false;
  forEachLine(procNetRoute, [&](std::string_view line) {
    const auto f = fields(line);
    if (f.size() < 8 || f[0] == "Iface") return;
    if (f[1] == "00000000" && f[7] == "00000000" && usableRoute(f[3], f[0])) found = true;
  });
  return found;
}

bool ipv6RouteTableHasDefault(std::string_view procNetIpv6Route) {
  // dest dest_len src src_len next_hop metric refcnt use flags iface
  bool found = false;
  forEachLine(procNetIpv6Route, [&](std::string_view line) {
    const auto f = fields(line);
    if (f.size() < 10) return;
    // The prefix length in f[1] has to be zero too, as :: with a longer prefix is not a default
    // route.
    if (f[0].size() == 32 && allZero(f[0]) && f[1] == "00" && usableRoute(f[8], f[9])) found = true;
  });
  return found;
}

Reachability reachabilityFrom(const std::vector<InterfaceRecord>& interfaces, bool hasDefaultRoute) {
  if (!hasDefaultRoute) return Reachability::NotReachable;
  bool carrier = false;
  for (const InterfaceRecord& r : interfaces) {
    if (!r.isUp || r.isLoopback || !r.hasAddress) continue;
    if (!isCarrierName(r.name)) return Reachability::ViaLocalAreaNetwork;
    // The search goes on after a carrier link, since a local area interface later in the list
    // takes precedence.
    carrier = true;
  }
  return carrier ? Reachability::ViaCarrierNetwork : Reachability::NotReachable;
}

Reachability networkReachability() {
  // The IPv6 table is read only when the IPv4 one has no usable default route.
  const bool hasDefaultRoute = ipv4RouteTableHasDefault(readText("/proc/net/route")) ||
                               ipv6RouteTableHasDefault(readText("/proc/net/ipv6_route"));
  return reachabilityFrom(readInterfaces(), hasDefaultRoute);
}

}  // namespace platform
