#!/usr/bin/env python3
"""The journalled operations the library makes, read from its sources.

    journalled.py [--sites] [--unresolved]

The library makes a journalled call as `INTERFACE->Call(OPERATION, {...})`
on an interface the host hands out by name (`Journalled(NAME)`,
`ClassInitializer::GetJournalledInterface(NAME)`; an unjournalled one,
`GetUnjournalledInterface`, only reads). This reader finds every `->Call(`
of the 64-bit library's folders (those CMakeLists.txt builds the library of
when it is not the 32-bit flavour's: legacy/ is that flavour's alone) and
follows its interface and its operation to what they are: a literal, a named
constant of the library or of a host header the unit includes (an enum's
member too), what a local or a member is given, a parameter at every call of
its function or lambda (with the other arguments of the same call), a row of
a table a loop goes through, the labels of the case a switch on it is in, a
loop's counter, or what a function hands back. A site it cannot follow is
reported with why (`--unresolved`, exit 1), never dropped; SITES below may
help it at one. Prints each (interface, operation) made, a line each
(`--sites`: with the places that name the operation).

The sweep (scripts/sweep.py) names each operation no example makes, and each
call an example makes that this reading does not find; the ctest entries
Journalled.scan and Journalled.reading fail on a site no longer followed and
on a way of handing on an operation the reading no longer follows.
"""

import argparse
import bisect
import os
import re
import sys

TOP = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Sites the reading cannot follow alone, by file and expression as written
# there: the values the code computes, as expressions it can follow. None
# is needed now; a site the reading gives up on may be listed here, with why.
SITES = {}

# No interface has an operation 0: where a table or a caller gives 0 for
# the operation, the site tests for it and makes no call.
NO_OPERATION = 0

# Calls whose name hands out a host interface: journalled or not.
INTERFACE_CALLS = {
    "Journalled": "J",
    "GetJournalledInterface": "J",
    "GetUnjournalledInterface": "U",
}
KEYWORDS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "alignof", "decltype", "new", "delete",
            "throw", "case", "else", "do", "try", "static_assert", "noexcept", "co_return", "goto"}
# How many calls deep the reading follows a value before it gives up, and
# how many steps it takes at most for one site.
DEPTH = 12
STEPS = 20000


class Unresolved(Exception):
    pass


# ---- the sources -------------------------------------------------------------------

def library_folders(top=TOP):
    """The folders of the 64-bit library's units, as CMakeLists.txt lists them."""
    with open(os.path.join(top, "CMakeLists.txt"), encoding="utf-8") as cmake:
        lists = re.findall(r"^\s*set\(TESSARO_SUBSYSTEMS ([\w ]+)\)", cmake.read(), re.M)
    own = [folders.split() for folders in lists if "legacy" not in folders.split()]
    if len(own) != 1:
        raise SystemExit("journalled: CMakeLists.txt does not set one list of the library's folders without legacy/")
    return own[0]


LEXEME = re.compile(r'//|/\*|(?<![\w])R"|"|(?<![\w])\'')


def lex(text):
    """(code, mask): the text with comments blanked, and the same with the
    insides of literals blanked too, so that a brace in a string is no brace."""
    code, mask = [], []
    i, n = 0, len(text)
    while i < n:
        found = LEXEME.search(text, i)
        if not found:
            code.append(text[i:])
            mask.append(text[i:])
            break
        start, lexeme = found.start(), found.group()
        code.append(text[i:start])
        mask.append(text[i:start])
        if lexeme == "//":
            j = text.find("\n", start)
            j = n if j < 0 else j
            code.append(" " * (j - start))
            mask.append(" " * (j - start))
        elif lexeme == "/*":
            j = text.find("*/", start + 2)
            j = n if j < 0 else j + 2
            blank = re.sub(r"[^\n]", " ", text[start:j])
            code.append(blank)
            mask.append(blank)
        elif lexeme == 'R"':
            opening = text.find("(", start)
            delimiter = text[start + 2:opening]
            j = text.find(")" + delimiter + '"', opening)
            j = n if j < 0 else j + len(delimiter) + 2
            code.append(text[start:j])
            mask.append("R" + re.sub(r"[^\n]", " ", text[start + 1:j - 1]) + '"')
        else:
            j = start + 1
            while j < n and text[j] != lexeme and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            code.append(text[start:j])
            mask.append(lexeme + " " * (j - start - 2) + lexeme)
        i = j
    return "".join(code), "".join(mask)


class Block:
    """A pair of braces and what they are: namespace, type, enum, function, lambda, control or value."""

    def __init__(self, open_, close, kind, name="", params=None, header=0):
        self.open = open_
        self.close = close
        self.kind = kind
        self.name = name  # a function's name as written (Class::Method), a type's or namespace's
        self.params = params or []  # [(name, type, default)] of a function or lambda
        self.header = header  # where the function's parameter list or a control statement starts


def match_back(mask, end, opening, closing):
    """The position of the `opening` that the `closing` at `end` closes."""
    depth = 0
    for j in range(end, -1, -1):
        if mask[j] == closing:
            depth += 1
        elif mask[j] == opening:
            depth -= 1
            if depth == 0:
                return j
    return -1


def match_forward(mask, start):
    """The position of the bracket that closes the one at `start`."""
    pairs = {"(": ")", "[": "]", "{": "}", "<": ">"}
    opening, closing = mask[start], pairs[mask[start]]
    depth = 0
    for j in range(start, len(mask)):
        if mask[j] == opening:
            depth += 1
        elif mask[j] == closing:
            depth -= 1
            if depth == 0:
                return j
    return -1


def split_top(text, separator=","):
    """The parts of `text` between the separators outside brackets (and outside template arguments)."""
    parts, depth, start = [], 0, 0
    i = 0
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == '"' or c == "'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j
        elif c == "<" and depth == 0 and re.search(r"\b(static_cast|const_cast|reinterpret_cast|dynamic_cast|"
                                                  r"std::\w+|[A-Z]\w*)\s*$", text[:i]):
            close = template_end(text, i)
            if close > 0:
                i = close
        elif depth == 0 and text.startswith(separator, i):
            parts.append(text[start:i])
            start = i + len(separator)
            i += len(separator) - 1
        i += 1
    parts.append(text[start:])
    return [part.strip() for part in parts]


def template_end(text, start):
    depth = 0
    for j in range(start, len(text)):
        if text[j] == "<":
            depth += 1
        elif text[j] == ">":
            depth -= 1
            if depth == 0:
                return j
        elif text[j] in ";{}":
            return -1
    return -1




def parameters(text):
    """[(name, type, default)] of a parameter list."""
    found = []
    for part in split_top(text):
        if not part or part == "void":
            continue
        declared, _, default = part.partition("=")
        named = re.search(r"(\w+)\s*(\[\s*\w*\s*\])?\s*$", declared.strip())
        if not named or named.group(1) in ("const", "int", "double", "bool") and "(" not in declared:
            found.append(("", declared.strip(), default.strip() or None))
            continue
        kind = declared.strip()[:named.start()].strip()
        found.append((named.group(1), kind, default.strip() or None))
    return found


# How far before a brace its header is read: no parameter list is longer.
WINDOW = 4000


def classify(code, mask, open_):
    """The block the brace at `open_` opens: (kind, name, params, header)."""
    offset = max(0, open_ - WINDOW)
    code, mask = code[offset:open_], mask[offset:open_]
    kind, name, params, header = classify_window(code, mask)
    return kind, name, params, header + offset


def tail_search(pattern, text, size=200):
    """A search of a pattern anchored at the end, on the end of `text` alone
    (a search from the start of a long text costs as much as the text);
    its positions are the text's."""
    offset = max(0, len(text) - size)
    found = re.search(pattern, text[offset:])
    return (found, offset) if found else (None, 0)


TRAILING = ("const", "noexcept", "override", "final", "mutable", "volatile")


def strip_specifiers(text):
    """`text` without what may stand between a function's parameters and its body."""
    while True:
        text = text.rstrip()
        word = name_before(text)
        if word and word[0] in TRAILING:
            text = text[:word[1]]
        elif text.endswith("&"):
            text = text.rstrip("&")
        else:
            arrow, offset = tail_search(r"\)\s*->\s*[\w:<>*&, ]+$", text)
            if not arrow:
                return text
            text = text[:offset + arrow.start() + 1]


def name_before(text):
    """(name, start) of the name, qualified or not, that `text` ends with; None for none."""
    j = len(text)
    while j > 0 and text[j - 1].isspace():
        j -= 1
    end = j
    while True:
        k = j
        while k > 0 and (text[k - 1].isalnum() or text[k - 1] in "_~"):
            k -= 1
        if k == j:
            return (text[j:end].replace(" ", ""), j) if j < end and not text[j:end].startswith("::") else None
        j = k
        m = j
        while m > 0 and text[m - 1].isspace():
            m -= 1
        if m >= 2 and text[m - 2:m] == "::":
            m -= 2
            while m > 0 and text[m - 1].isspace():
                m -= 1
            j = m
            continue
        return re.sub(r"\s+", "", text[j:end]), j


