#pragma once

namespace platform {

// Counts the reasons not to ring now (a notice, an edit dialog, the options
// sheet). Taken only through CBusyScope, so it nests and no early return or
// exception can leave it held.
class CBusyCounter {
 public:
  bool IsBusy() const { return m_nCount > 0; }
  int Count() const { return m_nCount; }

 private:
  friend class CBusyScope;
  int m_nCount = 0;
};

class [[nodiscard]] CBusyScope {
 public:
  explicit CBusyScope(CBusyCounter& counter) : m_counter(counter) { ++m_counter.m_nCount; }
  ~CBusyScope() { --m_counter.m_nCount; }
  CBusyScope(const CBusyScope&) = delete;
  CBusyScope& operator=(const CBusyScope&) = delete;

 private:
  CBusyCounter& m_counter;
};

}  // namespace platform
