#!/usr/bin/env bash
# The format gate of the C++ sources (.clang-format, clang-format 14): a file that is not formatted
# fails the run and is named in the JUnit results. Only C++ sources are checked.
set -uo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
cd "$top" || exit 1
results="${PELMORA_TEST_RESULTS:-$top/build/test-results}"
mkdir -p "$results"

formatter=$(command -v clang-format-14 || command -v clang-format) || { echo "clang-format is missing"; exit 1; }
unformatted=()
while IFS= read -r file; do
  "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1 || unformatted+=("$file")
done < <(git ls-files '*.cpp' '*.hpp' '*.h' '*.cc')

if ((${#unformatted[@]})); then
  printf 'not formatted (clang-format -i fixes it):\n'
  printf '  %s\n' "${unformatted[@]}"
  printf '%s\n' "${unformatted[@]}" | python3 scripts/junit-case.py "$results/native-format.xml" native "native format" format --failure "not formatted"
  exit 1
fi
echo "native format: clean"
python3 scripts/junit-case.py "$results/native-format.xml" native "native format" format
