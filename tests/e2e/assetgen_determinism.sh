#!/usr/bin/env bash
# The data generator gives the same bytes on every run, and its contact sheet can be built
# from a finished folder or on its own (into a temporary folder that it removes again).
# Arguments: the vellomir binary (unused), the build directory.
set -euo pipefail

build=${2:?usage: assetgen_determinism.sh VELLOMIR BUILD_DIR}
assetgen=$(cd "$build" && pwd)/tools/assetgen/assetgen
[ -x "$assetgen" ] || { echo "assetgen_determinism: no $assetgen" >&2; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "assetgen_determinism: $*" >&2; exit 1; }

# Two runs into two fresh folders; each prints how many files it wrote and how long it took.
"$assetgen" "$work/one" || fail "first run"
"$assetgen" "$work/two" || fail "second run"
[ -n "$(find "$work/one" -type f -print -quit)" ] || fail "the first run wrote nothing"
diff -r "$work/one" "$work/two" >/dev/null || fail "two runs differ: $(diff -rq "$work/one" "$work/two" | head -5)"

png_magic() { head -c 8 "$1" | od -An -tx1 | tr -d ' \n'; }

# A contact sheet of a finished folder.
"$assetgen" --contact-sheet "$work/sheet.png" "$work/one" || fail "contact sheet of a folder"
[ "$(png_magic "$work/sheet.png")" = 89504e470d0a1a0a ] || fail "the contact sheet is no PNG"

# Without a folder it generates into a temporary one, the same files, and removes it.
# Run from an empty folder, so that files written beside the caller show too.
mkdir "$work/tmp" "$work/cwd"
(cd "$work/cwd" && TMPDIR=$work/tmp "$assetgen" --contact-sheet "$work/alone.png") ||
  fail "contact sheet on its own"
cmp -s "$work/sheet.png" "$work/alone.png" || fail "the sheet on its own differs from the folder's"
[ -z "$(ls -A "$work/tmp")" ] || fail "temporary folder left behind: $(ls -A "$work/tmp")"
[ -z "$(ls -A "$work/cwd")" ] || fail "files left in the working folder: $(ls -A "$work/cwd")"
echo "assetgen_determinism: ok"
