#!/usr/bin/env bash
# Memory: the application and a bare web view walked through the same screens (sign-in, horses,
# analyses, a result page, back to horses), lap after lap over the seeded analyses' result pages,
# with the resident and proportional sizes of all their processes after each lap. Each round is one
# run of the end-to-end runner (Xvfb, the stand-in backend, a fresh profile) holding both programs
# side by side, so that both are measured under the same load.
#   run.sh [rounds] [laps]   (default 3 rounds of 10 laps)
# PELMORA_BENCH_APP=<binary> measures another build of the application (a copy of an earlier one);
# PELMORA_BENCH_RESULTS=<file> keeps the JSON lines of every lap; PELMORA_BENCH_REST_MS (20 s) is the
# rest after the last lap, with no script run by the driver, before a last measure.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="${PELMORA_BUILD_DIR:-$top/build}"
rounds=${1:-3}
laps=${2:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
app="${PELMORA_BENCH_APP:-$build/native/app/pelmora}"
targets=(pelmora_bare_walk)
[ -n "${PELMORA_BENCH_APP:-}" ] || targets+=(pelmora)
cmake --build "$build" --target "${targets[@]}" >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; exit 1; }

results="$work/results"
for round in $(seq "$rounds"); do
  (cd "$top/tests/e2e" &&
    flock /tmp/pelmora-e2e.lock env PELMORA_APP="$app" \
      PELMORA_BENCH_BARE="$build/bench/memory/pelmora_bare_walk" PELMORA_BENCH_OUT="$results" \
      PELMORA_BENCH_ROUND="$round" PELMORA_BENCH_LAPS="$laps" \
      node run.mjs "$top/bench/memory/walk.e2e.ts" >"$work/round-$round.log" 2>&1) ||
    { cat "$work/round-$round.log" >&2; exit 1; }
  grep -oE 'lap [0-9]+( at rest)?: .*' "$work/round-$round.log" | sed "s/^/round $round: /" >&2 || true
done
[ -z "${PELMORA_BENCH_RESULTS:-}" ] || cp "$results" "$PELMORA_BENCH_RESULTS"
node "$top/bench/memory/summary.mjs" "$results"
