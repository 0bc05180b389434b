#!/usr/bin/env python3
"""Plays every documented example with each host call it makes refused and
raised, and with its builders' values off their defaults; reports what the
host's check, the sanitizers, a signal, a hang or an odd exit status find,
and the dialogs and item codes no example reaches.

    sweep.py [--build DIR] [-j N] [--timeout S] [--json FILE] [--ci]
             [--only REGEX] [--pass refusals|defaults|beyond|all] [--alone]
             [--known FILE]

An example is a command line of tessaro-host in the README or docs/ (as the
program check readme-examples collects them). Each is played once with the
host log on, which names every journalled call (`JAM:INTERFACE OPERATION`)
and every plain host function that can be made to fail; then once for each
of them with a copy of the example's scenario that refuses it from the
opening on, and once with one that raises it. The off-defaults pass takes
what the builders held as the dialog opened (the same run, `--opening`),
then plays the example with each value moved off it (`builder-property`):
every field must open on what its builder holds, and opening must journal
nothing. The beyond pass plays it once more with each bound choice list
moved beyond its last choice, as a stored file can hold it: opening must
write nothing there either. A sweep of every example also names each dialog
class that no example opens or makes in a dialog, each item code of a
customisable dialog's table (`tessaro-host codes`) that no example's item
list places, and each journalled operation the library makes
(scripts/journalled.py) that no example makes. docs/sweep.md says how to
read what it finds.
"""

import argparse
import concurrent.futures
import importlib.util
import json
import os
import re
import select
import shlex
import signal
import subprocess
import sys
import threading
import time

TOP = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

sys.path.insert(0, os.path.join(TOP, "tests", "host"))
import plays  # noqa: E402  (the baselines the examples check plays and keeps)

# A distinct status for each sanitizer, so that a report is told from a failed step.
ASAN_STATUS = plays.ASAN_STATUS
UBSAN_STATUS = plays.UBSAN_STATUS
ENVIRONMENT = plays.ENVIRONMENT
ORACLE_STATUS = 3
# The code a refused or raised call answers.
CODE = 77
# What the off-defaults pass reads of an opening: the dialog's opening and
# closing, the journalled calls and the bound writes.
OPENING_LOG = "UIFW_dialog,JAM:,UIFW_binding::SetProperty"
# The CI part: the refusals of every CI_EVERY-th example of the stable order,
# from the first; the off-defaults pass of every example.
CI_EVERY = 16


def load_doc_examples():
    path = os.path.join(TOP, "tests", "host", "doc-examples.py")
    found = importlib.util.spec_from_file_location("doc_examples", path)
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


DOC = load_doc_examples()

sys.path.insert(0, os.path.join(TOP, "scripts"))
import journalled  # noqa: E402  (the journalled operations the library makes)


# ---- examples ------------------------------------------------------------------

class Example:
    def __init__(self, ident, document, words, status):
        self.ident = ident
        self.document = document
        self.words = words  # after the program, with build/ paths turned to the sweep's build
        self.status = status
        self.dialog = words[words.index("open") + 1]
        self.test_library = "--test-library" in words

    def option(self, name):
        return self.words[self.words.index(name) + 1] if name in self.words else None

    def without(self, names):
        """The words without the options `names` (and --log's optional WHAT)."""
        return plays.without(self.words, names)


def examples(build):
    """The `open` lines of the README and docs/, in a stable order, with identities by document and place."""
    return [Example(*line) for line in plays.open_examples(DOC.command_lines(TOP, DOC.BUILD_PREFIX), build)]


# ---- host functions that can fail -------------------------------------------------

def failing_functions():
    """{name: answers a code} of the plain host functions a scenario may refuse or raise."""
    return plays.failing_functions(TOP)


CALL = re.compile(r"^JAM(\(unjournalled\))?:([^:\s]\S*) (\d+)\(")


def calls_made(log, functions, unjournalled):
    """The refusable calls of a host log, in the order first made: (interface, operation) or (function, None)."""
    calls = []
    for line in log.splitlines():
        found = CALL.match(line)
        if found and (unjournalled or not found.group(1)):
            call = (found.group(2), int(found.group(3)))
        else:
            name = line.split("(", 1)[0]
            if name not in functions:
                continue
            call = (name, None)
        if call not in calls:
            calls.append(call)
    return calls


def call_text(call):
    return call[0] if call[1] is None else f"{call[0]} {call[1]}"


class Interrupted(Exception):
    pass


# ---- running -----------------------------------------------------------------------

class Run:
    def __init__(self, example, variant, words, scenario_lines=None):
        self.example = example
        self.variant = variant  # "baseline", "refuse CALL", "raise CALL", "off-defaults", "beyond"
        self.words = words
        self.scenario_lines = scenario_lines
        self.beyond = set()  # (builder class, property) of the lists moved beyond their choices
        self.status = None
        self.stderr = ""
        self.stdout = ""
        self.hang = False
        self.seconds = 0.0


