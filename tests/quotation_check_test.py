#!/usr/bin/env python3
"""The quotation check flags what it exists for: an unrecorded quotation, a
changed wording, an origin that may not ship. Each case spoils one record of
the real list and expects its flag; the real list itself has no flag."""
import copy
import json
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tools"))
import quotations  # noqa: E402

RECORDS = json.loads(quotations.RECORDS.read_text(encoding="utf-8"))
YEAR = 2026


def record(author, origin=None):
    for r in RECORDS["quotations"]:
        if r["author"] == author and (origin is None or r["origin"] == origin):
            return r
    raise LookupError(author)


def flags_with(change):
    records = copy.deepcopy(RECORDS)
    change(records)
    return quotations.survey(records, YEAR)[1]


class QuotationCheck(unittest.TestCase):
    def test_the_content_has_no_flag(self):
        self.assertEqual(quotations.survey(this_year=YEAR)[1], [])

    def test_a_quotation_without_its_record_is_flagged(self):
        def drop(records):
            records["quotations"] = [r for r in records["quotations"] if r["author"] != "Thomas Carlyle"]

        flags = flags_with(drop)
        self.assertEqual(len(flags), 1, flags)
        self.assertIn("TopicSilenzioEPreghiera", flags[0])
        self.assertIn("without a record", flags[0])

    def test_changed_words_and_a_missing_place_are_flagged(self):
        def reword(records):
            for r in records["quotations"]:
                if r["author"] == "Thomas Carlyle":
                    r["words"] = r["words"].replace("silenzio", "Silenzio")
                if r["author"] == "Seneca":
                    r["path"] = ["TopicNonCe", "text"]

        flags = flags_with(reword)
        self.assertTrue(any("differ from the checked wording" in f for f in flags), flags)
        self.assertTrue(any("has no such text" in f for f in flags), flags)

    def test_origins_that_may_not_ship_are_flagged(self):
        cases = [
            # An Italian author dead too recently to be quoted in his own words.
            ({"origin": "original", "language": "italiano", "died": 1968}, "not free to ship"),
            # An original in a language the work does not ship untranslated.
            ({"origin": "original", "language": "tedesco", "died": 1832}, "needs our translation"),
            # A "translation" of an Italian text is the Italian text reworded.
            ({"origin": "ours", "language": "italiano"}, "from Italian"),
            # Ours, but never set beside the published translations.
            ({"origin": "ours", "compared": ""}, "not compared"),
            ({"origin": "edition"}, "unknown origin"),
            ({"work": ""}, "no work"),
            ({"origin": "subject", "note": ""}, "no note"),
        ]
        for change, expected in cases:
            with self.subTest(change=change):
                def spoil(records):
                    for r in records["quotations"]:
                        if r["author"] == "Thomas Carlyle":
                            r.update(change)

                flags = flags_with(spoil)
                self.assertEqual(len(flags), 1, flags)
                self.assertIn(expected, flags[0])

    def test_a_john_passage_must_read_as_the_gospel_book(self):
        def reword(records):
            for r in records["quotations"]:
                if r["origin"] == "gospel" and r["file"] == "panel.json":
                    r["words"] = r["words"].replace("dove vuole", "dove gli pare")

        flags = flags_with(reword)
        self.assertTrue(any("not the Gospel book's words" in f for f in flags), flags)

    def test_the_scan_finds_each_kind_of_attribution(self):
        found = {
            "signature": 'Testo. "Una frase qualsiasi." (Platone)',
            "signature on the next line": '"Una frase qualsiasi."\n(S.Teresa)',
            "reference": "come dice (Matteo 6,34) il Vangelo",
            "saying verb": 'come scriveva Feuerbach: "si è ciò che si mangia"',
            "verb after": '"si è ciò che si mangia", scriveva Feuerbach',
        }
        for kind, text in found.items():
            with self.subTest(kind=kind):
                self.assertTrue(quotations.hits(text), text)
        not_found = {
            "a command's keys": 'Il pulsante "Cerca" (Alt+C) chiede il campo.',
            "a page's own sentence": '"Rinnova".\n(Premere il pulsante per tornare alla scheda iniziale del database).',
            "no quotation mark": "Platone (427-347 a.C.) fu allievo di Socrate.",
        }
        for kind, text in not_found.items():
            with self.subTest(kind=kind):
                self.assertEqual(quotations.hits(text), [], text)


if __name__ == "__main__":
    unittest.main()
