"""The schema generator, judged by the unit it writes."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
sys.path.insert(0, SCRIPTS)

import schemagen  # noqa: E402

# One row of a generated attribute table.
ROW = re.compile(
    r'\{&(?P<cls>\w+)ClassId,\s*&\w+::(?P<att>\w+)AttId,\s*"(?P<name>\w+)",\s*nullptr,\s*(?P<default>[&\w]+),'
    r'\s*(?P<refers>\w+),\s*\{nullptr, nullptr, nullptr\},\s*\{0, -1, -1\},'
    r'\s*0x(?P<ordinal>[0-9A-F]+)u,\s*0u,\s*static_cast<std::uint32_t>\(offsetof\(\w+, (?P<member>\w+)\)\),'
    r'\s*0x(?P<flags>[0-9A-F]+)u,\s*0u,\s*0x(?P<type>[0-9A-F]+)u,\s*0x(?P<count>[0-9A-F]+)u\}')

# The start of a class registrant: name, version, kind, attribute count, table, parent, schema.
REGISTRANT = re.compile(
    r'ClassRegistrantHolder \w+RegistrantHolder\(\s*"(?P<name>[\w:]+)",\s*\d+u,\s*\w+,\s*&[\w:]+,'
    r'\s*0x(?P<version>[0-9A-F]+)u,\s*0x(?P<kind>[0-9A-F]+)u,\s*(?P<count>\d+)u,\s*(?P<table>[\w:]+),'
    r'\s*"(?P<parent>[\w:]+)",\s*"(?P<schema>[\w:]+)"')


def generate(text):
    schema = schemagen.parse(text)
    return schemagen.write_header(schema), schemagen.write_source(schema, "Unit.hxx", "framework")


def rows(source, cls):
    return [match for match in ROW.finditer(source) if match.group("cls") == cls]


def registrants(source):
    return {match.group("name"): match for match in REGISTRANT.finditer(source)}


def schema_text(*classes, name="Velkor::CamUI::Sample"):
    return "schema %s\n" % name + "".join(classes)


def class_text(name, *attributes, parent="Velkor::UICOMP"):
    return "class %s\n  parent %s\n  kind 0x1200\n" % (name, parent) + "".join("  %s\n" % a for a in attributes)


class NumberingTest(unittest.TestCase):
    def test_ordinals_and_versions_count_through_the_unit(self):
        first = class_text("First", *("attr m_value%d int 0x1" % i for i in range(19)))
        second = class_text("Second", "attr m_a int 0x1", "attr m_b int 0x1", "attr m_c int 0x1")
        interface = "interface IThing\n  abstract void Do()\n"
        third = class_text("Third")
        _, source = generate(schema_text(first, interface, second, third))

        self.assertEqual([int(r.group("ordinal"), 16) for r in rows(source, "First")],
                         list(range(0x80000000, 0x80000013)))
        self.assertEqual([int(r.group("ordinal"), 16) for r in rows(source, "Second")],
                         [0x80000013, 0x80000014, 0x80000015])
        found = registrants(source)
        # An interface is not registered and takes no position.
        self.assertEqual(sorted(found), ["Velkor::CamUI::First", "Velkor::CamUI::Second", "Velkor::CamUI::Third"])
        self.assertEqual(found["Velkor::CamUI::First"].group("version"), "80000016")
        self.assertEqual(found["Velkor::CamUI::Second"].group("version"), "80000017")
        self.assertEqual(found["Velkor::CamUI::Third"].group("version"), "80000018")
        self.assertEqual(found["Velkor::CamUI::Third"].group("count"), "0")
        self.assertEqual(found["Velkor::CamUI::Third"].group("table"), "nullptr")
        for match in found.values():
            self.assertEqual(match.group("schema"), "Velkor::CamUI::Sample")

    def test_lone_class_without_attributes(self):
        _, source = generate(schema_text(class_text("Alone", parent="Velkor::OM::MethodicObject"),
                                         name="Velkor::CamUI::Alone"))
        match = registrants(source)["Velkor::CamUI::Alone"]
        self.assertEqual(match.group("version"), "80000000")
        self.assertEqual(match.group("parent"), "Velkor::OM::MethodicObject")
        self.assertEqual(match.group("schema"), "Velkor::CamUI::Alone")

    def test_one_class_schema_registers_its_own_name(self):
        # Named after its class it gives the class's name; a base may live in a schema of another name.
        for schema in ("Velkor::CamUI::Item", "Velkor::CamUI::ItemBase"):
            _, source = generate(schema_text(class_text("Item", "attr m_x int 0x1"), name=schema))
            self.assertEqual(registrants(source)["Velkor::CamUI::Item"].group("schema"), schema)


class MemberOrderTest(unittest.TestCase):
    ATTRIBUTES = (
        "attr m_flag logical 0x1",
        "attr m_count int 0x1",
        "attr m_owned object 0x10001 refers Velkor::UICOMP",
        "attr m_small short 0x1",
        "attr m_ids int[] 0x201",
        "attr m_tag tag 0x1",
        "attr m_point double[3] 0x1",
        "attr m_on logical 0x1 default true",
        "attr m_text string 0x201",
        "attr m_pair short[2] 0x1",
    )

    def test_table_runs_from_wide_members_to_narrow_ones(self):
        header, source = generate(schema_text(class_text("Mixed", *self.ATTRIBUTES)))
        table = [(r.group("name"), int(r.group("ordinal"), 16) - 0x80000000) for r in rows(source, "Mixed")]
        self.assertEqual(table, [("m_owned", 2), ("m_ids", 4), ("m_point", 6), ("m_text", 8),
                                 ("m_count", 1), ("m_tag", 5),
                                 ("m_small", 3), ("m_pair", 9),
                                 ("m_flag", 0), ("m_on", 7)])
        for row in rows(source, "Mixed"):
            self.assertEqual(row.group("name"), row.group("member"))
            self.assertEqual(row.group("name"), row.group("att"))
        # The object holds its members in the order the table lists them.
        macro = header[header.index("#define CAMUI_CLASS_Mixed"):]
        members = macro[macro.index("protected:"):macro.index("private:")]
        declared = re.findall(r"\b(m_\w+)(?:\[\d+\])?;", members)
        self.assertEqual(declared, [name for name, _ in table])


class FixedStringArrayTest(unittest.TestCase):
    def test_each_entry_is_a_string_of_its_own_written_by_index(self):
        header, source = generate(schema_text(class_text("Texts", "attr m_names string[4] 0x201")))
        self.assertIn("void set_m_names(int index, const char* value);", header)
        body = source[source.index("void Texts::set_m_names(int index, const char* value)"):]
        body = body[:body.index("\n}\n")]
        self.assertIn("ThrowIndexOutOfRange(index, 0, 4)", body)
        self.assertIn("OM__log(this)", body)
        self.assertIn("m_names[index] = OM_create_string(value)", body)
        self.assertIn("OM__delete_string(old)", body)


class ObjectArraySetterTest(unittest.TestCase):
    def body(self, source, cls, name):
        body = source[source.index("void %s::set_%s(int index," % (cls, name)):]
        return body[:body.index("\n}\n")]

    def test_an_array_that_owns_its_elements_stores_each_as_an_owned_object(self):
        for shape in ("object[]", "object[3]"):
            with self.subTest(shape=shape):
                _, source = generate(schema_text(class_text(
                    "Owner", "attr m_items %s 0x10201 refers Velkor::UICOMP" % shape)))
                body = self.body(source, "Owner", "m_items")
                self.assertIn("::Velkor::OM::PointerVla::SetSubObjectPointerValue(this, m_itemsAttId, index, value);",
                              body)
                self.assertNotIn("SetPointerValue(", body.replace("SetSubObjectPointerValue(", ""))

    def test_an_array_of_objects_it_does_not_own_stores_plain_pointers(self):
        _, source = generate(schema_text(class_text("Lister", "attr m_items object[] 0x201 refers Velkor::UICOMP")))
        body = self.body(source, "Lister", "m_items")
        self.assertIn("::Velkor::OM::PointerVla::SetPointerValue(this, m_itemsAttId, index, value);", body)
        self.assertNotIn("SetSubObjectPointerValue", body)


class AttributeWordsTest(unittest.TestCase):
    def words(self, *attributes):
        _, source = generate(schema_text(class_text("Words", *attributes)))
        return {r.group("name"): r for r in rows(source, "Words")}

    def test_type_word_holds_array_shape_over_kind(self):
        table = self.words("attr m_text string 0x201",
                           "attr m_point double[3] 0x1",
                           "attr m_matrix double[9] 0x1",
                           "attr m_heads object[4] 0x10001 refers Velkor::UICOMP",
                           "attr m_ids int[] 0x201",
                           "attr m_items object[] 0x10201 refers Velkor::UICOMP",
                           "attr m_labels string[] 0x201")
        types = {name: row.group("type") for name, row in table.items()}
        self.assertEqual(types, {"m_text": "0000000D", "m_point": "00030006", "m_matrix": "00090006",
                                 "m_heads": "00040004", "m_ids": "FFFF0003", "m_items": "FFFF0004",
                                 "m_labels": "FFFF000D"})

    def test_flags_pass_through(self):
        table = self.words("attr m_builder object 0x4001 refers Velkor::JAX_BUILDER",
                           "attr m_tags tag[] 0x404201")
        self.assertEqual(table["m_builder"].group("flags"), "4001")
        self.assertEqual(table["m_tags"].group("flags"), "404201")

    def test_class_name_count_word(self):
        table = self.words("attr m_plain int 0x1",
                           "attr m_marker int 0x1 default -1",
                           "attr m_child object 0x10001 refers Velkor::UICOMP_button",
                           "attr m_visible logical 0x1 default true")
        counts = {name: int(row.group("count"), 16) for name, row in table.items()}
        self.assertEqual(counts, {"m_plain": 0, "m_marker": 0x1, "m_child": 0x10000, "m_visible": 0x1})
        self.assertEqual(table["m_plain"].group("default"), "nullptr")
        self.assertEqual(table["m_plain"].group("refers"), "nullptr")
        self.assertEqual(table["m_marker"].group("default"), "&m_markerDefault")
        self.assertEqual(table["m_child"].group("refers"), "m_childRefers")


class ExportTest(unittest.TestCase):
    def test_class_ids_are_exported_and_factories_only_where_marked(self):
        header, source = generate(schema_text(class_text("Shown", "factory Create() -> post_init exported",
                                                         "factory CreateQuiet(int tag) -> InitCreate")))
        self.assertIn("extern CAMUI_EXPORT int ShownClassId;", header)
        self.assertIn("CAMUI_EXPORT int ShownClassId = 0;", source)
        self.assertIn("    CAMUI_EXPORT static Shown* Create();", header)
        self.assertIn("    static Shown* CreateQuiet(int tag);", header)

    def test_a_factory_marked_otherwise_is_refused(self):
        with self.assertRaisesRegex(schemagen.SchemaError, "^line 5: factory needs"):
            schemagen.parse(schema_text(class_text("A", "factory Create() -> post_init public")))


class MalformedSchemaTest(unittest.TestCase):
    CASES = {
        "unknown attribute kind": ("class A\n  parent Velkor::UICOMP\n  attr m_x widget 0x1\n", 4),
        "class kind not a number": ("class A\n  parent Velkor::UICOMP\n  kind 0x12G0\n", 4),
        "flags not a number": ("class A\n  parent Velkor::UICOMP\n  attr m_x int one\n", 4),
        "factory without target": ("class A\n  parent Velkor::UICOMP\n  factory Create()\n", 4),
        "class without parent": ("class A\n  kind 0x1200\nclass B\n  parent Velkor::UICOMP\n", 2),
        "statement outside a class": ("attr m_x int 0x1\n", 2),
        "logical default not a truth value": ("class A\n  parent Velkor::UICOMP\n"
                                              "  attr m_x logical 0x1 default yes\n", 4),
    }

    def test_error_names_the_line(self):
        for case, (body, line) in self.CASES.items():
            with self.subTest(case):
                with self.assertRaisesRegex(schemagen.SchemaError, r"^line %d: " % line):
                    schemagen.parse("schema Velkor::CamUI::Bad\n" + body)

    def test_command_line_names_file_and_line(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "CamUI_Bad.schema")
            with open(path, "w", encoding="utf-8") as schema:
                schema.write("schema Velkor::CamUI::Bad\nclass A\n  parent Velkor::UICOMP\n  attr m_x widget 0x1\n")
            result = subprocess.run([sys.executable, os.path.join(SCRIPTS, "schemagen.py"), "--out", folder, path],
                                    capture_output=True, text=True, check=False)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("CamUI_Bad.schema: line 4: unknown attribute kind: widget", result.stderr)
            self.assertNotIn("Traceback", result.stderr)
            self.assertEqual(sorted(os.listdir(folder)), ["CamUI_Bad.schema"])


class FolderRunTest(unittest.TestCase):
    """One run writes the units of a folder's schemas, named after their files."""

    def write_schema(self, folder, short, body="class %s\n  parent Velkor::UICOMP\n", name=None):
        path = os.path.join(folder, "CamUI_%s.schema" % short)
        with open(path, "w", encoding="utf-8") as schema:
            schema.write("schema Velkor::CamUI::%s\n" % (name or short) + body % short)
        return path

    def run_generator(self, folder, *paths):
        return subprocess.run([sys.executable, os.path.join(SCRIPTS, "schemagen.py"), "--out", folder, *paths],
                              capture_output=True, text=True, check=False)

    def test_writes_every_unit_and_rewrites_only_the_changed_ones(self):
        with tempfile.TemporaryDirectory() as folder:
            paths = [self.write_schema(folder, short) for short in ("Alpha", "Beta")]
            self.assertEqual(self.run_generator(folder, *paths).returncode, 0)
            units = ["CamUI_%s_SchemaRegistrant.%s" % (short, ext)
                     for short in ("Alpha", "Beta") for ext in ("cxx", "hxx")]
            self.assertEqual(sorted(os.listdir(folder)), sorted(units + ["CamUI_Alpha.schema", "CamUI_Beta.schema"]))
            # The build recompiles what is newer than its object: an unchanged unit keeps its time.
            for unit in units:
                os.utime(os.path.join(folder, unit), (1, 1))
            self.write_schema(folder, "Beta", "class %s\n  parent Velkor::UICOMP\n  attr m_x int 0x1\n")
            self.assertEqual(self.run_generator(folder, *paths).returncode, 0)
            rewritten = sorted(unit for unit in units if os.stat(os.path.join(folder, unit)).st_mtime > 1)
            self.assertEqual(rewritten, ["CamUI_Beta_SchemaRegistrant.cxx", "CamUI_Beta_SchemaRegistrant.hxx"])

    def test_a_unit_is_the_same_text_whatever_folder_it_is_written_to(self):
        # The two flavours' build folders share compiled units through the
        # compiler cache; a path of the folder in a unit would split them.
        body = "class %s\n  parent Velkor::UICOMP\n  abstract void Do()\n"
        with tempfile.TemporaryDirectory() as top:
            os.mkdir(os.path.join(top, "framework"))
            path = self.write_schema(os.path.join(top, "framework"), "Gamma", body)
            texts = []
            for build in ("build-test", "build-32"):
                out = os.path.join(top, build, "generated")
                os.makedirs(out)
                self.assertEqual(self.run_generator(out, path).returncode, 0)
                with open(os.path.join(out, "CamUI_Gamma_SchemaRegistrant.cxx"), encoding="utf-8") as unit:
                    texts.append(unit.read())
        self.assertEqual(texts[0], texts[1])
        self.assertIn('ERROR_raise("CamUI_Gamma_SchemaRegistrant.cxx", __LINE__, 580203,', texts[0])

    def test_schema_in_a_file_of_another_name_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            good = self.write_schema(folder, "Good")
            stray = self.write_schema(folder, "Stray", name="Other")
            result = self.run_generator(folder, good, stray)
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("CamUI_Stray.schema: schema Velkor::CamUI::Other belongs in CamUI_Other.schema",
                          result.stderr)
            # One bad schema of the folder writes no unit at all.
            self.assertEqual(sorted(os.listdir(folder)), ["CamUI_Good.schema", "CamUI_Stray.schema"])

    def test_unit_is_named_after_the_file(self):
        self.assertEqual(schemagen.unit_of_file("/src/framework/CamUI_Cstd.schema"), "CamUI_Cstd_SchemaRegistrant")


