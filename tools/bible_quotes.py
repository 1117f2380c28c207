#!/usr/bin/env python3
"""Lists the Bible quotations of the work's content and flags those that are not ours.

The work ships its own Italian translation of Scripture, made from the Greek,
and, besides it, only the words that a window's design fixes word for word.
Every quotation is recorded below: its verse, its file, the place of its text
in the file, the words it has today and where those words come from:

  ours    our own translation;
  fixed   the words the design fixes (a quotation may mix fixed and own words:
          then it is "ours" and its note says which words are fixed);
  gospel  a passage of the Gospel of John: its words are to be those of the
          Gospel book (content/gospel_book.json), our own translation too.

The script finds the quotations in the content by what they carry: a
reference such as "(Matteo 6,34)", or an attribution to an apostle or to the
Gospel next to a quotation mark. It flags

  - a quotation it finds that no record covers (a new verse needs a record,
    and its wording a check, before it ships);
  - a record whose words the content no longer holds (the wording changed and
    must be checked again);
  - a record of a kind other than the three above.

A Gospel of John passage whose words differ from the Gospel book is listed
apart, as still to align; set GOSPEL_MUST_MATCH to make that a flag too.

    python3 tools/bible_quotes.py          # the list, then the flags
    python3 tools/bible_quotes.py --check  # the flags only; fails if there are any

The Gospel book itself is not scanned: it is the translation these records
are held to.
"""
import json
import pathlib
import re
import sys

CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"
GOSPEL_BOOK = "gospel_book.json"
GOSPEL_MUST_MATCH = True

