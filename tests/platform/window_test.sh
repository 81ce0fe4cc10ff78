#!/usr/bin/env bash
# Usage: xvfb-run window_test.sh WATERLAB   Drives the real window with real X events.
set -euo pipefail

program=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
log=$XDG_DATA_HOME/log
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_DATA_HOME"' EXIT

fail() { echo "$1" >&2; cat "$log" >&2; exit 1; }

# Clicks at X Y until the command after them succeeds.
click_until() {
  for _ in {1..60}; do
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 click 1 sleep 0.6
    if "${@:3}"; then return; fi
  done
  fail "Clicking at $1 $2 never led to: ${*:3}"
}

refuses() { ! "$@" 2>"$log" && [[ -s $log ]] || fail "Expected a message and a failure from: $*"; }
refuses "$program" --scene Nowhere
refuses "$program" --no-such-option
refuses env -u DISPLAY -u WAYLAND_DISPLAY "$program"

"$program" --verbose 2>"$log" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid $pid | head -n 1)

click_until 720 626 grep -qs NEW "$XDG_DATA_HOME/waterlab/Wexo.txt"  # The first-run panel.
xdotool mousemove --window "$window" 300 250 click 1 sleep 1          # The first experiment,
xdotool mousemove --window "$window" 1210 50 click 1 sleep 1          # its acknowledge button,
click_until 712 600 grep -qx 'waterlab: GKP' "$log"                   # and its flask.
xdotool mousemove --window "$window" 1365 50 click 1 sleep 1          # The menu, and its last item.
xdotool mousemove --window "$window" 1330 640 click 1
timeout 60 tail --pid=$pid -f /dev/null || fail "The laboratory did not quit"
wait $pid
