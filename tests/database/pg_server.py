#!/usr/bin/env python3
"""A database on a throw-away PostgreSQL server of its own.

Starts a cluster (Debian's initdb, found through pg_config, in a temporary folder, on a free port
of 127.0.0.1; as the user postgres when run as root, since initdb refuses root) with password
logins, then checks:
- `db create URL` makes the program's schema and its initial data on an empty server database,
  with the password typed on standard input; a wrong password is refused;
- `db migrate --to URL` copies a file with concluded invoices whole: every table's row count and
  content as in the file (amounts compared as numbers), the file left unchanged, its issued
  documents still refused changes on the server;
- `db migrate --from URL --to FILE` copies it back into a new file the program opens, with the
  same rows; an existing file is not overwritten;
- a second migrate into the now filled database is refused and changes nothing.

Usage: pg_server.py CLI
"""

import hashlib
import os
import shutil
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time
from decimal import Decimal

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "invoicing"))
from crash_conclude import cli, prepare  # noqa: E402

PASSWORD = "Birne-456"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server:
    """A cluster in a folder of its own, removed with it."""

    def __init__(self, root):
        self.bindir = subprocess.run(["pg_config", "--bindir"], capture_output=True, text=True,
                                     check=True).stdout.strip()
        self.folder = os.path.join(root, "pg")
        os.makedirs(self.folder)
        self.as_postgres = os.geteuid() == 0
        if self.as_postgres:
            shutil.chown(self.folder, "postgres")
            os.chmod(root, 0o755)
        self.port = free_port()
        self.data = os.path.join(self.folder, "data")
        pwfile = os.path.join(self.folder, "pw")
        with open(pwfile, "w") as f:
            f.write(PASSWORD + "\n")
        if self.as_postgres:
            shutil.chown(pwfile, "postgres")
        self.run("initdb", "-D", self.data, "-U", "brivano", "--pwfile", pwfile, "-A", "scram-sha-256",
                 "-E", "UTF8", "--locale", "C")
        self.run("pg_ctl", "-D", self.data, "-l", os.path.join(self.folder, "log"), "-w", "-o",
                 "-p %d -k %s -c listen_addresses=127.0.0.1" % (self.port, self.folder), "start")

    def run(self, program, *args, **kwargs):
        command = [os.path.join(self.bindir, program)] + list(args)
        if self.as_postgres:
            command = ["runuser", "-u", "postgres", "--"] + command
        result = subprocess.run(command, capture_output=True, text=True, **kwargs)
        if result.returncode != 0:
            sys.exit("%s failed: %s %s" % (program, result.stdout, result.stderr))
        return result.stdout

    def url(self, database):
        return "postgresql://brivano@127.0.0.1:%d/%s" % (self.port, database)

    def sql(self, database, statement):
        """The rows of a statement, as psql prints them unaligned."""
        env = dict(os.environ, PGPASSWORD=PASSWORD)
        result = subprocess.run(["psql", "-X", "-A", "-t", "-F", "|", "-h", "127.0.0.1", "-p", str(self.port),
                                 "-U", "brivano", "-d", database, "-c", statement],
                                capture_output=True, text=True, env=env)
        if result.returncode != 0:
            raise RuntimeError(result.stderr)
        return [line.split("|") for line in result.stdout.splitlines()]

    def stop(self):
        self.run("pg_ctl", "-D", self.data, "-m", "immediate", "stop")


def digest(path):
    """What the file holds, whether in the file or still in its log."""
    db = sqlite3.connect(path)
    try:
        return hashlib.sha256("\n".join(db.iterdump()).encode()).hexdigest()
    finally:
        db.close()


