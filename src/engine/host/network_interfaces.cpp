/*
 * Walks the system's list of interface addresses and turns each link-layer entry into a name, a
 * type, a hexadecimal address and a multicast flag.
 */
#include "engine/host/network_interfaces.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

#include <span>

namespace moxa {

List<NetworkInterface> networkInterfaces() {
  List<NetworkInterface> found;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return found;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface is listed again for each of its addresses, so only the link-layer entries are
    // kept; an entry may also have no address.
    if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    // The stated length is capped at the array's size. Six bytes, 02 00 5E 10 00 01, become
    // "02005E100001".
    const std::span address{link->sll_addr, std::min<size_t>(link->sll_halen, sizeof link->sll_addr)};
    found.push_back({.name = entry->ifa_name,
                     .type = (entry->ifa_flags & IFF_LOOPBACK) != 0 ? "Loopback" : "Ethernet",
                     .address = fmt::format("{:02X}", fmt::join(address, "")),
                     .multicasts = (entry->ifa_flags & IFF_MULTICAST) != 0});
  }
  freeifaddrs(first);
  return found;
}

}  // namespace moxa
