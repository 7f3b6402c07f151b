#!/usr/bin/env bash
# Runs make test's phases (make targets): the lanes given as arguments run side
# by side, the phases of one lane (a space-separated list) one after another;
# a "--" argument waits for every lane before it before the next ones start.
# A phase written nice:<target> runs at a lower priority: a build or a fuzz
# run soaks up the cores the checks beside it leave idle rather than slowing
# them past their waits; idle:<target> runs lower still, below the nice ones.
# after:<phase> in a lane waits there until that phase of another lane of the
# same stage has passed, so one lane can start as soon as a phase elsewhere
# has made what it needs. Each phase's output is printed whole when it ends,
# with the time it took and when it started (seconds into the run), so the
# lines of a run give its timeline.
# The first phase that fails stops the phases still running and fails the run,
# naming itself last.
#   tools/test-phases.sh native -- "test-native test-window" "test-web" ...
#   tools/test-phases.sh "app test-window" "after:app nice:native test-native" ...
set -uo pipefail
TIMEFORMAT='%0U %0S'
cd "$(dirname "$0")/.."

make_cmd="${MAKE:-make}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run_started=$(date +%s)
declare -A lane_of=()

# An interrupted run stops its lanes too: they run in process groups of their
# own, out of reach of a signal sent to this one's.
stop_lanes() {
  local pid
  for pid in "${!lane_of[@]}"; do kill -TERM -- "-$pid" 2>/dev/null; done
}
trap 'stop_lanes; exit 130' INT
trap 'stop_lanes; exit 143' TERM

# Waits until the phase named has passed in another lane; a failure there
# stops this lane with the rest of the stage.
wait_for_phase() {
  local phase="$1"
  until [ -f "$work/done" ] && awk -v p="$phase" '$1 == p && $3 == 0 { found = 1 } END { exit !found }' "$work/done"; do
    sleep 1
  done
}

# One lane, in a process group of its own (job control is on), so a failure
# elsewhere can stop it with everything it started.
run_lane() {
  local lane="$1" spec phase started status elapsed user sys cpu
  local -a niced
  for spec in $2; do
    case "$spec" in
      after:*) wait_for_phase "${spec#after:}"; continue ;;
      nice:*) phase="${spec#nice:}"; niced=(nice -n 10) ;;
      idle:*) phase="${spec#idle:}"; niced=(nice -n 15) ;;
      *) phase="$spec"; niced=() ;;
    esac
    started=$(date +%s)
    echo "$phase $started" >"$work/lane-$lane.current"
    # The processor time of the phase and all it waited for: what it asks of
    # the cores, however many it was given.
    { time "${niced[@]}" "$make_cmd" --no-print-directory "$phase" WEB_TYPECHECKED=1 >"$work/lane-$lane.log" 2>&1 </dev/null; } 2>"$work/lane-$lane.cpu"
    status=$?
    elapsed=$(( $(date +%s) - started ))
    read -r user sys < <(tail -n 1 "$work/lane-$lane.cpu")
    cpu=$(( ${user:-0} + ${sys:-0} ))
    {
      flock 9
      cat "$work/lane-$lane.log"
      if [ "$status" -eq 0 ]; then
        echo "[make test] $phase: $elapsed s (processor $cpu s, from $(( started - run_started )) s)"
      else
        echo "[make test] $phase: FAILED after $elapsed s (from $(( started - run_started )) s)"
      fi
    } 9>"$work/print.lock"
    echo "$phase $elapsed $status $cpu" >>"$work/done"
    [ "$status" -eq 0 ] || return 1
  done
  rm -f "$work/lane-$lane.current"
}

# Starts the lanes given and waits for them all, or for the first failure.
run_stage() {
  local lane=0 pid failed="" status spec
  local -A named=()
  for spec in $*; do
    case "$spec" in after:*) ;; *) named[${spec#*:}]=1 ;; esac
  done
  for spec in $*; do
    case "$spec" in after:*)
      [ -n "${named[${spec#after:}]:-}" ] || { echo "[make test] $spec names no phase of its stage" >&2; return 1; } ;;
    esac
  done
  lane_of=()
  set -m
  for phases in "$@"; do
    lane=$((lane + 1))
    run_lane "$lane" "$phases" &
    lane_of[$!]=$lane
  done
  set +m
  while [ "${#lane_of[@]}" -gt 0 ]; do
    pid=""
    wait -n -p pid "${!lane_of[@]}"
    status=$?
    [ -n "$pid" ] || continue
    unset "lane_of[$pid]"
    if [ "$status" -ne 0 ]; then failed=1; break; fi
  done
  [ -z "$failed" ] && return 0
  local other now phase started
  now=$(date +%s)
  stop_lanes
  for pid in "${!lane_of[@]}"; do
    wait "$pid" 2>/dev/null
    other="$work/lane-${lane_of[$pid]}.current"
    if [ -f "$other" ]; then
      read -r phase started <"$other"
      echo "[make test] $phase: stopped after $(( now - started )) s (another phase failed)"
    fi
  done
  lane_of=()
  return 1
}

lanes=()
status=0
for arg in "$@" --; do
  if [ "$arg" != "--" ]; then lanes+=("$arg"); continue; fi
  [ "${#lanes[@]}" -eq 0 ] && continue
  run_stage "${lanes[@]}" || { status=1; break; }
  lanes=()
done

summary=""
processor=""
if [ -f "$work/done" ]; then
  while read -r phase elapsed phase_status cpu; do
    summary+="${summary:+, }$phase $elapsed s"
    [ "$phase_status" -eq 0 ] || summary+=" FAILED"
    processor+="${processor:+, }$phase $cpu s"
  done <"$work/done"
fi
total=$(( $(date +%s) - run_started ))
echo "[make test] phases: $summary"
echo "[make test] processor time: $processor"
if [ "$status" -eq 0 ]; then
  echo "[make test] passed in $total s"
else
  failed_phase=$(awk '$3 != 0 { print $1; exit }' "$work/done" 2>/dev/null)
  if [ -n "$failed_phase" ]; then
    echo "[make test] FAILED in phase $failed_phase after $total s"
  else
    echo "[make test] FAILED after $total s"
  fi
fi
exit "$status"
