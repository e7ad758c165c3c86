/*
 * Lists the IPv4 addresses of the computer's interfaces, or those of an installed source in their
 * place. Only the system's table is sorted and freed of repeats here; both kinds are cut at nMax.
 */
#include "platform/AddressTable.h"

#include <ifaddrs.h>
#include <netinet/in.h>
#include <algorithm>
#include <cstring>

namespace platform {
namespace {
AddressTableSource g_source;

std::optional<std::vector<IPv4Address>> SystemTable()
{
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0)
    return std::nullopt;
  std::vector<IPv4Address> out;
  for (ifaddrs* p = list; p; p = p->ifa_next) {
    // An interface can come without an address, and only AF_INET entries may be read as
    // sockaddr_in.
    if (!p->ifa_addr || p->ifa_addr->sa_family != AF_INET)
      continue;
    const auto* sin = reinterpret_cast<const sockaddr_in*>(p->ifa_addr);
    IPv4Address a;
    std::memcpy(a.data(), &sin->sin_addr.s_addr, 4);
    out.push_back(a);
  }
  ::freeifaddrs(list);
  // The table is keyed by address, so it is ordered and holds each once.
  std::sort(out.begin(), out.end());
  // std::unique drops only neighbouring repeats, so the sort has to come first.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}
}  // namespace

std::optional<std::vector<IPv4Address>> ReadAddressTable(std::size_t nMax)
{
  auto table = g_source ? g_source() : SystemTable();
  if (table && table->size() > nMax)
    table->resize(nMax);
  return table;
}

void SetAddressTableSource(AddressTableSource source)
{
  g_source = std::move(source);
}

}  // namespace platform
