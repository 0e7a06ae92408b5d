#include "tests/support/TestPaths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sqlite3.h>

// Offers and recurring invoices from the command line: the offer's number range apart from the
// invoices', issuing, the PDF with number and validity, accepting into a draft of equal lines
// (once), declining and the states; a monthly plan that makes one invoice per period with its
// service period, none on a second run.
class TestCliOffers : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString ini_, file_, customer_;

    QString Ok(const QStringList& words) { return CliOutput(ini_, words); }
    QString Value(const QString& out, const QString& key) { return OutputValue(out, key); }
    int Fails(const QStringList& words, QString* err) {
        QString out;
        return RunCli(QStringList{QStringLiteral("-config"), ini_} + words, &out, err);
    }
    QStringList Column(const QString& sql) {
        sqlite3* db = nullptr;
        QStringList values;
        if (sqlite3_open_v2(file_.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK)
                while (sqlite3_step(statement) == SQLITE_ROW)
                    values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return values;
    }
    // An issued offer with two lines (one net, one gross); its id.
    QString IssuedOffer(const QString& date, QString* number = nullptr) {
        const QString offer = Value(Ok({"offer", "new", "--customer", customer_, "--date", date}), "OFFER_ID");
        Ok({"offer", "add-line", offer, "--name", "Wartung", "--quantity", "2", "--net", "100", "--tax", "20"});
        Ok({"offer", "add-line", offer, "--name", "Gerät", "--quantity", "1", "--gross", "119.99", "--tax", "20",
            "--unit", "PIECES"});
        const QString issued = Ok({"offer", "issue", offer}).trimmed();
        if (number)
            *number = issued;
        return offer;
    }

private slots:
    void initTestCase() {
        QVERIFY(MakeCliDatabase(dir_.path(), &ini_, &file_));
        QString out, err;
        QCOMPARE(RunCli({"-config", ini_, "user", "add", "anna", "anna@example.at", "--role", "ADMIN"}, &out, &err,
                        "Apfel-123\n"),
                 0);
        QVERIFY(Ok({"taxrate", "add", "20", "--name", "Normal", "--default"}) != "FAILED");
        QVERIFY(Ok({"company", "add", "Firma", "--country", "AT", "--street", "Weg 1", "--zip", "1010", "--city",
                    "Wien", "--uid", "ATU12345678"}) != "FAILED");
        QVERIFY(Ok({"costcenter", "add", "Haupt", "--pattern", "RE{counter.4}"}) != "FAILED");
        customer_ = Value(Ok({"customer", "add", "Muster GmbH", "--country", "AT", "--street", "Gasse 2", "--zip",
                              "8010", "--city", "Graz"}),
                          "CUSTOMER_ID");
        QVERIFY(!customer_.isEmpty());
    }

    // Offers count on their own: issuing never touches the invoice counter, and an invoice
    // concluded in between does not skip an offer number.
    void numberRangeApartFromInvoices() {
        QString first, second;
        IssuedOffer("2027-01-03", &first);
        const QString invoice = Value(Ok({"invoice", "new", "--customer", customer_}), "INVOICE_ID");
        Ok({"effort", "add", "--customer", customer_, "--invoice", invoice, "--name", "Arbeit", "--quantity", "1",
            "--net", "50", "--tax", "20"});
        QCOMPARE(Ok({"invoice", "conclude", invoice}).trimmed(), QStringLiteral("RE0001"));
        IssuedOffer("2027-01-04", &second);
        QCOMPARE(first, QStringLiteral("AN2027-00001"));
        QCOMPARE(second, QStringLiteral("AN2027-00002"));
        QCOMPARE(Column("SELECT MAX(INVOICECOUNTER_READING) FROM USER_INVOICECOUNTER"), QStringList{"1"});
        QCOMPARE(Column("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_NUMBER LIKE 'AN%'"), QStringList{"0"});
    }

    // Each cost centre numbers its offers by its own pattern; one without a counter is refused.
    void offerPatternPerCostcenter() {
        const QString branch =
            Value(Ok({"costcenter", "add", "Filiale", "--pattern", "F{counter}", "--offer-pattern", "FA-{counter.3}"}),
                  "COSTCENTER_ID");
        QVERIFY(!branch.isEmpty());
        const QString offer = Value(Ok({"offer", "new", "--customer", customer_, "--costcenter", branch}), "OFFER_ID");
        Ok({"offer", "add-line", offer, "--name", "Filialarbeit", "--net", "10", "--tax", "20"});
        QCOMPARE(Ok({"offer", "issue", offer}).trimmed(), QStringLiteral("FA-001"));
        QString err;
        QVERIFY(Fails({"costcenter", "add", "Falsch", "--pattern", "X{counter}", "--offer-pattern", "ANGEBOT"}, &err) !=
                0);
        QVERIFY2(err.contains(QStringLiteral("Angebote")), qPrintable(err));
    }

    // The issued offer is frozen: its lines stay, and its PDF names number, date and validity.
    void issuedOfferIsFrozenAndPrinted() {
        QString number;
        const QString offer = IssuedOffer("2027-02-01", &number);
        QString err;
        QVERIFY(Fails({"offer", "add-line", offer, "--name", "Nachtrag", "--net", "1", "--tax", "20"}, &err) != 0);
        QVERIFY2(err.contains(QStringLiteral("ausgestellt")), qPrintable(err));
        QVERIFY(Fails({"offer", "issue", offer}, &err) != 0);
        const QString pdf = dir_.filePath(QStringLiteral("angebot.pdf"));
        QVERIFY(Ok({"offer", "pdf", offer, "-o", pdf}) != "FAILED");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(30000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QStringLiteral("Angebot Nr. %1 vom 01.02.2027").arg(number)), qPrintable(printed));
        QVERIFY2(printed.contains(QStringLiteral("Gültig bis: 03.03.2027")), qPrintable(printed));
        QVERIFY(printed.contains(QStringLiteral("Summe Brutto")));
        // An offer without lines is not issued.
        const QString empty = Value(Ok({"offer", "new", "--customer", customer_}), "OFFER_ID");
        QVERIFY(Fails({"offer", "issue", empty}, &err) != 0);
        QVERIFY2(err.contains(QStringLiteral("ohne Positionen")), qPrintable(err));
    }

    // Accepting makes a draft of the offer's customer with lines of exactly the offer's amounts,
    // once; a draft offer and a declined one are not accepted.
    void acceptMakesDraftOnce() {
        const QString offer = IssuedOffer("2027-03-01");
        const QString invoice = Value(Ok({"offer", "accept", offer}), "INVOICE_ID");
        QVERIFY(!invoice.isEmpty());
        // The same amount columns, in the same order, on both sides.
        const auto amounts = [](const char* prefix) {
            QStringList columns;
            for (const char* column : {"ACRONYM", "QUANTITY", "PRICE_NET", "PRICE_GROSS", "PRICE_TAX", "TOTAL_NET",
                                       "TOTAL_GROSS_PS", "TOTAL_TAX_PS", "TOTAL_CALC_TYPE"})
                columns << QStringLiteral("%1_%2").arg(QLatin1String(prefix), QLatin1String(column));
            return columns.join(QStringLiteral(" || '|' || ")) +
                   " || '|' || TAXRATE_VALUE || '|' || IFNULL(UNIT_ID, '')";
        };
        const QStringList lines = Column("SELECT " + amounts("LINE") + " FROM DATA_LINE WHERE OFFER_ID = '" + offer +
                                         "' ORDER BY LINE_POSITION");
        const QStringList efforts = Column("SELECT " + amounts("EFFORT") + " FROM DATA_EFFORT WHERE INVOICE_ID = '" +
                                           invoice + "' ORDER BY ROWID");
        QCOMPARE(lines.size(), 2);
        QCOMPARE(efforts, lines);
        QCOMPARE(
            Column("SELECT CUSTOMER_ID || '|' || IFNULL(INVOICE_NUMBER, '') FROM DATA_INVOICE WHERE INVOICE_ID = '" +
                   invoice + "'"),
            QStringList{customer_ + "|"});
        QVERIFY(Ok({"offer", "list", "--state", "accepted"}).contains(invoice));

        QString err;
        QVERIFY(Fails({"offer", "accept", offer}, &err) != 0);
        QVERIFY2(err.contains(QStringLiteral("bereits angenommen")), qPrintable(err));
        QVERIFY(Fails({"offer", "decline", offer}, &err) != 0);
        QCOMPARE(Column("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_DESCRIPTION LIKE '%" +
                        Column("SELECT OFFER_NUMBER FROM DATA_OFFER WHERE OFFER_ID = '" + offer + "'").value(0) + "%'"),
                 QStringList{"1"});

        const QString draft = Value(Ok({"offer", "new", "--customer", customer_}), "OFFER_ID");
        QVERIFY(Fails({"offer", "accept", draft}, &err) != 0);
        QVERIFY2(err.contains(QStringLiteral("Entwurf")), qPrintable(err));
        const QString declined = IssuedOffer("2027-03-02");
        QVERIFY(Ok({"offer", "decline", declined}) != "FAILED");
        QVERIFY(Fails({"offer", "accept", declined}, &err) != 0);
        QVERIFY2(err.contains(QStringLiteral("abgelehnt")), qPrintable(err));
    }

    // Open until its validity has passed, then expired; the states filter the list.
    void statesFollowTheValidity() {
        const QString old =
            Value(Ok({"offer", "new", "--customer", customer_, "--date", "2020-01-01", "--valid-until", "2020-01-31"}),
                  "OFFER_ID");
        Ok({"offer", "add-line", old, "--name", "Alt", "--net", "10", "--tax", "20"});
        Ok({"offer", "issue", old});
        QVERIFY(Ok({"offer", "list", "--state", "expired"}).contains(old));
        QVERIFY(!Ok({"offer", "list", "--state", "open"}).contains(old));
        QString err;
        QVERIFY(Fails({"offer", "new", "--customer", customer_, "--date", "2027-01-10", "--valid-until", "2027-01-01"},
                      &err) != 0);
    }

    // Twelve months, twelve invoices with consecutive service periods and the plan's lines, dated
    // on the run's day; the second run makes none.
    void monthlyPlanMakesOneInvoicePerPeriod() {
        const QString source = Value(Ok({"invoice", "new", "--customer", customer_}), "INVOICE_ID");
        Ok({"effort", "add", "--customer", customer_, "--invoice", source, "--name", "Wartungsvertrag", "--quantity",
            "1", "--net", "80", "--tax", "20"});
        const QString plan = Value(Ok({"recurring", "add", "--from-invoice", source, "--every", "month", "--start",
                                       "2026-01-01", "--end", "2026-12-31"}),
                                   "RECURRING_ID");
        QVERIFY(!plan.isEmpty());
        const QStringList made = Ok({"recurring", "run", "--date", "2027-06-30"}).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(made.size(), 12);
        const QStringList periods = Column(
            "SELECT I.INVOICE_EFFORTPERIOD || '|' || I.INVOICE_DATE || '|' || E.EFFORT_ACRONYM || '|' || "
            "E.EFFORT_TOTAL_NET FROM DATA_RECURRINGRUN AS R JOIN DATA_INVOICE AS I ON I.INVOICE_ID = R.INVOICE_ID "
            "JOIN DATA_EFFORT AS E ON E.INVOICE_ID = I.INVOICE_ID WHERE R.RECURRING_ID = '" +
            plan + "' ORDER BY R.RUN_PERIOD_START");
        QCOMPARE(periods.size(), 12);
        for (int month = 1; month <= 12; ++month) {
            const QDate from(2026, month, 1);
            const QString expected =
                QStringLiteral("%1 - %2|%3|Wartungsvertrag|80")
                    .arg(from.toString("dd.MM.yyyy"), from.addMonths(1).addDays(-1).toString("dd.MM.yyyy"),
                         QStringLiteral("2027-06-30"));
            QCOMPARE(periods[month - 1], expected);
        }
        QVERIFY(Ok({"recurring", "run", "--date", "2027-06-30"}).trimmed().isEmpty());
        QVERIFY(Ok({"recurring", "list"})
                    .contains(plan + "\tMuster GmbH (monatlich)\tMuster GmbH\tmonth\t2026-01-01\t"
                                     "2026-12-31\t\t12\t0\t1"));
    }

    // Concluded at once: each made invoice has its number and its frozen document.
    void planConcludesWhenAsked() {
        const QString source = Value(Ok({"invoice", "new", "--customer", customer_}), "INVOICE_ID");
        Ok({"effort", "add", "--customer", customer_, "--invoice", source, "--name", "Quartal", "--quantity", "1",
            "--net", "300", "--tax", "20"});
        Ok({"recurring", "add", "--from-invoice", source, "--every", "quarter", "--start", "2027-01-01", "--conclude"});
        const QStringList made = Ok({"recurring", "run", "--date", "2027-04-01"}).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(made.size(), 2);
        for (const QString& line : made) {
            const QStringList cells = line.split('\t');
            QVERIFY2(cells.value(4).startsWith(QStringLiteral("RE")), qPrintable(line));
            QCOMPARE(Column("SELECT COUNT(*) FROM DATA_INVOICEDOCUMENT WHERE INVOICE_ID = '" + cells.value(3) + "'"),
                     QStringList{"1"});
        }
        QString err;
        QVERIFY(Fails({"recurring", "add", "--from-invoice", source, "--every", "week", "--start", "2027-01-01"},
                      &err) != 0);
    }
};

QTEST_GUILESS_MAIN(TestCliOffers)
#include "tst_cli_offers.moc"
