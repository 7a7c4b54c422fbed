#!/bin/bash
# End-to-end smoke test of the real program under Xvfb: start with prepared
# files, act with keys, close through the window manager's close request, and
# check that every stored line is still there and the settings were saved.
# Usage: smoke-test.sh PELMORA X_REQUEST_CLOSE
set -euo pipefail

if [ "${1:-}" = "--inside" ]; then
  shift
  pelmora=$1 request_close=$2
  unset QT_QPA_PLATFORM
  "$pelmora" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)
  [ -n "$window" ] || { echo "smoke: no window appeared"; kill "$pid"; exit 1; }
  echo "smoke: window $window of process $pid"
  sleep 1
  xdotool windowfocus --sync "$window"
  # The arrow keys move the selected day.
  xdotool key --delay 100 Right Right Left
  sleep 0.5
  kill -0 "$pid" || { echo "smoke: the program ended early"; exit 1; }
  "$request_close" "$window"
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "smoke: the close request did not end the program"
    kill "$pid"
    exit 1
  fi
  wait "$pid"
  exit $?
fi

pelmora=$(realpath "$1")
request_close=$(realpath "$2")
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export PELMORA_HOME=$home

printf '; my persons\r\n[Anna]\r\n; her phone 555-1234\r\nBIRTHDAY=05.01.1970\r\nPhysical=71\r\n[Zo\xc3\xab]\r\nBIRTHDAY=01.01.1990\r\nNote=caf\xe9\r\n' >"$home/pelmora.dat"
printf '[Persons]\r\nPerson1=Anna\r\n[Search]\r\nYearForward=3\r\n; a note of my own\r\n[HistoryList]\r\n0=x\tAnna\r\n' >"$home/pelmora.ini"
cp "$home/pelmora.dat" "$home/dat.before"

xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside "$pelmora" "$request_close"

fail=0
check() { if ! grep -qaF -- "$2" "$home/$1"; then echo "smoke: $1 lacks: $2"; fail=1; fi; }
cmp -s "$home/pelmora.dat" "$home/dat.before" || { echo "smoke: pelmora.dat changed"; fail=1; }
check pelmora.ini 'Person1=Anna'
check pelmora.ini 'YearForward=3'
check pelmora.ini '; a note of my own'
check pelmora.ini "$(printf '0=x\tAnna')"
check pelmora.ini 'HSplit='
check pelmora.ini 'PrintFontName=Arial'
leftovers=$(find "$home" -name '*.pelmora-new' | wc -l)
[ "$leftovers" -eq 0 ] || { echo "smoke: $leftovers temporary files left"; fail=1; }
[ $fail -eq 0 ] && echo "smoke: passed"
exit $fail
