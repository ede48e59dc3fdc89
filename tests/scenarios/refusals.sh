#!/usr/bin/env bash
# What keeps the game from starting gets one clear line and a non-zero exit.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
    local expected=$1 said
    shift
    if said=$("$game" --data-dir "$folder" "$@" 2>&1) || [[ $said != "orvelle: "*"$expected"* || $said == *$'\n'* ]]; then
        echo "orvelle $*: expected one line about \"$expected\", got: $said" >&2
        exit 1
    fi
}

refuses display
refuses --colour --colour
refuses 12 --size 12
refuses assets --assets "$folder/nowhere"
refuses '\x1b[2J\xff' --size $'\e[2J\xff'  # told escaped, so that it cannot drive the terminal
