#!/usr/bin/env python3
"""Random and garbled item lists, scripts and host scenarios through
`tessaro-host open --json` on every class the library registers, three at a
time. Each run must end with status 0, 1 or 2, without a sanitizer report,
with valid JSON on stdout (nothing on status 2) and no control byte on
stderr; the inputs of a run that does not are kept for reproduction.

usage: fuzz-host.py PROGRAM LIBRARY ROUNDS [SEED]   (the sanitizer build's program and library)
"""
import json, os, random, subprocess, sys, tempfile
from concurrent.futures import ThreadPoolExecutor

program = os.path.abspath(sys.argv[1])
library = os.path.abspath(sys.argv[2])
rounds = int(sys.argv[3])
seed = int(sys.argv[4]) if len(sys.argv) > 4 else 1
kept = tempfile.mkdtemp(prefix="fuzz-host-")
env = dict(os.environ, ASAN_OPTIONS="halt_on_error=1:detect_leaks=1", UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1",
           TESSARO_LIBRARY=library)

# The first line is the header.
classes = [line.split("\t")[0] for line in subprocess.run([program, "classes"], env=env, capture_output=True,
                                                          text=True).stdout.splitlines()[1:]]
CODES = list(range(1000, 1021)) * 4 + [0, 1, 7, 9, 53, 95, 4000, 4118, 4119, 4125, 4126, 4127, 4129, 4130, 4131, 4280,
        2001, 2002, 2009, 2010, 2011, 2016, 2021, 2022, 2023, 2025, 2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034,
        2035, 2036, 3021, 4088, 4089, 4094, 4095, 4132, 4133, 4134, 4135, 4149, 4155, 4158, 4161, 4164, 4165, 4167,
        4168, 4169, 4198, 4233, -1, 2147483647, -2147483648, 6001, 201]
LABELS = ["Generate", "Replay", "Verify", "List", "Edit Parameters", "All other Parameters", "Add to Dialog",
          "Customize Sub Dialog", "Display", "Query", "Class", "Select All", "Display Dialog", "Reset to Default",
          "Update from Template", "Feeds and Speeds", "Resequence", "Edit Cycle", "", "Preview", "Objects in",
          "Dialog Item Type", "Label", "Depth", "Retract Distance", "Play", "Stop", "##08Step", "Reverse Play",
          "Step Backward", "Rewind to the Start", "Forward to the End", "Speed", "Move Spindle about Part"]
VALUES = ["0", "1", "2", "-1", "3", "inf", "nan", "-inf", "1e999", "2147483648", "99999999999", "abc", "", "true",
          "false", "1.5", "-0", "Local", "Inherited", "\x01\x1b[2J", "\xff"]
SETTINGS = ["wizard on", "wizard-integer \"Passes\" 3", "wizard-double \"Depth\" 1.5", "other-item 1008 Name",
            "other-item 1014", "other-item 1010 Page", "other-item 1011", "preview on", "active-page 1",
            "active-page 99", "cut-parameters", "collision-check off", "check-ipw on",
            "builder-parameter 375 2", "param Velkor::PMOP OP_1 CAVITY_MILL", "param Velkor::NCOPTIM_trav G T",
            "param Velkor::HMOP H H", "answer modal -3", "answer \"component dialog\" -3", "answer \"edit command\" -3",
            "answer \"generate check\" 0", "generation-error 950001 abort", "validation-error 3 bad",
            "post-cycle DRILL Drilling", "show-pictures off", "scroll-rows 0", "navigator on", "shops on",
            "item-present 4125 off", "param-integer 5208 1", "param-applies 5208 on", "group tool Velkor::NCMCT T",
            "view program Velkor::PMOP OP_2", "view machine Velkor::NCMCT_turret T1", "view machine Velkor::CUTTER D T1"]
