#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, address and undefined-behaviour sanitizers) in a
# build folder of their own and runs each for a bounded time, all at once. A crash, a broken
# property, a leak or an input that runs too long fails the run; each target is one JUnit case, and
# a failing one carries the fuzzer's report and the input (base64) that reproduces it:
#   <build>/<target>_fuzz <input file>
#
#   tests/fuzz/run.sh [seconds per target, default 30] [target ...]
# Environment: PELMORA_FUZZ_BUILD_DIR (default <PELMORA_BUILD_DIR or build>/fuzz), PELMORA_TEST_RESULTS.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top" || exit 1
seconds=${1:-30}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
((${#targets[@]})) || targets=(bridge_message json_decode url_host sql_guard)
build=${PELMORA_FUZZ_BUILD_DIR:-${PELMORA_BUILD_DIR:-$top/build}/fuzz}
results=${PELMORA_TEST_RESULTS:-$build/test-results}
mkdir -p "$results"

rm -f "$results/fuzz-build.xml"
junit() { python3 scripts/junit-case.py "$results/fuzz-$1.xml" native "native fuzz" "$@"; }

cc=$(command -v clang-14 || command -v clang)
cxx=$(command -v clang++-14 || command -v clang++)
if [[ -z $cxx ]] || ! cmake -S tests/fuzz -B "$build" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" >"$results/fuzz-build.log" 2>&1 ||
  ! cmake --build "$build" -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" >>"$results/fuzz-build.log" 2>&1; then
  tail -n 40 "$results/fuzz-build.log"
  tail -n 200 "$results/fuzz-build.log" | junit build --failure "the fuzz targets do not build"
  exit 1
fi

# The quarantine of freed memory stays small: at its default size (256 MB) freed memory comes back
# only after that much more has been allocated, and the targets, which allocate a lot per input,
# spend much of their time faulting in fresh pages.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
for target in "${targets[@]}"; do
  found="$build/corpus/$target"
  mkdir -p "$found" "$build/artifacts"
  rm -f "$build/artifacts/$target"-*
  dict=()
  [[ -f tests/fuzz/$target.dict ]] && dict=(-dict="tests/fuzz/$target.dict")
  # New inputs go to the build folder's corpus (the first folder); the committed seeds are only read.
  "$build/${target}_fuzz" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "${dict[@]}" "$found" "tests/fuzz/corpus/$target" >"$build/$target.log" 2>&1 &
done
wait

status=0
for target in "${targets[@]}"; do
  log="$build/$target.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  # Slow inputs are kept too ("slow-unit-"), but only these end a run.
  artifact=$(ls "$build/artifacts/$target"-{crash,leak,timeout,oom}-* 2>/dev/null | head -n 1)
  if [[ -z $artifact ]] && grep -q '^Done [0-9]* runs' "$log"; then
    echo "fuzz $target: ${runs:-?} runs in ${seconds} s, no failure"
    junit "$target"
    continue
  fi
  status=1
  echo "fuzz $target: FAILED after ${runs:-?} runs (log: $log)"
  report="$build/$target.report"
  {
    grep -E -A 30 'ERROR:|property broken|runtime error|==[0-9]+==' "$log" | head -n 60
    if [[ -n $artifact ]]; then
      echo "input ($artifact), base64:"
      base64 -w 0 "$artifact"
      echo
    fi
  } >"$report"
  cat "$report"
  junit "$target" --failure "fuzz target $target failed" <"$report"
done
exit $status
