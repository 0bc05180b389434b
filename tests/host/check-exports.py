#!/usr/bin/env python3
"""Holds the symbols a built libtessaro exports against its exported interface.

usage: check-exports.py LIBRARY PROGRAM SOURCE-DIR

Lists the library's dynamic symbols by kind: the class id of each registered
class (the registry comes from `PROGRAM classes`), the members of the exported
classes, the exported factories and the plain functions of
tests/host/exported-interface.txt. A symbol of no kind, a registered class
without its id, or a class, factory or function that the library declares but
does not export fails the check (exit 1).
"""

import os
import re
import subprocess
import sys

FOLDERS = ("framework", "operations", "cutting", "drive", "geometry", "tools", "noncutting", "turning",
           "pathedit", "simulation", "features", "legacy")
# What the linker adds to every shared library.
LINKER = {"_init", "_fini", "__bss_start", "_edata", "_end"}
CLASS_ID = re.compile(r"^(Velkor::[\w:]+?)ClassId$")
# AddressSanitizer's companion of an exported global, named after its mangled name.
ODR_INDICATOR = "__odr_asan."
SPECIAL = re.compile(r"^(?:vtable|typeinfo|typeinfo name|VTT|construction vtable) for ([\w:]+?)(?:-in-.*)?$")
THUNK = re.compile(r"^(?:non-virtual|virtual) thunk to ")


def read_interface(path):
    listed = {"class": [], "factory": [], "function": []}
    with open(path, encoding="utf-8") as text:
        for number, line in enumerate(text, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            kind, _, name = line.partition(" ")
            if kind not in listed or not name.strip():
                sys.exit("%s:%d: not a line of the exported interface: %s" % (path, number, line))
            listed[kind].append(name.strip())
    return listed


def run_tool(command, stdin=None):
    result = subprocess.run(command, input=stdin, capture_output=True, text=True, timeout=300)
    if result.returncode != 0:
        sys.exit("%s failed (%d): %s" % (command[0], result.returncode, result.stderr.strip()))
    return result.stdout


def dynamic_symbols(library):
    """(mangled, demangled) of every symbol the library defines and exports."""
    mangled = []
    for line in run_tool(["nm", "-D", "--defined-only", library]).splitlines():
        fields = line.split(" ", 2)
        if len(fields) == 3:
            mangled.append(fields[2])
    demangled = run_tool(["c++filt"], "\n".join(mangled) + "\n").splitlines()
    if len(demangled) != len(mangled):
        sys.exit("c++filt answered %d names for %d" % (len(demangled), len(mangled)))
    return list(zip(mangled, demangled))


def registered_classes(program, library):
    listing = run_tool([program, "--library", library, "classes"])
    return {line.split("\t", 1)[0] for line in listing.splitlines()[1:] if line}


def library_sources(source_dir, suffix):
    for folder in FOLDERS:
        path = os.path.join(source_dir, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if name.endswith(suffix):
                with open(os.path.join(path, name), encoding="utf-8") as text:
                    yield text.read()


def declared_classes(source_dir):
    declared = set()
    for text in library_sources(source_dir, ".hxx"):
        declared.update(re.findall(r"^class (?:CAMUI_EXPORT )?(\w+)\s*[:{]", text, re.M))
    return declared


def declared_factories(source_dir):
    declared = set()
    for text in library_sources(source_dir, ".schema"):
        current = None
        for line in text.splitlines():
            words = line.split("#", 1)[0].split()
            if len(words) >= 2 and words[0] == "class":
                current = words[1]
            elif len(words) >= 2 and words[0] == "factory" and current:
                declared.add("%sFactory::%s" % (current, words[1].split("(", 1)[0]))
    return declared


def short(qualified):
    return qualified.rsplit("::", 1)[-1] if "::" in qualified else qualified


def owner_class(symbol, classes):
    """The listed class a symbol belongs to, or None."""
    special = SPECIAL.match(symbol)
    if special:
        return special.group(1) if special.group(1) in classes else None
    name = THUNK.sub("", symbol).split("(", 1)[0]
    for qualified in classes:
        if name.startswith(qualified + "::"):
            return qualified
    return None


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.split("\n\n")[1])
    library, program, source_dir = sys.argv[1:]
    listed = read_interface(os.path.join(source_dir, "tests", "host", "exported-interface.txt"))
    registered = registered_classes(program, library)
    declared = declared_classes(source_dir)
    factories_declared = declared_factories(source_dir)
    classes = set(listed["class"])
    factories = set(listed["factory"])
    functions = set(listed["function"])

    kinds = {"class id": [], "class": {}, "factory": set(), "function": set(), "linker": [], "sanitizer": []}
    problems = []
    symbols = dynamic_symbols(library)
    exported = {mangled for mangled, _ in symbols}
    for mangled, symbol in symbols:
        name = symbol.split("(", 1)[0]
        class_id = CLASS_ID.match(symbol)
        owner = owner_class(symbol, classes)
        if mangled.startswith(ODR_INDICATOR) and mangled[len(ODR_INDICATOR):] in exported:
            kinds["sanitizer"].append(symbol)
        elif owner:
            kinds["class"].setdefault(owner, []).append(symbol)
        elif class_id and class_id.group(1) in registered:
            kinds["class id"].append(symbol)
        elif name in factories:
            kinds["factory"].add(name)
        elif name in functions:
            kinds["function"].add(name)
        elif symbol in LINKER:
            kinds["linker"].append(symbol)
        else:
            problems.append("exported but not in the interface: " + symbol)

    ids = {CLASS_ID.match(symbol).group(1) for symbol in kinds["class id"]}
    for qualified in sorted(registered):
        if qualified not in ids:
            problems.append("registered class without its exported class id: " + qualified)
    unbuilt = []
    for qualified in sorted(classes):
        if short(qualified) not in declared:
            unbuilt.append(short(qualified))
        elif qualified not in kinds["class"]:
            problems.append("declared but not exported (mark it CAMUI_EXPORT): class " + qualified)
    for qualified in sorted(factories):
        factory = qualified.split("Velkor::CamUI::", 1)[-1]
        if factory not in factories_declared:
            unbuilt.append(factory)
        elif qualified not in kinds["factory"]:
            problems.append("declared but not exported (mark its schema line exported): factory " + qualified)
    for name in sorted(functions - kinds["function"]):
        problems.append("not exported: function " + name)

    members = sum(len(symbols) for symbols in kinds["class"].values())
    print("class ids: %d symbols, one for each of the %d registered classes" % (len(kinds["class id"]),
                                                                              len(registered)))
    print("classes: %d of %d listed, %d symbols" % (len(kinds["class"]), len(classes), members))
    print("factories: %d of %d listed" % (len(kinds["factory"]), len(factories)))
    print("functions: %d of %d listed" % (len(kinds["function"]), len(functions)))
    print("added by the linker: %d; by the sanitizers: %d" % (len(kinds["linker"]), len(kinds["sanitizer"])))
    print("in all: %d symbols" % len(symbols))
    print("not built yet: %s" % (", ".join(unbuilt) if unbuilt else "none"))
    for problem in problems:
        print("FAIL: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
