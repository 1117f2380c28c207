#!/usr/bin/env python3
"""Compares the section windows' design tables (tests/section_designs/*.controls.txt)
with the design documents: places, lines, captions, tooltips, fonts, colours and the
shown/hidden state at load, control by control.

    tools/check_designs.py DESIGN_DIR [WINDOW ...]

DESIGN_DIR holds the design documents (markdown); every numbered section ("# ... N.M")
whose major number belongs to a window is read for that window. Prints, per window, the
rows that disagree (DIFFER), those that differ on purpose with the reason noted
above them in the table (KEPT), and with -v the rows the documents give no place
for. A DIFFER can also come from a place the documents give for a later moment
(a control moved by a handler): read the snippet beside it.
"""
import glob
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "tests", "section_designs")

# The design sections of each window, by their major number.
SECTIONS = {
    "Form3": {"2.101", "2.102", "2.103", "2.104", "2.105"},
    "Form4": {"3"},
    "Form6": {"7"},
    "Form7": {"9"},
    "Form8": {"10"},
    "Form9": {"11"},
    "Form10": {"12"},
    "Form14": {"24", "25", "26"},
    "Form15": {"27"},
}

NAME = r"`(?:(Form\d+|[A-Z][A-Za-z0-9]*)\.)?([A-Za-z]+\d+)`"
NUM = r"(-?\d+)"
PLACES = [  # (pattern, order of L T W H in the groups)
    (re.compile(r"\(?" + NUM + r", ?" + NUM + r" size " + NUM + r" ?x ?" + NUM), (0, 1, 2, 3)),
    (re.compile(r"\(" + NUM + r", " + NUM + r", " + NUM + r" x " + NUM + r"\)"), (0, 1, 2, 3)),
    (re.compile(NUM + r" x " + NUM + r" at \(" + NUM + r", " + NUM + r"\)"), (2, 3, 0, 1)),
    (re.compile(r"\(" + NUM + r", " + NUM + r"\),? " + NUM + r" x " + NUM), (0, 1, 2, 3)),
    (re.compile(r"(?<![\d.])(?<!\d, )" + NUM + r", " + NUM + r", " + NUM + r", " + NUM + r"(?![\d.])(?!, ?\d)"), (0, 1, 2, 3)),
    (re.compile(r"(?<![\d.])" + NUM + r", " + NUM + r", " + NUM + r" x " + NUM), (0, 1, 2, 3)),
    (re.compile(r"Left " + NUM + r", Top " + NUM + r", " + NUM + r" x " + NUM), (0, 1, 2, 3)),
    (re.compile(r"Left " + NUM + r",? Top " + NUM + r",? Width " + NUM + r",? Height " + NUM), (0, 1, 2, 3)),
]
LINE = re.compile(r"from \(" + NUM + r", " + NUM + r"\) to \(" + NUM + r", " + NUM + r"\)")
FONT = re.compile(r"(\d+(?:\.\d+)?) ?pt( bold)?")
QUOTE = re.compile(r"\"((?:[^\"]|\"(?=\w))*?)\"")


def parts(design_dir):
    text = ""
    for f in sorted(glob.glob(os.path.join(design_dir, "*.md"))):
        text += open(f, encoding="utf-8").read() + "\n"
    out = {}
    for m in re.finditer(r"^# \w+ (\d+)\.(\d+)[^\n]*\n(.*?)(?=^# |\Z)", text, re.S | re.M):
        key = m.group(1) + "." + m.group(2)
        out.setdefault(key, m.group(3))
    return out


def window_text(all_parts, window):
    want = SECTIONS[window]
    return "\n".join(t for k, t in sorted(all_parts.items())
                     if k in want or k.split(".")[0] in want)


