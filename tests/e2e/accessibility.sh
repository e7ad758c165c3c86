#!/usr/bin/env bash
# The program as a screen reader sees it, over AT-SPI on Xvfb with openbox:
# a private session bus and accessibility bus of the test's own, the main
# window's and the New Alarm dialog's controls all named with the right
# roles, and a due alarm's notice opening as an alert.
#   accessibility.sh RINGLOX TOOL ARTIFACT_DIR
# Exit code 77 (skipped) when the display, bus or AT-SPI tools are missing.
set -u
PROG=$1
TOOL=$2
ART=$3
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
LAUNCHER=/usr/libexec/at-spi-bus-launcher

for t in Xvfb openbox xdotool dbus-daemon dbus-send; do
  command -v "$t" >/dev/null || { echo "SKIP: $t is not installed"; exit 77; }
done
[ -x "$LAUNCHER" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

. "$HERE/xdisplay.sh"
mkdir -p "$ART"
WORK=$(mktemp -d /tmp/ringlox-a11y.XXXXXX)
private_session "$WORK"
FILE="$XDG_DATA_HOME/Tarnwick/Ringlox Pro/Ringlox Pro.vuz"
PIDS=()
APP_PID=
trap e2e_cleanup EXIT
fail() {
  log "FAIL: $*"
  import -window root "$ART/accessibility-failure.png" 2>/dev/null
  [ -f "$ART/accessibility.log" ] && sed 's/^/  ringlox: /' "$ART/accessibility.log" | tail -20
  exit 1
}
check() { /usr/bin/python3 "$HERE/atspi_check.py" "$@"; }

start_x_display PIDS 1280x800x24 "$WORK" "$ART/accessibility-xvfb.log" \
  "$ART/accessibility-openbox.log" || fail "Xvfb did not start"

# The session bus, and on it the launcher of the accessibility bus (which
# starts the registry when the program first asks for it).
dbus-daemon --session --fork --nopidfile --print-address=5 --print-pid=6 \
  5>"$WORK/bus.address" 6>"$WORK/bus.pid" || fail "the session bus did not start"
PIDS+=("$(head -1 "$WORK/bus.pid")")
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$WORK/bus.address")
"$LAUNCHER" --launch-immediately --a11y=1 >"$ART/accessibility-bus.log" 2>&1 &
PIDS+=($!)
A11Y_BUS=
for _ in $(seq 50); do
  A11Y_BUS=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
  [ -n "$A11Y_BUS" ] && break
  sleep 0.1
done
[ -n "$A11Y_BUS" ] || fail "the accessibility bus did not come up"
log "accessibility bus $A11Y_BUS"

"$TOOL" seed || fail "seeding the profile"
# Rings once the window and the dialog have been looked at.
"$TOOL" add "$FILE" 40 1 "Check the oven" || fail "adding the alarm"
DUE=$(($(date +%s) + 40))
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$PROG" </dev/null >"$ART/accessibility.log" 2>&1 &
APP_PID=$!
MAIN=$(wait_stable_window '^Ringlox Pro$' 20) || fail "the main window did not come up"
# The registry runs on the accessibility bus from the program's first call:
# it is ours to stop too.
REGISTRY=$(dbus-send --bus="$A11Y_BUS" --print-reply=literal --dest=org.freedesktop.DBus / \
  org.freedesktop.DBus.GetConnectionUnixProcessID string:org.a11y.atspi.Registry 2>/dev/null |
  awk '{print $2}')
[ -n "$REGISTRY" ] && PIDS+=("$REGISTRY")

check main "$ART/accessibility-main.txt" || fail "the main window (tree in accessibility-main.txt)"
log "main window: every control named, list with its headers and cells, clock with its time"

dialog_open=
for _ in 1 2 3; do
  activate "$MAIN"
  xdotool key --clearmodifiers ctrl+a
  wait_window '^New Alarm$' 5 >/dev/null && { dialog_open=1; break; }
done
[ -n "$dialog_open" ] || fail "the New Alarm dialog did not open"
check dialog "New Alarm" "$ART/accessibility-newalarm.txt" ||
  fail "the New Alarm dialog (tree in accessibility-newalarm.txt)"
log "New Alarm: every control named, with its role, collapsed and with the rule"
DLG=$(wait_window '^New Alarm$' 5) && activate "$DLG"
xdotool key Escape
wait_gone '^New Alarm$' 10 || fail "the New Alarm dialog did not close"

# The notice must open while the check listens.
[ "$(date +%s)" -lt $((DUE - 3)) ] || fail "the checks took until the alarm was due"
check alert 60 "$ART/accessibility-notice.txt" ||
  fail "the notice (tree in accessibility-notice.txt)"
log "PASS: the main window, the New Alarm dialog and the notice read right over AT-SPI"
exit 0
