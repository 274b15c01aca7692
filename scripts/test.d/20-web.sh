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
  tail -c 20000 "$lint_log" | python3 "$top/scripts/junit-case.py" "$results/web-lint.xml" web "web lint" lint --failure "lint failed"
else
  echo "web lint: clean"
  rm -f "$results/web-lint.xml"
fi

timeout 600 npx --no-install vitest run --reporter=default --reporter=junit \
  --outputFile.junit="$results/web.xml"
test_status=$?

exit $((lint_status || test_status))
