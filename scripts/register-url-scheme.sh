#!/usr/bin/env bash
# Registers the pelmora:// URL scheme for the current user: a desktop entry that launches the built
# application with the URL, made the default handler of x-scheme-handler/pelmora when xdg-mime is
# there. Usage: register-url-scheme.sh [path-to-executable]
# (default: $PELMORA_APP, else the executable of the build tree). Idempotent.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_dir="${PELMORA_BUILD_DIR:-$top/build}"
app="${1:-${PELMORA_APP:-}}"
if [[ -z $app ]]; then
  for candidate in "$build_dir/native/app/pelmora" "$build_dir/pelmora"; do
    if [[ -x $candidate ]]; then app=$candidate; break; fi
  done
  app="${app:-$build_dir/native/app/pelmora}"
fi
app=$(realpath -m "$app")

apps_dir="${XDG_DATA_HOME:-${HOME:?HOME is not set}/.local/share}/applications"
entry="pelmora-url-handler.desktop"
mkdir -p "$apps_dir"

# Exec arguments are quoted as the desktop entry specification asks: inside double quotes,
# backslash, double quote, backquote and dollar are escaped with a backslash, and that backslash is
# itself escaped by the string rule applied first; a literal % is doubled.
quoted=$(printf '%s' "$app" | sed -e 's/\\/\\\\\\\\/g' -e 's/["`$]/\\\\&/g' -e 's/%/%%/g')
tmp=$(mktemp "$apps_dir/.$entry.XXXXXX")
cat > "$tmp" <<DESKTOP
[Desktop Entry]
Type=Application
Name=Pelmora
Exec="$quoted" %u
Terminal=false
NoDisplay=true
MimeType=x-scheme-handler/pelmora;
DESKTOP
chmod 0644 "$tmp"
mv -f "$tmp" "$apps_dir/$entry"

if command -v xdg-mime >/dev/null 2>&1; then
  xdg-mime default "$entry" x-scheme-handler/pelmora || echo "[register-url-scheme] xdg-mime could not set the default handler" >&2
fi
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database -q "$apps_dir" 2>/dev/null || true
fi
echo "[register-url-scheme] pelmora:// opens $app"
