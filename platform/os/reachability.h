// Whether the machine could reach the internet, and over what kind of link, judged only from its
// own interfaces and routing table (nothing is sent on the network).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class Reachability { NotReachable, ViaCarrierNetwork, ViaLocalAreaNetwork };

struct InterfaceRecord {
  std::string name;
  bool isUp = false;  // administratively up and with a link
  bool isLoopback = false;
  bool hasAddress = false;  // an IPv4 or IPv6 address beyond link-local
};

// Reads the machine's interfaces and default routes. Failures to read count as not reachable.
Reachability networkReachability();

// The decision itself: reachable only with a default route and a usable (up, non-loopback,
// addressed) interface. A local area interface wins over a carrier one, as a phone prefers
// Wi-Fi; wwan*, wwp*, rmnet*, ccmni* and ppp* are carrier links.
Reachability reachabilityFrom(const std::vector<InterfaceRecord>& interfaces, bool hasDefaultRoute);

// Whether the text of /proc/net/route or /proc/net/ipv6_route holds a usable default route
// (up, not a reject route, not on loopback).
bool ipv4RouteTableHasDefault(std::string_view procNetRoute);
bool ipv6RouteTableHasDefault(std::string_view procNetIpv6Route);

}  // namespace platform
