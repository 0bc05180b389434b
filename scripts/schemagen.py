#!/usr/bin/env python3
"""Writes the generated units of class schemas.

A schema file declares, once, what the host object model must know of a set
of classes: names, parents, kinds, attributes with kind, flags, referenced
class and default, factories, wrapped host operations and abstract
operations. From it this script writes CamUI_<Schema>_SchemaRegistrant.hxx
(class-id and factory declarations and a CAMUI_CLASS_<Class> macro that a
class places first in its body) and the matching .cxx (statics, attribute
tables, registrants, callbacks, wrappers, setters, factories and abstract
stubs). The schema Velkor::CamUI::<Schema> lives in CamUI_<Schema>.schema,
so the build knows the names of its units from the file alone; one run takes
every schema of a folder: schemagen.py --out FOLDER CamUI_A.schema ...

A setter of a reference converts the referenced class to the object model's
object, which takes the class's definition: the generated unit includes the
header that defines each class its attributes refer to, found among the
headers of the include roots given with --headers ROOT[:SUB,SUB...] (only
those subfolders of ROOT, when named; the first root that defines a class
has it), so that the unit compiles on its own.

Schema syntax, one statement a line, '#' starts a comment:

    schema Velkor::CamUI::Cstd
    include frameset/Widgets.hxx          header the generated .cxx needs
    interface IPreview                    not registered; abstract stubs only
      abstract void DisplayPreview()
    class LabelCi
      name Velkor::CamUI::LabelCi         optional; default Velkor::CamUI::<class>
      parent Velkor::UICOMP
      kind 0x1200
      nosize                              the host never allocates it itself
      attr m_label string 0x201
      attr m_items object[] 0x10201 refers Velkor::UICOMP
      attr m_point double[3] 0x1
      attr m_visible logical 0x1 default true
      attr m_list pointer 0x1 type CAM_items_list_s*
      implements init destroy ask_properties set_property
      factory Create(char* key) -> InitCreate
      factory CreateShown(int tag) -> InitCreate exported
      abstract void ClearParentBuilders()

Every class id is exported; a factory is exported only where its line says
so, and a class's other members where its header declares it CAMUI_EXPORT.
"""

import argparse
import os
import re
import sys
from dataclasses import dataclass, field

KINDS = {
    # name: (code, c++ type, size in bytes)
    "logical": (0x0, "bool", 1),
    "short": (0x2, "short", 2),
    "int": (0x3, "int", 4),
    "object": (0x4, None, 8),
    "double": (0x6, "double", 8),
    "tag": (0x9, "::Velkor::OM::tag_t", 4),
    "string": (0xD, "char*", 8),
    "callback": (0xE, "::Velkor::OM::Callback", 8),
    "pointer": (0xF, "void*", 8),
}

WRAPPERS = {
    "init": ("void init(::Velkor::OM::MethodicObject* data)", "void implement_init(::Velkor::OM::MethodicObject* data)",
             "{base}::init(data);\n    implement_init(data);"),
    "keyboard_focus_notify": (
        "void keyboard_focus_notify(::Velkor::OM::Object* child, bool gained)",
        "void implement_keyboard_focus_notify(::Velkor::OM::Object* child, bool gained)",
        "{base}::keyboard_focus_notify(child, gained);\n    implement_keyboard_focus_notify(child, gained);"),
    "ask_properties": ("void ask_properties(::Velkor::Property::List* list)",
                       "void implement_ask_properties(::Velkor::Property::List* list)",
                       "{base}::ask_properties(list);\n    implement_ask_properties(list);"),
    "set_property": ("void set_property(const ::Velkor::Property::Value* value)",
                     "void implement_set_property(const ::Velkor::Property::Value* value)",
                     "{base}::set_property(value);\n    implement_set_property(value);"),
    "focus_notify": ("void focus_notify(::Velkor::OM::Object* child, bool gained)",
                     "void implement_focus_notify(::Velkor::OM::Object* child, bool gained)",
                     "implement_focus_notify(child, gained);\n    {base}::focus_notify(child, gained);"),
    "destroy": ("void cascade_destroy()", "void implement_destroy()",
                "::Velkor::CamUI::DestroyThenBase([this] {{ implement_destroy(); }},\n"
                "                                      [this] {{ {base}::cascade_destroy(); }});"),
}


