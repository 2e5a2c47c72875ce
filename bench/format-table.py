#!/usr/bin/env python3
"""Prints the benchmark table from the JSON files of pelk-bench runs (one per scale)."""

import json
import math
import re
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
    ("SalesExtraction", "Sales: extraction of 3 AND-ed conditions"),
    ("SqliteUmsatzListe", "SQLite: sales list query (peer)"),
    ("WriteSales", "Sales file written by the program (safe replace, sync)"),
    ("ReadFloor", "Floor: read the 8 files' bytes"),
    ("WriteFloor", "Floor: write the sales file (safe replace, sync)"),
    ("CopyFloor", "Floor: copy the customers' bytes into new memory"),
    ("FreshFloor", "Floor: touch the files' size of fresh memory"),
    ("WalkFloor/Customers", "Floor: walk the customers (one field each)"),
    ("WalkFloor/CustomerDates", "Floor: walk the customers (status and a date each)"),
    ("WalkFloor/Appointments", "Floor: walk the appointments (status and date each)"),
    ("WalkFloor/Sales", "Floor: walk the sales (one field each)"),
]

# The figures of pelk-gui-bench: what a user feels, in the program itself.
GUI_ROWS = [
    ("Gui/Start", "GUI: start to a usable main window (backup due)"),
    ("Gui/KeyDuringStart", "GUI: Ctrl+B pressed during the start: its dialog open"),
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
    "Gui/KeyDuringStart": {"L": 500, "XL": 3000},
    "Gui/CardStep": {None: 50},
    "Gui/CardStep/Sales": {None: 50},
}
for _name, _ in GUI_ROWS:
    if _name.startswith(("Gui/SalesList", "Gui/SalesSort", "Gui/List", "Gui/Card/", "Gui/Window/")):
        GOALS[_name] = {None: 100}

# The records each row walks: a database's records (by the counters pelk-bench
# gives its cold start), all the records, or the files' bytes. A row grows
# with its own data: customers grow 9 times from L to XL, sales 5 times.
WALKS = {
    "ColdStart": "records", "IntegrityCheck": "records", "DerivedPass": "records",
    "DerivedPass/Relink": "records", "DerivedPass/PeriodStatistics": "records",
    "DerivedPass/PlanActuals": "sales", "EditCycle": "records",
    "List/Kunden": "customers", "List/Produkte": "products", "List/Umsaetze": "sales",
    "List/Geburtstage": "customers", "List/Gruppen": "groups", "List/Kaeufe": "sales",
    "List/Kinder": "children", "List/Termine": "appointments", "List/Urlaube": "vacations",
    "List/Zielplaene": "plans",
    "Analysis/PerformanceIndicators": "sales", "Analysis/DatabaseStatistics": "records",
    "Analysis/TopCustomers": "sales", "Analysis/CustomerAnalysis": "sales",
    "Reminder/2": "children", "Reminder/3": "vacations", "Reminder/6": "sales",
    "Reminder/8": "appointments",
    "SalesConditionTest": "sales", "SalesExtraction": "sales", "SqliteUmsatzListe": "sales",
    "WriteSales": "sales", "ReadFloor": "file bytes", "WriteFloor": "sales",
    "CopyFloor": "customers", "FreshFloor": "file bytes",
    "WalkFloor/Customers": "customers", "WalkFloor/CustomerDates": "customers",
    "WalkFloor/Appointments": "appointments", "WalkFloor/Sales": "sales",
    "Gui/Start": "records", "Gui/KeyDuringStart": "records",
    "Gui/SalesList": "sales", "Gui/SalesSort": "sales",
    "Gui/Card/Customer": "customers", "Gui/Card/Product": "products",
    "Gui/Card/Group": "groups", "Gui/Card/Sales": "sales", "Gui/Card/Appointment": "appointments",
    "Gui/Window/DatabaseStatistics": "records", "Gui/Window/PerformanceIndicators": "sales",
    "Gui/Window/GroupAnalysis": "sales", "Gui/Window/Reminders": "customers",
    "Gui/Window/TargetTracking": "sales", "Gui/CardStep": "customers",
    "Gui/CardStep/Sales": "sales", "Gui/SalesSave": "records",
}
for _kind in (0, 1, 4, 5, 7, 9):
    WALKS[f"Reminder/{_kind}"] = "customers"
