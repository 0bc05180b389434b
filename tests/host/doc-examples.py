#!/usr/bin/env python3
"""Runs every command line of tessaro-host that the README and docs/ show.

    doc-examples.py TOP PROGRAM WORK [TEST-LIBRARY]   the build's lines (build/bin/tessaro-host)
    doc-examples.py --flavour TOP PROGRAM WORK        the 32-bit flavour's (build-32/bin/tessaro-host)

A newcomer copies these lines, so each runs as shown from the top folder
and ends with status 0, or with the status its comment names ("# exits 2").
No line may read or write a path outside the checkout (a file under /tmp,
HOME or any fixed place), which a fresh clone would not hold. Without
--flavour, every example of examples/ needs a line of either build, and
the lines run through servers (`tessaro-host serve`) started in the top
folder, unless they name a library of their own. An `open` line of the
build under the top folder is played as the sweep's baseline plays it, and
the play is kept there for the sweep (plays.py).
"""

import os
import re
import select
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import plays  # noqa: E402  (the plays this check keeps for the sweep)

BUILD_PREFIX = "build/bin/tessaro-host "
FLAVOUR_PREFIX = "build-32/bin/tessaro-host "


def command_lines(top, prefix):
    """(document, words after the program, expected status) of each line that starts with PREFIX."""
    documents = ["README.md"] + sorted(os.path.join("docs", name) for name in os.listdir(os.path.join(top, "docs"))
                                       if name.endswith(".md"))
    found = []
    for document in documents:
        with open(os.path.join(top, document), encoding="utf-8") as source:
            text = source.read().replace("\\\n", " ")
        for line in text.splitlines():
            line = line.strip()
            if line.startswith("$ "):
                line = line[2:]
            if not line.startswith(prefix):
                continue
            # A comment "exits N" names the status a line is shown to end with.
            line, _, comment = line.partition(" #")
            if "..." in line:
                continue
            status = re.search(r"\bexits (\d+)", comment)
            found.append((document, line.split()[1:], int(status.group(1)) if status else 0))
    return found


def outside_paths(top, words):
    """The words (or option values) of a command line that name a path outside the checkout."""
    outside = []
    root = os.path.realpath(top)
    for word in words:
        value = word.split("=", 1)[1] if word.startswith("--") and "=" in word else word
        if "/" not in value and not value.startswith(("~", "$")):
            continue
        if value.startswith(("~", "$")):
            outside.append(value)
            continue
        path = os.path.realpath(os.path.join(root, value))
        if path != root and not path.startswith(root + os.sep):
            outside.append(value)
    return outside


def path_problems(top, lines):
    return [f"{document}: reads or writes {', '.join(paths)} outside the checkout: {' '.join(words)}"
            for document, words, _ in lines for paths in [outside_paths(top, words)] if paths]


class Server:
    """tessaro-host serve in the top folder; a request at a time."""

    def __init__(self, top, program, work, name, options):
        requests, answers = (os.path.join(work, f"readme-{name}.{end}") for end in ("requests", "answers"))
        os.mkfifo(requests)
        os.mkfifo(answers)
        # Bound as it loads, a function is not bound again by each run the server forks.
        self.process = subprocess.Popen([program] + options + ["serve", requests, answers], cwd=top,
                                        stdin=subprocess.DEVNULL,
                                        env=dict(os.environ, LD_BIND_NOW="1", **plays.ENVIRONMENT))
        # Opened for reading and writing, neither waits for the server to open its end.
        self.requests = os.open(requests, os.O_RDWR)
        self.answers = os.open(answers, os.O_RDWR)

    def run(self, args, err, out=os.devnull):
        request = b"".join(os.fsencode(word) + b"\0" for word in [out, err, str(len(args))] + args)
        while request:
            request = request[os.write(self.requests, request):]
        answer = b""
        while not answer.endswith(b"\n"):
            if select.select([self.answers], [], [], 1)[0]:
                answer += os.read(self.answers, 64)
            elif self.process.poll() is not None:
                raise RuntimeError(f"the server ended with status {self.process.returncode}")
        return int(answer)

    def stop(self):
        os.close(self.requests)
        status = self.process.wait()
        os.close(self.answers)
        return status


def run_alone(top, program, args):
    done = subprocess.run([program] + args, cwd=top, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True, errors="replace", env=dict(os.environ, **plays.ENVIRONMENT))
    return done.returncode, done.stderr


