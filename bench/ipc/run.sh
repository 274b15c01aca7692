#!/usr/bin/env bash
# Runs the IPC round-trip benchmark under Xvfb with throw-away XDG folders.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="${PELMORA_BUILD_DIR:-$top/build}"
cmake --build "$build" --target pelmora_ipc_bench >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
HOME="$tmp" XDG_DATA_HOME="$tmp/data" XDG_CACHE_HOME="$tmp/cache" XDG_CONFIG_HOME="$tmp/config" \
  XDG_STATE_HOME="$tmp/state" xvfb-run -a "$build/bench/ipc/pelmora_ipc_bench" 2> >(grep -v 'shader cache' >&2)
