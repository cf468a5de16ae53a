#!/usr/bin/env bash
# `cmake --install` into a prefix with spaces and non-ASCII letters, moved after installing:
# the installed program finds its own data (the build tree's data hidden from it), runs
# headless and in a window, and its desktop entry, metainfo, man page and icons are valid.
# Arguments: the vellomir binary (unused), the build directory.
set -euo pipefail

build=$(cd "${2:?usage: install.sh VELLOMIR BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli man xvfb-run convert; do
  command -v "$tool" >/dev/null || { echo "install: $tool is missing" >&2; exit 77; }
done

cmake --install "$build" --prefix "$work/first prefix/Spiel für alle" >/dev/null || fail "cmake --install"
mv "$work/first prefix/Spiel für alle" "$work/moved été"
p="$work/moved été"
app=org.kestrune.Vellomir
for f in bin/vellomir share/vellomir/vm_game.ini share/applications/$app.desktop \
         share/metainfo/$app.metainfo.xml share/man/man6/vellomir.6.gz \
         share/icons/hicolor/scalable/apps/$app.svg share/doc/vellomir/copyright \
         share/doc/vellomir/fonts/fonts-comfortaa.copyright share/metainfo/$app/level.png \
         share/metainfo/$app/burst.png share/metainfo/$app/map.png; do
  [ -s "$p/$f" ] || fail "not installed: $f"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$p/share/icons/hicolor/${size}x${size}/apps/$app.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $size is wrong"
done
[ ! -e "$p/share/vellomir/icons" ] || fail "the icons were copied into the data folder too"

# Only the installed copy's data may be used: the build tree's is hidden where we can.
run() { env -u VELLOMIR_DATA "$@"; }
hide=()
if unshare -rm true 2>/dev/null; then
  mkdir "$work/empty"
  hide=(unshare -rm sh -c 'mount --bind "$0" "$1" && shift && exec "$@"' "$work/empty" "$build/gamedata")
else
  echo "install: cannot hide the build tree's data here; checking the folder the program picks" >&2
fi
help=$(run "${hide[@]}" "$p/bin/vellomir" --help)
grep -qF "Data folder: $p/bin/../share/vellomir" <<<"$help" || fail "the installed program uses other data: $help"
run "${hide[@]}" "$p/bin/vellomir" --headless --ticks 300 --user-dir "$work/user" || fail "headless run"
[ -f "$work/user/vm_users.ini" ] || fail "the installed program kept no players"

cat > "$work/window.sh" <<INNER
#!/usr/bin/env bash
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
exec "\$@" "$p/bin/vellomir" --user-dir "$work/win" --screenshot-at 60 "$work/shot.png" --quit-at 80
INNER
[ -n "${XDG_RUNTIME_DIR:-}" ] || export XDG_RUNTIME_DIR="$work"
run xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/window.sh" "${hide[@]}" || fail "window run"
[ "$(convert "$work/shot.png" -format '%[fx:maxima>0]' info:)" = 1 ] || fail "the window showed nothing"

# The desktop's and the software centres' own checks.
desktop-file-validate "$p/share/applications/$app.desktop" || fail "desktop entry"
grep -qx "Icon=$app" "$p/share/applications/$app.desktop" || fail "the entry names another icon"
grep -qx "StartupWMClass=$app" "$p/share/applications/$app.desktop" || fail "the entry names another window"
meta=$(appstreamcli validate --no-net "$p/share/metainfo/$app.metainfo.xml" 2>&1) || fail "metainfo: $meta"
if grep -qE '^[EW]:' <<<"$meta"; then fail "metainfo has errors or warnings: $meta"; fi
grep -q "<id>$app</id>" "$p/share/metainfo/$app.metainfo.xml" || fail "metainfo id"

warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$p/share/man/man6/vellomir.6.gz" 2>&1 >"$work/man.txt") || fail "man"
[ -z "$warnings" ] || fail "man page warnings: $warnings"
# Every option of --help has its entry in the man page.
for option in $(grep -oE '^  --[a-z-]+' <<<"$help"); do
  grep -qE -- "^ {7}$option( |,|$)" "$work/man.txt" || fail "the man page lacks $option"
done
grep -q 'Kestrune/VBKO_MC_ver01' "$work/man.txt" || fail "the man page does not name the per-user folder"
echo "install: ok"
