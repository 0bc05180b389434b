"""One play of each documented example for the examples check and the sweep.

The examples check (doc-examples.py) plays every `open` line of the README
and docs/ as the sweep's baseline plays it: with the sweep's log options and
sanitizer settings, which change what the program prints, not how a line
ends. It keeps each play under the build folder (sweep/plays/), and the sweep
(scripts/sweep.py) reads a kept play instead of playing the example again.
A kept play serves only while it is current: the same words, the same
program and libraries, and the same files its words name, none changed since.
"""

import json
import os
import re

# A distinct status for each sanitizer, so that a report is told from a failed step.
ASAN_STATUS = 86
UBSAN_STATUS = 87
ENVIRONMENT = {
    "ASAN_OPTIONS": f"halt_on_error=1:detect_leaks=1:abort_on_error=0:exitcode={ASAN_STATUS}",
    "UBSAN_OPTIONS": f"halt_on_error=1:print_stacktrace=1:exitcode={UBSAN_STATUS}",
}
# What the baseline logs besides the refusable calls and the bindings: the
# dialogs opened and the item lists they were handed, and the choices each
# choice list was made with or given.
REACH_LOG = ["UIFW_dialog::Open", "CstdDataObject::GetItemList"]
CHOICES_LOG = ["UICOMP_enumFactory::Create", "UICOMP_enum::set_choices", "UICOMP_enum::set_titles"]


def failing_functions(top):
    """{name: answers a code} of the plain host functions a scenario may refuse or raise."""
    functions = {}
    pattern = re.compile(r"standin::(Failing|Raising)Calls\s+\w+\s*\{([^}]*)\}", re.S)
    for folder, _, files in os.walk(os.path.join(top, "host")):
        for name in sorted(files):
            if not name.endswith(".cxx"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as source:
                for kind, names in pattern.findall(source.read()):
                    for function in re.findall(r'"([^"]+)"', names):
                        functions[function] = kind == "Failing"
    return functions


def log_prefixes(functions):
    """What the baseline logs: the journalled calls, the bindings, what the
    examples reach, the choice lists and the functions that can fail."""
    return ",".join(["JAM", "UICOMP::set_parent_builder"] + REACH_LOG + CHOICES_LOG + sorted(functions))


def without(words, names):
    """The words without the options `names` (and --log's optional WHAT)."""
    kept, skip = [], False
    for i, word in enumerate(words):
        if skip:
            skip = False
            continue
        if word in names:
            if word == "--log":
                skip = i + 1 < len(words) and not words[i + 1].startswith("--")
            elif word != "--json":
                skip = True
            continue
        kept.append(word)
    return kept


def open_examples(lines, build):
    """(ident, document, words, status) of each `open` line of `lines` (as
    doc-examples.py's command_lines gives them), in their order, named by
    document and place (`cutting-01` is the first of docs/cutting.md), with
    the paths under build/ taken to `build`."""
    found, counts = [], {}
    for document, words, status in lines:
        if "open" not in words:
            continue
        words = [build + word[len("build"):] if word.startswith("build/") else word for word in words]
        stem = os.path.splitext(os.path.basename(document))[0]
        counts[stem] = counts.get(stem, 0) + 1
        found.append((f"{stem}-{counts[stem]:02d}", document, words, status))
    return found


def baseline_words(words, prefixes):
    return without(words, {"--log", "--json"}) + ["--json", "--opening", "--log", prefixes]


def _stamp(top, build, words):
    """What a play depends on: the program, the libraries and each file the words name."""
    paths = [os.path.join(build, "bin", "tessaro-host"), os.path.join(build, "lib", "libtessaro.so"),
             os.path.join(build, "lib", "libtessarohost.so")]
    paths += [word for word in words if os.path.isfile(os.path.join(top, word))]
    parts = []
    for path in paths:
        stat = os.stat(os.path.join(top, path))
        parts.append(f"{path}:{stat.st_size}:{stat.st_mtime_ns}")
    return ";".join(parts)


def _path(top, build, ident):
    return os.path.join(top, build, "sweep", "plays", ident + ".json")


def keep(top, build, ident, words, play):
    """Keeps `play` (status, seconds, stdout, stderr) of the words `words` as `ident`'s."""
    path = _path(top, build, ident)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(dict(play, words=words, stamp=_stamp(top, build, words)), out)


def kept(top, build, ident, words):
    """The play kept as `ident`'s, if it played `words` and is current; else None."""
    try:
        with open(_path(top, build, ident), encoding="utf-8") as source:
            play = json.load(source)
        if play.get("words") != words or play.get("stamp") != _stamp(top, build, words):
            return None
    except (OSError, ValueError):
        return None
    return play
