#!/usr/bin/env bash
# Starts the lesson player that tools/run.sh has built. Without a display it
# runs the program on a virtual one (Xvfb), saves a picture of the screen
# after a few seconds, ends the program and says where the picture is.
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/zurediv/bridge-orvell-zurediv
if [ ! -x "$program" ]; then
  echo "The lesson player is not built yet: run tools/run.sh first." >&2
  exit 1
fi
exec tools/start_program.sh "$program" bridge-orvell-zurediv "Bridge Orvell Zurediv"
