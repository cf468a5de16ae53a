#!/usr/bin/env bash
# Installs the Debian packages the game and its tests need. Safe to run again.
# Usage: scripts/install-deps.sh [build|test|fuzz|profile]
#   fuzz adds clang with libFuzzer for scripts/fuzz.sh (CI's test run does not need it).
#   profile adds heaptrack for scripts/heap-profile.sh.
set -euo pipefail

want=${1:-test}
packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-mixer-dev libopenmpt-dev libepoxy-dev libstb-dev libx11-dev
  libcairo2-dev libfreetype-dev libvorbis-dev libogg-dev
  fonts-cherrybomb fonts-comfortaa fonts-dejavu-core
  libgl1-mesa-dri
)
if [ "$want" = test ]; then
  packages+=(libgtest-dev googletest libgmock-dev libbenchmark-dev xvfb xauth x11-utils xdotool imagemagick desktop-file-utils python3 ccache lld
             appstream lintian dpkg-dev man-db file time)
fi
if [ "$want" = profile ]; then
  packages+=(heaptrack xvfb xauth python3 time)
fi
if [ "$want" = fuzz ]; then
  packages+=(clang libclang-rt-dev libfuzzer-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
