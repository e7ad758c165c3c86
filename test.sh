#!/usr/bin/env bash
# Install what is missing, build, and run every test; non-zero on any failure.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh" test
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir "$here/build" --output-on-failure --parallel "$(nproc)" --timeout 600 || status=1

# The file reader's fuzz target needs clang's libFuzzer: a separate build.
if [ -f "$here/tests/fuzz/CMakeLists.txt" ]; then
  fuzz="$here/build-fuzz"
  if [ ! -f "$fuzz/build.ninja" ]; then
    CXX=clang++-14 cmake -S "$here" -B "$fuzz" -G Ninja -DRINGLOX_FUZZ=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRINGLOX_WERROR=ON >/dev/null
  else
    cmake "$fuzz" -DRINGLOX_WERROR=ON >/dev/null
  fi
  cmake --build "$fuzz" --parallel "$(nproc)"
  ctest --test-dir "$fuzz" --output-on-failure || status=1
fi
exit $status
