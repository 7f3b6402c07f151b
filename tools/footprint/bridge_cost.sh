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

TOOL_NAME=bridge_cost
source tools/footprint/display.sh

node tools/footprint/bridge_cost.mjs --tools "$TOOLS" "$@"
