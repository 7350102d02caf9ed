#!/usr/bin/env bash
# Installs the game into a folder of its own, checks that nothing of the development program went with it, and plays
# it from there.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
extra=$(cd "$prefix/content" && find . -path ./dev -o -path '*samples*' -o -name sample.json)
[[ -z $extra ]] || { echo "Installed for development only: $extra" >&2; exit 1; }
"$(dirname "$0")/first_launch.sh" "$prefix/mergehold"
