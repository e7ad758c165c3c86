#!/usr/bin/env bash
# The installed program as a desktop starts it: "cmake --install" into a
# temporary prefix, <prefix>/bin/ringlox on a virtual X display (Xvfb with
# openbox) with a fresh profile. Its window must come up with the program
# icon, which must be the icon the desktop entry names in the prefix's icon
# theme; F1 must open the help page installed under the prefix; SIGTERM must
# end it.
#   installed_start.sh BUILD_DIR ARTIFACT_DIR
# Exit code 77 (skipped) when Xvfb is missing; any other missing tool fails.
set -u
build=$1
art=$2
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed (package xvfb)"; exit 77; }
for tool in cmake openbox xdotool xprop import convert python3; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (./test.sh installs it)"; exit 1; }
done

work=$(cd "$(mktemp -d)" && pwd -P)
pids=()
app=
cleanup() {
  [ -n "$app" ] && kill -KILL "$app" 2>/dev/null
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/ringlox.log" ] && { echo "--- program output:"; cat "$work/ringlox.log"; }
  exit 1
}
log() { echo "[$(date +%T)] $*"; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
[ -x "$prefix/bin/ringlox" ] || fail "no $prefix/bin/ringlox after the install"
entry=$prefix/share/applications/ringlox.desktop
[ -f "$entry" ] || fail "no desktop entry ringlox.desktop (the program announces itself as \"ringlox\")"
log "installed into $prefix"

# A fresh profile; the prefix is deliberately not among the data folders, so
# the program has to find its files relative to itself. A stand-in for
# xdg-open records what the program asks the desktop to open.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_RUNTIME_DIR=$work/run XDG_DATA_DIRS=/usr/share
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/bin" && chmod 700 "$XDG_RUNTIME_DIR"
cat >"$work/bin/xdg-open" <<EOF
#!/bin/sh
printf '%s\n' "\$*" >>"$work/opened"
EOF
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH
unset QT_QPA_PLATFORM WAYLAND_DISPLAY SESSION_MANAGER

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null </dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(head -n1 "$work/display")
openbox >/dev/null 2>&1 </dev/null &
pids+=($!)
sleep 0.5

"$prefix/bin/ringlox" >"$work/ringlox.log" 2>&1 </dev/null &
app=$!
win=$(timeout 20 xdotool search --sync --onlyvisible --name '^Ringlox Pro$' 2>/dev/null | head -n1)
[ -n "$win" ] || fail "the main window did not come up within 20 s"
# Always on top, applied once the window shows, gives it a new native window:
# take the one that stays.
for _ in $(seq 20); do
  sleep 0.5
  again=$(xdotool search --onlyvisible --name '^Ringlox Pro$' 2>/dev/null | head -n1)
  [ "$again" = "$win" ] && break
  win=$again
done
log "main window $win"

# The window's icon: present, and pixel for pixel the theme icon the desktop
# entry names, at every size the window offers.
xprop -id "$win" -len 16777216 -notype -f _NET_WM_ICON 32c _NET_WM_ICON >"$work/icon.txt" 2>&1
grep -q '^_NET_WM_ICON = [0-9]' "$work/icon.txt" ||
  fail "the window has no icon: $(head -c 200 "$work/icon.txt")"
icon_name=$(sed -n 's/^Icon=//p' "$entry" | head -n1)
python3 - "$work/icon.txt" "$prefix/share/icons/hicolor" "$icon_name" <<'EOF' || fail "window icon"
import re, subprocess, sys
text, theme, name = open(sys.argv[1]).read(), sys.argv[2], sys.argv[3]
nums = [int(x) for x in re.findall(r"\d+", text.split("=", 1)[1])]
icons, i = {}, 0
while i + 2 <= len(nums):
    w, h = nums[i], nums[i + 1]
    icons[w, h] = nums[i + 2:i + 2 + w * h]
    i += 2 + w * h
    if len(icons[w, h]) != w * h:
        sys.exit(f"icon data of {w}x{h} is cut short")
sizes = sorted(w for w, h in icons if w == h)
print("window icon sizes:", sizes)
for needed in (16, 32, 48):
    if needed not in sizes:
        sys.exit(f"the window icon has no {needed}x{needed} picture")
for size in sizes:
    png = f"{theme}/{size}x{size}/apps/{name}.png"
    try:
        raw = subprocess.run(["convert", png, "-depth", "8", "RGBA:-"],
                             capture_output=True, check=True).stdout
    except (OSError, subprocess.CalledProcessError):
        sys.exit(f"the theme has no {png} for the window's {size}x{size} icon")
    if len(raw) != 4 * size * size:
        sys.exit(f"{png} is not {size}x{size}")
    worst, opaque = 0, 0
    for k, argb in enumerate(icons[size, size]):
        a, r, g, b = argb >> 24, (argb >> 16) & 255, (argb >> 8) & 255, argb & 255
        R, G, B, A = raw[4 * k:4 * k + 4]
        d = abs(a - A)
        if min(a, A) > 32:  # colour matters where the pixel is visible
            d = max(d, abs(r - R), abs(g - G), abs(b - B))
        worst = max(worst, d)
        opaque += a > 128
    if opaque < size * size // 8:
        sys.exit(f"the {size}x{size} window icon is (nearly) empty")
    if worst > 8:
        sys.exit(f"the {size}x{size} window icon differs from {png} (by {worst})")
print("window icon matches the installed theme icon", name)
EOF

# The desktop matches the window to the entry through its class.
wm_class=$(xprop -id "$win" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
wm_entry=$(sed -n 's/^StartupWMClass=//p' "$entry" | head -n1)
[ "$wm_class" = "$wm_entry" ] || fail "WM_CLASS instance '$wm_class' is not the entry's '$wm_entry'"

mkdir -p "$art"
import -window root "$art/installed-start.png" 2>/dev/null || fail "screenshot failed"
log "screenshot $art/installed-start.png"

# F1 opens the help page installed under the prefix, not the one in the sources.
xdotool windowactivate --sync "$win" 2>/dev/null
sleep 0.3
xdotool key F1
for _ in $(seq 50); do [ -s "$work/opened" ] && break; sleep 0.1; done
[ -s "$work/opened" ] || fail "F1 asked the desktop to open nothing"
opened=$(head -n1 "$work/opened")
[ "$opened" = "file://$prefix/share/ringlox/help/index.html" ] ||
  fail "F1 opened '$opened', not the installed help page"
log "help page: $opened"

kill -TERM "$app"
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | sed 's/^/  window: /'
  kill -KILL "$app"
  fail "DEFECT: the program did not end within 5 s of SIGTERM (killed)"
fi
wait "$app"
rc=$?
app=
[ $rc -eq 0 ] || fail "SIGTERM: exit code $rc"
echo "PASS: the installed program started from $prefix with its icon, found its help page there and ended on SIGTERM"
exit 0