def classify_window(code, mask):
    before = strip_specifiers(mask)
    statement_start = max(mask.rfind(c) for c in ";{}") + 1
    header = mask[statement_start:]
    space = tail_search(r"\bnamespace\b\s*([\w:]*)\s*$", header)[0]
    if space:
        return "namespace", space.group(1), [], statement_start
    named_type, offset = tail_search(r".*\b(enum(?:\s+class|\s+struct)?|struct|class|union)\s+"
                                     r"(?:\[\[[^\]]*\]\]\s*)?((?:\w+::)*\w+)?[^(){};=<>]*$", header, 400)
    if named_type and "(" not in header[offset + named_type.start(1):]:
        kind = "enum" if named_type.group(1).startswith("enum") else "type"
        return kind, named_type.group(2) or "", [], statement_start
    if before.endswith("]"):
        return "lambda", "", [], max(0, match_back(mask, len(before) - 1, "[", "]"))
    if before.endswith(")"):
        close = len(before) - 1
        while True:
            opening = match_back(mask, close, "(", ")")
            if opening < 0:
                return "value", "", [], statement_start
            ahead = mask[:opening].rstrip()
            if ahead.endswith("]"):
                return "lambda", "", parameters(code[opening + 1:close]), max(0, match_back(mask, len(ahead) - 1, "[",
                                                                                             "]"))
            named = name_before(ahead)
            if not named:
                return "value", "", [], statement_start
            name, named_start = named
            if name in KEYWORDS:
                return "control", name, [], named_start
            # A constructor's initializer list: go back over it to the constructor's parameters.
            rest = ahead[:named_start].rstrip()
            if rest.endswith(",") or (rest.endswith(":") and not rest.endswith("::")):
                j = len(rest) - 1
                while j > 0 and mask[j] != ")" and not (mask[j] == ":" and mask[j - 1] != ":" and
                                                        mask[j + 1:j + 2] != ":"):
                    j -= 1
                if j > 0 and mask[j] == ":":
                    close = len(mask[:j].rstrip()) - 1
                    if mask[close] == ")":
                        continue
                if j > 0 and mask[j] == ")":
                    close = j
                    continue
                return "value", "", [], statement_start
            if tail_search(r"(=|\breturn|\(|,|\[|\?|:|&&|\|\||!|<<|\+|-)\s*$", rest)[0] and not rest.endswith("::"):
                return "value", "", [], statement_start
            return "function", name, parameters(code[opening + 1:close]), opening
    last = name_before(before)
    if last and last[0] in ("else", "do", "try"):
        return "control", last[0], [], statement_start
    return "value", "", [], statement_start


class Source:
    def __init__(self, path, top=TOP):
        self.path = path
        self.relative = os.path.relpath(path, top)
        with open(path, encoding="utf-8", errors="replace") as text:
            self.code, self.mask = lex(text.read())
        self.includes = re.findall(r'^\s*#\s*include\s*"([^"]+)"', self.code, re.M)
        self.blocks = self._blocks()
        self.opens = [block.open for block in self.blocks]
        self.newlines = None
        self.aliases = {name: target.replace(" ", "") for name, target in
                        re.findall(r"\bnamespace\s+(\w+)\s*=\s*([\w:\s]+);", self.code)}
        self.aliases.update({name: target.replace(" ", "") for name, target in
                             re.findall(r"\busing\s+(\w+)\s*=\s*([\w:\s<>,]+);", self.code)})

    def _blocks(self):
        blocks, stack = [], []
        for i, c in enumerate(self.mask):
            if c == "{":
                stack.append(i)
            elif c == "}" and stack:
                open_ = stack.pop()
                kind, name, params, header = classify(self.code, self.mask, open_)
                blocks.append(Block(open_, i, kind, name, params, header))
        blocks.sort(key=lambda block: block.open)
        # Braces nest: each block's parent is the nearest earlier one that holds it.
        stack = []
        for block in blocks:
            while stack and stack[-1].close < block.open:
                stack.pop()
            block.parent = stack[-1] if stack else None
            stack.append(block)
        return blocks

    def line(self, position):
        if self.newlines is None:
            self.newlines = [found.start() for found in re.finditer("\n", self.code)]
        return bisect.bisect_left(self.newlines, position) + 1

    def enclosing(self, position):
        """The blocks around `position`, innermost first."""
        at = bisect.bisect_left(self.opens, position) - 1
        block = self.blocks[at] if at >= 0 else None
        found = []
        while block is not None:
            if block.open < position <= block.close:
                found.append(block)
            block = block.parent
        return found

    def scope(self, position):
        """The names of the namespaces and types around `position`, outermost first, and the class of a method."""
        names = []
        for block in reversed(self.enclosing(position)):
            if block.kind in ("namespace", "type", "enum") and block.name:
                names += block.name.split("::")
            elif block.kind == "function" and "::" in block.name:
                names += block.name.split("::")[:-1]
        return names

    def function(self, position):
        """The innermost named function around `position`, and the lambdas between."""
        lambdas = []
        for block in self.enclosing(position):
            if block.kind == "lambda":
                lambdas.append(block)
            elif block.kind == "function":
                return block, lambdas
            elif block.kind in ("namespace", "type"):
                break
        return None, lambdas


def statement_end(mask, start):
    """Where the statement that starts at or after `start` ends (its `;` or its closing brace)."""
    i = start
    while i < len(mask) and mask[i].isspace():
        i += 1
    if i >= len(mask):
        return len(mask)
    if mask[i] == "{":
        end = match_forward(mask, i)
        return len(mask) if end < 0 else end
    keyword = re.match(r"(if|for|while|switch)\s*\(", mask[i:i + 12])
    if keyword:
        close = match_forward(mask, i + keyword.end() - 1)
        end = statement_end(mask, close + 1)
        if keyword.group(1) == "if":
            following = re.match(r"\s*else\b", mask[end + 1:end + 40])
            if following:
                end = statement_end(mask, end + 1 + following.end())
        return end
    depth = 0
    for j in range(i, len(mask)):
        c = mask[j]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                return j
        elif c == ";" and depth == 0:
            return j
    return len(mask)


def base_type(kind):
    """The type a declaration's type text names, without qualifiers, and the
    type of the rows of an array, std::array or std::vector."""
    kind = re.sub(r"\b(static|constexpr|const|inline|thread_local|volatile|mutable|typename)\b|[&*]|\[\s*\w*\s*\]", "",
                  kind).strip()
    rows = re.fullmatch(r"std::(array|vector|initializer_list|span)\s*<\s*([\w:]+)\s*(,[^<>]*)?>", kind)
    if rows:
        return rows.group(2)
    while re.search(r"<[^<>]*>\s*::", kind):
        kind = re.sub(r"<[^<>]*>(\s*::)", r"\1", kind)
    return kind


class Function:
    """A function's definition: its block, the class it belongs to, and whether only its own unit sees it."""

    def __init__(self, source, block, klass, own_unit):
        self.source = source
        self.block = block
        self.klass = klass
        self.own_unit = own_unit
        required = [p for p in block.params if p[2] is None and not p[1].endswith("...") and "..." not in p[0]]
        self.least = len(required)
        self.most = 10 ** 6 if any("..." in p[1] or "..." in p[0] for p in block.params) else len(block.params)


class Call:
    """A call by name in a function's body: `name(arguments)`, on an object
    (`x.name(`, `x->name(`), qualified (`Q::name(`), or plain. `on_object`
    is False for no object, else the object's class ("" where unknown), or
    a function that tells it, asked once."""

    def __init__(self, source, position, name, qualifier, on_object, arguments, klass):
        self.source = source
        self.position = position
        self.name = name
        self.qualifier = qualifier
        self._on_object = on_object
        self.arguments = arguments
        self.klass = klass

    @property
    def on_object(self):
        if callable(self._on_object):
            self._on_object = self._on_object()
        return self._on_object