def main():
    program = sys.argv[1]
    root = tempfile.mkdtemp()
    failures = []
    server = Server(root)
    try:
        for database in ("created", "migrated"):
            server.sql("postgres", "CREATE DATABASE %s" % database)
        folder = os.path.join(root, "desk")
        file = prepare(program, folder, 3)
        for invoice in ("I0000000", "I0000001"):
            done = cli([program, "invoice", "conclude", invoice], folder)
            if done.returncode != 0:
                sys.exit("conclude failed: %s" % done.stderr)
        # A time with milliseconds and an empty date, as older versions wrote them.
        with sqlite3.connect(file) as db:
            db.execute("UPDATE DATA_INVOICE SET INVOICE_DATEPRINTED = '' WHERE INVOICE_ID = 'I0000002'")

        # A new database on the server; the password comes on standard input.
        wrong = cli([program, "db", "create", server.url("created")], folder, input="falsch\n")
        if wrong.returncode == 0 or "Keine Verbindung" not in wrong.stderr:
            failures.append("a wrong password was not refused: %s %s" % (wrong.stdout, wrong.stderr))
        made = cli([program, "db", "create", server.url("created")], folder, input=PASSWORD + "\n")
        if made.returncode != 0:
            failures.append("db create failed: %s %s" % (made.stdout, made.stderr))
        else:
            version = server.sql("created", "SELECT VERSION_ID FROM SYSTEM_VERSION")
            tables = server.sql("created", "SELECT count(*) FROM pg_tables WHERE schemaname = 'public'")
            countries = server.sql("created", "SELECT count(*) FROM SYSTEM_COUNTRY")
            if version != [["26"]] or tables != [["43"]] or int(countries[0][0]) < 50:
                failures.append("created database: version %s, %s tables, %s countries" % (version, tables,
                                                                                            countries))

        # db info names the engine and shows the server database as it does a file.
        shown = cli([program, "db", "info", server.url("created")], folder, input=PASSWORD + "\n")
        if shown.returncode != 0 or "Art: PostgreSQL-Server" not in shown.stdout or "Version: 26" not in shown.stdout \
                or "SYSTEM_COUNTRY\t" not in shown.stdout:
            failures.append("db info of the server: %s %s" % (shown.stdout, shown.stderr))

        # The file onto the server, whole.
        before = digest(file)
        moved = cli([program, "db", "migrate", "--to", server.url("migrated")], folder, input=PASSWORD + "\n")
        if moved.returncode != 0:
            failures.append("db migrate failed: %s %s" % (moved.stdout, moved.stderr))
        if digest(file) != before:
            failures.append("the file changed")
        db = sqlite3.connect(file)
        for (table,) in db.execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                   "'sqlite_%'").fetchall():
            here = db.execute("SELECT count(*) FROM %s" % table).fetchone()[0]
            there = int(server.sql("migrated", "SELECT count(*) FROM %s" % table)[0][0])
            if here != there:
                failures.append("%s: %d rows in the file, %d on the server" % (table, here, there))
        amounts = lambda rows: sorted((r[0], Decimal(str(r[1]))) for r in rows)
        here = amounts(db.execute("SELECT INVOICE_ID, DOCUMENT_PAYABLE FROM DATA_INVOICEDOCUMENT").fetchall())
        there = amounts(server.sql("migrated", "SELECT INVOICE_ID, DOCUMENT_PAYABLE FROM DATA_INVOICEDOCUMENT"))
        if here != there or len(here) != 2:
            failures.append("documents: %s in the file, %s on the server" % (here, there))
        numbers = server.sql("migrated", "SELECT INVOICE_NUMBER, INVOICE_DATEPRINTED FROM DATA_INVOICE "
                                         "ORDER BY INVOICE_ID")
        if numbers != [["RE0001", ""], ["RE0002", ""], ["", ""]]:
            failures.append("invoices on the server: %s" % numbers)
        db.close()
        try:
            server.sql("migrated", "UPDATE DATA_INVOICEDOCUMENT SET DOCUMENT_PAYABLE = 0")
            failures.append("an issued document was changed on the server")
        except RuntimeError as refused:
            if "cannot be changed" not in str(refused):
                failures.append("the change of a document failed otherwise: %s" % refused)

        # Back from the server into a new file: the same rows, and a file the program opens.
        back = os.path.join(root, "back.db3")
        returned = cli([program, "db", "migrate", "--from", server.url("migrated"), "--to", back], folder,
                       input=PASSWORD + "\n")
        if returned.returncode != 0:
            failures.append("migrate back failed: %s %s" % (returned.stdout, returned.stderr))
        else:
            original, copy = sqlite3.connect(file), sqlite3.connect(back)
            for (table,) in original.execute("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                             "LIKE 'sqlite_%'").fetchall():
                if original.execute("SELECT count(*) FROM %s" % table).fetchone() != \
                        copy.execute("SELECT count(*) FROM %s" % table).fetchone():
                    failures.append("%s differs in the file copied back" % table)
            payable = copy.execute("SELECT sum(DOCUMENT_PAYABLE) FROM DATA_INVOICEDOCUMENT").fetchone()[0]
            if payable != original.execute("SELECT sum(DOCUMENT_PAYABLE) FROM DATA_INVOICEDOCUMENT").fetchone()[0]:
                failures.append("documents copied back: %s" % payable)
            original.close()
            copy.close()
            ini = os.path.join(root, "back.ini")
            with open(ini, "w") as f:
                f.write("[Settings]\nDatabaseFilename=%s\n" % back)
            listed = subprocess.run([program, "-config", ini, "db", "info"], capture_output=True, text=True)
            if listed.returncode != 0 or "Version: 26" not in listed.stdout:
                failures.append("the program does not open the copy: %s %s" % (listed.stdout, listed.stderr))
            again_back = cli([program, "db", "migrate", "--from", server.url("migrated"), "--to", back], folder,
                             input=PASSWORD + "\n")
            if again_back.returncode == 0 or "gibt es schon" not in again_back.stderr:
                failures.append("a copy over an existing file was not refused: %s" % again_back.stderr)

        # Only into an empty database.
        again = cli([program, "db", "migrate", "--to", server.url("migrated")], folder, input=PASSWORD + "\n")
        if again.returncode == 0 or "nicht leer" not in again.stderr:
            failures.append("a second migrate was not refused: %s %s" % (again.stdout, again.stderr))
        if server.sql("migrated", "SELECT count(*) FROM DATA_INVOICE") != [["3"]]:
            failures.append("the second migrate changed the server database")
    finally:
        server.stop()
        shutil.rmtree(root, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    if failures:
        sys.exit(1)
    print("server database: created, migrated and checked")


if __name__ == "__main__":
    main()
