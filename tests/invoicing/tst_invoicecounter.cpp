/*
 * Tests the invoice counter against its table: how each reset interval splits the readings into
 * periods, and how storing and advancing behave in transactions, under a competing writer and on
 * failure. init gives each interval from 0 to 3 a cost centre of its own, so their rows cannot
 * mix. The tests build a counter from cost centre, interval and date, call Store, Advance or Read,
 * and then look at the rows through a second connection, which sees only what was committed.
 */
#include "invoicing/Invoicecounter.h"
#include "tests/support/DatabaseFixture.h"

namespace {
const QString SystemUser = QStringLiteral("B39381D8-1F01-4461-B463-DBA0F927E306");
const QString Company = QStringLiteral("6A1C7E52-0D3B-4F7A-9E21-3C5B8D4F0A11");

// The cost centre whose reset interval is n.
QString Costcenter(int interval) {
    // The interval fills the last place of the id, so it has to be a single digit; 2 gives an id
    // ending in 000000000002.
    return QStringLiteral("CC000000-0000-4000-8000-00000000000%1").arg(interval);
}
} // namespace

class TestInvoicecounter : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

    static sqlite3* Handle() { return TDatabase::GetInstance().Handle(); }

    // The counter rows of a cost centre as "reading|year|month|day", by period.
    QString Rows(const QString& costcenter) {
        // A connection of its own, so changes in a transaction still open on the program's
        // connection do not appear here.
        TestConnection c(f->databaseFile);
        // Nulls are spelled out because joining a NULL with || gives NULL, and group_concat would
        // then drop the whole row. Without rows the result is NULL, which turns into an empty
        // string.
        return c
            .Value(QStringLiteral("SELECT group_concat(r, ';') FROM (SELECT INVOICECOUNTER_READING || '|' || "
                                  "ifnull(INVOICECOUNTER_YEAR, 'NULL') || '|' || ifnull(INVOICECOUNTER_MONTH, 'NULL') "
                                  "|| '|' || ifnull(INVOICECOUNTER_DAY, 'NULL') AS r FROM USER_INVOICECOUNTER WHERE "
                                  "COSTCENTER_ID = '%1' ORDER BY INVOICECOUNTER_YEAR, INVOICECOUNTER_MONTH, "
                                  "INVOICECOUNTER_DAY)")
                       .arg(costcenter))
            .toString();
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        QString sql = QStringLiteral("INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, "
                                     "AUTHENTICATION_ID) VALUES ('%1', 'Test', 'AT', '%2');")
                          .arg(Company, SystemUser);
        // The interval serves as last digit of the id, as part of the name and as reset interval;
        // arg replaces both places of %2. For 2 this writes 'CC2' with interval 2.
        for (int interval = 0; interval <= 3; ++interval)
            sql += QStringLiteral("INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, "
                                  "COSTCENTER_RESETINTERVAL, COMPANY_ID) VALUES ('%1', 'CC%2', %2, '%3');")
                       .arg(Costcenter(interval))
                       .arg(interval)
                       .arg(Company);
        QString error;
        QVERIFY2(ExecuteBatch(Handle(), sql, {}, &error), qPrintable(error));
    }
    void cleanup() { f.reset(); }

    // Each row gives the interval, the steps to replay, the result of each step as text and the
    // table content expected at the end.
    void countsPerPeriod_data() {
        QTest::addColumn<int>("interval");
        QTest::addColumn<QStringList>("steps"); // "date advance", "date store N", "date read", "date read+1"
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("rows");

        QTest::newRow("never: one row with a null period")
            << 0 << QStringList{"2023-05-01 advance", "2024-02-03 advance", "2025-12-31 read"}
            << QStringList{"true", "true", "2"} << "2|NULL|NULL|NULL";
        // Two advances bring 2023 to 2 and the next day starts 2024 at 1. Reading 2023 afterwards
        // still gives 2, so the old year's row is kept and not reset.
        QTest::newRow("yearly: a new year starts at 1")
            << 1
            << QStringList{"2023-12-31 advance", "2023-12-31 advance", "2024-01-01 advance", "2023-12-31 read",
                           "2024-01-01 read"}
            << QStringList{"true", "true", "true", "2", "1"} << "2|2023|NULL|NULL;1|2024|NULL|NULL";
        // March is stored as 4, April starts at 1, and an advance dated in March then goes on to
        // 5. The last read uses another day of March, as the day does not matter here.
        QTest::newRow("monthly: an earlier month continues")
            << 2 << QStringList{"2024-03-10 store 4", "2024-04-02 advance", "2024-03-31 advance", "2024-03-05 read"}
            << QStringList{"true", "true", "true", "5"} << "5|2024|3|NULL;1|2024|4|NULL";
        // The same day a year later reads 0, so the year belongs to the period along with month
        // and day.
        QTest::newRow("daily: each day apart")
            << 3 << QStringList{"2024-03-10 advance", "2024-03-10 advance", "2024-03-11 advance", "2025-03-10 read"}
            << QStringList{"true", "true", "true", "0"} << "2|2024|3|10;1|2024|3|11";
        // The second store must update the row of the first. An added row would show up in the
        // expected content.
        QTest::newRow("store twice: the same row")
            << 1 << QStringList{"2024-06-01 store 5", "2024-06-01 store 6", "2024-06-01 read"}
            << QStringList{"true", "true", "6"} << "6|2024|NULL|NULL";
        // Reading gives 0 for a period without a row, or 1 when the next reading is asked for, and
        // it creates no row in doing so.
        QTest::newRow("read without a row")
            << 2 << QStringList{"2024-06-01 read+1", "2024-06-01 read"} << QStringList{"1", "0"} << "";
    }
    void countsPerPeriod() {
        QFETCH(int, interval);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, results);
        QFETCH(QString, rows);

        QStringList actual;
        for (const QString& step : steps) {
            const QStringList words = step.split(u' ');
            // A new counter for each step, so nothing can be carried over in the object; what a
            // step finds must come from the table.
            Invoicecounter counter(Costcenter(interval), interval, QDate::fromString(words[0], Qt::ISODate));
            if (words[1] == QStringLiteral("advance"))
                actual << QVariant(counter.Advance()).toString();
            else if (words[1] == QStringLiteral("store"))
                actual << QVariant(counter.Store(words[2].toInt())).toString();
            else
                actual << QString::number(counter.Read(words[1] == QStringLiteral("read+1")));
        }
        QCOMPARE(actual, results);
        QCOMPARE(Rows(Costcenter(interval)), rows);
        TestConnection c(f->databaseFile);
        // Counts the rows of the whole table, so a row written for a wrong cost centre is noticed
        // too. The expected rows are joined by ';', so one separator means two rows.
        QCOMPARE(c.Count(QStringLiteral("USER_INVOICECOUNTER")), qlonglong(rows.isEmpty() ? 0 : rows.count(u';') + 1));
        QVERIFY(f->prompt.messages.isEmpty());
    }

    // The stored 3 is advanced to 4 inside the transaction; a rollback must bring back 3, a commit
    // must keep 4.
    void advanceJoinsTheCallersTransaction_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("reading");

        QTest::newRow("rolled back") << "ROLLBACK" << 3;
        QTest::newRow("committed") << "COMMIT" << 4;
    }
    void advanceJoinsTheCallersTransaction() {
        QFETCH(QString, end);
        QFETCH(int, reading);

        const QDate date(2024, 5, 6);
        // Stored before the transaction begins and thus committed on its own, so the rollback
        // cannot take it away.
        QVERIFY(Invoicecounter(Costcenter(1), 1, date).Store(3));
        QVERIFY(ExecuteStatement(Handle(), QStringLiteral("BEGIN")));
        // SQLite refuses a BEGIN inside an open transaction, so the advance has to work within the
        // caller's. It must not commit either, or the rollback below would have nothing to undo.
        QVERIFY(Invoicecounter(Costcenter(1), 1, date).Advance());
        // The same connection already sees the uncommitted 4.
        QCOMPARE(Invoicecounter(Costcenter(1), 1, date).Read(false), 4);
        QVERIFY(ExecuteStatement(Handle(), end));
        QCOMPARE(Invoicecounter(Costcenter(1), 1, date).Read(false), reading);
        QCOMPARE(Rows(Costcenter(1)), QStringLiteral("%1|2024|NULL|NULL").arg(reading));
    }

    // The select finds the yearly row, but a monthly counter's update matches none: nothing counted.
    void storeThatChangesNoRowFails() {
        const QDate date(2024, 5, 6);
        // Stored with interval 1, while the advances below use the same cost centre with interval
        // 2.
        QVERIFY(Invoicecounter(Costcenter(1), 1, date).Store(3));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!Invoicecounter(Costcenter(1), 2, date).Advance());
        // Still 3 after three failed tries: the reading does not creep up unnoticed.
        QCOMPARE(Rows(Costcenter(1)), QStringLiteral("3|2024|NULL|NULL"));
    }

    // Another program cannot count between the read and the store of an advance: the advance holds
    // the write lock from its read on, so the other one's write is refused and the advance counts.
    void writerBetweenReadAndStoreIsKeptOut() {
        const QDate date(2024, 5, 6);
        QVERIFY(Invoicecounter(Costcenter(1), 1, date).Store(3));
        // What the trace callback needs: a connection of its own for the rival write, a flag that
        // lets it write once, and the error it got.
        struct Other {
            TestConnection connection;
            bool wrote = false;
            QString error;
        } other{TestConnection(f->databaseFile), false, {}};
        // Captures nothing, so it converts to the plain C function pointer SQLite wants; its state
        // comes through the context pointer. With SQLITE_TRACE_STMT, SQLite calls it as a
        // statement starts to run, so the rival writes after the advance has read and before its
        // update takes effect.
        auto trace = [](unsigned, void* context, void* statement, void*) {
            auto* other = static_cast<Other*>(context);
            const QString text = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
            if (!other->wrote && text.startsWith(QLatin1String("UPDATE USER_INVOICECOUNTER"))) {
                other->wrote = true;
                other->error =
                    other->connection.Exec(QStringLiteral("UPDATE USER_INVOICECOUNTER SET INVOICECOUNTER_READING = 9"));
            }
            return 0;
        };
        sqlite3_trace_v2(Handle(), SQLITE_TRACE_STMT, trace, &other);
        const bool advanced = Invoicecounter(Costcenter(1), 1, date).Advance();
        // Switched off before the local struct goes out of scope and before the further advance
        // below.
        sqlite3_trace_v2(Handle(), 0, nullptr, nullptr);
        QVERIFY(other.wrote);
        // The rival must be turned away with SQLite's "database is locked". Had it come through,
        // the final reading could not be trusted to be 3 + 1.
        QVERIFY2(other.error.contains(QStringLiteral("locked")), qPrintable(other.error));
        QVERIFY(advanced);
        QCOMPARE(Rows(Costcenter(1)), QStringLiteral("4|2024|NULL|NULL"));
        // Back in autocommit mode: the transaction the advance opened for itself has ended and the
        // lock is released.
        QCOMPARE(sqlite3_get_autocommit(Handle()), 1);
        QVERIFY(Invoicecounter(Costcenter(1), 1, date).Advance()); // the next one counts on
        QCOMPARE(Rows(Costcenter(1)), QStringLiteral("5|2024|NULL|NULL"));
    }

    void failuresAreReported() {
        // An unknown cost centre violates the foreign key: the insert does not finish.
        Invoicecounter unknown(QStringLiteral("00000000-0000-0000-0000-000000000000"), 0, QDate(2024, 1, 1));
        // Reading does not check the cost centre: no row counts as 0, and the next reading is 1.
        QCOMPARE(unknown.Read(true), 1);
        QVERIFY(!unknown.Store(1));
        QVERIFY(!unknown.Advance());
        QCOMPARE(TestConnection(f->databaseFile).Count(QStringLiteral("USER_INVOICECOUNTER")), 0);
        // The refused insert is reported through the return value alone, with no message to the
        // user.
        QVERIFY(f->prompt.messages.isEmpty());

        // Without a database file the select fails: shown once, then read raises and store gives false.
        TDatabase::GetInstance().Disconnect();
        QVERIFY(QFile::remove(f->databaseFile));
        const QString message = QStringLiteral("database file does not exist %1").arg(f->databaseFile);
        Invoicecounter counter(Costcenter(1), 1, QDate(2024, 1, 1));
        // Read has no value left over to signal a failure, since 0 means "no row", so it throws;
        // Store and Advance return false.
        QVERIFY_THROWS_EXCEPTION(SQLiteDB::Error, counter.Read(false));
        QVERIFY(!counter.Store(1));
        QVERIFY(!counter.Advance());
        // Three failing calls, one message each: the same text three times and not once more.
        QCOMPARE(f->prompt.messages, QStringList(3, message));
        QVERIFY(f->prompt.questions.isEmpty());
    }
};

// These tests need no windows or actions, so an application object without the GUI is enough.
QTEST_GUILESS_MAIN(TestInvoicecounter)
#include "tst_invoicecounter.moc"
