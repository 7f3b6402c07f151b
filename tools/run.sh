#!/usr/bin/env bash
# Starts the desktop program (used by `make run`), under a virtual X display
# when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
BIN="${BUILD:-build}/bin/corvane"
if [ ! -x "$BIN" ]; then
  echo "run: $BIN is missing; build it first (make native)" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$BIN" "$@"
fi
exec "$BIN" "$@"
