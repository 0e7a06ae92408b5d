/*
 * Checks the expansion of invoice number patterns and the adding and listing of cost centres by
 * exit code, output and stored rows. The expansion works on its arguments alone, so init leaves
 * those rows without a database and they name a settings file that does not exist. The other tests
 * get a new database with one administrator and no company; a company has to be added before a
 * cost centre can be. The refusals compare a part of the message, which shows that the command
 * failed for the intended reason.
 */
#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

namespace {
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");
} // namespace

class TestCliCostcenters : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_;
    // Gives each run that needs a database a folder of its own, also each row of refusals.
    int runs_ = 0;

    QStringList Args(QStringList words) const { return QStringList{QStringLiteral("-config"), ini_} + words; }
    QVariant Value(const QString& sql) {
        TestConnection c(file_);
        return c.Value(sql);
    }
    // Runs a command that must succeed and returns its COLUMN=value lines.
    QMap<QString, QString> Ok(const QStringList& words) {
        QString out, err;
        const int code = RunCli(Args(words), &out, &err);
        // The lambda takes the plain return of QVERIFY2, which this function could not compile. It
        // ends only the lambda, so the output is parsed after a failure too.
        [&] {
            QVERIFY2(code == 0, qPrintable(err));
        }();
        QMap<QString, QString> record;
        for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
            record.insert(line.section('=', 0, 0), line.section('=', 1));
        return record;
    }

