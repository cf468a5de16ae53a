#!/usr/bin/env bash
# Only src/platform/ may include SDL, OpenGL, libopenmpt, stb, vorbis or POSIX headers.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
pattern='#[[:space:]]*include[[:space:]]*[<"](SDL|SDL2/|epoxy/|GL/|libopenmpt/|stb_|stb/|vorbis/|ogg/|unistd\.h|fcntl\.h|dirent\.h|sys/|pthread\.h|dlfcn\.h)'
hits=$(grep -rEn "$pattern" "$root/src" --include='*.cpp' --include='*.h' | grep -v "^$root/src/platform/" || true)
if [ -n "$hits" ]; then
  echo "platform headers included outside src/platform/:" >&2
  echo "$hits" >&2
  exit 1
fi
