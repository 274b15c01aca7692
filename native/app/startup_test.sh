#!/usr/bin/env bash
# Starts the built application with temporary XDG folders, a private Secret Service and a virtual
# display, and checks the lines that start-up writes to standard error for each kind of legacy
# token file and for files where its folders belong.
#   startup_test.sh <pelmora executable> <application identifier>
set -u
app=$1
identifier=$2
work=$(mktemp -d)
xvfb_pid=
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# One virtual display for every case; Xvfb picks a free display number and writes it to fd 5.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

# make_folders <case folder>: the XDG folders of one start.
make_folders() {
  mkdir -p "$1/home" "$1/data/$identifier" "$1/config" "$1/cache" "$1/state" "$1/run"
  chmod 700 "$1/run"
}

# start_app <case folder>: one start up to the end of the set-up hook; its status is the answer.
start_app() {
  local dir=$1
  HOME="$dir/home" XDG_DATA_HOME="$dir/data" XDG_CONFIG_HOME="$dir/config" XDG_CACHE_HOME="$dir/cache" \
    XDG_STATE_HOME="$dir/state" XDG_RUNTIME_DIR="$dir/run" \
    timeout 120 dbus-run-session -- sh -c \
      'printf pw | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1; exec "$0" --exit-after-setup' \
      "$app" >"$dir/stdout" 2>"$dir/stderr"
}

# run_case <name> <file content or "-" for no file> <expected line or ""> <file kept: yes|no>
run_case() {
  local name=$1 content=$2 expected=$3 kept=$4
  local dir="$work/$name"
  make_folders "$dir"
  local token="$dir/data/$identifier/auth-tokens.json"
  [ "$content" != "-" ] && printf '%b' "$content" > "$token"
  start_app "$dir"
  local status=$?
  # Only the application's own lines count; the display stack may add warnings of its own.
  grep -E '^(Failed to |Stored auth tokens )' "$dir/stderr" > "$dir/lines" || true
  local ok=1
  [ $status -eq 0 ] || { echo "$name: exit status $status"; ok=0; }
  if [ -z "$expected" ]; then
    [ -s "$dir/lines" ] && { echo "$name: unexpected lines:"; cat "$dir/lines"; ok=0; }
  else
    if [ "$(wc -l < "$dir/lines")" -ne 1 ] || ! grep -qF -- "$expected" "$dir/lines" || [ "$(cut -c1-${#expected} "$dir/lines")" != "$expected" ]; then
      echo "$name: expected one line beginning \"$expected\", got:"; cat "$dir/lines"; ok=0
    fi
  fi
  if [ "$kept" = yes ] && [ ! -e "$token" ]; then echo "$name: the token file is gone"; ok=0; fi
  if [ "$kept" = no ] && [ -e "$token" ]; then echo "$name: the token file is still there"; ok=0; fi
  if [ $ok -eq 1 ]; then echo "ok: $name"; else failures=$((failures + 1)); cat "$dir/stderr"; fi
}

# run_folder_case <name> <path of a file where a folder belongs, inside the case folder>: the start
# stops with status 1 and one line naming the file.
run_folder_case() {
  local name=$1 file=$2
  local dir="$work/$name"
  make_folders "$dir"
  rm -rf "${dir:?}/$file"
  mkdir -p "$(dirname "$dir/$file")"
  printf x > "$dir/$file"
  start_app "$dir"
  local status=$? ok=1
  [ $status -eq 1 ] || { echo "$name: exit status $status"; ok=0; }
  grep -qxF "Cannot start: $dir/$file is not a folder" "$dir/stderr" || { echo "$name: no line naming $dir/$file"; ok=0; }
  if [ $ok -eq 1 ]; then echo "ok: $name"; else failures=$((failures + 1)); cat "$dir/stderr"; fi
}

run_case missing - "" no
run_case invalid '{}' "Stored auth tokens were invalid, removing them: missing field \`token\`" no
run_case not_json 'not json' "Stored auth tokens were invalid, removing them: " no
run_case not_utf8 '\xff\xfe{}' "Failed to read stored auth tokens: stream did not contain valid UTF-8" yes
run_folder_case data_home_is_a_file data
run_folder_case runtime_folder_is_a_file run
run_folder_case media_keys_folder_is_a_file "data/$identifier/webkit/data/mediakeys"
exit $failures
