#!/usr/bin/env python3
"""Holds every test command the project gives to failing on an empty build tree.

Usage: test_commands.py SOURCE_DIR

A build tree whose configuring went wrong, or a folder mistyped, holds no
tests, and ctest alone then reports success. Every ctest command in the
documents and scripts (README.md, the READMEs below it, docs/, .ci/, tools/)
must carry --no-tests=error, so that such a run fails.
"""
import os
import pathlib
import sys


def documents_and_scripts(source):
    """The files that may give a test command; build trees and Git's own left out."""
    yield source / ".ci" / "run"
    yield from (path for path in (source / "tools").iterdir() if path.is_file())
    for folder, subfolders, names in os.walk(source):
        subfolders[:] = [name for name in subfolders if not name.startswith(("build", "."))]
        for name in names:
            if name == "README.md" or (name.endswith(".md") and pathlib.Path(folder).name == "docs"):
                yield pathlib.Path(folder) / name


def main():
    source = pathlib.Path(sys.argv[1])
    missing = []
    for path in sorted(set(documents_and_scripts(source))):
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            if "ctest --test-dir" in line and "--no-tests=error" not in line:
                missing.append(f"{path.relative_to(source)}:{number}: {line.strip()}")
    for line in missing:
        print("without --no-tests=error:", line)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
