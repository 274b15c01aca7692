#!/usr/bin/env bash
# The stand-in backend's own tests (node's test runner). Each test file starts what it needs on free
# loopback ports: the stand-in in its process and, for uploads, its own Azurite.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
pkg="$top/tools/stand-in-backend"
results="${PELMORA_TEST_RESULTS:-$top/build/test-results}"
mkdir -p "$results"
cd "$pkg" || exit 1

if [[ ! -d node_modules ]]; then
  npm ci --no-audit --no-fund --loglevel=error || exit 1
fi
node node_modules/typescript/bin/tsc -p tsconfig.json || exit 1

timeout 600 node --test --test-timeout=120000 \
  --test-reporter=spec --test-reporter-destination=stdout \
  --test-reporter=junit --test-reporter-destination="$results/stand-in.xml" \
  dist/test/*.test.js
