"""Tests of the key extractor and the table check in tools/i18n/update_translations.py."""
import io
import os
import pathlib
import sys
import tempfile
import unittest

SCRIPT_FOLDER = pathlib.Path(os.environ.get("I18N_SCRIPT_FOLDER",
                                            pathlib.Path(__file__).resolve().parents[2] / "tools" / "i18n"))
sys.path.insert(0, str(SCRIPT_FOLDER))
import update_translations as ut  # noqa: E402


def keys_of(source):
    return [key for key, _ in ut.scan_source(source)[0]]


class ExtractorTest(unittest.TestCase):
    def test_keys_written_in_many_ways(self):
        cases = [
            ('x = localized("Scan");', ["Scan"]),
            ('localizedFormat("Found %@ images", {QString::number(n)});', ["Found %@ images"]),
            ('localized(\n    "Split over "\n    "two literals.");', ["Split over two literals."]),
            ('localized("A " /* note */ "B " // tail\n "C");', ["A B C"]),
            ('scorvane::localized("Qualified");', ["Qualified"]),
            ('localized(u8"Prefixed " u8"twice");', ["Prefixed twice"]),
            (r'localized("Quote \"x\" and \\ and\nline");', ['Quote "x" and \\ and\nline']),
            (r'localized("dash \u2014 and \xE2\x86\x92 arrow");', ["dash \u2014 and \u2192 arrow"]),
            ('localized(R"(raw "text")");', ['raw "text"']),
            ('localized("a"); localized("b"); localized("a");', ["a", "b", "a"]),
            ('// localized("commented out");\n/* localized("block"); */', []),
            ('const char* s = "localized(\\"inside a literal\\")";', []),
            ('unlocalized("Other function"); localizedText("Other");', []),
            ("char c = '\"'; localized(\"After a quote character\");", ["After a quote character"]),
        ]
        for source, expected in cases:
            with self.subTest(source=source):
                self.assertEqual(keys_of(source), expected)

    def test_lookup_without_literal_is_reported(self):
        _, loose = ut.scan_source('localized(stageName); localized("fine"); localizedFormat(format, {a});')
        self.assertEqual(len(loose), 2)

    def test_every_subfolder_and_only_sources(self):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "src" / "a" / "b").mkdir(parents=True)
            (root / "src" / "top.h").write_text('auto t = localized("Top");\n', encoding="utf-8")
            (root / "src" / "a" / "b" / "Deep.cpp").write_text('\n\nlocalized("Deep");\n', encoding="utf-8")
            (root / "src" / "a" / "notes.txt").write_text('localized("Not code");\n', encoding="utf-8")
            keys, loose = ut.source_keys(root)
            self.assertEqual(keys, {"Deep": "src/a/b/Deep.cpp:3", "Top": "src/top.h:1"})
            self.assertEqual(loose, [])


class CheckTest(unittest.TestCase):
    KEY = "Pass %@: %lld holes, ~20%% of shots"

    def run_check(self, translation, kind=None, english=None, repeated=False):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "src").mkdir()
            (root / "src" / "Run.cpp").write_text(f'localizedFormat("{self.KEY}", {{a, b}});\n', encoding="utf-8")
            (root / "resources" / "translations").mkdir(parents=True)
            keys = [self.KEY]
            ut.write_table(root / "resources" / "translations" / "scorvane_en.ts", "en", keys, {})
            de = root / "resources" / "translations" / "scorvane_de.ts"
            ut.write_table(de, "de", keys, {} if translation is None else {self.KEY: (translation, kind)})
            if english is not None:
                en = root / "resources" / "translations" / "scorvane_en.ts"
                en.write_text(en.read_text(encoding="utf-8").replace(
                    "<translation>Pass", f"<translation>{english}"), encoding="utf-8")
            if repeated:
                text = de.read_text(encoding="utf-8")
                entry = text[text.index("<message>"):text.index("</message>") + len("</message>")]
                de.write_text(text.replace(entry, entry + "\n" + entry), encoding="utf-8")
            out = io.StringIO()
            return ut.check(root, ["en", "de"], out), out.getvalue()

    def test_problems_are_found(self):
        cases = [
            ("complete", "Durchgang %@: %lld Löcher, ~20 %% der Schüsse", None, None, 0),
            ("missing", None, None, None, 1),
            ("unfinished", "Durchgang %@: %lld Löcher, ~20 %% der Schüsse", "unfinished", None, 1),
            ("placeholder dropped", "Durchgang %@: Löcher, ~20 %% der Schüsse", None, None, 1),
            ("placeholders swapped", "%lld Löcher im Durchgang %@, ~20 %% der Schüsse", None, None, 1),
            ("percent sign not doubled", "Durchgang %@: %lld Löcher, ~20 % der Schüsse", None, None, 1),
            ("English edited", "Durchgang %@: %lld Löcher, ~20 %% der Schüsse", None, "Round", 1),
        ]
        for name, translation, kind, english, expected in cases:
            with self.subTest(name):
                count, report = self.run_check(translation, kind, english)
                self.assertEqual(count, expected, report)

    def test_key_with_two_entries_is_found(self):
        count, report = self.run_check("Durchgang %@: %lld Löcher, ~20 %% der Schüsse", repeated=True)
        self.assertEqual(count, 1, report)
        self.assertIn("more than one entry", report)

    def test_update_keeps_translations_and_adds_keys(self):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / "scorvane_fr.ts"
            ut.write_table(path, "fr", ["Scan", "Old"], {"Scan": ("Analyser", None), "Old": ("Ancien", None)})
            ut.write_table(path, "fr", ["Scan", "New"], ut.read_table(path))
            self.assertEqual(ut.read_table(path), {
                "Scan": ("Analyser", None), "New": ("", "unfinished"), "Old": ("Ancien", "vanished")})


if __name__ == "__main__":
    unittest.main()
