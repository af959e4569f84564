"""Reads the five sound cues in the folder given with Python's wave module, a
standard reader that takes plain PCM only, and holds each to what the game
needs: short (the help tune a few seconds), quiet, starting and ending on
silence so neither a cue nor the looping tune clicks, and each unlike the others."""
import array
import sys
import wave

FULL_SCALE = 32767
SHORT_CUES = ["box.wav", "down.wav", "line.wav", "off.wav"]
HELP_TUNE = "leavme.wav"


def read(path):
    with wave.open(path, "rb") as cue:
        problems = []
        if cue.getcomptype() != "NONE":
            problems.append("not PCM")
        if cue.getsampwidth() != 2 or cue.getnchannels() != 1:
            problems.append("not 16-bit mono")
        frames = cue.readframes(cue.getnframes())
        if len(frames) != 2 * cue.getnframes():
            problems.append("data shorter than its header says")
        samples = array.array("h", frames)
        if sys.byteorder == "big":
            samples.byteswap()
        return cue.getnframes() / cue.getframerate(), samples, problems


def check(folder):
    failures = []
    seen = {}
    for name in SHORT_CUES + [HELP_TUNE]:
        seconds, samples, problems = read(f"{folder}/{name}")
        failures += [f"{name}: {p}" for p in problems]
        if name == HELP_TUNE:
            if not 2 <= seconds <= 8:
                failures.append(f"{name}: lasts {seconds:.2f} s, not a few seconds")
        elif not 0 < seconds < 1:
            failures.append(f"{name}: lasts {seconds:.2f} s, not under a second")
        peak = max(abs(s) for s in samples) / FULL_SCALE if samples else 0
        if not 0.05 <= peak <= 0.5:
            failures.append(f"{name}: peaks at {peak:.2f} of full scale, not quiet but audible")
        # A jump at either end clicks; for the looped tune the end runs into the start.
        for where, sample in (("first", samples[0]), ("last", samples[-1])):
            if abs(sample) > 0.01 * FULL_SCALE:
                failures.append(f"{name}: its {where} sample is {sample}, not near silence")
        if samples.tobytes() in seen:
            failures.append(f"{name}: the same as {seen[samples.tobytes()]}")
        seen[samples.tobytes()] = name
    return failures


if __name__ == "__main__":
    failures = check(sys.argv[1])
    for failure in failures:
        print(failure)
    print("all five cues read as PCM" if not failures else f"{len(failures)} problems")
    sys.exit(1 if failures else 0)