# Each record: verse, file (under content/), path of the text in the file
# (keys and indexes; a list of lines counts as one text, its lines joined by
# a line feed), origin, the words, and a note.
QUOTATIONS = [
    {
        "verse": "Mt 5,3",
        "file": "soul_empowerment.json",
        "path": ["sanctity", "master"],
        "origin": "ours",
        "words": "chiama beati i poveri in spirito",
        "note": "a reference in passing, without quotation marks",
    },
    {
        "verse": "Mt 6,25.28",
        "file": "soul_empowerment.json",
        "path": ["help", "mnuLibertà", "lines"],
        "origin": "ours",
        "words": "\"Non datevi pensiero per la vostra vita, di che cosa mangerete o di che cosa berrete, "
        "né per il vostro corpo, di che cosa vi vestirete.\n"
        "Osservate bene i gigli del campo, come crescono: non faticano e non filano.\" (Matteo 6,25-6,28).",
        "note": "the reference \"(Matteo 6,25-6,28).\" is fixed",
    },
    {
        "verse": "Mt 6,26.28-29",
        "file": "topics/soul.json",
        "path": ["TopicLibertaEVerita", "text"],
        "origin": "ours",
        "words": "\"Osservate gli uccelli del cielo: non seminano, non mietono, non ammassano nei granai, "
        "eppure il Padre vostro celeste li nutre. Voi non valete molto più di loro?\n"
        "Osservate bene i gigli del campo, come crescono: non faticano e non filano. Eppure io vi dico che "
        "neanche Salomone, in tutto il suo splendore, era vestito come uno di loro.\" (Matteo 6,26-29)",
        "note": "",
    },
    {
        "verse": "Mt 6,34",
        "file": "topics/work.json",
        "path": ["TopicObiettivi", "text"],
        "origin": "ours",
        "words": "\"Non datevi dunque pensiero per il domani, perché il domani penserà a se stesso: "
        "a ogni giorno basta il suo male.\" (Matteo 6,34)",
        "note": "",
    },
    {
        "verse": "Mt 6,34",
        "file": "intro.json",
        "path": ["help", 1, "lines"],
        "origin": "ours",
        "words": "\"Non vogliate, dunque, mettervi in pena per il domani, poiché il domani penserà a se stesso: "
        "a ogni giorno basta il suo male.\" (Matteo 6, 34).",
        "note": "fixed: \"Non vogliate, dunque, mettervi in pena per il \", \"domani, poiché\" and \"(Matteo 6, 34).\"",
    },
    {
        "verse": "Mt 7,7",
        "file": "soul_empowerment.json",
        "path": ["answers2", "Si"],
        "origin": "ours",
        "words": "\"Chiedete e vi sarà dato, cercate e troverete, bussate e vi sarà aperto\"",
        "note": "word for word from the Greek",
    },
    {
        "verse": "Mt 8,22",
        "file": "mind.json",
        "path": ["advice", 6],
        "origin": "ours",
        "words": "\"lascia i morti seppel-\nlire i loro morti\" (Matteo 8, 22).",
        "note": "word for word from the Greek; the lines are the design's hand-wrapped advice",
    },
    {
        "verse": "Mt 8,22",
        "file": "mind.json",
        "path": ["advice", 7],
        "origin": "ours",
        "words": "\"lascia i morti seppel-\nlire i loro morti\" (Matteo 8, 22).",
        "note": "as above",
    },
    {
        "verse": "Gv 3,6-8",
        "file": "panel.json",
        "path": ["help", "Significato"],
        "origin": "gospel",
        "words": "\"Ciò che è generato dalla carne, è carne; e ciò che è generato dallo Spirito, è spirito. "
        "Non ti stupire di quello che ti ho detto: che dovete nascere dall'alto. Il vento spira dove vuole, "
        "e tu ne odi il suono, ma non sai da dove venga né dove vada; così è di chiunque è nato dallo Spirito.\"\n"
        "(Giovanni 3,6-3,8).",
        "note": "fixed: \"Ciò che è generato dalla carne, è carne;\", "
        "\"né dove vada; così è di chiunque è nato dallo Spirito.\" and \"(Giovanni 3,6-3,8).\"",
    },
    {
        "verse": "Gv 3,6-8",
        "file": "topics/soul.json",
        "path": ["TopicSignificato", "text"],
        "origin": "gospel",
        "words": "\"Ciò che è generato dalla carne, è carne; e ciò che è generato dallo Spirito, è spirito. "
        "Non ti stupire di quello che ti ho detto: che dovete nascere dall'alto. Il vento spira dove vuole, "
        "e tu ne odi il suono, ma non sai da dove venga né dove vada; così è di chiunque è nato dallo Spirito.\"\n"
        "(Giovanni 3,6-3,8).",
        "note": "the reference \"(Giovanni 3,6-3,8).\" is fixed",
    },
    {
        "verse": "Gv 7,24",
        "file": "intro.json",
        "path": ["help", 3, "lines"],
        "origin": "fixed",
        "words": "\"Non giudicate secondo le apparenze, ma giudicate\ncon giusto giudizio!\"  (Giovanni 7,24) .. ",
        "note": "every word fixed",
    },
    {
        "verse": "Rm 5,2-5",
        "file": "soul_empowerment.json",
        "path": ["finaleQuotation"],
        "origin": "ours",
        "words": "  \"...gloriamo nella speranza della gloria di Dio. Non solo, ma ci\n"
        "  gloriamo anche nelle tribolazioni, sapendo che la tribolazione\n"
        "  genera la costanza, la costanza una virtù messa alla prova, e\n"
        "  la virtù provata la speranza. E la speranza non lascia confusi.\"  (S. Paolo)",
        "note": "fixed: the first line and the closing \"(S. Paolo)\"",
    },
    {
        "verse": "Rm 14,17",
        "file": "topics/soul.json",
        "path": ["TopicGiustizia", "text"],
        "origin": "ours",
        "words": "\"Il regno di Dio non è mangiare e bere, ma giustizia, pace e gioia nello Spirito Santo.\" "
        "(S. Paolo Apostolo)",
        "note": "",
    },
    {
        "verse": "Ef 4,29",
        "file": "topics/mind.json",
        "path": ["TopicRisateEDissociazione", "text"],
        "origin": "ours",
        "words": "le parole di S. Paolo: \"Nessuna parola guasta esca dalla vostra bocca, ma soltanto parole buone, "
        "che edifichino dove c'è bisogno e facciano del bene a chi le ascolta.\" (Efesini 4,29)",
        "note": "",
    },
]

ORIGINS = {"ours", "fixed", "gospel"}

# Books of the Bible as the content names them in a reference, full or short.
BOOKS = (
    "Genesi|Esodo|Levitico|Numeri|Deuteronomio|Giosuè|Giudici|Rut|Samuele|Re|Cronache|Esdra|Neemia|Tobia|"
    "Giuditta|Ester|Maccabei|Giobbe|Salmi|Salmo|Proverbi|Qoelet|Ecclesiaste|Cantico|Sapienza|Siracide|"
    "Ecclesiastico|Isaia|Geremia|Lamentazioni|Baruc|Ezechiele|Daniele|Osea|Gioele|Amos|Abdia|Giona|Michea|"
    "Naum|Abacuc|Sofonia|Aggeo|Zaccaria|Malachia|Matteo|Marco|Luca|Giovanni|Atti|Romani|Corinzi|Galati|"
    "Efesini|Filippesi|Colossesi|Tessalonicesi|Timoteo|Tito|Filemone|Ebrei|Giacomo|Pietro|Giuda|Apocalisse|"
    "Gen|Es|Lv|Nm|Dt|Gs|Gdc|Sam|Re|Cr|Esd|Ne|Tb|Gdt|Est|Mac|Gb|Sal|Pr|Qo|Ct|Sap|Sir|Is|Ger|Lam|Bar|Ez|Dn|"
    "Os|Gl|Am|Abd|Gn|Mi|Na|Ab|Sof|Ag|Zc|Ml|Mt|Mc|Lc|Gv|At|Rm|Cor|Gal|Ef|Fil|Col|Ts|Tm|Tt|Fm|Eb|Gc|Pt|Gd|Ap"
)
REFERENCE = re.compile(r"\(\s*(?:[123]\s*)?(?:" + BOOKS + r")\.?\s+\d+\s*,\s*\d+")
# Attributions that stand beside a quotation of Scripture in the content.
ATTRIBUTION = re.compile(
    r"(?:S\.\s*|San\s+|Santo\s+)?(?:Paolo|Pietro|Giacomo)\s+Apostolo|\(\s*S\.\s*Paolo\s*\)|parole di S\.\s*Paolo|"
    r"parole del Vangelo|dice il Vangelo|Gesù disse|disse Gesù|\bSalmo\b|Sacra Scrittura"
)
QUOTE_MARKS = ("\"", "«", "“")
# How far before a quotation a lead-in ("le parole del Vangelo:") may stand.
LEAD_IN = 120


