"""The host-calls check on the built libraries, against altered copies of the manifest.

Run by ctest (Boundary.host-calls-check) with the library, the host library
and the manifest in HOST_CALLS_LIBRARY, HOST_CALLS_HOST and HOST_CALLS_MANIFEST.
"""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "check-host-calls.py")


class CheckHostCallsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.library = os.environ["HOST_CALLS_LIBRARY"]
        cls.host = os.environ["HOST_CALLS_HOST"]
        with open(os.environ["HOST_CALLS_MANIFEST"], encoding="utf-8") as text:
            cls.lines = [line for line in text.read().split("\n") if line]
        header = cls.lines.index("symbol\tflavours\tkind\tclasses\tstep")
        cls.rows = [line for line in cls.lines[header + 1:] if line]
        # Rows the 64 flavour imports and the 32-bit flavour does not: the
        # check runs on the test build's library.
        cls.only64 = [row for row in cls.rows if row.split("\t")[1] == "64"]

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.manifest = os.path.join(self.folder.name, "host-calls.tsv")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, lines):
        with open(self.manifest, "w", encoding="utf-8") as text:
            text.write("\n".join(lines))

    def check(self, *options):
        result = subprocess.run([sys.executable, SCRIPT, *options, "64", self.library, self.host, self.manifest],
                                capture_output=True, text=True, timeout=120)
        return result.returncode, result.stdout

    def test_the_manifest_as_kept_passes(self):
        self.write(self.lines)
        status, output = self.check()
        self.assertEqual(status, 0, output)
        self.assertNotIn("FAIL", output)

    def test_every_fault_fails_naming_its_symbol(self):
        # One run for all of them: each run lists the libraries' symbols again.
        missing, other_flavour, todo, no_classes, no_step = (row.split("\t")[0] for row in self.only64[:5])
        altered = {
            missing: None,
            other_flavour: other_flavour + "\t32\tnamed\tCutAngle\t",
            todo: todo + "\t64\ttodo\t\t",
            no_classes: no_classes + "\t64\tnamed\t\t",
            no_step: no_step + "\t64\trole\tCutAngle\t",
        }
        lines = [altered.get(line.split("\t")[0], line) for line in self.lines]
        self.write([line for line in lines if line is not None]
                   + ["NOT_imported_anywhere(int)\t64\trole\tCutAngle\ta step"])
        status, output = self.check()
        self.assertEqual(status, 1)
        expected = [
            "imports a host symbol host-calls.tsv does not list: " + missing,
            "\n" + missing + "\t64\ttodo\t\t\n",
            "imports %s, which host-calls.tsv lists for the 32 flavour only" % other_flavour,
            "lists NOT_imported_anywhere(int) for the 64 flavour, which libtessaro.so no longer imports",
            todo + ": kind 'todo' is to be decided",
            no_classes + ": give the library classes",
            no_step + ": a role row says, in a few words, the step",
        ]
        for message in expected:
            self.assertIn(message, output)

    def test_update_adds_the_missing_row_as_todo_and_drops_what_is_gone(self):
        symbol = self.only64[0].split("\t")[0]
        self.write([line for line in self.lines if line != self.only64[0]]
                   + ["NOT_imported_anywhere(int)\t64\trole\tCutAngle\ta step"])
        status, output = self.check("--update")
        self.assertEqual(status, 0, output)
        with open(self.manifest, encoding="utf-8") as text:
            updated = text.read().split("\n")
        self.assertIn(symbol + "\t64\ttodo\t\t", updated)
        self.assertFalse(any(line.startswith("NOT_imported_anywhere") for line in updated))
        # Everything else is kept as it was.
        self.assertEqual([line for line in updated if line and not line.startswith(symbol + "\t")],
                         [line for line in self.lines if line and line != self.only64[0]])


if __name__ == "__main__":
    unittest.main()
