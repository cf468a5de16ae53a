#!/usr/bin/env bash
# One app id everywhere: the desktop entry's file name, its icon and window class, the
# metainfo's id, the icons the generator draws and the class the program gives its window.
# The entry and the metainfo pass their formats' own validators.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${2:-}
app=org.kestrune.Vellomir
entry="$root/dist/$app.desktop"
fail() { echo "desktop_entry: $*" >&2; exit 1; }
if ! command -v desktop-file-validate >/dev/null; then
  echo "desktop_entry: desktop-file-validate is missing" >&2
  exit 77
fi
desktop-file-validate "$entry"
grep -qx "StartupWMClass=$app" "$entry" || fail "window class"
grep -qx "Icon=$app" "$entry" || fail "icon name"
grep -qx 'Exec=vellomir' "$entry" || fail "Exec"
grep -qx 'Categories=Game;LogicGame;' "$entry" || fail "categories"
grep -q "<id>@VM_APP_ID@</id>" "$root/dist/$app.metainfo.xml.in" || fail "metainfo id"
grep -q "set(VM_APP_ID $app)" "$root/CMakeLists.txt" || fail "the build's app id"
grep -q "kAppId = \"$app\"" "$root/tools/assetgen/pictures/C_AppIcon.cpp" || fail "icon file names"
grep -q "kAppId = \"$app\"" "$root/src/platform/sdl/SdlWindow.h" || fail "the window's app id"
grep -q "className = \"$app\"" "$root/src/app/GameProcess.cpp" || fail "the window class"
if [ -n "$build" ] && [ -f "$build/dist/$app.metainfo.xml" ] && command -v appstreamcli >/dev/null; then
  report=$(appstreamcli validate --no-net "$build/dist/$app.metainfo.xml" 2>&1) || fail "metainfo: $report"
  if grep -qE '^[EW]:' <<<"$report"; then fail "metainfo: $report"; fi
fi
echo "desktop_entry: ok"
