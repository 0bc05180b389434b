#!/usr/bin/env python3
"""Holds the host entry points a built libtessaro imports against docs/host-calls.tsv.

usage: check-host-calls.py [--update] FLAVOUR LIBRARY HOST-LIBRARY MANIFEST

FLAVOUR is 64 (the test build) or 32 (the 32-bit flavour). The host entry
points are the library's undefined dynamic symbols that the host library
defines, demangled. The check fails (exit 1), naming the symbol, when the
library imports one that the manifest does not list for FLAVOUR, when the
manifest lists one for FLAVOUR that the library no longer imports, and on a
row that is not complete (see docs/stand-in.md, "What the library asks of
the host"). It prints the rows to add in the manifest's own format.

--update rewrites the manifest instead: FLAVOUR is added to the rows of the
symbols imported and taken from the others, a row left without a flavour
goes, and a new symbol gets a row of kind "todo" for a person to complete.
Run it for both flavours, then complete the new rows by hand.
"""

import os
import subprocess
import sys

FLAVOURS = ("64", "32")
KINDS = ("named", "role", "abi")
HEADER = ["symbol", "flavours", "kind", "classes", "step"]


class Row:
    def __init__(self, symbol, flavours, kind, classes, step, line):
        self.symbol = symbol
        self.flavours = flavours
        self.kind = kind
        self.classes = classes
        self.step = step
        self.line = line

    def text(self):
        flavours = " ".join(flavour for flavour in FLAVOURS if flavour in self.flavours)
        return "\t".join([self.symbol, flavours, self.kind, self.classes, self.step])


