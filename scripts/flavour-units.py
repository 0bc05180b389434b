#!/usr/bin/env python3
"""Prints the units of LISTING that read the flavour macro.

    scripts/flavour-units.py LISTING ROOT...

LISTING holds one source path a line; a unit reads the macro when it
includes CamUI_Flavour.hxx, or the generated header of a class whose schema
one flavour has of its own, directly or through headers found beside the
including file or below a ROOT. A unit the build generates from a schema
counts as what the generator makes it include, whether or not it is written
yet, so that the order is the same at every configure: its class's header
(CamUI_X_SchemaRegistrant.cxx as CamUI_X.hxx in a folder below a ROOT), the
schema's include lines, and the header of each library class its attributes
refer to. The build orders batches by this; a unit it misses costs a batch
the compiler cache does not hold, nothing more.
"""

import glob
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import schemagen  # noqa: E402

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


def folder_files(roots, suffix):
    """The files ROOT/FOLDER/CamUI_*SUFFIX by name, the first ROOT's first."""
    files = {}
    for root in roots:
        for path in sorted(glob.glob(os.path.join(root, "*", "CamUI_*" + suffix))):
            files.setdefault(os.path.basename(path), path)
    return files


def registrant_headers(name, roots, headers, schemas):
    """The headers below a ROOT that the generator makes the unit of the
    schema NAME (CamUI_X) include: its class's, its include lines', and those
    of the library classes (CamUI_Y.hxx) its attributes refer to."""
    found = [headers[name + ".hxx"]] if name + ".hxx" in headers else []
    if name + ".schema" not in schemas:
        return found
    try:
        schema = schemagen.read_schema(schemas[name + ".schema"])
    except (OSError, schemagen.SchemaError):
        return found
    for include in schema.includes:
        for root in roots:
            if os.path.isfile(os.path.join(root, include)):
                found.append(os.path.join(root, include))
                break
    # The generator's own choice of referred classes; a library class's
    # header is CamUI_<Name>.hxx, and a host class's cannot read the flavour.
    by_name = LibraryHeaders(headers)
    found += [header for header in schemagen.referenced_headers(schema, by_name) if header]
    return list(dict.fromkeys(found))


class LibraryHeaders:
    """The header index the generator asks, for library classes only."""

    def __init__(self, headers):
        self.headers = headers

    def header_of(self, qualified):
        return self.headers.get("CamUI_" + qualified.split("::")[-1] + ".hxx")


def main(arguments):
    if len(arguments) < 2:
        sys.exit(__doc__.split("\n\n")[1])
    listing, roots = arguments[0], arguments[1:]
    with open(listing, encoding="utf-8") as lines:
        sources = [line.strip() for line in lines if line.strip()]
    known = {}
    flavoured_classes = flavour_classes(roots)
    headers = folder_files(roots, ".hxx")
    schemas = folder_files(roots, ".schema")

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
        name = os.path.basename(source)
        if not source.endswith(".cxx"):
            continue
        if name.endswith("_SchemaRegistrant.cxx"):
            paths = registrant_headers(name[:-len("_SchemaRegistrant.cxx")], roots, headers, schemas)
        else:
            paths = [source]
        if any(reads(path, set()) for path in paths):
            print(source)


if __name__ == "__main__":
    main(sys.argv[1:])
