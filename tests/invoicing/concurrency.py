#!/usr/bin/env python3
"""Several `brivano-cli` processes on one database file at once.

Each round starts N processes together on what may happen only once, and on what may all succeed:
- conclude the same draft: exactly one succeeds, the others say it is concluded already; one
  number, one "concluded" journal entry;
- annul the same concluded invoice: exactly one annulation;
- pay the same invoice: exactly one payment entry;
- conclude different drafts of one cost centre while a customer import writes: every one succeeds;
- accept the same offer: exactly one invoice draft;
- run the same recurring plan: each due period gets exactly one invoice.
After every round the numbers of all concluded invoices are consecutive, with none twice, and the
cost centre's counter stands at their count.

Usage: concurrency.py CLI [--rounds N] [--processes P]
"""

import argparse
import os
import sqlite3
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from crash_conclude import prepare  # noqa: E402


def start(program, ini, *words):
    return subprocess.Popen([program, "-config", ini] + list(words), stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True)


def finish(processes):
    results = []
    for process in processes:
        out, err = process.communicate(timeout=120)
        results.append((process.returncode, out, err))
    return results


def journal(db, invoice, kind):
    return db.execute("SELECT COUNT(*) FROM DATA_JOURNAL JOIN SYSTEM_JOURNALTYPE USING (JOURNALTYPE_ID) "
                      "WHERE INVOICE_ID = ? AND JOURNALTYPE_CODE = ?", (invoice, kind)).fetchone()[0]


def consistent(db):
    numbers = [row[0] for row in db.execute(
        "SELECT INVOICE_NUMBER FROM DATA_INVOICE WHERE INVOICE_NUMBER IS NOT NULL ORDER BY INVOICE_NUMBER")]
    found = []
    if numbers != ["RE%04d" % (n + 1) for n in range(len(numbers))]:
        found.append("numbers not consecutive or doubled: %r" % numbers)
    reading = db.execute("SELECT IFNULL(MAX(INVOICECOUNTER_READING), 0) FROM USER_INVOICECOUNTER").fetchone()[0]
    if reading != len(numbers):
        found.append("counter at %d with %d concluded invoices" % (reading, len(numbers)))
    return found


def customer(database):
    db = sqlite3.connect(database)
    try:
        return db.execute("SELECT CUSTOMER_ID FROM DATA_CUSTOMER ORDER BY ROWID LIMIT 1").fetchone()[0]
    finally:
        db.close()


def out_value(program, ini, key, *words):
    """Runs one command that must succeed; the value of its KEY= line (or its output)."""
    code, out, err = finish([start(program, ini, *words)])[0]
    if code != 0:
        sys.exit("%s failed: %s" % (" ".join(words), err))
    if key is None:
        return out.strip()
    for line in out.splitlines():
        if line.startswith(key + "="):
            return line.split("=", 1)[1]
    sys.exit("%s printed no %s: %s" % (" ".join(words), key, out))