def segments(text, window):
    """(names, segment, end, start) of each run of names: a run of names joined by ',', 'and', 'to', '-' and the
    text after it up to the next name."""
    marks = [m for m in re.finditer(NAME, text)]
    out = []
    i = 0
    while i < len(marks):
        group = [marks[i]]
        j = i + 1
        while j < len(marks) and re.fullmatch(r"\s*(\"[^\"\n]*\"\s*)?(,|and|to|-|–|,\s*and)\s*", text[group[-1].end():marks[j].start()]):
            group.append(marks[j])
            j += 1
        names = []
        for k, m in enumerate(group):
            if m.group(1) and m.group(1) != window:
                continue
            names.append(m.group(2))
            if k > 0 and re.fullmatch(r"\s*(\"[^\"\n]*\"\s*)?(to|-|–)\s*", text[group[k - 1].end():m.start()]):
                a = re.fullmatch(r"([A-Za-z]+)(\d+)", group[k - 1].group(2))
                b = re.fullmatch(r"([A-Za-z]+)(\d+)", m.group(2))
                if a and b and a.group(1) == b.group(1):
                    names[-1:] = [a.group(1) + str(n) for n in range(int(a.group(2)) + 1, int(b.group(2)) + 1)]
        # a cell that only names the container is passed over
        k = j
        while (k < len(marks) and re.fullmatch(r"[^|\n`]*\|\s*", text[group[-1].end():marks[k].start()] if k == j else "|")
               and re.match(r"\s*\|", text[marks[k].end():])):
            k += 1
            break
        end = marks[k].start() if k < len(marks) else len(text)
        seg = text[group[-1].end():end]
        # a segment ends at the end of its table row or paragraph
        nl = seg.find("\n")
        if nl >= 0:
            seg = seg[:nl]
        if names:
            out.append((names, seg, group[-1].end(), group[0].start()))
        i = j
    return out


def places_in(seg):
    found = []
    taken = []
    for pat, order in PLACES:
        for m in pat.finditer(seg):
            if any(m.start() < e and s < m.end() for s, e in taken):
                continue
            g = [int(x) for x in m.groups()]
            if max(abs(x) for x in g) < 100:
                continue
            found.append((m.start(), tuple(g[o] for o in order)))
            taken.append((m.start(), m.end()))
    return [p for _, p in sorted(found)]


PARTIAL = [(re.compile(r"\bLeft " + NUM + r"\b"), (0,)), (re.compile(r"\bTop " + NUM + r"\b"), (1,)),
           (re.compile(r"(?<![\d,] )\b(\d{2,}) x (\d{2,})\b(?! at)"), (2, 3)),
           (re.compile(r"\bWidth " + NUM), (2,)), (re.compile(r"\bHeight " + NUM), (3,)),
           (re.compile(r"(\d{2,}) wide"), (2,)),
           (re.compile(r"(?<!\d, )(?<!\d)(-?\d{2,}), (-?\d{2,})(?![\d.])(?!, ?\d)"), (0, 1))]


def partial_in(seg):
    got = {}
    for pat, idx in PARTIAL:
        ms = list(pat.finditer(seg))
        if len(ms) == 1:
            for i, v in zip(idx, ms[0].groups()):
                got[i] = int(v)
    return got


def read_table(window):
    rows = {}
    note = None
    for line in open(os.path.join(TABLES, window + ".controls.txt"), encoding="utf-8"):
        line = line.rstrip("\n")
        if line.startswith("#"):
            note = line[1:].strip()
            continue
        f = [x.strip() for x in line.split(" | ")]
        if f[0] == "window" or f[0].startswith("#") or len(f) < 2:
            continue
        r = {"raw": line, "kind": f[1], "note": note}
        note = None
        if f[1].startswith("timer"):
            rows[f[0]] = r
            continue
        m = re.match(r"(-?\d+) (-?\d+) (\d+)x(\d+)", f[2])
        r["place"] = tuple(int(x) for x in m.groups())
        r["visible"] = f[3].endswith("s")
        r["tip"] = f[4][5:-1]
        r["colours"] = f[5]
        r["font"] = f[6]
        own = " | ".join(f[8:])
        r["own"] = own
        c = re.search(r"caption \"(.*)\"( align| picture|$)", own)
        r["caption"] = c.group(1) if c else ""
        ln = re.search(r"line (-?\d+),(-?\d+) (-?\d+),(-?\d+)", own)
        r["line"] = tuple(int(x) for x in ln.groups()) if ln else None
        rows[f[0]] = r
    return rows


ON = re.compile(r"\b(on|enabled|running|yes)\b")
OFF = re.compile(r"\b(off|disabled|stopped|no)\b")


def check_timer(n, r, g, report):
    m = re.match(r"timer (\d+) (on|off)", r["kind"])
    if not m:
        return
    segs = [v for k, v, _ in g if k == "timer"]
    said = [sg for sg in segs if re.search(r"\b\d+\b", sg)]
    if not said:
        report["noplace"].append(n)
        return
    ok_interval = any(re.search(r"(?<![\d.])" + m.group(1) + r"(?![\d.])", sg) for sg in said)
    states = set()
    for sg in said:
        on, off = bool(ON.search(sg)), bool(OFF.search(sg))
        if on != off:
            states.add("on" if on else "off")
    if not ok_interval:
        report["differ"].append((n, "interval " + m.group(1), "doc [" + said[0].strip()[:100] + "]"))
    elif len(states) == 1 and m.group(2) not in states:
        report["differ"].append((n, m.group(2), "doc [" + said[0].strip()[:100] + "]"))
    else:
        report["agree"] += 1


