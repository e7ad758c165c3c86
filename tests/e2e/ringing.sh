#!/usr/bin/env bash
# Ringing that nothing holds up, on the real program (Xvfb with openbox, a
# private network namespace so that a mail peer can sit on 127.0.0.1:25):
#  A (e-mail only) rings at T+8 against a peer that greets and stays silent
#  for 15 s; the window opens a menu meanwhile; B (notice) at T+18 appears
#  within 2 s while A's mail still waits; A's failure is shown without a modal
#  loop and names its cause; C (notice) at T+33 rings on time with that
#  message still open; SIGTERM under C's notice leaves C not complete, and
#  the next start asks about it.
#   ringing.sh RINGLOX TOOL ARTIFACT_DIR
# Exit code 77 (skipped) without the display tools, root or unshare.
set -u
PROG=$1
TOOL=$2
ART=$3

need() { command -v "$1" >/dev/null 2>&1; }
for t in Xvfb openbox xdotool unshare ip; do
  need "$t" || { echo "SKIP: $t is not installed"; exit 77; }
done
[ -x /usr/bin/python3 ] || { echo "SKIP: /usr/bin/python3 is missing"; exit 77; }
if [ -z "${RINGLOX_NETNS:-}" ]; then
  if [ "$(id -u)" -ne 0 ] || ! unshare -n true 2>/dev/null; then
    echo "SKIP: a private network namespace needs root (unshare -n)"
    exit 77
  fi
  export RINGLOX_NETNS=1
  exec unshare -n bash "$0" "$@"
fi
ip link set lo up || { echo "FAIL: no loopback in the namespace"; exit 1; }

. "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"

mkdir -p "$ART"
WORK=$(mktemp -d /tmp/ringlox-ringing.XXXXXX)
private_session "$WORK"
FILE="$XDG_DATA_HOME/Tarnwick/Ringlox Pro/Ringlox Pro.vuz"
CONF="$XDG_CONFIG_HOME/Tarnwick/Ringlox Pro.conf"

PIDS=()
APP_PID=
trap e2e_cleanup EXIT
fail() {
  log "FAIL: $*"
  need import && import -window root "$ART/ringing-failure.png" 2>/dev/null
  [ -f "$ART/ringing.log" ] && sed 's/^/  ringlox: /' "$ART/ringing.log" | tail -20
  [ -f "$WORK/peer.log" ] && sed 's/^/  peer: /' "$WORK/peer.log"
  need xwininfo && xwininfo -root -tree 2>/dev/null | grep -i "ringlox\|alarm" | sed 's/^/  window: /'
  exit 1
}

# The mail peer: greets, says nothing for 15 s, then closes.
/usr/bin/python3 -u - >"$WORK/peer.log" 2>&1 <<'PY' &
import socket, time
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", 25))
s.listen(5)
print("listening", flush=True)
while True:
    c, _ = s.accept()
    print("accepted %.1f" % time.time(), flush=True)
    c.sendall(b"220 ready\r\n")
    time.sleep(15)
    c.close()
    print("closed %.1f" % time.time(), flush=True)
PY
PIDS+=($!)
for _ in $(seq 50); do grep -q listening "$WORK/peer.log" 2>/dev/null && break; sleep 0.1; done
grep -q listening "$WORK/peer.log" || fail "the mail peer did not start"

start_x_display PIDS 1280x800x24 "$WORK" "$ART/ringing-xvfb.log" "$ART/ringing-openbox.log" ||
  fail "Xvfb did not start"
"$TOOL" seed || fail "seeding the profile"
mkdir -p "$(dirname "$CONF")"
printf '[Settings]\nSMTPServer=127.0.0.1\n' >>"$CONF"
"$TOOL" add "$FILE" 8 32 "Send report" boss@example.com || fail "adding A"
"$TOOL" add "$FILE" 18 1 "Second" || fail "adding B"
"$TOOL" add "$FILE" 33 1 "Third" || fail "adding C"
T0=$(date +%s)

"$PROG" </dev/null >"$ART/ringing.log" 2>&1 &
APP_PID=$!
MAIN=$(wait_window '^Ringlox Pro$' 20) || fail "the main window did not come up"
log "main window $MAIN"

