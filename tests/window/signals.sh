#!/usr/bin/env bash
# Starts the real program with its output into a pipe whose reader goes once the battle has started, as `| head`
# does, then hangs up on it as a closed terminal does: it must quit as on SIGTERM, saving as it quits, although the
# line that it logs then finds no reader.
set -euo pipefail
program=$1
source "$(dirname "$0")/display.sh"
export ALSOFT_DRIVERS=null
saves=$scratch/Mergehold

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

cd /
mkfifo "$scratch/output"
(
    while IFS= read -r line; do
        echo "$line" >>"$scratch/log"
        [[ $line != *'level 0 started'* ]] || break
    done
) <"$scratch/output" &
reader=$!
"$program" >"$scratch/output" 2>>"$scratch/log" &
game=$!
until_true "the window" find_window
until_true "the battle" tap_into_battle
until_true "the reader to go" has_ended "$reader"
[[ ! -e $saves/Playtime.database ]] || fail "The time played was saved before the game quit."

kill -HUP "$game"
for ((tries = 0; tries < 150; ++tries)); do
    has_ended "$game" && break
    sleep 0.2
done
has_ended "$game" || fail "The game did not quit on a hang-up."
status=0
wait "$game" || status=$?
((status == 0)) || fail "The game did not quit cleanly on a hang-up, with its output closed (status $status)."
[[ $(<"$saves/Playtime.database") -gt 0 ]] || fail "The game did not save the time played as it quit."
! grep -q '^error' "$scratch/log" || fail "The game logged an error."
