#!/usr/bin/env bash
# Starts the real program on folders that fight back, plays into a battle on each and quits it: keys that link to
# themselves, a limit on the size of files, and a second copy started on the same folder.
set -euo pipefail
program=$1
source "$(dirname "$0")/display.sh"
export ALSOFT_DRIVERS=null
saves=$scratch/Mergehold

# play <what>: launches the game, plays into the first battle and quits it with SIGTERM
play() {
    "$program" >"$scratch/log" 2>&1 &
    game=$!
    until_true "the window ($1)" find_window
    until_true "the battle ($1)" tap_into_battle
    kill -TERM "$game"
    wait "$game" || fail "The game did not quit cleanly ($1)."
    game=
}

cd /
mkdir -p "$saves"
ln -s Levels.database "$saves/Levels.database"
ln -s Avatar.database "$saves/Avatar.database"
play "keys that link to themselves"
[[ $(grep -c '^error' "$scratch/log") == 2 ]] || fail "Each key that links to itself was not told of once."
grep -q 'The save "Avatar" cannot be read and is kept as "Avatar.unreadable"' "$scratch/log" ||
    fail "The avatar was not set aside."
[[ $(<"$saves/Avatar.database") == 0 ]] || fail "The chosen avatar was not saved."

rm -rf "$saves"
# Its output is already past the limit, so that the first line it prints crosses it. That output is lost, so the
# battle cannot be waited for: the same taps are made, and the game must still be there to quit.
head -c 4096 /dev/zero >"$scratch/output"
(
    ulimit -f 1
    "$program" >>"$scratch/output" 2>"$scratch/log" &
    game=$!
    until_true "the window (a limit on the size of files)" find_window
    for ((round = 0; round < 5; ++round)); do
        tap_into_battle || true
    done
    kill -TERM "$game"
    wait "$game" || fail "The game did not quit cleanly under a limit on the size of files."
)
grep -q '^error: Could not write' "$scratch/log" || fail "A write over the limit was not told of."

rm -rf "$saves"
"$program" >"$scratch/log" 2>&1 &
game=$!
until_true "the window" find_window
refused "$program"
[[ $told == "Mergehold is already running, with its saves in "* && $told != *$'\n'* ]] ||
    fail "A second copy did not say in one line why it went: $told"
kill -0 "$game" 2>/dev/null || fail "A second copy ended the first."
until_true "the battle" tap_into_battle
kill -TERM "$game"
wait "$game" || fail "The game did not quit cleanly after a second copy was started."
! grep -q '^error' "$scratch/log" || fail "The game logged an error after a second copy was started."
