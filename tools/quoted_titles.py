#!/usr/bin/env python3
"""Collects the article titles the work quotes and writes them into the store.

The windows quote articles of the newspaper by number and title
("Vedi anche n°N -> title") in tooltips and captions. Every quoted title is
the title of its article, so the article store must carry it: a title search
finds the article, and the article shows its title, also where no article
file is supplied. The script reads every Markdown document of the folders
given (the documents that describe the windows), collects each quoted number
with its title, and writes the titles the store lacks into
content/news_articles_*.json:

    python3 tools/quoted_titles.py DOCUMENT_FOLDER...

With --list it only prints the table of numbers and titles, one a line.

It stops without writing when one number is quoted with two titles, when a
quoted number has no record, or when the store already carries another title
for it. A stored title may end in one blank where its store's checks name it
among the titles that do; the quotations drop that blank.
"""
import json
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from news_dates import CONTENT, write  # noqa: E402  (same folder, same layout of the files)

# The number, then "->" with or without a blank before it, then the title up
# to the closing double quote of the quotation.
QUOTED = re.compile(r'Vedi anche n°(\d+) ?-> ([^"\n]+)"')


def collect(folders):
    titles = {}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).glob("*.md")):
            for m in QUOTED.finditer(path.read_text(encoding="utf-8")):
                n, title = int(m.group(1)), m.group(2)
                if titles.setdefault(n, title) != title:
                    sys.exit(f"{n} is quoted as {titles[n]!r} and as {title!r} ({path.name})")
    return titles


def main(argv):
    listing = "--list" in argv
    folders = [a for a in argv if a != "--list"]
    if not folders:
        sys.exit(__doc__)
    titles = collect(folders)
    if listing:
        for n, title in sorted(titles.items()):
            print(f"{n}\t{title}")
        return

    stores = {}
    for path in sorted(CONTENT.glob("news_articles_*.json")):
        doc = json.loads(path.read_text(encoding="utf-8"))
        stores[path] = doc
    changed = set()
    added = 0
    for n, title in sorted(titles.items()):
        holder = next((p for p, d in stores.items() if str(n) in d["records"]), None)
        if holder is None:
            sys.exit(f"{n} ({title!r}) has no record in the store")
        doc = stores[holder]
        record = doc["records"][str(n)]
        blank = n in doc.get("checks", {}).get("finalBlanks", [])
        wanted = title + " " if blank else title
        if "Titolo" in record:
            if record["Titolo"] != wanted:
                sys.exit(f"{n}: the store has {record['Titolo']!r}, the quotation {title!r}")
            continue
        # Field order as a store writes them.
        record["Titolo"] = wanted
        order = ["Titolo", "Articolo", "Data", "Categoria", "Collegamento"]
        doc["records"][str(n)] = {k: record[k] for k in order if k in record}
        changed.add(holder)
        added += 1
        print(f"{n}\t{title}")
    for path in sorted(changed):
        write(path, stores[path])
    print(f"{len(titles)} quoted titles, {added} of them written into the store")


if __name__ == "__main__":
    main(sys.argv[1:])
