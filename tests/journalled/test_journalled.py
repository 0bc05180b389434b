"""The reading of the journalled operations a library makes, judged on small
libraries written for the purpose: each way the library hands an operation
to a call is followed to its number, with the interface of the same call,
and a call it cannot follow is reported, never dropped."""

import os
import sys
import tempfile
import textwrap
import unittest

SCRIPTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts")
sys.path.insert(0, SCRIPTS)

import journalled  # noqa: E402

# The host's part: an interface handed out by name, and an enum of operations.
HOST = {
    "host/scribe/Journal.hxx": """
        #pragma once
        namespace Velkor::JAM {
        class Interface { public: int Call(int number, std::vector<int> arguments); };
        class ClassInitializer {
        public:
            static Interface* GetJournalledInterface(const char* name);
            static Interface* GetUnjournalledInterface(const char* name);
        };
        }
    """,
    "host/artisan/Levels.hxx": """
        #pragma once
        namespace Velkor::CamBuilder {
        // The journalled operations of "CAM.Levels".
        enum LevelsOperation : int {
            LevelsSetType = 1,
            LevelsAdd,
            LevelsSetDepth = 7,
            LevelsSetTop,
        };
        using Percentages = std::array<double, 3>;
        }
    """,
    "lib/Journalled.hxx": """
        #pragma once
        #include "scribe/Journal.hxx"
        namespace Velkor::CamUI {
        inline Velkor::JAM::Interface* Journalled(const char* name)
        {
            return Velkor::JAM::ClassInitializer::GetJournalledInterface(name);
        }
        }
    """,
}


def library(units):
    """The calls made, by operation, and the sites not followed, of a library of `units` ({path: text})."""
    with tempfile.TemporaryDirectory() as top:
        for path, text in dict(HOST, **units).items():
            os.makedirs(os.path.dirname(os.path.join(top, path)), exist_ok=True)
            with open(os.path.join(top, path), "w", encoding="utf-8") as unit:
                unit.write(textwrap.dedent(text))
        calls, unresolved = journalled.made(top, ["lib"])
        return ({call: sorted(places) for call, places in calls.items()},
                [(site.where(), site.problem) for site in unresolved])


def unit(body):
    return {"lib/Unit.cxx": '#include "lib/Journalled.hxx"\n#include "artisan/Levels.hxx"\n'
                            "namespace Velkor::CamUI {\n" + textwrap.dedent(body) + "\n}\n"}