# A rings: its mail waits on the peer.
for _ in $(seq 150); do grep -q accepted "$WORK/peer.log" && break; sleep 0.1; done
grep -q accepted "$WORK/peer.log" || fail "A's e-mail never reached the peer"
log "A's e-mail is waiting on the peer"

# The window answers meanwhile: the File menu opens and closes. (Always on
# top gave the window a new native window since it first showed.)
MAIN=$(wait_stable_window '^Ringlox Pro$' 5) || fail "the main window is gone"
activate "$MAIN"
before=$(xdotool search --onlyvisible --class ringlox 2>/dev/null | wc -l)
xdotool key --window "$MAIN" alt+f
opened=0
for _ in $(seq 25); do
  now=$(xdotool search --onlyvisible --class ringlox 2>/dev/null | wc -l)
  [ "$now" -gt "$before" ] && { opened=1; break; }
  sleep 0.2
done
[ $opened -eq 1 ] || fail "the File menu did not open while A's e-mail waited"
xdotool key Escape
log "the File menu opened while A's e-mail waited"

# B's notice on time, while A's mail still waits.
NOTICE=$(wait_window '^Alarm$' 25) || fail "B's notice did not appear"
late=$(($(date +%s) - T0 - 18))
log "B's notice appeared ${late} s after its time"
[ $late -le 2 ] || fail "B's notice came ${late} s late"
grep -q closed "$WORK/peer.log" && fail "the peer had already given up: the test proves nothing"
sleep 0.5
NOTICE=$(wait_window '^Alarm$' 5) || fail "B's notice went away by itself"
activate "$NOTICE"
xdotool key Escape
wait_gone '^Alarm$' 10 || fail "B's notice did not close"
log "B's notice closed"

# A's failure: a message nobody has to answer, naming the cause.
for _ in $(seq 150); do grep -q 'E-mail' "$ART/ringing.log" && break; sleep 0.1; done
grep 'E-mail' "$ART/ringing.log" | grep -q 'stopped answering\|closed\|silent\|time' ||
  fail "A's failure was not reported with its cause"
log "reported: $(grep 'E-mail' "$ART/ringing.log" | head -1)"
for _ in $(seq 25); do
  [ "$(xdotool search --onlyvisible --name '^Ringlox Pro$' 2>/dev/null | wc -l)" -ge 2 ] && break
  sleep 0.2
done
[ "$(xdotool search --onlyvisible --name '^Ringlox Pro$' | wc -l)" -ge 2 ] ||
  fail "no message window for A's failure"

# C rings on time although that message is still open.
NOTICE=$(wait_window '^Alarm$' 20) || fail "C's notice did not appear while the message was open"
late=$(($(date +%s) - T0 - 33))
log "C's notice appeared ${late} s after its time, A's message still open"
[ $late -le 2 ] || fail "C's notice came ${late} s late"
need import && import -window root "$ART/ringing-message-and-notice.png" 2>/dev/null

# SIGTERM under the open notice: C stays as it was.
kill -TERM "$APP_PID"
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "SIGTERM did not end the program within 5 s"
wait "$APP_PID"
rc=$?
APP_PID=
[ $rc -eq 0 ] || fail "SIGTERM: exit code $rc"
"$TOOL" read "$FILE" >"$WORK/after.txt" || fail "the alarm file cannot be read"
sed 's/^/  file: /' "$WORK/after.txt"
grep -q 'complete=1 .*description=Send report$' "$WORK/after.txt" || fail "A was not moved on"
grep -q 'complete=1 .*description=Second$' "$WORK/after.txt" || fail "B was not moved on"
grep -q 'complete=0 .*description=Third$' "$WORK/after.txt" ||
  fail "C, interrupted under its notice, was marked complete"

# The next start asks about C.
"$PROG" </dev/null >>"$ART/ringing.log" 2>&1 &
APP_PID=$!
ASK=$(wait_window '^Alarms Due$' 20) || fail "the next start did not ask about C"
log "the next start asks about the interrupted alarm"
activate "$ASK"
xdotool key --window "$ASK" Escape
wait_window '^Ringlox Pro$' 20 >/dev/null || fail "no main window after the question"
kill -TERM "$APP_PID"
wait "$APP_PID"
APP_PID=
log "PASS"
exit 0
