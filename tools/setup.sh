#!/usr/bin/env bash
# Shared set-up of play.sh and test.sh: installs what is missing from Debian's
# packages, then configures and builds the game into build/ (and, given
# "sanitize", a second time with the sanitizers into build-sanitize/).
set -euo pipefail

packages=(cmake g++ make libgtest-dev qt6-base-dev libsdl2-dev libxcb1-dev
          xvfb xdotool imagemagick x11-utils x11-apps fonts-dejavu-core fonts-dejavu-extra python3
          pulseaudio pulseaudio-utils)

"$(dirname "${BASH_SOURCE[0]}")/install_packages.sh" "${packages[@]}"

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j "$(nproc)"
if [ "${1:-}" = sanitize ]; then
    cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DPEXARA_SANITIZE=ON >/dev/null
    cmake --build "$top/build-sanitize" -j "$(nproc)"
fi
