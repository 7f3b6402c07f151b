#!/usr/bin/env bash
# What each HTTP stack costs at start-up in a process that already maps
# WebKitGTK: the median of RUNS runs of curl_cost.c (libcurl loaded with its
# libraries, then its global set-up, as the bridge once did at start) and of
# soup_cost.c (what the bridge on libsoup loads at its first HTTPS request:
# the proxy resolver and the TLS back end, then the trusted certificates).
#
#   bash tools/footprint/curl_cost.sh [RUNS]      default 5
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD="${BUILD:-build}"
runs="${1:-5}"
mkdir -p "$BUILD/footprint"
cc -O2 -Wall -o "$BUILD/footprint/curl_cost" tools/footprint/curl_cost.c -ldl
cc -O2 -Wall -o "$BUILD/footprint/soup_cost" tools/footprint/soup_cost.c -ldl $(pkg-config --cflags --libs gio-2.0)
summary() {
  node -e '
  const [what, first, second] = process.argv.slice(1);
  const runs = require("fs").readFileSync(0, "utf8").trim().split("\n").map((l) => JSON.parse(l));
  const median = (key) => {
    const v = runs.map((r) => r[key]).sort((a, b) => a - b);
    return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  };
  console.log(`${what} in a process with WebKitGTK (median of ${runs.length}):`);
  console.log(`  ${first}: ${median("load_ms").toFixed(1)} ms, ${median("libraries")} libraries added, ` +
    `PSS +${(median("load_pss_kb") / 1024).toFixed(1)} MB, private dirty +${(median("load_private_dirty_kb") / 1024).toFixed(1)} MB`);
  console.log(`  ${second}: ${median("init_ms").toFixed(1)} ms, ` +
    `PSS +${(median("init_pss_kb") / 1024).toFixed(1)} MB, private dirty +${(median("init_private_dirty_kb") / 1024).toFixed(1)} MB`);' "$@"
}
for _ in $(seq 1 "$runs"); do "$BUILD/footprint/curl_cost"; done |
  summary "libcurl" "loading" "global set-up (first request)"
for _ in $(seq 1 "$runs"); do "$BUILD/footprint/soup_cost"; done |
  summary "libsoup's first HTTPS request" "proxy resolver and TLS back end" "trusted certificates"
