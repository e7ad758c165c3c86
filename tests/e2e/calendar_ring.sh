#!/usr/bin/env bash
# The standalone calendar stays above the main window through a ring, on
# openbox at 1280x800: Always on top is off, "Alarms stay on top" is on, so
# the ring puts the main window on top and its end takes it off again; the
# calendar, open all along, is above the main window at each step.
#   calendar_ring.sh RINGLOX TOOL
# Exit code 77 (skipped) when the display tools are missing.
set -u
prog=$1
TOOL=$2
. "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

WORK=$(mktemp -d)
PIDS=()
APP_PID=
trap e2e_cleanup EXIT
fail() {
  log "FAIL: $*"
  [ -f "$WORK/ringlox.log" ] && tail -20 "$WORK/ringlox.log"
  exit 1
}
private_session "$WORK/home"
FILE="$XDG_DATA_HOME/Tarnwick/Ringlox Pro/Ringlox Pro.vuz"
CONF="$XDG_CONFIG_HOME/Tarnwick/Ringlox Pro.conf"
start_x_display PIDS 1280x800x24 "$WORK" "$WORK/xvfb.log" "$WORK/openbox.log" ||
  fail "Xvfb did not start"
"$TOOL" seed || fail "seeding the profile"
mkdir -p "$(dirname "$CONF")"
printf '[Settings]\nAppOnTop=0\n' >>"$CONF"
"$TOOL" add "$FILE" 25 1 "Calendar check" || fail "adding the alarm"

"$prog" >"$WORK/ringlox.log" 2>&1 &
APP_PID=$!
main=$(wait_stable_window '^Ringlox Pro$' 20) || fail "the main window did not come up"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && fail "the main window is on top"

open_calendar "$main" || fail "the calendar did not open (stack: $(stack))"
# Whether the calendar is above the main window in the window manager's stack.
calendar_above() {
  local m ids i at_main=-1 at_calendar=-1
  m=$(main_window) || return 1
  read -ra ids < <(stack)
  for i in "${!ids[@]}"; do
    [ $((ids[i])) -eq $((m)) ] && at_main=$i
    [ $((ids[i])) -eq $((calendar)) ] && at_calendar=$i
  done
  [ "$at_main" -ge 0 ] && [ "$at_calendar" -gt "$at_main" ]
}
calendar_above || fail "the calendar opened under the main window"

notice=$(wait_window '^Alarm$' 60) || fail "the alarm did not ring"
sleep 1.5
main=$(main_window) || fail "the main window is gone"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
  fail "the ring did not put the main window on top"
calendar_above || fail "while ringing, the calendar went under the main window ($(stack))"
log "ringing: the main window is on top, the calendar above it"

activate "$notice"
xdotool key Escape
wait_gone '^Alarm$' 10 || fail "the notice did not close"
sleep 1.5
main=$(main_window) || fail "the main window is gone"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE &&
  fail "after the ring the main window stayed on top"
calendar_above || fail "after the ring, the calendar went under the main window ($(stack))"
echo "PASS: the calendar stays above the main window before, during and after a ring"
exit 0
