/*
 * Checks how the network state is worked out from plain data, so no test depends on the network of
 * the machine it runs on. One table feeds interface records and a default-route flag to the
 * decision. The other two feed text in the layout of the Linux IPv4 and IPv6 route tables to the
 * parsers that look for a default route. Each case carries a name, which is printed when its
 * expectation fails.
 */
#include "platform/os/reachability.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::InterfaceRecord;
using platform::Reachability;

// The three flags are up, loopback and has an address, as the records in the next test show; this
// combination is the one that counts as a connection.
InterfaceRecord usable(std::string name) { return {std::move(name), true, false, true}; }

TEST(ReachabilityTest, DecidesFromInterfacesAndDefaultRoute) {
  // Each of these three records spoils one condition: the first is a loopback, the second is down,
  // the third has no address. A default route must not make up for that.
  const InterfaceRecord loopback{"lo", true, true, true};
  const InterfaceRecord cableOut{"eth0", false, false, true};
  const InterfaceRecord noAddress{"wlan0", true, false, false};
  struct Case {
    const char* name;
    std::vector<InterfaceRecord> interfaces;
    bool hasDefaultRoute;
    Reachability expected;
  };
  const std::vector<Case> cases = {
      {"nothing at all", {}, true, Reachability::NotReachable},
      {"loopback only", {loopback}, true, Reachability::NotReachable},
      {"wired", {loopback, usable("eth0")}, true, Reachability::ViaLocalAreaNetwork},
      {"wi-fi", {usable("wlan0")}, true, Reachability::ViaLocalAreaNetwork},
      {"wired but no default route", {usable("eth0")}, false, Reachability::NotReachable},
      {"port down", {cableOut}, true, Reachability::NotReachable},
      {"up without address", {noAddress}, true, Reachability::NotReachable},
      {"wwan", {loopback, usable("wwan0")}, true, Reachability::ViaCarrierNetwork},
      {"wwp", {usable("wwp0s20f0u6")}, true, Reachability::ViaCarrierNetwork},
      {"rmnet", {usable("rmnet_data0")}, true, Reachability::ViaCarrierNetwork},
      {"ppp", {usable("ppp0")}, true, Reachability::ViaCarrierNetwork},
      {"carrier without default route", {usable("rmnet0")}, false, Reachability::NotReachable},
      {"wi-fi wins over carrier", {usable("wwan0"), usable("wlan0")}, true, Reachability::ViaLocalAreaNetwork},
      {"carrier with dead wi-fi", {usable("wwan0"), noAddress, cableOut}, true, Reachability::ViaCarrierNetwork},
      {"carrier prefix must lead the name", {usable("br-ppp")}, true, Reachability::ViaLocalAreaNetwork},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::reachabilityFrom(c.interfaces, c.hasDefaultRoute), c.expected) << c.name;
  }
}

TEST(ReachabilityTest, FindsIpv4DefaultRoute) {
  const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
  // Addresses are hex in little-endian byte order, so 000200C0 is 192.0.2.0. In the flags, 0001
  // means up, 0002 gateway and 0200 reject: 0003 is a usable gateway route, while 0002 is not up
  // and 0201 is up but rejects. A default needs both destination and mask to be zero.
  const std::string subnet = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  struct Case {
    const char* name;
    std::string table;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"default via gateway", header + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n" + subnet, true},
      {"no trailing newline", header + subnet + "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0", true},
      {"subnet route only", header + subnet, false},
      {"default route not up", header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", false},
      {"reject default", header + "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n", false},
      {"zero destination, non-zero mask", header + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t000000FF\t0\t0\t0\n",
       false},
      {"header only", header, false},
      {"empty", "", false},
      {"garbage and cut lines", "eth0\t00000000\n\n\t\t\nx y z\n" + header.substr(0, 10), false},
      {"bad flags", header + "eth0\t00000000\t010200C0\tzz\t0\t0\t0\t00000000\t0\t0\t0\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ipv4RouteTableHasDefault(c.table), c.expected) << c.name;
}

TEST(ReachabilityTest, FindsIpv6DefaultRoute) {
  const std::string zero = "00000000000000000000000000000000";
  // The columns are destination, prefix length, source, its prefix length, next hop, metric,
  // reference count, use count, flags and device. Prefix lengths are hex, so 40 is 64 bits.
  const std::string local =
      "fe800000000000000000000000000000 40 " + zero + " 00 " + zero + " 00000100 00000002 00000000 00000001     eth0\n";
  // The kernel always lists an unreachable default on lo.
  const std::string unreachable =
      zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200       lo\n";
  const std::string viaGateway =
      zero + " 00 " + zero + " 00 fe800000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n";
  struct Case {
    const char* name;
    std::string table;
    bool expected;
  };
  // The unreachable entry has a zero destination and prefix just like a real default; only its
  // flags, 00200200 with reject set and up clear, tell them apart. The cut line ends inside the
  // source address, at 60 characters.
  const std::vector<Case> cases = {
      {"default via gateway", local + viaGateway + unreachable, true},
      {"only the kernel's unreachable default", local + unreachable, false},
      {"link-local routes only", local, false},
      {"a /64, not a default", zero + " 40 " + zero + " 00 " + zero + " 00000400 00000002 00000000 00000003     eth0\n",
       false},
      {"empty", "", false},
      {"cut short", viaGateway.substr(0, 60), false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ipv6RouteTableHasDefault(c.table), c.expected) << c.name;
}

}  // namespace
