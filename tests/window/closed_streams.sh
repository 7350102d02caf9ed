#!/usr/bin/env bash
# Starts the real program with its standard streams closed, as some launchers do, and with no sound device, which
# the audio library complains of. The files that it opens must not take those numbers, or a line meant for stderr
# lands in the display's connection and freezes the window. It plays into a battle, tells on screen of a save that
# fails, quits on SIGTERM, and leaves its folder to the next launch.
set -euo pipefail
program=$1
source "$(dirname "$0")/display.sh"
export ALSOFT_DRIVERS=none
saves=$scratch/Mergehold

# A frozen game ignores SIGTERM: whatever fails, it must not outlive the test and keep its folder locked.
trap 'kill -KILL ${game:-} 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# ends <what>: SIGTERM must end the game within a few seconds, and cleanly.
ends() {
    local status=0 tries
    kill -TERM "$game"
    for ((tries = 0; tries < 50; ++tries)); do
        has_ended "$game" && break
        sleep 0.2
    done
    has_ended "$game" || fail "The game did not quit on SIGTERM ($1)."
    wait "$game" || status=$?
    ((status == 0)) || fail "The game did not quit cleanly on SIGTERM ($1, status $status)."
    game=
}

# The notice that saving failed is a dark blue panel across the top of the window, where the battle shows the road
# and the grass. True when at least a quarter of a strip inside the panel wears its blue.
notice_shown() {
    local region=480x120 differing
    import -window "$window" "$scratch/shot.png" 2>/dev/null || return 1
    differing=$(compare -metric AE -fuzz 10% "$scratch/shot.png[$region+30+95]" -size "$region" xc:'rgb(72,82,142)' \
        null: 2>&1) || true
    [[ $differing =~ ^[0-9]+$ ]] || fail "The screenshot could not be compared: $differing"
    ((differing < 480 * 120 * 3 / 4))
}

# Its log is lost with its streams: whether it answers is seen in its saves and on its screen.
cd /
"$program" <&- >&- 2>&- &
game=$!
until_true "the window" find_window
choose_avatar() {
    tap 140 450 # the boy
    tap 270 712 # Confirm
    test -s "$saves/Avatar.database"
}
until_true "the chosen avatar to be saved" choose_avatar
! notice_shown || fail "The notice that saving failed showed while saving worked."

# Over this limit every write fails as on a full disk. The rest of the way into the battle writes.
prlimit --pid "$game" --fsize=1
deadline=$((SECONDS + 60))
until notice_shown; do
    ((SECONDS < deadline)) || fail "The notice that saving failed did not show."
    has_ended "$game" && fail "The game ended when a save failed."
    tap 140 450 # the dialogue
    tap 270 712 # Confirm
    tap 270 300 # the first card of the opening draw
done
ends "with a save that failed"

"$program" >"$scratch/log" 2>&1 &
game=$!
launched() {
    ! find_box || fail "A new launch on the same folder was refused."
    find_window
}
until_true "the window of a new launch" launched
ends "the new launch"
! grep -q '^error' "$scratch/log" || fail "The new launch logged an error."