def check(window, all_parts, verbose):
    text = window_text(all_parts, window)
    rows = read_table(window)
    given = {}  # name -> list of (kind, value, snippet)
    heads = []
    for m in re.finditer(r"^(\|[^\n]*)\n\|[-| ]+\|\s*$", text, re.M):
        before = text[:m.start()].rstrip("\n").rsplit("\n", 1)[-1]
        default = None  # what the line over a table says of all its rows
        if re.search(r"\((all( \w+)? )?(visible|shown) at load", before):
            default = True
        elif re.search(r"\((all )?hidden at load", before):
            default = False
        heads.append((m.start(), m.group(1), default))
    heads_end = [m.end() for m in re.finditer(r"^\|[^\n]*\n(?!\|)", text, re.M)]  # last row of each table
    def table(pos):
        h = [(p, t, d) for p, t, d in heads if p < pos]
        if not h:
            return "", None
        p, t, d = h[-1]
        if any(p < e < pos for e in heads_end):
            return "", None  # past the end of that table
        return t, d

    def header(pos):
        return table(pos)[0]
    for names, seg, pos, start in segments(text, window):
        ps = places_in(seg)
        if ps:
            if len(ps) == len(names):
                pairs = zip(names, ps)
            elif len(ps) == 1:
                pairs = [(n, ps[0]) for n in names]
            else:
                pairs = [(n, ps[0]) for n in names[:1]]
            for n, p in pairs:
                given.setdefault(n, []).append(("place", p, seg.strip()[:120]))
        if not ps and len(names) == 1:
            pp = partial_in(seg)
            if pp:
                given.setdefault(names[0], []).append(("partial", pp, seg.strip()[:120]))
        ls = [tuple(int(x) for x in m.groups()) for m in LINE.finditer(seg)]
        if ls and len(ls) == len(names):
            for n, l in zip(names, ls):
                given.setdefault(n, []).append(("line", l, seg.strip()[:120]))
        for n in names:
            given.setdefault(n, []).append(("timer", seg, ""))
        if "|" in seg and re.search(r"at load|when created|at creation|when the window is created", header(pos), re.I):
            cells = seg.split("|")
            yesno = bool(re.search(r"visible at load", header(pos), re.I))
            hid = any(re.fullmatch(r"\s*(hidden" + ("|no" if yesno else "") + r")\s*", c) for c in cells)
            shown = any(re.fullmatch(r"\s*(shown|visible" + ("|yes" if yesno else "") + r")\s*", c) for c in cells)
            if hid != shown:
                for n in names:
                    given.setdefault(n, []).append(("visible", shown, seg.strip()[:100]))
        elif text[:start].endswith("\n| ") and table(pos)[1] is not None:  # named in the first cell
            for n in names:
                given.setdefault(n, []).append(("visible", table(pos)[1], seg.strip()[:100]))
        if len(names) == 1:
            for m in FONT.finditer(seg[:200]):
                given.setdefault(names[0], []).append(("font", (m.group(1), bool(m.group(2))), seg.strip()[:120]))
            for q in QUOTE.finditer(seg):
                given.setdefault(names[0], []).append(("quote", q.group(1), ""))
    report = {"agree": 0, "differ": [], "noplace": [], "text": [], "font": [], "kept": []}
    for n, r in sorted(rows.items()):
        if "place" not in r:
            check_timer(n, r, given.get(n, []), report)
            continue
        g = given.get(n, [])
        pl = [v for k, v, _ in g if k == "place"]
        if r["line"]:
            lines = [v for k, v, _ in g if k == "line"]
            if lines:
                if r["line"] in lines:
                    report["agree"] += 1
                else:
                    report["differ"].append((n, "line " + str(r["line"]), "doc " + str(lines)))
            else:
                report["noplace"].append(n)
        elif pl:
            if r["place"] in pl:
                report["agree"] += 1
            else:
                snips = [s for k, v, s in g if k == "place"]
                report["differ"].append((n, str(r["place"]), "doc " + "; ".join(str(p) for p in pl) + "  [" + snips[0] + "]"))
        elif [v for k, v, _ in g if k == "partial"]:
            pp = [v for k, v, _ in g if k == "partial"][0]
            bad = {i: v for i, v in pp.items() if r["place"][i] != v}
            if bad:
                snips = [s for k, v, s in g if k == "partial"]
                report["differ"].append((n, str(r["place"]), "doc partly " + str(pp) + "  [" + snips[0] + "]"))
            else:
                report["agree"] += 1
        else:
            report["noplace"].append(n)
        for what in ("caption", "tip"):
            t = r.get(what, "")
            if t and t.strip() and "\n" not in t and len(t) < 80:
                quotes = [v for k, v, _ in g if k == "quote"]
                if t not in quotes and ('"' + t + '"') not in text:
                    report["text"].append((n, what, t))
        vis = {v for k, v, _ in g if k == "visible"}
        if len(vis) == 1:
            report["states"] = report.get("states", 0) + 1
        quotes = [v for k, v, _ in g if k == "quote"]
        for what in ("caption", "tip"):
            t = r.get(what, "")
            if t and t.strip() and (t in quotes or ('"' + t + '"') in text):
                report["texts"] = report.get("texts", 0) + 1
        if len(vis) == 1 and r["visible"] not in vis:
            report["text"].append((n, "at load", "shown" if r["visible"] else "hidden"))
        fonts = [v for k, v, _ in g if k == "font"]
        if fonts:
            m = re.match(r".* (\d+(?:\.\d+)?)( b)?$", r["font"])
            if m and (m.group(1), bool(m.group(2))) not in fonts:
                report["font"].append((n, r["font"], fonts))
    first = open(os.path.join(TABLES, window + ".controls.txt"), encoding="utf-8").readline()
    m = re.search(r"client (\d+)x(\d+)", first)
    d = re.search(r"client area (?:is )?(\d+) x (\d+)", text)
    if m and d and m.groups() != d.groups():
        report["differ"].append(("window", "client " + "x".join(m.groups()), "doc " + " x ".join(d.groups())))
    elif m and d:
        report["agree"] += 1
    missing = sorted(n for n in given if n not in rows and any(k == "place" for k, _, _ in given[n]))
    print(f"== {window}: {len(rows)} rows; {report['agree']} places agree, {len(report['differ'])} differ, "
          f"{len(report['noplace'])} without a place in the documents; {report.get('states', 0)} states at load "
          f"and {report.get('texts', 0)} captions or tooltips found as given")
    for n, a, b in report["differ"]:
        if rows.get(n, {}).get("note"):
            print(f"  KEPT   {n}: table {a}; {b.split('  [')[0]}: {rows[n]['note']}")
        else:
            print(f"  DIFFER {n}: table {a}; {b}")
    for n, what, t in report["text"]:
        if what == "at load":
            print(f"  STATE  {n}: {t} at load, the documents say otherwise")
        else:
            print(f"  TEXT   {n}: {what} \"{t}\" not in the documents")
    for n, a, b in report["font"]:
        print(f"  FONT   {n}: table {a}; doc {b}")
    if missing:
        print("  NOT IN TABLE: " + ", ".join(missing))
    if verbose:
        print("  NO PLACE: " + ", ".join(report["noplace"]))
    return report


