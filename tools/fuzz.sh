#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer; the fuzz preset) and runs each for SECONDS
# seconds on a corpus seeded by the project's own writers.
#
#   tools/fuzz.sh SECONDS [TARGET...]
#
# The corpus grows in build-fuzz/corpus/<target>/; an input that breaks a
# target is kept in build-fuzz/crashes/<target>/. The exit status is 1 when
# any target broke.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[1-9][0-9]{0,5}$ ]]; then
  echo "usage: tools/fuzz.sh SECONDS [TARGET...]   (SECONDS from 1 to 999999)" >&2
  exit 2
fi
seconds=$1
shift

tools/setup.sh
export CCACHE_BASEDIR="$PWD"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 2

build=build-fuzz
"$build/fuzz/make_fuzz_seeds" "$build/corpus"
# PBN seeds: the first games of each sample file, one game a seed.
mkdir -p "$build/corpus/pbn"
for file in bench/data/*.pbn; do
  awk -v out="$build/corpus/pbn/seed-$(basename "$file" .pbn)" 'BEGIN { RS = "" } NR <= 3 { print > (out "-" NR) }' "$file"
done

# Rule-file seeds: the lesson files of the rules' tests.
mkdir -p "$build/corpus/guided_play_rule_file" "$build/corpus/guided_bidding_rule_file"
cp zurediv/rules/testdata/guided_deal.txt "$build/corpus/guided_play_rule_file/seed-lesson"
cp zurediv/rules/testdata/scripted_auction.txt "$build/corpus/guided_bidding_rule_file/seed-lesson"

# Lesson-file seeds: the shipped lessons.
mkdir -p "$build/corpus/lesson_file"
for lesson in resources/lessons/*.lesson; do
  cp "$lesson/lesson.xml" "$build/corpus/lesson_file/seed-$(basename "$lesson" .lesson)"
done

if [ $# -gt 0 ]; then
  targets=("$@")
else
  targets=()
  for program in "$build"/fuzz/fuzz_*; do
    [ -x "$program" ] && targets+=("${program##*/fuzz_}")
  done
fi

broken=()
for target in "${targets[@]}"; do
  program="$build/fuzz/fuzz_$target"
  if [ ! -x "$program" ]; then
    echo "no fuzz target $target" >&2
    exit 2
  fi
  mkdir -p "$build/corpus/$target" "$build/crashes/$target"
  echo "== $target: $seconds seconds"
  if ! "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/crashes/$target/" "$build/corpus/$target" 2>"$build/crashes/$target.log"; then
    broken+=("$target")
    tail -n 40 "$build/crashes/$target.log" >&2
  else
    grep -E '^stat::number_of_executed_units|^Done' "$build/crashes/$target.log" || true
  fi
done

if [ ${#broken[@]} -gt 0 ]; then
  echo "broken: ${broken[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
echo "all ${#targets[@]} targets ran clean"
