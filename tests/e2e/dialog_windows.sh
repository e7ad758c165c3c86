#!/usr/bin/env bash
# Under a real window manager (openbox on Xvfb, 1280x800): the first start's
# window fits the screen; a dialog is a dialog window of the main window
# (transient for it, no minimise or maximise in its hints), and a minimise
# from the window manager does not take it off the screen.
#   dialog_windows.sh RINGLOX
# Exit code 77 (skipped) when the display tools are missing.
set -u
prog=$1
. "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"
for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

work=$(mktemp -d)
PIDS=()
trap 'for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done; wait 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
private_session "$work"
start_x_display PIDS 1280x800x24 "$work" "$work/xvfb.log" "$work/openbox.log" ||
  fail "Xvfb did not start"

"$prog" >"$work/ringlox.log" 2>&1 &
PIDS+=($!)
main=$(wait_window '^Ringlox Pro$' 20) || fail "the main window did not come up"
# Always on top (on by default) gives the window a new native window once
# it is up: wait for that one.
for _ in $(seq 50); do
  main=$(wait_window '^Ringlox Pro$' 5) || fail "the main window went away"
  xprop -id "$main" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_ABOVE && break
  sleep 0.2
done
eval "$(xwininfo -id "$main" | awk '/Absolute upper-left X/ {print "x=" $NF}
  /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
[ "$w" -gt 450 ] || fail "the first start's window is only $w px wide"
[ $((x + w)) -le 1280 ] && [ $((y + h)) -le 800 ] || fail "the window ($x,$y ${w}x$h) leaves the screen"

about=
for _ in 1 2 3; do
  activate "$main"
  xdotool key --clearmodifiers alt+h
  sleep 0.5
  xdotool key a
  about=$(wait_window '^About Ringlox' 5) && break
  xdotool key Escape
done
[ -n "$about" ] || fail "the About box did not open"
xprop -id "$about" WM_TRANSIENT_FOR | grep -q 'window id' || fail "the About box has no owner"
# _MOTIF_WM_HINTS: flags, functions, decorations; functions 8 is minimise, 16 maximise.
read -r _ functions decorations < <(xprop -id "$about" _MOTIF_WM_HINTS |
  sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3}')
[ $((functions & 24)) -eq 0 ] || fail "the About box allows minimise or maximise ($functions)"
[ $((decorations & 96)) -eq 0 ] || fail "the About box has minimise or maximise buttons"

xdotool windowminimize "$about"
sleep 1.5
xprop -id "$about" WM_STATE | grep -q 'window state: Normal' ||
  fail "the minimised About box stayed minimised"
xdotool search --onlyvisible --name '^About Ringlox' >/dev/null || fail "the About box is gone"
activate "$about"
xdotool key Escape
wait_gone '^About Ringlox' 10 || fail "the About box did not close"

# Minimising the box took its owner along, which hides itself as a minimised
# main window does; a second start brings it back.
timeout 20 "$prog" || fail "the second start failed"
main=$(wait_window '^Ringlox Pro$' 20) || fail "the second start did not bring the window back"

# The calendar stays above the main window when the main window's stay-on-top
# changes, as a ringing alarm changes it: the window manager maps the main
# window anew above everything of its layer.
open_calendar "$main" || fail "the calendar did not open (stack: $(stack))"
for turn in off on; do
  main=$(main_window) || fail "the main window is gone"
  activate "$main"
  xdotool key --clearmodifiers alt+v
  sleep 0.5
  xdotool key l
  sleep 1.5
  main=$(main_window) || fail "the main window is gone"
  above=off
  xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && above=on
  [ "$above" = "$turn" ] || fail "Always on top did not turn $turn"
  top=$(stack | awk '{print $NF}')
  [ $((top)) -eq $((calendar)) ] || fail "Always on top $turn: the calendar went under the main window"
done
echo "PASS: first start fits the screen (${w}x$h), dialogs are owned dialog windows and stay up, the calendar stays on top"
exit 0
