#!/usr/bin/env bash
# Debian's Chromium as the browser checks launch it: the feature lists it is
# given (the driver's own, and run-group.mjs's) joined into one, since the
# browser keeps only the last of each switch.
#   chromium.sh [chromium's arguments]
set -euo pipefail
declare -a args=()
disabled=""
enabled=""
for arg in "$@"; do
  case "$arg" in
    --disable-features=*) disabled="${disabled:+$disabled,}${arg#--disable-features=}" ;;
    --enable-features=*) enabled="${enabled:+$enabled,}${arg#--enable-features=}" ;;
    *) args+=("$arg") ;;
  esac
done
[ -n "$disabled" ] && args+=("--disable-features=$disabled")
[ -n "$enabled" ] && args+=("--enable-features=$enabled")
exec "${CORVANE_CHROMIUM:-/usr/bin/chromium}" "${args[@]}"
