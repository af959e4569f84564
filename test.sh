#!/usr/bin/env bash
# Builds Pexara (installing what it needs) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh
cd build
exec ctest --output-on-failure -j "$(nproc)" "$@"