def read(path):
    with open(path, encoding="utf-8", errors="replace") as text:
        return text.read()


def baselines(top, program, commands):
    """{index of a command line: (ident, the words the sweep's baseline plays)}
    of the `open` lines, where the program is the build's under the top
    folder (a play is kept for the sweep of that build only)."""
    build = os.path.relpath(os.path.dirname(os.path.dirname(os.path.realpath(program))), os.path.realpath(top))
    if build.startswith(os.pardir) or os.path.realpath(os.path.join(top, build, "bin", "tessaro-host")) != \
            os.path.realpath(program):
        return build, {}
    prefixes = plays.log_prefixes(plays.failing_functions(top))
    opened = plays.open_examples(commands, build)
    places = [at for at, (_, words, _) in enumerate(commands) if "open" in words]
    return build, {at: (ident, plays.baseline_words(words, prefixes))
                   for at, (ident, _, words, _) in zip(places, opened)}


def check_build(top, program, work, test_library):
    commands = command_lines(top, BUILD_PREFIX)
    flavour = command_lines(top, FLAVOUR_PREFIX)
    bad = path_problems(top, commands + flavour)
    if bad:
        return bad
    servers = {}
    err = os.path.join(work, "readme.err")
    out = os.path.join(work, "readme.out")
    build, baseline = baselines(top, program, commands)
    for at, (document, words, status) in enumerate(commands):
        args = [test_library if w == "build/lib/libtessaro-testsupport.so" else w for w in words]
        name = "test" if args[:2] == ["--test-library", test_library] else "plain"
        rest = args[2:] if name == "test" else args
        # A line that names a library of its own runs on its own, as one after its server ended.
        own = any(w.split("=")[0] in ("--library", "--test-library") for w in rest)
        ident, played = baseline.get(at, (None, None))
        if played and name == "test":
            rest = played[2:]
        elif played:
            rest = played
        returncode = None
        if not own and servers.get(name) is not False:
            try:
                if name not in servers:
                    options = ["--test-library", test_library] if name == "test" else []
                    servers[name] = Server(top, program, work, name, options)
                start = time.monotonic()
                returncode = servers[name].run(rest, err, out if played else os.devnull)
                stderr = read(err)
                if played:
                    plays.keep(top, build, ident, played, {"status": returncode, "stderr": stderr, "stdout": read(out),
                                                           "seconds": time.monotonic() - start})
            except (OSError, RuntimeError) as error:
                bad.append(f"the {name} server: {error}")
                servers[name] = False
        if returncode is None:
            returncode, stderr = run_alone(top, program, args)
        if returncode != status:
            bad.append(f"{document}: exit {returncode}: {' '.join(words)}: {stderr.strip()[:300]}")
    for name, server in servers.items():
        if server and server.stop() != 0:
            bad.append(f"the {name} server ended with status {server.process.returncode}")
    # The flavour's lines run in the flavour's own check; their examples count as shown.
    shown = {os.path.basename(w).rsplit(".", 1)[0] for _, words, _ in commands + flavour for w in words
             if w.startswith("examples/")}
    examples = {name.rsplit(".", 1)[0] for name in os.listdir(os.path.join(top, "examples"))}
    missing = sorted(examples - shown)
    if missing:
        bad.append("examples without a command line in the README or docs/: " + ", ".join(missing))
    if not any(document == "README.md" for document, _, _ in commands):
        bad.append("no command line in the README")
    if len(commands) < 30:
        bad.append(f"only {len(commands)} command lines found")
    return bad


def check_flavour(top, program):
    commands = command_lines(top, FLAVOUR_PREFIX)
    bad = path_problems(top, commands)
    if bad:
        return bad
    for document, words, status in commands:
        returncode, stderr = run_alone(top, program, words)
        if returncode != status:
            bad.append(f"{document}: exit {returncode}: {' '.join(words)}: {stderr.strip()[:300]}")
    if not commands:
        bad.append("no command line of the flavour")
    return bad


def main(arguments):
    flavour = arguments[:1] == ["--flavour"]
    arguments = arguments[1:] if flavour else arguments
    if len(arguments) not in ((3,) if flavour else (3, 4)):
        sys.exit(__doc__.split("\n\n")[1])
    top, program, work = arguments[:3]
    bad = check_flavour(top, program) if flavour else check_build(top, program, work,
                                                                  arguments[3] if len(arguments) > 3 else "")
    for line in bad:
        print(line, file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
