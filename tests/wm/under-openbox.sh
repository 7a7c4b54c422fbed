#!/bin/bash
# Runs a test program on its own X display (Xvfb) under a real window
# manager (openbox), on the xcb platform, so that the window manager's
# stacking and focus are what the test reads.
# Usage: under-openbox.sh PROGRAM [ARGUMENTS...]
# PROGRAM may be a file or a command on the path (dbus-run-session, for a
# private session bus).
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  shift
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  trap 'kill $wm 2>/dev/null || true' EXIT
  # The window manager owns the screen once it has set its check window.
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb "$@"
  exit $?
fi

program=$1
[ -e "$program" ] && program=$(realpath "$program")
shift
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$program" "$@"
