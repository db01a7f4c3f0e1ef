#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds everything and runs every test:
# the whole suite in the normal build (g++), again in the clang build, then
# the thread tests under ThreadSanitizer. The window tests run on Qt's
# offscreen platform, and a person's first start on a virtual X display (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
export CCACHE_BASEDIR="$PWD"
jobs=$(nproc 2>/dev/null || echo 2)

cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset clang
cmake --build --preset clang -j "$jobs"
ctest --preset clang -j "$jobs"

cmake --preset tsan
cmake --build --preset tsan -j "$jobs" --target tsan_tests
ctest --preset tsan -j "$jobs"
