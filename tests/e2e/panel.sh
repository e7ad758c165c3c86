#!/usr/bin/env bash
# The panel icon on a real tray host (trayer on Xvfb with openbox): it
# appears, changes while an alarm rings and is the idle icon again after;
# its right click opens the clock's menu, whose Open brings the hidden window
# back, and a click carries out the default item. Without a tray host the
# program starts and rings all the same, and a tray host that starts later
# gets the icon.
#   panel.sh RINGLOX TOOL ARTIFACT_DIR
# Exit code 77 (skipped) when a display tool or the tray host is missing.
set -u
PROG=$1
TOOL=$2
ART=$3

need() { command -v "$1" >/dev/null 2>&1; }
for t in Xvfb openbox xdotool xwininfo import compare trayer python3; do
  need "$t" || { echo "SKIP: $t is not installed (./test.sh installs it)"; exit 77; }
done
. "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"

mkdir -p "$ART"
WORK=$(mktemp -d /tmp/ringlox-panel.XXXXXX)
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data
export XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No session bus: the XEmbed tray, not a StatusNotifierItem host.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
FILE="$XDG_DATA_HOME/Tarnwick/Ringlox Pro/Ringlox Pro.vuz"

PIDS=()
APP_PID=
TRAY_PID=
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  [ -n "$TRAY_PID" ] && kill "$TRAY_PID" 2>/dev/null
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
log() { echo "[$(date +%T)] $*"; }
fail() {
  log "FAIL: $*"
  import -window root "$ART/panel-failure.png" 2>/dev/null
  [ -f "$WORK/ringlox.log" ] && sed 's/^/  ringlox: /' "$WORK/ringlox.log" | tail -20
  xwininfo -root -tree 2>/dev/null | grep -i "ringlox\|trayer\|alarm" | sed 's/^/  window: /'
  exit 1
}

# The window the tray host embedded for the program: a "Ringlox Pro" window
# below trayer's panel.
icon_window() {
  xwininfo -root -tree 2>/dev/null | python3 -c '
import sys
lines = sys.stdin.read().splitlines()
depth = lambda s: len(s) - len(s.lstrip())
for i, line in enumerate(lines):
    if "(\"panel\" \"trayer\")" in line:
        for sub in lines[i + 1:]:
            if depth(sub) <= depth(line):
                break
            if "\"Ringlox Pro\"" in sub:
                print(sub.split()[0])
                sys.exit(0)
sys.exit(1)'
}
wait_icon() {
  local i w
  for ((i = 0; i < $1 * 5; i++)); do
    w=$(icon_window) && { echo "$w"; return 0; }
    sleep 0.2
  done
  return 1
}
# The main window: the visible "Ringlox Pro" that is not the icon.
main_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Ringlox Pro$' 2>/dev/null); do
    [ "$(printf '0x%x' "$w")" = "$ICON" ] && continue
    xwininfo -id "$w" | grep -q 'Width: [0-9][0-9][0-9]' && { echo "$w"; return 0; }
  done
  return 1
}
wait_main() {
  local i
  for ((i = 0; i < $1 * 5; i++)); do
    main_window && return 0
    sleep 0.2
  done
  return 1
}
wait_main_gone() {
  local i
  for ((i = 0; i < $1 * 5; i++)); do
    main_window >/dev/null || return 0
    sleep 0.2
  done
  return 1
}
start_tray() {
  trayer --edge bottom --align right --widthtype request --height 32 --SetDockType true \
    --SetPartialStrut true --transparent false --tint 0xffffff >"$WORK/trayer.log" 2>&1 &
  TRAY_PID=$!
}
shot_icon() { import -window "$ICON" "$WORK/$1.png" 2>/dev/null || fail "no picture of the icon"; }
# Pixels that differ between two pictures of the icon.
differ() { compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1 | cut -d' ' -f1; }

start_x_display PIDS 1024x768x24 "$WORK" "$WORK/xvfb.log" "$WORK/openbox.log" ||
  fail "Xvfb did not start"
start_tray
for ((i = 0; i < 50; i++)); do
  xwininfo -root -tree 2>/dev/null | grep -q '("panel" "trayer")' && break
  sleep 0.2
done
xwininfo -root -tree | grep -q '("panel" "trayer")' || { echo "SKIP: trayer did not start"; exit 77; }
log "tray host up on $DISPLAY"

