#!/usr/bin/env python3
"""Writes the dates that follow from a rule into the carried article records.

Some stores date their articles by a rule (a first date and the days that
carry no article, or the first number and date of each run of consecutive
days) instead of record by record. This script expands those rules into the
"Data" field of every record of content/news_articles_*.json, so that the
program reads plain dates and computes none. Run it after changing a rule:

    python3 tools/news_dates.py

It checks the dates the stores quote before writing anything.
"""
import datetime
import json
import pathlib
import sys

CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"


def day(text):
    d, m, y = (int(x) for x in text.split("/"))
    return datetime.date(y, m, d)


def text(date):
    return date.strftime("%d/%m/%Y")


def by_calendar(first, last, start, without=(), sundays=(), sunday_numbers=(), same_day=(), missing=()):
    """One article a day from `start` on, but none on a Sunday and none on
    the days `without`. A Sunday carries an article when it is one of
    `sundays`, or when the next number is one of `sunday_numbers` (the
    stores that name their Sunday articles by number); a number in
    `same_day` shares the day of the number before it; numbers in `missing`
    take no day."""
    without = {day(d) for d in without}
    sundays = {day(d) for d in sundays}
    out = {}
    current = day(start)
    previous = None
    for n in range(first, last + 1):
        if n in missing:
            continue
        if n in same_day:
            out[n] = out[previous]
            previous = n
            continue
        while current in without or (current.weekday() == 6 and current not in sundays and n not in sunday_numbers):
            current += datetime.timedelta(days=1)
        if n in sunday_numbers and current.weekday() != 6:
            raise SystemExit(f"the Sunday article {n} falls on {text(current)}")
        out[n] = current
        previous = n
        current += datetime.timedelta(days=1)
    return out


def by_runs(first, last, starts, missing=()):
    """Each number of a run one day after the number before it; a new run
    starts at each listed number."""
    out = {}
    current = None
    for n in range(first, last + 1):
        if n in missing:
            continue
        if n in starts:
            current = day(starts[n])
        elif current is None:
            raise SystemExit(f"no run starts at or before {n}")
        else:
            current += datetime.timedelta(days=1)
        out[n] = current
    return out


def runs(text_):
    out = {}
    for item in text_.split(","):
        n, d = item.split(":")
        out[int(n)] = d.strip()
    return out