class FollowedTest(unittest.TestCase):
    def made(self, body):
        calls, unresolved = library(unit(body))
        self.assertEqual(unresolved, [])
        return set(calls)

    def test_literals_and_named_constants(self):
        made = self.made("""
            constexpr const char* LevelsInterface = "CAM.Levels";
            constexpr int Refresh = 11;
            void Write()
            {
                Journalled("CAM.Levels")->Call(3, {});
                Journalled(LevelsInterface)->Call(Refresh, {});
                Journalled(LevelsInterface)->Call(Velkor::CamBuilder::LevelsAdd, {});
                Journalled(LevelsInterface)->Call(Velkor::CamBuilder::LevelsOperation::LevelsSetTop, {});
            }
        """)
        # An enum's member without a value of its own follows the one before.
        self.assertEqual(made, {("CAM.Levels", 3), ("CAM.Levels", 11), ("CAM.Levels", 2), ("CAM.Levels", 8)})

    def test_an_unjournalled_interface_only_reads(self):
        made = self.made("""
            void Read()
            {
                Velkor::JAM::ClassInitializer::GetUnjournalledInterface("CAM.Levels")->Call(5, {});
            }
        """)
        self.assertEqual(made, set())

    def test_a_helper_s_parameter_at_each_of_its_calls(self):
        calls, unresolved = library(dict(unit("""
            namespace CB = Velkor::CamBuilder;
            int JournalLevels(const char* name, int operation) { return Journalled(name)->Call(operation, {}); }
            void Edit(bool deep)
            {
                JournalLevels("CAM.Levels", deep ? CB::LevelsSetDepth : CB::LevelsSetType);
            }
        """), **{"lib/Other.cxx": """
            #include "lib/Unit.hxx"
            namespace Velkor::CamUI {
            void Again() { JournalLevels("CAM.Other", 4); }
            }
        """, "lib/Unit.hxx": "int JournalLevels(const char* name, int operation);\n"}))
        self.assertEqual(unresolved, [])
        # The interface and the operation of the same call go together.
        self.assertEqual(sorted(calls), [("CAM.Levels", 1), ("CAM.Levels", 7), ("CAM.Other", 4)])
        # Each is named where the library names the operation: the helper's call.
        self.assertEqual(calls[("CAM.Levels", 7)], ["lib/Unit.cxx:9"])
        self.assertEqual(calls[("CAM.Other", 4)], ["lib/Other.cxx:4"])

    def test_rows_of_a_table_a_loop_goes_through(self):
        made = self.made("""
            void Apply(int kind)
            {
                struct Row {
                    int kind;
                    const char* name;
                    int operation;
                };
                static constexpr Row rows[] = {{1, "CAM.Mill", 4}, {2, "CAM.Lathe", 6}};
                for (const Row& row : rows)
                    if (row.kind == kind)
                        Journalled(row.name)->Call(row.operation, {});
                const std::pair<int, int> pairs[] = {{7, 9}, {8, 10}};
                for (const auto& [widget, operation] : pairs)
                    Journalled("CAM.Pairs")->Call(operation, {});
            }
        """)
        self.assertEqual(made, {("CAM.Mill", 4), ("CAM.Lathe", 6), ("CAM.Pairs", 9), ("CAM.Pairs", 10)})

    def test_a_lambda_held_or_handed_to_a_function(self):
        made = self.made("""
            void Each(const std::function<int(int)>& step)
            {
                step(21);
                step(22);
            }
            void Run()
            {
                auto write = [](int operation) { return Journalled("CAM.Held")->Call(operation, {}); };
                write(5);
                Each([](int operation) { return Journalled("CAM.Handed")->Call(operation, {}); });
            }
        """)
        self.assertEqual(made, {("CAM.Held", 5), ("CAM.Handed", 21), ("CAM.Handed", 22)})

    def test_a_case_a_counted_loop_and_what_a_function_hands_back(self):
        made = self.made("""
            Velkor::JAM::Interface* LevelsJournal() { return Journalled("CAM.Levels"); }
            void Replay(int last, const Velkor::CamBuilder::Percentages& percent)
            {
                switch (last) {
                case 1:
                case 2: LevelsJournal()->Call(30 + last, {}); break;
                default: break;
                }
                for (std::size_t i = 0; i < percent.size(); ++i)
                    LevelsJournal()->Call(40 + static_cast<int>(i), {});
            }
        """)
        self.assertEqual(made, {("CAM.Levels", 31), ("CAM.Levels", 32), ("CAM.Levels", 40), ("CAM.Levels", 41),
                                ("CAM.Levels", 42)})

    def test_the_calls_of_a_class_s_own_method_only(self):
        made = self.made("""
            class Panel {
                int Journal(int operation);
                void Update();
            };
            class Other {
                int Journal(int operation);
                void Update();
            };
            int Panel::Journal(int operation) { return Journalled("CAM.Panel")->Call(operation, {}); }
            int Other::Journal(int operation) { return 0; }
            void Panel::Update() { Journal(3); }
            void Other::Update() { Journal(4); }
        """)
        self.assertEqual(made, {("CAM.Panel", 3)})


class ReportedTest(unittest.TestCase):
    def test_a_call_it_cannot_follow_is_reported(self):
        calls, unresolved = library(unit("""
            int Operation();
            void Write(int (*next)())
            {
                Journalled("CAM.Levels")->Call(next(), {});
            }
            int Unused(int operation) { return Journalled("CAM.Levels")->Call(operation, {}); }
        """))
        self.assertEqual(calls, {})
        self.assertEqual([where for where, _ in unresolved], ["lib/Unit.cxx:8", "lib/Unit.cxx:10"])
        self.assertIn("nothing calls", unresolved[1][1])

    def test_a_name_of_no_value_is_reported(self):
        _, unresolved = library(unit("""
            void Write() { Journalled("CAM.Levels")->Call(NoSuchOperation, {}); }
        """))
        self.assertEqual(len(unresolved), 1)
        self.assertIn("NoSuchOperation", unresolved[0][1])


class LibraryTest(unittest.TestCase):
    def test_the_64_bit_library_s_folders(self):
        folders = journalled.library_folders()
        self.assertNotIn("legacy", folders)
        for folder in ("framework", "cutting", "simulation", "features"):
            self.assertIn(folder, folders)


if __name__ == "__main__":
    unittest.main()
