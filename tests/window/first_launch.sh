#!/usr/bin/env bash
# Starts the real program on a display of its own, clicks from a first launch into a battle, and quits it.
set -euo pipefail
program=$1
source "$(dirname "$0")/display.sh"
export ALSOFT_DRIVERS=null

cd /
"$program" >"$scratch/log" 2>&1 &
game=$!
until_true "the window" find_window
until_true "the battle" tap_into_battle

kill -TERM "$game"
wait "$game" || fail "The game did not quit cleanly."
! grep -q '^error' "$scratch/log" || fail "The game logged an error."
[[ $(<"$scratch/Mergehold/Avatar.database") == 0 ]] || fail "The chosen avatar was not saved."
