#!/bin/sh
# The program starts, shows its window and ends where named pipes stand
# beside the files it writes at its start: at the name its first save of the
# statistics takes (Statistics/South.txt missing), at the one name earlier
# versions used, and at the settings' lock file (or, with "link", a link to
# nothing there, which the settings' lock can neither create nor read). A start
# that waits on one would never end; the run is cut off after a minute and fails.
#   orvell/start_beside_pipes_test.sh <bridge-orvell> <picture> [pipe|link]
set -u
program=$1
picture=$2
lock_kind=${3:-pipe}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
statistics="$home/data/Bridge Orvell/Statistics"
settings="$home/config/Bridge Orvell"
mkdir -p "$statistics" "$settings"
lock="$settings/Bridge Orvell.conf.lock"
mkfifo "$statistics/South.txt.orvell-save.tmp"
if [ "$lock_kind" = link ]; then
    ln -s /nonexistent/x "$lock"
else
    mkfifo "$lock"
fi
rm -f "$picture"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" QT_QPA_PLATFORM=offscreen
# The program keeps the shell's process: pipes stand at the very names its
# first twenty saves try first.
timeout 60 sh -c 'for n in $(seq 1 20); do mkfifo "$1/South.txt.orvell-save.$$-$n.tmp" || exit 1; done
                  exec "$2" --screenshot "$3" --quit-after 3' start "$statistics" "$program" "$picture"
code=$?
status=0
if [ "$code" -ne 0 ]; then
    echo "the program ended with $code (124: it did not end within a minute)"
    status=1
fi
if [ ! -f "$statistics/South.txt" ]; then
    echo "no statistics file was written"
    status=1
fi
if [ ! -s "$picture" ]; then
    echo "the first window was not shown"
    status=1
fi
for pipe in "$statistics"/South.txt.orvell-save.*tmp; do
    if [ ! -p "$pipe" ]; then
        echo "$pipe is no longer the pipe it was"
        status=1
    fi
done
if [ "$lock_kind" = link ]; then
    if [ ! -L "$lock" ] || [ "$(readlink "$lock")" != /nonexistent/x ]; then
        echo "$lock is no longer the link it was"
        status=1
    fi
elif [ ! -p "$lock" ]; then
    echo "$lock is no longer the pipe it was"
    status=1
fi
[ "$status" -eq 0 ] && echo "started, showed the first window and ended beside the pipes and the $lock_kind at the settings' lock; statistics written"
exit "$status"