class Library:
    """The library's sources and the host headers they include: their
    constants, types, classes and functions, and where each function is called."""

    def __init__(self, top=TOP, folders=None):
        self.top = top
        self.folders = folders or library_folders(top)
        self.sources = {}
        self.found = {}
        self.closures = {}
        self.words = {}
        self.members = {}
        self.alias_maps = {}
        self.own = []
        for folder in self.folders:
            for directory, _, names in sorted(os.walk(os.path.join(top, folder))):
                for name in sorted(names):
                    if name.endswith((".cxx", ".hxx")):
                        self.own.append(self.load(os.path.join(directory, name)))
        for source in list(self.own):
            self.closure(source)
        self.constants = {}  # name: [(source, position, scope, type, value text)]
        self.types = {}  # name: [(source, position, [field names])]
        self.bases = {}  # class name: {base class names}
        self.functions = {}  # name: [Function]
        for source in list(self.sources.values()):
            self._index(source)
        # A method's class is known once every type is.
        for functions in self.functions.values():
            for function in functions:
                function.klass = self.class_of(function.source, function.block)
        self.calls = {}  # name: [Call]
        for source in self.own:
            self._calls(source)

    def load(self, path):
        path = os.path.realpath(path)
        if path not in self.sources:
            self.sources[path] = Source(path, self.top)
        return self.sources[path]

    def included(self, source, name):
        key = (os.path.dirname(source.path), name)
        if key not in self.found:
            self.found[key] = None
            for folder in (key[0], self.top, os.path.join(self.top, "host")):
                path = os.path.join(folder, name)
                if os.path.isfile(path):
                    self.found[key] = self.load(path)
                    break
        return self.found[key]

    def closure(self, source):
        """The sources a unit reads: itself and every header it includes, on and on."""
        if source.path not in self.closures:
            seen, work = {source.path: source}, [source]
            while work:
                current = work.pop()
                for name in current.includes:
                    header = self.included(current, name)
                    if header and header.path not in seen:
                        seen[header.path] = header
                        work.append(header)
            self.closures[source.path] = list(seen.values())
        return self.closures[source.path]

    def aliases(self, source):
        """{name: what it stands for} of the namespace and type aliases a unit reads."""
        if source.path not in self.alias_maps:
            found = {}
            for read in self.closure(source):
                found.update(read.aliases)
            self.alias_maps[source.path] = found
        return self.alias_maps[source.path]

    def mentions(self, source, name):
        if source.path not in self.words:
            self.words[source.path] = set(re.findall(r"\w+", source.mask))
        return name in self.words[source.path]

    # -- what the sources define

    def _index(self, source):
        mask, code = source.mask, source.code
        for block in source.blocks:
            if block.kind == "function":
                self.functions.setdefault(block.name.split("::")[-1], []).append(
                    Function(source, block, None, self._own_unit(source, block)))
            elif block.kind == "type" and block.name:
                self.types.setdefault(block.name.split("::")[-1], []).append(
                    (source, block.open, self._fields(source, block)))
            elif block.kind == "enum":
                self._enumerators(source, block)
        for found in re.finditer(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?:(?!:)\s*([^{;]+)\{",
                                 mask):
            bases = set()
            for base in split_top(found.group(2)):
                base = re.sub(r"\b(public|protected|private|virtual)\b", "", base)
                base = re.sub(r"<.*", "", base).strip()
                if base:
                    bases.add(base.split("::")[-1])
            self.bases.setdefault(found.group(1), set()).update(bases)
        # Named values outside functions: `constexpr` or `const` declarations with an initializer.
        for found in re.finditer(r"\b(?:constexpr|const)\b[^;{}()=]*?(\w+)\s*(\[\s*\w*\s*\])?\s*(=|\{)", mask):
            name = found.group(1)
            if name in ("const", "constexpr", "operator") or name in KEYWORDS:
                continue
            around = source.enclosing(found.start())
            if any(block.kind in ("function", "lambda", "value", "control") for block in around):
                continue
            start = found.end() - 1 if found.group(3) == "{" else found.end()
            end = match_forward(mask, start) + 1 if found.group(3) == "{" else initializer_end(mask, start)
            kind = re.sub(r"\b(constexpr|const|static|inline|extern)\b", "", code[found.start():found.start(1)]).strip()
            self.constants.setdefault(name, []).append(
                (source, found.start(), source.scope(found.start()), kind + ("[]" if found.group(2) else ""),
                 code[start:end].strip()))

    def class_of(self, source, block):
        """The class a function is a member of (by its qualified name or the
        type it is defined in), or None for a free function."""
        parts = block.name.split("::")
        if len(parts) > 1:
            return parts[-2] if parts[-2] in self.types or parts[-2] in self.bases or \
                re.search(r"\b(class|struct)\s+" + re.escape(parts[-2]) + r"\b", source.mask) else None
        for around in source.enclosing(block.open):
            if around.kind == "type":
                return around.name
            if around.kind in ("function", "lambda"):
                return None
        return None

    @staticmethod
    def _own_unit(source, block):
        """Whether only the unit a function is defined in can call it: an
        unnamed namespace's or a static function of a unit (not a header)."""
        if not source.path.endswith(".cxx"):
            return False
        if any(b.kind == "namespace" and not b.name for b in source.enclosing(block.open)):
            return True
        return re.search(r"\bstatic\b[^;{}]*$", source.mask[max(0, block.header - 300):block.header]) is not None

    def _enumerators(self, source, block):
        scoped = re.search(r"\benum\s+(class|struct)\b", source.mask[block.header:block.open]) is not None
        scope = source.scope(block.open)
        value, previous = -1, None
        body = source.code[block.open + 1:block.close]
        at = 0
        for part in split_top(body):
            named = re.match(r"(\w+)\s*(?:=\s*(.+))?$", part, re.S)
            if not named:
                continue
            if named.group(2) is not None:
                text = named.group(2).strip()
                value = int(text, 0) if re.fullmatch(r"-?(0x[0-9a-fA-F]+|\d+)", text) else None
                expression = text if value is None else str(value)
            elif value is not None:
                value += 1
                expression = str(value)
            else:
                expression = f"({previous}) + 1"
            previous = expression
            at = body.find(part, at)
            position = block.open + 1 + at
            member = named.group(1)
            if block.name:
                self.constants.setdefault(member, []).append((source, position, scope + [block.name], "int",
                                                              expression))
            if not scoped:
                self.constants.setdefault(member, []).append((source, position, scope, "int", expression))

    @staticmethod
    def _fields(source, block):
        """The data members of a type, in order (what a brace list gives them)."""
        fields = []
        text = list(source.mask[block.open + 1:block.close])
        for inner in source.blocks:
            if block.open < inner.open < block.close:
                for j in range(inner.open - block.open - 1, min(inner.close - block.open, len(text))):
                    text[j] = " "
        for statement in "".join(text).split(";"):
            statement = re.sub(r"\b(public|private|protected)\s*:", "", statement).strip()
            if not statement or re.match(r"(static|using|typedef|friend|enum|struct|class|template)\b", statement):
                continue
            if "(" in statement and not re.search(r"\(\s*\w+::\*\s*\w+\s*\)\s*\(", statement) and \
                    not re.search(r"\(\s*\*\s*\w+\s*\)\s*\(", statement):
                continue
            pointer = re.search(r"\(\s*(?:\w+::)?\*\s*(\w+)\s*\)", statement)
            if pointer:
                fields.append(pointer.group(1))
                continue
            for part in split_top(statement.split("=")[0]):
                named = re.search(r"(\w+)\s*(\[[^\]]*\])?\s*(\{.*)?$", part)
                if named:
                    fields.append(named.group(1))
        return fields

    def anonymous_type(self, source, block):
        """A name for a type declared without one, its fields known as a named type's."""
        name = f"Anonymous{len(self.types)}_{block.open}"
        if name not in self.types:
            self.types[name] = [(source, block.open, self._fields(source, block))]
        return name

    # -- who calls what

    def _calls(self, source):
        mask, code = source.mask, source.code
        for found in re.finditer(r"(?<![\w~])(\w+)\s*(<[^;{}()]*>)?\s*\(", mask):
            name = found.group(1)
            if name in KEYWORDS or name not in self.functions:
                continue
            function, lambdas = source.function(found.start())
            if function is None and not lambdas:
                continue
            if function is not None and function.open > found.start():
                continue
            opening = found.end() - 1
            close = match_forward(mask, opening)
            if close < 0:
                continue
            inside = code[opening + 1:close]
            arguments = split_top(inside) if inside.strip() else []
            before = mask[max(0, found.start() - 200):found.start()].rstrip()
            on_object = (lambda at=found.start(), read=source: self.object_type(read, at)) \
                if before.endswith((".", "->")) else False
            qualifier = None
            if before.endswith("::"):
                ahead = before[:-2].rstrip()
                if ahead.endswith(">"):
                    opening = match_back(ahead, len(ahead) - 1, "<", ">")
                    ahead = ahead[:opening] if opening > 0 else ahead
                named = name_before(ahead)
                qualifier = named[0] if named else ""
            self.calls.setdefault(name, []).append(
                Call(source, found.start(), name, qualifier, on_object, arguments, self.caller_class(source,
                                                                                                     found.start())))

    def object_type(self, source, position):
        """The class of the object a call at `position` is made on (`x.name(`
        or `x->name(`), as declared; "" where the reading cannot tell."""
        before = source.mask[max(0, position - 300):position].rstrip()
        before = before[:-2] if before.endswith("->") else before[:-1]
        if not re.search(r"\w$", before):
            return ""
        named = name_before(before)
        if not named or "::" in named[0]:
            return ""
        return self.type_of(source, position, named[0])

    def declared_type(self, source, position, name):
        """The type text a parameter, local or member `name` at `position` is
        declared with (what an `auto` local is cast to or made as), its
        aliases expanded; None where the reading finds no declaration."""
        function, lambdas = source.function(position)
        declared = None
        for owner in lambdas + ([function] if function else []):
            for pname, kind, _ in owner.params:
                if pname == name:
                    declared = kind
        if declared is None and function is not None:
            pattern = re.compile(r"([\w:]+(?:<[^;{}()]*>)?)\s*[*&]*\s*(?<![\w.>])" + re.escape(name) + r"\s*[=;{(:]")
            found = [m for m in pattern.finditer(source.mask, function.open, position) if m.group(1) not in KEYWORDS]
            if found:
                declared = found[-1].group(1)
                if declared == "auto":
                    cast = re.match(r"[^;]*?(?:_cast\s*<|new\s+)\s*([\w:]+)", source.mask[found[-1].end():])
                    declared = cast.group(1) if cast else ""
        if declared is None:
            declared = self.member_type(source, self.caller_class(source, position), name)
        if not declared:
            return None
        declared = re.sub(r"\b(const|static|constexpr)\b|[&*]", "", declared).strip()
        aliases = self.aliases(source)
        for _ in range(5):
            last = declared.split("::")[-1]
            if last not in aliases:
                break
            declared = aliases[last]
        return declared

    def type_of(self, source, position, name):
        """The class a name at `position` is declared of: "" where unknown."""
        if name == "this":
            return self.caller_class(source, position) or ""
        declared = self.declared_type(source, position, name)
        if not declared:
            return ""
        declared = re.sub(r"<.*", "", base_type(declared)).split("::")[-1]
        if declared == "auto" or self.template_parameter_name(source, position, declared):
            return ""
        return declared

    def member_type(self, source, klass, name):
        """The type a member `name` of class `klass` is declared with, in a header the unit reads."""
        key = (source.path, klass, name)
        if key not in self.members:
            self.members[key] = None
            pattern = re.compile(r"([\w:]+(?:<[^;{}()]*>)?)\s*[*&]*\s*(?<![\w.>])" + re.escape(name) + r"\s*[;={]")
            for header in self.closure(source):
                if klass and self.mentions(header, name) and \
                        re.search(r"\b(class|struct)\s+" + re.escape(klass) + r"\b", header.mask):
                    found = pattern.search(header.mask)
                    if found:
                        self.members[key] = found.group(1)
                        break
        return self.members[key]

    @staticmethod
    def template_parameter_name(source, position, name):
        pattern = re.compile(r"\btemplate\s*<[^<>]*\b(class|typename)\s+" + re.escape(name) + r"\b")
        return any(pattern.search(source.mask[max(0, block.header - 400):block.open])
                   for block in source.enclosing(position) if block.kind in ("function", "type"))

    def descendants(self, klass):
        if not hasattr(self, "_children"):
            self._children = {}
            for child, bases in self.bases.items():
                for base in bases:
                    self._children.setdefault(base, set()).add(child)
        seen, work = set(), [klass]
        while work:
            current = work.pop()
            if current not in seen:
                seen.add(current)
                work += list(self._children.get(current, ()))
        return seen

    def caller_class(self, source, position):
        function, _ = source.function(position)
        if function is None:
            return None
        return self.class_of(source, function)

    def lineage(self, klass):
        seen, work = set(), [klass]
        while work:
            current = work.pop()
            if current and current not in seen:
                seen.add(current)
                work += list(self.bases.get(current, ()))
        return seen

    def targets(self, call):
        """The definitions a call may reach: those of its name it can see,
        that take as many arguments, of the class it is made in or its bases
        for a plain call, of a class for a call on an object."""
        found = []
        for function in self.functions.get(call.name, []):
            if not function.least <= len(call.arguments) <= function.most:
                continue
            if not self.sees(call.source, function):
                continue
            if call.on_object is not False and function.klass is None:
                continue
            if call.on_object and function.klass not in self.lineage(call.on_object) | self.descendants(call.on_object):
                continue
            if call.qualifier is not None:
                aliases = self.aliases(call.source)
                last = aliases.get(call.qualifier, call.qualifier).split("::")[-1]
                if function.klass != last and last not in function.source.scope(function.block.open) and \
                        last not in function.block.name.split("::"):
                    continue
            found.append(function)
        if call.qualifier is None and call.on_object is False:
            # Name lookup: the members of the class the call is made in, and its bases, first.
            lineage = self.lineage(call.klass)
            members = [f for f in found if f.klass in lineage]
            found = members or [f for f in found if f.klass is None]
        return found

    def sees(self, source, function):
        if function.source is source:
            return True
        if function.own_unit:
            return False
        readable = self.closure(source)
        if function.source in readable:
            return True
        name = function.block.name.split("::")[-1]
        return any(header.path.endswith(".hxx") and self.mentions(header, name) for header in readable)


def initializer_end(mask, start):
    """Where an initializer that starts at `start` ends: its `;` or `,`, or the bracket around it."""
    depth = 0
    for j in range(start, len(mask)):
        c = mask[j]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth < 0:
                return j
        elif c in ";," and depth == 0:
            return j
    return len(mask)


# ---- what an expression is ------------------------------------------------------------

class Expr:
    """An expression of the sources, where it stands, and what the names of
    the function it stands in are bound to (a function followed inwards).
    `owner` is the function or lambda whose parameter it names, once known."""

    def __init__(self, text, source, position, bindings=None, wrap=None, origin=None):
        self.text = text.strip()
        self.source = source
        self.position = position
        self.bindings = bindings or {}
        self.wrap = wrap  # "J" or "U": the value is the interface of that name
        self.owner = None
        # The call that handed the value in last: where the library names it.
        self.origin = origin

    def again(self, text, **changes):
        keywords = dict(source=self.source, position=self.position, bindings=self.bindings, wrap=self.wrap,
                        origin=self.origin)
        keywords.update(changes)
        return Expr(text, **keywords)

    def value(self, value):
        return Value(value, self.wrap, self.origin)


class Value:
    def __init__(self, value, wrap=None, origin=None):
        self.value = value
        self.wrap = wrap
        self.origin = origin


def strip_parentheses(text):
    text = text.strip()
    while text.startswith("(") and match_forward(text, 0) == len(text) - 1:
        text = text[1:-1].strip()
    return text


def ternary(text):
    """(condition, then, else) of a conditional expression at the top, or None."""
    depth, question, nested = 0, -1, 0
    i = 0
    while i < len(text):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c in "\"'":
            j = i + 1
            while j < len(text) and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            i = j
        elif depth == 0 and c == "?":
            if question < 0:
                question = i
            else:
                nested += 1
        elif depth == 0 and c == ":" and question >= 0 and text[i - 1] != ":" and text[i + 1:i + 2] != ":":
            if nested:
                nested -= 1
            else:
                return text[:question].strip(), text[question + 1:i].strip(), text[i + 1:].strip()
        i += 1
    return None


def member_split(text):
    """(object, member) of `object.member` or `object->member` at the top, or None."""
    found = re.search(r"(\.|->)\s*(\w+)$", text)
    if not found or re.search(r"\d\.\d*$", text[:found.end()]):
        return None
    root = text[:found.start()].strip()
    depth = 0
    for c in root:
        depth += 1 if c in "([{" else -1 if c in ")]}" else 0
    if depth != 0 or not root:
        return None
    return root, found.group(2)


NAME = re.compile(r"(::)?(\w+::)*~?\w+")


def substitute(text, names):
    """`text` with each name of `names` ({name: text}) replaced, where it stands as a name of its own."""
    if not names:
        return text
    pattern = re.compile(r"(?<![\w.>:])(" + "|".join(re.escape(name) for name in names) + r")(?![\w])(?!\s*::)")
    return pattern.sub(lambda found: f"({names[found.group(1)]})", text)


class Scanner:
    def __init__(self, library):
        self.library = library
        self.steps = 0

    def resolve(self, items, depth=0):
        """The values a tuple of expressions may take together: each one taken
        on a step at a time; a parameter of a function or lambda, once nothing
        else is left, is bound at each call of it, with every other item that
        names one of its parameters, to what that call hands it."""
        if depth > DEPTH:
            raise Unresolved("followed too deep: " + "; ".join(i.text for i in items if isinstance(i, Expr)))
        for item in items:
            if isinstance(item, Value):
                continue
            alternatives = self.step(item, items, depth)
            if alternatives is None:
                continue
            found = set()
            for replaced in alternatives:
                found |= self.resolve(replaced, depth)
            return found
        waiting = [item for item in items if isinstance(item, Expr)]
        if waiting:
            # The innermost owner first: a lambda's calls are in the function around it.
            innermost = max(waiting, key=lambda item: (item.owner.open, item.owner.kind == "lambda"))
            return self.bind_at_calls(innermost, items, depth)
        return {tuple((item.value, item.wrap, item.origin) for item in items)}

    def step(self, item, items, depth):
        """Replacements of `items` that take `item` one step on, or None
        where only the calls of its function tell what it is."""
        self.steps += 1
        if self.steps > STEPS:
            raise Unresolved(f"more than {STEPS} steps: {item.text[:80]}")
        text = strip_parentheses(item.text)

        def replace(*new):
            return [tuple(n if other is item else other for other in items) for n in new]

        key = (item.source.relative, text)
        if key in SITES:
            return replace(*[item.again(alternative) for alternative in SITES[key]])
        if re.fullmatch(r"-?(0x[0-9a-fA-F]+|\d+)[uUlL]*", text):
            return replace(item.value(int(text.rstrip("uUlL"), 0)))
        if re.fullmatch(r'(u8)?"([^"\\]|\\.)*"', text):
            return replace(item.value(text[text.index('"') + 1:-1]))
        if text in ("true", "false"):
            return replace(item.value(text == "true"))
        if text in ("nullptr", "NULL"):
            raise Unresolved(f"no value: {text}")
        if re.match(r"[*&]\s*[\w(]", text) and not text.startswith("&&"):
            return replace(item.again(text[1:]))
        conditional = ternary(text)
        if conditional:
            condition, then, otherwise = conditional
            decided = self.decide(item.again(condition))
            if decided is True:
                return replace(item.again(then))
            if decided is False:
                return replace(item.again(otherwise))
            return replace(item.again(then), item.again(otherwise))
        cast = re.match(r"(static_cast\s*<[^;]*?>|std::string|std::string_view|int|unsigned|"
                        r"(Velkor::)?(OM::)?tag_t)\s*\(", text)
        if cast and match_forward(text, cast.end() - 1) == len(text) - 1:
            return replace(item.again(text[cast.end():-1]))
        arithmetic = self.arithmetic(text)
        if arithmetic:
            left, operator, right = arithmetic
            values = self.resolve((item.again(left, wrap=None), item.again(right, wrap=None)), depth)
            results = []
            for (a, *_), (b, *_) in values:
                if not isinstance(a, int) or not isinstance(b, int):
                    raise Unresolved(f"arithmetic on what is no number: {text}")
                results.append(item.value({"+": a + b, "-": a - b, "*": a * b, "|": a | b, "<<": a << b}[operator]))
            return replace(*results)
        call = self.call(text)
        if call:
            name, arguments = call
            last = name.split("::")[-1]
            if last in INTERFACE_CALLS:
                if len(arguments) != 1:
                    raise Unresolved(f"an interface asked with {len(arguments)} arguments: {text}")
                return replace(item.again(arguments[0], wrap=INTERFACE_CALLS[last]))
            return replace(*self.returned(item, name, arguments))
        method = self.object_call(text)
        if method:
            return replace(*self.returned(item, method[1], method[2], method[0]))
        member = member_split(text)
        if member:
            return self.member(item, items, member[0], member[1], replace)
        if NAME.fullmatch(text):
            return self.name(item, items, text, replace)
        index = re.fullmatch(r"(.+?)\s*\[([^\[\]]*)\]", text, re.S)
        if index:
            return replace(*self.elements(item.again(index.group(1))))
        raise Unresolved(f"an expression the reading does not follow: {text}")

    @staticmethod
    def arithmetic(text):
        for operator in ("|", "<<", "+", "-", "*"):
            parts = split_top(text, operator)
            if len(parts) >= 2 and all(parts) and not text.startswith("-"):
                if any(re.search(r"[=<>!&|+\-*/]$", part) for part in parts[:-1]) or parts[-1].startswith(("=", ">")):
                    continue
                if operator == "-" and re.search(r"-\s*>", text):
                    continue
                if operator == "*" and any(not part[-1:].isalnum() and part[-1:] not in ")_" for part in parts[:-1]):
                    continue
                return operator.join(parts[:-1]), operator, parts[-1]
        return None

    @staticmethod
    def call(text):
        found = re.match(r"((?:::)?(?:\w+::)*\w+)\s*(<[^()]*>)?\s*\(", text)
        if not found or found.group(1) in KEYWORDS:
            return None
        opening = found.end() - 1
        if match_forward(text, opening) != len(text) - 1:
            return None
        inside = text[opening + 1:-1].strip()
        return found.group(1), split_top(inside) if inside else []

    @staticmethod
    def object_call(text):
        """(object, name, arguments) of `object.name(arguments)` or `object->name(...)`, or None."""
        if not text.endswith(")"):
            return None
        opening = match_back(text, len(text) - 1, "(", ")")
        found = re.search(r"(\.|->)\s*(\w+)\s*(<[^()]*>)?\s*$", text[:opening])
        if opening <= 0 or not found:
            return None
        root = text[:found.start()].strip()
        if not root or sum(1 if c in "([{" else -1 if c in ")]}" else 0 for c in root) != 0:
            return None
        inside = text[opening + 1:-1].strip()
        return root, found.group(2), split_top(inside) if inside else []

    def decide(self, condition):
        """True or False where a condition is a literal or bound to one, else None."""
        text = strip_parentheses(condition.text)
        negated = text.startswith("!")
        text = strip_parentheses(text.lstrip("!"))
        if text in ("true", "false"):
            value = text == "true"
        elif text in condition.bindings:
            value = self.decide(condition.bindings[text])
            if value is None:
                return None
        else:
            return None
        return value != negated

    # -- names

    def name(self, item, items, text, replace):
        parts = text.lstrip(":").split("::")
        if len(parts) == 1:
            name = parts[0]
            cases = self.cases(item, name)
            if cases:
                return replace(*[item.again(case) for case in cases])
            if name in item.bindings:
                bound = item.bindings[name]
                return replace(bound.again(bound.text, wrap=item.wrap))
            local = self.local(item, name)
            if local == "parameter":
                return None
            if local is not None:
                kind, value, start = local[0][:3]
                if kind == "counter":
                    return replace(*[item.value(number) for number in self.counted(item, value, start)])
                if kind == "range":
                    return self.loop_rows(item, items, name, local[0])
                return replace(*[self.declared_value(item, kind, value, start) for kind, value, start in local])
        template = self.template_parameter(item, parts)
        if template:
            return [tuple(self.rebind_qualifier(other, parts[0], klass, item) for other in items)
                    for klass in template]
        return replace(self.constant(item, parts))

    @staticmethod
    def part(row, index):
        """The `index`th member of a row written as a brace list (a pair's first or second)."""
        braces = re.search(r"\{.*\}$", row.strip(), re.S)
        if not braces:
            raise Unresolved(f"a row the reading cannot take apart: {row[:60]}")
        parts = split_top(braces.group()[1:-1])
        if index >= len(parts):
            raise Unresolved(f"a row of fewer members than bound: {row[:60]}")
        return parts[index]

    def counted(self, item, loop, position):
        """The values of a loop's counter: from its start up to its bound, a
        number or the size of a std::array (`x.size()`)."""
        first, bound, inclusive = loop
        size = re.fullmatch(r"(\w+)\s*\.\s*size\s*\(\s*\)", bound)
        if size:
            declared = self.library.declared_type(item.source, item.position, size.group(1))
            array = re.search(r"std::array<[^<>]*,\s*([^<>]+)>$", declared or "")
            if not array:
                raise Unresolved(f"a loop up to the size of what the reading does not know: {bound}")
            bound = array.group(1)
        found = self.resolve((item.again(first, wrap=None, position=position),
                              item.again(bound, wrap=None, position=position)), 0)
        numbers = set()
        for (start, *_), (end, *_) in found:
            if not isinstance(start, int) or not isinstance(end, int) or end - start > 256:
                raise Unresolved(f"a loop's bounds the reading cannot count: {first}, {bound}")
            numbers |= set(range(start, end + 1 if inclusive else end))
        return sorted(numbers)

    @staticmethod
    def cases(item, name):
        """The values `name` has where `item` stands in a `switch (name)`: the
        labels of the case it stands under; None elsewhere, or under default."""
        source = item.source
        for block in source.enclosing(item.position):
            if block.kind in ("function", "lambda"):
                return None
            if block.kind != "control" or block.name != "switch":
                continue
            condition = source.mask[block.header:block.open]
            if not re.fullmatch(r"\s*switch\s*\(\s*" + re.escape(name) + r"\s*\)\s*", condition):
                continue
            body = source.code[block.open + 1:item.position]
            labels = list(re.finditer(r"\b(case\s+([^;:]+?)|default)\s*:(?!:)", body))
            if not labels:
                return None
            group = [labels[-1]]
            for previous in reversed(labels[:-1]):
                if body[previous.end():group[0].start()].strip():
                    break
                group.insert(0, previous)
            if any(label.group(1) == "default" for label in group):
                return None
            return [label.group(2).strip() for label in group]
        return None

    def declared_value(self, item, kind, value, start):
        typed = base_type(kind)
        if value.startswith("{"):
            rows = split_top(value[1:-1])
            if len(rows) == 1 and not rows[0].startswith("{") and not self.library.types.get(typed.split("::")[-1]):
                return item.again(rows[0], position=start)
            return item.again(f"{typed}{value}", position=start)
        return item.again(value, position=start)

    def local(self, item, name):
        """What a name of the function around `item` holds: [(type, value,
        where)] of its declaration and assignments, "parameter" for a
        parameter (the item's owner is then the function or lambda), None
        for no name of the function."""
        source, position = item.source, item.position
        function, lambdas = source.function(position)
        if function is None and not lambdas:
            return None
        outermost = function or lambdas[-1]
        given = self.declarations(source, outermost.open, outermost.close, position, name)
        if given:
            return given
        for owner in lambdas + ([function] if function else []):
            if any(pname == name for pname, _, _ in owner.params):
                item.owner = owner
                return "parameter"
        return None

    def declarations(self, source, start, end, position, name):
        """[(type, value, where)] a local `name` is given in [start, end): its
        last declaration visible at `position`, then every assignment after
        it; a loop's variable as ("range", range, where); None for none."""
        mask, code = source.mask, source.code
        pattern = re.compile(r"(?<![\w.>:])" + re.escape(name) + r"\s*(=(?!=)|\{|\[[^\]]*\]\s*(?:=|\{)|:(?!:))")
        declaration, assignments = None, []
        binding = re.compile(r"\bfor\s*\([^;()]*\[([^\[\]]*)\]\s*:(?!:)")
        for found in binding.finditer(mask, start, end):
            names = [part.strip() for part in found.group(1).split(",")]
            if name not in names or found.start() > position:
                continue
            opening = mask.index("(", found.start())
            close = match_forward(mask, opening)
            if close < position <= statement_end(mask, close + 1):
                return [("range", code[found.end():close].strip(), found.end(), names.index(name))]
        for found in pattern.finditer(mask, start, end):
            before = mask[max(0, found.start() - 300):found.start()].rstrip()
            separator = found.group(1)
            if separator.startswith(":"):
                loop = tail_search(r"\bfor\s*\(([^;()]*)$", before)[0]
                if not loop or found.start() > position:
                    continue
                opening = mask.rindex("(", 0, found.start())
                close = match_forward(mask, opening)
                if not close < position <= statement_end(mask, close + 1):
                    continue
                declaration = ("range", code[found.end():close].strip(), found.end())
                assignments = []
                continue
            typed = re.search(r"(\w|>|\*|&)$", before) and not re.search(r"\b(return|case|else|throw|co_return)$",
                                                                         before)
            anonymous = None
            if before.endswith("}"):
                closing = found.start() - (len(mask[max(0, found.start() - 300):found.start()]) - len(before)) - 1
                anonymous = next((b for b in source.blocks if b.close == closing and b.kind == "type" and not b.name),
                                 None)
                typed = anonymous is not None
            if separator.startswith("{") and not typed:
                continue
            value_start = found.end() - 1 if separator.endswith("{") else found.end()
            value_end = match_forward(mask, value_start) + 1 if separator.endswith("{") else \
                initializer_end(mask, value_start)
            value = code[value_start:value_end].strip()
            counter = tail_search(r"\bfor\s*\(\s*[\w:]+\s*$", before)[0] if typed and separator == "=" else None
            if counter:
                opening = mask.rindex("(", 0, found.start())
                close = match_forward(mask, opening)
                header = code[opening + 1:close]
                if close < position <= statement_end(mask, close + 1):
                    parts = split_top(header, ";")
                    bound = re.fullmatch(re.escape(name) + r"\s*(<=?)\s*(.+)", parts[1].strip(), re.S) \
                        if len(parts) == 3 else None
                    if not bound or not re.fullmatch(r"(\+\+\s*" + re.escape(name) + "|" + re.escape(name) +
                                                     r"\s*\+\+)", parts[2].strip()):
                        raise Unresolved(f"a loop's counter the reading does not count: {name}")
                    return [("counter", (value, bound.group(2).strip(), bound.group(1) == "<="), value_start)]
                continue
            if typed:
                if found.start() > position or not self.visible(source, found.start(), position):
                    continue
                statement = max(mask.rfind(c, 0, found.start()) for c in ";{}()") + 1
                kind = code[statement:found.start()].strip()
                if anonymous is not None:
                    kind = self.library.anonymous_type(source, anonymous)
                kind += "[]" if "[" in separator else ""
                declaration = (kind, value, value_start)
                assignments = []
            elif declaration is not None:
                assignments.append(("", value, value_start))
        if declaration is None:
            return None
        return [declaration] + ([] if declaration[0] == "range" else assignments)

    @staticmethod
    def visible(source, declared, position):
        """Whether a declaration at `declared` is in scope at `position`: no block that holds it closed before."""
        for block in source.enclosing(declared):
            if block.close < position:
                return False
        return True

    def template_parameter(self, item, parts):
        """The classes `T::name` may be taken of where T is a parameter of the
        template around `item`: each class whose own `name` the library defines."""
        if len(parts) != 2:
            return None
        pattern = re.compile(r"\btemplate\s*<[^<>]*\b(class|typename)\s+" + re.escape(parts[0]) +
                             r"\b[^<>]*>[^;{}]*$")
        mask = item.source.mask
        if not any(pattern.search(mask[max(0, block.header - 400):block.header if block.kind == "function" else
                                       block.open])
                   for block in item.source.enclosing(item.position) if block.kind in ("function", "type")):
            return None
        classes = self.instantiations(item, parts[0])
        if not classes:
            classes = sorted({c[2][-1] for c in self.library.constants.get(parts[1], []) if c[2] and
                              (c[2][-1] in self.library.types or c[2][-1] in self.library.bases)})
        if not classes:
            raise Unresolved(f"a member of a template's parameter no class defines: {'::'.join(parts)}")
        return classes

    def instantiations(self, item, parameter):
        """The classes the library writes as the template's argument `parameter`
        (`Name<Class>`) where the template around `item` is a type or function named Name."""
        for block in item.source.enclosing(item.position):
            if block.kind not in ("function", "type") or not block.name:
                continue
            header = item.source.mask[max(0, block.header - 400):block.open]
            declared = re.search(r"\btemplate\s*<([^<>]*)>[^;{}]*$", header)
            if not declared:
                continue
            names = [re.sub(r"\b(class|typename)\b|=.*", "", part).strip() for part in declared.group(1).split(",")]
            if parameter not in names:
                continue
            index = names.index(parameter)
            name = block.name.split("::")[-1]
            classes = set()
            for source in self.library.own:
                if not self.library.mentions(source, name):
                    continue
                for found in re.finditer(r"\b" + re.escape(name) + r"\s*<([^<>;{}()]*)>", source.mask):
                    arguments = split_top(found.group(1))
                    if index < len(arguments) and re.fullmatch(r"[\w:]+", arguments[index]) and \
                            arguments[index] not in names:
                        classes.add(arguments[index].split("::")[-1])
            return sorted(classes)
        return []

    def rebind_qualifier(self, other, parameter, klass, item):
        """`other` with a template's parameter taken as the class `klass` (where it names it)."""
        if not isinstance(other, Expr) or other.source is not item.source or \
                other.source.function(other.position)[0] is not item.source.function(item.position)[0]:
            return other
        text = re.sub(r"(?<![\w:])" + re.escape(parameter) + r"\s*::", f"{klass}::", other.text)
        return other if text == other.text else other.again(text)

    def constant(self, item, parts):
        """The value text of a named constant the unit of `item` reads."""
        name, qualifier = parts[-1], parts[:-1]
        source = item.source
        readable = self.library.closure(source)
        aliases = self.library.aliases(source)
        expanded = []
        for part in qualifier:
            expanded += aliases.get(part, part).lstrip(":").split("::")
        paths = {s.path for s in readable}
        candidates = [c for c in self.library.constants.get(name, []) if c[0].path in paths]
        if expanded:
            candidates = [c for c in candidates if c[2][-len(expanded):] == expanded]
            if not candidates and expanded[-1] in self.library.types:
                # A class's own constant, from a template the class is written into.
                candidates = [c for c in self.library.constants.get(name, []) if c[2][-len(expanded):] == expanded]
        if not candidates:
            raise Unresolved(f"a name the reading finds no value of: {'::'.join(parts)}")
        own = [c for c in candidates if c[0] is source]
        candidates = own or candidates
        if len({c[4] for c in candidates}) > 1:
            # The nearest scope around the use.
            around = source.scope(item.position)
            inner = [c for c in candidates if c[2] == around[:len(c[2])]]
            if inner:
                deepest = max(len(c[2]) for c in inner)
                candidates = [c for c in inner if len(c[2]) == deepest]
        chosen = {}
        for c in candidates:
            chosen.setdefault(c[4], c)
        if len(chosen) > 1:
            raise Unresolved(f"a name of several values: {'::'.join(parts)} in " +
                             ", ".join(f"{c[0].relative}:{c[0].line(c[1])}" for c in chosen.values()))
        c = next(iter(chosen.values()))
        text = c[4]
        if text.startswith("{"):
            array = c[3].endswith("[]") or re.search(r"std::(array|vector)\b", c[3])
            if array and re.search(r"std::array\b", c[3]) and re.fullmatch(r"\{\s*\{.*\}\s*\}", text, re.S) and \
                    len(split_top(text[1:-1])) == 1:
                text = text.strip()[1:-1].strip()
            text = base_type(c[3]) + ("[]" if array else "") + text
        return Expr(text, c[0], c[1], wrap=item.wrap, origin=item.origin)

    # -- functions

    def returned(self, item, name, arguments, on=None):
        """What a function called in an expression hands back: each `return`
        of what the call may reach (on the object `on`), with its parameters
        bound to the arguments."""
        last = name.split("::")[-1]
        source = item.source
        if on is None and "::" not in name and last not in item.bindings:
            local = self.local(item.again(last), last)
            if isinstance(local, list):
                found = []
                for kind, value, start in local:
                    if value.startswith("["):
                        body = source.mask.find("{", start)
                        found += self.returns(source, body, match_forward(source.mask, body), {}, item)
                if found:
                    return found
        qualifier = "::".join(name.split("::")[:-1]) if "::" in name else None
        on_object = False
        if on is not None:
            root = strip_parentheses(on)
            on_object = self.library.type_of(source, item.position, root) if re.fullmatch(r"\w+", root) and \
                root not in item.bindings else ""
        call = Call(source, item.position, last, qualifier, on_object, arguments, self.library.caller_class(
            source, item.position))
        definitions = self.library.targets(call)
        if not definitions:
            raise Unresolved(f"a call the reading finds no definition of: {name}")
        found = []
        for function in definitions:
            bindings = {}
            for index, (pname, kind, default) in enumerate(function.block.params):
                if index < len(arguments):
                    argument = arguments[index]
                    if argument.startswith("{"):
                        argument = base_type(kind) + argument
                    bindings[pname] = item.again(argument, wrap=None)
                elif default is not None:
                    bindings[pname] = Expr(default, function.source, function.block.open)
            found += self.returns(function.source, function.block.open, function.block.close, bindings, item,
                                  function.block)
        return found

    def returns(self, source, open_, close, bindings, item, block=None):
        found = []
        for result in re.finditer(r"\breturn\b", source.mask[open_:close]):
            at = open_ + result.end()
            if any(b.kind in ("lambda", "function") and open_ < b.open for b in source.enclosing(at)):
                continue
            end = statement_end(source.mask, at)
            text = source.code[at:end + 1 if source.mask[end:end + 1] == "}" else end].strip()
            if text.startswith("{") and block is not None:
                text = self.return_type(source, block) + text
            found.append(Expr(text, source, at, bindings, item.wrap, item.origin))
        if not found:
            raise Unresolved(f"a function that hands back nothing the reading sees: {source.relative}:"
                             f"{source.line(open_)}")
        return found

    @staticmethod
    def return_type(source, block):
        """The type a function hands back, as its definition writes it."""
        head = source.mask[max(0, block.header - 300):block.header]
        named = name_before(head)
        head = source.code[max(0, block.header - 300):block.header][:named[1]] if named else ""
        head = head[max(head.rfind(c) for c in ";{}") + 1:]
        head = re.sub(r"\btemplate\s*<[^;{}]*?>(?=\s*\w)|\[\[[^\]]*\]\]|"
                      r"\b(inline|static|virtual|constexpr|explicit|friend|extern)\b", "", head)
        return base_type(head).split("::")[-1] if head.strip() else ""

    # -- rows and members

    def member(self, item, items, root, field, replace):
        """`root.field`: the field of each row or value `root` may be."""
        root = strip_parentheses(root)
        while root.startswith(("*", "&")) and not root.startswith("&&"):
            root = strip_parentheses(root[1:])
        conditional = ternary(root)
        if conditional:
            return replace(item.again(f"({conditional[1]}).{field}"), item.again(f"({conditional[2]}).{field}"))
        if root in ("nullptr", "NULL"):
            return []  # nothing is read through a null pointer
        aggregate = re.fullmatch(r"((?:\w+::)*\w+)?\s*(\[\])?\s*(\{.*\})", root, re.S)
        if aggregate and not aggregate.group(2):
            return replace(self.field(item, aggregate.group(1) or "", aggregate.group(3), field))
        if self.call(root) and not re.fullmatch(r"(static_cast|dynamic_cast)\b.*", root, re.S):
            name, arguments = self.call(root)
            return replace(*[r.again(f"({r.text}).{field}") for r in self.returned(item, name, arguments)])
        method = self.object_call(root)
        if method:
            return replace(*[r.again(f"({r.text}).{field}") for r in
                             self.returned(item, method[1], method[2], method[0])])
        index = re.fullmatch(r"(.+?)\s*\[[^\[\]]*\]", root, re.S)
        if index:
            return replace(*[r.again(f"({r.text}).{field}", wrap=item.wrap) for r in
                             self.elements(item.again(index.group(1)))])
        if re.fullmatch(r"\w+", root):
            if root in item.bindings:
                bound = item.bindings[root]
                return replace(bound.again(f"({bound.text}).{field}", wrap=item.wrap))
            local = self.local(item, root)
            if local == "parameter":
                return None
            if local:
                kind, value, start = local[0][:3]
                if kind == "range":
                    return self.loop_rows(item, items, root, local[0])
                held = [self.declared_value(item, kind, value, start) for kind, value, start in local]
                return replace(*[value.again(f"({value.text}).{field}") for value in held])
        if NAME.fullmatch(root):
            constant = self.constant(item, root.lstrip(":").split("::"))
            return replace(constant.again(f"({constant.text}).{field}", wrap=item.wrap))
        raise Unresolved(f"a member of what the reading does not follow: {root}.{field}")

    def loop_rows(self, item, items, name, loop):
        """`items` once for each row of the loop whose variable `name` is: every
        item of the same function that reads the variable reads the same row
        (a structured binding its place in the row)."""
        _, range_text, start = loop[:3]
        rows = self.elements(item.again(range_text, position=start), "")
        if len(loop) > 3:
            rows = [row.again(self.part(row.text, loop[3])) for row in rows]
        return [tuple(self.rebind(other, name, row, item) for other in items) for row in rows]

    def rebind(self, other, name, row, item):
        """`other` with a loop's variable `name` taken as the row `row` (where it reads it)."""
        if other is item:
            return Expr(re.sub(r"(?<![\w.>:])" + re.escape(name) + r"(?!\w)", lambda m: f"({row.text})", item.text),
                        row.source, row.position, row.bindings, item.wrap, item.origin)
        if not isinstance(other, Expr) or other.source is not item.source or \
                other.source.function(other.position)[0] is not item.source.function(item.position)[0]:
            return other
        text = re.sub(r"(?<![\w.>:])" + re.escape(name) + r"(?!\w)", lambda m: f"({row.text})", other.text)
        return other if text == other.text else Expr(text, row.source, row.position, row.bindings, other.wrap,
                                                     other.origin)

    def elements(self, table, element_type=""):
        """The rows of a table, each as an expression of its type."""
        text = strip_parentheses(table.text)
        typed = re.fullmatch(r"((?:\w+::)*\w+)\[\](\{.*\})", text, re.S)
        if typed:
            element_type, text = typed.group(1), typed.group(2)
        if text.startswith("{"):
            rows = split_top(text[1:-1])
            return [table.again(f"{element_type}{row}" if row.startswith("{") else row, wrap=None)
                    for row in rows if row]
        if re.fullmatch(r"\w+", text) and text in table.bindings:
            return self.elements(table.bindings[text], element_type)
        if re.fullmatch(r"\w+", text):
            local = self.local(table, text)
            if local == "parameter":
                raise Unresolved(f"a loop over a parameter: {text}")
            if local:
                kind, value, start = local[0][:3]
                if kind == "range":
                    raise Unresolved(f"a loop over a loop's rows: {text}")
                rows = value
                if re.fullmatch(r"\{\s*\{.*\}\s*\}", rows, re.S) and re.search(r"std::array", kind) and \
                        len(split_top(rows[1:-1])) == 1:
                    rows = rows.strip()[1:-1].strip()
                return self.elements(Expr(rows, table.source, start, table.bindings, origin=table.origin),
                                     element_type or base_type(kind))
        if NAME.fullmatch(text):
            return self.elements(self.constant(table, text.lstrip(":").split("::")), element_type)
        if self.call(text):
            name, arguments = self.call(text)
            found = []
            for returned in self.returned(table, name, arguments):
                found += self.elements(returned, element_type)
            return found
        raise Unresolved(f"a table the reading does not follow: {text}")

    def field(self, item, type_name, braces, field):
        rows = split_top(braces.strip()[1:-1])
        designated = {}
        for row in rows:
            found = re.match(r"\.(\w+)\s*=\s*(.*)$", row, re.S)
            if found:
                designated[found.group(1)] = found.group(2)
        if designated:
            if field not in designated:
                raise Unresolved(f"a member a designated list does not give: {field}")
            return item.again(designated[field])
        if not type_name and field in ("first", "second") and len(rows) == 2:
            return item.again(rows[field == "second"])
        if not type_name:
            raise Unresolved(f"a brace list of no type the reading knows: {braces[:60]}")
        types = self.library.types.get(type_name.split("::")[-1], [])
        same = [t for t in types if t[0] is item.source] or types
        orders = {tuple(t[2]) for t in same}
        if len(orders) != 1:
            raise Unresolved(f"a type the reading finds {len(orders)} definitions of: {type_name}")
        order = list(next(iter(orders)))
        if field not in order:
            raise Unresolved(f"a member {type_name} does not have: {field}")
        index = order.index(field)
        if index >= len(rows):
            raise Unresolved(f"a member the brace list leaves to its default: {type_name}.{field}")
        return item.again(rows[index])

    # -- parameters

    def lambda_calls(self, source, owner, item):
        """The calls of a lambda: by the local that holds it, in the function
        around it; or, handed to a function, by that function's parameter."""
        held = tail_search(r"(\w+)\s*=\s*$", source.mask[max(0, owner.header - 200):owner.header])[0]
        if held:
            function, _ = source.function(owner.header)
            return self.calls_by_name(source, held.group(1), owner.close, function.close if function else
                                      len(source.mask))
        # Handed to a call: the parenthesis it stands in, and its place there.
        opening, depth = owner.header - 1, 0
        while opening >= 0:
            c = source.mask[opening]
            if c in ")]}":
                depth += 1
            elif c in "([{":
                if depth == 0:
                    break
                depth -= 1
            opening -= 1
        named = name_before(source.mask[max(0, opening - 200):opening]) if opening > 0 and \
            source.mask[opening] == "(" else None
        if not named:
            raise Unresolved(f"a parameter of a lambda handed on: {item.text}")
        index = len(split_top(source.mask[opening + 1:owner.header])) - 1
        close = match_forward(source.mask, opening)
        arguments = split_top(source.code[opening + 1:close])
        name = named[0].split("::")[-1]
        before = source.mask[max(0, opening - 300):opening - len(named[0])].rstrip()
        on_object = self.library.object_type(source, opening - len(name)) if before.endswith((".", "->")) else False
        call = Call(source, opening, name, "::".join(named[0].split("::")[:-1]) or None, on_object, arguments,
                    self.library.caller_class(source, opening))
        calls = []
        for function in self.library.targets(call):
            if index >= len(function.block.params):
                continue
            parameter = function.block.params[index][0]
            calls += self.calls_by_name(function.source, parameter, function.block.open, function.block.close)
        if not calls:
            raise Unresolved(f"a parameter of a lambda that {name} does not call: {item.text}")
        return calls

    @staticmethod
    def calls_by_name(source, name, start, end):
        calls = []
        for found in re.finditer(r"(?<![\w.>:])" + re.escape(name) + r"\s*\(", source.mask[:end]):
            if found.start() < start:
                continue
            close = match_forward(source.mask, found.end() - 1)
            inside = source.code[found.end():close]
            calls.append(Call(source, found.start(), name, None, False, split_top(inside) if inside.strip() else [],
                              None))
        return calls

    def bind_at_calls(self, item, items, depth):
        """Binds the parameters of the owner of `item` at each call of it:
        the function's calls the library makes by name, or the calls of a
        lambda a local holds in the function around it."""
        owner = item.owner
        source = item.source
        if owner.kind == "lambda":
            calls = self.lambda_calls(source, owner, item)
        else:
            function = next((f for f in self.library.functions.get(owner.name.split("::")[-1], [])
                             if f.block is owner), None)
            calls = [call for call in self.library.calls.get(owner.name.split("::")[-1], [])
                     if function in self.library.targets(call)]
        if not calls:
            raise Unresolved(f"a parameter of a function nothing calls by name: {owner.name or 'a lambda'}"
                             f"({item.text})")
        found = set()
        for call in calls:
            names = {}
            for index, (pname, kind, default) in enumerate(owner.params):
                if not pname:
                    continue
                argument = call.arguments[index] if index < len(call.arguments) else default
                if argument is None:
                    continue
                if argument.startswith("{"):
                    argument = base_type(kind) + argument
                names[pname] = argument
            replaced = []
            for other in items:
                if isinstance(other, Expr) and other.owner is owner:
                    replaced.append(Expr(substitute(other.text, names), call.source, call.position, {}, other.wrap,
                                         (call.source, call.position)))
                else:
                    replaced.append(other)
            found |= self.resolve(tuple(replaced), depth + 1)
        return found


# ---- the calls ------------------------------------------------------------------------

class Site:
    def __init__(self, source, position, receiver, operation):
        self.source = source
        self.position = position
        self.receiver = receiver
        self.operation = operation
        self.made = set()  # (interface, operation) journalled
        self.unjournalled = set()
        self.origins = {}  # (interface, operation): where the library names it
        self.problem = None

    def where(self):
        return f"{self.source.relative}:{self.source.line(self.position)}"


def receiver_text(mask, code, arrow):
    """The expression before `->Call(` at `arrow`: a name, or a call of one."""
    j = arrow
    while j > 0 and mask[j - 1].isspace():
        j -= 1
    end = j
    if mask[j - 1] == ")":
        j = match_back(mask, j - 1, "(", ")")
        while j > 0 and mask[j - 1].isspace():
            j -= 1
    named = name_before(mask[max(0, j - 300):j])
    start = j - (len(mask[max(0, j - 300):j]) - named[1]) if named else j
    return re.sub(r"\s+", " ", code[start:end]).strip()


def sites(library):
    found = []
    for source in library.own:
        for call in re.finditer(r"->\s*Call\s*\(", source.mask):
            close = match_forward(source.mask, call.end() - 1)
            arguments = split_top(source.code[call.end():close])
            found.append(Site(source, call.start(), receiver_text(source.mask, source.code, call.start()),
                              re.sub(r"\s+", " ", arguments[0])))
    return found


def scan(top=TOP, folders=None):
    """The library's call sites, each with what it makes or why that is not known."""
    library = Library(top, folders)
    scanner = Scanner(library)
    found = sites(library)
    for site in found:
        receiver = Expr(site.receiver, site.source, site.position)
        operation = Expr(site.operation, site.source, site.position)
        scanner.steps = 0
        try:
            pairs = scanner.resolve((receiver, operation))
        except Unresolved as problem:
            site.problem = str(problem)
            continue
        for (interface, wrap, _), (number, _, origin) in pairs:
            if number == NO_OPERATION:
                continue
            if wrap not in ("J", "U") or not isinstance(interface, str):
                site.problem = f"a receiver that is no interface the host hands out: {site.receiver}"
            elif not isinstance(number, int) or isinstance(number, bool):
                site.problem = f"an operation that is no number: {site.operation}"
            else:
                (site.made if wrap == "J" else site.unjournalled).add((interface, number))
                source, position = origin or (site.source, site.position)
                site.origins.setdefault((interface, number), set()).add(f"{source.relative}:{source.line(position)}")
    return found


def made(top=TOP, folders=None):
    """{(interface, operation): {places}} of the journalled calls the library
    makes (each place where the library names the operation: the call, or
    the call of a helper that hands it on), and the sites not followed."""
    found, unresolved = {}, []
    for site in scan(top, folders):
        if site.problem:
            unresolved.append(site)
        for call in site.made:
            found.setdefault(call, set()).update(site.origins[call])
    return found, unresolved


def main(arguments):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--sites", action="store_true", help="name the places that name each operation")
    parser.add_argument("--unresolved", action="store_true", help="list the sites not followed, and fail on one")
    options = parser.parse_args(arguments)
    calls, unresolved = made()
    if options.unresolved:
        for site in unresolved:
            print(f"{site.where()}: {site.receiver}->Call({site.operation}, ...): {site.problem}")
        print(f"{len(unresolved)} site(s) not followed")
        return 1 if unresolved else 0
    for call in sorted(calls):
        print(f"{call[0]} {call[1]}" + (": " + ", ".join(sorted(calls[call])) if options.sites else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
