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

touch "$scratch/log"
Xvfb -displayfd 3 -screen 0 1280x1200x24 3>"$scratch/display" 2>/dev/null &
until_true "the display" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11