class Runner:
    """Runs tessaro-host commands, each in a process of its own: forked by a
    server (`tessaro-host serve`) per worker thread, or started alone."""

    def __init__(self, build, work, timeout, alone):
        self.program = os.path.join(build, "bin", "tessaro-host")
        self.work = work
        self.timeout = timeout
        self.alone = alone
        self.local = threading.local()
        self.lock = threading.Lock()
        self.servers = []
        self.count = 0

    def command(self, words):
        """The command line that reproduces a run, from the top folder."""
        settings = " ".join(f"{name}={value}" for name, value in ENVIRONMENT.items())
        return f"{settings} {shlex.quote(self.program)} " + " ".join(shlex.quote(word) for word in words)

    def _server(self, kind, options):
        servers = getattr(self.local, "servers", None)
        if servers is None:
            servers = self.local.servers = {}
        if kind not in servers:
            with self.lock:
                self.count += 1
                name = f"server-{self.count}"
            servers[kind] = Server(self.program, self.work, name, options)
            with self.lock:
                self.servers.append(servers[kind])
        return servers[kind]

    def run(self, run, timeout=None, keep_stdout=False):
        timeout = timeout or self.timeout
        slot = threading.get_ident()
        out = os.path.join(self.work, f"run-{slot}.out") if keep_stdout else os.devnull
        err = os.path.join(self.work, f"run-{slot}.err")
        start = time.monotonic()
        words = run.words
        test = words[:1] == ["--test-library"]
        if self.alone:
            self._alone(run, out, err, timeout)
        else:
            server = self._server("test" if test else "plain", words[:2] if test else [])
            status = server.run(words[2:] if test else words, out, err, timeout)
            if status is None:
                run.hang = True
                self.local.servers.pop("test" if test else "plain")
                server.kill()
            run.status = status
        run.seconds = time.monotonic() - start
        run.stderr = read_text(err)
        if keep_stdout:
            run.stdout = read_text(out)
        return run

    def _alone(self, run, out, err, timeout):
        with open(out, "w") as stdout, open(err, "w") as stderr:
            process = subprocess.Popen([self.program] + run.words, cwd=TOP, stdin=subprocess.DEVNULL, stdout=stdout,
                                       stderr=stderr, env=dict(os.environ, **ENVIRONMENT), start_new_session=True)
            try:
                run.status = process.wait(timeout)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
                run.hang = True
        if run.status is not None and run.status < 0:
            run.status = 128 - run.status

    def stop(self):
        for server in self.servers:
            server.stop()


class Server(DOC.Server):
    """doc-examples' server, in the sanitizers' settings, each request with a deadline."""

    def __init__(self, program, work, name, options):
        for end in ("requests", "answers"):
            path = os.path.join(work, f"readme-{name}.{end}")
            if os.path.exists(path):
                os.unlink(path)
        self._start(program, work, name, options)
        self.ended = False

    def _start(self, program, work, name, options):
        requests, answers = (os.path.join(work, f"readme-{name}.{end}") for end in ("requests", "answers"))
        os.mkfifo(requests)
        os.mkfifo(answers)
        self.process = subprocess.Popen([program] + options + ["serve", requests, answers], cwd=TOP,
                                        stdin=subprocess.DEVNULL, env=dict(os.environ, **ENVIRONMENT),
                                        start_new_session=True)
        self.requests = os.open(requests, os.O_RDWR)
        self.answers = os.open(answers, os.O_RDWR)

    def run(self, args, out, err, timeout):
        """The run's exit status, None when it did not end in time."""
        request = b"".join(os.fsencode(word) + b"\0" for word in [out, err, str(len(args))] + args)
        while request:
            request = request[os.write(self.requests, request):]
        answer = b""
        deadline = time.monotonic() + timeout
        while not answer.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            if select.select([self.answers], [], [], min(left, 1.0))[0]:
                answer += os.read(self.answers, 64)
            elif self.process.poll() is not None:
                raise RuntimeError(f"the server ended with status {self.process.returncode}")
        return int(answer)

    def kill(self):
        """Ends the server and the run it waits for (its own process group)."""
        if not self.ended:
            os.killpg(self.process.pid, signal.SIGKILL)
            self.process.wait()
            os.close(self.requests)
            os.close(self.answers)
            self.ended = True

    def stop(self):
        if not self.ended:
            os.close(self.requests)
            self.process.wait()
            os.close(self.answers)
            self.ended = True


def read_text(path):
    if path == os.devnull:
        return ""
    with open(path, encoding="utf-8", errors="replace") as text:
        return text.read()


def scenario_words(example, work, lines, name):
    """The example's words with a copy of its scenario that adds `lines`."""
    original = example.option("--host")
    text = ""
    if original:
        with open(os.path.join(TOP, original), encoding="utf-8", errors="replace") as source:
            text = source.read()
        if text and not text.endswith("\n"):
            text += "\n"
    folder = os.path.join(work, "hosts", example.ident)
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, re.sub(r"[^A-Za-z0-9_.-]+", "-", name) + ".host")
    with open(path, "w", encoding="utf-8") as copy:
        copy.write(text + "".join(line + "\n" for line in lines))
    words = example.without({"--log", "--json"})
    relative = os.path.relpath(path, TOP)
    if original:
        words[words.index("--host") + 1] = relative
    else:
        words += ["--host", relative]
    return words


# ---- findings ----------------------------------------------------------------------

FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ in (.+?) (/\S+?)(?::(\d+))?(?::\d+)?$")


