#!/usr/bin/env bash
# Builds Pexara (installing what it needs) and runs every test: once in the
# ordinary build, once more under the sanitizers. The exit status is the tests'.
set -uo pipefail
cd "$(dirname "$0")"
tools/setup.sh sanitize || exit 1
top=$(pwd)

# The tests that listen to the sound run alone, after the others, and get up
# to three tries: a machine busy elsewhere can starve the sound stream for a
# few milliseconds, while a cue the player really drops fails every try.
listening='^(CuesHeardThroughPulseAudio|SoundSessionInXvfb)$'

status=0
(cd build && ctest --output-on-failure -j "$(nproc)" -E "$listening" "$@") || status=1
(cd build && ctest --output-on-failure -R "$listening" --repeat until-pass:3 "$@") || status=1

echo "== the same tests under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$top/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The rules-without-Qt check configures a build of its own; once is enough.
(cd build-sanitize && ctest --output-on-failure -j "$(nproc)" -E "$listening|RulesBuildAndPassWithoutQt" "$@") || status=1
(cd build-sanitize && ctest --output-on-failure -R "$listening" --repeat until-pass:3 "$@") || status=1
exit $status
