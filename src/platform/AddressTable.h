#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <QStringList>

namespace platform {

// One IPv4 address, its octets in network order.
using IPv4Address = std::array<std::uint8_t, 4>;

// The computer's IPv4 interface addresses, ascending, without repeats, at
// most nMax of them; nullopt when the system cannot list them.
std::optional<std::vector<IPv4Address>> ReadAddressTable(std::size_t nMax);

// Tests install a table of their own (read as given, in its order, still cut
// at nMax); an empty function restores the system's table. A source that
// returns nullopt stands for a system whose table cannot be read.
using AddressTableSource = std::function<std::optional<std::vector<IPv4Address>>()>;
void SetAddressTableSource(AddressTableSource source);

// Reader of the computer's IPv4 address table.
class CAddressTable {
 public:
  static constexpr int kMaxAddresses = 50;

  CAddressTable() = default;
  ~CAddressTable() = default;

  bool Init();
  // Dotted addresses in table order (ascending), at most kMaxAddresses.
  bool GetLocalAddresses(QStringList& list);

  bool m_bInit = false;
};

// True when some local IPv4 address is neither 127.0.0.1 nor 0.0.0.0.
bool IsConnected();

}  // namespace platform
