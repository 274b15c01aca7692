#!/usr/bin/env bash
# First start: the application's launch to a usable sign-in form on a fresh profile (no stored
# session, empty web storage, an empty keyring), beside the bare web view's first paint, both
# timed from the start of their process. Each round starts the two programs one after the other,
# each with throw-away XDG folders and a private Secret Service, on one Xvfb display; the medians
# and the ratio of each round's pair are printed.
#   run.sh [rounds]   (default 7)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="${PELMORA_BUILD_DIR:-$top/build}"
rounds=${1:-7}
work=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
cmake --build "$build" --target pelmora_first_start_bench pelmora_bare_first_paint >"$work/build.log" 2>&1 ||
  { cat "$work/build.log" >&2; exit 1; }

Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

# start <program>: one start on a fresh profile; its JSON line goes to the results.
start() {
  local profile
  profile=$(mktemp -d "$work/profile.XXXX")
  mkdir -p "$profile/home" "$profile/data" "$profile/config" "$profile/cache" "$profile/state" "$profile/run"
  chmod 700 "$profile/run"
  HOME="$profile/home" XDG_DATA_HOME="$profile/data" XDG_CONFIG_HOME="$profile/config" XDG_CACHE_HOME="$profile/cache" \
    XDG_STATE_HOME="$profile/state" XDG_RUNTIME_DIR="$profile/run" \
    timeout 120 dbus-run-session -- sh -c \
      'printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; exec "$0"' \
      "$1" 2>>"$work/stderr" | grep '^{' >>"$work/results"
  rm -rf "$profile"
}

for round in $(seq "$rounds"); do
  start "$build/bench/first-start/pelmora_bare_first_paint"
  start "$build/bench/first-start/pelmora_first_start_bench"
  echo "round $round: $(tail -n2 "$work/results" | tr '\n' ' ')" >&2
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
node "$top/bench/first-start/summary.mjs" "$work/results"
