# Sourced by the end-to-end test and by docs/images/make-screenshots.sh: the
# virtual display with its window manager, and the xdotool waits both use.

# Starts Xvfb at SIZE (e.g. 1280x800x24) and openbox on it and exports
# DISPLAY. Their process ids go into the array named PIDS_VAR, also when the
# display does not come up (return 1), so the caller's clean-up ends them.
#   start_x_display PIDS_VAR SIZE WORK_DIR XVFB_LOG OPENBOX_LOG
start_x_display() {
  local -n _pids=$1
  local size=$2 dir=$3 xvfb_log=$4 openbox_log=$5 i
  Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$dir/display" >"$xvfb_log" 2>&1 &
  _pids+=($!)
  for ((i = 0; i < 100; i++)); do
    [ -s "$dir/display" ] && break
    sleep 0.1
  done
  [ -s "$dir/display" ] || return 1
  export DISPLAY=:$(head -1 "$dir/display")
  openbox --sm-disable >"$openbox_log" 2>&1 &
  _pids+=($!)
  sleep 1
}

# A visible window whose name matches, within $2 seconds.
wait_window() {
  local i w
  for ((i = 0; i < $2 * 5; i++)); do
    w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    if [ -n "$w" ]; then
      echo "$w"
      return 0
    fi
    sleep 0.2
  done
  return 1
}
# The same, once it has stayed the same window for half a second: Always on
# top, applied as the main window first shows, gives it a new native window.
wait_stable_window() {
  local w again i
  w=$(wait_window "$1" "$2") || return 1
  for ((i = 0; i < 20; i++)); do
    sleep 0.5
    again=$(wait_window "$1" 5) || return 1
    [ "$again" = "$w" ] && break
    w=$again
  done
  echo "$w"
}
wait_gone() {
  local i
  for ((i = 0; i < $2 * 5; i++)); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.2
  done
  return 1
}
activate() { xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"; }

# A home, settings, data and runtime folder of the test's own under DIR, and
# nothing of the caller's desktop session.
#   private_session DIR
private_session() {
  export HOME=$1 XDG_CONFIG_HOME=$1/config XDG_DATA_HOME=$1/data XDG_RUNTIME_DIR=$1/run
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
  export QT_QPA_PLATFORM=xcb
}

# The EXIT trap of a script: ends the program (APP_PID) and the processes in
# PIDS, and removes WORK.
e2e_cleanup() {
  [ -n "${APP_PID:-}" ] && kill "$APP_PID" 2>/dev/null
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$WORK"
}
# The window manager's stack, lowest first.
stack() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }

# Opens the standalone calendar from the main window $1 (View > Calendar) and
# sets calendar to the window that appeared; a menu key that came too early
# is tried again.
open_calendar() {
  local before id _ attempt
  before=$(stack)
  calendar=
  for attempt in 1 2 3; do
    activate "$1"
    xdotool key --clearmodifiers alt+v
    sleep 0.5
    xdotool key c
    for _ in $(seq 25); do
      for id in $(stack); do
        case " $before " in *" $id "*) ;; *) calendar=$id ;; esac
      done
      [ -n "$calendar" ] && return 0
      sleep 0.2
    done
    xdotool key Escape
  done
  return 1
}

# The main window: the visible one of that name that is not the calendar.
main_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Ringlox Pro$'); do
    [ $((id)) -ne $((calendar)) ] && { echo "$id"; return 0; }
  done
  return 1
}

log() { echo "[$(date +%T)] $*"; }
