/*
 * Tests how invoice numbers are built from a pattern and how their counters are kept per cost
 * centre and period. expand() and checks() cover the pure text rules; the other tests save cost
 * centres in a copied database and draw numbers from them. The reading of a counter is the last
 * number assigned, so previewing shows reading plus one and GetInvoiceNumber() also stores it.
 * Intervals are 0 for never, 1 yearly, 2 monthly and 3 daily. Each test starts with two companies
 * and a new fixture.
 */
#include "core/Registries.h"
#include "invoicing/InvoiceNumberPattern.h"
#include "invoicing/TCostcenters.h"
#include "tests/support/DatabaseFixture.h"

namespace {
const QString SystemUser = QStringLiteral("B39381D8-1F01-4461-B463-DBA0F927E306");
const QString CompanyA = QStringLiteral("6A1C7E52-0D3B-4F7A-9E21-3C5B8D4F0A11");
const QString CompanyB = QStringLiteral("6A1C7E52-0D3B-4F7A-9E21-3C5B8D4F0A22");

// Counts the change notices of cost centre lists. It registers itself on construction and
// deregisters on destruction, so the registry keeps no pointer to a counter that is gone.
class ChangedCounter : public IObservationReceiverChanged<TCostcenters> {
public:
    ChangedCounter() { GetRegistry<CostcenterChangedObserver>().Add(this); }
    ~ChangedCounter() override { GetRegistry<CostcenterChangedObserver>().Remove(this); }
    void Changed(TCostcenters*) override { ++calls; }
    int calls = 0;
};
} // namespace

class TestCostcenters : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

    static sqlite3* Handle() { return TDatabase::GetInstance().Handle(); }
    QVariant Value(const QString& sql) { return QueryValue(Handle(), sql); }

    // A saved cost centre of the list, current afterwards.
    static QString Add(TCostcenters& list, const QString& name, const QString& pattern, int interval) {
        list.AppendRecord();
        RowSet& rows = list.ClientDataSet();
        // Read before saving, because the row has to be found again by this id once ApplyChanges()
        // has run.
        const QString id = rows.AsString("COSTCENTER_ID");
        rows.SetValue("COSTCENTER_ACRONYM", name);
        rows.SetValue("COSTCENTER_INVOICENUMBERPATTERN", pattern);
        rows.SetValue("COSTCENTER_RESETINTERVAL", interval);
        // An empty result means that saving or finding the row failed; callers check for it before
        // they go on.
        if (!list.ApplyChanges() || !list.Locate(id))
            return {};
        return id;
    }