OPERATION_SETTINGS = ["inheritable max-depth 1 2 on", "inheritable retract-distance 1 2 off", "feeds",
                      "path-events start", "path-events end", "path-events start operation Coolant_On",
                      "path-events end own Start_Marker", "geometry 1 2", "tool-change", "arc-output",
                      "display-options", "channels 0 A B", "validation-code 5", "builder Velkor::CamBuilder::MillOperationBuilder",
                      "path-subop A\npath-line 0 0 10\npath-line 10 0 10 1 0 0\npath-subop B\npath-event 700",
                      "path-subop C\npath-arc 5 10 0 0 0 0 0 10 2\npath-tracking 0 0 1\npath-line 1e300 0 0",
                      "path-tool T", "view-height 0", "view-height 0.01", "skip-after-tracking on"]
PREVIEW_SETTINGS = ["axis X linear 0 -10 10", "axis B rotary 30", "spindle on off", "spindle off on"]
NCM_SETTINGS = ["clearance-kind 4", "engage-type open-area 9", "transfer-type final 2", "transfer-type within-levels-using 1",
                "ncm-offers containment on", "ncm-offers cut-plane on", "ncm-offers tracking-switch off",
                "start-point region 1 2 3", "start-point predrill -1 0 1e300", "avoidance-tool-axis gohome on",
                "tracking-data A \"B C\"", "ncm-validation-code 3775002"]
CUSTOMIZE_SETTINGS = ["available 1008 Name", "sub-dialogs on", "sub-dialog-item 6001", "subop 6001 custom",
                      "subop 201 predefined", "subop-parameter 6001 double P 1", "undeletable 1010"]
GROUP_SETTINGS = ["geometry-offsets part trim", "geometry-offsets side", "group-mcs 1 2 3", "group-rcs 0 0 1e308",
                  "link-rcs on", "lathe-plane 1", "drill-tool-axis 2", "use-arc-axis on", "drill-surface bottom",
                  "surface-option 2", "surface-zc -5", "surface-own-builder", "param Velkor::TROPR T T",
                  "answer \"part material\" 2", "answer \"operation messages\" -1"]


def garble(rng, text):
    data = bytearray(text.encode("utf-8", "surrogateescape"))
    for _ in range(rng.randint(0, 3)):
        if data:
            data[rng.randrange(len(data))] = rng.randrange(1, 256)
    return bytes(b for b in data if b not in (0, 10))


def title(rng):
    return rng.choice([b"", b"Group", b"Depth", b"Passes", b"\xff\xfe", b"\x1b[31mred", b"\"q\"\\", b"A" * 131,
                       bytes(rng.randrange(1, 256) for _ in range(rng.randint(0, 20))).replace(b"\n", b" ")])


def items(rng):
    lines = []
    for _ in range(rng.randint(0, 40)):
        code = rng.choice(CODES)
        lines.append(str(code).encode() + (b" " + title(rng) if rng.random() < 0.7 else b""))
    if rng.random() < 0.1:
        lines.append(b"garbage line")
    return b"\n".join(lines).replace(b"\r", b"") + b"\n"


def row_action(rng):
    rows = rng.choice(['Region Start Points', 'Pre-Drill Points', 'List', 'Stock Per Pass', 'x'])
    return rng.choice([f"add \"{rows}\"", f"delete \"{rows}\" {rng.choice([0, 1, -1])}", f"move \"{rows}\" 1 0",
                       f"select-row \"{rows}\" {rng.choice([0, 2])}",
                       f"edit \"{rows}\" {rng.choice([0, 1])} \"{rng.choice(['##33Point', 'Number of Passes'])}\" {rng.choice(['1 2 3', '1e308 -0 0', '1 2 nan'])}"])


