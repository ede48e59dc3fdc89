#!/usr/bin/env bash
# The bot plays from an empty folder to the end.
#
#     whole-game.sh AUTOPLAY [SEED] [MINUTES]    With MINUTES, it quits and resumes that often.
#
# EMULATOR, if set, is the command that runs AUTOPLAY, such as "qemu-aarch64 -L SYSROOT".
set -euo pipefail
seed=${2:-1} minutes=${3:-}
read -r -a emulator <<<"${EMULATOR:-}"
autoplay=("${emulator[@]}" "$1")
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

if [[ -z $minutes ]]; then
    "${autoplay[@]}" --data-dir "$folder" --seed "$seed" --until end
    exit
fi
for ((played = minutes; played <= 120; played += minutes)); do
    report=$("${autoplay[@]}" --data-dir "$folder" --seed $((seed * 1000 + played)) --minutes "$minutes" 2> >(grep -v '^island\|^deaths' >&2))
    if [[ $report == *'"finished":true'* ]]; then
        echo "finished within $played minutes: $report"
        exit
    fi
done
echo "not finished: $report" >&2
exit 1
