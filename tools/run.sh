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
# Without a service address the front end talks to http://localhost:3000:
# start the in-memory service double there so the program can be tried as is.
if [ -z "${VITE_CORVANE_API_URL:-}" ] && ! (exec 3<>/dev/tcp/127.0.0.1/3000) 2>/dev/null; then
  node web/e2e/service-double/start.mjs &
  double=$!
  trap 'kill "$double" 2>/dev/null || true' EXIT
  echo "run: service double on http://localhost:3000 (demo accounts: web/e2e/service-double/README.md)"
fi
if [ -z "${DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1280x800x24" "$BIN" "$@"
  exit
fi
"$BIN" "$@"
