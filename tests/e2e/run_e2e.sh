#!/bin/bash
# End-to-end run of the real program on a virtual X display (Xvfb with
# openbox), driven as a person would with xdotool: a new alarm a minute
# ahead, its notice, "remind me again" in a minute, the second ring,
# dismissal, the window closed or minimised and brought back by a second
# start and from the clock, Exit through the clock's menu answered Yes, and
# the saved file read back.
#   run_e2e.sh RINGLOX TOOL ARTIFACT_DIR
# Exit code 77 (skipped) when the display tools are missing.
set -u

PROG=$1
TOOL=$2
ART=$3

. "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"

need() { command -v "$1" >/dev/null 2>&1; }
if ! need Xvfb; then
  echo "SKIP: Xvfb is not installed (apt-get install xvfb)"
  exit 77
fi
for t in xdotool openbox import; do
  if ! need "$t"; then
    echo "SKIP: $t is not installed"
    exit 77
  fi
done

mkdir -p "$ART"
rm -f "$ART"/*.png "$ART"/*.log
WORK=$(mktemp -d /tmp/ringlox-e2e.XXXXXX)
export HOME=$WORK/home
export XDG_CONFIG_HOME=$WORK/config
export XDG_DATA_HOME=$WORK/data
export XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb

PIDS=()
APP_PID=
cleanup() {
  [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT

log() { echo "[$(date +%T)] $*"; }
shot() { import -window root "$ART/$1.png" 2>/dev/null && log "screenshot $ART/$1.png"; }
fail() {
  log "FAIL: $*"
  shot failure
  [ -f "$ART/ringlox.log" ] && sed 's/^/  ringlox: /' "$ART/ringlox.log" | tail -20
  exit 1
}
# The display, then the window manager.
start_x_display PIDS 1280x800x24 "$WORK" "$ART/xvfb.log" "$ART/openbox.log" ||
  fail "Xvfb did not start"
log "display $DISPLAY"

"$TOOL" seed || fail "cannot prepare the profile"

"$PROG" </dev/null >"$ART/ringlox.log" 2>&1 &
APP_PID=$!
MAIN=$(wait_window '^Ringlox Pro$' 30) || fail "the main window did not appear"
CLOCK=$(wait_window '^Ringlox Pro Clock$' 10) || fail "the clock window did not appear"
log "main window $MAIN, clock $CLOCK"
sleep 1
shot main-window
import -window "$CLOCK" "$ART/clock-window.png" 2>/dev/null
activate "$MAIN"
xdotool key alt+e
sleep 0.5
shot edit-menu
xdotool key Escape Escape
sleep 0.3

# The proposed alarm time is the next whole minute: leave time to type.
while [ $((10#$(date +%S))) -ge 40 ]; do sleep 1; done
activate "$MAIN"
xdotool key ctrl+a
DLG=$(wait_window '^New Alarm$' 10) || fail "Ctrl+A did not open the alarm dialog"
activate "$DLG"
xdotool key alt+s
xdotool type --delay 30 "E2E tea"
sleep 0.5
shot new-alarm
xdotool key Return
wait_gone '^New Alarm$' 10 || fail "the alarm dialog did not take the alarm"
sleep 0.5
shot list-with-alarm
log "alarm set; waiting for it to ring"

NOTICE=$(wait_window '^Alarm$' 100) || fail "the alarm did not ring"
log "first ring"
sleep 1
shot notice
import -window "$NOTICE" "$ART/notice-window.png" 2>/dev/null
activate "$NOTICE"
xdotool key alt+r
sleep 0.3
xdotool key Return
wait_gone '^Alarm$' 10 || fail "the notice did not close"
log "reminded in one minute"

NOTICE=$(wait_window '^Alarm$' 150) || fail "the reminder did not ring"
log "second ring"
sleep 1
shot notice-again
activate "$NOTICE"
xdotool key alt+o
sleep 0.3
xdotool key Return
wait_gone '^Alarm$' 10 || fail "the second notice did not close"
log "dismissed"
sleep 1
shot list-after-ring

# The caption's close only hides; a double click on the clock opens it again.
activate "$MAIN"
xdotool key alt+F4
wait_gone '^Ringlox Pro$' 10 || fail "closing the window did not hide it"
kill -0 "$APP_PID" 2>/dev/null || fail "closing the window ended the program"
log "window hidden by close"

# A second start brings the hidden window up and ends at once.
timeout 30 "$PROG" </dev/null >"$ART/second-start.log" 2>&1 || fail "the second start failed"
wait_window '^Ringlox Pro$' 10 >/dev/null || fail "a second start did not show the window"
kill -0 "$APP_PID" 2>/dev/null || fail "the first copy ended"
log "window shown by a second start"
activate "$MAIN"
xdotool key alt+F4
wait_gone '^Ringlox Pro$' 10 || fail "closing the window did not hide it"
xdotool mousemove --window "$CLOCK" 8 6 click --repeat 2 --delay 80 1
wait_window '^Ringlox Pro$' 10 >/dev/null || fail "a double click on the clock did not open the window"
log "window back from the clock"

# Minimising hides it too; Open from the clock's menu brings it back.
xdotool windowminimize "$MAIN"
wait_gone '^Ringlox Pro$' 10 || fail "minimising did not hide the window"
kill -0 "$APP_PID" 2>/dev/null || fail "minimising ended the program"
xdotool mousemove --window "$CLOCK" 8 6 click 3
sleep 1
xdotool key o
wait_window '^Ringlox Pro$' 10 >/dev/null || fail "Open from the clock's menu did not show the window"
log "minimised window back through Open"

# Exit from the clock's menu, answered Yes.
sleep 0.5
xdotool mousemove --window "$CLOCK" 8 6 click 3
sleep 1
shot clock-menu
xdotool key x
EXITQ=$(wait_window '^Exit$' 10) || fail "Exit did not ask"
shot exit-question
activate "$EXITQ"
xdotool key y
for ((i = 0; i < 100; i++)); do
  kill -0 "$APP_PID" 2>/dev/null || break
  sleep 0.2
done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end after Exit"
wait "$APP_PID"
RC=$?
APP_PID=
[ "$RC" -eq 0 ] || fail "the program ended with code $RC"
log "program ended"

FILE="$XDG_DATA_HOME/Tarnwick/Ringlox Pro/Ringlox Pro.vuz"
[ -f "$FILE" ] || fail "no alarm file at $FILE"
OUT=$("$TOOL" read "$FILE") || fail "the alarm file does not read back"
echo "$OUT" | sed 's/^/  saved: /'
[ "$(echo "$OUT" | wc -l)" -eq 1 ] || fail "expected one item"
echo "$OUT" | grep -q '^type=0 complete=1 .*description=E2E tea$' ||
  fail "the item is not a complete one-time alarm 'E2E tea'"
log "PASS"
exit 0