def first_own_frame(lines):
    """'function file:line' of the first frame of the report's first stack in
    the library (outside host/), else in the stand-in."""
    frames = []
    for line in lines[1:]:
        found = FRAME.match(line)
        if not found:
            if frames and not line.strip().startswith("#"):
                break
            continue
        # The host's allocator says nothing of who leaked.
        if found.group(2).startswith(TOP + "/") and not found.group(2).endswith("host/kernos/Memory.cxx"):
            path = os.path.relpath(found.group(2), TOP)
            frames.append((path, f"{re.sub(r'[(<].*', '', found.group(1))} {path}:{found.group(3) or '?'}"))
        else:
            frames.append(("", ""))
    own = [frame for path, frame in frames if path and not path.startswith("host/")]
    host = [frame for path, frame in frames if path]
    return (own or host or ["no frame of the checkout"])[0]


def normalised(text):
    """A message without what differs from run to run: object tags, addresses, thread ids."""
    text = re.sub(r"#\d+", "#N", text)
    text = re.sub(r"0x[0-9a-f]+", "0x...", text)
    return text.strip()


def oracle_class(message):
    """A finding of the host's check without its values and its moment: the
    same widget showing what its builder does not hold, for the same reason,
    is one class whatever the values were."""
    message = re.sub(r" shows .*?(, a choice it no longer offers)?, but its builder holds ", r" shows …\1, but its builder holds ",
                     message, count=1)
    message = re.sub(r"holds what it showed before, .*?, since the host", "holds what it showed before, …, since the host",
                     message, count=1)
    message = re.sub(r"builder holds (?!what it showed before).*? \((Velkor::[\w:]+)", r"builder holds … (\1", message,
                     count=1)
    return re.sub(r" \((after|when) [^()]*(\([^()]*\)[^()]*)*\)$", "", message)


def classify(run):
    """(kind, dialog, message) of each thing the run found."""
    dialog = run.example.dialog
    lines = run.stderr.splitlines()
    found = []
    for line in lines:
        at = line.find("oracle: ")
        if at >= 0:
            text = line[at + len("oracle: "):]
            shown = text.split(": ", 1)
            found.append(("oracle", shown[0] if len(shown) > 1 else dialog,
                          oracle_class(normalised(shown[1] if len(shown) > 1 else text)), line))
    for i, line in enumerate(lines):
        asan = re.search(r"ERROR: AddressSanitizer: (\S+)", line)
        if asan:
            found.append(("asan", dialog, f"{asan.group(1)} in {first_own_frame(lines[i:])}"))
        if "ERROR: LeakSanitizer" in line:
            leaks = [j for j in range(i, len(lines)) if lines[j].startswith(("Direct leak", "Indirect leak"))]
            where = first_own_frame(lines[leaks[0]:]) if leaks else "?"
            found.append(("leak", dialog, f"memory leaked, allocated in {where}"))
        ubsan = re.search(r"(\S+?):(\d+):\d+: runtime error: (.*)", line)
        if ubsan:
            path = os.path.relpath(ubsan.group(1), TOP) if ubsan.group(1).startswith("/") else ubsan.group(1)
            found.append(("ubsan", dialog, normalised(f"{path}:{ubsan.group(2)}: {ubsan.group(3)}")))
    last = normalised(lines[-1]) if lines else ""
    if run.hang:
        found.append(("hang", dialog, "no end within the time limit"))
    elif run.status == ORACLE_STATUS and not any(f[0] == "oracle" for f in found):
        found.append(("oracle", dialog, "exit 3 without a finding's line: " + last))
    elif run.status is not None and run.status >= 128 and run.status not in (ASAN_STATUS, UBSAN_STATUS):
        name = signal.Signals(run.status - 128).name if run.status - 128 in signal.valid_signals() else "?"
        found.append(("signal", dialog, f"ended by {name}: {last}"))
    elif run.status in (ASAN_STATUS, UBSAN_STATUS) and not any(f[0] in ("asan", "ubsan", "leak") for f in found):
        found.append(("sanitizer", dialog, f"status {run.status}: {last}"))
    elif run.status is not None and not 0 <= run.status <= ORACLE_STATUS and run.status not in (ASAN_STATUS,
                                                                                                 UBSAN_STATUS):
        found.append(("status", dialog, f"exit {run.status}: {last}"))
    return [finding for finding in found if not shown_beyond(run, finding)]


class Findings:
    def __init__(self, runner):
        self.runner = runner
        self.classes = {}
        self.lock = threading.Lock()

    def add(self, run, extra=()):
        for kind, dialog, message, *detail in list(classify(run)) + list(extra):
            with self.lock:
                entry = self.classes.setdefault((kind, dialog, message), {
                    "kind": kind, "dialog": dialog, "message": message, "runs": 0, "triggers": [],
                    "first": detail[0] if detail else "",
                    "command": self.runner.command(run.words), "example": run.example.ident,
                    "words": run.words, "variant": run.variant,
                    "scenario_lines": run.scenario_lines or []})
                entry["runs"] += 1
                trigger = f"{run.example.ident}: {run.variant}"
                if len(entry["triggers"]) < 20 and trigger not in entry["triggers"]:
                    entry["triggers"].append(trigger)

    def add_unreached(self, dialog, message, command, kind="unreached"):
        self.classes[(kind, dialog, message)] = {
            "kind": kind, "dialog": dialog, "message": message, "runs": 0, "triggers": [], "first": "",
            "command": command, "example": "", "words": [], "variant": "", "scenario_lines": []}

    def sorted(self):
        order = ["signal", "asan", "ubsan", "leak", "sanitizer", "hang", "status", "oracle", "off-defaults",
                 "opening-writes", "unread", "unreached"]
        return sorted(self.classes.values(), key=lambda c: (order.index(c["kind"]) if c["kind"] in order else 99,
                                                            c["dialog"], c["message"]))


