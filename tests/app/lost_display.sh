#!/usr/bin/env bash
# A windowed run whose X server goes away: one log line, the store saved, exit code 3.
# Usage: lost_display.sh ZUMI WORK_FOLDER
set -u
zumi=$1 work=$2
rm -rf "$work" && mkdir -p "$work/data"
# Xvfb picks a free display itself and writes its number to fd 3 once it serves.
Xvfb -displayfd 3 -screen 0 640x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "lost_display: Xvfb did not start"; exit 1; }
printf 'set __lost_display_probe int 7\n' >"$work/run.script"
DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
  timeout 120 "$zumi" --data "$work/data" --log "$work/zumi.log" --script "$work/run.script" >"$work/out.txt" 2>&1 &
game=$!
# Let it draw some frames first.
for _ in $(seq 300); do grep -q "^window: " "$work/zumi.log" 2>/dev/null && break; sleep 0.1; done
sleep 1
kill -9 $xvfb
wait $game
code=$?
cat "$work/zumi.log"
fail=0
[ "$code" -eq 3 ] || { echo "lost_display: exit code $code, wanted 3"; fail=1; }
[ "$(grep -c "the connection to the display was lost" "$work/zumi.log")" -eq 1 ] ||
  { echo "lost_display: not one log line for the lost display"; fail=1; }
grep -q '"__lost_display_probe"' "$work/data/prefs.json" 2>/dev/null ||
  { echo "lost_display: the store was not saved"; fail=1; }
exit $fail
