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

# The figures of pelk-gui-bench: what a user feels, in the program itself.
GUI_ROWS = [
    ("Gui/Start", "GUI: start to a usable main window (backup due)"),
    ("Gui/SalesList", "GUI: switch to the sales list"),
    ("Gui/SalesSort", "GUI: sort the sales list by another column"),
] + [
    (f"Gui/{_what}/{_list}", f"GUI: {_verb} the {_label} list")
    for _list, _label in (("Customers", "customer"), ("Birthdays", "birthday"),
                          ("Purchases", "purchase"), ("Appointments", "appointment"),
                          ("Vacations", "vacation"), ("Products", "product"),
                          ("Groups", "group"), ("Plans", "target-plan"))
    for _what, _verb in (("List", "switch to"), ("ListSort", "sort"))
] + [
    ("Gui/Card/Customer", "GUI: open the customer card"),
    ("Gui/Card/Product", "GUI: open the product card"),
    ("Gui/Card/Group", "GUI: open the product group card"),
    ("Gui/Card/Sales", "GUI: open the sales card"),
    ("Gui/Card/Appointment", "GUI: open the appointment card"),
    ("Gui/Window/DatabaseStatistics", "GUI: open the database statistics"),
    ("Gui/Window/PerformanceIndicators", "GUI: open the performance indicators"),
    ("Gui/Window/GroupAnalysis", "GUI: open the group analysis"),
    ("Gui/Window/Reminders", "GUI: open the reminders"),
    ("Gui/Window/TargetTracking", "GUI: open the target tracking"),
    ("Gui/CardStep", "GUI: customer card: step to the next card"),
    ("Gui/CardStep/Sales", "GUI: sales card: step to the next card"),
    ("Gui/SalesSave", "GUI: save on the sales card, sales list shown"),
]
ROWS += GUI_ROWS

# Goals per figure: scale -> the most milliseconds (None: every scale).
GOALS = {
    "Gui/Start": {"L": 500, "XL": 3000},
    "Gui/CardStep": {None: 50},
    "Gui/CardStep/Sales": {None: 50},
}
for _name, _ in GUI_ROWS:
    if _name.startswith(("Gui/SalesList", "Gui/SalesSort", "Gui/List", "Gui/Card/", "Gui/Window/")):
        GOALS[_name] = {None: 100}

# Growth from L to XL (about five times the data) that every row should keep.
GROWTH_GOAL = 6.0

# (label, numerator, denominator, target text, most)
RATIOS = [
    ("Edit cycle / write floor", "EditCycle", "WriteFloor", "<= 1.5", 1.5),
    ("Sales write / write floor", "WriteSales", "WriteFloor", "", None),
    ("Cold start / read floor", "ColdStart", "ReadFloor", "<= 50", 50),
    ("Sales list / SQLite query", "List/Umsaetze", "SqliteUmsatzListe", "L: < 1", None),
    ("Customers' list / copy floor", "List/Kunden", "CopyFloor", "", None),
]

TARGETS = {
    "ColdStart": "L: < 500 ms",
    "EditCycle": "L: < 100 ms",
    "List/Umsaetze": "L: < SQLite",
    "Gui/Start": "L <= 0.5 s, XL <= 3 s",
}
for _name, _goal in GOALS.items():
    if None in _goal:
        TARGETS.setdefault(_name, f"<= {_goal[None]:.0f} ms")


