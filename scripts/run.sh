#!/usr/bin/env bash
# Sets up whatever is missing, builds, starts the local stand-in backend with its blob store, and
# runs the application against them. The stand-in stops when the application ends.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
build="${PELMORA_BUILD_DIR:-$top/build}"
app="$build/native/app/pelmora"

# Inside the prepared session (below): the backend, then the application.
if [[ ${1:-} == --in-session ]]; then
  shift
  if [[ -n ${PELMORA_KEYRING_PASSWORD_FILE:-} ]]; then
    # A private keyring for this session, so that the sign-in record has a credential store.
    gnome-keyring-daemon --unlock --components=secrets <"$PELMORA_KEYRING_PASSWORD_FILE" >/dev/null
  fi
  trap 'bash scripts/stand-in.sh stop' EXIT
  bash scripts/stand-in.sh start
  "$app" "$@"
  exit $?
fi

bash scripts/setup.sh
bash scripts/build.sh

wrap=()
# No desktop session (a fresh machine, a console, CI): a session bus with a keyring of our own.
if [[ -z ${DBUS_SESSION_BUS_ADDRESS:-} ]]; then
  secrets="$build/stand-in/keyring"
  mkdir -p "$secrets" && chmod 700 "$secrets"
  if [[ ! -s $secrets/password ]]; then
    (umask 077 && head -c 24 /dev/urandom | base64 >"$secrets/password")
  fi
  export PELMORA_KEYRING_PASSWORD_FILE="$secrets/password"
  wrap+=(dbus-run-session --)
fi
# No display: a virtual one, so the application still starts (nothing is shown on screen).
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
  echo "[run] no display found: running on a virtual display (xvfb-run)"
  wrap+=(xvfb-run -a -s "-screen 0 1280x900x24")
fi
exec "${wrap[@]}" bash "$top/scripts/run.sh" --in-session "$@"
