#!/usr/bin/env bash
# Prints the desktop program's footprint table against the bare web views of
# tools/footprint/ (memory at the login window, signed in with the bar, with
# the dashboard too; cold start; CPU and the web process's wake-ups while
# tracking; memory after one and after two rounds of every sidebar page, the
# dashboard closed after each), the median of RUNS runs,
# on a virtual X display with software rendering. Holds the window checks'
# lock, since the service double takes the development port 3000.
#
#   bash tools/footprint/measure.sh [--runs 5] [--starts 20] [--cpu-seconds 60] [--json FILE]
#
# --runs 0 gives the cold start's rows alone.
# --json FILE keeps every run's figures as it ends; `node
# tools/footprint/measure.mjs --table FILE` prints the table of those again.
#
# BUILD is the build folder (default build), BIN the program (default
# $BUILD/bin/corvane). Needs root for the page frame numbers that count
# shared pages once among the run's own processes.
set -euo pipefail
cd "$(dirname "$0")/../.."

BUILD="${BUILD:-build}"
case "$BUILD" in /*) ;; *) BUILD="$(pwd)/$BUILD" ;; esac
BIN="${BIN:-$BUILD/bin/corvane}"
TOOLS="$BUILD/footprint"
[ -x "$BIN" ] || { echo "footprint: $BIN is missing; build it first (make native)" >&2; exit 1; }
for t in Xvfb openbox WebKitWebDriver node xdotool xmessage cc c++ pkg-config; do
  command -v "$t" >/dev/null || { echo "footprint: $t is not installed" >&2; exit 1; }
done

mkdir -p "$TOOLS"
cc -O2 -Wall -o "$TOOLS/bare_view" tools/footprint/bare_view.c $(pkg-config --cflags --libs webkit2gtk-4.1 gtk+-3.0)
cc -O2 -Wall -o "$TOOLS/paint_watch" tools/footprint/paint_watch.c $(pkg-config --cflags --libs x11)
c++ -O2 -std=c++20 -Wall -o "$TOOLS/group_pss" tools/footprint/group_pss.cpp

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
[ -s "$work/display" ] || { echo "footprint: Xvfb did not report a display" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Software rendering for every web view of the run, the program's and the bare ones alike.
export GDK_BACKEND=x11 WEBKIT_DISABLE_COMPOSITING_MODE=1 WEBKIT_DISABLE_DMABUF_RENDERER=1 LIBGL_ALWAYS_SOFTWARE=1
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

node tools/footprint/measure.mjs --binary "$BIN" --tools "$TOOLS" "$@"
