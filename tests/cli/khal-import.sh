#!/bin/sh
# Imports Pelmora's iCalendar output (crisis days of two persons, the best and
# worst days) into a temporary khal calendar twice. Each import must be
# accepted, and afterwards the calendar holds each event exactly once: the
# UIDs are stable, so the second import updates instead of doubling.
#   khal-import.sh PROGRAM FIXTURE_FOLDER
set -eu
program=$1
export PELMORA_HOME=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/calendar" "$work/config/khal" "$work/data"
cat > "$work/config/khal/config" <<EOF2
[calendars]
[[pelmora]]
path = $work/calendar
type = calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
[default]
default_calendar = pelmora
[sqlite]
path = $work/khal.db
EOF2
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" LC_ALL=C.UTF-8 TZ=UTC

fail() {
  echo "khal-import: $*" >&2
  exit 1
}

"$program" crisis --person Ann --person "Zoë, Jr." --from 2024-03-01 --months 1 --ics > "$work/crisis.ics"
"$program" search --person Bob --from 2024-01 --years 1 --ics > "$work/search.ics"

for file in crisis search; do
  for round in 1 2; do
    khal import --batch -a pelmora "$work/$file.ics" || fail "khal refused $file.ics (import $round)"
  done
done

expected=$(cat "$work/crisis.ics" "$work/search.ics" | grep -c '^BEGIN:VEVENT')
[ "$expected" -gt 10 ] || fail "only $expected events written"
stored=$(find "$work/calendar" -name '*.ics' | wc -l)
[ "$stored" -eq "$expected" ] || fail "$stored events in the calendar, $expected written"

# What khal lists for March 2024: every crisis event once, with its name.
listed=$(khal list --format '{title}' 2024-03-01 2024-03-31 | grep -c 'crisis for' || true)
crises=$(grep -c '^BEGIN:VEVENT' "$work/crisis.ics")
[ "$listed" -eq "$crises" ] || fail "khal lists $listed crisis events, $crises written"
khal list --format '{title}' 2024-03-01 2024-03-31 | grep -q 'crisis for Zoë, Jr\.$' ||
  fail "the escaped name does not come back"
echo "khal-import: $expected events, each stored once after two imports"
