# Sourced by the window checks and the footprint scripts: takes the window
# checks' lock (one user of the development port 3000 at a time: another
# checkout's run is waited for, not failed on), then starts a virtual X
# display and a window manager, both gone with $work when the script ends.
# Messages start with $TOOL_NAME.

exec 9>/tmp/corvane-window-e2e.lock
flock 9

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
cleanup() {
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given fd once
# it listens; it is waited for as long as it is alive. -noreset: the server
# would otherwise reset when its last client leaves, and a readiness probe
# leaving just as the window manager connects dropped the window manager.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
until [ -s "$work/display" ]; do
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; echo "$TOOL_NAME: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# A window manager, so that window states (always on top, out of the taskbar)
# take effect as they do on a desktop.
command -v openbox >/dev/null || { echo "$TOOL_NAME: openbox is not installed (tools/install-deps.sh)" >&2; exit 1; }
# openbox runs its startup command once it manages the display; until then
# it drops map requests, so the checks start only after that.
openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
wm_pid=$!
until [ -e "$work/wm-ready" ]; do
  kill -0 "$wm_pid" 2>/dev/null || { cat "$work/openbox.log" >&2; echo "$TOOL_NAME: openbox did not start" >&2; exit 1; }
  sleep 0.05
done
