# Sourced by the window tests: a display of their own, a scratch folder for the game's saves and log, and waiting.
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

find_window() {
    window=$(xdotool search --onlyvisible --name '^Mergehold$' 2>/dev/null) && window=${window%%$'\n'*}
}

touch "$scratch/log"
Xvfb -displayfd 3 -screen 0 1280x1200x24 3>"$scratch/display" 2>/dev/null &
until_true "the display" test -s "$scratch/display"
export DISPLAY=:$(<"$scratch/display") XDG_DATA_HOME=$scratch SDL_VIDEODRIVER=x11
