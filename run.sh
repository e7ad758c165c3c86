#!/usr/bin/env bash
# Install what is missing, build, and start Ringlox Pro.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/scripts/setup.sh" run
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: start Ringlox Pro under Xvfb with 'xvfb-run -a ./run.sh'." >&2
  exit 1
fi
exec "$here/build/src/app/ringlox" "$@"
