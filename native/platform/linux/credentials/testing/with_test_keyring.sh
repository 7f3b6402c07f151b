#!/bin/sh
# Runs a command against a Secret Service of its own: a private D-Bus session
# bus with gnome-keyring-daemon's secrets component, in a home folder that
# exists only for this run. By default the login keyring is made and unlocked
# with a throw-away password; with --no-keyring the service runs without any
# keyring. Nothing of the user's keyring or session bus is touched; the
# daemon ends with the private bus.
#
#   with_test_keyring.sh [--no-keyring] COMMAND [ARG...]
set -eu
start="printf test-keyring | gnome-keyring-daemon --unlock --components=secrets"
if [ "${1:-}" = "--no-keyring" ]; then
  start="gnome-keyring-daemon --start --components=secrets"
  shift
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT INT TERM
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config" \
       XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# No display: the keyring must never show a prompt.
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
# The daemon's parent returns once the daemon serves the bus.
dbus-run-session -- sh -c "$start >/dev/null"' && "$@"' sh "$@"