class ReferencedHeadersTest(unittest.TestCase):
    """A unit includes what defines the classes its references name, so that it compiles on its own."""

    HEADERS = {
        "host/artisan/Builder.hxx": "namespace Velkor {\nclass JAX_BUILDER;\nclass JAX_BASE_BUILDER\n"
                                    "    : public OM::Object {\n    struct Inner {\n    };\n};\n}\n",
        "host/navis/Display.hxx": "namespace Velkor::CamUI {\nclass ToolDisplay {\n};\n}\n"
                                  "namespace Velkor::CamBuilder { class Ude; }\n",
        "host/artisan/Ude.hxx": "// class Ude {\nnamespace Velkor::CamBuilder {\nclass Ude : public Builder {};\n}\n",
        "src/legacy/CamUI_ToolDisplay.hxx": "namespace Velkor {\nnamespace CamUI {\nclass ToolDisplay {};\n}\n}\n",
        "src/legacy/CamUI_Twice.hxx": "namespace Velkor::CamUI {\nclass Twice {};\n}\n",
        "src/framework/CamUI_Twice.hxx": "namespace Velkor::CamUI {\nclass Twice {};\n}\n",
    }

    def generate_with(self, folder, roots, *refers):
        for path, text in self.HEADERS.items():
            os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
            with open(os.path.join(folder, path), "w", encoding="utf-8") as header:
                header.write(text)
        attributes = "".join("  attr m_%d object 0x1 refers %s\n" % (i, r) for i, r in enumerate(refers))
        schema = schemagen.parse("schema Velkor::CamUI::A\nclass A\n  parent Velkor::UICOMP\n" + attributes)
        index = schemagen.HeaderIndex([os.path.join(folder, root) for root in roots])
        return schemagen.write_source(schema, "Unit.hxx", "framework", index)

    def test_includes_the_defining_header_of_each_referenced_class(self):
        with tempfile.TemporaryDirectory() as folder:
            source = self.generate_with(folder, ["host"], "Velkor::JAX_BASE_BUILDER", "Velkor::CamBuilder::Ude")
        self.assertIn('#include "artisan/Builder.hxx"', source)
        # A forward declaration elsewhere, or a commented-out class, defines nothing.
        self.assertIn('#include "artisan/Ude.hxx"', source)
        self.assertNotIn("navis/Display.hxx", source)

    def test_the_first_root_that_defines_a_class_has_it(self):
        with tempfile.TemporaryDirectory() as folder:
            library_first = self.generate_with(folder, ["src:legacy", "host"], "Velkor::CamUI::ToolDisplay")
            host_only = self.generate_with(folder, ["src:framework", "host"], "Velkor::CamUI::ToolDisplay")
        self.assertIn('#include "legacy/CamUI_ToolDisplay.hxx"', library_first)
        self.assertNotIn("navis/Display.hxx", library_first)
        self.assertIn('#include "navis/Display.hxx"', host_only)

    def test_a_class_no_header_or_two_headers_of_a_root_define_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaisesRegex(schemagen.SchemaError, "Velkor::CamUI::Nowhere: no header"):
                self.generate_with(folder, ["host"], "Velkor::CamUI::Nowhere")
            with self.assertRaisesRegex(schemagen.SchemaError, "defined in framework/CamUI_Twice.hxx, "
                                                               "legacy/CamUI_Twice.hxx"):
                self.generate_with(folder, ["src:framework,legacy"], "Velkor::CamUI::Twice")


if __name__ == "__main__":
    unittest.main()
