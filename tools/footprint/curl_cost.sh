#!/usr/bin/env bash
# What libcurl costs at start-up in a process that already maps WebKitGTK:
# the median of RUNS runs of curl_cost.c (time to load it and its libraries,
# the libraries it adds, the memory they take; then its global set-up).
#
#   bash tools/footprint/curl_cost.sh [RUNS]      default 5
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD="${BUILD:-build}"
runs="${1:-5}"
mkdir -p "$BUILD/footprint"
cc -O2 -Wall -o "$BUILD/footprint/curl_cost" tools/footprint/curl_cost.c -ldl
for _ in $(seq 1 "$runs"); do "$BUILD/footprint/curl_cost"; done | node -e '
  const runs = require("fs").readFileSync(0, "utf8").trim().split("\n").map((l) => JSON.parse(l));
  const median = (key) => {
    const v = runs.map((r) => r[key]).sort((a, b) => a - b);
    return v.length % 2 ? v[(v.length - 1) / 2] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
  };
  console.log(`libcurl in a process with WebKitGTK (median of ${runs.length}):`);
  console.log(`  loading: ${median("load_ms").toFixed(1)} ms, ${median("libraries")} libraries added, ` +
    `PSS +${(median("load_pss_kb") / 1024).toFixed(1)} MB, private dirty +${(median("load_private_dirty_kb") / 1024).toFixed(1)} MB`);
  console.log(`  global set-up (first request): ${median("init_ms").toFixed(1)} ms, ` +
    `PSS +${(median("init_pss_kb") / 1024).toFixed(1)} MB, private dirty +${(median("init_private_dirty_kb") / 1024).toFixed(1)} MB`);'
