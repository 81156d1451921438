#!/usr/bin/env python3
"""Runs the console examples of the user's guide and compares their output.

Usage: guide_examples.py GUIDE.md EXAMPLES_FOLDER TOOL_FOLDER

The ```console blocks of the guide run as a reader runs them: in order, in
one copy of the examples folder, so a block meets the files the blocks before
it wrote. A line "$ COMMAND" is run with bash there, with the built tool first
on PATH; the lines after it, up to the next "$ " line or the end of the block,
are the output it must print (standard output and standard error together).
The whole guide runs twice, under a Russian locale, as its reader most likely
has, and under the C locale.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

BLOCK = re.compile(r"^```console\n(.*?)^```", re.M | re.S)


def examples(guide):
    """Yields [line number, command, expected output lines] for every command, in order."""
    for match in BLOCK.finditer(guide):
        line = guide.count("\n", 0, match.start()) + 2
        command = None
        for text in match.group(1).splitlines():
            if text.startswith("$ "):
                if command:
                    yield command
                command = [line, text[2:], []]
            elif command:
                command[2].append(text)
            line += 1
        if command:
            yield command


def run_in_order(guide_name, guide, examples_folder, env):
    """Runs every command of the guide in one copy of the examples folder; the number of commands that differ."""
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        folder = os.path.join(work, "examples")
        shutil.copytree(examples_folder, folder)
        for line, command, expected in examples(guide):
            run = subprocess.run(["bash", "-c", command], cwd=folder, env=env,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=60)
            actual = run.stdout.decode("utf-8", "replace").splitlines()
            if actual != expected:
                failures += 1
                print(f"{guide_name}:{line} ({env['LC_ALL']}): $ {command}\n--- the guide\n" + "\n".join(expected)
                      + "\n--- the tool\n" + "\n".join(actual) + "\n")
    return failures


def main(guide_name, examples_folder, tool_folder):
    with open(guide_name, encoding="utf-8") as guide_file:
        guide = guide_file.read()
    count = len(list(examples(guide)))
    failures = 0
    for locale in ("ru_RU.UTF-8", "C.UTF-8"):
        env = dict(os.environ, PATH=os.path.abspath(tool_folder) + os.pathsep + os.environ["PATH"], LC_ALL=locale)
        env.pop("ZHELVINCFG_KEY", None)
        failures += run_in_order(guide_name, guide, examples_folder, env)
    print(f"{count} examples, {failures} differ")
    return 1 if failures or count == 0 else 0

if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
