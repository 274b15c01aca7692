#!/usr/bin/env bash
# Web interface: the lint gate (prettier, eslint, svelte-check) and the Vitest suite.
# A lint failure is written into the JUnit results too, so the summary counts it.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top/web" || exit 1
results="${PELMORA_TEST_RESULTS:?PELMORA_TEST_RESULTS must name the results folder}"
mkdir -p "$results"

if [[ ! -d node_modules ]]; then
  npm ci --no-audit --no-fund --loglevel=error || exit 1
fi

lint_log=$(mktemp)
trap 'rm -f "$lint_log"' EXIT
lint_status=0
{
  npx --no-install prettier --check . &&
    npx --no-install eslint . &&
    npx --no-install svelte-kit sync &&
    npx --no-install svelte-check --tsconfig ./tsconfig.json --fail-on-warnings --output human
} >"$lint_log" 2>&1 || lint_status=1

if ((lint_status)); then
  cat "$lint_log"
  python3 - "$results/web-lint.xml" "$lint_log" <<'PY'
import sys
from xml.sax.saxutils import escape
out, log = sys.argv[1], open(sys.argv[2], encoding="utf-8", errors="replace").read()
with open(out, "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n<testsuites><testsuite name="web lint" tests="1" failures="1">'
            '<testcase classname="web" name="lint"><failure message="lint failed">%s</failure></testcase>'
            '</testsuite></testsuites>\n' % escape(log[-20000:]))
PY
else
  echo "web lint: clean"
  rm -f "$results/web-lint.xml"
fi

timeout 600 npx --no-install vitest run --reporter=default --reporter=junit \
  --outputFile.junit="$results/web.xml"
test_status=$?

exit $((lint_status || test_status))
