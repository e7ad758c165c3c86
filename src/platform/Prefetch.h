#pragma once

// Asks for memory the list walks will touch soon: the items are far apart and
// the once-a-second walks wait on each one otherwise. A no-op where the
// compiler has no such hint.
namespace platform {

inline void PrefetchRead(const void* p)
{
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p, 0);
#else
  (void)p;
#endif
}

inline void PrefetchWrite(const void* p)
{
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(p, 1);
#else
  (void)p;
#endif
}

}  // namespace platform