for _list, _walks in (("Customers", "customers"), ("Birthdays", "customers"),
                      ("Purchases", "sales"), ("Appointments", "appointments"),
                      ("Vacations", "vacations"), ("Products", "products"),
                      ("Groups", "groups"), ("Plans", "plans")):
    WALKS[f"Gui/List/{_list}"] = WALKS[f"Gui/ListSort/{_list}"] = _walks
PEAK_WALKS = "file bytes"

# The floors that show the machine's part of a row's growth:
# - fresh memory: a row with a counter "fresh_bytes" (or named here with the
#   counter that gives them) touches that many bytes of memory new to the
#   process; their first touch, at the fresh floor's cost per byte, is taken
#   off the row at each scale;
# - a walk: a row that passes over the records of the walk floor named here
#   is taken at that floor's pace per record (the records outgrow the
#   processor's caches between L and XL, and each then costs a trip to the
#   memory).
FRESH_COUNTERS = {"ColdStart": "peak_rss_mb"}
WALK_FLOORS = {
    "SalesConditionTest": "WalkFloor/Sales",
    "SalesExtraction": "WalkFloor/Sales",
    "Reminder/6": "WalkFloor/Sales",
    "Analysis/TopCustomers": "WalkFloor/Sales",
    "Reminder/8": "WalkFloor/Appointments",
    # The purchase list walks every sale for its rows, and its sort reads
    # each row's sale.
    "List/Kaeufe": "WalkFloor/Sales",
    "Gui/List/Purchases": "WalkFloor/Sales",
    "Gui/ListSort/Purchases": "WalkFloor/Sales",
}
# The reminders that test a customer's date read two of each record's lines
# (its status and the date), the one of customers without appointments one.
for _kind in (0, 1, 4, 5, 7):
    WALK_FLOORS[f"Reminder/{_kind}"] = "WalkFloor/CustomerDates"
WALK_FLOORS["Reminder/9"] = "WalkFloor/Customers"
for _name in ("DerivedPass", "DerivedPass/Relink", "DerivedPass/PeriodStatistics",
              "DerivedPass/PlanActuals"):
    WALK_FLOORS[_name] = "WalkFloor/Sales"

# A row may grow as n log n of its own data from L to XL, with this margin
# (the goal's 6 times over 5 times the data); where its data are not known,
# GROWTH_GOAL times.
GROWTH_MARGIN = 1.2
GROWTH_GOAL = 6.0

# (label, numerator, denominator, target text, most)
# The goals of the ratios hold at L and XL: at S the program's fixed costs
# (starting threads, the process's own memory) outweigh half a megabyte of
# files, so S's ratios are shown but not checked.
RATIO_SCALES = ("L", "XL")
RATIOS = [
    # The edit cycle against the floor written after each of its cycles, in
    # the same state of the system's memory and disk; the floor's own row,
    # run later, is shown beside it.
    ("Edit cycle / write floor", "EditCycle", "EditCycle:floor_ms", "L, XL: <= 1.5", 1.5),
    ("Edit cycle / write floor row", "EditCycle", "WriteFloor", "", None),
    ("Sales write / write floor", "WriteSales", "WriteFloor", "", None),
    ("Cold start / read floor", "ColdStart", "ReadFloor", "L, XL: <= 50", 50),
    ("Sales list / SQLite query", "List/Umsaetze", "SqliteUmsatzListe", "L: < 1", None),
    ("Customers' list / copy floor", "List/Kunden", "CopyFloor", "", None),
]

