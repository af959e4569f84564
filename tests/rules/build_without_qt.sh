#!/usr/bin/env bash
# Builds and runs the rules' tests in a project configured with Qt out of
# reach, and checks that no compile line names a Qt directory.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$source_dir" -B "$work" -DPEXARA_RULES_ONLY=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON \
      -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$work" --target rules_tests -j "$(nproc)" >/dev/null
if grep -qi 'qt6\|qt5' "$work/compile_commands.json"; then
    echo "a compile line of the rules names Qt:" >&2
    grep -i 'qt6\|qt5' "$work/compile_commands.json" >&2
    exit 1
fi
"$work/tests/rules/rules_tests" --gtest_brief=1
