#!/usr/bin/env python3
"""Times `zhelvincfg-cli check -r` over a folder of many typical configurations.

Makes the folder from the example configurations, each copy with values of
its own (device name, identifier, first SMS phone, loop delays, spread over
subfolders of 500), then times, in the same run and in turn, the tool's
check over the whole folder in one process and a plain `cat` of the same
files, and prints both in files per second.

    bench/cli/check_many.py [--tool build-release/bin/zhelvincfg-cli] [--count 10000] [--runs 5]
"""
import argparse
import os
import pathlib
import random
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
PER_FOLDER = 500
DELAYS = [b"10", b"30", b"45", b"60", b"90"]


def varied(text: bytes, index: int, rng: random.Random) -> bytes:
    """The example text with this copy's own values, each line kept at its padded width."""
    lines = text.split(b"\r\n")
    for n, line in enumerate(lines):
        width = len(line)
        value = line.rstrip(b" ")
        if value.startswith(b"oa-"):
            value = b"oa-" + "Объект_{:05d}".format(index).encode("cp1251")
        elif value.startswith(b"gi-"):
            value = b"gi-" + "{:012X}".format(index).encode()
        elif value.startswith(b"sn1-"):
            value = b"sn1-4.+7916" + "{:07d}".format(index).encode()
        elif value.startswith(b"lm") and b"." in value:
            value = value.split(b".")[0] + b"." + rng.choice(DELAYS)
        lines[n] = value.ljust(width)
    return b"\r\n".join(lines)


def make_folder(folder: pathlib.Path, count: int) -> None:
    examples = [p.read_bytes() for p in sorted((ROOT / "examples").glob("*.ini"))]
    rng = random.Random(22)
    for index in range(count):
        sub = folder / "{:03d}".format(index // PER_FOLDER)
        sub.mkdir(exist_ok=True)
        (sub / "site{:05d}.ini".format(index)).write_bytes(varied(examples[index % len(examples)], index, rng))


def timed(command):
    """The wall time and the processor time (user and system, all threads and children) of one run."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    result = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    elapsed = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if result.returncode not in (0, 1):
        sys.exit("{} failed ({}): {}".format(command, result.returncode, result.stderr.decode(errors="replace")))
    return elapsed, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tool", default=str(ROOT / "build-release/bin/zhelvincfg-cli"))
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    folder = pathlib.Path(tempfile.mkdtemp(prefix="zhelvin-check-many-"))
    try:
        make_folder(folder, args.count)
        files = sorted(str(p) for p in folder.rglob("*.ini"))
        listed = subprocess.run([args.tool, "check", "-r", str(folder)], capture_output=True)
        lines = listed.stdout.decode().splitlines()
        broken = sum(1 for line in lines if line.split("\t")[1] != "ok")
        print("{} files, {} bytes in all; check lists {} lines, {} not ok".format(
            len(files), sum(os.path.getsize(f) for f in files), len(lines), broken))
        tool, cat = [], []
        for _ in range(args.runs):
            # Each in turn, so that the machine's load weighs on both alike.
            tool.append(timed([args.tool, "check", "-r", str(folder)]))
            cat.append(timed(["sh", "-c", 'find "$1" -type f -print0 | xargs -0 cat', "sh", str(folder)]))
        print("{} processors, load average {:.1f} {:.1f} {:.1f}".format(os.cpu_count(), *os.getloadavg()))
        for name, runs in (("zhelvincfg-cli check -r", tool), ("find | xargs cat", cat)):
            wall = [w for w, _ in runs]
            cpu = [c for _, c in runs]
            print("{:24} wall best {:6.3f} s ({:6.0f} files/s), median {:6.3f} s ({:6.0f} files/s); "
                  "processor time median {:6.3f} s ({:6.0f} files/s)".format(
                      name, min(wall), len(files) / min(wall), statistics.median(wall),
                      len(files) / statistics.median(wall), statistics.median(cpu), len(files) / statistics.median(cpu)))
    finally:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
