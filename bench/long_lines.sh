#!/bin/bash
# A measuring program reading its input a line at a time: a line of 4000
# characters is read, one of 4001 is refused with its number, and the lines
# after it are still read. With a memory bound (in KiB) a line of 300 MB is
# refused too, within the bound.
#
# usage: long_lines.sh PROGRAM GOOD-LINE [MEMORY-KIB]
program=$1
good=$2
# Each run its own error file: the programs' tests run side by side.
err=$(mktemp)
trap 'rm -f "$err"' EXIT
fail() { echo "$*"; cat "$err" 2>/dev/null; exit 1; }
twice=$(printf '%s\n%s\n' "$good" "$good" | "$program" 2>/dev/null) || fail "the good line is not read"
out=$(printf '%-4000s\n%-4001s\n%s\n' "$good" "$good" "$good" | "$program" 2>"$err")
rc=$?
test $rc -eq 1 || fail "status $rc"
test "$out" = "$twice" || fail "output: $out"
grep -q '^line 2: longer than 4000 characters$' "$err" || fail "line 2 not refused"
! grep -q '^line [13]:' "$err" || fail "a good line refused"
if [ -n "$3" ]; then
    once=$(printf '%s\n' "$good" | "$program" 2>/dev/null)
    out=$( (ulimit -v "$3"; { head -c 300000000 /dev/zero | tr '\0' 1; printf '\n%s\n' "$good"; } | "$program" 2>"$err") )
    rc=$?
    test $rc -eq 1 && test "$out" = "$once" || fail "a line of 300 MB: status $rc"
    grep -q '^line 1: longer than 4000 characters$' "$err" || fail "the line of 300 MB not refused"
fi
exit 0
