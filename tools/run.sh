#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and starts the playing
# program. Without a display it runs the program on a virtual one (Xvfb),
# saves a picture of the screen after a few seconds, ends the program and
# says where the picture is.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
export CCACHE_BASEDIR="$PWD"
cmake --preset default
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)"

program=build/orvell/bridge-orvell
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$program"
fi

mkdir -p build/screenshots
picture="$PWD/build/screenshots/bridge-orvell.png"
echo "No display: starting Bridge Orvell on a virtual display for a few seconds."
xvfb-run -a -s "-screen 0 1280x900x24" env QT_QPA_PLATFORM=xcb \
  "$program" --screenshot "$picture" --quit-after 5
echo "The picture of the program is in $picture"
