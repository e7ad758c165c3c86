/*
 * Lists the computer's IPv4 addresses through getifaddrs, or through an installed replacement
 * source, and judges from them whether the computer has a usable address. ReadAddressTable picks
 * the source and cuts the result, CAddressTable turns the octets into dotted text, and IsConnected
 * runs Init and GetLocalAddresses in turn on a table of its own.
 */
#include "platform/AddressTable.h"

#include <QStringList>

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
    // An interface without an address has a null ifa_addr, so that test must come before the
    // family is read.
    if (!p->ifa_addr || p->ifa_addr->sa_family != AF_INET)
      continue;
    const auto* sin = reinterpret_cast<const sockaddr_in*>(p->ifa_addr);
    IPv4Address a;
    // s_addr is already in network order, so a plain copy puts the first dotted octet in a[0], and
    // the sort below compares octet by octet.
    std::memcpy(a.data(), &sin->sin_addr.s_addr, 4);
    out.push_back(a);
  }
  ::freeifaddrs(list);
  // The table is keyed by address, so it is ordered and holds each once.
  std::sort(out.begin(), out.end());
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

bool CAddressTable::Init()
{
  // The table is readable when the system can list it at all.
  m_bInit = ReadAddressTable(0).has_value();
  return m_bInit;
}

bool CAddressTable::GetLocalAddresses(QStringList& list)
{
  // Before a successful Init the caller's list is left as it was.
  if (!m_bInit)
    return false;
  list.clear();
  const auto table = ReadAddressTable(kMaxAddresses);
  if (!table)
    return false;
  for (const IPv4Address& a : *table)
    list << QStringLiteral("%1.%2.%3.%4").arg(a[0]).arg(a[1]).arg(a[2]).arg(a[3]);
  return true;
}

bool IsConnected()
{
  CAddressTable table;
  if (!table.Init())
    return false;
  QStringList list;
  table.GetLocalAddresses(list);
  for (const QString& s : list) {
    if (s != QLatin1String("127.0.0.1") && s != QLatin1String("0.0.0.0"))
      return true;
  }
  return false;
}

}  // namespace platform