def exactly_one(results, refusal):
    found = []
    winners = [r for r in results if r[0] == 0]
    if len(winners) != 1:
        found.append("%d succeeded: %r" % (len(winners), results))
    for code, out, err in results:
        if code != 0 and refusal not in err:
            found.append("refused without saying so (%d): %s" % (code, err.strip()))
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--processes", type=int, default=3)
    options = parser.parse_args()
    n = options.processes
    failures = 0
    with tempfile.TemporaryDirectory() as folder:
        # Per round: one draft everybody concludes, one per process for the parallel conclusions.
        database = prepare(options.cli, folder, options.rounds * (n + 1))
        ini = os.path.join(folder, "settings.ini")
        for round_ in range(options.rounds):
            found = []
            base = round_ * (n + 1)
            shared = "I%07d" % base
            results = finish([start(options.cli, ini, "invoice", "conclude", shared) for _ in range(n)])
            found += exactly_one(results, "bereits abgeschlossen")

            results = finish([start(options.cli, ini, "invoice", "annulate", shared) for _ in range(n)])
            found += exactly_one(results, "bereits storniert")

            results = finish([start(options.cli, ini, "invoice", "pay", shared) for _ in range(n)])
            found += exactly_one(results, "bereits")

            # Different drafts of one cost centre while an import writes: no refusal.
            rows = "".join("C%07d-%d,Import %d-%d,,,,,,,,,,1,,,AT,\n" % (round_, i, round_, i) for i in range(3000))
            csv = os.path.join(folder, "import-%d.csv" % round_)
            with open(csv, "w", encoding="utf-8") as out:
                out.write(rows)
            processes = [start(options.cli, ini, "customer", "import", csv)]
            processes += [start(options.cli, ini, "invoice", "conclude", "I%07d" % (base + 1 + i)) for i in range(n)]
            results = finish(processes)
            for code, out, err in results:
                if code != 0:
                    found.append("refused while all may succeed (%d): %s" % (code, err.strip()))

            # The same offer accepted by all: one draft. The same plan run by all: one invoice per period.
            offer = out_value(options.cli, ini, "OFFER_ID", "offer", "new", "--customer", customer(database))
            out_value(options.cli, ini, "LINE_ID", "offer", "add-line", offer, "--name", "Angebot", "--net", "10",
                      "--tax", "20")
            out_value(options.cli, ini, None, "offer", "issue", offer)
            results = finish([start(options.cli, ini, "offer", "accept", offer) for _ in range(n)])
            found += exactly_one(results, "bereits angenommen")
            plan = out_value(options.cli, ini, "RECURRING_ID", "recurring", "add", "--from-invoice",
                             "I%07d" % (base + 1), "--every", "month", "--start", "2026-01-01", "--end", "2026-06-30")
            results = finish([start(options.cli, ini, "recurring", "run", "--date", "2026-12-31") for _ in range(n)])
            lines = sum(len(out.strip().splitlines()) for code, out, err in results)
            for code, out, err in results:
                if code != 0:
                    found.append("recurring run refused (%d): %s" % (code, err.strip()))
            if lines != 6:
                found.append("%d invoices reported for 6 periods" % lines)

            db = sqlite3.connect(database)
            try:
                drafts = db.execute("SELECT COUNT(*) FROM DATA_OFFER WHERE OFFER_ID = ? AND INVOICE_ID IS NOT NULL",
                                    (offer,)).fetchone()[0]
                made = db.execute("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_DESCRIPTION LIKE ?",
                                  ("%" + db.execute("SELECT OFFER_NUMBER FROM DATA_OFFER WHERE OFFER_ID = ?",
                                                    (offer,)).fetchone()[0] + "%",)).fetchone()[0]
                if drafts != 1 or made != 1:
                    found.append("offer accepted into %d drafts" % made)
                runs = db.execute("SELECT COUNT(*), COUNT(DISTINCT INVOICE_ID) FROM DATA_RECURRINGRUN WHERE "
                                  "RECURRING_ID = ?", (plan,)).fetchone()
                invoices = db.execute("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_ID IN (SELECT INVOICE_ID FROM "
                                      "DATA_RECURRINGRUN WHERE RECURRING_ID = ?)", (plan,)).fetchone()[0]
                if tuple(runs) != (6, 6) or invoices != 6:
                    found.append("plan made %r runs and %d invoices for 6 periods" % (tuple(runs), invoices))
                annulations = db.execute("SELECT COUNT(*) FROM DATA_INVOICE WHERE ANNULATED_INVOICE_ID = ?",
                                         (shared,)).fetchone()[0]
                if annulations != 1:
                    found.append("%d annulations of %s" % (annulations, shared))
                for kind, expected in (("CONCLUDED", 1), ("ANNULATED", 1), ("PAYMENT", 1)):
                    entries = journal(db, shared, kind)
                    if entries != expected:
                        found.append("%d %s entries of %s" % (entries, kind, shared))
                found += consistent(db)
            finally:
                db.close()
            if found:
                failures += 1
                print("round %d: %s" % (round_, "; ".join(found)))
        print("%d rounds of %d processes, %d failed" % (options.rounds, n, failures))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
