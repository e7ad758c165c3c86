#!/usr/bin/env bash
# The clock jumps forward 3 hours under the running program (libfaketime,
# offset read from a file on every call): one "Alarms Due" question, and
# after Yes each of a one-time alarm, an every-15-minutes alarm, a daily
# alarm and a countdown rings once; the recurring ones then sit after now.
#   timejump.sh RINGLOX TOOL ARTIFACT_DIR
# Exit code 77 (skipped) without the display tools or libfaketime.
set -u
PROG=$1
TOOL=$2
ART=$3

need() { command -v "$1" >/dev/null 2>&1; }
for t in Xvfb openbox xdotool; do
  need "$t" || { echo "SKIP: $t is not installed"; exit 77; }
done
FAKE=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
[ -n "$FAKE" ] || { echo "SKIP: libfaketime is not installed"; exit 77; }

. "$(dirname "${BASH_SOURCE[0]}")/xdisplay.sh"

mkdir -p "$ART"
WORK=$(mktemp -d /tmp/ringlox-timejump.XXXXXX)
private_session "$WORK"
FILE="$XDG_DATA_HOME/Tarnwick/Ringlox Pro/Ringlox Pro.vuz"

PIDS=()
APP_PID=
trap e2e_cleanup EXIT
fail() {
  log "FAIL: $*"
  need import && import -window root "$ART/timejump-failure.png" 2>/dev/null
  [ -f "$ART/timejump.log" ] && sed 's/^/  ringlox: /' "$ART/timejump.log" | tail -20
  exit 1
}

start_x_display PIDS 1280x800x24 "$WORK" "$ART/timejump-xvfb.log" "$ART/timejump-openbox.log" ||
  fail "Xvfb did not start"
"$TOOL" seed || fail "seeding the profile"
"$TOOL" addkind "$FILE" once 3600 "Once" || fail "adding items"
"$TOOL" addkind "$FILE" every15 600 "Quarterly" || fail "adding items"
"$TOOL" addkind "$FILE" daily 1800 "Daily" || fail "adding items"
"$TOOL" addkind "$FILE" countdown 5400 "Tea" || fail "adding items"

# Only the program's wall clock moves; its timers keep the real pace.
echo "+0" >"$WORK/offset"
LD_PRELOAD=$FAKE FAKETIME_TIMESTAMP_FILE=$WORK/offset FAKETIME_NO_CACHE=1 \
  FAKETIME_DONT_FAKE_MONOTONIC=1 "$PROG" </dev/null >"$ART/timejump.log" 2>&1 &
APP_PID=$!
wait_window '^Ringlox Pro$' 20 >/dev/null || fail "the main window did not come up"
sleep 2
xdotool search --onlyvisible --name '^Alarm' >/dev/null 2>&1 && fail "something rang before the jump"

echo "+3h" >"$WORK/offset"
log "the clock jumped 3 hours forward"
ASK=$(wait_window '^Alarms Due$' 10) || fail "no question after the jump"
activate "$ASK"
xdotool key Return
wait_gone '^Alarms Due$' 10 || fail "the question did not close"

# The notices come back to back: each is a new window.
n=0
while NOTICE=$(wait_window '^Alarm$' 6); do
  n=$((n + 1))
  [ $n -le 8 ] || fail "more than 8 notices"
  activate "$NOTICE"
  xdotool key Escape
  gone=0
  for _ in $(seq 50); do
    now=$(xdotool search --onlyvisible --name '^Alarm$' 2>/dev/null | head -n1)
    [ "$now" != "$NOTICE" ] && { gone=1; break; }
    sleep 0.2
  done
  [ $gone -eq 1 ] || fail "notice $n did not close"
done
log "$n notices after Yes"
xdotool search --onlyvisible --name '^Alarms Due$' >/dev/null 2>&1 && fail "a second question"
[ $n -eq 4 ] || fail "$n notices rang, not one for each of the 4 items"

kill -TERM "$APP_PID"
wait "$APP_PID"
APP_PID=
"$TOOL" read "$FILE" >"$WORK/after.txt" || fail "the alarm file cannot be read"
sed 's/^/  file: /' "$WORK/after.txt"
later=$(($(date +%s) + 3 * 3600 - 60))
for d in Once Tea; do
  grep -q "complete=1 .*description=$d\$" "$WORK/after.txt" || fail "$d is not complete"
done
for d in Quarterly Daily; do
  line=$(grep "description=$d\$" "$WORK/after.txt")
  t=$(sed 's/.*time=\([0-9]*\).*/\1/' <<<"$line")
  case "$line" in *complete=0*) ;; *) fail "$d was completed" ;; esac
  [ "$t" -gt "$later" ] || fail "$d is not after the new now: $line"
done
log "PASS"
exit 0