class SchemaError(Exception):
    pass


@dataclass
class Attribute:
    name: str
    kind: str
    count: int  # 0 single, N fixed, -1 variable
    flags: int
    refers: str = ""
    default: str = ""
    ctype: str = ""
    ordinal: int = 0

    @property
    def code(self):
        return KINDS[self.kind][0]

    @property
    def element_type(self):
        if self.ctype:
            return self.ctype
        if self.kind == "object":
            return "::" + self.refers + "*" if self.refers else "::Velkor::OM::Object*"
        return KINDS[self.kind][1]

    @property
    def size(self):
        return 8 if self.count == -1 else KINDS[self.kind][2]

    @property
    def type_word(self):
        high = 0xFFFF if self.count == -1 else self.count
        return (high << 16) | self.code

    @property
    def owned(self):
        return bool(self.flags & 0x10000)

    @property
    def short(self):
        return self.name[2:] if self.name.startswith("m_") else self.name


@dataclass
class Operation:
    returns: str
    name: str
    params: list  # [(type, name)]
    const: bool = False


@dataclass
class Factory:
    name: str
    params: list
    target: str
    exported: bool = False


@dataclass
class ClassDecl:
    name: str
    interface: bool = False
    qualified: str = ""
    parent: str = ""
    kind: int = 0x1200
    nosize: bool = False
    aliases: list = field(default_factory=list)
    attributes: list = field(default_factory=list)
    wrappers: list = field(default_factory=list)
    factories: list = field(default_factory=list)
    abstracts: list = field(default_factory=list)
    version: int = 0
    line: int = 0

    @property
    def namespace(self):
        return self.qualified.rsplit("::", 1)[0]

    @property
    def base(self):
        return "::" + self.parent


@dataclass
class Schema:
    name: str = ""
    aliases: list = field(default_factory=list)
    includes: list = field(default_factory=list)
    classes: list = field(default_factory=list)

    def registered(self):
        return [c for c in self.classes if not c.interface]

    @property
    def unit(self):
        short = self.name.split("::")[-1]
        return "CamUI_" + short + "_SchemaRegistrant"


def split_params(text):
    text = text.strip()
    if not text:
        return []
    params = []
    for part in text.split(","):
        match = re.match(r"^(.*?[\s\*&])([A-Za-z_]\w*)$", part.strip())
        if not match or not match.group(1).strip():
            raise SchemaError("parameter needs a type and a name: " + part.strip())
        params.append((match.group(1).strip(), match.group(2)))
    return params


def parse_operation(text):
    match = re.match(r"^(.+?)\s+([A-Za-z_]\w*)\s*\((.*)\)\s*(const)?$", text)
    if not match:
        raise SchemaError("cannot read operation: " + text)
    return Operation(match.group(1).strip(), match.group(2), split_params(match.group(3)), bool(match.group(4)))


def parse_attribute(words):
    if len(words) < 3:
        raise SchemaError("attr needs a name, a kind and flags")
    name, kind_text, flags = words[0], words[1], int(words[2], 0)
    match = re.match(r"^(\w+)(?:\[(\d*)\])?$", kind_text)
    if not match or match.group(1) not in KINDS:
        raise SchemaError("unknown attribute kind: " + kind_text)
    count = 0
    if match.group(2) is not None:
        count = int(match.group(2)) if match.group(2) else -1
    attribute = Attribute(name, match.group(1), count, flags)
    rest = words[3:]
    while rest:
        key = rest.pop(0)
        if not rest:
            raise SchemaError("attr option without a value: " + key)
        value = rest.pop(0)
        if key == "refers":
            attribute.refers = value
        elif key == "default":
            attribute.default = value
        elif key == "type":
            attribute.ctype = value
        else:
            raise SchemaError("unknown attr option: " + key)
    if attribute.kind == "object" and not attribute.refers and not attribute.ctype:
        attribute.refers = ""
    if attribute.kind == "logical" and attribute.default not in ("", "true", "false"):
        raise SchemaError("logical default must be true or false: " + attribute.name)
    return attribute