# ---- the off-defaults pass ------------------------------------------------------------

BUILDER_LINE = re.compile(r"^(\S+) (\d+)( \(the dialog's builder\))?$")
def shown_values(tree):
    """{label: (class, value)} of the widgets of a JSON tree a script can name by their label."""
    shown = {}

    def walk(node):
        for label in {node.get("label"), node.get("shown_label")} - {None, ""}:
            shown.setdefault(label, (node.get("class", ""), node.get("value")))
        for child in node.get("children", []):
            walk(child)

    for node in tree:
        walk(node)
    return shown


def moved(kind, value, widget_class):
    """A value off `value`, as a scenario writes it: a logical flipped, an
    enum's index to the choice before (the next for the first), a number
    changed; None for one left alone (text, or what a widget does not show)."""
    if kind is None:
        # Never written: the library reads its own default, which the widget shows.
        if value is None or isinstance(value, (str, list, dict)):
            return None
        if widget_class.endswith("UICOMP_toggle"):
            kind, value = "logical", "on" if value else "off"
        elif widget_class.endswith("UICOMP_enum") or widget_class.endswith("UICOMP_integer"):
            kind, value = "integer", str(int(value))
        elif widget_class.endswith("UICOMP_double"):
            kind, value = "number", repr(float(value))
        else:
            return None
    if kind == "logical":
        return "off" if value == "on" else "on"
    if kind == "integer":
        number = int(value)
        return str(number - 1 if number > 0 else number + 1)
    if kind == "number":
        number = float(value)
        return repr(number + 1.25 if number >= 0 else number - 1.25)
    return None


PROPERTY = re.compile(r'^  ("(?:[^"\\]|\\.)*") (?:(logical|integer|number|text) (.*?)|\(never written\))'
                      r'(?: \[bound to (.*)\])?$')


BINDING = re.compile(r'^UICOMP::set_parent_builder\(Velkor::(\w+)#\d+, ([\w:]+)#(\d+), ("(?:[^"\\]|\\.)*")\)')


def bindings(log):
    """[(widget class, builder class, builder tag, property)] of the bindings a host log shows, in order."""
    found = []
    for line in log.splitlines():
        binding = BINDING.match(line)
        if binding and "\\" not in binding.group(4):
            entry = (binding.group(1), binding.group(2), binding.group(3), json.loads(binding.group(4)))
            if entry not in found:
                found.append(entry)
    return found


def held_values(listing):
    """{(builder tag, property): (kind, value, bound label)} of a `properties` listing; the dialog's builder's tag."""
    held, tag, own = {}, None, None
    for line in listing.splitlines():
        found = BUILDER_LINE.match(line)
        if found:
            tag = found.group(2)
            if found.group(3):
                own = tag
            continue
        found = PROPERTY.match(line)
        if found and tag and "\\" not in found.group(1):
            label = re.match(r'"((?:[^"\\]|\\.)*)"', found.group(4) or "")
            held[(tag, json.loads(found.group(1)))] = (found.group(2), found.group(3),
                                                       json.loads(f'"{label.group(1)}"') if label else None)
    return held, own


# A value for a property never written whose widget the sweep never saw (a
# sub-dialog's): what the widgets of that kind seldom open on.
UNSEEN = {"UICOMP_toggle": "on", "UICOMP_enum": "1", "UICOMP_integer": "1", "UICOMP_double": "1.25"}


def off_default_lines(bound, listing, tree):
    """The builder-property lines that move each bound property off what its
    builder holds as the dialog opens, or, never written, off what its widget
    shows (UNSEEN where the sweep never saw the widget)."""
    shown = shown_values(tree)
    held, own = held_values(listing)
    lines, seen = [], set()
    for widget_class, builder, tag, name in bound:
        target = "dialog" if tag == own else builder
        if (target, name) in seen or any(c.isspace() for c in name) or not name:
            continue
        kind, value, label = held.get((tag, name), (None, None, None))
        if kind:
            value = moved(kind, value, widget_class)
        else:
            shown_class, shown_value = shown.get(label, ("", None)) if label else ("", None)
            value = moved(None, shown_value, "Velkor::" + widget_class) if shown_value is not None else UNSEEN.get(
                widget_class)
        if value is None:
            continue
        seen.add((target, name))
        lines.append(f"builder-property {target} {name} {value}")
    return lines


def opening_writes(log):
    """What the dialog wrote as it opened, before it closed: each journalled
    call that hands the host no `out` argument to fill (one that does asks),
    and each bound write, by interface and operation, or property."""
    writes = []
    for entry in log:
        call, args = entry.get("call", ""), entry.get("args", "")
        if call.startswith("UIFW_dialog::Close"):
            break
        journalled = CALL.match(call + "(")
        if journalled and not journalled.group(1) and "out" not in re.split(r",\s*", args):
            write = call
        elif call.startswith("UIFW_binding::SetProperty"):
            parts = re.match(r'[^,]*, ([\w:]+)#\d+, ("(?:[^"\\]|\\.)*")', args)
            write = f"{parts.group(2)} of {parts.group(1)} ({call})" if parts else call
        else:
            continue
        if write not in writes:
            writes.append(write)
    return writes