def run_tool(command, stdin=None):
    result = subprocess.run(command, input=stdin, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        sys.exit("%s failed (%d): %s" % (command[0], result.returncode, result.stderr.strip()))
    return result.stdout


def dynamic_names(library, which):
    names = set()
    for line in run_tool(["nm", "-D", which, library]).splitlines():
        fields = line.split()
        if fields:
            names.add(fields[-1].split("@", 1)[0])
    return names


def host_imports(library, host_library):
    """The demangled names of the host's symbols the library leaves undefined."""
    mangled = sorted(dynamic_names(library, "--undefined-only") & dynamic_names(host_library, "--defined-only"))
    if not mangled:
        return set()
    demangled = run_tool(["c++filt"], "\n".join(mangled) + "\n").splitlines()
    if len(demangled) != len(mangled):
        sys.exit("c++filt answered %d names for %d" % (len(demangled), len(mangled)))
    return set(demangled)


def read_manifest(path):
    """(header comment lines, rows, problems)"""
    comments, rows, problems, seen = [], [], [], {}
    with open(path, encoding="utf-8") as text:
        lines = text.read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    header_seen = False
    for number, line in enumerate(lines, 1):
        if not header_seen:
            if line.startswith("#"):
                comments.append(line)
                continue
            if line.split("\t") != HEADER:
                sys.exit("%s:%d: the manifest's columns are: %s" % (path, number, "\t".join(HEADER)))
            header_seen = True
            continue
        if not line.strip():
            continue
        cells = line.split("\t")
        where = "%s:%d" % (path, number)
        if len(cells) != len(HEADER):
            problems.append("%s: %d columns, not %d: %s" % (where, len(cells), len(HEADER), line))
            continue
        symbol, flavours, kind, classes, step = (cell.strip() for cell in cells)
        row = Row(symbol, set(flavours.split()), kind, classes, step, number)
        if symbol in seen:
            problems.append("%s: %s is listed already on line %d" % (where, symbol, seen[symbol]))
            continue
        seen[symbol] = number
        unknown = row.flavours - set(FLAVOURS)
        if unknown or not row.flavours:
            problems.append("%s: %s: the flavours are one or both of %s, not '%s'"
                            % (where, symbol, " ".join(FLAVOURS), flavours))
        if kind not in KINDS:
            problems.append("%s: %s: kind '%s' is to be decided: named (a class's description names the call), "
                            "role (it describes the step the call serves) or abi (type information and virtual "
                            "tables of a host class the library derives from)" % (where, symbol, kind))
        elif not classes:
            problems.append("%s: %s: give the library classes whose description %s" % (
                where, symbol, {"named": "names the call", "role": "describes its step",
                                "abi": "derives from the class"}[kind]))
        elif kind == "role" and not step:
            problems.append("%s: %s: a role row says, in a few words, the step the call serves" % (where, symbol))
        rows.append(row)
    if not header_seen:
        sys.exit("%s: no header line (%s)" % (path, "\t".join(HEADER)))
    return comments, rows, problems


def write_manifest(path, comments, rows):
    rows = sorted(rows, key=lambda row: row.symbol)
    with open(path, "w", encoding="utf-8") as text:
        for line in comments + ["\t".join(HEADER)] + [row.text() for row in rows]:
            text.write(line + "\n")


def main():
    arguments = sys.argv[1:]
    update = "--update" in arguments
    if update:
        arguments.remove("--update")
    if len(arguments) != 4 or arguments[0] not in FLAVOURS:
        sys.exit(__doc__.split("\n\n")[1])
    flavour, library, host_library, manifest = arguments
    imported = host_imports(library, host_library)
    comments, rows, problems = read_manifest(manifest)
    listed = {row.symbol: row for row in rows}
    unlisted = sorted(symbol for symbol in imported if symbol not in listed or flavour not in listed[symbol].flavours)
    gone = sorted(row.symbol for row in rows if flavour in row.flavours and row.symbol not in imported)

    if update:
        for row in rows:
            if row.symbol in imported:
                row.flavours.add(flavour)
            else:
                row.flavours.discard(flavour)
        rows = [row for row in rows if row.flavours]
        rows += [Row(symbol, {flavour}, "todo", "", "", 0) for symbol in unlisted if symbol not in listed]
        write_manifest(manifest, comments, rows)
        added = sum(1 for symbol in unlisted if symbol not in listed)
        print("%s: %d rows; for the %s flavour %d added (kind todo: complete them), %d taken from other rows, "
              "%d no longer imported" % (os.path.basename(manifest), len(rows), flavour, added,
                                         len(unlisted) - added, len(gone)))
        return 0

    name = os.path.basename(library)
    for symbol in unlisted:
        row = listed.get(symbol)
        if row:
            problems.append("%s (%s flavour) imports %s, which %s lists for the %s flavour only: add %s to its "
                            "flavours (line %d)" % (name, flavour, symbol, os.path.basename(manifest),
                                                     " ".join(sorted(row.flavours)), flavour, row.line))
        else:
            problems.append("%s (%s flavour) imports a host symbol %s does not list: %s"
                            % (name, flavour, os.path.basename(manifest), symbol))
    for symbol in gone:
        problems.append("%s lists %s for the %s flavour, which %s no longer imports: take %s from its flavours "
                        "(the row goes when none is left; line %d)" % (os.path.basename(manifest), symbol, flavour,
                                                                         name, flavour, listed[symbol].line))
    kinds = {kind: sum(1 for row in rows if flavour in row.flavours and row.kind == kind) for kind in KINDS}
    print("%s (%s flavour) imports %d host symbols; %s lists %d named, %d role and %d abi for it"
          % (name, flavour, len(imported), os.path.basename(manifest), kinds["named"], kinds["role"], kinds["abi"]))
    for problem in problems:
        print("FAIL: " + problem)
    new_rows = [symbol for symbol in unlisted if symbol not in listed]
    if new_rows:
        print("\nA host call the library makes is a decision. Look for the call the class's description names "
              "for the step and use that one; if there is none, add the rows below to %s (or run this check "
              "with --update for both flavours) and complete each: kind named or role (abi for type information "
              "and virtual tables), the library classes whose description names the call or describes its "
              "step, and for a role row that step in a few words." % os.path.basename(manifest))
        for symbol in new_rows:
            print(Row(symbol, {flavour}, "todo", "", "", 0).text())
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