# Each rule: the store's file, its dates, and the dates the store quotes.
RULES = [
    (
        "news_articles_1801",
        by_calendar(1801, 2200, "26/01/2012",
                    without=("09/04/2012", "25/04/2012", "01/05/2012", "15/08/2012", "25/12/2012", "12/01/2013",
                             "16/04/2013", "27/04/2013", "01/05/2013"),
                    sunday_numbers=(1810, 1841, 1899, 1942, 1973, 2034, 2077, 2106), same_day=(2186, 2196),
                    missing={1999}),
        {1801: "26/01/2012", 1855: "27/03/2012", 1865: "07/04/2012", 1866: "10/04/2012", 1888: "08/05/2012",
         1889: "09/05/2012", 1900: "21/05/2012", 1935: "30/06/2012", 1998: "11/09/2012", 2000: "12/09/2012",
         2080: "12/12/2012", 2100: "05/01/2013", 2114: "22/01/2013", 2132: "12/02/2013", 2144: "26/02/2013",
         2145: "27/02/2013", 2147: "01/03/2013", 2158: "14/03/2013", 2185: "15/04/2013", 2186: "15/04/2013",
         2195: "26/04/2013", 2196: "26/04/2013", 2197: "29/04/2013", 2198: "30/04/2013", 2199: "02/05/2013",
         2200: "03/05/2013"},
    ),
    (
        "news_articles_2201",
        by_runs(2201, 2406, runs(
            "2201: 05/05/2013, 2208: 13/05/2013, 2214: 20/05/2013, 2220: 27/05/2013, 2226: 03/06/2013,"
            "2232: 10/06/2013, 2238: 17/06/2013, 2244: 24/06/2013, 2250: 01/07/2013, 2263: 15/07/2013,"
            "2269: 22/07/2013, 2275: 29/07/2013, 2281: 05/08/2013, 2287: 12/08/2013, 2290: 16/08/2013,"
            "2292: 19/08/2013, 2298: 26/08/2013, 2304: 02/09/2013, 2310: 09/09/2013, 2316: 16/09/2013,"
            "2322: 23/09/2013, 2328: 30/09/2013, 2330: 01/10/2013, 2331: 03/10/2013, 2334: 07/10/2013,"
            "2347: 21/10/2013, 2353: 28/10/2013, 2357: 02/11/2013, 2358: 04/11/2013, 2364: 11/11/2013,"
            "2370: 18/11/2013, 2376: 25/11/2013, 2382: 02/12/2013, 2388: 09/12/2013, 2394: 16/12/2013,"
            "2400: 23/12/2013, 2402: 26/12/2013, 2405: 30/12/2013, 2406: 01/01/2014")),
        {2201: "05/05/2013", 2206: "10/05/2013", 2222: "29/05/2013", 2256: "07/07/2013", 2329: "01/10/2013",
         2330: "01/10/2013", 2331: "03/10/2013", 2340: "13/10/2013", 2406: "01/01/2014"},
    ),
    (
        "news_articles_2407",
        by_runs(2407, 2721, runs(
            "2407: 02/01/2014, 2410: 06/01/2014, 2416: 13/01/2014, 2422: 20/01/2014, 2428: 27/01/2014,"
            "2441: 10/02/2014, 2447: 17/02/2014, 2453: 24/02/2014, 2459: 03/03/2014, 2465: 10/03/2014,"
            "2471: 17/03/2014, 2477: 24/03/2014, 2483: 31/03/2014, 2489: 07/04/2014, 2495: 14/04/2014,"
            "2501: 22/04/2014, 2506: 28/04/2014, 2509: 02/05/2014, 2511: 05/05/2014, 2517: 12/05/2014,"
            "2530: 26/05/2014, 2536: 02/06/2014, 2542: 09/06/2014, 2548: 16/06/2014, 2554: 23/06/2014,"
            "2560: 30/06/2014, 2566: 07/07/2014, 2572: 14/07/2014, 2578: 21/07/2014, 2584: 28/07/2014,"
            "2602: 16/08/2014, 2603: 18/08/2014, 2609: 25/08/2014, 2615: 01/09/2014, 2621: 08/09/2014,"
            "2627: 15/09/2014, 2633: 22/09/2014, 2646: 06/10/2014, 2652: 13/10/2014, 2658: 20/10/2014,"
            "2664: 27/10/2014, 2667: 29/10/2014, 2670: 03/11/2014, 2676: 10/11/2014, 2696: 01/12/2014,"
            "2702: 08/12/2014, 2708: 15/12/2014, 2714: 22/12/2014, 2717: 26/12/2014, 2719: 29/12/2014,"
            "2721: 01/01/2015"), missing={2666}),
        {2407: "02/01/2014", 2665: "28/10/2014", 2667: "29/10/2014", 2721: "01/01/2015"},
    ),
    (
        "news_articles_2722",
        by_calendar(2722, 3033, "02/01/2015",
                    without=("06/04/2015", "25/04/2015", "21/07/2015", "15/08/2015", "08/12/2015", "25/12/2015",
                             "31/12/2015"),
                    sunday_numbers=(2784, 2819, 2826, 2904, 2916, 2959)),
        {2722: "02/01/2015", 2792: "24/03/2015", 2802: "04/04/2015", 2803: "07/04/2015", 2819: "26/04/2015",
         2831: "08/05/2015", 2837: "15/05/2015", 2847: "27/05/2015", 2920: "20/08/2015", 2921: "21/08/2015",
         2926: "27/08/2015", 2943: "16/09/2015", 2959: "04/10/2015", 3000: "20/11/2015", 3027: "23/12/2015",
         3033: "01/01/2016"},
    ),
    (
        "news_articles_3034",
        by_calendar(3034, 3343, "02/01/2016",
                    without=("06/01/2016", "28/03/2016", "25/04/2016", "15/08/2016", "01/11/2016", "31/12/2016"),
                    sunday_numbers=(3123, 3278, 3343)),
        {3034: "02/01/2016", 3039: "09/01/2016", 3055: "28/01/2016", 3116: "09/04/2016", 3123: "17/04/2016",
         3147: "16/05/2016", 3154: "24/05/2016", 3202: "19/07/2016", 3214: "02/08/2016", 3257: "22/09/2016",
         3278: "16/10/2016", 3280: "18/10/2016", 3287: "26/10/2016", 3295: "05/11/2016", 3297: "08/11/2016",
         3299: "10/11/2016", 3302: "14/11/2016", 3303: "15/11/2016", 3304: "16/11/2016", 3305: "17/11/2016",
         3306: "18/11/2016", 3309: "22/11/2016", 3318: "02/12/2016", 3323: "08/12/2016", 3332: "19/12/2016",
         3334: "21/12/2016", 3336: "23/12/2016", 3343: "01/01/2017"},
    ),
    (
        "news_articles_3344",
        by_calendar(3344, 3653, "02/01/2017",
                    without=("06/01/2017", "17/04/2017", "25/04/2017", "01/05/2017", "01/11/2017", "08/12/2017",
                             "26/12/2017"),
                    sunday_numbers=(3349, 3422, 3534, 3553)),
        {3344: "02/01/2017", 3455: "13/05/2017", 3540: "19/08/2017", 3599: "26/10/2017", 3604: "02/11/2017",
         3645: "21/12/2017", 3652: "30/12/2017", 3653: "01/01/2018"},
    ),
    (
        "news_articles_0900",
        by_runs(900, 1200, runs(
            "900: 13/02/2009, 902: 16/02/2009, 908: 23/02/2009, 914: 18/03/2009, 915: 03/03/2009,"
            "920: 09/03/2009, 926: 16/03/2009, 928: 19/03/2009, 931: 23/03/2009, 937: 30/03/2009,"
            "943: 06/04/2009, 945: 14/04/2009, 950: 20/04/2009, 955: 26/04/2009, 960: 02/05/2009,"
            "961: 04/05/2009, 967: 11/05/2009, 973: 18/05/2009, 979: 25/05/2009, 985: 01/06/2009,"
            "991: 08/06/2009, 997: 15/06/2009, 1000: 17/06/2009, 1004: 22/06/2009, 1010: 29/06/2009,"
            "1016: 06/07/2009, 1022: 13/07/2009, 1026: 18/07/2009, 1027: 21/07/2009, 1028: 23/07/2009,"
            "1029: 25/07/2009, 1030: 27/07/2009, 1031: 29/07/2009, 1032: 31/07/2009, 1034: 03/08/2009,"
            "1040: 10/08/2009, 1045: 17/08/2009, 1051: 24/08/2009, 1057: 31/08/2009, 1063: 07/09/2009,"
            "1069: 14/09/2009, 1075: 21/09/2009, 1081: 28/09/2009, 1087: 05/10/2009, 1093: 12/10/2009,"
            "1099: 19/10/2009, 1105: 26/10/2009, 1111: 02/11/2009, 1117: 09/11/2009, 1123: 16/11/2009,"
            "1129: 23/11/2009, 1135: 30/11/2009, 1141: 07/12/2009, 1147: 14/12/2009, 1153: 21/12/2009,"
            "1157: 28/12/2009, 1160: 01/01/2010, 1162: 04/01/2010, 1168: 11/01/2010, 1174: 18/01/2010,"
            "1180: 25/01/2010, 1186: 01/02/2010, 1192: 08/02/2010, 1198: 15/02/2010"), missing={999}),
        {900: "13/02/2009", 913: "28/02/2009", 914: "18/03/2009", 915: "03/03/2009", 927: "17/03/2009",
         944: "07/04/2009", 955: "26/04/2009", 998: "16/06/2009", 1000: "17/06/2009", 1156: "24/12/2009",
         1200: "17/02/2010"},
    ),
    (
        "news_articles_1201",
        by_runs(1201, 1400, runs(
            "1201: 18/02/2010, 1204: 22/02/2010, 1217: 08/03/2010, 1223: 15/03/2010, 1229: 22/03/2010,"
            "1235: 29/03/2010, 1239: 07/04/2010, 1243: 12/04/2010, 1249: 19/04/2010, 1255: 26/04/2010,"
            "1260: 03/05/2010, 1266: 10/05/2010, 1272: 17/05/2010, 1278: 24/05/2010, 1284: 31/05/2010,"
            "1290: 07/06/2010, 1296: 14/06/2010, 1301: 20/06/2010, 1308: 28/06/2010, 1314: 05/07/2010,"
            "1320: 12/07/2010, 1325: 19/07/2010, 1326: 21/07/2010, 1327: 23/07/2010, 1328: 26/07/2010,"
            "1329: 28/07/2010, 1330: 30/07/2010, 1331: 01/08/2010, 1338: 09/08/2010, 1344: 16/08/2010,"
            "1350: 23/08/2010, 1356: 30/08/2010, 1362: 06/09/2010, 1368: 13/09/2010, 1374: 20/09/2010,"
            "1380: 27/09/2010, 1386: 04/10/2010, 1392: 11/10/2010, 1398: 18/10/2010")),
        {1201: "18/02/2010", 1238: "01/04/2010", 1311: "01/07/2010", 1400: "20/10/2010"},
    ),
    (
        "news_articles_1401",
        by_calendar(1401, 1600, "21/10/2010",
                    without=("06/11/2010", "25/12/2010", "25/04/2011"),
                    sundays=("07/11/2010", "12/12/2010", "13/03/2011", "20/03/2011", "27/03/2011")),
        {1401: "21/10/2010", 1414: "05/11/2010", 1415: "07/11/2010", 1446: "12/12/2010", 1457: "24/12/2010",
         1458: "27/12/2010", 1524: "13/03/2011", 1531: "20/03/2011", 1538: "27/03/2011", 1559: "20/04/2011",
         1562: "23/04/2011", 1563: "26/04/2011", 1592: "30/05/2011", 1598: "06/06/2011", 1600: "08/06/2011",
         1468: "07/01/2011", 1504: "18/02/2011"},
    ),
    (
        "news_articles_1601",
        by_calendar(1601, 1800, "09/06/2011", without=("15/08/2011", "31/12/2011"),
                    sundays=("18/12/2011", "01/01/2012", "15/01/2012"), missing={1666}),
        {1601: "09/06/2011", 1657: "13/08/2011", 1658: "16/08/2011", 1665: "24/08/2011", 1667: "25/08/2011",
         1694: "26/09/2011", 1700: "03/10/2011", 1708: "12/10/2011", 1766: "18/12/2011", 1777: "30/12/2011",
         1778: "01/01/2012", 1791: "15/01/2012", 1792: "16/01/2012", 1798: "23/01/2012", 1799: "24/01/2012",
         1800: "25/01/2012"},
    ),
]


