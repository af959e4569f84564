#!/usr/bin/env python3
"""Prints the benchmark table from the files bench/run.sh leaves in a results directory."""
import glob
import json
import os
import statistics
import sys


def values(path):
    """The key=value lines of one result file."""
    out = {}
    with open(path) as f:
        for line in f:
            key, sep, value = line.strip().partition("=")
            if sep:
                out[key] = value
    return out


def runs(results, stem):
    return [values(p) for p in sorted(glob.glob(os.path.join(results, stem + ".*")))]


def samples_of(path, key):
    """Every value of key in one result file, in order."""
    with open(path) as f:
        return [float(line.split("=", 1)[1]) for line in f if line.startswith(key + "=")]


def ms_between(run, a, b):
    if int(run.get(a, -1)) < 0 or int(run.get(b, -1)) < 0:
        return None
    return (int(run[b]) - int(run[a])) / 1e6


rows = []


def row(figure, samples, unit, target, ok, digits=1):
    samples = [s for s in samples if s is not None]
    if not samples:
        rows.append((figure, "no data", "", "", target, "FAIL"))
        return
    med = statistics.median(samples)
    spread = f"{min(samples):.{digits}f} .. {max(samples):.{digits}f}"
    rows.append((figure, f"{med:.{digits}f} {unit}", spread, str(len(samples)), target, "ok" if ok(med) else "MISS"))


