#!/bin/bash
# A second start of the window while one runs, under a window manager
# (openbox on Xvfb) and a private session bus: it ends at once, the running
# window comes up from minimised and opens the address-book file the second
# start was given in its import preview. The command line still runs on its
# own. Without a session bus each start has its own window, as before.
# Usage: second-start-test.sh PELMORA
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  pelmora=$2
  unset QT_SCALE_FACTOR
  started=()
  home=$(mktemp -d)
  finish() {
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${started[@]}"; do
      for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      kill -9 "$pid" 2>/dev/null || true
    done
    rm -rf "$home"
  }
  trap finish EXIT
  export PELMORA_HOME=$home
  printf '[Anna]\r\nBIRTHDAY=05.01.1970\r\n' >"$home/pelmora.dat"
  card=$home/friends.vcf
  printf 'BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bob Builder\r\nBDAY:1985-03-03\r\nEND:VCARD\r\n' >"$card"
  fail=0

  # Starts the window program in the background: its process in pid, its
  # first window in window.
  start() {
    "$pelmora" "$@" &
    pid=$!
    started+=("$pid")
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    [ -n "$window" ] || { echo "second start: no window appeared"; exit 1; }
  }

  start
  first=$pid
  xdotool windowminimize --sync "$window"

  # The second start, given a file, hands it over and ends at once.
  if ! timeout 20 "$pelmora" "$card"; then
    echo "second start: did not end at once with success"; fail=1
  fi
  preview=$(timeout 20 xdotool search --sync --onlyvisible --name '^Import persons from friends.vcf$' | head -n 1)
  if [ -z "$preview" ]; then
    echo "second start: the running window shows no import preview"; fail=1
  elif [ "$(xdotool getwindowpid "$preview")" != "$first" ]; then
    echo "second start: the preview is not the running copy's"; fail=1
  fi
  if xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN ||
     ! xprop -id "$window" WM_STATE | grep -q 'window state: Normal'; then
    echo "second start: the running window stayed minimised"; fail=1
  fi

  # The command line does not go through the running copy.
  "$pelmora" --version | grep -q '^pelmora ' || { echo "second start: --version failed"; fail=1; }

  # Without a session bus: two windows, as before.
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$home/no-bus
  start
  one=$pid
  start
  two=$pid
  kill -0 "$one" 2>/dev/null && kill -0 "$two" 2>/dev/null ||
    { echo "second start: without a bus a start did not keep its own window"; fail=1; }
  [ $fail = 0 ] && echo "second start: handed over, raised, file opened; alone without a bus"
  exit $fail
fi

pelmora=$(realpath "$1")
"$(dirname "$0")/under-openbox.sh" dbus-run-session -- "$(realpath "$0")" --inside "$pelmora"