def parse(text):
    schema = Schema()
    current = None
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        keyword, _, rest = line.partition(" ")
        rest = rest.strip()
        try:
            if keyword == "schema":
                schema.name = rest
            elif keyword == "include":
                schema.includes.append(rest)
            elif keyword in ("class", "interface"):
                current = ClassDecl(rest, interface=(keyword == "interface"), line=number)
                current.qualified = "Velkor::CamUI::" + rest
                schema.classes.append(current)
            elif current is None:
                if keyword == "alias":
                    schema.aliases.append(rest)
                else:
                    raise SchemaError("statement outside a class: " + keyword)
            elif keyword == "name":
                current.qualified = rest
            elif keyword == "parent":
                current.parent = rest
            elif keyword == "kind":
                current.kind = int(rest, 0)
            elif keyword == "nosize":
                current.nosize = True
            elif keyword == "alias":
                current.aliases.append(rest)
            elif keyword == "attr":
                current.attributes.append(parse_attribute(rest.split()))
            elif keyword == "implements":
                for wrapper in rest.split():
                    if wrapper not in WRAPPERS:
                        raise SchemaError("unknown wrapped operation: " + wrapper)
                    current.wrappers.append(wrapper)
            elif keyword == "factory":
                match = re.match(r"^(\w+)\s*\((.*)\)\s*->\s*([\w:]+)(\s+exported)?$", rest)
                if not match:
                    raise SchemaError("factory needs NAME(PARAMS) -> TARGET [exported]")
                current.factories.append(Factory(match.group(1), split_params(match.group(2)), match.group(3),
                                                 bool(match.group(4))))
            elif keyword == "abstract":
                current.abstracts.append(parse_operation(rest))
            else:
                raise SchemaError("unknown statement: " + keyword)
        except ValueError as error:
            raise SchemaError("line %d: not a number: %s" % (number, error)) from None
        except SchemaError as error:
            raise SchemaError("line %d: %s" % (number, error)) from None
    if not schema.name:
        raise SchemaError("no schema name")
    for decl in schema.classes:
        if not decl.interface and not decl.parent:
            raise SchemaError("line %d: class %s has no parent" % (decl.line, decl.name))
    number_attributes(schema)
    return schema


def number_attributes(schema):
    ordinal = 0
    for decl in schema.registered():
        for attribute in decl.attributes:
            attribute.ordinal = ordinal
            ordinal += 1
    for position, decl in enumerate(schema.registered()):
        decl.version = 0x80000000 + ordinal + position



