#!/usr/bin/env bash
# "ringlox FILE" on the real program (Xvfb with openbox): the first copy
# opens the named list instead of the most recent one; a second start with
# another file ends at once, and the running copy opens that file and comes
# to the front; what was open is saved first.
#   openfile.sh RINGLOX TOOL
# Exit code 77 (skipped) when the display tools are missing.
set -u
PROG=$(readlink -f "$1")
TOOL=$(readlink -f "$2")
need() { command -v "$1" >/dev/null 2>&1; }
for t in Xvfb openbox xdotool; do
  need "$t" || { echo "SKIP: $t is not installed"; exit 77; }
done
. "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"

WORK=$(mktemp -d /tmp/ringlox-open.XXXXXX)
export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data
export XDG_RUNTIME_DIR=$WORK/run
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$WORK/lists"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
CONF="$XDG_CONFIG_HOME/Tarnwick/Ringlox Pro.conf"
DEFAULT="$XDG_DATA_HOME/Tarnwick/Ringlox Pro/Ringlox Pro.vuz"

PIDS=()
APP_PID=
trap e2e_cleanup EXIT
fail() {
  log "FAIL: $*"
  [ -f "$WORK/ringlox.log" ] && sed 's/^/  ringlox: /' "$WORK/ringlox.log" | tail -20
  [ -f "$CONF" ] && sed 's/^/  conf: /' "$CONF"
  exit 1
}
recent() { sed -n 's/^File1=//p' "$CONF" 2>/dev/null | head -n1; }
wait_recent() {
  local i
  for ((i = 0; i < $2 * 5; i++)); do
    [ "$(recent)" = "$1" ] && return 0
    sleep 0.2
  done
  return 1
}

start_x_display PIDS 1024x768x24 "$WORK" "$WORK/xvfb.log" "$WORK/openbox.log" ||
  fail "Xvfb did not start"
"$TOOL" seed || fail "cannot prepare the profile"
"$TOOL" add "$DEFAULT" 86400 1 "Default list" || fail "cannot write the default list"
FIRST="$WORK/lists/first list.vuz"
SECOND="$WORK/lists/second.vuz"
"$TOOL" add "$FIRST" 86400 1 "From the first start" || fail "cannot write a list"
"$TOOL" add "$SECOND" 86400 1 "From the second start" || fail "cannot write a list"

# Named relative to the working directory, as a shell user types it.
(cd "$WORK/lists" && exec "$PROG" "first list.vuz" </dev/null >"$WORK/ringlox.log" 2>&1) &
APP_PID=$!
MAIN=$(wait_stable_window '^Ringlox Pro$' 30) || fail "the main window did not come up"
wait_recent "$FIRST" 10 || fail "the first copy did not open the named list"
log "first copy opened $FIRST"

xdotool windowminimize --sync "$MAIN" 2>/dev/null
wait_gone '^Ringlox Pro$' 10 || fail "minimising did not hide the window"
(cd / && timeout 20 "$PROG" "$SECOND" </dev/null >"$WORK/second.log" 2>&1)
rc=$?
[ $rc -eq 0 ] || fail "the second start ended with $rc"
kill -0 "$APP_PID" 2>/dev/null || fail "the first copy is gone"
wait_recent "$SECOND" 10 || fail "the running copy did not open the file of the second start"
wait_window '^Ringlox Pro$' 10 >/dev/null || fail "the running copy did not come to the front"
log "second start handed over $SECOND"

kill -TERM "$APP_PID"
wait "$APP_PID"
rc=$?
APP_PID=
[ $rc -eq 0 ] || fail "SIGTERM: exit code $rc"
for f in "$FIRST" "$SECOND" "$DEFAULT"; do
  out=$("$TOOL" read "$f") || fail "$f does not read back"
  [ "$(echo "$out" | wc -l)" -eq 1 ] || fail "$f holds $(echo "$out" | wc -l) items"
done
"$TOOL" read "$SECOND" | grep -q 'description=From the second start$' || fail "the second list changed"
log "PASS: both starts opened the named lists; every list is intact"
exit 0
