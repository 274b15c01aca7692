#!/usr/bin/env bash
# Configures and builds the whole tree (web interface, embedded tables, native executable, tests).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="${PELMORA_BUILD_DIR:-$top/build}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