CLASS_DEFINITION = re.compile(r"\b(?:class|struct)\s+(?:[A-Z_]+\s+)?([A-Za-z_]\w*)(?:\s+final)?\s*(?::[^;{]*)?\{$")
NAMESPACE_OPENING = re.compile(r"\bnamespace\s+([\w:]+)\s*\{$")
CODE_NOISE = re.compile(r'//.*|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'')


class HeaderIndex:
    """Which header of the include roots defines a class at namespace scope.
    The roots are searched in the order given: a class that the library's own
    folders define (the 32-bit flavour's tool displays) is theirs, whatever
    a host header defines under that name."""

    def __init__(self, roots):
        self.roots = []
        for root in roots:
            folder, _, subfolders = root.partition(":")
            tops = [os.path.join(folder, sub) for sub in subfolders.split(",")] if subfolders else [folder]
            self.definitions = {}
            for top in tops:
                for directory, _, files in os.walk(top):
                    for name in sorted(files):
                        if name.endswith(".hxx"):
                            path = os.path.join(directory, name)
                            self.read(path, os.path.relpath(path, folder))
            self.roots.append(self.definitions)

    def read(self, path, include):
        # What each open brace opened: a namespace's names, or None for anything else.
        opened = []
        with open(path, encoding="utf-8", errors="replace") as header:
            text = CODE_NOISE.sub("", re.sub(r"/\*.*?\*/", "", header.read(), flags=re.S))
        # What stands before a brace since the last brace or semicolon says what it opens.
        start = 0
        for token in re.finditer(r"[{};]", text):
            if token.group() == "}":
                if opened:
                    opened.pop()
            elif token.group() == "{":
                before = text[start:token.end()]
                namespace = NAMESPACE_OPENING.search(before)
                definition = CLASS_DEFINITION.search(before)
                if namespace:
                    opened.append(namespace.group(1))
                else:
                    if definition and all(entry is not None for entry in opened):
                        qualified = "::".join(opened + [definition.group(1)])
                        self.definitions.setdefault(qualified, []).append(include)
                    opened.append(None)
            start = token.end()

    def header_of(self, qualified):
        """The include path of the header that defines QUALIFIED; raises where none or several do."""
        found = []
        for definitions in self.roots:
            found = sorted(set(definitions.get(qualified, [])))
            if found:
                break
        if len(found) != 1:
            raise SchemaError("%s: %s" % (qualified, "defined in " + ", ".join(found) if found
                                          else "no header of the include roots defines it")
                              + "; name its header with an include line")
        return found[0]


def referenced_headers(schema, index):
    """The headers defining the classes the schema's reference attributes name."""
    own = {decl.qualified for decl in schema.classes}
    headers = []
    for decl in schema.registered():
        for attribute in decl.attributes:
            if attribute.kind != "object" or not attribute.refers or attribute.ctype or attribute.refers in own:
                continue
            header = index.header_of(attribute.refers)
            if header not in headers:
                headers.append(header)
    return headers


def member_order(decl):
    """Members as the object holds them: 8-byte ones first, then 4, 2 and 1."""
    return sorted(decl.attributes, key=lambda a: -a.size)


def member_declaration(attribute):
    element = attribute.element_type
    if attribute.count == -1:
        return "::Velkor::OM::VariableArray<%s> %s;" % (element, attribute.name)
    if attribute.count > 0:
        return "%s %s[%d];" % (element, attribute.name, attribute.count)
    return "%s %s;" % (element, attribute.name)


def setter_declarations(attribute):
    element = attribute.element_type
    name = attribute.name
    if attribute.count == -1:
        value = "const char*" if attribute.kind == "string" else element
        return ["void set_%s(int index, %s value);" % (name, value),
                "void set_%s_length(int length);" % name]
    if attribute.count > 0 and attribute.kind == "object" and attribute.owned:
        return ["void set_%s(int index, %s value);" % (name, element)]
    if attribute.count > 0 and attribute.kind == "string":
        return ["void set_%s(int index, const char* value);" % name]
    if attribute.count > 0:
        return ["void set_%s(const %s (&value)[%d]);" % (name, element, attribute.count)]
    value = "const char*" if attribute.kind == "string" else element
    return ["void set_%s(%s value);" % (name, value)]


def log_then(statement):
    return "    if (!(GetOmFlags() & 0x4))\n        OM__log(this);\n" + statement


def setter_definitions(decl, attribute):
    cls = decl.name
    name = attribute.name
    att = name + "AttId"
    element = attribute.element_type
    out = []
    if attribute.count == -1:
        value = "const char*" if attribute.kind == "string" else element
        if attribute.kind == "object" and attribute.owned:
            store = "    ::Velkor::OM::PointerVla::SetSubObjectPointerValue(this, %s, index, value);\n" % att
        elif attribute.kind == "object":
            store = "    ::Velkor::OM::PointerVla::SetPointerValue(this, %s, index, value);\n" % att
        elif attribute.kind == "string":
            store = log_then("    char* old = %s.data[index];\n    %s.data[index] = OM_create_string(value);\n"
                             "    OM__delete_string(old);\n" % (name, name))
        else:
            store = log_then("    %s.data[index] = value;\n" % name)
        out.append(
            "void %s::set_%s(int index, %s value)\n{\n"
            "    const int length = %s.length;\n"
            "    if (index < 0 || index > length)\n"
            "        ::Velkor::OM::ThrowIndexOutOfRange(index, 0, -1);\n"
            "    if (index == length)\n"
            "        OM_set_array_length(this, %s, length + 1);\n%s}\n"
            % (cls, name, value, name, att, store))
        out.append("void %s::set_%s_length(int length)\n{\n    OM_vset_array_length(this, %s, length);\n}\n"
                   % (cls, name, att))
        return out
    if attribute.count > 0 and attribute.kind == "object" and attribute.owned:
        # An owned element takes its owner like a variable array's element.
        out.append("void %s::set_%s(int index, %s value)\n{\n"
                   "    ::Velkor::OM::PointerVla::SetSubObjectPointerValue(this, %s, index, value);\n}\n"
                   % (cls, name, element, att))
        return out
    if attribute.count > 0 and attribute.kind == "string":
        # Each entry is a string of its own, made and released like a single one.
        out.append("void %s::set_%s(int index, const char* value)\n{\n"
                   "    if (index < 0 || index >= %d)\n"
                   "        ::Velkor::OM::ThrowIndexOutOfRange(index, 0, %d);\n%s}\n"
                   % (cls, name, attribute.count, attribute.count,
                      log_then("    char* old = %s[index];\n    %s[index] = OM_create_string(value);\n"
                               "    OM__delete_string(old);\n" % (name, name))))
        return out
    if attribute.count > 0:
        out.append("void %s::set_%s(const %s (&value)[%d])\n{\n%s}\n"
                   % (cls, name, element, attribute.count,
                      log_then("    for (int i = 0; i < %d; ++i)\n        %s[i] = value[i];\n"
                               % (attribute.count, name))))
        return out
    if attribute.kind == "object":
        call = "SetReferencedSubObject" if attribute.owned else "SetReferencedObject"
        out.append("void %s::set_%s(%s value)\n{\n    ::Velkor::OM::%s(this, %s, value);\n}\n"
                   % (cls, name, element, call, att))
    elif attribute.kind == "pointer":
        out.append("void %s::set_%s(%s value)\n{\n    OM_set_pointer(this, %s, value);\n}\n"
                   % (cls, name, element, att))
    elif attribute.kind == "string":
        out.append("void %s::set_%s(const char* value)\n{\n%s}\n"
                   % (cls, name, log_then("    char* old = %s;\n    %s = OM_create_string(value);\n"
                                          "    OM__delete_string(old);\n" % (name, name))))
    else:
        out.append("void %s::set_%s(%s value)\n{\n%s}\n"
                   % (cls, name, element, log_then("    %s = value;\n" % name)))
    return out


def forward_declarations(schema):
    names = set()
    for decl in schema.classes:
        for attribute in decl.attributes:
            if attribute.kind == "object" and attribute.refers and not attribute.ctype:
                names.add(attribute.refers)
        for factory in decl.factories:
            for ptype, _ in factory.params:
                names.update(re.findall(r"Velkor(?:::\w+)+", ptype))
        names.add(decl.qualified)
    lines = []
    for qualified in sorted(names):
        namespace, _, cls = qualified.rpartition("::")
        lines.append("namespace %s {\nclass %s;\n}" % (namespace, cls))
    return lines


def macro(decl):
    lines = ["public:"]
    lines.append("static int& ThisClassId;")
    for attribute in decl.attributes:
        lines.append("static ::Velkor::OM::AttributeId %sAttId;" % attribute.name)
    lines.append("static ::Velkor::OM::Object* Create%sCallback(void* memory, int memoryType, void* owner);"
                 % decl.name)
    if not decl.nosize:
        lines.append("static std::uint64_t SizeOf%sCallback(void* unused);" % decl.name)
    for wrapper in decl.wrappers:
        lines.append(WRAPPERS[wrapper][0] + " override;")
        if wrapper == "destroy":
            lines.append("void destroy() override;")
    for attribute in decl.attributes:
        lines.extend(setter_declarations(attribute))
    lines.append("protected:")
    lines.append("%s(int memoryType, void* owner);" % decl.name)
    for wrapper in decl.wrappers:
        lines.append(WRAPPERS[wrapper][1] + ";")
    for attribute in member_order(decl):
        lines.append(member_declaration(attribute))
    lines.append("private:")
    lines.append("friend struct ::%s::generated::%s_Schema;" % (decl.namespace, decl.name))
    return "#define CAMUI_CLASS_%s \\\n" % decl.name + " \\\n".join("    " + l for l in lines) + "\n"


def params_text(params, names=True):
    if names:
        return ", ".join("%s %s" % p for p in params)
    return ", ".join(t for t, _ in params)


def write_header(schema):
    out = ["// Generated from the class schema %s. Do not edit." % schema.name,
           "#pragma once", "", "#include <cstdint>", "", '#include "framework/CamUI_Export.hxx"',
           '#include "kernos/OM.hxx"', ""]
    out.extend(forward_declarations(schema))
    out.append("namespace Velkor::Property {\nclass List;\nclass Value;\n}")
    out.append("")
    out.append("// A class places CAMUI_CLASS(<Class>) first in its body.")
    out.append("#ifndef CAMUI_CLASS\n#define CAMUI_CLASS(Class) CAMUI_CLASS_##Class\n#endif")
    out.append("")
    for decl in schema.classes:
        if decl.interface:
            continue
        ns = decl.namespace
        out.append("namespace %s {" % ns)
        out.append("extern CAMUI_EXPORT int %sClassId;" % decl.name)
        if decl.factories:
            out.append("struct %sFactory {" % decl.name)
            for factory in decl.factories:
                out.append("    %sstatic %s* %s(%s);" % ("CAMUI_EXPORT " if factory.exported else "", decl.name,
                                                       factory.name, params_text(factory.params)))
            out.append("};")
        out.append("namespace generated {\nstruct %s_Schema;\n}" % decl.name)
        out.append("} // namespace %s" % ns)
        out.append("")
        out.append(macro(decl))
    return "\n".join(out) + "\n"


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_source(schema, header_name, folder, index=None):
    out = ["// Generated from the class schema %s. Do not edit." % schema.name, ""]
    out.append('#include "%s"' % header_name)
    out.append("")
    # Each class is declared by its hand-written unit beside the schema.
    for decl in schema.classes:
        out.append('#include "%s/CamUI_%s.hxx"' % (folder, decl.name))
    out.append("#include <new>")
    out.append("")
    out.append('#include "framework/SchemaSupport.hxx"')
    out.append('#include "kernos/Error.hxx"')
    for include in schema.includes:
        out.append('#include "%s"' % include)
    own = {'%s/CamUI_%s.hxx' % (folder, decl.name) for decl in schema.classes}
    for include in referenced_headers(schema, index) if index else []:
        if include not in own and include not in schema.includes:
            out.append('#include "%s"' % include)
    out.append("")
    out.append('#pragma GCC diagnostic ignored "-Winvalid-offsetof"')
    out.append("")
    for decl in schema.classes:
        out.extend(class_source(schema, decl))
    return "\n".join(out) + "\n"


def abstract_stub(schema, decl, operation):
    params = params_text(operation.params, names=False)
    if decl.interface:
        subject = "dynamic_cast<const ::Velkor::OM::Object*>(this)"
    else:
        subject = "static_cast<const ::Velkor::OM::Object*>(this)"
    # The unit's name, not __FILE__: a path of the build folder would make
    # the unit differ between the two flavours' build folders, which share
    # compiled batches through the compiler cache.
    return ("%s %s::%s(%s)%s\n{\n"
            "    const ::Velkor::OM::Object* object = %s;\n"
            "    const char* className = object ? OM_ask_class_name(object->GetClassId()) : nullptr;\n"
            "    ERROR_raise(\"%s.cxx\", __LINE__, 580203,\n"
            "                \"Attempt to invoke abstract method %s::%s on &%%p of class %%s\",\n"
            "                static_cast<const void*>(this), className ? className : \"\");\n"
            "}\n" % (operation.returns, decl.name, operation.name, params, " const" if operation.const else "",
                     subject, schema.unit, decl.name, operation.name))


def class_source(schema, decl):
    out = ["namespace %s {" % decl.namespace, ""]
    if decl.interface:
        for operation in decl.abstracts:
            out.append(abstract_stub(schema, decl, operation))
        out.append("} // namespace %s\n" % decl.namespace)
        return out
    cls = decl.name
    out.append("CAMUI_EXPORT int %sClassId = 0;" % cls)
    out.append("int& %s::ThisClassId = %sClassId;" % (cls, cls))
    for attribute in decl.attributes:
        out.append("::Velkor::OM::AttributeId %s::%sAttId;" % (cls, attribute.name))
    out.append("")
    # The attribute table, in member order; ordinals carry the declaration order.
    out.append("namespace generated {")
    out.append("struct %s_Schema {" % cls)
    for attribute in decl.attributes:
        if attribute.refers:
            out.append("    static constexpr const char* %sRefers[] = {%s};" % (attribute.name, c_string(attribute.refers)))
        if attribute.default:
            out.append("    static constexpr %s %sDefault = %s;" % (attribute.element_type, attribute.name,
                                                                       attribute.default))
    if decl.attributes:
        out.append("    static ::Velkor::OM::ClassAttributeStruct attributes[%d];" % len(decl.attributes))
    out.append("};")
    if decl.attributes:
        out.append("::Velkor::OM::ClassAttributeStruct %s_Schema::attributes[%d] = {" % (cls, len(decl.attributes)))
        for attribute in member_order(decl):
            refers = "%sRefers" % attribute.name if attribute.refers else "nullptr"
            default = "&%sDefault" % attribute.name if attribute.default else "nullptr"
            count = ((1 if attribute.refers else 0) << 16) | (1 if attribute.default else 0)
            out.append("    {&%sClassId, &%s::%sAttId, %s, nullptr, %s, %s, {nullptr, nullptr, nullptr}, {0, -1, -1},"
                       % (cls, cls, attribute.name, c_string(attribute.name), default, refers))
            out.append("     0x%08Xu, 0u, static_cast<std::uint32_t>(offsetof(%s, %s)), 0x%Xu, 0u, 0x%08Xu, 0x%Xu},"
                       % (0x80000000 + attribute.ordinal, cls, attribute.name, attribute.flags, attribute.type_word,
                          count))
        out.append("};")
    out.append("} // namespace generated")
    out.append("")
    out.append("%s::%s(int memoryType, void* owner) : %s(memoryType, owner) {}" % (cls, cls, decl.base))
    out.append("")
    out.append("::Velkor::OM::Object* %s::Create%sCallback(void* memory, int memoryType, void* owner)\n{\n"
               "    if (!memory)\n        return nullptr;\n    return new (memory) %s(memoryType, owner);\n}\n"
               % (cls, cls, cls))
    if not decl.nosize:
        out.append("std::uint64_t %s::SizeOf%sCallback(void*)\n{\n    return sizeof(%s);\n}\n" % (cls, cls, cls))
    for wrapper in decl.wrappers:
        signature = WRAPPERS[wrapper][0].replace(" ", " %s::" % cls, 1)
        body = WRAPPERS[wrapper][2].format(base=decl.base)
        out.append("%s\n{\n    %s\n}\n" % (signature, body))
        if wrapper == "destroy":
            out.append("void %s::destroy()\n{\n    cascade_destroy();\n}\n" % cls)
    for attribute in decl.attributes:
        out.extend(setter_definitions(decl, attribute))
    for factory in decl.factories:
        args = ", ".join(name for _, name in factory.params)
        if factory.target == "InitCreate":
            call = "object->InitCreate(%s);" % args
        elif factory.target == "post_init":
            call = "object->post_init();"
        else:
            call = "%s(%s);" % (factory.target, ", ".join(["object"] + [n for _, n in factory.params]))
        # The factory owns what it made until the body has run: a body that
        # raises leaves nothing half made behind.
        out.append("%s* %sFactory::%s(%s)\n{\n"
                   "    auto* object = static_cast<%s*>(::Velkor::OM::ObjectFactory::CreateObject(%sClassId, 1, nullptr));\n"
                   "    if (!object)\n        return nullptr;\n"
                   "    ::Velkor::CamUI::RunCreationBody(object, [&] { %s });\n    return object;\n}\n"
                   % (cls, cls, factory.name, params_text(factory.params), cls, cls, call))
    for operation in decl.abstracts:
        out.append(abstract_stub(schema, decl, operation))
    out.append("} // namespace %s\n" % decl.namespace)
    # Registration runs while the library loads; the holder lives until unload.
    aliases = "nullptr"
    if decl.aliases:
        out.append("static const char* const %sAliases[] = {%s};" % (cls, ", ".join(c_string(a) for a in decl.aliases)))
        aliases = "%sAliases" % cls
    schema_aliases = "nullptr"
    if schema.aliases:
        out.append("static const char* const %sSchemaAliases[] = {%s};"
                   % (cls, ", ".join(c_string(a) for a in schema.aliases)))
        schema_aliases = "%sSchemaAliases" % cls
    table = "::%s::generated::%s_Schema::attributes" % (decl.namespace, cls) if decl.attributes else "nullptr"
    size = "&::%s::SizeOf%sCallback" % (decl.qualified, cls) if not decl.nosize else "nullptr"
    out.append("static ::Velkor::CamUI::ClassRegistrantHolder %sRegistrantHolder(" % cls)
    out.append("    %s, %du, %s, &::%s::%sClassId, 0x%08Xu, 0x%Xu, %du, %s," % (
        c_string(decl.qualified), len(decl.aliases), aliases, decl.namespace, cls, decl.version, decl.kind,
        len(decl.attributes), table))
    out.append("    %s, %s, %du, %s, 0u, &::%s::Create%sCallback, %s, nullptr, nullptr);" % (
        c_string(decl.parent), c_string(schema.name),
        len(schema.aliases), schema_aliases, decl.qualified, cls, size))
    out.append("")
    return out


def unit_of_file(path):
    """The unit the build expects of a schema file: CamUI_<Class>.schema gives CamUI_<Class>_SchemaRegistrant."""
    return os.path.basename(path).rsplit(".", 1)[0] + "_SchemaRegistrant"


def read_schema(path):
    with open(path, encoding="utf-8") as source:
        schema = parse(source.read())
    if schema.unit != unit_of_file(path):
        raise SchemaError("schema %s belongs in CamUI_%s.schema, the file the build names its unit after"
                          % (schema.name, schema.name.split("::")[-1]))
    return schema


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("schemas", nargs="+", metavar="schema")
    parser.add_argument("--out", required=True, help="folder of the generated units")
    parser.add_argument("--headers", action="append", default=[], metavar="ROOT[:SUB,...]",
                        help="an include root whose headers define the classes the schemas refer to")
    options = parser.parse_args()
    index = HeaderIndex(options.headers) if options.headers else None
    # Every schema is read before any unit is written: one bad schema writes nothing.
    schemas = []
    for path in options.schemas:
        try:
            schemas.append((path, read_schema(path)))
        except SchemaError as error:
            sys.exit("%s: %s" % (path, error))
    units = []
    for path, schema in schemas:
        header = schema.unit + ".hxx"
        directory = os.path.dirname(os.path.abspath(path))
        # The 32-bit flavour's own schema of a class (FOLDER/build32/) describes a
        # class of FOLDER, whose header it shares; a schema with its header beside
        # it (a test's own class) stays where it is.
        if os.path.basename(directory) == "build32" and not os.path.exists(
                os.path.join(directory, schema.unit.replace("_SchemaRegistrant", "") + ".hxx")):
            directory = os.path.dirname(directory)
        folder = os.path.basename(directory)
        try:
            units.append((header, write_header(schema), schema.unit + ".cxx",
                          write_source(schema, header, folder, index)))
        except SchemaError as error:
            sys.exit("%s: %s" % (path, error))
    for header, header_text, source, source_text in units:
        write_if_changed("%s/%s" % (options.out, header), header_text)
        write_if_changed("%s/%s" % (options.out, source), source_text)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as existing:
            if existing.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as target:
        target.write(text)


if __name__ == "__main__":
    main()
