#!/usr/bin/env python3
"""Prints the benchmark table from the JSON files of pelk-bench runs (one per scale)."""

import json
import sys

# (benchmark name, row label)
ROWS = [
    ("ColdStart", "Cold start (load 8 files, check, derive)"),
    ("IntegrityCheck", "Integrity check"),
    ("DerivedPass", "Derived pass"),
    ("DerivedPass/Relink", "  part: links copied"),
    ("DerivedPass/PeriodStatistics", "  part: period statistics"),
    ("DerivedPass/PlanActuals", "  part: target plan actuals"),
    ("EditCycle", "Edit cycle (replace 1 sale, check, save, derive)"),
    ("List/Kunden", "List 0 customers: build + sort"),
    ("List/Produkte", "List 1 products: build + sort"),
    ("List/Umsaetze", "List 2 sales: build + sort"),
    ("List/Geburtstage", "List 3 birthdays: build + sort"),
    ("List/Gruppen", "List 4 product groups: build + sort"),
    ("List/Kaeufe", "List 5 purchases: build + sort"),
    ("List/Kinder", "List 6 children: build + sort"),
    ("List/Termine", "List 7 appointments: build + sort"),
    ("List/Urlaube", "List 8 vacations: build + sort"),
    ("List/Zielplaene", "List 9 target plans: build + sort"),
    ("Analysis/PerformanceIndicators", "Analysis: performance indicator tables"),
    ("Analysis/DatabaseStatistics", "Analysis: database statistics"),
    ("Analysis/TopCustomers", "Analysis: top customer list of the largest group"),
    ("Analysis/CustomerAnalysis", "Analysis: customer analysis of the top buyer"),
    ("Reminder/0", "Reminders 0: customers' birthdays"),
    ("Reminder/1", "Reminders 1: partners' birthdays"),
    ("Reminder/2", "Reminders 2: children's birthdays"),
    ("Reminder/3", "Reminders 3: vacations"),
    ("Reminder/4", "Reminders 4: anniversaries as customer"),
    ("Reminder/5", "Reminders 5: wedding days"),
    ("Reminder/6", "Reminders 6: products used up"),
    ("Reminder/7", "Reminders 7: contact dates"),
    ("Reminder/8", "Reminders 8: planned appointments"),
    ("Reminder/9", "Reminders 9: customers without appointments"),
    ("SalesConditionTest", "Sales: condition test (search stand-in)"),
    ("SalesExtraction", "Sales: 3 AND-ed conditions (extraction stand-in)"),
    ("SqliteUmsatzListe", "SQLite: sales list query (peer)"),
    ("WriteSales", "Sales file written by the program (safe replace, sync)"),
    ("ReadFloor", "Floor: read the 8 files' bytes"),
    ("WriteFloor", "Floor: write the sales file (safe replace, sync)"),
    ("CopyFloor", "Floor: copy the customers' bytes into new memory"),
]

# (label, numerator, denominator, target text)
RATIOS = [
    ("Edit cycle / write floor", "EditCycle", "WriteFloor", "L: <= 3"),
    ("Sales write / write floor", "WriteSales", "WriteFloor", ""),
    ("Cold start / read floor", "ColdStart", "ReadFloor", ""),
    ("Sales list / SQLite query", "List/Umsaetze", "SqliteUmsatzListe", "L: < 1"),
    ("Customers' list / copy floor", "List/Kunden", "CopyFloor", ""),
]

TARGETS = {
    "ColdStart": "L: < 500 ms",
    "EditCycle": "L: < 100 ms",
    "List/Umsaetze": "L: < SQLite",
}


def load(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    scale = data.get("context", {}).get("scale", path)
    figures = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
            continue
        name = b["name"].removesuffix("/real_time")
        factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        figures[name] = b
        b["ms"] = b["real_time"] * factor
    return scale, figures


def fmt_ms(value):
    if value is None:
        return "-"
    if value >= 100:
        return f"{value:.0f} ms"
    if value >= 1:
        return f"{value:.1f} ms"
    return f"{value * 1000:.0f} µs"


def fmt_ratio(value):
    return "-" if value is None else f"{value:.2f}"


def ms(figures, name):
    b = figures.get(name)
    return b["ms"] if b else None


def table(headers, rows):
    widths = [max(len(str(r[i])) for r in [headers] + rows) for i in range(len(headers))]
    line = "  ".join("-" * w for w in widths)
    out = ["  ".join(str(h).ljust(w) for h, w in zip(headers, widths)), line]
    for r in rows:
        cells = [str(r[0]).ljust(widths[0])] + [str(c).rjust(w) for c, w in zip(r[1:], widths[1:])]
        out.append("  ".join(cells))
    return "\n".join(out)


def main(paths):
    runs = [load(p) for p in paths]
    scales = [s for s, _ in runs]
    by_scale = dict(runs)
    growth = "L" in by_scale and "XL" in by_scale

    headers = ["Figure"] + scales + (["XL/L"] if growth else []) + ["Target"]
    rows = []
    for name, label in ROWS:
        row = [label] + [fmt_ms(ms(f, name)) for _, f in runs]
        if growth:
            l, xl = ms(by_scale["L"], name), ms(by_scale["XL"], name)
            row.append(fmt_ratio(xl / l if l and xl else None))
        row.append(TARGETS.get(name, ""))
        rows.append(row)
    peak = [f.get("ColdStart", {}).get("peak_rss_mb") for _, f in runs]
    row = ["Peak memory after cold start (VmHWM)"] + [
        "-" if p is None else f"{p:.0f} MB" for p in peak]
    if growth:
        l, xl = by_scale["L"].get("ColdStart", {}), by_scale["XL"].get("ColdStart", {})
        ok = "peak_rss_mb" in l and "peak_rss_mb" in xl
        row.append(fmt_ratio(xl["peak_rss_mb"] / l["peak_rss_mb"] if ok else None))
    row.append("L: < 300 MB")
    rows.append(row)
    print(table(headers, rows))
    print()

    headers = ["Ratio"] + scales + ["Target"]
    rows = []
    for label, num, den, target in RATIOS:
        cells = []
        for _, f in runs:
            a, b = ms(f, num), ms(f, den)
            cells.append(fmt_ratio(a / b if a is not None and b else None))
        rows.append([label] + cells + [target])
    print(table(headers, rows))
    if growth:
        print()
        print("XL/L: about 5 times the data; the target for n log n growth is at most about 6.")

    counts = []
    for scale, f in runs:
        rows_of = lambda n: int(f.get(n, {}).get("rows", 0))
        cold = f.get("ColdStart", {})
        counts.append(f"{scale}: {int(cold.get('records', 0)):,} records, "
                      f"{rows_of('List/Umsaetze'):,} sales-list rows, "
                      f"{int(f.get('ReadFloor', {}).get('bytes', 0)) / 1e6:.1f} MB of files")
    print()
    print("\n".join(counts))


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: format-table.py RESULT.json ...")
    main(sys.argv[1:])
