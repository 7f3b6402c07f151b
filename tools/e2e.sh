#!/usr/bin/env bash
# End-to-end test of the desktop program: starts a virtual X display, lets
# WebKitWebDriver launch build/bin/corvane with --automation, and drives the
# real window (tools/e2e/drive.mjs). Prints "N passed, N failed" last; the
# screenshots land in $BUILD/e2e/. BUILD is the build folder, relative to the
# repository or absolute; CORVANE_WINDOW_ONLY=app,net,... runs chosen check
# groups alone (page, window, net, app, attribution, crash, shutdown).
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD="${BUILD:-build}"
case "$BUILD" in /*) ;; *) BUILD="$(pwd)/$BUILD" ;; esac
BIN="$BUILD/bin/corvane"
OUT="$BUILD/e2e"
if [ ! -x "$BIN" ]; then
  echo "e2e: $BIN is missing; build it first (make native)" >&2
  exit 1
fi
for tool in Xvfb WebKitWebDriver node identify xdotool xprop xwininfo xmessage; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is not installed (tools/install-deps.sh)" >&2; exit 1; }
done
mkdir -p "$OUT"
# One user of the development port at a time: another checkout's window
# checks or the footprint measurement are waited for, not failed on.
exec 9>/tmp/corvane-window-e2e.lock
flock 9
# The checks serve the development service port themselves (the only plain
# HTTP origin the program's allow-list admits); a double left running there
# would answer in their place.
if (exec 3<>/dev/tcp/127.0.0.1/3000) 2>/dev/null; then
  echo "e2e: port 3000 is in use; stop what listens there (make run's service double?)" >&2
  exit 1
fi

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given fd once
# it listens; it is waited for as long as it is alive. -noreset: the server
# would otherwise reset when its last client leaves, and a readiness probe
# leaving just as the window manager connects dropped the window manager.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
until [ -s "$work/display" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "e2e: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"

# A home of its own, so the test neither reads nor leaves the user's data.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
       XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# A window manager, so that window states (always on top, out of the taskbar)
# take effect as they do on a desktop.
command -v openbox >/dev/null || { echo "e2e: openbox is not installed (tools/install-deps.sh)" >&2; exit 1; }
# openbox runs its startup command once it manages the display; until then
# it drops map requests, so the checks start only after that.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
until [ -e "$work/wm-ready" ]; do
  kill -0 "$wm_pid" 2>/dev/null || { cat "$work/openbox.log" >&2; echo "e2e: openbox did not start" >&2; exit 1; }
  sleep 0.05
done

echo "e2e: display $DISPLAY, program $BIN"
node tools/e2e/drive.mjs --binary "$BIN" --out "$OUT" --log "$OUT/webdriver.log"