# ---- the beyond pass --------------------------------------------------------------------

# What the baseline run logs besides: each choice list made, and its choices replaced.
CHOICES_LOG = plays.CHOICES_LOG
CHOICES = re.compile(r"^UICOMP_enum(?:Factory::Create\(.*, (\d+)\) -> Velkor::UICOMP_enum#(\d+)"
                     r"|::set_(?:choices|titles)\(Velkor::UICOMP_enum#(\d+), (\d+)\))$")
LIST_BINDING = re.compile(r'^UICOMP::set_parent_builder\(Velkor::UICOMP_enum#(\d+), ([\w:]+)#(\d+), '
                          r'("(?:[^"\\]|\\.)*")\)')


def choice_counts(log):
    """{choice list's tag: the most choices it had} of a host log."""
    counts = {}
    for line in log.splitlines():
        found = CHOICES.match(line)
        if found:
            count, tag = (found.group(1), found.group(2)) if found.group(2) else (found.group(4), found.group(3))
            counts[tag] = max(counts.get(tag, 0), int(count))
    return counts


def beyond_lines(log, listing):
    """The builder-property lines that move each bound choice list's property
    to the number of choices the list had (an index none of them has), and
    the (builder class, property) of each. An integer property, or one never
    written: a list bound to a logical or a text is left alone."""
    counts = choice_counts(log)
    held, own = held_values(listing)
    beyond = {}
    for line in log.splitlines():
        binding = LIST_BINDING.match(line)
        if not binding or "\\" in binding.group(4) or binding.group(1) not in counts:
            continue
        builder, tag, name = binding.group(2), binding.group(3), json.loads(binding.group(4))
        if not name or any(c.isspace() for c in name) or held.get((tag, name), (None,))[0] not in (None, "integer"):
            continue
        key = ("dialog" if tag == own else builder, name, builder)
        beyond[key] = max(beyond.get(key, 0), counts[binding.group(1)])
    lines = [f"builder-property {target} {name} {count}" for (target, name, _), count in beyond.items()]
    return lines, {(builder, name) for _, name, builder in beyond}


HOLDING = re.compile(r'\((Velkor::[\w:]+) ("(?:[^"\\]|\\.)*")\)$')


def shown_beyond(run, finding):
    """Whether a finding of the host's check is what a list moved beyond its
    choices shows for a value it has no choice for, which the beyond pass
    does not judge."""
    holding = HOLDING.search(finding[2]) if finding[0] == "oracle" and run.beyond else None
    return bool(holding) and (holding.group(1), json.loads(holding.group(2))) in run.beyond


# ---- what the examples reach -----------------------------------------------------------

OPENED = re.compile(r'^"((?:[^"\\]|\\.)*)", ([\w:]+#\d+)$')


def baseline_log(output):
    """The host log of a baseline run (--json --opening) as text lines, the
    library classes it made objects of, the (dialog class, item code) pairs
    its dialogs were handed (the item lists of the dialogs it opened), and
    the dialog as it opened (its tree and what its builders held; None when
    it did not open)."""
    try:
        shown = json.loads(output)
    except ValueError:
        return "", set(), set(), None
    lines, opened, placed = [], {}, set()
    for entry in shown.get("log") or []:
        call, args, result = entry.get("call", ""), entry.get("args", ""), entry.get("result", "")
        lines.append(f"{call}({args})" + (f" -> {result}" if result else ""))
        found = OPENED.match(args) if call == "UIFW_dialog::Open" else None
        if found:
            opened[found.group(2)] = json.loads(f'"{found.group(1)}"')
        elif call == "CstdDataObject::GetItemList" and args in opened:
            placed |= {(opened[args], int(code)) for code in result.split() if code.lstrip("-").isdigit()}
    return "\n".join(lines), set(shown.get("made") or []), placed, shown.get("opening")


def dialog_classes(program):
    """{class: parent} of the library's classes the host opens as dialogs, and the customisable ones among them."""
    listing = subprocess.run([program, "classes"], cwd=TOP, capture_output=True, text=True,
                             env=dict(os.environ, **ENVIRONMENT)).stdout.splitlines()
    rows = [line.split("\t") for line in listing[1:] if line.count("\t") >= 6]
    parent = {row[0]: row[1] for row in rows}

    def customisable(name):
        while name:
            if name == "Velkor::CamUI::Cstd":
                return True
            name = parent.get(name)
        return False

    dialogs = sorted(row[0] for row in rows if row[-1] == "yes")
    return dialogs, [name for name in dialogs if customisable(name)]


