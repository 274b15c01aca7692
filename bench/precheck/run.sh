#!/usr/bin/env bash
# The whole pre-check of a clip (the 1280x720 two-pass clip unless one is named, for instance
# fixtures/precheck/clips/sparse-keys-720p.mp4): the page's call, the answer across the bridge and
# the report on the page's thread, in the running application under Xvfb; in the same run ffmpeg
# decoding every frame of the clip, the bare decode of the sampled frames, the bare inference and
# the validation alone, with and without its probes (bench/video on the same clip), run right after
# each of the page's rounds. Prints the medians and the goals, each ratio taken round by round.
# Build the application first (scripts/build.sh).
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="${PELMORA_BUILD_DIR:-$top/build}"
clip=$(realpath "${1:-$top/fixtures/precheck/clips/two-pass-720p.mp4}")
cmake --build "$build" --target pelmora_video_bench >/dev/null
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The page's rounds each run the native figures right after them (page.bench.ts).
(cd "$top/tests/e2e" && PELMORA_APP="$build/native/app/pelmora" PELMORA_BENCH_CLIP="$clip" \
  PELMORA_BENCH_NATIVE="$build/bench/video/pelmora_video_bench" PELMORA_BENCH_OUT="$tmp/page.json" \
  node run.mjs "$top/bench/precheck/page.bench.ts" >&2)
node "$top/bench/precheck/summary.mjs" "$tmp/page.json"
