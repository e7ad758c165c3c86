#!/usr/bin/env bash
# Installs what is missing for building and running (and, with "test", for
# the tests, benchmarks and network peers), then configures and builds.
# Quick when nothing changed: only missing packages are installed and ninja
# rebuilds only what changed.
set -euo pipefail
mode=${1:-run}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

run_pkgs=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good sound-theme-freedesktop
  libgl-dev tzdata qtkeychain-qt6-dev libical-dev libxcb1-dev pkg-config qt6-l10n-tools
  qt6-translations-l10n)
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev python3 python3-aiosmtpd
  openbsd-inetd xvfb xauth openbox xdotool imagemagick clang-14 libclang-rt-14-dev
  desktop-file-utils libxml2-utils man-db shared-mime-info poppler-utils x11-utils
  libglib2.0-bin trayer dunst dbus-daemon dbus-bin openssl gnome-keyring libsecret-tools
  python3-icalendar python3-dateutil khal faketime radicale python3-caldav wmctrl
  at-spi2-core python3-pyatspi)

pkgs=("${run_pkgs[@]}")
[ "$mode" = test ] && pkgs+=("${test_pkgs[@]}")

missing=()
for p in "${pkgs[@]}"; do
  st=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$st" = "install ok installed" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
fi

build="$here/build"
# The test build treats warnings as errors; an existing build gets the switch
# too, since the cache keeps whatever it was configured with.
werror=()
[ "$mode" = test ] && werror=(-DRINGLOX_WERROR=ON)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${werror[@]}"
elif [ ${#werror[@]} -gt 0 ]; then
  cmake "$build" "${werror[@]}" >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)"
