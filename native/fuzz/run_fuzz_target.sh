#!/usr/bin/env bash
# Runs one fuzz target from its seed corpus for CORVANE_FUZZ_SECONDS (20 by
# default). New inputs go to WORK/corpus and a finding to WORK/, whose name
# the target prints; the exit status is the target's, so a finding fails.
set -euo pipefail
target=$1 seeds=$2 work=$3
mkdir -p "$work/corpus"
exec "$target" -max_total_time="${CORVANE_FUZZ_SECONDS:-20}" -timeout=20 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$seeds"
