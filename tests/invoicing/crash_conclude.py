#!/usr/bin/env python3
"""Kills `brivano-cli invoice conclude` with SIGKILL at random moments.

After every kill the database must pass its integrity check, the invoice must be either a draft
(no number, no "concluded" journal entry) or concluded (its number and exactly one such entry),
the numbers of all concluded invoices must be consecutive with none twice, and the cost centre's
counter must stand at the number of concluded invoices: no number used up, none given twice.

Usage: crash_conclude.py CLI [--trials N] [--seed S]
  CLI         the brivano-cli executable
  --trials N  kills (default 20)
"""

import argparse
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
import os


def cli(args, folder, **kwargs):
    ini = os.path.join(folder, "settings.ini")
    return subprocess.run(args[:1] + ["-config", ini] + args[1:], capture_output=True, text=True, **kwargs)


def prepare(program, folder, drafts):
    """A new database with a company, a cost centre, a customer and the drafts, one effort each."""
    run = lambda *words, **kw: cli([program] + list(words), folder, **kw)
    os.makedirs(os.path.join(folder, "Database"))
    database = os.path.join(folder, "Database", "BRIVANO.db3")
    steps = [
        run("settings", "set", "StatusReportURL", "http://127.0.0.1:9/status"),
        run("db", "create", database),
        run("user", "add", "anna", "anna@example.at", "--role", "ADMIN", input="Apfel-123\n"),
        run("taxrate", "add", "20", "--name", "Normal", "--default"),
        run("company", "add", "Firma", "--country", "AT"),
        run("costcenter", "add", "Haupt", "--pattern", "RE{counter.4}", "--reset", "0"),
        run("customer", "add", "Muster GmbH"),
    ]
    for step in steps:
        if step.returncode != 0:
            sys.exit("preparing failed: %s %s" % (step.stdout, step.stderr))
    customer = steps[-1].stdout.strip().split("=", 1)[1]
    db = sqlite3.connect(database)
    costcenter = db.execute("SELECT COSTCENTER_ID FROM USER_COSTCENTER").fetchone()[0]
    with db:
        for n in range(drafts):
            invoice = "I%07d" % n
            db.execute("INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, CUSTOMER_ID, "
                       "COSTCENTER_ID, CURRENCY_ID, INVOICE_DATECREATED) VALUES (?, ?, '2026-12-14', ?, ?, 'EUR', "
                       "'2026-12-14 09:00:00')", (invoice, "Entwurf %d" % n, customer, costcenter))
            db.execute("INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, INVOICE_ID, TAXRATE_VALUE, "
                       "EFFORT_QUANTITY, EFFORT_PRICE_NET, EFFORT_TOTAL_NET, EFFORT_TOTAL_CALC_TYPE, "
                       "EFFORT_DATECREATED) VALUES (?, 'Leistung', ?, ?, 20, 1, 100, 100, 1, "
                       "'2026-12-14 09:00:00')", ("E%07d" % n, customer, invoice))
    db.close()
    return database


def problems(database, invoice):
    found = []
    db = sqlite3.connect(database)
    try:
        if db.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            return ["integrity check failed"]
        number = db.execute("SELECT INVOICE_NUMBER FROM DATA_INVOICE WHERE INVOICE_ID = ?", (invoice,)).fetchone()
        if number is None:
            return ["invoice %s is gone" % invoice]
        entries = db.execute("SELECT COUNT(*) FROM DATA_JOURNAL JOIN SYSTEM_JOURNALTYPE USING (JOURNALTYPE_ID) "
                             "WHERE INVOICE_ID = ? AND JOURNALTYPE_CODE = 'CONCLUDED'", (invoice,)).fetchone()[0]
        if entries != (0 if number[0] is None else 1):
            found.append("invoice %s: number %r with %d journal entries" % (invoice, number[0], entries))
        numbers = [row[0] for row in db.execute(
            "SELECT INVOICE_NUMBER FROM DATA_INVOICE WHERE INVOICE_NUMBER IS NOT NULL ORDER BY INVOICE_NUMBER")]
        if numbers != ["RE%04d" % (n + 1) for n in range(len(numbers))]:
            found.append("numbers not consecutive or doubled: %r" % numbers)
        reading = db.execute("SELECT IFNULL(MAX(INVOICECOUNTER_READING), 0) FROM USER_INVOICECOUNTER").fetchone()[0]
        if reading != len(numbers):
            found.append("counter at %d with %d concluded invoices" % (reading, len(numbers)))
    finally:
        db.close()
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("--trials", type=int, default=20)
    parser.add_argument("--seed", type=int, default=None)
    options = parser.parse_args()
    seed = options.seed if options.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    with tempfile.TemporaryDirectory() as folder:
        database = prepare(options.cli, folder, options.trials + 1)
        ini = os.path.join(folder, "settings.ini")
        # How long a conclusion takes when it is left alone: the kills fall within that time.
        start = time.monotonic()
        done = cli([options.cli, "invoice", "conclude", "I%07d" % options.trials], folder)
        longest = time.monotonic() - start
        if done.returncode != 0 or done.stdout.strip() != "RE0001":
            sys.exit("a conclusion fails without a kill: %s %s" % (done.stdout, done.stderr))
        counts = {"killed": 0, "finished": 0}
        for trial in range(options.trials):
            invoice = "I%07d" % trial
            process = subprocess.Popen([options.cli, "-config", ini, "invoice", "conclude", invoice],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            # A little past the undisturbed time too, so that some runs finish before the kill.
            time.sleep(rng.uniform(0, 1.3 * longest))
            process.send_signal(signal.SIGKILL)
            code = process.wait()
            counts["killed" if code == -signal.SIGKILL else "finished"] += 1
            found = problems(database, invoice)
            if found:
                sys.exit("seed %d, trial %d: %s" % (seed, trial, "; ".join(found)))
        db = sqlite3.connect(database)
        concluded = db.execute("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_NUMBER IS NOT NULL").fetchone()[0]
        db.close()
        print("seed %d: %d trials, %d killed, %d finished first; %d invoices concluded; all consistent"
              % (seed, options.trials, counts["killed"], counts["finished"], concluded))


if __name__ == "__main__":
    main()