def answered_codes(program, classes, work, jobs):
    """{class: [item codes it answers]} by `tessaro-host codes`, kept in the
    sweep's folder for the library it was asked of."""
    library = os.path.join(os.path.dirname(os.path.dirname(program)), "lib", "libtessaro.so")
    stamp = os.stat(library)
    key = f"{stamp.st_size}:{stamp.st_mtime_ns}"
    path = os.path.join(work, "codes.json")
    kept = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as cached:
            kept = json.load(cached)
    known = kept.get("codes", {}) if kept.get("library") == key else {}

    def ask(name):
        listing = subprocess.run([program, "codes", name], cwd=TOP, capture_output=True, text=True,
                                 env=dict(os.environ, **ENVIRONMENT)).stdout
        return name, [int(code) for code in re.findall(r"^item (\d+)$", listing, re.M)]

    missing = [name for name in classes if name not in known]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, jobs)) as pool:
        known.update(pool.map(ask, missing))
    with open(path, "w", encoding="utf-8") as cache:
        json.dump({"library": key, "codes": known}, cache)
    return known


# What an unreached operation's line gives instead of a command: where the library names it.
NAMED_AT = "named at"
NO_EXAMPLE_MAKES = "no example makes it"


class Operations:
    """The journalled operations the library makes (scripts/journalled.py,
    read while the examples play) and those the examples make."""

    def __init__(self, wanted):
        self.made = {}  # (interface, operation): the first example that made it
        self.plain = set()  # made by an example without the test support library
        self.lock = threading.Lock()
        self.listed, self.unresolved = {}, []
        self.failed = None
        self.thread = threading.Thread(target=self._read, daemon=True) if wanted else None
        if self.thread:
            self.thread.start()

    def _read(self):
        try:
            self.listed, self.unresolved = journalled.made(TOP)
        except BaseException as failure:  # told where the findings are asked for, not lost with the thread
            self.failed = failure

    def note(self, example, calls):
        with self.lock:
            for call in calls:
                if call[1] is not None:
                    self.made.setdefault(call, example.ident)
                    if not example.test_library:
                        self.plain.add(call)

    def findings(self):
        """(kind, name, message, where) of each operation the library makes
        that no example makes; and, as `unread`, each call an example makes
        (without the test support library) that the reading does not find,
        and each site it does not follow: the reading missed something."""
        self.thread.join()
        if self.failed:
            raise RuntimeError(f"scripts/journalled.py failed: {self.failed!r}") from self.failed
        found = []
        for call in sorted(self.listed):
            if call not in self.made:
                found.append(("unreached", f"{call[0]} {call[1]}", NO_EXAMPLE_MAKES,
                              ", ".join(sorted(self.listed[call]))))
        for call in sorted(self.plain - set(self.listed)):
            found.append(("unread", f"{call[0]} {call[1]}",
                          "an example makes it, but scripts/journalled.py does not read it in the library",
                          f"first made by {self.made[call]}"))
        for site in self.unresolved:
            found.append(("unread", site.where(), f"scripts/journalled.py does not follow this call: {site.problem}",
                          f"{site.receiver}->Call({site.operation}, ...)"))
        return found

    def counts(self):
        return {"operations": len(self.listed), "operations made": len(set(self.listed) & set(self.made))}


def unreached_label(entry):
    """What the line under an unreached or unread class gives."""
    if entry["kind"] == "unread":
        return "what the reading misses"
    return NAMED_AT if entry["message"] == NO_EXAMPLE_MAKES else "what the dialog is and places"


def reach_findings(program, reached, placed, work, jobs, codes):
    """The dialog classes no example made an object of, and, with `codes`,
    the item codes of each customisable dialog that no example placed."""
    dialogs, customisable = dialog_classes(program)
    found = []
    for name in dialogs:
        if name not in reached:
            found.append((name, "no example opens it or makes it in a dialog",
                          f"{shlex.quote(program)} attributes {name}"))
    if codes:
        for name, answered in sorted(answered_codes(program, customisable, work, jobs).items()):
            for code in answered:
                if (name, code) not in placed:
                    found.append((name, f"item {code} is placed by no example",
                                  f"{shlex.quote(program)} codes {name} --range {code}-{code}"))
    return found


# ---- the sweep -------------------------------------------------------------------------

