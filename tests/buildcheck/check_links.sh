#!/usr/bin/env bash
# check_links.sh PROGRAM LIBRARY... : fails when PROGRAM is linked against one
# of the named Qt libraries. Widgets and Multimedia must not come in at all,
# not even through another library (ldd); D-Bus comes with QtGui on Linux, so
# for it only the program's own link (its NEEDED entries) counts.
set -euo pipefail
prog=$1
shift
[ -x "$prog" ] || { echo "no program at $prog"; exit 2; }
needed=$(readelf -d "$prog" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
loaded=$(ldd "$prog" | awk '{print $1}')
[ -n "$needed" ] && [ -n "$loaded" ] || { echo "could not read the links of $prog"; exit 2; }
status=0
for lib in "$@"; do
  if [ "$lib" = DBus ]; then
    found=$(grep -E "^libQt6DBus\.so" <<<"$needed" || true)
  else
    found=$(grep -E "^libQt6$lib\.so" <<<"$loaded" || true)
  fi
  if [ -n "$found" ]; then
    echo "$prog links $found"
    status=1
  fi
done
# What it must link, so a broken reading cannot pass.
grep -qE "^libQt6Core\.so" <<<"$loaded" || { echo "$prog: no QtCore among its libraries?"; exit 2; }
[ $status -eq 0 ] && echo "$prog links none of: $*"
exit $status
