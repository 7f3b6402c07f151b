#!/usr/bin/env bash
# Per-thread CPU and wake-ups while tracking with the bar only, for builds
# taken in turn, and the CPU of an HTTP exchange on each of the bridge's
# roads (bridge_cost.mjs), on a virtual X display with software rendering.
# Holds the window checks' lock, since the service double takes the
# development port 3000.
#
#   bash tools/footprint/bridge_cost.sh --binaries A[,B...] [--runs 3] [--seconds 60] [--exchanges 100]
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD="${BUILD:-build}"
case "$BUILD" in /*) ;; *) BUILD="$(pwd)/$BUILD" ;; esac
TOOLS="$BUILD/footprint"
for t in Xvfb openbox WebKitWebDriver node xdotool xmessage cc pkg-config; do
  command -v "$t" >/dev/null || { echo "bridge_cost: $t is not installed" >&2; exit 1; }
done
mkdir -p "$TOOLS"
cc -O2 -Wall -o "$TOOLS/bare_view" tools/footprint/bare_view.c $(pkg-config --cflags --libs webkit2gtk-4.1 gtk+-3.0)

exec 9>/tmp/corvane-window-e2e.lock
flock 9

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "bridge_cost: Xvfb did not report a display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export GDK_BACKEND=x11 WEBKIT_DISABLE_COMPOSITING_MODE=1 WEBKIT_DISABLE_DMABUF_RENDERER=1 LIBGL_ALWAYS_SOFTWARE=1
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

node tools/footprint/bridge_cost.mjs --tools "$TOOLS" "$@"