def check_menus(window, all_parts):
    """Each item's caption and shortcut beside its name somewhere in the documents."""
    text = window_text(all_parts, window)
    if window != "Form3":  # the shared menu bar is drawn on the introduction
        text += "\n" + window_text(all_parts, "Form3")
    lines = text.split("\n")
    bad = []
    count = 0
    for line in open(os.path.join(TABLES, window + ".menus.txt"), encoding="utf-8"):
        if line.startswith("#"):
            continue
        f = [x.strip() for x in line.rstrip("\n").split(" | ")]
        name, caption, key = f[0], f[1], f[2]
        count += 1
        if caption == "-":
            continue
        near = [l for l in lines if "`" + name + "`" in l or "`" + window + "." + name + "`" in l
                or "`" + window + "." + name + ".Click`" in l]
        # a row names the item and then, in its own cell or words, caption and key
        if not any(('"' + caption + '"') in l for l in near):
            bad.append(f"{name} caption \"{caption}\"" + ("" if near else " (name not in the documents)"))
        elif key and not any(('"' + caption + '"') in l and key.replace("Del", "Del") in l for l in near):
            bad.append(f"{name} key {key}")
    print(f"== {window} menus: {count} items, {len(bad)} not found beside their name")
    for b in bad:
        print("  MENU   " + b)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    all_parts = parts(sys.argv[1])
    wins = [w for w in sys.argv[2:] if w != "-v"] or list(SECTIONS)
    for w in wins:
        check(w, all_parts, "-v" in sys.argv)
        check_menus(w, all_parts)
    return 0


if __name__ == "__main__":
    sys.exit(main())
