#!/bin/sh
# Kills a match saver with SIGKILL at random moments, then loads what it left:
#   bench/match_kill_loop.sh <orvell_match_kill> [kills]
# Each load is counted as the old match (the last one whose save was reported
# done), the new one (the one whose save had begun), refused, or mixed.
set -u
tool=$1
kills=${2:-100}
folder=$(mktemp -d)
old=0 new=0 refused=0 mixed=0
i=0
while [ "$i" -lt "$kills" ]; do
    i=$((i + 1))
    rm -rf "$folder/run"
    mkdir "$folder/run"
    "$tool" save "$folder/run/Match" > "$folder/log" &
    pid=$!
    # 50 to 250 ms: the first save is long done, the kill lands anywhere in a later one.
    sleep "0.$(printf '%03d' $((50 + $(od -An -N2 -tu2 /dev/urandom) % 200)))"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    begun=$(grep '^begin' "$folder/log" | tail -n 1 | cut -d' ' -f2)
    done=$(grep '^done' "$folder/log" | tail -n 1 | cut -d' ' -f2)
    set -- $("$tool" check "$folder/run/Match")
    if [ "$1" = refused ]; then
        refused=$((refused + 1))
    elif [ "$1" = mixed ]; then
        mixed=$((mixed + 1))
    elif [ "$2" = "$done" ] && [ "$begun" != "$done" ]; then
        old=$((old + 1))
    elif [ "$2" = "$begun" ]; then
        new=$((new + 1))
    else
        mixed=$((mixed + 1))
    fi
done
rm -rf "$folder"
echo "kills $kills: old $old, new $new, refused $refused, mixed or other $mixed"
