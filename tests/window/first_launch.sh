#!/usr/bin/env bash
# Starts the real program on a display of its own, clicks from a first launch into a battle, and quits it.
set -euo pipefail
program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    cat "$scratch/log" >&2
    exit 1
}

# until_true <what> <command...>
until_true() {
    local deadline=$((SECONDS + 240))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "Gave up waiting for $1."
        [[ ! ${game:-} ]] || kill -0 "$game" 2>/dev/null || fail "The game ended before $1."
        sleep 0.2
    done
}

# tap <x> <y>, in the pixels of the 540 x 960 window
tap() {
    xdotool mousemove --window "$window" "$1" "$2" sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 0.2
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Mergehold$' 2>/dev/null)
}

tap_into_battle() {
    tap 140 450 # the boy, later the dialogue
    tap 270 712 # Confirm
    tap 270 300 # the first card of the opening draw
    grep -q 'level 0 started' "$scratch/log"
}

touch "$scratch/log"
Xvfb -displayfd 3 -screen 0 1280x1200x24 3>"$scratch/display" 2>/dev/null &
until_true "the display" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null

cd /
"$program" >"$scratch/log" 2>&1 &
game=$!
until_true "the window" find_window
until_true "the battle" tap_into_battle

kill -TERM "$game"
wait "$game" || fail "The game did not quit cleanly."
! grep -q '^error' "$scratch/log" || fail "The game logged an error."
[[ $(<"$scratch/Mergehold/Avatar.database") == 0 ]] || fail "The chosen avatar was not saved."
