#!/usr/bin/env bash
# Native unit and integration tests through CTest.
set -uo pipefail
ctest --test-dir "$PELMORA_BUILD_DIR" -j"$(nproc)" --output-on-failure --timeout 300 \
  --output-junit "$PELMORA_TEST_RESULTS/native.xml" | tail -n 40