def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build-test", help="the sanitizer build (default build-test)")
    parser.add_argument("-j", "--jobs", type=int, default=4)
    parser.add_argument("--timeout", type=float, default=60.0, help="seconds a run may take before it hangs")
    parser.add_argument("--json", help="also write the findings to this file")
    parser.add_argument("--ci", action="store_true", help=f"the CI part: every {CI_EVERY}th example")
    parser.add_argument("--only", help="the examples whose name, dialog or document matches this")
    parser.add_argument("--pass", dest="passes", choices=["refusals", "defaults", "beyond", "all"], default="all")
    parser.add_argument("--unjournalled", action="store_true", help="refuse the unjournalled calls too")
    parser.add_argument("--alone", action="store_true", help="start each run as a program, not through a server")
    parser.add_argument("--list", action="store_true", help="list the examples chosen and stop")
    parser.add_argument("--known", help="a file of classes already known (KIND: DIALOG: MESSAGE a line): "
                        "reported, but not failed")
    parser.add_argument("--confirm", action="store_true",
                        help="play each class's command again as a program of its own, and say whether it holds")
    parser.add_argument("--progress", type=int, default=0, metavar="N", help="a line on stderr every N runs")
    options = parser.parse_args(arguments)
    build = os.path.relpath(os.path.realpath(options.build), TOP) if os.path.isabs(options.build) else options.build
    program = os.path.join(TOP, build, "bin", "tessaro-host")
    if not os.access(program, os.X_OK):
        sys.exit(f"sweep: no program {program}: build it first (make sweep does)")
    chosen = examples(build)
    refused = chosen[::CI_EVERY] if options.ci else chosen
    if options.only:
        chosen = [e for e in chosen if any(re.search(options.only, text) for text in (e.ident, e.dialog, e.document))]
    if options.list:
        for example in chosen:
            print(example.ident, " ".join(example.words))
        return 0
    work = os.path.join(TOP, build, "sweep")
    os.makedirs(work, exist_ok=True)
    functions = failing_functions()
    runner = Runner(build, work, options.timeout, options.alone)
    findings = Findings(runner)
    counts = {"examples": len(chosen), "calls": 0, "runs": 0, "kept": 0, "builder values": 0, "lists beyond": 0}
    start = time.monotonic()
    prefixes = plays.log_prefixes(functions)
    reached, reached_codes = set(), set()
    operations = Operations(not options.only)

    stopping = threading.Event()
    per_example = {}

    def play(run, **keywords):
        if stopping.is_set():
            raise Interrupted()
        runner.run(run, **keywords)
        with findings.lock:
            counts["runs"] += 1
            if options.progress and counts["runs"] % options.progress == 0:
                print(f"sweep: {counts['runs']} runs, {len(findings.classes)} findings by class, "
                      f"{time.monotonic() - start:.0f} s", file=sys.stderr, flush=True)
        return run

    def sweep_example(example):
        runs = []
        words = plays.baseline_words(example.words, prefixes)
        baseline = Run(example, "baseline", words)
        # The examples check's play of this baseline, where it is current.
        kept = plays.kept(TOP, build, example.ident, words)
        if kept:
            baseline.status, baseline.seconds = kept["status"], kept["seconds"]
            baseline.stdout, baseline.stderr = kept["stdout"], kept["stderr"]
            with findings.lock:
                counts["kept"] += 1
        else:
            play(baseline, keep_stdout=True)
        findings.add(baseline)
        log, made, placed, opening = baseline_log(baseline.stdout)
        with findings.lock:
            reached.update(made)
            reached_codes.update(placed)
        operations.note(example, calls_made(log, functions, False))
        if baseline.hang:
            return []
        if options.passes in ("refusals", "all") and (not options.ci or example in refused):
            calls = calls_made(log, functions, options.unjournalled)
            with findings.lock:
                counts["calls"] += len(calls)
                per_example[example.ident] = [call_text(call) for call in calls]
            timeout = max(options.timeout, 10 * baseline.seconds)
            for call in calls:
                for how in ("refuse", "raise"):
                    if how == "refuse" and call[1] is None and not functions[call[0]]:
                        continue
                    line = f"{how} {call_text(call)} {CODE}"
                    words = scenario_words(example, work, [line], f"{how}-{call_text(call)}")
                    runs.append((Run(example, f"{how} {call_text(call)}", words, [line]), timeout))
        if options.passes in ("defaults", "all") and opening:
            lines = off_default_lines(bindings(log), opening.get("properties", ""), opening.get("tree", []))
            if lines:
                with findings.lock:
                    counts["builder values"] += len(lines)
                # One run: its script's steps are checked, and the calls logged
                # as the dialog opened are its opening's.
                words = scenario_words(example, work, lines, "off-defaults")
                runs.append((Run(example, "off-defaults", words + ["--json", "--opening", "--log", OPENING_LOG], lines),
                             options.timeout))
        if options.passes in ("beyond", "all") and opening:
            lines, moved = beyond_lines(log, opening.get("properties", ""))
            if lines:
                with findings.lock:
                    counts["lists beyond"] += len(lines)
                # Apart from the off-defaults run: what these lists show is not judged here.
                words = scenario_words(example, work, lines, "beyond")
                run = Run(example, "beyond", words + ["--json", "--opening", "--log", OPENING_LOG], lines)
                run.beyond = moved
                runs.append((run, options.timeout))
        return runs

    def replay(run, timeout):
        play(run, timeout=timeout, keep_stdout=run.variant in ("off-defaults", "beyond"))
        extra = []
        if run.variant in ("off-defaults", "beyond"):
            try:
                shown = json.loads(run.stdout)
                log = shown.get("log") or []
            except ValueError:
                shown, log = {}, []
            # A dialog that did not open: what it wrote trying is its opening's.
            opened = (shown.get("opening") or {}).get("log", len(log))
            for write in opening_writes(log[:opened]):
                extra.append(("opening-writes", run.example.dialog, normalised(f"opening writes {write}")))
        findings.add(run, extra)

    pool = concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs))
    interrupted = False
    try:
        replays = []
        for future in [pool.submit(sweep_example, example) for example in chosen]:
            replays += [pool.submit(replay, run, timeout) for run, timeout in future.result()]
        for future in replays:
            future.result()
    except (KeyboardInterrupt, Interrupted):
        # What was found so far is reported; the runs under way end first.
        interrupted = True
        stopping.set()
    finally:
        pool.shutdown(wait=True, cancel_futures=True)
        runner.stop()
    # What no example reaches, when every example was played: the item codes
    # only in a whole sweep, as asking each dialog for them takes minutes.
    if not options.only and not interrupted:
        for dialog, message, command in reach_findings(program, reached, reached_codes, work, options.jobs,
                                                       codes=not options.ci):
            findings.add_unreached(dialog, message, command)
        for kind, name, message, where in operations.findings():
            findings.add_unreached(name, message, where, kind)
        counts.update(operations.counts())
    seconds = time.monotonic() - start
    if interrupted:
        print("sweep: interrupted; what it found so far:", file=sys.stderr)
    known = known_classes(options.known)
    classes = findings.sorted()
    if options.confirm and not interrupted:
        confirm([entry for entry in classes if entry["kind"] != "unreached"], chosen, runner, options)
    for entry in classes:
        entry["known"] = class_line(entry) in known
        entry["reason"] = known.get(class_line(entry), "")
    found = {class_line(entry) for entry in classes}
    stale = [] if interrupted else [line for line in known if line not in found and
                                    could_have_found(line, known[line], options)]
    report(counts, classes, stale, known, seconds, options)
    if "operations" in counts:
        print(f"sweep: the library makes {counts['operations']} journalled operations; the examples make "
              f"{counts['operations made']} of them")
    if options.json:
        with open(options.json, "w", encoding="utf-8") as out:
            json.dump(dict(counts, seconds=round(seconds, 1), findings=classes, stale=stale, calls=per_example), out,
                      indent=1)
    return 1 if interrupted or stale or any(not entry["known"] for entry in classes) else 0


