#!/usr/bin/env bash
# A bot plays from an empty folder to the end.
#
#     whole-game.sh AUTOPLAY [--newcomer] [SEED] [MINUTES]    With MINUTES, it quits and resumes that often.
#
# EMULATOR, if set, is the command that runs AUTOPLAY, such as "qemu-aarch64 -L SYSROOT".
set -euo pipefail
read -r -a emulator <<<"${EMULATOR:-}"
autoplay=("${emulator[@]}" "$1")
shift
player=()
if [[ ${1:-} == --newcomer ]]; then
    player=(--newcomer)
    shift
fi
seed=${1:-1} minutes=${2:-}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

if [[ -z $minutes ]]; then
    "${autoplay[@]}" "${player[@]}" --data-dir "$folder" --seed "$seed" --until end
    exit
fi
for ((played = minutes; played <= 120; played += minutes)); do
    report=$("${autoplay[@]}" "${player[@]}" --data-dir "$folder" --seed $((seed * 1000 + played)) --minutes "$minutes" \
        2> >(grep -v '^island\|^deaths' >&2))
    if [[ $report == *'"finished":true'* ]]; then
        echo "finished within $played minutes: $report"
        exit
    fi
done
echo "not finished: $report" >&2
exit 1
