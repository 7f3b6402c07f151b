#!/usr/bin/env bash
# The browser address reader on a real desktop, under AddressSanitizer: builds
# the check (native/platform/linux/window_services/address_reader_check.cpp)
# with -fsanitize=address in a build folder of its own and runs it. The check
# brings up Xvfb with openbox, a session bus with the accessibility bus and
# Chromium showing local pages, and reads the front window's address at least
# 200 times across page and tab changes; any lost read, crash or sanitizer
# report fails. READER_CHECK_BUILD is the folder (default build-reader-check).
set -euo pipefail
cd "$(dirname "$0")/.."

DIR="${READER_CHECK_BUILD:-build-reader-check}"
JOBS="${JOBS:-4}"
[ -d dist ] || { echo "address-reader-check: dist/ is missing; build the front end first (make native)" >&2; exit 1; }

# Line tables (-g1) are all the debug info a sanitizer's report reads.
cmake -S native -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCORVANE_BUILD_TESTS=OFF -DCORVANE_BUILD_BENCH=OFF -DCORVANE_DIST_DIR="$(pwd)/dist" \
  -DCMAKE_C_FLAGS="-fsanitize=address -fno-omit-frame-pointer" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address" >/dev/null
cmake --build "$DIR" --target address_reader_check -j "$JOBS"

# GLib, GTK and fontconfig keep their caches to the end of the process, so the
# leak report would be theirs; what the check looks for is memory misuse.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:halt_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
status=0
"$DIR/tools/address_reader_check" "$@" || status=$?
if [ "$status" -eq 77 ]; then
  echo "address-reader-check: skipped (a program it needs is missing)"
  exit 0
fi
exit "$status"
