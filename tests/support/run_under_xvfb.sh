#!/usr/bin/env bash
# Runs a test program on an X server of its own: Xvfb on a free display, with openbox as the
# window manager when it is installed (the program is told which through
# ZELTO_X_WINDOW_MANAGER; xprop tells when it is ready). Skipped (exit 77) only when Xvfb is not
# installed.
#
#   run_under_xvfb.sh TEST_PROGRAM [ARGUMENTS...]
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed: skipped"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/zelto-xvfb.XXXXXX")
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it takes clients; it keeps going
# when its last client leaves, between two tests.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset ZELTO_X_WINDOW_MANAGER
if command -v openbox >/dev/null; then
  # With a home of its own, so no configuration of the machine's user is read.
  HOME=$work openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # Openbox names itself on the display early, and leaves a window shown before its start-up
  # ends waiting: the work area it sets at the end says it is ready.
  for _ in $(seq 300); do
    xprop -root _NET_WORKAREA 2>/dev/null | grep -q = && break
    sleep 0.05
  done
  xprop -root _NET_WORKAREA 2>/dev/null | grep -q = || { cat "$work/openbox.log" >&2; exit 1; }
  export ZELTO_X_WINDOW_MANAGER=openbox
fi
"$@"
