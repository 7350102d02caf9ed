#!/usr/bin/env bash
# Starts the real program with no sound device, lets it play a moment, then closes its window as a player would.
set -euo pipefail
program=$1
close_window=$2
source "$(dirname "$0")/display.sh"
export ALSOFT_DRIVERS=none

cd /
"$program" >"$scratch/log" 2>&1 &
game=$!
until_true "the window" find_window
sleep 3
kill -0 "$game" 2>/dev/null || fail "The game stopped without a sound device."

"$close_window" "$window"
for ((tries = 0; tries < 150; ++tries)); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.2
done
! kill -0 "$game" 2>/dev/null || fail "The game did not quit when its window was closed."
wait "$game" || fail "The game did not quit cleanly when its window was closed."
! grep -q '^error' "$scratch/log" || fail "The game logged an error."
