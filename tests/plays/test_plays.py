"""A play the examples check keeps serves the sweep only while it is current."""

import os
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "host"))
import plays  # noqa: E402


class KeptPlayTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.top = self.folder.name
        for path in ("build-test/bin/tessaro-host", "build-test/lib/libtessaro.so", "build-test/lib/libtessarohost.so",
                     "examples/a.items"):
            os.makedirs(os.path.join(self.top, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(self.top, path), "w", encoding="utf-8") as out:
                out.write(path)
        self.words = ["open", "Velkor::CamUI::Cstd", "--items", "examples/a.items", "--json"]
        plays.keep(self.top, "build-test", "README-01", self.words, {"status": 0, "stdout": "{}", "stderr": "",
                                                                       "seconds": 0.1})

    def tearDown(self):
        self.folder.cleanup()

    def touch(self, path):
        later = time.time_ns() + 10**9
        os.utime(os.path.join(self.top, path), ns=(later, later))

    def test_a_current_play_serves_with_what_it_kept(self):
        kept = plays.kept(self.top, "build-test", "README-01", self.words)
        self.assertEqual((kept["status"], kept["stdout"]), (0, "{}"))

    def test_other_words_or_another_example_take_no_kept_play(self):
        self.assertIsNone(plays.kept(self.top, "build-test", "README-01", self.words + ["--opening"]))
        self.assertIsNone(plays.kept(self.top, "build-test", "README-02", self.words))

    def test_a_program_library_or_named_file_changed_since_takes_no_kept_play(self):
        for path in ("build-test/bin/tessaro-host", "build-test/lib/libtessaro.so",
                     "build-test/lib/libtessarohost.so", "examples/a.items"):
            with self.subTest(path=path):
                plays.keep(self.top, "build-test", "README-01", self.words, {"status": 0})
                self.touch(path)
                self.assertIsNone(plays.kept(self.top, "build-test", "README-01", self.words))

    def test_an_unreadable_kept_play_is_none(self):
        with open(os.path.join(self.top, "build-test", "sweep", "plays", "README-01.json"), "w") as out:
            out.write("{")
        self.assertIsNone(plays.kept(self.top, "build-test", "README-01", self.words))

    def test_open_lines_are_named_by_document_and_place(self):
        lines = [("README.md", ["open", "A"], 0), ("docs/cutting.md", ["classes"], 0),
                 ("docs/cutting.md", ["open", "B", "--test-library", "build/lib/x.so"], 2),
                 ("docs/cutting.md", ["open", "C"], 0)]
        self.assertEqual(plays.open_examples(lines, "build-test"),
                         [("README-01", "README.md", ["open", "A"], 0),
                          ("cutting-01", "docs/cutting.md", ["open", "B", "--test-library", "build-test/lib/x.so"], 2),
                          ("cutting-02", "docs/cutting.md", ["open", "C"], 0)])


if __name__ == "__main__":
    unittest.main()