private slots:
    void expand_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<qint64>("counter");
        QTest::addColumn<QString>("expected");
        // All on 5 March 2024.
        QTest::newRow("default pattern") << "00{counter.8}" << qint64(42) << "0000000042";
        // A counter shorter than its width is filled with zeros on the left: 42 at width 4 becomes
        // 0042. Without a width the counter takes eight places, the year four, month and day two.
        QTest::newRow("prefix, year, width") << "RE{year}-{counter.4}" << qint64(42) << "RE2024-0042";
        QTest::newRow("date parts, fill") << "{year}{month}{day}/{counter.3.x}" << qint64(42) << "20240305/x42";
        // A piece is split at its dots and a literal keeps only the part before the first one, so
        // "Nr." becomes "Nr".
        QTest::newRow("dot in a literal") << "Nr.{counter}" << qint64(42) << "Nr00000042";
        // An unknown name is kept as literal text; its braces vanish, as braces only separate
        // pieces.
        QTest::newRow("names are case-sensitive") << "{Counter}" << qint64(42) << "Counter";
        QTest::newRow("longer value is not cut") << "{counter.3}" << qint64(1234) << "1234";
        // Date parts are cut to their width from the left, so 2024 at width 2 gives 20 and at
        // width 0 nothing. The counter is never shortened, as the rows with 1234 and with width 0
        // show.
        QTest::newRow("year cut to its first digits") << "{year.2}" << qint64(1) << "20";
        QTest::newRow("year padded") << "{year.6}" << qint64(1) << "002024";
        QTest::newRow("year of width 0") << "A{year.0}B" << qint64(1) << "AB";
        QTest::newRow("fill character") << "{counter.5.*}" << qint64(7) << "****7";
        QTest::newRow("only the fill's first character") << "{month.4.ab}" << qint64(7) << "aaa3";
        // With the empty part dropped, "x" moves into the place of the width. It is no number, so
        // the counter falls back to eight places filled with zeros.
        QTest::newRow("empty width part dropped") << "{counter..x}" << qint64(42) << "00000042";
        QTest::newRow("width no number") << "{counter.abc}" << qint64(42) << "00000042";
        QTest::newRow("width too large") << "{counter.100000000}" << qint64(42) << "00000042";
        QTest::newRow("width 0") << "{counter.0}" << qint64(0) << "0";
        QTest::newRow("literal keeps text before its dot") << "R.E{counter}" << qint64(42) << "R00000042";
        // A piece that is exactly a placeholder name counts even outside braces: "year" becomes
        // 2024, followed by 42. In the next row the piece is "year-", which is no such name and
        // stays as it is.
        QTest::newRow("name outside braces") << "year{counter.2}" << qint64(42) << "202442";
        QTest::newRow("longer piece is literal") << "year-{counter.2}" << qint64(42) << "year-42";
        QTest::newRow("dots only and empty braces") << "A{...}{}B." << qint64(42) << "AB";
        // Either brace ends a piece, whether or not it has a partner. The pieces here are
        // "counter.2" and "day", which give 42 and 05.
        QTest::newRow("unbalanced braces") << "}{counter.2{day}" << qint64(42) << "4205";
        QTest::newRow("every counter piece the same") << "{counter.2}-{counter.3}" << qint64(5) << "05-005";
        QTest::newRow("no placeholder") << "Rechnung" << qint64(5) << "Rechnung";
        QTest::newRow("empty") << "" << qint64(5) << "";
    }
    void expand() {
        QFETCH(QString, pattern);
        QFETCH(qint64, counter);
        QFETCH(QString, expected);
        QCOMPARE(ExpandInvoiceNumberPattern(pattern, counter, QDate(2024, 3, 5)), expected);
    }

    void checks_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QStringList>("missing"); // the placeholder check's lines
        QTest::addColumn<QStringList>("advice");  // the interval advice's lines

        const QString counter =
            QStringLiteral("In der Mustervorlage fehlt \"{counter}\" als Platzhalter für den Rechnungszähler.");
        const QString year =
            QStringLiteral("In der Mustervorlage fehlt \"{year}\" als Platzhalter für die Jahreszahl.");
        const QString month = QStringLiteral("In der Mustervorlage fehlt \"{month}\" als Platzhalter für den Monat.");
        const QString day = QStringLiteral("In der Mustervorlage fehlt \"{day}\" als Platzhalter für den Tag.");
        const QStringList yearly{
            QStringLiteral("Die Mustervorlage enthält \"{year}\"."),
            QStringLiteral("Das Rückstellungsintervall könnte daher auf \"jährlich\" gesetzt werden.")};
        const QStringList monthly{
            QStringLiteral("Die Mustervorlage enthält \"{year}\" und \"{month}\"."),
            QStringLiteral("Das Rückstellungsintervall könnte daher auf \"monatlich\" gesetzt werden.")};
        const QStringList daily{
            QStringLiteral("Die Mustervorlage enthält \"{year}\", \"{month}\" und \"{day}\"."),
            QStringLiteral("Das Rückstellungsintervall könnte daher auf \"täglich\" gesetzt werden.")};

        QTest::newRow("counter only, never") << "00{counter.8}" << 0 << QStringList() << QStringList();
        QTest::newRow("yearly without year") << "RE{counter}" << 1 << QStringList{year} << QStringList();
        // The missing placeholders are reported in a fixed order: counter, year, month, day. A
        // daily interval needs all four, a yearly one just counter and year.
        QTest::newRow("daily, nothing") << "RE" << 3 << QStringList{counter, year, month, day} << QStringList();
        QTest::newRow("case-sensitive") << "{Counter}{Year}" << 1 << QStringList{counter, year} << QStringList();
        // With no reset, each finer interval that the pattern would allow is advised, from yearly
        // to daily. With yearly already set, the next row expects the monthly advice alone.
        QTest::newRow("all dates, never")
            << "{year}{month}{day}{counter}" << 0 << QStringList() << yearly + monthly + daily;
        QTest::newRow("year and month, yearly") << "{year}{month}{counter}" << 1 << QStringList() << monthly;
        QTest::newRow("year, yearly") << "{year.2}{counter}" << 1 << QStringList() << QStringList();
        QTest::newRow("all dates, daily") << "{year}{month}{day}{counter}" << 3 << QStringList() << QStringList();
    }
    void checks() {
        QFETCH(QString, pattern);
        QFETCH(int, interval);
        QFETCH(QStringList, missing);
        QFETCH(QStringList, advice);
        // Starts with old text to prove that both checks overwrite the message, and empty it when
        // there is nothing to report.
        QString message = QStringLiteral("old");
        QCOMPARE(TCostcenters::CheckPatternPlaceholders(pattern, interval, &message), missing.isEmpty());
        // Every line ends with a line break, the last one included; hence the one added after the
        // join.
        QCOMPARE(message, missing.isEmpty() ? QString() : missing.join(u'\n') + u'\n');
        QCOMPARE(TCostcenters::SuggestResetInterval(pattern, interval, &message), advice.isEmpty());
        QCOMPARE(message, advice.isEmpty() ? QString() : advice.join(u'\n') + u'\n');
    }

    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase());
        QString error;
        // Company B is the default although it is inserted second, so a test can tell the default
        // company from merely the first one.
        QVERIFY2(ExecuteBatch(Handle(),
                              QStringLiteral("INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, "
                                             "AUTHENTICATION_ID, COMPANY_ISDEFAULT) VALUES ('%1', 'A', 'AT', '%3', 0), "
                                             "('%2', 'B', 'AT', '%3', 1)")
                                  .arg(CompanyA, CompanyB, SystemUser),
                              {}, &error),
                 qPrintable(error));
    }
    void cleanup() { f.reset(); }

    void newRows() {
        TCostcenters list;
        ChangedCounter changed;
        const QString first = Add(list, "Eins", "{counter}", 0);
        // 36 characters is the length of a GUID with hyphens and without braces.
        QCOMPARE(first.size(), 36);
        QVERIFY(changed.calls > 0);
        const QString second = Add(list, "Zwei", "{counter}", 0);
        QVERIFY(!second.isEmpty());
        // The first cost centre becomes the default by itself and the second does not. Both are
        // assigned to the default company B, although Add() sets no company.
        QCOMPARE(Value("SELECT group_concat(COSTCENTER_ACRONYM || '|' || COSTCENTER_ISDEFAULT || '|' || COMPANY_ID, "
                       "';') FROM USER_COSTCENTER")
                     .toString(),
                 QStringLiteral("Eins|1|%1;Zwei|0|%1").arg(CompanyB));
        QCOMPARE(list.GetDefaultCostcenterId(), first);
        // Marking another default clears the first, and the default follows at once.
        QVERIFY(list.Locate(second));
        list.ClientDataSet().SetValue("COSTCENTER_ISDEFAULT", 1);
        QVERIFY(list.ApplyChanges());
        QCOMPARE(list.GetDefaultCostcenterId(), second);
        // Counted in the table as well, since the old default must lose its mark there and not
        // just in the list.
        QCOMPARE(Value("SELECT COUNT(*) FROM USER_COSTCENTER WHERE COSTCENTER_ISDEFAULT = 1").toInt(), 1);
        QVERIFY(f->prompt.messages.isEmpty());
    }

    void addDefaultCostcenterOnce() {
        TCostcenters list;
        QVERIFY(list.GetDefaultCostcenterId().isEmpty());
        QVERIFY(list.AddDefaultCostcenter());
        QVERIFY(list.AddDefaultCostcenter());
        // A second list, asked for another company, must also report success without adding a row.
        // The query below therefore finds the single row of company B.
        QVERIFY(TCostcenters(nullptr, false).AddDefaultCostcenter(CompanyA));
        QCOMPARE(Value("SELECT group_concat(COSTCENTER_ACRONYM || '|' || COSTCENTER_CODE || '|' || "
                       "COSTCENTER_INVOICENUMBERPATTERN || '|' || COSTCENTER_RESETINTERVAL || '|' || "
                       "COSTCENTER_ISDEFAULT || '|' || COMPANY_ID, ';') FROM USER_COSTCENTER")
                     .toString(),
                 QStringLiteral("Standard|0000|00{counter.8}|0|1|%1").arg(CompanyB));
        QCOMPARE(list.GetDefaultCostcenterId(), Value("SELECT COSTCENTER_ID FROM USER_COSTCENTER").toString());
    }

    // Each step: "date get" (a number is assigned, it must equal the preview just before) or
    // "date set N" (the reading typed on the settings page).
    void numbersPerPeriod_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("numbers");

        // A typed reading counts as the last number used: after 41 the next is 42. Steps that set
        // a reading have an empty entry in the expected numbers.
        QTest::newRow("never restarts") << "00{counter.8}" << 0
                                        << QStringList{"2023-12-31 get", "2024-01-01 get", "2024-01-01 set 41",
                                                       "2025-05-05 get"}
                                        << QStringList{"0000000001", "0000000002", "", "0000000042"};
        // Each period keeps its own count. Going back to June 2023 after a number of 2024
        // continues with 003, and 2024 then goes on with 002.
        QTest::newRow("yearly, across the year's end")
            << "RE{year}-{counter.3}" << 1
            << QStringList{"2023-12-31 get", "2023-12-31 get", "2024-01-01 get", "2023-06-30 get", "2024-12-31 get"}
            << QStringList{"RE2023-001", "RE2023-002", "RE2024-001", "RE2023-003", "RE2024-002"};
        QTest::newRow("monthly with a typed reading")
            << "{year}{month}-{counter.2}" << 2
            << QStringList{"2024-02-10 set 9", "2024-02-11 get", "2024-03-01 get", "2024-02-29 get"}
            << QStringList{"", "202402-10", "202403-01", "202402-11"};
        // The dot between the placeholders is a piece made of dots only and adds nothing: day 05
        // and counter 1 give "051".
        QTest::newRow("daily") << "{day}.{counter.1}" << 3
                               << QStringList{"2024-03-05 get", "2024-03-05 get", "2024-03-06 get"}
                               << QStringList{"051", "052", "061"};
    }
    void numbersPerPeriod() {
        QFETCH(QString, pattern);
        QFETCH(int, interval);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, numbers);

        TCostcenters list;
        QVERIFY(!Add(list, "K", pattern, interval).isEmpty());
        QStringList actual;
        for (const QString& step : steps) {
            const QStringList words = step.split(u' ');
            const QDate date = QDate::fromString(words[0], Qt::ISODate);
            if (words[1] == QLatin1String("set")) {
                QVERIFY(list.SetCounterReading(words[2].toInt(), date));
                QCOMPARE(list.CounterReading(date).value_or(-1), words[2].toInt());
                actual << QString();
                continue;
            }
            // Taken before the number is drawn, because GetInvoiceNumber() moves the counter on
            // and a later preview would show the one after.
            const QString preview = list.PreviewInvoiceNumber(date);
            const std::optional<QString> number = list.GetInvoiceNumber(date);
            QVERIFY(number);
            QCOMPARE(*number, preview);
            actual << *number;
        }
        QCOMPARE(actual, numbers);
        QVERIFY(f->prompt.messages.isEmpty());
    }

    void numberJoinsTheCallersTransaction() {
        TCostcenters list;
        QVERIFY(!Add(list, "K", "{counter.3}", 0).isEmpty());
        const QDate date(2024, 3, 5);
        QVERIFY(ExecuteStatement(Handle(), QStringLiteral("BEGIN")));
        // Both numbers are drawn inside the transaction opened above, and the second already sees
        // the count of the first.
        QCOMPARE(list.GetInvoiceNumber(date).value_or("-"), QStringLiteral("001"));
        QCOMPARE(list.GetInvoiceNumber(date).value_or("-"), QStringLiteral("002"));
        QVERIFY(ExecuteStatement(Handle(), QStringLiteral("ROLLBACK")));
        // The rollback takes back both counts, so 001 is next again. A count remembered in the
        // list would show up here as 003.
        QCOMPARE(list.PreviewInvoiceNumber(date), QStringLiteral("001"));
        // A negative reading is refused and leaves the stored one at 0.
        QVERIFY(!list.SetCounterReading(-1, date));
        QCOMPARE(list.CounterReading(date).value_or(-1), 0);
    }

    void noNumberWithoutACount_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("sql");      // run before asking for the number
        QTest::addColumn<bool>("unsavedEdit"); // the row has an unsaved change

        // The trigger aborts each update of the counter table, so the new count cannot be written
        // and no number may be handed out.
        QTest::newRow("counter cannot be stored")
            << "{counter}"
            << "CREATE TRIGGER NO_COUNT BEFORE UPDATE ON USER_INVOICECOUNTER BEGIN SELECT RAISE(ABORT, 'x'); END"
            << false;
        // A piece of dots only expands to nothing, which leaves an empty invoice number.
        QTest::newRow("pattern gives an empty number") << "{...}"
                                                       << "" << false;
        QTest::newRow("unsaved change") << "{counter}"
                                        << "" << true;
    }
    void noNumberWithoutACount() {
        QFETCH(QString, pattern);
        QFETCH(QString, sql);
        QFETCH(bool, unsavedEdit);

        TCostcenters list;
        QVERIFY(!Add(list, "K", pattern, 0).isEmpty());
        const QDate date(2024, 3, 5);
        // Has to come before the trigger is created, which could otherwise stop this reading from
        // being stored too. It also gives the test a value other than 0 to compare with.
        QVERIFY(list.SetCounterReading(4, date));
        if (!sql.isEmpty())
            QVERIFY(ExecuteStatement(Handle(), sql));
        if (unsavedEdit)
            list.ClientDataSet().SetValue("COSTCENTER_RESETINTERVAL", 1);
        QVERIFY(!list.GetInvoiceNumber(date));
        // A refused number must not use up a count: the reading is still 4.
        QCOMPARE(list.CounterReading(date).value_or(-1), 4);
        // SQLite reports 1 when no transaction is open, so the failed attempt has not left one
        // behind.
        QCOMPARE(sqlite3_get_autocommit(Handle()), 1);
    }
};

// No widgets are used here, so the tests run without a GUI application.
QTEST_GUILESS_MAIN(TestCostcenters)
#include "tst_costcenters.moc"
