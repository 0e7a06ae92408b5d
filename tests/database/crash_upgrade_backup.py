#!/usr/bin/env python3
"""Kills `brivano-cli db upgrade` and `brivano-cli db backup` with SIGKILL at random moments.

After every kill the configured database must be a whole database of one of the versions the
upgrade passes (16 before it, 26 after it) holding all the data, every backup must be a whole
database or absent, and the next run must finish the job and leave nothing behind.

Usage: crash_upgrade_backup.py CLI SOURCE_DIR [--trials N] [--seed S]
  CLI         the brivano-cli executable
  SOURCE_DIR  the source tree (for the version-16 schema and its test data)
  --trials N  kills of each command (default 10)
"""

import argparse
import glob
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

TABLES = ("DATA_CUSTOMER", "DATA_INVOICE", "DATA_EFFORT", "DATA_JOURNAL", "USER_COMPANY")


def whole(path):
    """The version of a whole database of the program at path, or None."""
    try:
        # A copy, so that the check itself neither repairs nor changes the file it looks at.
        check = tempfile.mkdtemp()
        for suffix in ("", "-wal"):
            if os.path.exists(path + suffix):
                shutil.copy(path + suffix, os.path.join(check, "db" + suffix))
        db = sqlite3.connect(os.path.join(check, "db"))
        try:
            if db.execute("PRAGMA quick_check").fetchone()[0] != "ok":
                return None
            row = db.execute("SELECT VERSION_ID FROM SYSTEM_VERSION").fetchone()
            return (row[0], tuple(db.execute("SELECT count(*) FROM " + t).fetchone()[0] for t in TABLES))
        finally:
            db.close()
            shutil.rmtree(check)
    except (sqlite3.Error, OSError, TypeError):
        return None


class Trial:
    def __init__(self, cli, template, root):
        self.cli = cli
        self.folder = os.path.join(root, "Database")
        os.makedirs(self.folder)
        self.file = os.path.join(self.folder, "BRIVANO.db3")
        shutil.copy(template, self.file)
        self.ini = os.path.join(root, "settings.ini")
        with open(self.ini, "w") as ini:
            ini.write("[Settings]\nDatabaseFilename=%s\nStatusReportURL=http://127.0.0.1:9/status\n" % self.file)

    def start(self, verb):
        return subprocess.Popen([self.cli, "-config", self.ini, "db", verb],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def run(self, verb):
        return subprocess.run([self.cli, "-config", self.ini, "db", verb],
                              capture_output=True, text=True).returncode

    def retried_after_empty_lock(self, verb):
        lock = self.file + ".lock"
        if not os.path.isfile(lock) or os.path.getsize(lock) != 0:
            return False
        aged = time.time() - 60
        os.utime(lock, (aged, aged))
        return self.run(verb) == 0

    def problems(self, versions, counts):
        found = []
        state = whole(self.file)
        if state is None or state[0] not in versions:
            found.append("database: %r" % (state,))
        elif state[1] != counts:
            found.append("database lost rows: %r" % (state[1],))
        for backup in glob.glob(os.path.join(self.folder, "BRIVANO_BACKUP_*.db3")):
            state = whole(backup)
            if state is None or state[1] != counts:
                found.append("backup %s: %r" % (os.path.basename(backup), state))
        return found


def duration(cli, template, root, verb):
    trial = Trial(cli, template, os.path.join(root, "measure-" + verb))
    begin = time.monotonic()
    if trial.run(verb) != 0:
        sys.exit("%s fails without a kill" % verb)
    return time.monotonic() - begin


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("cli")
    parser.add_argument("source")
    parser.add_argument("--trials", type=int, default=10)
    parser.add_argument("--seed", type=int, default=None)
    arguments = parser.parse_args()
    seed = arguments.seed if arguments.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    print("seed", seed)

    root = tempfile.mkdtemp(prefix="brivano-crash-")
    try:
        v16 = os.path.join(root, "v16.db3")
        db = sqlite3.connect(v16)
        for script in ("resources/sql/DDL_16.sql", "tests/fixtures/v16_data.sql"):
            with open(os.path.join(arguments.source, script), encoding="utf-8-sig") as text:
                db.executescript(text.read())
        db.close()
        counts = whole(v16)[1]
        # The backup runs on a current database in write-ahead-log mode.
        v26 = os.path.join(root, "v26.db3")
        trial = Trial(arguments.cli, v16, os.path.join(root, "make-v26"))
        if trial.run("upgrade") != 0:
            sys.exit("the upgrade fails without a kill")
        shutil.copy(trial.file, v26)
        # Some megabytes, so that a kill often lands while the copy is written.
        db = sqlite3.connect(v26)
        db.execute("CREATE TABLE FILLER (DATA BLOB)")
        db.executemany("INSERT INTO FILLER VALUES (randomblob(4000))", [()] * 2000)
        db.commit()
        db.close()

        failures = 0
        for verb, template, versions in (("upgrade", v16, (16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26)), ("backup", v26, (26,))):
            longest = duration(arguments.cli, template, root, verb)
            outcomes = {}
            failed = 0
            for number in range(arguments.trials):
                trial = Trial(arguments.cli, template, os.path.join(root, "%s-%d" % (verb, number)))
                process = trial.start(verb)
                time.sleep(rng.uniform(0, longest))
                process.send_signal(signal.SIGKILL)
                code = process.wait()
                outcome = "killed" if code == -signal.SIGKILL else "finished"
                outcomes[outcome] = outcomes.get(outcome, 0) + 1
                found = trial.problems(versions, counts)
                # The next run finishes the job and clears what the killed one left. A kill in the
                # instant the lock file was made leaves it empty, and an empty lock is respected
                # for its first ten seconds (its maker may be writing it): aged, it is taken over.
                if trial.run(verb) != 0 and not trial.retried_after_empty_lock(verb):
                    found.append("the next run fails")
                found += trial.problems((26,), counts)
                leftovers = [name for name in os.listdir(trial.folder)
                             if name.endswith((".new", ".part")) or ".new-" in name or ".part-" in name]
                if leftovers:
                    found.append("left behind: %s" % leftovers)
                if found:
                    failed += 1
                    print("%s trial %d (%s): %s" % (verb, number, outcome, "; ".join(found)))
            print("%s: %d trials, %s, %d failed" % (verb, arguments.trials,
                                                    ", ".join("%d %s" % (n, o) for o, n in sorted(outcomes.items())),
                                                    failed))
            failures += failed

        # Two upgrades at once: one waits for nothing and does the work, the other finds it done
        # or says that another one runs; the data arrive once, whole.
        failed = 0
        for number in range(arguments.trials):
            trial = Trial(arguments.cli, v16, os.path.join(root, "parallel-%d" % number))
            first, second = trial.start("upgrade"), trial.start("upgrade")
            codes = sorted((first.wait(), second.wait()))
            found = trial.problems((26,), counts)
            if codes[0] != 0 or codes[1] not in (0, 2):
                found.append("exit codes %r" % (codes,))
            if found:
                failed += 1
                print("parallel trial %d: %s" % (number, "; ".join(found)))
        print("two upgrades at once: %d trials, %d failed" % (arguments.trials, failed))
        failures += failed
        return 1 if failures else 0
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
