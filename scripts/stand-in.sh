#!/usr/bin/env bash
# Starts, stops or reports the local stand-in backend and its blob store (Azurite) in the
# background.
#
#   scripts/stand-in.sh start [-- extra stand-in flags]   start both, wait until both answer
#   scripts/stand-in.sh stop                              stop both
#   scripts/stand-in.sh status                            exit 0 when both run
#
# Settings (environment): STANDIN_HOST (127.0.0.1), STANDIN_PORT (7071), STANDIN_BLOB_PORT (10000),
# STANDIN_DEMO_PASSWORD (the demo account's password), PELMORA_STANDIN_DIR (pid files and logs;
# default build/stand-in). The blob account key is made anew at each start and never leaves the
# run folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
pkg="$top/tools/stand-in-backend"
run="${PELMORA_STANDIN_DIR:-${PELMORA_BUILD_DIR:-$top/build}/stand-in}"
host="${STANDIN_HOST:-127.0.0.1}"
port="${STANDIN_PORT:-7071}"
blob_port="${STANDIN_BLOB_PORT:-10000}"
account=devstoreaccount1
api_url="http://$host:$port/api"
blob_url="http://$host:$blob_port/$account"

say() { printf '[stand-in] %s\n' "$*"; }

# A pid file names a live process of ours only when its command line still matches; a pid that the
# system reused for something else is left alone.
live_pid() {
  local file="$run/$1.pid" pattern=$2 pid
  [[ -f $file ]] || return 1
  pid=$(<"$file")
  [[ $pid =~ ^[0-9]+$ ]] || return 1
  [[ -r /proc/$pid/cmdline ]] || return 1
  tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "$pattern" || return 1
  echo "$pid"
}

azurite_pid() { live_pid azurite "azurite/dist/src/blob/main.js"; }
standin_pid() { live_pid stand-in "stand-in-backend/dist/src/main.js"; }

port_busy() { (exec 3<>"/dev/tcp/$host/$1") 2>/dev/null; }

http_code() { curl -s -o /dev/null -m 2 -w '%{http_code}' "$1" 2>/dev/null || true; }

# Waits until the URL answers with any HTTP status (or with the wanted one), at most 30 s.
wait_for() {
  local url=$1 want=${2:-} pid=$3 code
  for _ in $(seq 1 150); do
    code=$(http_code "$url")
    if [[ -n $want && $code == "$want" ]] || [[ -z $want && $code != 000 && -n $code ]]; then return 0; fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

stop_one() {
  local name=$1 pid=$2
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null || true
  rm -f "$run/$name.pid"
}

demo_line() {
  say "demo sign-in: e-mail demo@pelmora.test (user name demo), password ${STANDIN_DEMO_PASSWORD:-pelmora-demo}"
}

ensure_built() {
  if [[ ! -d $pkg/node_modules ]]; then
    say "installing npm packages"
    (cd "$pkg" && npm ci --no-audit --no-fund --loglevel=error)
  fi
  local main="$pkg/dist/src/main.js"
  if [[ ! -f $main ]] || [[ -n $(find "$pkg/src" "$pkg/package.json" "$pkg/tsconfig.json" -newer "$main" -print -quit) ]]; then
    say "compiling"
    (cd "$pkg" && node node_modules/typescript/bin/tsc -p tsconfig.json)
  fi
}

start() {
  mkdir -p "$run"
  if azurite_pid >/dev/null && standin_pid >/dev/null; then
    say "already running: $api_url (blob store $blob_url)"
    demo_line
    return 0
  fi
  stop_all quietly
  ensure_built
  for p in "$port" "$blob_port"; do
    if port_busy "$p"; then
      say "port $p on $host is in use by another program"
      return 1
    fi
  done

  local key
  key=$(head -c 32 /dev/urandom | base64 -w0)
  (umask 077 && printf '%s\n' "$key" >"$run/blob-account.key")

  # In memory: blocks of an interrupted upload live as long as this process. Run from the run
  # folder so that nothing Azurite writes lands in the work tree.
  (cd "$run" && AZURITE_ACCOUNTS="$account:$key" exec nohup node "$pkg/node_modules/azurite/dist/src/blob/main.js" \
    --blobHost "$host" --blobPort "$blob_port" --inMemoryPersistence --loose --skipApiVersionCheck \
    --disableTelemetry --silent >"$run/azurite.log" 2>&1 </dev/null) &
  echo $! >"$run/azurite.pid"
  if ! wait_for "$blob_url?comp=list" "" "$!"; then
    say "the blob store did not start; its log ($run/azurite.log) ends with:"
    tail -n 20 "$run/azurite.log" >&2 || true
    stop_all quietly
    return 1
  fi

  STANDIN_BLOB_ACCOUNT_KEY="$key" nohup node "$pkg/dist/src/main.js" --host "$host" --port "$port" \
    --blob-endpoint "$blob_url" --blob-account "$account" "$@" >"$run/stand-in.log" 2>&1 </dev/null &
  echo $! >"$run/stand-in.pid"
  if ! wait_for "$api_url/health" 200 "$!"; then
    say "the stand-in backend did not start; its log ($run/stand-in.log) ends with:"
    tail -n 20 "$run/stand-in.log" >&2 || true
    stop_all quietly
    return 1
  fi
  say "backend $api_url, blob store $blob_url, logs in $run"
  demo_line
}

stop_all() {
  local pid
  if pid=$(standin_pid); then stop_one stand-in "$pid"; fi
  if pid=$(azurite_pid); then stop_one azurite "$pid"; fi
  rm -f "$run/stand-in.pid" "$run/azurite.pid" "$run/blob-account.key"
  [[ ${1:-} == quietly ]] || say "stopped"
}

status() {
  local ok=0 pid
  if pid=$(azurite_pid); then say "blob store running (pid $pid) at $blob_url"; else say "blob store not running"; ok=3; fi
  if pid=$(standin_pid); then say "backend running (pid $pid) at $api_url"; else say "backend not running"; ok=3; fi
  return $ok
}

command=${1:-}
shift || true
[[ ${1:-} == -- ]] && shift
case $command in
  start) start "$@" ;;
  stop) stop_all ;;
  status) status ;;
  *)
    echo "usage: $0 start [-- stand-in flags] | stop | status" >&2
    exit 2
    ;;
esac
