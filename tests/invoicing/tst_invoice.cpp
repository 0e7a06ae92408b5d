/*
 * Tests an invoice's whole life against a new database for each test: defaults of a new draft,
 * conclusion with a number from the cost centre's counter, payment, change of customer and
 * annulation, and last the same path through the command line. Most tests write a draft with plain
 * SQL, open it by its id as a TInvoice, act on that object and then check both its row set and the
 * tables. Object and helpers share the connection held by TDatabase, so changes made by SQL behind
 * an object's back show in it only after a refresh. Answers to prompts must be queued in the
 * fixture before the call that asks; the questions gather there for checking.
 */
#include "core/Currency.h"
#include "core/Registries.h"
#include "efforts/TEffort.h"
#include "efforts/TEfforts.h"
#include "invoicing/Payments.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TInvoices.h"
#include "settings/TSetting.h"
#include "tests/support/TestPaths.h"
#include "tests/users/UserRows.h"

namespace {
// Used twice in init, as the id of the user who logs in and as the AUTHENTICATION_ID of the test
// company; both must name the same user.
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");

// The row set hands out money as whole ten-thousandths, so -1500000 becomes "-150.0000". Comparing
// the text keeps binary floating point out of the expectations.
QString Amount(RowSet& rows, const char* field) {
    return Currency::FromTenThousandths(rows.AsDecimal(QString::fromLatin1(field))).Text();
}
} // namespace

// The fixture's clock stands at 14 December 2026, 9:30. Cost centre CC ("RE{year}-{counter.3}",
// yearly) is the default; customer A belongs to cost centre CX ("X{counter.2}"), B to none.
class TestInvoice : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

    // Fetched at each call and not kept, because each test starts with a new fixture and database.
    static sqlite3* Db() { return TDatabase::GetInstance().Handle(); }
    static QVariant Value(const QString& sql) { return QueryValue(Db(), sql); }
    // QVERIFY2 returns from this helper alone. A failing statement marks the test as failed, but
    // the calling test runs on with its next line.
    static void Exec(const QString& sql) {
        QString error;
        QVERIFY2(ExecuteBatch(Db(), sql, {}, &error), qPrintable(error));
    }
    // A draft of customer A on cost centre CC with one effort (net 100.00 at 20 %).
    static QString Draft(const QString& id, const QString& date = QStringLiteral("2026-12-14")) {
        // The date arrives with its quotes already on, so an empty one can become a bare NULL. For
        // the id R1 this writes the invoice 'Entwurf R1' and the effort 'ER1'. Tax and gross are
        // the same in the AS and PS columns (20 and 120), so the calculation type cannot influence
        // a result here. The cost centre is CC although customer A belongs to CX, hence numbers of
        // the RE pattern.
        Exec(QStringLiteral("INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, CUSTOMER_ID, "
                            "COSTCENTER_ID, CURRENCY_ID, INVOICE_DATECREATED) VALUES ('%1', 'Entwurf %1', %2, 'A', "
                            "'CC', 'EUR', '2026-12-01 10:00:00');"
                            "INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, INVOICE_ID, "
                            "TAXRATE_VALUE, EFFORT_QUANTITY, EFFORT_PRICE_NET, EFFORT_PRICE_TAX, EFFORT_PRICE_GROSS, "
                            "EFFORT_TOTAL_NET, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_PS, "
                            "EFFORT_TOTAL_GROSS_PS, EFFORT_TOTAL_CALC_TYPE, EFFORT_DATECREATED) VALUES ('E%1', "
                            "'Leistung %1', 'A', '%1', 20, 1, 100, 20, 120, 100, 20, 120, 20, 120, 1, "
                            "'2026-12-01 10:00:00')")
                 .arg(id, date.isEmpty() ? QStringLiteral("NULL") : "'" + date + "'"));
        // Handing the id back lets a test write the draft inside the argument list of the TInvoice
        // that opens it.
        return id;
    }
    static int JournalCount(const QString& invoiceId, const QString& kind) {
        // Kinds are matched by code through an inner join, so an entry whose kind bears another
        // code counts as none.
        return QueryValue(Db(),
                          QStringLiteral("SELECT COUNT(*) FROM DATA_JOURNAL JOIN SYSTEM_JOURNALTYPE USING "
                                         "(JOURNALTYPE_ID) WHERE INVOICE_ID = :I AND JOURNALTYPE_CODE = :K"),
                          {{"I", invoiceId}, {"K", kind}})
            .toInt();
    }
    static int Counter() {
        // The highest reading over all years, or 0 while there is no row, since MAX over nothing
        // is NULL. It cannot tell one year from another, so it suits only tests that have touched
        // a single year when they ask.
        return Value("SELECT IFNULL(MAX(INVOICECOUNTER_READING), 0) FROM USER_INVOICECOUNTER WHERE COSTCENTER_ID = "
                     "'CC'")
            .toInt();
    }

