#!/usr/bin/env bash
# Installs the game into a folder of its own and breaks it in the ways that stop it at start: no font, a damaged
# font, no content, a data folder that is a dangling link. Each launch goes at once with one line that says why, shown
# in a box too; without a display, in that line alone.
set -euo pipefail
build=$1
source "$(dirname "$0")/display.sh"
prefix=$scratch/installed
font=$prefix/lettering.otf
cmake --install "$build" --prefix "$prefix" >/dev/null
cp "$font" "$scratch/font"

# refuses <what> <pattern of the line>
refuses() {
    local status=0
    refused "$prefix/mergehold"
    [[ $told == $2 && $told != *$'\n'* ]] || fail "$1 was not told of in one line: $told"
    told=$(env -u DISPLAY timeout 10 "$prefix/mergehold" 2>&1) || status=$?
    ((status == 1)) || fail "$1 did not stop the game without a display (status $status): $told"
    [[ $told == $2 && $told != *$'\n'* ]] || fail "$1 was not told of in one line without a display: $told"
}

cd /
rm "$font"
refuses "A missing font" "Mergehold cannot run: The font is missing: $font"
printf 'wOFF\0\0' >"$font"
refuses "A damaged font" "Mergehold cannot run: The font is damaged: $font"
cp "$scratch/font" "$font"
mv "$prefix/content" "$scratch/content"
refuses "A missing content folder" "Mergehold cannot run: The content folder is missing: $prefix/content"
mv "$scratch/content" "$prefix/content"
ln -s "$scratch/nowhere" "$scratch/Mergehold"
refuses "A dangling link as the data folder" \
    "Mergehold cannot run: The save folder $scratch/Mergehold is a link to $scratch/nowhere, which is not there. *"
