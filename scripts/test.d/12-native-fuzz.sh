#!/usr/bin/env bash
# The fuzz targets of the bridge, the argument decoders, the URL host parser and the SQL guard,
# built with clang and run for a bounded time each (PELMORA_FUZZ_SECONDS, default 30): a crash, a
# broken property or a leak fails the run. tests/fuzz/run.sh runs them longer by hand.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
bash "$top/tests/fuzz/run.sh" "${PELMORA_FUZZ_SECONDS:-30}"
