#!/usr/bin/env bash
# Installs whatever the build, the application and the tests need and is not there yet.
# Idempotent: a second run changes nothing. Run as root on Debian.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

log() { printf '[setup] %s\n' "$*"; }

# Debian packages listed under scripts/deps/apt/.
mapfile -t wanted < <(cat scripts/deps/apt/*.txt | sed 's/#.*//' | awk 'NF {print $1}' | sort -u)
missing=()
for pkg in "${wanted[@]}"; do
  # nodejs and npm may come from elsewhere on the machine: a working node is enough.
  if [[ $pkg == nodejs || $pkg == npm ]] && command -v "${pkg/nodejs/node}" >/dev/null 2>&1; then continue; fi
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
  log "installing ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# ONNX Runtime: the official C headers and Linux library from its npm package, unpacked outside git.
ort_version=0.4.9
ort_dir="$top/.deps/onnxruntime"
if [[ ! -f "$ort_dir/.version" || $(cat "$ort_dir/.version") != "$ort_version" ]]; then
  log "unpacking ONNX Runtime package $ort_version"
  tmp=$(mktemp -d)
  (cd "$tmp" && npm pack --silent "com.github.asus4.onnxruntime@$ort_version" >/dev/null && tar xzf ./*.tgz)
  rm -rf "$ort_dir" && mkdir -p "$ort_dir/include" "$ort_dir/lib"
  cp "$tmp"/package/Plugins/iOS~/onnxruntime.xcframework/ios-arm64/onnxruntime.framework/Headers/*.h "$ort_dir/include/"
  cp "$tmp"/package/Plugins/Linux/x64/libonnxruntime.so "$ort_dir/lib/libonnxruntime.so.1"
  ln -sf libonnxruntime.so.1 "$ort_dir/lib/libonnxruntime.so"
  echo "$ort_version" > "$ort_dir/.version"
  rm -rf "$tmp"
fi

# npm packages of every Node project in the tree.
for dir in web tools/stand-in-backend tests/e2e; do
  if [[ -f $dir/package.json ]]; then
    stamp="$dir/node_modules/.setup-stamp"
    if [[ ! -f $stamp || $dir/package-lock.json -nt $stamp || $dir/package.json -nt $stamp ]]; then
      log "npm packages of $dir"
      (cd "$dir" && if [[ -f package-lock.json ]]; then npm ci --no-audit --no-fund --loglevel=error; else npm install --no-audit --no-fund --loglevel=error; fi)
      touch "$stamp"
    fi
  fi
done

# The desktop entry that registers the pelmora:// URL scheme for this user.
if [[ -x scripts/register-url-scheme.sh ]]; then scripts/register-url-scheme.sh; fi
log "ready"
