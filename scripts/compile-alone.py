#!/usr/bin/env python3
"""Compiles units of a batched build on their own, syntax only.

The test build compiles its units in batches with precompiled headers, where
a missing include of one unit can hide behind what another unit of the batch
or the precompiled header brought in. This compiles each named unit alone,
with its target's flags but without the batch or the precompiled header.
Without named units it takes the .cxx files that the last commit added or
changed (for a merge, all that the merge brought in); with --all, every unit
of the build, the generated ones included (the whole sweep: make
test-alone-all, make test32-alone-all).

    scripts/compile-alone.py BUILD [--all | UNIT.cxx ...]

BUILD is a build folder configured with CMAKE_EXPORT_COMPILE_COMMANDS.
"""

import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def last_commit_units(build):
    """The .cxx files the last commit added or changed, and the units generated from its schemas."""
    result = subprocess.run(["git", "diff", "--name-only", "--diff-filter=AM", "HEAD~1", "HEAD", "--", "*.cxx",
                             "*.schema"], capture_output=True, text=True, check=False)
    # A first commit has no parent, and nothing to compare.
    if result.returncode != 0:
        return []
    return [os.path.join(build, "generated", os.path.basename(name)[:-len(".schema")] + "_SchemaRegistrant.cxx")
            if name.endswith(".schema") else name for name in result.stdout.split()]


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
    units = units or last_commit_units(build)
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
