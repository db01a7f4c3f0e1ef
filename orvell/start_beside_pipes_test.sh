#!/bin/sh
# The program starts, shows its window and ends where named pipes stand
# beside the files it writes at its start: at the name its first save of the
# statistics takes (Statistics/South.txt missing), at the one name earlier
# versions used, and at the settings' lock file. A start that waits on one
# would never end; the run is cut off after a minute and fails.
#   orvell/start_beside_pipes_test.sh <bridge-orvell> <picture>
set -u
program=$1
picture=$2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
statistics="$home/data/Bridge Orvell/Statistics"
settings="$home/config/Bridge Orvell"
mkdir -p "$statistics" "$settings"
mkfifo "$statistics/South.txt.orvell-save.tmp" "$settings/Bridge Orvell.conf.lock"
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
for pipe in "$statistics"/South.txt.orvell-save.*tmp "$settings/Bridge Orvell.conf.lock"; do
    if [ ! -p "$pipe" ]; then
        echo "$pipe is no longer the pipe it was"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "started and ended beside the pipes; statistics written"
exit "$status"
