#!/usr/bin/env python3
"""Holds the headers that stand for the host to their stand-in sections.

usage: check-standin-sections.py HOST-DIR

A declaration whose own comment calls it the stand-in's (the comment opens
with "Stand-in", or calls what follows stand-in state, set-up, a count, a
reader, a user action or a helper, or what the stand-in keeps) is there for
the stand-in's units, the program and the tests. In a header the library's
units include, it belongs in an `#ifdef TESSARO_STANDIN` section, where a
library unit cannot reach it. What may not go there (a data member, a
virtual function, a type a class's layout needs) is private instead. Every
such declaration that a library unit could still reach fails the check,
named by file and line (exit 1).

The comment governs the declarations that follow it up to the next blank
line, comment, preprocessor line or access specifier. Headers of the
stand-in's own (those that include standin/Only.hxx, which no library unit
compiles) and the program's folder are not read.
"""

import os
import re
import sys

MARKER = re.compile(r"^stand-in\b|\bstand-in (?:state|set-up|counts?|readers?|user actions?|helpers?)\b|"
                    r"\bwhat the stand-in keeps\b", re.IGNORECASE)
STANDIN_ONLY = '#include "standin/Only.hxx"'
SKIPPED_FOLDERS = ("tessaro-host", "standin")
ACCESS = re.compile(r"^(public|protected|private)\s*:")
OPENS_SECTION = re.compile(r"^#\s*(?:ifdef\s+TESSARO_STANDIN\b|if\s+defined\s*\(?\s*TESSARO_STANDIN\b)")
CONDITIONAL = re.compile(r"^#\s*(if|ifdef|ifndef|elif|else|endif)\b")
LITERAL = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')
# A type holds nothing of its own and a member's layout may need it: what
# follows it under the same comment is still governed.
TYPE_OR_FRIEND = re.compile(r"^(?:template\s*<.*>\s*)?(?:(?:class|struct|union|enum)\b(?![^{]*\()|using\s+\w+\s*=|typedef\b|friend\b|namespace\b)")
CLASS_HEAD = re.compile(r"^(?:template\s*<.*>\s*)?(class|struct|union)\s+(?!.*\benum\b)")


class Scope:
    def __init__(self, kind, access):
        self.kind = kind  # "class", "namespace" or "other"
        self.access = access


class Problem:
    def __init__(self, path, line, text, comment_line, comment):
        self.path, self.line, self.text = path, line, text
        self.comment_line, self.comment = comment_line, comment

    def __str__(self):
        return ('%s:%d: "%s" is the stand-in\'s (its comment at line %d: "%s") but a library unit can reach it: '
                "put it in an #ifdef TESSARO_STANDIN section, or make it private"
                % (self.path, self.line, shortened(self.text), self.comment_line, shortened(self.comment)))


def shortened(text):
    return text if len(text) <= 60 else text[:57] + "..."


def code_of(line):
    """The line without its comment and literals, for counting braces."""
    return LITERAL.sub('""', line).split("//", 1)[0]


def reachable(scopes):
    """Whether a library unit could name what is declared at this point."""
    for scope in scopes:
        if scope.kind == "other":
            return False
        if scope.kind == "class" and scope.access == "private":
            return False
    return True


def check_header(path, shown):
    with open(path, encoding="utf-8") as text:
        lines = text.read().split("\n")
    if any(line.strip() == STANDIN_ONLY for line in lines):
        return []
    problems = []
    sections = []  # one entry per open conditional: whether it is a stand-in section
    scopes = []
    statement = ""  # what has been read of the statement that is open
    comment = []
    governing = None  # (marker line, marker text, brace depth) while a marker comment governs
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        conditional = CONDITIONAL.match(line)
        if conditional:
            kind = conditional.group(1)
            if kind in ("if", "ifdef", "ifndef"):
                sections.append(bool(OPENS_SECTION.match(line)))
            elif kind in ("else", "elif") and sections:
                sections[-1] = False
            elif kind == "endif" and sections:
                sections.pop()
            comment, governing = [], None
            continue
        if line.startswith("#"):
            comment, governing = [], None
            continue
        at_governed_depth = governing and len(scopes) == governing[2] and not statement.strip()
        if line.startswith("//"):
            if at_governed_depth:
                governing = None
            comment.append((number, line[2:].strip()))
            continue
        if not line:
            comment = []
            if at_governed_depth:
                governing = None
            continue
        if comment:
            text = " ".join(part for _, part in comment)
            if MARKER.search(text):
                governing = (comment[0][0], text, len(scopes))
            comment = []
        access = ACCESS.match(line)
        if access:
            if scopes and scopes[-1].kind == "class":
                scopes[-1].access = access.group(1)
            governing = None
            line = line[access.end():].strip()
            if not line:
                continue
        code = code_of(line)
        starts_statement = not statement.strip()
        if (governing and starts_statement and len(scopes) == governing[2] and not any(sections)
                and not code.startswith("}") and not TYPE_OR_FRIEND.match(code) and reachable(scopes)):
            problems.append(Problem(shown, number, line, governing[0], governing[1]))
        for character in code:
            if character == "{":
                head = statement.strip()
                if head.startswith("namespace") or head.startswith('extern "'):
                    scopes.append(Scope("namespace", "public"))
                    # A namespace opened under the comment: what it holds is governed.
                    if governing and governing[2] == len(scopes) - 1:
                        governing = (governing[0], governing[1], len(scopes))
                elif CLASS_HEAD.match(head) and "(" not in head.split("{")[0]:
                    kind = CLASS_HEAD.match(head).group(1)
                    scopes.append(Scope("class", "private" if kind == "class" else "public"))
                else:
                    scopes.append(Scope("other", "public"))
                statement = ""
            elif character == "}":
                if scopes:
                    scopes.pop()
                statement = ""
                if governing and len(scopes) < governing[2]:
                    governing = None
            elif character == ";":
                statement = ""
            else:
                statement += character
        statement += " "
    return problems


def main():
    if len(sys.argv) != 2 or not os.path.isdir(sys.argv[1]):
        sys.exit(__doc__)
    root = sys.argv[1]
    problems = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(name for name in subfolders
                               if os.path.relpath(os.path.join(folder, name), root) not in SKIPPED_FOLDERS)
        for name in sorted(files):
            if name.endswith((".hxx", ".h", ".hpp")):
                path = os.path.join(folder, name)
                problems += check_header(path, os.path.relpath(path, os.path.dirname(os.path.normpath(root))))
    for problem in problems:
        print(problem)
    if problems:
        print("%d declaration(s) of the stand-in's within reach of the library" % len(problems))
        return 1
    print("every declaration of the stand-in's is out of the library's reach")
    return 0


if __name__ == "__main__":
    sys.exit(main())