private slots:
    // The order matters: the database must be there before the user, the user before the login,
    // and the company row refers to the user. If a check fails here, Qt Test skips the test
    // function.
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase());
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        QVERIFY(TAuthentication::GetInstance().Login("anna", "geheim"));
        // OR IGNORE keeps a 20 % rate that the new database may already hold. Reset interval 1
        // makes CC count anew each year, 0 lets CX count on without end.
        Exec(QStringLiteral(
                 "INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) VALUES (20, "
                 "'Normal', 1);"
                 "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID, "
                 "COMPANY_ISDEFAULT) VALUES ('CO', 'Firma', 'AT', '%1', 1);"
                 "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_INVOICENUMBERPATTERN, "
                 "COSTCENTER_RESETINTERVAL, COSTCENTER_ISDEFAULT, COMPANY_ID) VALUES "
                 "('CC', 'Haupt', 'RE{year}-{counter.3}', 1, 1, 'CO'), ('CX', 'Neben', 'X{counter.2}', 0, 0, 'CO');"
                 "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_ACTIVE, COUNTRY_CODEISO2, "
                 "COSTCENTER_ID) VALUES ('A', 'Muster GmbH', 1, 'AT', 'CX'), ('B', 'Berta', 1, 'AT', NULL)")
                 .arg(Anna));
    }
    // Without this, init would build the next fixture while the previous one was still alive,
    // since make_unique runs before the assignment releases the old object.
    void cleanup() { f.reset(); }

    // A new invoice takes its customer's cost centre, else the default one, and is named for its
    // customer; saving it writes it with its "created" entry.
    void defaults() {
        // An empty invoice id asks for a new invoice; the other tests pass the id of an existing
        // one.
        TInvoice forA(nullptr, QStringLiteral("A"), QString());
        RowSet& rows = forA.ClientDataSet();
        QVERIFY(forA.NewRecordPending);
        QCOMPARE(rows.AsString("COSTCENTER_ID"), QStringLiteral("CX"));
        QCOMPARE(rows.AsString("INVOICE_ACRONYM"), QStringLiteral("Rechnung vom 14.12.2026 an Muster GmbH"));
        QCOMPARE(rows.AsString("INVOICE_DATE").left(10), QStringLiteral("2026-12-14"));
        QCOMPARE(rows.AsString("INVOICE_EFFORTPERIOD"), QStringLiteral("14.12.2026"));
        QCOMPARE(rows.AsInteger("INVOICE_DESIREDRESPITE"), 14);
        QCOMPARE(rows.AsString("CURRENCY_ID"), QStringLiteral("EUR"));
        // Without a number, the printable number falls back to the name followed by the id in
        // brackets.
        QCOMPARE(rows.AsString("INVOICE_NUMBER_PRINTABLE"),
                 QStringLiteral("Rechnung vom 14.12.2026 an Muster GmbH (%1)").arg(forA.InvoiceId()));
        // The save must clear the pending flag and write exactly one journal entry. The row set
        // reference taken above stays in use afterwards.
        QVERIFY(forA.ExecuteSave());
        QVERIFY(!forA.NewRecordPending);
        QCOMPARE(JournalCount(forA.InvoiceId(), "CREATED"), 1);
        // Unticked, the service date follows the invoice date; ticked, it stays as entered.
        forA.EditCurrent();
        // Setting the date on the row set is enough to carry the service date along; no method of
        // the invoice is called in between.
        rows.SetValue("INVOICE_DATE", QStringLiteral("2026-11-02"));
        QCOMPARE(rows.AsString("INVOICE_EFFORTPERIOD"), QStringLiteral("02.11.2026"));
        rows.SetValue("INVOICE_EFFORTPERIOD_DIVERGENT", 1);
        rows.SetValue("INVOICE_EFFORTPERIOD", QStringLiteral("01.10.2026 - 31.10.2026"));
        rows.SetValue("INVOICE_DATE", QStringLiteral("2026-11-03"));
        QCOMPARE(rows.AsString("INVOICE_EFFORTPERIOD"), QStringLiteral("01.10.2026 - 31.10.2026"));
        // Drops the edits made since the save, so they are not left pending while the next
        // invoices are opened.
        rows.CancelUpdates();

        TInvoice forB(nullptr, QStringLiteral("B"), QString());
        QCOMPARE(forB.ClientDataSet().AsString("COSTCENTER_ID"), QStringLiteral("CC"));
        TInvoice nobody(nullptr, QString(), QString());
        QVERIFY(nobody.ClientDataSet().IsNull("CUSTOMER_ID"));
        QVERIFY(nobody.ClientDataSet().AsString("INVOICE_ACRONYM").endsWith(QStringLiteral(" an Unbekannt")));
    }

    // The question shows the number the invoice then gets; "no" changes nothing; a switched-off
    // question concludes at once; the invoice date chooses the counter's year.
    void conclude() {
        // Draft runs while the arguments are evaluated, so its rows exist before the constructor
        // starts to load them.
        TInvoice invoice(nullptr, QStringLiteral("A"), Draft("R1"));
        f->prompt.answers << IPrompt::Answer::No;
        QVERIFY(!invoice.Conclude());
        // The question shows the coming number without using it up: the reading is 0, the preview
        // takes 0 + 1, and {counter.3} pads it to 001. The counter read below must therefore still
        // be 0.
        QVERIFY(f->prompt.questions.value(0).contains(QStringLiteral("Rechnungsnummer (RE2026-001) generieren?")));
        QCOMPARE(Counter(), 0);
        QCOMPARE(JournalCount("R1", "CONCLUDED"), 0);
        QVERIFY(!invoice.IsConcluded());

        // The same object is asked again, which shows that a declined conclusion leaves it fit for
        // another try with the same number.
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(invoice.Conclude());
        QCOMPARE(invoice.ClientDataSet().AsString("INVOICE_NUMBER"), QStringLiteral("RE2026-001"));
        QCOMPARE(Value("SELECT INVOICE_NUMBER FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'").toString(),
                 QStringLiteral("RE2026-001"));
        QCOMPARE(JournalCount("R1", "CONCLUDED"), 1);
        QCOMPARE(invoice.ClientDataSet().AsInteger("INVOICESTATE_ID"), 4);
        // Read back after the document was stored: what is open is what the document asks for.
        QVERIFY(!invoice.ClientDataSet().IsNull("INVOICE_OPEN_AMOUNT"));
        // The row set counts in ten-thousandths while the document holds plain currency units,
        // hence the factor: an amount of 120 stands as 1200000 on both sides.
        QCOMPARE(
            invoice.ClientDataSet().AsDecimal("INVOICE_OPEN_AMOUNT"),
            Value("SELECT DOCUMENT_PAYABLE * 10000 FROM DATA_INVOICEDOCUMENT WHERE INVOICE_ID = 'R1'").toLongLong());

        // Dated last year: last year's counter, whenever it is concluded.
        TSettingRequest::GetInstance().SetRequestEnabled(QStringLiteral("INVOICE_CONCLUDE"), false);
        // The count for 2025 starts at 1 on its own, although the one for 2026 already stands at
        // 1. The year in the number comes from the invoice date as well, not from the clock.
        TInvoice old(nullptr, QStringLiteral("A"), Draft("R2", QStringLiteral("2025-12-31")));
        // Questions pile up over the whole test, so silence is proved by comparing the count
        // before and after the call.
        const int asked = f->prompt.questions.size();
        QVERIFY(old.Conclude());
        QCOMPARE(f->prompt.questions.size(), asked);
        QCOMPARE(old.ClientDataSet().AsString("INVOICE_NUMBER"), QStringLiteral("RE2025-001"));
        // Without a date it is dated today.
        TInvoice undated(nullptr, QStringLiteral("A"), Draft("R3", QString()));
        // The missing date is filled in before the number is formed: the fixture's today selects
        // the year 2026, where R1 took 001, so this one gets 002. The 2025 invoice in between did
        // not count there.
        QVERIFY(undated.Conclude(false));
        QCOMPARE(undated.ClientDataSet().AsString("INVOICE_NUMBER"), QStringLiteral("RE2026-002"));
        QCOMPARE(undated.ClientDataSet().AsString("INVOICE_DATE").left(10), QStringLiteral("2026-12-14"));
    }

    // A conclusion that cannot be completed leaves the draft and the counter as they were.
    void failedConclusionUsesNoNumber() {
        TInvoice invoice(nullptr, QStringLiteral("A"), Draft("R1"));
        // Without its journal kind the entry cannot be written, after counter and invoice were.
        Exec("UPDATE SYSTEM_JOURNALTYPE SET JOURNALTYPE_CODE = 'GONE' WHERE JOURNALTYPE_CODE = 'CONCLUDED'");
        // The failure must come back as false and also reach the user as a message.
        QVERIFY(!invoice.Conclude(false));
        QVERIFY(!f->prompt.messages.isEmpty());
        // Counter, invoice and journal entry stand or fall together. Had the reading stayed at 1,
        // the retry below would get RE2026-002 and leave a gap in the numbers.
        QCOMPARE(Counter(), 0);
        QVERIFY(Value("SELECT INVOICE_NUMBER FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'").isNull());
        // The object in memory must not keep the number either, as the same object concludes again
        // below.
        QVERIFY(!invoice.IsConcluded());
        Exec("UPDATE SYSTEM_JOURNALTYPE SET JOURNALTYPE_CODE = 'CONCLUDED' WHERE JOURNALTYPE_CODE = 'GONE'");
        QVERIFY(invoice.Conclude(false));
        QCOMPARE(invoice.ClientDataSet().AsString("INVOICE_NUMBER"), QStringLiteral("RE2026-001"));
    }

    // Payment is recorded once, with its entry; the resets take effect with the next save.
    void paymentAndResets() {
        TInvoice invoice(nullptr, QStringLiteral("A"), Draft("R1"));
        QVERIFY(invoice.Conclude(false));
        QVERIFY(invoice.RecordPayment());
        // The second call is refused and adds no entry, so the count below stays at 1.
        QVERIFY(!invoice.RecordPayment());
        QCOMPARE(JournalCount("R1", "PAYMENT"), 1);
        QCOMPARE(invoice.ClientDataSet().AsInteger("INVOICESTATE_ID"), 6);
        // Deleting the payment opens the invoice again.
        const std::vector<Payments::Payment> payments = Payments::List(Db(), QStringLiteral("R1"));
        QCOMPARE(payments.size(), size_t(1));
        QString error;
        QVERIFY2(Payments::Remove(Db(), payments.front().id, &error), qPrintable(error));
        QVERIFY(Value("SELECT INVOICE_DATEPAYMENT FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'").isNull());
        // The payment was removed directly on the connection, past this object, whose row still
        // shows the paid state until it is read again.
        invoice.RefreshData(false);
        QCOMPARE(invoice.ClientDataSet().AsInteger("INVOICESTATE_ID"), 4);
        // Removing a payment does not erase its entry but adds another of the same kind, so the
        // journal goes from 1 to 2.
        QCOMPARE(JournalCount("R1", "PAYMENT"), 2);
    }

    // An invoice and its efforts change customer together; asked only while the invoice has one.
    void moveToCustomer() {
        TInvoice invoice(nullptr, QStringLiteral("A"), Draft("R1"));
        bool withoutAsking = false;
        // A move to the customer the invoice already has is refused.
        QVERIFY(!invoice.MoveToCustomer(QStringLiteral("A"), withoutAsking));
        // Queued for the two calls that follow and used up in this order: the first move is
        // declined, the second confirmed.
        f->prompt.answers << IPrompt::Answer::No << IPrompt::Answer::Yes;
        QVERIFY(!invoice.MoveToCustomer(QStringLiteral("B"), withoutAsking));
        QVERIFY(invoice.MoveToCustomer(QStringLiteral("B"), withoutAsking));
        // The confirmed move sets the caller's flag through the reference, which lets a caller
        // moving several invoices go on without asking again.
        QVERIFY(withoutAsking);
        QVERIFY(f->prompt.questions.value(1).contains(QStringLiteral("Künftiger Kunde: Berta")));
        QCOMPARE(Value("SELECT CUSTOMER_ID FROM DATA_EFFORT WHERE EFFORT_ID = 'ER1'").toString(), QStringLiteral("B"));
        // Takes the customer away by SQL, so a new object is opened below that sees the invoice as
        // nobody's.
        Exec("UPDATE DATA_INVOICE SET CUSTOMER_ID = NULL WHERE INVOICE_ID = 'R1'");
        TInvoice orphan(nullptr, QString(), QStringLiteral("R1"));
        bool ask = false;
        const int asked = f->prompt.questions.size();
        QVERIFY(orphan.MoveToCustomer(QStringLiteral("A"), ask));
        // No question was asked although the flag was false: with no present customer there is
        // nothing to confirm.
        QCOMPARE(f->prompt.questions.size(), asked);
    }

    // The annulation is a draft of negated efforts that names the invoice it cancels; deleting it
    // frees the invoice again.
    void annulate() {
        Draft("R1");
        // A second effort of 50 net, 10 tax and 60 gross shows that the annulation covers more
        // than one line. It has to be written before the invoice is opened.
        Exec("INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, INVOICE_ID, TAXRATE_VALUE, "
             "EFFORT_QUANTITY, EFFORT_PRICE_NET, EFFORT_PRICE_TAX, EFFORT_PRICE_GROSS, EFFORT_TOTAL_NET, "
             "EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_PS, EFFORT_TOTAL_GROSS_PS, "
             "EFFORT_TOTAL_CALC_TYPE, EFFORT_DATECREATED) VALUES ('E2', 'Zweite', 'A', 'R1', 20, 1, 50, 10, 60, 50, "
             "10, 60, 10, 60, 1, '2026-12-01 10:00:00')");
        TInvoice invoice(nullptr, QStringLiteral("A"), QStringLiteral("R1"));
        QVERIFY(invoice.Annulate(false).isEmpty()); // a draft is not annulled
        QVERIFY(invoice.Conclude(false));
        f->prompt.answers << IPrompt::Answer::Yes;
        // Returns the id of the new invoice, or an empty string when refused. Called without an
        // argument it asks first; with false it does not.
        const QString annulationId = invoice.Annulate();
        QVERIFY(!annulationId.isEmpty());
        QCOMPARE(f->prompt.questions.last(), QStringLiteral("Wollen Sie die Rechnung RE2026-001 wirklich stornieren? "
                                                            "Dadurch wird eine Stornorechnung mit einem Negativbetrag "
                                                            "erzeugt"));
        QCOMPARE(JournalCount("R1", "ANNULATED"), 1);
        QVERIFY(invoice.Annulate(false).isEmpty()); // once only

        TInvoice annulation(nullptr, QStringLiteral("A"), annulationId);
        RowSet& rows = annulation.ClientDataSet();
        QCOMPARE(rows.AsString("ANNULATED_INVOICE_NUMBER"), QStringLiteral("RE2026-001"));
        QVERIFY(rows.AsString("INVOICE_ACRONYM").startsWith(QStringLiteral("Storno/Korrektur vom 14.12.2026")));
        QVERIFY(rows.IsNull("INVOICE_NUMBER"));
        // State 3 means it has efforts but no number yet, so the annulation still has to be
        // concluded like any other draft.
        QCOMPARE(rows.AsInteger("INVOICESTATE_ID"), 3);
        // The two originals negated: -(100 + 50) = -150 net and -(120 + 60) = -180 gross.
        QCOMPARE(Amount(rows, "EFFORTS_TOTAL_NET"), QStringLiteral("-150.0000"));
        QCOMPARE(Amount(rows, "EFFORTS_TOTAL_GROSS"), QStringLiteral("-180.0000"));
        // The inner select sorts by net, so -100 comes before -50 and the taxes read "-20 -10"
        // whatever order the rows were written in.
        QCOMPARE(Value(QStringLiteral("SELECT GROUP_CONCAT(EFFORT_TOTAL_TAX_PS, ' ') FROM (SELECT * FROM DATA_EFFORT "
                                      "WHERE INVOICE_ID = '%1' ORDER BY EFFORT_TOTAL_NET)")
                           .arg(annulationId))
                     .toString(),
                 QStringLiteral("-20 -10"));

        TInvoices list(nullptr, QStringLiteral("A"));
        // DeleteInvoice works on the list's current row, so the annulation must be located first.
        QVERIFY(list.ClientDataSet().Locate("INVOICE_ID", annulationId));
        QVERIFY(list.DeleteInvoice(false));
        QVERIFY(Value("SELECT ANNULATION_INVOICE_ID FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'").isNull());
        // These are the two negated efforts: they outlive the annulation without an invoice. The
        // originals still belong to R1 and are not counted.
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_EFFORT WHERE INVOICE_ID IS NULL AND CUSTOMER_ID = 'A'").toInt(), 2);
        // The object still holds the row that names the deleted annulation; without the refresh it
        // would judge by that.
        invoice.RefreshData(false);
        QVERIFY(!invoice.Annulate(false).isEmpty()); // offered again
    }

    // An invoice's life by brivano-cli: draft, effort, number, payment, annulation.
    void commandLine() {
        QString ini, file, out, err;
        // The command line gets a database of its own, apart from the fixture's. Each run is
        // pointed to it by the same config file, through which one command finds what an earlier
        // one wrote.
        QVERIFY(MakeCliDatabase(f->dir.filePath("cli"), &ini, &file));
        // Finds KEY=value in the output of the last run that was given &out, so a value must be
        // fetched before another such run replaces it. The '=' is part of the match, so a longer
        // key with the same beginning does not count, and section keeps any further '=' inside the
        // value.
        const auto value = [&out](const char* key) {
            for (const QString& line : out.split('\n'))
                if (line.startsWith(QLatin1String(key) + '='))
                    return line.section('=', 1);
            // A missing key gives an empty string, which is why the id of the new invoice is
            // checked before it is used.
            return QString();
        };
        QCOMPARE(RunCli({"-config", ini, "taxrate", "add", "20", "--name", "Normal", "--default"}), 0);
        QCOMPARE(RunCli({"-config", ini, "user", "add", "anna", "anna@example.at", "--role", "ADMIN"}, nullptr, nullptr,
                        "Apfel-123\n"),
                 0);
        QCOMPARE(RunCli({"-config", ini, "company", "add", "Firma", "--country", "AT"}), 0);
        QCOMPARE(
            RunCli({"-config", ini, "costcenter", "add", "Haupt", "--pattern", "RE{year}-{counter.3}", "--reset", "1"}),
            0);
        QCOMPARE(RunCli({"-config", ini, "customer", "add", "Muster GmbH"}, &out), 0);
        const QString customer = value("CUSTOMER_ID");
        QCOMPARE(RunCli({"-config", ini, "invoice", "new", "--customer", customer, "--date", "2026-11-30"}, &out), 0);
        const QString invoice = value("INVOICE_ID");
        QVERIFY(!invoice.isEmpty());
        // An invoice without efforts is refused with exit code 2, and no number is spent: the
        // successful attempt further down still gets 001.
        QCOMPARE(RunCli({"-config", ini, "invoice", "conclude", invoice}, &out, &err), 2);
        QVERIFY(err.contains("ohne Leistungen"));
        QCOMPARE(RunCli({"-config", ini, "effort", "add", "--customer", customer, "--name", "Beratung", "--quantity",
                         "2", "--net", "50", "--tax", "20"},
                        &out),
                 0);
        // value() is evaluated before this run starts and so reads the output of "effort add".
        QCOMPARE(RunCli({"-config", ini, "invoice", "add-effort", invoice, value("EFFORT_ID")}), 0);
        QCOMPARE(RunCli({"-config", ini, "invoice", "conclude", invoice}, &out), 0);
        // On success the command prints the bare number and nothing else.
        QCOMPARE(out.trimmed(), QStringLiteral("RE2026-001"));
        QCOMPARE(RunCli({"-config", ini, "invoice", "conclude", invoice}, &out, &err), 2);
        QCOMPARE(RunCli({"-config", ini, "invoice", "pay", invoice, "--date", "2026-12-10"}), 0);
        QCOMPARE(RunCli({"-config", ini, "invoice", "show", invoice}, &out), 0);
        QCOMPARE(value("INVOICESTATE_ID"), QStringLiteral("6"));
        QCOMPARE(value("INVOICE_DATEPAYMENT"), QStringLiteral("2026-12-10 00:00:00"));
        // Two units at 50 net make 100, and 20 % on top gives 120.
        QCOMPARE(value("EFFORTS_TOTAL_GROSS"), QStringLiteral("120.0000"));
        QCOMPARE(RunCli({"-config", ini, "invoice", "annulate", invoice}, &out), 0);
        // The INVOICE_ID printed here is the one of the new annulation, not of the invoice given
        // on the command line, as the next run shows.
        const QString annulation = value("INVOICE_ID");
        QCOMPARE(RunCli({"-config", ini, "invoice", "show", annulation}, &out), 0);
        QCOMPARE(value("EFFORTS_TOTAL_NET"), QStringLiteral("-100.0000"));
        QCOMPARE(value("ANNULATED_INVOICE_NUMBER"), QStringLiteral("RE2026-001"));
        // As in the class itself, a second annulation is refused.
        QCOMPARE(RunCli({"-config", ini, "invoice", "annulate", invoice}, &out, &err), 2);
        QCOMPARE(RunCli({"-config", ini, "invoice", "list", "--state", "4"}, &out), 0);
        // One heading line and one invoice. The mask 4 is 1 << (3 - 1), the bit of state 3.
        QCOMPARE(out.trimmed().split('\n').size(), 2); // the annulation, ready to conclude
    }
};

QTEST_MAIN(TestInvoice)
#include "tst_invoice.moc"