def main(results):
    floor = [ms_between(r, "start_ns", "floor_ns") for r in runs(results, "floor")]
    pexara = runs(results, "pexara")
    splash = [ms_between(r, "start_ns", "splash_ns") for r in pexara]
    probes = runs(results, "probe")
    floor_med = statistics.median([f for f in floor if f is not None])
    row("minimal Qt 640x480 window: start to on screen", floor, "ms", "(the floor)", lambda m: True)
    row("start to backdrop + splash on screen", splash, "ms", "", lambda m: True)
    ratios = [s / f for s, f in zip(splash, floor) if s is not None and f is not None]
    row("  ratio to the minimal Qt window (paired runs)", ratios, "x", "<= 1.2", lambda m: m <= 1.2, 2)
    row("start to play window on screen", [ms_between(r, "start_ns", "play_ns") for r in pexara], "ms", "",
        lambda m: True)
    row("  splash timer's event, after VisualInitDone", [ms_between(r, "initdone_ns", "timer_ns") for r in probes],
        "ms", "", lambda m: True, 2)
    shown = [ms_between(r, "initdone_ns", "show_ns") for r in probes]
    row("VisualInitDone to the play window shown (Show called)", shown, "ms", "1500 +- 5",
        lambda m: abs(m - 1500) <= 5)
    row("VisualInitDone to the play window on screen", [ms_between(r, "initdone_ns", "play_ns") for r in probes],
        "ms", "<= 1505", lambda m: m <= 1505)

    # A key press to its first changed pixel: every press of every run, and each run's median against the
    # plain Xlib window's median of the run before it.
    key_floor = [samples_of(p, "key_us") for p in sorted(glob.glob(os.path.join(results, "key_floor.*")))]
    key_pexara = [samples_of(p, "key_us") for p in sorted(glob.glob(os.path.join(results, "key_pexara.*")))]
    if key_floor or key_pexara:
        row("key press to first changed pixel: plain Xlib window (per press)", sum(key_floor, []), "us",
            "(the floor)", lambda m: True)
        row("key press to first changed pixel: the program (per press)", sum(key_pexara, []), "us", "",
            lambda m: True)
        key_ratios = [statistics.median(p) / statistics.median(f) for f, p in zip(key_floor, key_pexara) if f and p]
        row("  ratio to the plain Xlib window (medians of paired runs)", key_ratios, "x", "<= 1.3",
            lambda m: m <= 1.3, 2)

    with open(os.path.join(results, "tick_bench.json")) as f:
        bench = json.load(f)["benchmarks"]
    kinds = []
    times = {}
    for b in bench:
        if b.get("run_type") != "iteration":
            continue
        window, kind = b["run_name"].split("/")[:2]
        if kind not in kinds:
            kinds.append(kind)
        scale = {"us": 1.0, "ns": 1e-3, "ms": 1e3}[b["time_unit"]]
        times.setdefault((window, kind), []).append(b["real_time"] * scale)
    for kind in kinds:
        limit = 1000 if kind == "vanishing_full_board" else 300
        row(f"tick, real window (offscreen): {kind}", times[("window", kind)], "us", f"< {limit} us",
            lambda m, limit=limit: m < limit)
    for kind in kinds:
        row(f"tick, recording window: {kind}", times[("recorder", kind)], "us", "", lambda m: True, 2)

    floor_ticks = runs(results, "floor_tick")
    row("interval 4 ms for 10 s: ticks run per second", [float(r["ticks_per_s"]) for r in floor_ticks], "/s",
        ">= 247 of 250", lambda m: m >= 247)
    row("  timer events per second", [float(r["timeouts_per_s"]) for r in floor_ticks], "/s", "250", lambda m: True)
    periods_runs = [[float(p) for p in r["periods_ms"].split(",")] for r in runs(results, "period")]
    row("interval 333 ms, 60 ticks: mean period", [statistics.mean(p) for p in periods_runs], "ms", "333 +- 1",
        lambda m: abs(m - 333) <= 1, 2)
    row("  spread of the periods (standard deviation)", [statistics.pstdev(p) for p in periods_runs], "ms", "",
        lambda m: True, 2)
    row("  periods within 4 ms of 333", [100.0 * sum(abs(x - 333) <= 4 for x in p) / len(p) for p in periods_runs],
        "%", ">= 99 %", lambda m: m >= 99)
    row("  largest distance from 333", [max(abs(x - 333) for x in p) for p in periods_runs], "ms", "", lambda m: True, 2)

    sessions = runs(results, "session")
    row("CPU, 10 s idle before the first game", [float(r["idle_cpu_pct"]) for r in sessions], "%", "0.0 %",
        lambda m: round(m, 1) == 0.0, 2)
    row("CPU, 10 s of a level-1 game", [float(r["game_cpu_pct"]) for r in sessions], "%", "< 1 %",
        lambda m: m < 1, 2)
    peaks = [int(r["peak_rss_kb"]) / 1024 for r in sessions]
    floor_peaks = [int(r["peak_rss_kb"]) / 1024 for r in runs(results, "floor")]
    row("peak resident memory, whole run", peaks, "MB", "", lambda m: True)
    row("  the program's own part at the game's end (anonymous + X images)",
        [int(r["private_kb"]) / 1024 for r in sessions], "MB", "", lambda m: True)
    row("  minimal Qt window's peak, for comparison", floor_peaks, "MB", "", lambda m: True)
    if floor_peaks:
        row("  ratio to the minimal Qt window's peak (each run to the floor's median)",
            [p / statistics.median(floor_peaks) for p in peaks], "x", "<= 1.3", lambda m: m <= 1.3, 2)
    cues = runs(results, "cues")
    row("cue onset after its request, null sink: median", [float(r["onset_median_ms"]) for r in cues], "ms",
        "< 20 ms", lambda m: m < 20)
    row("  99th percentile", [float(r["onset_p99_ms"]) for r in cues], "ms", "< 40 ms", lambda m: m < 40)
    row("  cues per run", [int(r["cues"]) for r in cues], "", ">= 200", lambda m: m >= 200, 0)
    row("  gaps of 2 ms or more heard inside cues", [int(r["gaps"]) for r in cues], "", "", lambda m: True, 0)
    row("CPU, cue player ready and idle, 10 s", [float(r["idle_cpu_pct"]) for r in cues], "%", "0.0 %",
        lambda m: round(m, 1) == 0.0, 2)
    sound = runs(results, "sound_session")
    row("with a sound server: CPU, 10 s idle", [float(r["idle_cpu_pct"]) for r in sound], "%", "0.0 %",
        lambda m: round(m, 1) == 0.0, 2)
    row("  CPU, 10 s of a level-1 game, cues heard", [float(r["game_cpu_pct"]) for r in sound], "%", "< 1 %",
        lambda m: m < 1, 2)
    row("  peak resident memory, whole run", [int(r["peak_rss_kb"]) / 1024 for r in sound], "MB", "< 40 MB",
        lambda m: m < 40)
    notes = []
    if any(r.get("game_started") != "1" for r in sessions):
        notes.append("a session's game did not visibly start")
    if any(r.get("ended") != "exit" for r in sessions):
        notes.append("a session did not end through Esc and Yes")
    if any(int(r.get("games", 1)) > 1 for r in runs(results, "period")):
        notes.append("a 333 ms run saw a game over and a restart")

    header = ("figure", "median", "spread (min .. max)", "runs", "target", "")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    print(line(header))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for r in rows:
        print(line(r))
    for n in notes:
        print("note:", n)


if __name__ == "__main__":
    main(sys.argv[1])
