#!/usr/bin/env bash
# Sets up whatever is missing, builds, and runs the application.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
bash scripts/setup.sh
bash scripts/build.sh
build="${PELMORA_BUILD_DIR:-$top/build}"
exec "$build/native/app/pelmora" "$@"
