#!/usr/bin/env bash
# Makes the README's pictures on a virtual X display (Xvfb with openbox) with
# a fresh profile: items are entered through the program's own dialogs with
# xdotool, then an alarm set for the next minute rings.
#   docs/images/make-screenshots.sh [BUILD_DIR] [OUT_DIR]
# Takes about a minute and a half. Needs xvfb, openbox, xdotool, imagemagick.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${1:-$here/build}
out=${2:-$here/docs/images}
prog=$build/src/app/ringlox
tool=$build/tests/e2e/ringlox_e2e_tool
. "$here/tests/e2e/xdisplay.sh"
for f in "$prog" "$tool"; do
  [ -x "$f" ] || { echo "not built: $f"; exit 1; }
done
for t in Xvfb openbox xdotool import convert; do
  command -v "$t" >/dev/null || { echo "missing: $t"; exit 1; }
done

work=$(mktemp -d)
pids=()
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
log() { echo "[$(date +%T)] $*"; }
fail() {
  log "FAIL: $*"
  import -window root "$work/failure.png" 2>/dev/null && cp "$work/failure.png" "$out/failure.png"
  exit 1
}
# A window with its frame, in the colours a PNG keeps small.
shoot() { import -frame -window "$1" "$work/shot.png" && convert "$work/shot.png" -strip -colors 256 "PNG8:$2"; }
# Opens a dialog of the main window by its shortcut.
open_dialog() {
  activate "$main"
  xdotool key "$1"
  dlg=$(wait_window "$2" 10) || fail "$1 did not open $2"
  activate "$dlg"
}
close_dialog() { wait_gone "$1" 10 || fail "$1 did not close"; }

export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/run LC_ALL=C.UTF-8
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$out" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

start_x_display pids 1024x640x24 "$work" /dev/null /dev/null || fail "Xvfb did not start"

# Short "remind me again", no sound; a wider window with columns that show
# the texts.
"$tool" seed || fail "cannot prepare the profile"
cat >>"$XDG_CONFIG_HOME/Tarnwick/Ringlox Pro.conf" <<'EOF'

[WindowPos]
Left=20
Top=20
Right=780
Bottom=330
Show=1
Col1Width=225
Col2Width=70
Col3Width=300
Col4Width=90
EOF

"$prog" </dev/null >"$work/ringlox.log" 2>&1 &
app=$!
main=$(wait_window '^Ringlox Pro$' 30) || fail "the main window did not appear"
sleep 1

open_dialog ctrl+n '^Note$'
xdotool type --delay 15 "Renew the passport before March"
xdotool key Tab Tab Return
close_dialog '^Note$'

open_dialog ctrl+i '^New Timer$'
xdotool type --delay 15 "Bread dough rising"
xdotool key Tab Return
close_dialog '^New Timer$'

open_dialog ctrl+d '^New Countdown$'
xdotool key alt+r ctrl+a
xdotool type --delay 30 "45"
xdotool key alt+d
xdotool type --delay 15 "Parking meter runs out"
xdotool key Return
close_dialog '^New Countdown$'

open_dialog ctrl+a '^New Alarm$'
xdotool key alt+r
sleep 0.5
xdotool key alt+t ctrl+a
xdotool type --delay 30 "08:00"
xdotool key alt+d ctrl+a
xdotool type --delay 30 "$(date -d tomorrow '+%-d %B %Y')"
xdotool key alt+s
xdotool type --delay 15 "Water the plants"
xdotool key Return
close_dialog '^New Alarm$'

open_dialog ctrl+a '^New Alarm$'
xdotool key alt+t ctrl+a
xdotool type --delay 30 "07:30"
xdotool key alt+d ctrl+a
xdotool type --delay 30 "$(date -d '+3 days' '+%-d %B %Y')"
xdotool key alt+s
xdotool type --delay 15 "Dentist, Dr. Kessler (bring the card)"
xdotool key Return
close_dialog '^New Alarm$'

# A new alarm is proposed for the next whole minute: leave time to type.
while [ $((10#$(date +%S))) -ge 40 ]; do sleep 1; done
open_dialog ctrl+a '^New Alarm$'
xdotool key alt+s
xdotool type --delay 15 "Tea is ready"
xdotool key Return
close_dialog '^New Alarm$'
sleep 1.5
shoot "$main" "$out/main-window.png" || fail "screenshot of the main window"
log "main window: $out/main-window.png"

notice=$(wait_window '^Alarm$' 90) || fail "the alarm did not ring"
sleep 1.5
shoot "$notice" "$out/ringing-notice.png" || fail "screenshot of the notice"
log "notice: $out/ringing-notice.png"
activate "$notice"
xdotool key alt+o
sleep 0.3
xdotool key Return
close_dialog '^Alarm$'

kill -TERM "$app"
wait "$app"
rc=$?
app=
[ $rc -eq 0 ] || fail "the program ended with $rc"
ls -l "$out"/main-window.png "$out"/ringing-notice.png
