#!/usr/bin/env bash
# The lint gate of the C++ sources (.clang-tidy, clang-tidy 14): every tracked translation unit of
# the build's compile_commands.json but the tests is checked, in parallel; any finding fails the
# run and is named in the JUnit results. Two arguments let clang-tidy 14 read what GCC 12 builds:
#   - Asio enables co_await for clang only when <experimental/coroutine> exists, which GCC 12's
#     library does not ship; clang 14 compiles C++20 coroutines against <coroutine>, so Asio is told so.
#   - GCC 12's <source_location> is empty for a compiler without __builtin_source_location:
#     scripts/tidy/source_location.hpp is included first to stand in for it.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top" || exit 1
build="${PELMORA_BUILD_DIR:-$top/build}"
results="${PELMORA_TEST_RESULTS:-$build/test-results}"
mkdir -p "$results"

tidy=$(command -v clang-tidy-14 || command -v clang-tidy) || { echo "clang-tidy is missing"; exit 1; }
[[ -f "$build/compile_commands.json" ]] || { echo "no $build/compile_commands.json: build first"; exit 1; }

# Translation units of the build that are sources of the tree. Generated files are left out, and so
# are the tests (*_test.cpp), which their own runs exercise: each unit costs clang-tidy 14 a whole
# parse of Asio, GTK and WebKit headers, and the gate stays within a few minutes this way.
mapfile -t units < <(python3 - "$build/compile_commands.json" <<'PY'
import json, os, subprocess, sys
tracked = set(subprocess.run(["git", "ls-files", "-z", "*.cpp"], capture_output=True, text=True, check=True).stdout.split("\0"))
top = os.getcwd()
for entry in json.load(open(sys.argv[1], encoding="utf-8")):
    path = os.path.relpath(entry["file"], top)
    if path in tracked and not path.endswith("_test.cpp"):
        print(path)
PY
)

log=$(mktemp -d)
trap 'rm -rf "$log"' EXIT
export tidy build log top
printf '%s\n' "${units[@]}" | xargs -n 1 -P "$(nproc)" sh -c '
  out="$log/$(printf %s "$1" | tr / _).txt"
  "$tidy" -p "$build" --quiet --extra-arg=-DASIO_HAS_CO_AWAIT=1 \
    --extra-arg=-include --extra-arg="$top/scripts/tidy/source_location.hpp" "$1" >"$out" 2>&1 || echo "$1" >>"$log/failed"
' sh

if [[ -s "$log/failed" ]]; then
  mapfile -t failed < <(sort -u "$log/failed")
  for file in "${failed[@]}"; do
    printf '%s:\n' "$file"
    grep -E '(warning|error):' "$log/$(printf %s "$file" | tr / _).txt" | sort -u
  done >"$log/report"
  printf 'clang-tidy findings in %d file(s):\n' "${#failed[@]}"
  cat "$log/report"
  python3 scripts/junit-case.py "$results/native-tidy.xml" native "native tidy" tidy --failure "clang-tidy findings" <"$log/report"
  exit 1
fi
echo "native tidy: clean (${#units[@]} files)"
python3 scripts/junit-case.py "$results/native-tidy.xml" native "native tidy" tidy
