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
  python3 - "$results/native-format.xml" "${unformatted[@]}" <<'PY'
import sys
from xml.sax.saxutils import escape
out, files = sys.argv[1], sys.argv[2:]
with open(out, "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n<testsuites><testsuite name="native format" tests="1" failures="1">'
            '<testcase classname="native" name="format"><failure message="not formatted">%s</failure></testcase>'
            '</testsuite></testsuites>\n' % escape("\n".join(files)))
PY
  exit 1
fi
echo "native format: clean"
python3 - "$results/native-format.xml" <<'PY'
import sys
with open(sys.argv[1], "w", encoding="utf-8") as f:
    f.write('<?xml version="1.0" encoding="UTF-8"?>\n<testsuites><testsuite name="native format" tests="1" failures="0">'
            '<testcase classname="native" name="format"/></testsuite></testsuites>\n')
PY