def could_have_found(line, reason, options):
    """Whether this sweep played all that finds the known class `line`: a
    class a whole sweep no longer finds is stale. The CI part plays the
    refusals of a few examples only: there it answers for what the off-defaults
    pass, the openings and the dialogs reached find, and for what is there on
    purpose."""
    if options.only or options.passes != "all":
        return False
    if not options.ci:
        return True
    kind, _, message = line.partition(": ")
    return kind == "opening-writes" or reason.startswith(ON_PURPOSE) or \
        kind == "unreached" and message.endswith((": no example opens it or makes it in a dialog",
                                                  ": " + NO_EXAMPLE_MAKES))


def confirm(classes, chosen, runner, options):
    """Plays the command of each class again as a program of its own: the class holds there too, or not."""
    alone = Runner(runner.program.rsplit("/bin/", 1)[0], runner.work, options.timeout, True)
    by_ident = {example.ident: example for example in chosen}

    def again(entry):
        run = alone.run(Run(by_ident[entry["example"]], entry["variant"], entry["words"]))
        found = [f[:3] for f in classify(run)]
        # A program run alone unloads the library before its leak check: the leak's frames there are unnamed.
        entry["alone"] = (entry["kind"], entry["dialog"], entry["message"]) in found or \
            entry["kind"] == "opening-writes" or \
            entry["kind"] == "leak" and any(f[:2] == ("leak", entry["dialog"]) for f in found)
        return entry

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        list(pool.map(again, classes))


def class_line(entry):
    return f"{entry['kind']}: {entry['dialog']}: {entry['message']}"


# A known class whose reason begins so is there to be found (a test dialog's planted fault).
ON_PURPOSE = "on purpose"


def known_classes(path):
    """{class line: reason} of a file of classes found before, one a line:
    the class as the report heads it, a tab, and why it is no fault."""
    if not path:
        return {}
    known = {}
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            entry, _, reason = line.partition("\t")
            if not reason.strip():
                sys.exit(f"sweep: {path}:{number}: a known class needs its reason after a tab")
            known[entry] = reason.strip()
    return known


def report(counts, classes, stale, known_lines, seconds, options):
    print(f"sweep: {counts['examples']} examples, {counts['calls']} calls refused and raised, "
          f"{counts['builder values']} builder values moved off their defaults, "
          f"{counts['lists beyond']} lists moved beyond their choices, {counts['runs']} runs"
          + (f" and {counts['kept']} baselines the examples check played" if counts["kept"] else "") +
          f", {seconds:.0f} s (-j {options.jobs})")
    by_kind = {}
    for entry in classes:
        by_kind[entry["kind"]] = by_kind.get(entry["kind"], 0) + 1
    known = sum(entry["known"] for entry in classes)
    print(f"{len(classes)} findings by class" + (": " + ", ".join(f"{n} {k}" for k, n in by_kind.items())
                                                 if by_kind else "") +
          (f"; {known} of them known ({options.known}), {len(classes) - known} new" if options.known else ""))
    # What the known list explains takes a line each; what is new is told in full.
    for number, entry in enumerate(classes, 1):
        if entry["known"]:
            said = "found on purpose" if entry["reason"].startswith(ON_PURPOSE) else "known"
            print(f"[{number}] {said}: {class_line(entry)} ({entry['reason']})")
    for line in stale:
        print(f"stale: {line} ({known_lines[line]}): listed in {options.known}, but the sweep no longer finds it")
    for number, entry in enumerate(classes, 1):
        if entry["known"]:
            continue
        print(f"\n[{number}] {class_line(entry)}")
        if entry["kind"] in ("unreached", "unread"):
            print(f"    {unreached_label(entry)}: {entry['command']}")
            continue
        if entry["first"]:
            print(f"    first: {entry['first']}")
        print(f"    in {entry['runs']} run(s): " + "; ".join(entry["triggers"][:5]) +
              (" ..." if len(entry["triggers"]) > 5 else ""))
        print(f"    reproduce: {entry['command']}" + ("" if entry.get("alone", True) else
                                                       "\n    (played alone, the command did not find it again)"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
