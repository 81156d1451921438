#!/usr/bin/env python3
"""Holds the guide's tables of the command-line tool to the tool's --help.

Usage: guide_commands.py GUIDE.md TOOL

The table of commands (header "| команда |") must name every command of the
help's "Commands:" part with the same options in the same order, and no
other; the table of options (header "| параметр |") every option and
variable of the help's "Key options" part, and no other. Placeholders
(FILE, ФАЙЛ) are the guide's own words and are not compared.
"""
import os
import re
import subprocess
import sys

# The command and the options of a synopsis: "check [-r] [--key KEY] FILE..." -> "check -r --key".
COMMAND_WORD = re.compile(r"^[a-z]+\b")
OPTION = re.compile(r"(?<![\w-])--?[a-z][a-z-]*|(?<![\w-])--(?=\s|$)")
VARIABLE = re.compile(r"\b[A-Z][A-Z_]+_[A-Z]+\b")
# An entry of the help: two blanks, then its synopsis up to two blanks or the end of the line.
HELP_ENTRY = re.compile(r"^  (\S.*?)(?:\s{2,}|$)")


def signature(synopsis):
    words = COMMAND_WORD.findall(synopsis) + OPTION.findall(synopsis)
    return " ".join(words)


def names(heading):
    return set(OPTION.findall(heading)) | set(VARIABLE.findall(heading))


def help_parts(help_text):
    """The entries of the help's "Commands:" and "Key options" parts."""
    parts = {}
    part = None
    for line in help_text.splitlines():
        if line.startswith("Commands:"):
            part = parts.setdefault("commands", [])
        elif line.startswith("Key options"):
            part = parts.setdefault("options", [])
        elif not line.strip():
            part = None
        elif part is not None:
            entry = HELP_ENTRY.match(line)
            if entry:
                part.append(entry.group(1))
    return parts


def guide_table(guide, first_header):
    """The first cells of the table whose header starts with first_header, their code spans joined."""
    rows = []
    inside = False
    for line in guide.splitlines():
        if line.startswith("| " + first_header + " |"):
            inside = True
        elif inside and line.startswith("|"):
            cell = re.split(r"(?<!\\)\|", line)[1]
            if not set(cell.strip()) <= set("-"):
                rows.append(" ".join(re.findall(r"`([^`]*)`", cell.replace("\\|", "|"))))
        elif inside:
            break
    return rows


def differences(label, guide, tool):
    missing = [item for item in tool if item not in guide]
    extra = [item for item in guide if item not in tool]
    lines = [f"{label}: the guide lacks {item!r}" for item in missing]
    lines += [f"{label}: the tool's --help has no {item!r}" for item in extra]
    return lines


def main(guide_name, tool):
    with open(guide_name, encoding="utf-8") as guide_file:
        guide = guide_file.read()
    env = dict(os.environ, LC_ALL="C.UTF-8")
    help_text = subprocess.run([tool, "--help"], env=env, check=True, stdout=subprocess.PIPE).stdout.decode()
    parts = help_parts(help_text)
    commands = guide_table(guide, "команда")
    options = guide_table(guide, "параметр")
    if not parts.get("commands") or not parts.get("options") or not commands or not options:
        print("a table of the guide or a part of the help was not found")
        return 1
    problems = differences("command", [signature(row) for row in commands],
                           [signature(entry) for entry in parts["commands"]])
    guide_names = set().union(*(names(row) for row in options))
    tool_names = set().union(*(names(entry) for entry in parts["options"]))
    problems += differences("option", sorted(guide_names), sorted(tool_names))
    print("\n".join(problems) if problems else f"{len(commands)} commands and {len(guide_names)} options as in --help")
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
