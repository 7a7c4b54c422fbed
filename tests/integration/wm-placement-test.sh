#!/bin/bash
# The real program under Xvfb with a window manager (openbox): started ten
# times in a row and closed each time as a user closes it (the close box's
# request), its stored placement must not move; nor after the window manager
# has moved the window, nor when it was maximised (the next run opens
# maximised, the normal geometry stays stored).
# Usage: wm-placement-test.sh PELMORA X_REQUEST_CLOSE X_REQUEST_MAXIMISE
set -euo pipefail

runs=10

if [ "${1:-}" = "--inside" ]; then
  shift
  pelmora=$1 request_close=$2 request_maximise=$3
  unset QT_SCALE_FACTOR

  placement() { sed -n '/^\[Pelmora\]/,/^\[/p' "$PELMORA_HOME/pelmora.ini" | grep -aE '^(Left|Top|Width|Height|State)=' | tr -d '\r' | sort | tr '\n' ' '; }

  # Starts the program, waits for its window, runs an action on it, closes
  # it as the close box does and waits for the end.
  start_and_close() {
    local action=${1:-}
    "$pelmora" &
    local pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
    [ -n "$window" ] || { echo "wm: no window appeared"; kill "$pid"; exit 1; }
    # Until the window manager has framed it.
    for _ in $(seq 1 50); do
      xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break
      sleep 0.1
    done
    sleep 0.3
    case $action in
      move) timeout 5 xdotool windowmove --sync "$window" 230 170 || true ;;
      maximise) "$request_maximise" "$window" ;;
      expect-maximised)
        xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
          { echo "wm: the window did not open maximised"; exit 1; } ;;
    esac
    [ -n "$action" ] && sleep 0.5
    "$request_close" "$window"
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      echo "wm: the close request did not end the program"
      kill "$pid"
      exit 1
    fi
    wait "$pid"
  }

  fail=0
  # Runs the program runs times with action, expecting the placement to stay.
  expect_steady() {
    local what=$1 expected=$2 action=${3:-}
    for i in $(seq 1 "$runs"); do
      start_and_close "$action"
      local now
      now=$(placement)
      if [ "$now" != "$expected" ]; then
        echo "wm: $what, start $i: stored $now, expected $expected"
        fail=1
        return
      fi
    done
    echo "wm: $what: $runs starts kept $expected"
  }

  # The design placement, stored at the first end.
  start_and_close
  first=$(placement)
  echo "wm: first end stored $first"
  case $first in *"Left=100 "*"Top=29 "*) ;; *) echo "wm: not the design placement"; fail=1 ;; esac
  expect_steady "closed as it opened" "$first"

  # Moved by the window manager: the new place is stored, and kept.
  start_and_close move
  moved=$(placement)
  [ "$moved" != "$first" ] || { echo "wm: the move was not stored"; fail=1; }
  expect_steady "after a move" "$moved"

  # Maximised: the state is stored beside the last normal geometry.
  start_and_close maximise
  maximised=$(placement)
  [ "$maximised" = "${moved/State=0/State=2}" ] ||
    { echo "wm: maximised stored $maximised after $moved"; fail=1; }
  expect_steady "maximised" "$maximised" expect-maximised
  exit $fail
fi

pelmora=$(realpath "$1")
request_close=$(realpath "$2")
request_maximise=$(realpath "$3")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export PELMORA_HOME=$home
"$(dirname "$0")/../wm/under-openbox.sh" "$0" --inside "$pelmora" "$request_close" "$request_maximise"
