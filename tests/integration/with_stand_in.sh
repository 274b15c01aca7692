#!/usr/bin/env bash
# Runs a test program against a stand-in backend and its blob store (Azurite) of its own, on free
# loopback ports, with a run folder that is removed afterwards whatever the outcome.
#
#   with_stand_in.sh <program> [args...]
# The program finds the backend's API base in PELMORA_IT_API_BASE_URL.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
run=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-it.XXXXXX")

free_port() {
  node -e 'const s = require("net").createServer(); s.listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });'
}

export PELMORA_STANDIN_DIR="$run/stand-in" STANDIN_HOST=127.0.0.1
STANDIN_PORT=$(free_port)
STANDIN_BLOB_PORT=$(free_port)
while [[ $STANDIN_BLOB_PORT == "$STANDIN_PORT" ]]; do STANDIN_BLOB_PORT=$(free_port); done
export STANDIN_PORT STANDIN_BLOB_PORT

cleanup() {
  bash "$top/scripts/stand-in.sh" stop >/dev/null 2>&1 || true
  rm -rf "$run"
}
trap cleanup EXIT

# Small blocks, so that a small file travels in several; analyses finish at once.
if ! bash "$top/scripts/stand-in.sh" start -- --chunk-size 65536 --queue-ms 0 --processing-ms 0 --quiet >"$run/start.log" 2>&1; then
  cat "$run/start.log" >&2
  exit 1
fi
PELMORA_IT_API_BASE_URL="http://127.0.0.1:$STANDIN_PORT/api" TMPDIR="$run" "$@"
