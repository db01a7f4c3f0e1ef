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

exec tools/start_program.sh build/orvell/bridge-orvell bridge-orvell "Bridge Orvell"