private slots:
    void expand_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("out");
        // Year and month give 202403, {counter.4} pads 42 to 0042, and {counter.2.x} prints 42,
        // the extra .x leaving no trace.
        QTest::newRow("every counter piece shows N")
            << QStringList{"RE{year}{month}-{counter.4}/{counter.2.x}", "--counter", "42", "--date", "2024-03-05"} << 0
            << "RE202403-0042/42\n";
        // Expanding accepts a pattern without a counter, which costcenter add refuses. Of R.E only
        // the part before the dot is printed.
        QTest::newRow("no placeholder") << QStringList{"R.E", "--counter", "1", "--date", "2024-03-05"} << 0 << "R\n";
        // The -1 has to be read as the value of --counter and then refused as a number.
        QTest::newRow("negative counter")
            << QStringList{"{counter}", "--counter", "-1", "--date", "2024-03-05"} << 2 << "";
        QTest::newRow("counter no number")
            << QStringList{"{counter}", "--counter", "x", "--date", "2024-03-05"} << 2 << "";
        // The form is right but February has no 30th day, so the date has to be checked against
        // the calendar.
        QTest::newRow("no such day") << QStringList{"{counter}", "--counter", "1", "--date", "2024-02-30"} << 2 << "";
        QTest::newRow("German date") << QStringList{"{counter}", "--counter", "1", "--date", "05.03.2024"} << 2 << "";
        QTest::newRow("date missing") << QStringList{"{counter}", "--counter", "1"} << 2 << "";
        QTest::newRow("pattern missing") << QStringList{"--counter", "1", "--date", "2024-03-05"} << 2 << "";
    }
    void expand() {
        QFETCH(QStringList, words);
        QFETCH(int, code);
        QFETCH(QString, out);
        // No database is needed: the configured one does not exist.
        QString output, err;
        // Args is not used because init has not set ini_ for this test.
        QCOMPARE(RunCli(QStringList{"-config", dir_.filePath("none.ini"), "pattern", "expand"} + words, &output, &err),
                 code);
        QCOMPARE(output, out);
        // Error text and exit code have to agree: a message appears exactly when the code is not
        // 0.
        QCOMPARE(err.isEmpty(), code == 0);
        // The command must not create the settings file it was pointed to.
        QVERIFY(!QFile::exists(dir_.filePath("none.ini")));
    }

    void init() {
        // init runs before each data row, and the test is recognised by its name, so renaming
        // expand means changing this text too.
        if (QString(QTest::currentTestFunction()) == QLatin1String("expand"))
            return;
        QVERIFY(MakeCliDatabase(dir_.filePath(QString::number(++runs_)), &ini_, &file_));
        TestConnection c(file_);
        QCOMPARE(c.Exec(QStringLiteral("INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, "
                                       "AUTHENTICATION_EMAIL, AUTHENTICATION_PASSWORD, ROLE_CODE) VALUES "
                                       "('%1', 'anna', 'anna@example.at', '$argon2id$LOCKED', 'ADMIN')")
                            .arg(Anna)),
                 QString());
    }

    void addThenList() {
        const QString first = Ok({"company", "add", "Erste GmbH"}).value("COMPANY_ID");
        const QString second = Ok({"company", "add", "Zweite KG"}).value("COMPANY_ID");
        const auto main = Ok({"costcenter", "add", "Haupt", "--pattern", "RE{year}-{counter.4}", "--reset", "1"});
        QCOMPARE(main.value("COSTCENTER_ID").size(), 36);
        QCOMPARE(main.value("COSTCENTER_ISDEFAULT"), "1");
        QCOMPARE(main.value("COMPANY_ID"), first); // the company list's first without a default company
        // The company is given by its id in small letters, and the result below shows it as it was
        // created.
        const auto other =
            Ok({"costcenter", "add", "Filiale", "--pattern", "F{counter}", "--company", second.toLower()});
        // Unlike the mark of an account, this one is not kept per company: Filiale is the first
        // cost centre of its company and still gets 0, because Haupt already is the default.
        QCOMPARE(other.value("COSTCENTER_ISDEFAULT"), "0");
        // Without --reset the interval is 0.
        QCOMPARE(other.value("COSTCENTER_RESETINTERVAL"), "0");
        QCOMPARE(other.value("COMPANY_ID"), second);

        QString out, err;
        QCOMPARE(RunCli(Args({"costcenter", "list"}), &out, &err), 0);
        QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        // The header is compared as a whole, so a renamed, added or moved column fails here.
        QCOMPARE(lines.takeFirst(), QStringLiteral("COSTCENTER_ID\tCOSTCENTER_CODE\tCOSTCENTER_ACRONYM\t"
                                                   "COSTCENTER_INVOICENUMBERPATTERN\tCOSTCENTER_RESETINTERVAL\t"
                                                   "COSTCENTER_ISDEFAULT\tCOMPANY_ID\tINVOICE_COUNT"));
        // Haupt is listed before Filiale, so the rows are not sorted by name. The last three cells
        // of each row are the default mark, the company and an invoice count of 0.
        QCOMPARE(lines, (QStringList{QStringLiteral("%1\t0000\tHaupt\tRE{year}-{counter.4}\t1\t1\t%2\t0")
                                         .arg(main.value("COSTCENTER_ID"), first),
                                     QStringLiteral("%1\t0000\tFiliale\tF{counter}\t0\t0\t%2\t0")
                                         .arg(other.value("COSTCENTER_ID"), second)}));
    }

    void refusals_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("message");
        // The only row that runs without a company; refusals recognises it by this tag.
        QTest::newRow("no company yet") << QStringList{"costcenter", "add", "K", "--pattern", "{counter}"}
                                        << "keine Firma";
        QTest::newRow("unknown company") << QStringList{"costcenter", "add",       "K",     "--pattern",
                                                        "{counter}",  "--company", "nobody"}
                                         << "Firma nicht gefunden";
        QTest::newRow("no counter") << QStringList{"costcenter", "add", "K", "--pattern", "RE{year}"}
                                    << "Ungültige Mustervorlage";
        // A placeholder that merely begins like the counter does not count as one, so this pattern
        // has none.
        QTest::newRow("counter piece not exact")
            << QStringList{"costcenter", "add", "K", "--pattern", "{counterX}"} << "Ungültige Mustervorlage";
        // When the counter starts again each year, number 1 would come twice unless the year is
        // part of the pattern.
        QTest::newRow("yearly without year")
            << QStringList{"costcenter", "add", "K", "--pattern", "{counter}", "--reset", "1"}
            << "\"{year}\" als Platzhalter";
        QTest::newRow("unknown interval")
            << QStringList{"costcenter", "add", "K", "--pattern", "{counter}", "--reset", "4"}
            << "Rückstellungsintervall";
        // {counter} has 9 characters, so with 250 more the pattern is 259 long and over the limit
        // of 250.
        QTest::newRow("pattern too long")
            << QStringList{"costcenter", "add", "K", "--pattern", "{counter}" + QString(250, 'x')} << "250 Zeichen";
        QTest::newRow("blank name") << QStringList{"costcenter", "add", " ", "--pattern", "{counter}"} << "leer";
        QTest::newRow("no pattern") << QStringList{"costcenter", "add", "K"} << "Aufruf";
        QTest::newRow("list with extra words") << QStringList{"costcenter", "list", "x"} << "Aufruf";
    }
    void refusals() {
        QFETCH(QStringList, words);
        QFETCH(QString, message);
        // Added for the other rows, so that their message is not hidden by the one about the
        // missing company.
        if (QString(QTest::currentDataTag()) != QLatin1String("no company yet"))
            Ok({"company", "add", "Erste GmbH"});
        QString out, err;
        QCOMPARE(RunCli(Args(words), &out, &err), 2);
        QVERIFY(out.isEmpty());
        QVERIFY2(err.contains(message), qPrintable(err));
        QCOMPARE(Value("SELECT COUNT(*) FROM USER_COSTCENTER").toInt(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCliCostcenters)
#include "tst_cli_costcenters.moc"
