#!/usr/bin/env bash
# Starts a built program: on the display when there is one, else on a virtual
# display (Xvfb) for a few seconds, saving a picture of the screen to
# build/screenshots/<picture>.png and saying where it is.
# Usage: tools/start_program.sh PROGRAM PICTURE-NAME "Program Name"
set -euo pipefail
program=$1
picture_name=$2
name=$3
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

mkdir -p build/screenshots
picture="$PWD/build/screenshots/$picture_name.png"
echo "No display: starting $name on a virtual display for a few seconds."
xvfb-run -a -s "-screen 0 1280x900x24" env QT_QPA_PLATFORM=xcb \
  "$program" --screenshot "$picture" --quit-after 5
echo "The picture of the program is in $picture"
