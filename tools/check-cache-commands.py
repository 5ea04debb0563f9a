#!/usr/bin/env python3
"""Every compile command reads the same from any clone or work tree, so that the shared compiler
cache serves a new one: the tree's own folder may appear only where the cache rewrites it to a
relative path (include folders, the source, the object and its dependency file), never in a
definition, behind -Xclang, or as a precompiled header, whose contents hold the tree's paths.

Content.cpp alone is allowed to name the tree's folders: it is where the program finds its content.

Usage: check-cache-commands.py COMPILE_COMMANDS_JSON SOURCE_DIR
"""
import json
import shlex
import sys

# Options whose next word is a path the cache rewrites under its base folder.
PATH_OPTIONS = {"-I", "-isystem", "-iquote", "-idirafter", "-o", "-c", "-MF", "-MT", "-MQ"}
# The same, written joined to their path.
JOINED_PATH_OPTIONS = ("-I", "-isystem", "-iquote", "-idirafter")
# The one source that carries the tree's folders in its definitions.
ALLOWED_FILE = "/src/engine/core/Content.cpp"


def faults_of(words, tree):
    """The words of one command that would make another tree's command differ, and why."""
    faults = []
    after_path_option = False
    for word in words[1:]:
        if word.endswith(".pch") or word in ("-include-pch", "-emit-pch"):
            faults.append(f"a precompiled header: {word}")
        if after_path_option:
            after_path_option = False
        elif word in PATH_OPTIONS:
            after_path_option = True
        elif tree in word and not word.startswith(JOINED_PATH_OPTIONS):
            faults.append(f"names the tree: {word}")
    return faults


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    commands_path, tree = sys.argv[1], sys.argv[2].rstrip("/")
    try:
        with open(commands_path, encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError) as error:
        print(f"check-cache-commands: cannot read {commands_path}: {error}", file=sys.stderr)
        return 2
    bad = 0
    for entry in entries:
        if entry["file"].endswith(ALLOWED_FILE):
            continue
        words = shlex.split(entry["command"]) if "command" in entry else entry["arguments"]
        for fault in faults_of(words, tree):
            bad += 1
            if bad <= 20:
                print(f"{entry['file']}: {fault}", file=sys.stderr)
    if bad:
        print(f"check-cache-commands: {bad} words of {len(entries)} commands differ from tree to tree",
              file=sys.stderr)
        return 1
    print(f"check-cache-commands: {len(entries)} commands read the same from any tree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
