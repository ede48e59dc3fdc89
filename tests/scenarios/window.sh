#!/usr/bin/env bash
# Under an X server: a drag walks the figure to the axe that lies ahead, a second game on the same folder is
# refused, and SIGTERM is a clean quit.
set -euo pipefail
game=$1
folder=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$folder"' EXIT

fail() {
    echo "$1" >&2
    cat "$folder/errors" >&2
    exit 1
}

# Waits for an analytics event for as long as the game runs; ctest sets the limit.
await() {
    until grep -qs "$1" "$folder/analytics.jsonl"; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before \"$1\""
        "${@:2}"
    done
}

drag() {
    xdotool mousemove --window "$window" 270 800 mousedown 1 sleep 0.2 mousemove --window "$window" 270 700 sleep 0.5 mouseup 1
}

env --chdir / "$game" --data-dir "$folder" 2>"$folder/errors" &
pid=$!
await progression xdotool sleep 0.1
window=$(xdotool search --sync --name '^Orvelle$' | head -n 1)
await tool:enabled:Axe drag

if "$game" --data-dir "$folder" 2>/dev/null; then fail "a second game ran on the same folder"; fi

kill -TERM "$pid"
wait "$pid" || fail "the game did not quit cleanly"
if grep -q '^fault' "$folder/errors"; then fail "the game had faults"; fi