def script(rng):
    lines = []
    for _ in range(rng.randint(0, 25)):
        kind = rng.randrange(10)
        code = str(rng.choice(CODES))
        value = rng.choice(VALUES)
        label = rng.choice(LABELS)
        lines.append(rng.choice([
            f"set {code} {value}", f"set \"{label}\" {value}", f"press {label}", f"focus {code}",
            f"choose {code} \"{rng.choice(['Local', 'Inherited', 'x'])}\"", f"choose \"{label}\" \"Inherited\"",
            f"select \"{rng.choice(['Items Used', 'Items to Add', ''])}\" \"{rng.choice(['Spiral', 'Depth', 'x'])}\"",
            f"activate \"Items Used\" \"{rng.choice(['Spiral', 'Depth'])}\"", "apply", "ok", "cancel",
            f"answer {rng.choice([-3, -2, 0, 1, 2])}", f"idle {rng.choice([1, 5, 200])}",
            f"select \"{rng.choice(['Sub-Operations', 'Axis Name'])}\" \"{rng.choice(['A', 'B', 'C', 'X'])}\"",
            f"page \"{rng.choice(['Start/Drill Points', 'Transfer/Rapid', 'More', 'x'])}\"",
            row_action(rng)]) if kind else garble(rng, "set 1007 1").decode("latin-1"))
    return "\n".join(lines).encode("latin-1", "replace") + b"\n"


def scenario(rng, cls):
    pool = (SETTINGS + (OPERATION_SETTINGS if "Operation" in cls else []) +
            (CUSTOMIZE_SETTINGS if "Customize" in cls else []) + (PREVIEW_SETTINGS if "PreviewMotion" in cls else []) +
            (NCM_SETTINGS if "Ncm" in cls else []) +
            (GROUP_SETTINGS if "Geom" in cls or "DrillSurface" in cls else []))
    chosen = rng.sample(pool, rng.randint(0, 6))
    text = ("\n".join(chosen) + "\n").encode()
    return garble(rng, text.decode()) + b"\n" if rng.random() < 0.3 else text


def one(index):
    rng = random.Random(seed * 1000003 + index)
    cls = classes[index % len(classes)]
    with tempfile.TemporaryDirectory() as work:
        paths = {}
        for name, data in (("items", items(rng)), ("script", script(rng)), ("host", scenario(rng, cls))):
            paths[name] = os.path.join(work, name)
            with open(paths[name], "wb") as f:
                f.write(data)
        args = [program, "open", cls, "--items", paths["items"], "--script", paths["script"], "--json"]
        if rng.random() < 0.7:
            args += ["--host", paths["host"]]
        if "Customize" in cls and rng.random() < 0.5:
            args += ["--available", paths["items"]]
        try:
            done = subprocess.run(args, env=env, capture_output=True, timeout=60)
        except subprocess.TimeoutExpired:
            return f"TIMEOUT {cls} {args}"
        problem = None
        err = done.stderr.decode("latin-1")
        if done.returncode not in (0, 1, 2):
            problem = f"status {done.returncode}"
        elif "Sanitizer" in err or "runtime error" in err:
            problem = "sanitizer"
        elif done.returncode != 2:
            try:
                json.loads(done.stdout.decode("utf-8"))
            except Exception as error:  # noqa: BLE001
                problem = f"json: {error}"
        elif done.stdout:
            problem = "stdout on status 2"
        if any(c in err for c in "\x01\x02\x1b\x7f"):
            problem = "control byte on stderr"
        if problem:
            keep = os.path.join(kept, f"{seed}-{index}")
            os.makedirs(keep, exist_ok=True)
            for name, path in paths.items():
                with open(path, "rb") as src, open(os.path.join(keep, name), "wb") as dst:
                    dst.write(src.read())
            with open(os.path.join(keep, "stderr"), "w") as f:
                f.write(err)
            with open(os.path.join(keep, "args"), "w") as f:
                f.write(" ".join(args[:3]) + "\n")
            return f"{problem} {cls} -> {keep}"
        return None


with ThreadPoolExecutor(3) as pool:
    results = [r for r in pool.map(one, range(rounds)) if r]
for r in results:
    print(r)
print(f"{rounds} runs over {len(classes)} classes, {len(results)} problems")
