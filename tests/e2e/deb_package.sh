#!/usr/bin/env bash
# The Debian package: built by CPack from the build tree, it passes lintian without an
# error, unpacks with dpkg -x, and its program runs headless from there on its own data.
# Arguments: the vellomir binary (unused), the build directory.
set -euo pipefail

build=$(cd "${2:?usage: deb_package.sh VELLOMIR BUILD_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "deb_package: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "deb_package: $tool is missing" >&2; exit 77; }
done

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || fail "cpack: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/out/vellomir_*.deb)
info=$(dpkg-deb -f "$deb" Package Section Depends)
grep -q '^Section: games' <<<"$info" || fail "section: $info"
grep -q 'libsdl2-2.0-0' <<<"$info" || fail "the library dependencies are missing: $info"

dpkg -x "$deb" "$work/root"
[ -x "$work/root/usr/games/vellomir" ] || fail "no program in usr/games"
[ -s "$work/root/usr/share/vellomir/vm_game.ini" ] || fail "no data in usr/share/vellomir"
hide=()
if unshare -rm true 2>/dev/null; then
  mkdir "$work/empty"
  hide=(unshare -rm sh -c 'mount --bind "$0" "$1" && shift && exec "$@"' "$work/empty" "$build/gamedata")
fi
env -u VELLOMIR_DATA "${hide[@]}" "$work/root/usr/games/vellomir" --headless --ticks 300 \
  --user-dir "$work/user" || fail "the unpacked program does not run"
help=$(env -u VELLOMIR_DATA "$work/root/usr/games/vellomir" --help)
grep -qF "Data folder: $work/root/usr/games/../share/vellomir" <<<"$help" || fail "other data used: $help"

# lintian refuses to work as root without saying so; its errors fail the test.
report=$(lintian --allow-root "$deb" 2>&1 || true)
if grep -q '^E:' <<<"$report"; then fail "lintian: $report"; fi
size=$(stat -c %s "$deb")
echo "deb_package: ok, $((size / 1024)) KiB; lintian: ${report:-clean}"
