#!/usr/bin/env bash
# Sets up, builds and runs every test suite: native (CTest), the native fuzz targets (a bounded run
# each), web (Vitest), the stand-in backend and end to end. Each suite writes JUnit XML into one
# folder; the last line sums them up as "N passed, N failed".
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/setup.sh || exit 1
bash scripts/build.sh || { echo "0 passed, 1 failed"; exit 1; }

export PELMORA_BUILD_DIR="${PELMORA_BUILD_DIR:-$top/build}"
export PELMORA_TEST_RESULTS="$PELMORA_BUILD_DIR/test-results"
rm -rf "$PELMORA_TEST_RESULTS" && mkdir -p "$PELMORA_TEST_RESULTS"

status=0
# Each suite is a script under scripts/test.d/, run in name order.
for suite in scripts/test.d/*.sh; do
  printf '\n=== %s\n' "$(basename "$suite" .sh)"
  bash "$suite" || status=1
done

python3 scripts/junit-summary.py "$PELMORA_TEST_RESULTS" || status=1
exit $status
