#!/usr/bin/env python3
"""Compiles units of a batched build on their own, syntax only.

The test build compiles its units in batches with precompiled headers, where
a missing include of one unit can hide behind what another unit of the batch
or the precompiled header brought in. This compiles each named unit alone,
with its target's flags but without the batch or the precompiled header.
Without named units it takes the .cxx files that the last commit added or
changed (for a merge, all that the merge brought in), and the units that
include a header it changed directly (a header generated from a schema it
changed too): a changed header breaks its includers. Of those includers it
compiles at most INCLUDERS, spread evenly over them in path order, so that a
change to a header nearly every unit includes stays within CI's time; it says
how many it left. With --all, every unit of the build, the generated ones
included (the whole sweep: make test-alone-all, make test32-alone-all).

    scripts/compile-alone.py BUILD [--all | UNIT.cxx ...]

BUILD is a build folder configured with CMAKE_EXPORT_COMPILE_COMMANDS.
"""

import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


# The most units that include a changed header compiled alone in one run.
INCLUDERS = 60

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def last_commit_units(build, commands):
    """The .cxx files the last commit added or changed, the units generated
    from its schemas, and (at most INCLUDERS of) the units that include a
    header it changed, or the header of a schema it changed, directly."""
    result = subprocess.run(["git", "diff", "--name-only", "--diff-filter=AM", "HEAD~1", "HEAD", "--", "*.cxx",
                             "*.hxx", "*.h", "*.schema"], capture_output=True, text=True, check=False)
    # A first commit has no parent, and nothing to compare.
    if result.returncode != 0:
        return []
    names = result.stdout.split()
    units = [os.path.join(build, "generated", os.path.basename(name)[:-len(".schema")] + "_SchemaRegistrant.cxx")
             if name.endswith(".schema") else name for name in names if name.endswith((".cxx", ".schema"))]
    headers = [name for name in names if name.endswith((".hxx", ".h"))]
    headers += [os.path.join(build, "generated", os.path.basename(name)[:-len(".schema")] + "_SchemaRegistrant.hxx")
                for name in names if name.endswith(".schema")]
    changed = {os.path.realpath(unit) for unit in units}
    includers = [unit for unit in sorted(commands) if unit not in changed and "/Unity/unity_" not in unit and
                 "cmake_pch" not in unit and includes_any(unit, headers)]
    if len(includers) > INCLUDERS:
        print("compile-alone: %d units include a changed header; %d of them, spread evenly, are compiled" %
              (len(includers), INCLUDERS))
        includers = [includers[i * len(includers) // INCLUDERS] for i in range(INCLUDERS)]
    return units + includers


def includes_any(unit, headers):
    """Whether `unit` includes one of `headers` (paths from the top) directly:
    by a path the header's path ends with, or by its name from its own folder."""
    try:
        with open(unit, encoding="utf-8", errors="replace") as source:
            included = INCLUDE.findall(source.read())
    except OSError:
        return False
    for header in headers:
        whole = os.path.realpath(header)
        for name in included:
            if "/" in name and whole.endswith("/" + name):
                return True
            if os.path.realpath(os.path.join(os.path.dirname(unit), name)) == whole:
                return True
            # A generated header is found through the build's include path.
            if "/" not in name and "/generated/" in whole and os.path.basename(whole) == name:
                return True
    return False


def commands_by_unit(build):
    """Each unit's compile command: its own, or that of the batch that includes it."""
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as listing:
        entries = json.load(listing)
    commands = {}
    for entry in entries:
        source = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        units = [source]
        if "/Unity/unity_" in source:
            with open(source, encoding="utf-8") as batch:
                units = [line.split('"')[1] for line in batch if line.startswith("#include \"")]
        for unit in units:
            commands[os.path.realpath(unit)] = (entry["directory"], shlex.split(entry["command"]), source)
    return commands


def alone(directory, arguments, batch_source, unit):
    command = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in ("-include", "-o"):
            skip = True
        elif argument not in ("-c", "-Winvalid-pch", batch_source) and not argument.endswith(batch_source):
            command.append(argument)
    return subprocess.run(command + ["-fsyntax-only", unit], cwd=directory, capture_output=True, text=True, check=False)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__.split("\n\n")[2])
    build, units = sys.argv[1], sys.argv[2:]
    commands = commands_by_unit(build)
    if units == ["--all"]:
        # Batches and precompiled headers are no units of their own.
        units = sorted(unit for unit in commands if "/Unity/unity_" not in unit and "cmake_pch" not in unit)
    units = units or last_commit_units(build, commands)
    known = [os.path.realpath(unit) for unit in units if os.path.realpath(unit) in commands]
    with ThreadPoolExecutor(max_workers=os.cpu_count()) as pool:
        results = list(pool.map(lambda unit: alone(*commands[unit], unit), known))
    failed = [result for result in results if result.returncode != 0]
    for result in failed:
        sys.stderr.write(result.stderr)
    print("compiled alone: %d units, %d failed" % (len(known), len(failed)))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
