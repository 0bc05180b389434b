#!/usr/bin/env python3
"""Prints the units of LISTING that read the flavour macro.

    scripts/flavour-units.py LISTING ROOT...

LISTING holds one source path a line; a unit reads the macro when it
includes CamUI_Flavour.hxx, or the generated header of a class whose schema
one flavour has of its own, directly or through headers found beside the
including file or below a ROOT. A unit the build generates from a schema
counts as its class's header (CamUI_X_SchemaRegistrant.cxx as CamUI_X.hxx in
a folder below a ROOT), whether or not it is written yet, so that the order
is the same at every configure. The build orders batches by this; a unit it
misses costs a batch the compiler cache does not hold, nothing more.
"""

import glob
import os
import re
import sys

FLAVOUR_HEADER = "CamUI_Flavour.hxx"
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
REGISTRANT = re.compile(r"^(CamUI_\w+)_SchemaRegistrant\.hxx$")


def flavour_classes(roots):
    """The classes whose schema one flavour has of its own (FOLDER/build32/,
    legacy/): the build generates their headers differently in each."""
    found = set()
    for root in roots:
        for pattern in ("*/build32/CamUI_*.schema", "legacy/CamUI_*.schema"):
            found.update(os.path.basename(path)[:-len(".schema")] for path in glob.glob(os.path.join(root, pattern)))
    return found


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__.split("\n\n")[1])
    listing, roots = arguments[0], arguments[1:]
    with open(listing, encoding="utf-8") as lines:
        sources = [line.strip() for line in lines if line.strip()]
    known = {}
    flavoured_classes = flavour_classes(roots)

    def reads(path, seen):
        if path in known:
            return known[path]
        if path in seen:
            return False
        seen.add(path)
        try:
            with open(path, encoding="utf-8", errors="replace") as source:
                text = source.read()
        except OSError:
            return False
        found = False
        for name in INCLUDE.findall(text):
            registrant = REGISTRANT.match(os.path.basename(name))
            if os.path.basename(name) == FLAVOUR_HEADER or (registrant and registrant.group(1) in flavoured_classes):
                found = True
                break
            for folder in [os.path.dirname(path)] + roots:
                candidate = os.path.normpath(os.path.join(folder, name))
                if os.path.isfile(candidate):
                    if reads(candidate, seen):
                        found = True
                    break
            if found:
                break
        known[path] = found
        return found

    for source in sources:
        path = source
        name = os.path.basename(source)
        if name.endswith("_SchemaRegistrant.cxx"):
            header = name[:-len("_SchemaRegistrant.cxx")] + ".hxx"
            matches = [match for root in roots for match in glob.glob(os.path.join(root, "*", header))]
            if not matches:
                continue
            path = matches[0]
        if source.endswith(".cxx") and reads(path, set()):
            print(source)


if __name__ == "__main__":
    main(sys.argv[1:])
