#!/usr/bin/env bash
# The desktop entry is valid and names the window class the program gives its window.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
entry="$root/dist/vellomir.desktop"
if ! command -v desktop-file-validate >/dev/null; then
  echo "desktop_entry: desktop-file-validate is missing" >&2
  exit 77
fi
desktop-file-validate "$entry"
grep -qx 'StartupWMClass=vellomir' "$entry"
grep -qx 'Exec=vellomir' "$entry"
