#!/usr/bin/env bash
# The clock's strip of the screen, as the window manager (openbox on Xvfb,
# 1280x800) sees it: the work area of wmctrl -d shrinks when the clock shows
# in its corner, on every virtual desktop, and comes back when the clock is
# dragged off the edge; a maximised main window leaves the clock uncovered;
# a second run and applied options keep the clock where it was (it does not
# climb off its own strip); at QT_SCALE_FACTOR=2 the strip is counted in
# device pixels and the first start's window fits the work area.
#   workarea.sh RINGLOX
# Exit code 77 (skipped) when the display tools are missing.
set -u
prog=$1
. "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"
for tool in Xvfb openbox xdotool xprop xwininfo wmctrl; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

WORK=$(mktemp -d)
PIDS=()
APP_PID=
trap e2e_cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$WORK/ringlox.log" ] && tail -20 "$WORK/ringlox.log"
  exit 1
}
private_session "$WORK/home"
start_x_display PIDS 1280x800x24 "$WORK" "$WORK/xvfb.log" "$WORK/openbox.log" ||
  fail "Xvfb did not start"

# The current desktop's work area as "x y w h".
work_area() { wmctrl -d | awk '$2 == "*" { for (i = 1; i < NF; i++) if ($i == "WA:") {
  split($(i + 1), p, ","); split($(i + 2), s, "x"); print p[1], p[2], s[1], s[2] } }'; }
# A window's place and size without its frame, "x y w h", in device pixels.
client_rect() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF}
  /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
  END {print x, y, w, h}'; }
# The same with the frame the window manager put around it.
outer_rect() {
  local x y w h l r t b
  read -r x y w h < <(client_rect "$1")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  echo $((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}
# Whether rectangle "x y w h" $1 overlaps $2.
overlap() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ $((ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah)) -eq 1 ]
}
# Whether rectangle $1 lies inside rectangle $2.
inside() {
  local ax ay aw ah bx by bw bh
  read -r ax ay aw ah <<<"$1"
  read -r bx by bw bh <<<"$2"
  [ $((ax >= bx && ay >= by && ax + aw <= bx + bw && ay + ah <= by + bh)) -eq 1 ]
}
# Waits up to 10 s for the work area to differ from (or, with "same", equal) $1.
wait_area() {
  local want=$1 how=$2 now i
  for ((i = 0; i < 50; i++)); do
    now=$(work_area)
    if [ "$how" = same ]; then [ "$now" = "$want" ] && break; else [ "$now" != "$want" ] && break; fi
    sleep 0.2
  done
  echo "$now"
}
start_program() {
  "$prog" >>"$WORK/ringlox.log" 2>&1 &
  APP_PID=$!
  clock=$(wait_window '^Ringlox Pro Clock$' 20) || fail "the clock did not come up"
  main=$(wait_stable_window '^Ringlox Pro$' 20) || fail "the main window did not come up"
}
stop_program() {
  kill "$APP_PID"
  wait "$APP_PID" 2>/dev/null
  APP_PID=
}

full=$(work_area)
[ "$full" = "0 0 1280 800" ] || fail "the work area without the program is $full"

start_program
area=$(wait_area "$full" changed)
read -r ax ay aw ah <<<"$area"
read -r cx cy cw ch < <(client_rect "$clock")
log "work area before the clock: $full; with the clock at $cx,$cy ${cw}x$ch: $area"
[ "$aw" -eq 1280 ] && [ "$ah" -lt 800 ] || fail "the clock did not shrink the work area ($area)"
[ $((ay + ah)) -eq "$cy" ] || fail "the work area ends at $((ay + ah)), the clock starts at $cy"

# The clock is on every virtual desktop, its strip with it.
desktops=$(wmctrl -d | wc -l)
[ "$(wmctrl -d | grep -c "WA: $ax,$ay ${aw}x$ah ")" -eq "$desktops" ] ||
  fail "not every desktop has the clock's strip: $(wmctrl -d)"
wmctrl -s $((desktops - 1))
sleep 1
xwininfo -id "$clock" | grep -q IsViewable || fail "the clock is not shown on the last desktop"
wmctrl -s 0
sleep 1

wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
sleep 1.5
xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED_VERT || fail "the main window did not maximise"
max=$(outer_rect "$main")
log "maximised main window: $max"
overlap "$max" "$cx $cy $cw $ch" && fail "the maximised main window ($max) covers the clock"
inside "$max" "$area" || fail "the maximised main window ($max) leaves the work area ($area)"

# A second run: the clock comes back to the same place, the strip with it.
stop_program
wait_area "$full" same >/dev/null
start_program
again=$(wait_area "$full" changed)
read -r cx2 cy2 _ _ < <(client_rect "$clock")
[ "$cx2,$cy2" = "$cx,$cy" ] || fail "the clock moved from $cx,$cy to $cx2,$cy2 between runs"
[ "$again" = "$area" ] || fail "the second run's work area is $again, the first's $area"

# Options applied refit the clock to its work area; it stays on its strip.
options=
for _ in 1 2 3; do
  activate "$main"
  xdotool key --clearmodifiers ctrl+o
  options=$(wait_window '^Options$' 5) && break
done
[ -n "$options" ] || fail "the options did not open"
activate "$options"
xdotool key --clearmodifiers Return
wait_gone '^Options$' 10 || fail "the options did not close"
sleep 1
read -r cx2 cy2 _ _ < <(client_rect "$clock")
[ "$cx2,$cy2" = "$cx,$cy" ] || fail "applying the options moved the clock from $cx,$cy to $cx2,$cy2"
[ "$(work_area)" = "$area" ] || fail "after the options the work area is $(work_area), before $area"

# Dragged off the edge, the clock gives its strip back.
xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2))
sleep 0.3
xdotool mousedown 1
for step in 1 2 3 4 5 6; do
  xdotool mousemove $((cx + cw / 2 - step * 60)) $((cy + ch / 2 - step * 60))
  sleep 0.1
done
xdotool mouseup 1
freed=$(wait_area "$full" same)
read -r cx3 cy3 _ _ < <(client_rect "$clock")
log "clock dragged to $cx3,$cy3: work area $freed"
[ "$cy3" -lt $((cy - 100)) ] || fail "the clock was not dragged (it is at $cx3,$cy3)"
[ "$freed" = "$full" ] || fail "the clock away from the edge still holds a strip ($freed)"
stop_program

# Twice the size: a fresh first start.
rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
wait_area "$full" same >/dev/null
export QT_SCALE_FACTOR=2
start_program
unset QT_SCALE_FACTOR
area2=$(wait_area "$full" changed)
read -r ax ay aw ah <<<"$area2"
read -r cx cy cw ch < <(client_rect "$clock")
first=$(outer_rect "$main")
log "QT_SCALE_FACTOR=2: clock at $cx,$cy ${cw}x$ch, work area $area2, first start's window $first"
[ "$ah" -lt 800 ] || fail "at scale 2 the clock did not shrink the work area ($area2)"
[ $((ay + ah)) -eq "$cy" ] || fail "at scale 2 the work area ends at $((ay + ah)), the clock starts at $cy"
inside "$first" "$area2" || fail "at scale 2 the first start's window ($first) leaves the work area ($area2)"
overlap "$first" "$cx $cy $cw $ch" && fail "at scale 2 the first start's window covers the clock"
stop_program
echo "PASS: the clock reserves its strip on every desktop ($full -> $area; scale 2: $area2), a maximised window leaves it uncovered, it keeps its place and gives the strip back off the edge"
exit 0
