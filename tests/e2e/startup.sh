#!/usr/bin/env bash
# Start-up as a person sees it: the main window comes up; a second start ends
# at once and brings the hidden window back; SIGTERM closes it in order.
set -u
prog=$1
for tool in Xvfb openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

# A search that meets a window going away fails; it is asked again.
find_main() {
  local i w
  for ((i = 0; i < $1 * 5; i++)); do
    w=$(xdotool search --onlyvisible --name '^Ringlox Pro$' 2>/dev/null | head -n1)
    [ -n "$w" ] && { echo "$w"; return 0; }
    sleep 0.2
  done
  return 1
}

"$prog" &
first=$!
pids+=("$first")
win=$(find_main 20) || fail "the main window did not come up"
# Always on top, applied once the window shows, gives it a new native window:
# take the one that stays.
for _ in $(seq 20); do
  sleep 0.5
  again=$(find_main 5)
  [ "$again" = "$win" ] && break
  win=$again
done
if command -v import >/dev/null && [ -n "${RINGLOX_ARTIFACTS:-}" ]; then
  mkdir -p "$RINGLOX_ARTIFACTS"
  import -window root "$RINGLOX_ARTIFACTS/e2e-startup.png" 2>/dev/null
fi

xdotool windowminimize --sync "$win"
timeout 20 "$prog"
rc=$?
[ $rc -eq 0 ] || fail "the second start ended with $rc"
kill -0 "$first" 2>/dev/null || fail "the first copy is gone"
find_main 10 >/dev/null || fail "the second start did not bring the first copy's window up"

kill -TERM "$first"
wait "$first"
rc=$?
[ $rc -eq 0 ] || fail "SIGTERM: exit code $rc"
[ -f "$XDG_DATA_HOME/Tarnwick/Ringlox Pro/Ringlox Pro.vuz" ] || fail "the alarm file was not saved"
grep -q '^Col1Width=' "$XDG_CONFIG_HOME/Tarnwick/Ringlox Pro.conf" || fail "column widths not saved"
grep -q '^Left=' "$XDG_CONFIG_HOME/Tarnwick/Ringlox Pro.conf" || fail "window position not saved"
ls "$XDG_RUNTIME_DIR"/ringlox-atom-* >/dev/null 2>&1 && fail "the instance marker was left behind"
echo "PASS: window shown, second start activated it, SIGTERM shut down in order"
exit 0
