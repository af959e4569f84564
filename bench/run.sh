#!/usr/bin/env bash
# Builds the benchmarks in release mode into build-bench/, runs them and
# prints one table: each figure's median and spread over repeated runs,
# against its target. Bring-up, CPU and memory are measured in an X server of
# our own (Xvfb on a free display); the tick figures on Qt's offscreen platform.
#
#   bench/run.sh              RUNS=7 bring-up runs, LONG_RUNS=3 of the long ones
#   RUNS=3 LONG_RUNS=1 bench/run.sh   a quicker pass
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-7}
long_runs=${LONG_RUNS:-3}

packages=(cmake g++ make libgtest-dev qt6-base-dev libsdl2-dev libxcb1-dev libbenchmark-dev libx11-dev
          xvfb xdotool python3 pulseaudio pulseaudio-utils)
"$top/tools/install_packages.sh" "${packages[@]}"
"$top/tools/install_packages.sh" libxtst-dev  # the key-press benchmark types through XTest

build="$top/build-bench"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DPEXARA_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target pexara tick_bench tick_timing bring_up_probe qt_floor whole_run cue_onset >/dev/null
cmake --build "$build" -j "$(nproc)" --target key_latency key_floor >/dev/null

results="$build/bench-results"
rm -rf "$results"
mkdir -p "$results"
exec 3>&2  # the table goes to stdout; Qt's chatter to a log
log="$results/log.txt"

# Our own X server: -displayfd hands back the first free display.
width=1024 height=768
Xvfb -displayfd 4 -screen 0 "${width}x${height}x24" -nolisten tcp -noreset 4>"$results/display" 2>>"$log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$results/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$results/display")"
export XDG_RUNTIME_DIR="$results/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"

# What each program shows, where, on this screen: the splash's red title
# lines, the top-left corner of the play window's green ground (no caption
# or picture lies there), the same corner of the floor window. Small
# rectangles, so that one look at the screen takes well under a millisecond.
sx=$(((width - 293) / 2)) sy=$(((height - 221) / 2))
px=$(((width - 640) / 2)) py=$(((height - 480) / 2))
splash="splash:$((sx + 41)),$((sy + 15)),208,54:255,0,0:4000"
play="play:$px,$py,150,40:0,102,0:5900"
floor="floor:$px,$py,150,40:0,102,0:5900"

cd "$build"
echo "bring-up: $runs runs each of the minimal Qt window, the program and its probe" >&3
for n in $(seq "$runs"); do
    ./whole_run bringup --watch "$floor" -- ./qt_floor >"$results/floor.$n" 2>>"$log" || true
    ./whole_run bringup --watch "$splash" --watch "$play" -- ./pexara >"$results/pexara.$n" 2>>"$log" || true
    rm -f "$results/probe-notes"
    ./whole_run bringup --watch "$splash" --watch "$play" -- ./bring_up_probe "$results/probe-notes" \
        >"$results/probe.$n" 2>>"$log" || true
    cat "$results/probe-notes" >>"$results/probe.$n" 2>/dev/null || true
done

echo "key press: $runs runs each of 56 presses, on a plain Xlib window and on the program" >&3
grid="$((px + 165)),$((py + 26))"  # the board's cells on screen
for n in $(seq "$runs"); do
    ./key_latency --ready "$floor" --grid "$grid" --presses 56 -- ./key_floor >"$results/key_floor.$n" 2>>"$log" || true
    ./key_latency --ready "$play" --start Return --grid "$grid" --presses 56 -- ./pexara \
        >"$results/key_pexara.$n" 2>>"$log" || true
done

echo "ticks by kind (offscreen)" >&3
QT_QPA_PLATFORM=offscreen ./tick_bench --benchmark_repetitions=5 --benchmark_format=json \
    >"$results/tick_bench.json" 2>>"$log" || true

echo "tick timer: $long_runs runs of 10 s at 4 ms and of 60 ticks at 333 ms" >&3
for n in $(seq "$long_runs"); do
    ./tick_timing floor 10 >"$results/floor_tick.$n" 2>>"$log" || true
    ./tick_timing period 60 >"$results/period.$n" 2>>"$log" || true
done

echo "CPU and memory: $long_runs whole runs (10 s idle, 10 s of a game, exit)" >&3
for n in $(seq "$long_runs"); do
    ./whole_run session --ready "$play" --changes "$px,$py,640,480" --idle 10 --game 10 -- ./pexara >"$results/session.$n" 2>>"$log" || true
done

echo "sound: $long_runs runs of 240 cues on a null sink of our own PulseAudio server, then 10 s idle;" >&3
echo "       $long_runs whole runs as above with that server as the desktop's sound" >&3
for n in $(seq "$long_runs"); do
    ./cue_onset onset 240 >"$results/cues.$n" 2>>"$log" || true
    ./cue_onset serve -- ./whole_run session --ready "$play" --changes "$px,$py,640,480" --idle 10 --game 10 -- ./pexara \
        >"$results/sound_session.$n" 2>>"$log" || true
done

echo >&3
python3 "$top/bench/table.py" "$results"
echo
echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(free -g | awk '/^Mem:/ {print $2}') GB memory; Xvfb ${width}x${height}x24"
