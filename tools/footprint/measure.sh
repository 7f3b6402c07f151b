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

TOOL_NAME=footprint
source tools/footprint/display.sh

node tools/footprint/measure.mjs --binary "$BIN" --tools "$TOOLS" "$@"
