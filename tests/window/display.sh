# Sourced by the window tests: a display of their own, a scratch folder for the game's saves and log, waits and taps.
# Each test starts the game in the background and sets `game` to its process.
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

# From a first launch into the first battle; true once the game has logged its start.
tap_into_battle() {
    tap 140 450 # the boy, later the dialogue
    tap 270 712 # Confirm
    tap 270 300 # the first card of the opening draw
    grep -q 'level 0 started' "$scratch/log"
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Mergehold$' 2>/dev/null) && window=${window%%$'\n'*}
}

# The box that tells why the game cannot start. Unlike the game's window it has no class, and its title is found
# only by asking for it.
find_box() {
    local candidate
    for candidate in $(xdotool search --onlyvisible --class '^$' 2>/dev/null); do
        [[ $(xdotool getwindowname "$candidate" 2>/dev/null) != Mergehold ]] || { box=$candidate && return 0; }
    done
    return 1
}

# refused <command...>: a launch that must not start. It shows its box within a few seconds, goes once Return closes
# the box, and ends with status 1. Sets `told` to what it printed.
refused() {
    local launch status=0 tries
    "$@" >"$scratch/refusal" 2>&1 &
    launch=$!
    box=
    for ((tries = 0; tries < 100; ++tries)); do
        find_box && break
        kill -0 "$launch" 2>/dev/null || fail "A launch that cannot start went without a box: $(<"$scratch/refusal")"
        sleep 0.1
    done
    [[ $box ]] || fail "A launch that cannot start showed no box: $(<"$scratch/refusal")"
    xdotool key --window "$box" Return 2>/dev/null
    for ((tries = 0; tries < 50; ++tries)); do
        kill -0 "$launch" 2>/dev/null || break
        sleep 0.1
    done
    ! kill -0 "$launch" 2>/dev/null || fail "A launch that cannot start did not go once its box was closed."
    wait "$launch" || status=$?
    told=$(<"$scratch/refusal")
    ((status == 1)) || fail "A launch that cannot start went with status $status: $told"
}

touch "$scratch/log"
Xvfb -displayfd 3 -screen 0 1280x1200x24 3>"$scratch/display" 2>/dev/null &
until_true "the display" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11