TARGETS = {
    "ColdStart": "L: < 500 ms",
    "EditCycle": "L: < 100 ms",
    "List/Umsaetze": "L: < SQLite",
    "Gui/Start": "L <= 0.5 s, XL <= 3 s",
    "Gui/KeyDuringStart": "L <= 0.5 s, XL <= 3 s",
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
        # Rows with a fixed iteration count or a warm-up carry it in their name.
        name = re.sub(r"/(iterations|min_warmup_time):[\d.]+", "", b["name"]).removesuffix("/real_time")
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


def data_sizes(figures):
    """The number of each kind of record (and the files' bytes) at a scale."""
    sizes = {}
    cold = figures.get("ColdStart", {})
    for key in ("customers", "products", "sales", "groups", "children", "appointments",
                "vacations", "plans", "records"):
        if cold.get(key):
            sizes[key] = cold[key]
    if figures.get("ReadFloor", {}).get("bytes"):
        sizes["file bytes"] = figures["ReadFloor"]["bytes"]
    return sizes


def data_growth(by_scale, walks):
    """The growth of a row's data from L to XL and the most the row may grow
    (n log n of its data with the margin); (None, GROWTH_GOAL) when unknown."""
    l, xl = data_sizes(by_scale["L"]).get(walks), data_sizes(by_scale["XL"]).get(walks)
    if not l or not xl or l <= 1:
        return None, GROWTH_GOAL
    n_log_n = (xl * math.log(xl)) / (l * math.log(l))
    return xl / l, GROWTH_MARGIN * n_log_n


def fresh_part(figures, name):
    """What first touching the row's fresh memory costs at the fresh floor's
    pace, in milliseconds: 0 for a row without fresh memory, None when a
    figure is missing."""
    counter = FRESH_COUNTERS.get(name, "fresh_bytes")
    bytes_ = figures.get(name, {}).get(counter)
    if bytes_ is None:
        return 0.0
    if counter == "peak_rss_mb":
        bytes_ *= 1024 * 1024
    floor = figures.get("FreshFloor", {})
    if not floor.get("bytes"):
        return None
    return floor["ms"] * bytes_ / floor["bytes"]


def beyond_floor(name, by_scale, data):
    """The row's growth from L to XL without the machine's part its floors
    show; None for a floor, a row without floors or a missing figure."""
    low, high = by_scale["L"], by_scale["XL"]
    walk = WALK_FLOORS.get(name)
    fresh = [fresh_part(low, name), fresh_part(high, name)]
    if "Floor" in name or None in fresh or (not walk and fresh == [0.0, 0.0]):
        return None
    l, xl = ms(low, name), ms(high, name)
    if not l or not xl or l - fresh[0] <= 0:
        return None
    # A row that takes less than the first touch of its fresh memory alone
    # (a row may touch it on several threads, the floor touches it on one)
    # has nothing beyond the floor at that scale.
    growth = max(xl - fresh[1], 0.0) / (l - fresh[0])
    if walk:
        fl, fxl = ms(low, walk), ms(high, walk)
        if not fl or not fxl or not data:
            return None
        growth = growth / (fxl / fl) * data
    return growth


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
        data, most = data_growth(by_scale, WALKS.get(name))
        if l and xl and xl / l > most:
            beyond = beyond_floor(name, by_scale, data)
            if "Floor" in name:
                out.append("growth over: the machine")
            elif beyond is None:
                out.append("growth over")
            elif beyond > most:
                out.append("growth over, beyond its floor too")
            else:
                out.append("growth over, within its floor")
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
    """A row's time; "Row:counter" names a counter of the row given in ms."""
    row, _, counter = name.partition(":")
    b = figures.get(row)
    if not b:
        return None
    return b.get(counter) if counter else b["ms"]


def table(headers, rows):
    widths = [max(len(str(r[i])) for r in [headers] + rows) for i in range(len(headers))]
    line = "  ".join("-" * w for w in widths)
    out = ["  ".join(str(h).ljust(w) for h, w in zip(headers, widths)), line]
    for r in rows:
        cells = [str(r[0]).ljust(widths[0])] + [str(c).rjust(w) for c, w in zip(r[1:], widths[1:])]
        out.append("  ".join(cells))
    return "\n".join(out)


def growth_cells(name, by_scale):
    """The growth columns of a row after its XL/L: what it walks, how much
    that grew, the most the row may grow and its growth beyond its floor."""
    walks = WALKS.get(name)
    data, most = data_growth(by_scale, walks)
    return [walks or "-", fmt_ratio(data), fmt_ratio(most),
            fmt_ratio(beyond_floor(name, by_scale, data))]


def memory_rows(runs, contexts):
    """Memory after the load against the files, and what each list adds."""
    rows = []
    row, over = ["Memory after load / file bytes (VmHWM)"], []
    for scale, f in runs:
        cold, floor = f.get("ColdStart", {}), f.get("ReadFloor", {})
        ok = "peak_rss_mb" in cold and floor.get("bytes")
        value = cold["peak_rss_mb"] * 1024 * 1024 / floor["bytes"] if ok else None
        row.append(fmt_ratio(value))
        if scale in RATIO_SCALES and value is not None and value > 4:
            over.append(f"{scale} over")
    rows.append(row + ["L, XL: <= 4", ", ".join(over) or "ok"])
    lists = [("sales", "sales")] + [(n.lower(), n) for n in (
        "Customers", "Birthdays", "Purchases", "Appointments", "Vacations", "Products",
        "Groups", "Plans")]
    for label, key in lists:
        name = f"{key}_list_added_mb"
        row, over = [f"GUI: {label} list opened / memory after start"], []
        for scale, _ in runs:
            c = contexts.get(scale, {})
            ok = name in c and c.get("resident_after_start_mb")
            share = 100 * c[name] / c["resident_after_start_mb"] if ok else None
            row.append("-" if share is None else f"+{share:.0f} %")
            if share is not None and share > 10:
                over.append(f"{scale} over")
        rows.append(row + ["<= +10 %", ", ".join(over) or "ok"])
    return rows


def main(paths):
    runs, contexts = merge(paths)
    scales = [s for s, _ in runs]
    by_scale = dict(runs)
    growth = "L" in by_scale and "XL" in by_scale

    growth_headers = ["XL/L", "Walks", "Data XL/L", "Most XL/L", "Beyond floor"]
    headers = ["Figure"] + scales + (growth_headers if growth else []) + ["Target", "Check"]
    rows = []
    for name, label in ROWS:
        if all(ms(f, name) is None for _, f in runs):
            continue
        row = [label] + [fmt_ms(ms(f, name)) for _, f in runs]
        if growth:
            l, xl = ms(by_scale["L"], name), ms(by_scale["XL"], name)
            row += [fmt_ratio(xl / l if l and xl else None)] + growth_cells(name, by_scale)
        row += [TARGETS.get(name, ""), missed(name, by_scale)]
        rows.append(row)
    peak = [f.get("ColdStart", {}).get("peak_rss_mb") for _, f in runs]
    row = ["Peak memory after cold start (VmHWM)"] + [
        "-" if p is None else f"{p:.0f} MB" for p in peak]
    check = "ok"
    if growth:
        l, xl = by_scale["L"].get("ColdStart", {}), by_scale["XL"].get("ColdStart", {})
        ok = "peak_rss_mb" in l and "peak_rss_mb" in xl
        ratio = xl["peak_rss_mb"] / l["peak_rss_mb"] if ok else None
        data, most = data_growth(by_scale, PEAK_WALKS)
        row += [fmt_ratio(ratio), PEAK_WALKS, fmt_ratio(data), fmt_ratio(most), "-"]
        check = "growth over" if ratio and ratio > most else "ok"
    row += ["L: < 300 MB", check]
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
            checked = most is not None and scale in RATIO_SCALES
            if checked and value is not None and value > most:
                over.append(f"{scale} over")
        rows.append([label] + cells + [target, ", ".join(over) or "ok"])
    rows += memory_rows(runs, contexts)
    print(table(headers, rows))
    if growth:
        print()
        print(f"Growth: a row may grow from L to XL at most {GROWTH_MARGIN} times n log n of the "
              "data it walks (Most XL/L = "
              f"{GROWTH_MARGIN} * Data XL/L * ln n(XL) / ln n(L); {GROWTH_GOAL:.0f} where its data "
              "are not known); \"growth over\" where it grows more.")
        print("Beyond floor: the row's XL/L without the machine's part its floor shows: a pass "
              "over the same records taken at the walk floor's pace per record, or the first "
              "touch of the row's fresh memory at the fresh floor's cost per byte taken off at "
              "each scale. \"within its floor\": the machine's part explains the growth.")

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
