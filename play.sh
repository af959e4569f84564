#!/usr/bin/env bash
# Builds Pexara (installing what it needs) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
if [ -x build/pexara ]; then
    exec build/pexara
fi
echo "Pexara is built, but the game cannot start yet: its window is not written."
