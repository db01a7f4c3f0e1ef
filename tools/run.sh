#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs the main job.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
export CCACHE_BASEDIR="$PWD"
cmake --preset default
cmake --build --preset default -j "$(nproc 2>/dev/null || echo 2)"
build/bench/orvell_deals < bench/data/sample-deals.txt
