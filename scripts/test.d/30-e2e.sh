#!/usr/bin/env bash
# End-to-end tests of the built application under Xvfb, driven through WebKitWebDriver
# (tests/e2e/run.mjs starts the display, the driver and the servers it needs).
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top/tests/e2e"
if [[ ! -d node_modules ]]; then
  npm ci --no-audit --no-fund --loglevel=error || exit 1
fi
PELMORA_APP="$PELMORA_BUILD_DIR/native/app/pelmora" timeout 45m node run.mjs
