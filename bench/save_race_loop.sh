#!/bin/sh
# Two programs saving one file at once while a third copies it, then saves
# killed at random moments, for every kind of file:
#   bench/save_race_loop.sh <orvell_save_race> [saves] [copies] [kills] [kinds]
# For each kind: how many of the 2 x saves were reported failed, how many
# copies were whole, and what each kill left (the old file, the new one, or
# broken), with the temporary files left beside the file.
set -u
tool=$1
saves=${2:-150}
copies=${3:-300}
kills=${4:-100}
kinds=${5:-score statistics tournament library card match deallist nfile}
for kind in $kinds; do
    folder=$(mktemp -d)
    file="$folder/File"
    "$tool" save "$kind" "$file" 0 1 > /dev/null
    "$tool" copy "$kind" "$file" "$copies" > "$folder/copies" &
    copier=$!
    "$tool" save "$kind" "$file" 0 "$saves" > "$folder/w0" &
    first=$!
    "$tool" save "$kind" "$file" 1 "$saves" > "$folder/w1" &
    second=$!
    wait "$first" "$second" "$copier"
    failed=$(cat "$folder/w0" "$folder/w1" | grep -c '^failed')
    left=$(ls -A "$folder" | grep -c 'orvell-save')
    echo "$kind race: saves 2x$saves, failed $failed; $(cat "$folder/copies"); temporaries left $left"

    old=0 new=0 broken=0
    i=0
    while [ "$i" -lt "$kills" ]; do
        i=$((i + 1))
        rm -rf "$folder/run"
        mkdir "$folder/run"
        "$tool" save "$kind" "$folder/run/File" 0 0 > "$folder/log" &
        pid=$!
        sleep "0.$(printf '%03d' $((20 + $(od -An -N2 -tu2 /dev/urandom) % 200)))"
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
        begun=$(grep '^begin' "$folder/log" | tail -n 1 | cut -d' ' -f2)
        done=$(grep '^done' "$folder/log" | tail -n 1 | cut -d' ' -f2)
        case $("$tool" check "$kind" "$folder/run/File" 0 "${done:-0}" "${begun:-1}") in
            old) old=$((old + 1)) ;;
            new) new=$((new + 1)) ;;
            *) broken=$((broken + 1)) ;;
        esac
    done
    # What the kills left beside the file goes at the next save.
    before=$(ls -A "$folder/run" | grep -c 'orvell-save')
    "$tool" save "$kind" "$folder/run/File" 0 1 > /dev/null
    after=$(ls -A "$folder/run" | grep -c 'orvell-save')
    echo "$kind kills $kills: old $old, new $new, broken $broken; temporaries left by the last kill $before, after the next save $after"
    rm -rf "$folder"
done