def load(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    context = data.get("context", {})
    scale = context.get("scale", path)
    figures = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type", "iteration") != "iteration" or b.get("error_occurred"):
            continue
        name = b["name"].removesuffix("/real_time")
        factor = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        figures[name] = b
        b["ms"] = b["real_time"] * factor
    return scale, figures, context


def merge(paths):
    """The runs by scale in the order first named; a scale's files (pelk-bench
    and pelk-gui-bench) are joined."""
    runs, contexts = {}, {}
    for path in paths:
        scale, figures, context = load(path)
        runs.setdefault(scale, {}).update(figures)
        contexts.setdefault(scale, {}).update(context)
    return list(runs.items()), contexts


def missed(name, by_scale):
    """The goals of a row that its figures miss, as a short text."""
    out = []
    goal = GOALS.get(name, {})
    for scale, figures in by_scale.items():
        most = goal.get(scale, goal.get(None))
        value = ms(figures, name)
        if most is not None and value is not None and value > most:
            out.append(f"{scale} over")
    if "L" in by_scale and "XL" in by_scale:
        l, xl = ms(by_scale["L"], name), ms(by_scale["XL"], name)
        if l and xl and xl / l > GROWTH_GOAL:
            out.append("growth over")
    return ", ".join(out) if out else "ok"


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


def memory_rows(runs, contexts):
    """Memory after the load against the files, and what each list adds."""
    rows = []
    row = ["Memory after load / file bytes (VmHWM)"]
    for scale, f in runs:
        cold, floor = f.get("ColdStart", {}), f.get("ReadFloor", {})
        ok = "peak_rss_mb" in cold and floor.get("bytes")
        row.append(fmt_ratio(cold["peak_rss_mb"] * 1024 * 1024 / floor["bytes"] if ok else None))
    rows.append(row + ["<= 4"])
    lists = [("sales", "sales")] + [(n.lower(), n) for n in (
        "Customers", "Birthdays", "Purchases", "Appointments", "Vacations", "Products",
        "Groups", "Plans")]
    for label, key in lists:
        name = f"{key}_list_added_mb"
        row = [f"GUI: {label} list opened / memory after start"]
        for scale, _ in runs:
            c = contexts.get(scale, {})
            ok = name in c and c.get("resident_after_start_mb")
            row.append("-" if not ok else
                       f"+{100 * c[name] / c['resident_after_start_mb']:.0f} %")
        rows.append(row + ["<= +10 %"])
    return rows


def main(paths):
    runs, contexts = merge(paths)
    scales = [s for s, _ in runs]
    by_scale = dict(runs)
    growth = "L" in by_scale and "XL" in by_scale

    headers = ["Figure"] + scales + (["XL/L"] if growth else []) + ["Target", "Check"]
    rows = []
    for name, label in ROWS:
        if all(ms(f, name) is None for _, f in runs):
            continue
        row = [label] + [fmt_ms(ms(f, name)) for _, f in runs]
        if growth:
            l, xl = ms(by_scale["L"], name), ms(by_scale["XL"], name)
            row.append(fmt_ratio(xl / l if l and xl else None))
        row += [TARGETS.get(name, ""), missed(name, by_scale)]
        rows.append(row)
    peak = [f.get("ColdStart", {}).get("peak_rss_mb") for _, f in runs]
    row = ["Peak memory after cold start (VmHWM)"] + [
        "-" if p is None else f"{p:.0f} MB" for p in peak]
    if growth:
        l, xl = by_scale["L"].get("ColdStart", {}), by_scale["XL"].get("ColdStart", {})
        ok = "peak_rss_mb" in l and "peak_rss_mb" in xl
        ratio = xl["peak_rss_mb"] / l["peak_rss_mb"] if ok else None
        row.append(fmt_ratio(ratio))
    else:
        ratio = None
    row += ["L: < 300 MB", "growth over" if ratio and ratio > GROWTH_GOAL else "ok"]
    rows.append(row)
    print(table(headers, rows))
    print()

    headers = ["Ratio"] + scales + ["Target", "Check"]
    rows = []
    for label, num, den, target, most in RATIOS:
        cells, over = [], []
        for scale, f in runs:
            a, b = ms(f, num), ms(f, den)
            value = a / b if a is not None and b else None
            cells.append(fmt_ratio(value))
            if most is not None and value is not None and value > most:
                over.append(f"{scale} over")
        rows.append([label] + cells + [target, ", ".join(over) or "ok"])
    for row in memory_rows(runs, contexts):
        rows.append(row + [""])
    print(table(headers, rows))
    if growth:
        print()
        print(f"XL/L: about 5 times the data; every row should grow at most {GROWTH_GOAL:.0f} times "
              "(\"growth over\" where it does not).")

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