def texts(node, path=()):
    """Yields (path, text) for every text of a content file; a list of lines is one text."""
    if isinstance(node, str):
        yield path, node
    elif isinstance(node, list) and node and all(isinstance(x, str) for x in node):
        yield path, "\n".join(node)
    elif isinstance(node, list):
        for i, x in enumerate(node):
            yield from texts(x, path + (i,))
    elif isinstance(node, dict):
        for k, x in node.items():
            yield from texts(x, path + (k,))


def content_files():
    for f in sorted(CONTENT.glob("*.json")) + sorted(CONTENT.glob("topics/*.json")):
        name = f.relative_to(CONTENT).as_posix()
        if name != GOSPEL_BOOK:
            yield name, json.loads(f.read_text(encoding="utf-8"))


def hits(text):
    """Where the text carries a reference or an attribution of Scripture."""
    found = [m.start() for m in REFERENCE.finditer(text)]
    if any(q in text for q in QUOTE_MARKS):
        found += [m.start() for m in ATTRIBUTION.finditer(text)]
    return sorted(found)


def gospel_text():
    """The Gospel book's words, without verse numbers, as one line."""
    book = json.loads((CONTENT / GOSPEL_BOOK).read_text(encoding="utf-8"))
    parts = [t for _, t in texts(book.get("pages", []))]
    return normalised(" ".join(parts))


def normalised(text):
    text = re.sub(r"\(\s*Giovanni[^)]*\)\.?", " ", text)
    text = re.sub(r"(?<![\w,])\d+(?![\w,])", " ", text)
    text = re.sub(r"[\"«»“”]", " ", text)
    return " ".join(text.split())


def at(node, path):
    for key in path:
        node = node[key]
    return "\n".join(node) if isinstance(node, list) else node


def survey():
    """The records with what the content holds, the flags, and the Gospel passages to align."""
    files = dict(content_files())
    flags, rows, align = [], [], []
    for r in QUOTATIONS:
        where = r["file"] + ":" + "/".join(str(k) for k in r["path"])
        if r["origin"] not in ORIGINS:
            flags.append(f"{where} {r['verse']}: unknown origin {r['origin']!r}")
        try:
            text = at(files[r["file"]], r["path"])
        except (KeyError, IndexError, TypeError):
            flags.append(f"{where} {r['verse']}: the content has no such text")
            continue
        if r["words"] not in text:
            flags.append(f"{where} {r['verse']}: the words differ from the checked wording")
        rows.append((r["verse"], where, r["origin"], r["words"]))
        if r["origin"] == "gospel":
            if normalised(r["words"]) not in gospel_text():
                align.append(f"{where} {r['verse']}")
    # Every quotation found is one of the records.
    for name, data in files.items():
        for path, text in texts(data):
            for pos in hits(text):
                covered = False
                for r in QUOTATIONS:
                    if r["file"] != name or tuple(r["path"]) != path:
                        continue
                    start = text.find(r["words"])
                    if start >= 0 and start - LEAD_IN <= pos < start + len(r["words"]):
                        covered = True
                if not covered:
                    line = text[max(0, pos - 60):pos + 60].replace("\n", " ")
                    flags.append(f"{name}:{'/'.join(str(k) for k in path)}: a quotation without a record: ...{line}...")
    if GOSPEL_MUST_MATCH:
        flags += [f"{a}: not the Gospel book's words" for a in align]
    return rows, flags, align


def main(argv):
    rows, flags, align = survey()
    if "--check" not in argv:
        for verse, where, origin, words in sorted(rows):
            print(f"{verse:14} {origin:7} {where}")
            print("    " + words.replace("\n", " / "))
        print()
        print("Gospel of John passages still to align with the Gospel book:", len(align))
        for a in align:
            print("    " + a)
        print()
    print("Flags:", len(flags))
    for f in flags:
        print("    " + f)
    return 1 if flags else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