"$TOOL" seed || fail "cannot prepare the profile"
"$TOOL" add "$FILE" 14 1 "Panel tea" || fail "cannot write the alarm"
"$PROG" </dev/null >"$WORK/ringlox.log" 2>&1 &
APP_PID=$!
ICON=$(wait_icon 20) || fail "no icon appeared in the tray"
MAIN=$(wait_main 20) || fail "the main window did not come up"
# Always on top gives the window a new native window as it first shows.
for _ in $(seq 20); do
  sleep 0.5
  again=$(wait_main 5) || fail "the main window went away"
  [ "$again" = "$MAIN" ] && break
  MAIN=$again
done
log "icon $ICON, main window $MAIN"
sleep 1
shot_icon idle
import -window root "$ART/panel-idle.png" 2>/dev/null

NOTICE=$(wait_window '^Alarm$' 40) || fail "the alarm did not ring"
log "ringing"
for n in 1 2 3 4; do
  shot_icon "ring$n"
  sleep 0.35
done
import -window root "$ART/panel-ringing.png" 2>/dev/null
changed=0
alternated=0
for n in 1 2 3 4; do
  [ "$(differ idle "ring$n")" != 0 ] && changed=1
  [ "$(differ ring1 "ring$n")" != 0 ] && alternated=1
done
[ $changed = 1 ] || fail "the icon did not change while the alarm rang"
[ $alternated = 1 ] || fail "the ringing icon did not alternate"
activate "$NOTICE"
xdotool key Return
wait_gone '^Alarm$' 10 || fail "the notice did not close"
sleep 1
shot_icon after
[ "$(differ idle after)" = 0 ] || fail "the icon is not the idle one after the ring ($(differ idle after) pixels)"
log "icon changed while ringing and is idle again"

# Hidden by the caption's close; back through Open on the icon's menu.
activate "$MAIN"
xdotool key alt+F4
wait_main_gone 10 || fail "closing the window did not hide it"
before=$(xwininfo -root -children | grep -c '^ *0x')
xdotool mousemove --window "$ICON" 8 8 click 3
sleep 1
after=$(xwininfo -root -children | grep -c '^ *0x')
import -window root "$ART/panel-menu.png" 2>/dev/null
[ "$after" -gt "$before" ] || fail "a right click on the icon opened no menu"
xdotool key o
wait_main 10 >/dev/null || fail "Open from the icon's menu did not show the window"
log "menu opened, Open brought the window back"

# A click carries out the default item (Open).
MAIN=$(main_window)
activate "$MAIN"
xdotool key alt+F4
wait_main_gone 10 || fail "closing the window did not hide it"
xdotool mousemove --window "$ICON" 8 8 click 1
wait_main 10 >/dev/null || fail "a click on the icon did not open the window"
log "click on the icon opened the window"
kill -TERM "$APP_PID"
wait "$APP_PID"
rc=$?
APP_PID=
[ $rc -eq 0 ] || fail "SIGTERM: exit code $rc"

# No tray host: starts and rings as before.
kill "$TRAY_PID"
wait "$TRAY_PID" 2>/dev/null
TRAY_PID=
sleep 0.5
"$TOOL" add "$FILE" 8 1 "No panel tea" || fail "cannot write the alarm"
"$PROG" </dev/null >"$WORK/ringlox.log" 2>&1 &
APP_PID=$!
ICON=none
wait_main 20 >/dev/null || fail "without a tray host the main window did not come up"
NOTICE=$(wait_window '^Alarm$' 40) || fail "without a tray host the alarm did not ring"
activate "$NOTICE"
xdotool key Return
wait_gone '^Alarm$' 10 || fail "the notice did not close"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
icon_window >/dev/null && fail "an icon without a tray host"
log "without a tray host the alarm rang"

# A panel that starts after the program, as at a login with autostart: the
# icon comes in then.
start_tray
wait_icon 20 >/dev/null || fail "the icon did not come when a tray host started later"
log "icon came with the late tray host"
kill -TERM "$APP_PID"
wait "$APP_PID"
rc=$?
APP_PID=
[ $rc -eq 0 ] || fail "SIGTERM: exit code $rc"
log "PASS: icon shown, changed while ringing, idle after, menu and click work; without a tray host the alarm rang; a later tray host gets the icon"
exit 0
