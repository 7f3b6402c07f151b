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
TOOL_NAME=e2e
source tools/virtual-display.sh
# The checks serve the development service port themselves (the only plain
# HTTP origin the program's allow-list admits); a double left running there
# would answer in their place.
if (exec 3<>/dev/tcp/127.0.0.1/3000) 2>/dev/null; then
  echo "e2e: port 3000 is in use; stop what listens there (make run's service double?)" >&2
  exit 1
fi

# A home of its own, so the test neither reads nor leaves the user's data.
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
       XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"

echo "e2e: display $DISPLAY, program $BIN"
node tools/e2e/drive.mjs --binary "$BIN" --out "$OUT" --log "$OUT/webdriver.log"