def write(path, doc):
    # One record to a line, so that a change shows as a change of its line.
    lines = ["{"]
    keys = list(doc)
    for i, key in enumerate(keys):
        end = "," if i + 1 < len(keys) else ""
        if key == "records":
            lines.append('  "records": {')
            items = list(doc["records"].items())
            for j, (n, r) in enumerate(items):
                sep = "," if j + 1 < len(items) else ""
                lines.append(f"    {json.dumps(n)}: {json.dumps(r, ensure_ascii=False)}{sep}")
            lines.append("  }" + end)
        else:
            body = json.dumps(doc[key], ensure_ascii=False, indent=2).replace("\n", "\n  ")
            lines.append(f"  {json.dumps(key)}: {body}{end}")
    lines.append("}")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    for name, dates, quoted in RULES:
        for n, d in quoted.items():
            if text(dates[n]) != d:
                sys.exit(f"{name}: the rule dates {n} {text(dates[n])}, the store quotes {d}")
        path = CONTENT / f"{name}.json"
        doc = json.loads(path.read_text(encoding="utf-8"))
        records = doc["records"]
        if set(records) != {str(n) for n in dates}:
            sys.exit(f"{name}: the rule dates other numbers than the file holds")
        for n, d in dates.items():
            records[str(n)]["Data"] = text(d)
        # Field order as a store writes them.
        order = ["Titolo", "Articolo", "Data", "Categoria", "Collegamento"]
        for n in records:
            records[n] = {k: records[n][k] for k in order if k in records[n]}
        write(path, doc)
    # The stores dated record by record are rewritten in the same layout.
    ruled = {name for name, _, _ in RULES}
    for path in sorted(CONTENT.glob("news_articles_*.json")):
        if path.stem not in ruled:
            write(path, json.loads(path.read_text(encoding="utf-8")))


if __name__ == "__main__":
    main()
