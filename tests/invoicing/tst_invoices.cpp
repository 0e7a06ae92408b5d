/*
 * Tests the invoice list and what belongs to it: derived states, filters, totals, actions,
 * deletion, moving between customers, the tax summary, the list command and the reset of the
 * invoice states. Rows are written through a separate connection before the object under test is
 * created, because it loads them on construction; later changes need ApplyFilter or an action that
 * reloads. States appear in two forms, as id n and as bit 1 << (n - 1), and filters and the
 * command line combine the bits to a mask. Methods that act on one invoice use the list's current
 * row, so the tests locate it first.
 */
#include "core/Currency.h"
#include "core/IPrompt.h"
#include "core/Registries.h"
#include "invoicing/TInvoices.h"
#include "invoicing/TInvoicestates.h"
#include "invoicing/TInvoicetax.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

#include <QAction>

using Fields = QMap<QString, QVariant>;

namespace {
// Amounts come as whole ten-thousandths, so 1033300 reads "103.3300", and the tests compare exact
// text.
QString Amount(const RowSet& rows, const char* field) {
    return Currency::FromTenThousandths(rows.AsDecimal(QString::fromLatin1(field))).Text();
}
} // namespace

// The fixture's clock stands at 14 December 2026, 9:30.
class TestInvoices : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // A second connection to the fixture's file, used to write rows and look at results apart from
    // the program's own. Declared after the fixture, it is also destroyed before it.
    std::unique_ptr<TestConnection> db;

    // QCOMPARE returns from this helper alone; the test is marked as failed but goes on.
    void Insert(const QString& table, const Fields& row) { QCOMPARE(db->Insert(table, row), QString()); }
    // A null QVariant as customer writes NULL. Entries in "more" are applied last and replace a
    // default of the same name, such as the creation date.
    void AddInvoice(const QString& id, const QVariant& customerId, const Fields& more = {}) {
        Fields row{{"INVOICE_ID", id},          {"INVOICE_ACRONYM", "Rechnung " + id},
                   {"CUSTOMER_ID", customerId}, {"INVOICE_DATECREATED", "2026-03-15 10:00:00"},
                   {"COSTCENTER_ID", "CC"},     {"CURRENCY_ID", "EUR"}};
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        Insert("DATA_INVOICE", row);
    }
    // An effort at the rate with the given amounts; calcType 0 selects the AS pair.
    void AddEffort(const QString& id, const QString& invoiceId, int rate, const char* net, const char* taxAs,
                   const char* taxPs, int calcType, const QString& customerId = QStringLiteral("A")) {
        // Both gross columns are derived from the net: 3.3333 with taxes 0.67 and 0.6667 gives
        // 4.0033 (AS) and 4.0000 (PS).
        const double n = QString::fromLatin1(net).toDouble();
        Insert("DATA_EFFORT", {{"EFFORT_ID", id},
                               {"EFFORT_ACRONYM", id},
                               {"CUSTOMER_ID", customerId},
                               {"INVOICE_ID", invoiceId},
                               {"TAXRATE_VALUE", rate},
                               {"EFFORT_QUANTITY", 1},
                               {"EFFORT_TOTAL_NET", net},
                               {"EFFORT_TOTAL_TAX_AS", taxAs},
                               {"EFFORT_TOTAL_GROSS_AS", n + QString::fromLatin1(taxAs).toDouble()},
                               {"EFFORT_TOTAL_TAX_PS", taxPs},
                               {"EFFORT_TOTAL_GROSS_PS", n + QString::fromLatin1(taxPs).toDouble()},
                               {"EFFORT_TOTAL_CALC_TYPE", calcType},
                               {"EFFORT_DATECREATED", "2026-03-15 10:00:00"}});
    }
    // Walks the list with First and Next and so moves its current row. The ids are sorted, which
    // makes the comparison independent of the list's own order.
    static QStringList Ids(TInvoices& invoices) {
        QStringList ids;
        RowSet& rows = invoices.ClientDataSet();
        for (bool more = rows.First(); more; more = rows.Next())
            ids << rows.AsString(QStringLiteral("INVOICE_ID"));
        ids.sort();
        return ids;
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase(false));
        db = std::make_unique<TestConnection>(f->databaseFile);
        // SQLite keeps this setting per connection, so it frees just the test's own inserts. They
        // need it: the company names a user "X" that is not created here, and an invoice may name
        // its annulation before that one is written.
        db->Exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        Insert("USER_TAXRATE", {{"TAXRATE_VALUE", 10}, {"TAXRATE_ACRONYM", "Ermäßigt"}, {"TAXRATE_ISDEFAULT", 0}});
        Insert("USER_TAXRATE", {{"TAXRATE_VALUE", 20}, {"TAXRATE_ACRONYM", "Normal"}, {"TAXRATE_ISDEFAULT", 1}});
        Insert("USER_COMPANY", {{"COMPANY_ID", "CO"},
                                {"COMPANY_ACRONYM", "Firma"},
                                {"COUNTRY_CODEISO2", "AT"},
                                {"AUTHENTICATION_ID", "X"}});
        Insert("USER_COSTCENTER", {{"COSTCENTER_ID", "CC"}, {"COSTCENTER_ACRONYM", "KS"}, {"COMPANY_ID", "CO"}});
        Insert(
            "DATA_CUSTOMER",
            {{"CUSTOMER_ID", "A"}, {"CUSTOMER_ACRONYM", "Anna"}, {"CUSTOMER_ACTIVE", 1}, {"COUNTRY_CODEISO2", "AT"}});
        Insert(
            "DATA_CUSTOMER",
            {{"CUSTOMER_ID", "Z"}, {"CUSTOMER_ACRONYM", "Zeno"}, {"CUSTOMER_ACTIVE", 0}, {"COUNTRY_CODEISO2", "AT"}});
        // The program connects after the basic rows are in place.
        QVERIFY(TDatabase::Connect());
    }
    void cleanup() {
        // The test's connection is closed before the fixture that provides the file goes away.
        db.reset();
        f.reset();
    }

    // The first rule that holds decides; a paid invoice is paid even past its due date.
    void stateDerivation_data() {
        QTest::addColumn<QVariant>("customer");
        QTest::addColumn<bool>("withEffort");
        QTest::addColumn<Fields>("dates");
        QTest::addColumn<int>("state");
        QTest::newRow("without customer") << QVariant() << false << Fields{} << 1;
        // An effort outweighs the missing customer: the result is state 3, not 1.
        QTest::newRow("without customer, with effort") << QVariant() << true << Fields{} << 3;
        QTest::newRow("new") << QVariant("A") << false << Fields{} << 2;
        QTest::newRow("concludable") << QVariant("A") << true << Fields{} << 3;
        // Once there is a number, efforts no longer matter.
        QTest::newRow("concluded without efforts") << QVariant("A") << false << Fields{{"INVOICE_NUMBER", "R-1"}} << 4;
        // Due at 8:00 today while the clock says 9:30, yet not overdue: the day is compared, not
        // the time. One day earlier, in the next row, gives state 7.
        QTest::newRow("printed, due today") << QVariant("A") << true
                                            << Fields{{"INVOICE_NUMBER", "R-1"},
                                                      {"INVOICE_DATEPRINTED", "2026-11-30 08:00:00"},
                                                      {"INVOICE_DATEDESIREDRESPITE", "2026-12-14 08:00:00"}}
                                            << 5;
        QTest::newRow("overdue") << QVariant("A") << true
                                 << Fields{{"INVOICE_NUMBER", "R-1"},
                                           {"INVOICE_DATEPRINTED", "2026-11-29 08:00:00"},
                                           {"INVOICE_DATEDESIREDRESPITE", "2026-12-13 08:00:00"}}
                                 << 7;
        QTest::newRow("paid past the due date") << QVariant("A") << true
                                                << Fields{{"INVOICE_NUMBER", "R-1"},
                                                          {"INVOICE_DATEPRINTED", "2026-11-29 08:00:00"},
                                                          {"INVOICE_DATEDESIREDRESPITE", "2026-12-13 08:00:00"},
                                                          {"INVOICE_DATEPAYMENT", "2026-12-14 09:00:00"}}
                                                << 6;
    }
    void stateDerivation() {
        QFETCH(QVariant, customer);
        QFETCH(bool, withEffort);
        QFETCH(Fields, dates);
        QFETCH(int, state);
        AddInvoice("R", customer, dates);
        if (withEffort)
            AddEffort("E", "R", 20, "10", "2", "2", 1);
        // Created after the rows are written, since the list loads on construction.
        TInvoices invoices(nullptr);
        QCOMPARE(invoices.RecordCount(), 1);
        const RowSet& rows = invoices.ClientDataSet();
        QCOMPARE(rows.AsInteger(QStringLiteral("INVOICESTATE_ID")), state);
        // The bit form of the same state, for example 1 << (3 - 1) = 4 for state 3; the filter
        // masks are made of these bits.
        QCOMPARE(rows.AsInteger(QStringLiteral("INVOICESTATE_VALUE")), 1 << (state - 1));
    }

    // States, customer, inactive customers and the creation window narrow the list.
    void filters() {
        // R1 has no customer (state 1), R2 and R4 are drafts without efforts (state 2), R3 has a
        // number (state 4). R4 belongs to the inactive Zeno. The creation dates lie close to the
        // ends of March on both sides.
        AddInvoice("R1", QVariant());
        AddInvoice("R2", "A", {{"INVOICE_DATECREATED", "2026-03-31 18:00:00"}});
        AddInvoice("R3", "A", {{"INVOICE_NUMBER", "R-3"}, {"INVOICE_DATECREATED", "2026-04-01 08:00:00"}});
        AddInvoice("R4", "Z", {{"INVOICE_DATECREATED", "2026-02-28 23:59:59"}});
        TInvoices all(nullptr);
        QCOMPARE(Ids(all), QStringList({"R1", "R2", "R3"})); // Zeno is inactive
        QCOMPARE(all.StateFilterActions().size(), 8);        // with "Teilweise bezahlt"
        all.SetShowInactive(true);
        all.ApplyFilter();
        QCOMPARE(Ids(all), QStringList({"R1", "R2", "R3", "R4"}));

        // The window covers whole days at both ends. R4, made one second before 1 March, and R3,
        // made on the morning of 1 April, fall out.
        all.SetUseDates(true);
        all.SetDateBegin(QDate(2026, 3, 1));
        all.SetDateEnd(QDate(2026, 3, 31));
        all.ApplyFilter();
        QCOMPARE(Ids(all), QStringList({"R1", "R2"})); // 31 March at 18:00 is inside

        // No ApplyFilter follows: triggering the actions below has to reload the list by itself.
        all.SetUseDates(false);
        // Toggling actions narrows as setting the mask does.
        for (QAction* action : all.StateFilterActions())
            if (action->data().toInt() != 2)
                action->trigger();
        // Each action carries its state's bit as data. Triggering those other than 2 switches them
        // off and leaves state 2, which R2 and R4 have.
        QCOMPARE(all.StateMask(), 2);
        QCOMPARE(Ids(all), QStringList({"R2", "R4"}));
        all.SelectOpenStates();
        // 7 = 1 + 2 + 4, the states 1 to 3, which are those without a number; R3 drops out.
        QCOMPARE(all.StateMask(), 7);
        QCOMPARE(Ids(all), QStringList({"R1", "R2", "R4"}));

        // A customer's list offers no state for invoices without customer.
        TInvoices anna(nullptr, QStringLiteral("A"));
        QCOMPARE(anna.StateFilterActions().size(), 7);
        // Found by object name, so the spelling in the expectation has to match the name the
        // action really has.
        QCOMPARE(anna.StateFilterActions().first()->objectName(), QStringLiteral("ActionIvoicestate2"));
        QCOMPARE(Ids(anna), QStringList({"R2", "R3"}));
    }

    // The gross total is what each effort's calculation type selects; the account the company's
    // default one; annulled and annulling invoices are marked.
    void totalsAccountAndMarks() {
        Insert("USER_ACCOUNT", {{"ACCOUNT_ID", "ZZ"},
                                {"ACCOUNT_BANKNAME", "Letzte"},
                                {"ACCOUNT_ACTIVE", 1},
                                {"ACCOUNT_ISDEFAULT", 0},
                                {"COMPANY_ID", "CO"}});
        Insert("USER_ACCOUNT", {{"ACCOUNT_ID", "AA"},
                                {"ACCOUNT_BANKNAME", "Standard"},
                                {"ACCOUNT_ACTIVE", 1},
                                {"ACCOUNT_ISDEFAULT", 1},
                                {"COMPANY_ID", "CO"}});
        // The two invoices point at each other: R names S as its annulation, S names R as the
        // invoice it annuls.
        AddInvoice("R", "A", {{"INVOICE_NUMBER", "R-1"}, {"ANNULATION_INVOICE_ID", "S"}});
        AddInvoice("S", "A", {{"ANNULATED_INVOICE_ID", "R"}});
        // Per unit: tax 0.67 (AS) against 0.6667 on the line (PS); on the total: PS. The totals are
        // the lines' whole cents, as the invoice's document adds them up.
        AddEffort("E1", "R", 20, "3.3333", "0.67", "0.6667", 0);
        // With calculation type 1 the PS pair counts, while E1 above has type 0 and takes the AS
        // pair.
        AddEffort("E2", "R", 20, "100", "20", "20", 1);
        TInvoices invoices(nullptr);
        RowSet& rows = invoices.ClientDataSet();
        QVERIFY(rows.Locate(QStringLiteral("INVOICE_ID"), QStringLiteral("R")));
        QCOMPARE(rows.AsInteger(QStringLiteral("EFFORTS_COUNTER")), 2);
        // Each line is rounded to cents before adding: 3.3333 becomes 3.33, and with 100 that
        // makes 103.33.
        QCOMPARE(Amount(rows, "EFFORTS_TOTAL_NET"), QStringLiteral("103.3300"));
        // E1 gives 3.33 + 0.67 = 4.00 and E2 gives 120, together 124.00.
        QCOMPARE(Amount(rows, "EFFORTS_TOTAL_GROSS"), QStringLiteral("124.0000"));
        // The AS and PS sums add the stored gross amounts unrounded: 4.0033 + 120 and 4.0000 +
        // 120.
        QCOMPARE(Amount(rows, "EFFORTS_TOTAL_GROSS_AS"), QStringLiteral("124.0033"));
        QCOMPARE(Amount(rows, "EFFORTS_TOTAL_GROSS_PS"), QStringLiteral("124.0000"));
        QCOMPARE(rows.AsString(QStringLiteral("ACCOUNT_BANKNAME")), QStringLiteral("Standard"));
        QCOMPARE(rows.AsString(QStringLiteral("COMPANY_ACRONYM")), QStringLiteral("Firma"));
        QCOMPARE(rows.AsInteger(QStringLiteral("INVOICE_OR_ANNULATION_ICON_IDX")), 334);
        QCOMPARE(rows.AsString(QStringLiteral("CURRENCY_LONGTEXT")).left(6), QStringLiteral("EUR - "));
        QVERIFY(rows.Locate(QStringLiteral("INVOICE_ID"), QStringLiteral("S")));
        QCOMPARE(rows.AsInteger(QStringLiteral("INVOICE_OR_ANNULATION_ICON_IDX")), 570);
        QCOMPARE(rows.AsInteger(QStringLiteral("IS_ANNULATION")), 1);
        QCOMPARE(rows.AsString(QStringLiteral("ANNULATED_INVOICE_NUMBER")), QStringLiteral("R-1"));
        // An invoice without efforts has a null count, not 0.
        QVERIFY(rows.IsNull(QStringLiteral("EFFORTS_COUNTER")));

        // Without a default the first active account serves; an inactive one never.
        QCOMPARE(db->Exec("UPDATE USER_ACCOUNT SET ACCOUNT_ISDEFAULT = 0"), QString());
        // Leaves AA as the one active account, with no default any more.
        QCOMPARE(db->Exec("UPDATE USER_ACCOUNT SET ACCOUNT_ACTIVE = 0 WHERE ACCOUNT_ID = 'ZZ'"), QString());
        // The changes came through the other connection, so the list must be loaded again. The
        // current row has to be located anew after that.
        invoices.ApplyFilter();
        QVERIFY(rows.Locate(QStringLiteral("INVOICE_ID"), QStringLiteral("R")));
        QCOMPARE(rows.AsString(QStringLiteral("ACCOUNT_BANKNAME")), QStringLiteral("Standard"));
    }

    // Only drafts go; a deleted annulation frees its invoice, the efforts stay unbilled.
    void deleteDrafts() {
        AddInvoice("R", "A", {{"INVOICE_NUMBER", "R-1"}, {"ANNULATION_INVOICE_ID", "S"}});
        AddInvoice("S", "A", {{"ANNULATED_INVOICE_ID", "R"}});
        AddEffort("E", "S", 20, "-10", "-2", "-2", 1);
        TInvoices invoices(nullptr);
        RowSet& rows = invoices.ClientDataSet();
        QVERIFY(rows.Locate(QStringLiteral("INVOICE_ID"), QStringLiteral("R")));
        // R has a number and is refused, even with the question switched off.
        QVERIFY(!invoices.DeleteInvoice(false));
        QVERIFY(rows.Locate(QStringLiteral("INVOICE_ID"), QStringLiteral("S")));
        f->prompt.answers << IPrompt::Answer::No << IPrompt::Answer::Yes;
        QVERIFY(!invoices.DeleteInvoice(true));
        // The declined deletion left S as the current row, so the second call needs no new Locate.
        QVERIFY(invoices.DeleteInvoice(true));
        QCOMPARE(f->prompt.questions.value(0),
                 QStringLiteral("Wollen Sie die Rechnung 'Rechnung S' wirklich löschen?"));
        QCOMPARE(invoices.RecordCount(), 1);
        QVERIFY(db->Value("SELECT ANNULATION_INVOICE_ID FROM DATA_INVOICE WHERE INVOICE_ID = 'R'").isNull());
        // The effort loses its invoice but keeps its customer, so it can be billed again.
        QVERIFY(db->Value("SELECT INVOICE_ID FROM DATA_EFFORT WHERE EFFORT_ID = 'E'").isNull());
        QCOMPARE(db->Value("SELECT CUSTOMER_ID FROM DATA_EFFORT WHERE EFFORT_ID = 'E'").toString(),
                 QStringLiteral("A"));
    }

    // The list's actions follow the current invoice; the window openers wait for their windows.
    void actionsFollowTheRow() {
        // One invoice for each situation: D1 empty draft, D2 draft with an effort, C1 concluded,
        // P1 paid, X1 concluded and annulled, S1 the draft that annuls X1.
        AddInvoice("D1", "A");
        AddInvoice("D2", "A");
        AddEffort("E2", "D2", 20, "10", "2", "2", 1);
        AddInvoice("C1", "A", {{"INVOICE_NUMBER", "R-1"}});
        AddInvoice("P1", "A", {{"INVOICE_NUMBER", "R-2"}, {"INVOICE_DATEPAYMENT", "2026-12-01 10:00:00"}});
        AddInvoice("X1", "A", {{"INVOICE_NUMBER", "R-3"}, {"ANNULATION_INVOICE_ID", "S1"}});
        AddInvoice("S1", "A", {{"ANNULATED_INVOICE_ID", "X1"}});
        AddEffort("ES", "S1", 20, "-10", "-2", "-2", 1);
        TInvoices invoices(nullptr);
        // In the same order as "names" below, because the loop pairs the two lists by index.
        const QList<QAction*> actions{invoices.ActionDelete(), invoices.ActionConclude(), invoices.ActionPayment(),
                                      invoices.ActionAnnulate()};
        // A draft can be deleted, and concluded once it has an effort. Payment ends payment but
        // not annulation (P1), while annulation ends annulation but not payment (X1).
        const QMap<QString, QString> expected{{"D1", "delete"},       {"D2", "delete conclude"},
                                              {"C1", "pay annulate"}, {"P1", "annulate"},
                                              {"X1", "pay"},          {"S1", "delete conclude"}};
        const QStringList names{"delete", "conclude", "pay", "annulate"};
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            // Moving to the row is all it takes; the actions must have adjusted themselves by the
            // time they are read.
            QVERIFY(invoices.ClientDataSet().Locate("INVOICE_ID", it.key()));
            QStringList enabled;
            for (int i = 0; i < actions.size(); ++i)
                if (actions[i]->isEnabled())
                    enabled << names[i];
            QCOMPARE(enabled.join(' '), it.value());
        }
        QVERIFY(!invoices.ActionAdd()->isEnabled());
        QCOMPARE(invoices.ActionEdit()->toolTip(), QStringLiteral("Noch nicht verfügbar"));

        // Recording the payment refreshes the list: the invoice is paid.
        QVERIFY(invoices.ClientDataSet().Locate("INVOICE_ID", "C1"));
        invoices.ActionPayment()->trigger();
        // Recording the payment reloaded the list, so the row is looked up again before it is
        // read.
        QVERIFY(invoices.ClientDataSet().Locate("INVOICE_ID", "C1"));
        QCOMPARE(invoices.ClientDataSet().AsInteger("INVOICESTATE_ID"), 6);
        QVERIFY(!invoices.ActionPayment()->isEnabled());
    }

    // The open invoices of one customer, an inactive one too, as the effort lists offer them.
    void openInvoicesOf() {
        using Choices = QList<std::pair<QString, QString>>;
        // N and C are open, without and with an effort. D has a number, Z1 belongs to the inactive
        // customer and O to nobody.
        AddInvoice("N", "A");
        AddInvoice("C", "A", {{"INVOICE_DATECREATED", "2026-03-16 08:00:00"}});
        AddEffort("E", "C", 20, "10", "2", "2", 1);
        AddInvoice("D", "A", {{"INVOICE_NUMBER", "R-1"}});
        AddInvoice("Z1", "Z");
        AddInvoice("O", QVariant());
        // N comes before C, so the choices are not sorted by id. No invoice date is set here, so
        // the date in the label is the creation date.
        QCOMPARE(TInvoices::OpenInvoicesOf("A"),
                 (Choices{{"N", "15.03.2026 Rechnung N"}, {"C", "16.03.2026 Rechnung C"}}));
        QCOMPARE(TInvoices::OpenInvoicesOf("Z"), (Choices{{"Z1", "15.03.2026 Rechnung Z1"}}));
        // An empty customer gives an empty list and not the invoices without customer, such as O.
        QCOMPARE(TInvoices::OpenInvoicesOf(QString()), Choices());
    }

    // Invoices move with their efforts; the user is asked until one move was confirmed, and the
    // invoices not moved are named together afterwards.
    void moveInvoicesToCustomer() {
        Insert(
            "DATA_CUSTOMER",
            {{"CUSTOMER_ID", "B"}, {"CUSTOMER_ACRONYM", "Berta"}, {"CUSTOMER_ACTIVE", 1}, {"COUNTRY_CODEISO2", "AT"}});
        for (const char* id : {"R1", "R2", "R3", "R4"})
            AddInvoice(id, "A");
        // RB already belongs to the target customer, which makes it the one that cannot be moved.
        AddInvoice("RB", "B");
        AddEffort("E1", "R1", 20, "10", "2", "2", 1);
        AddEffort("E2", "R2", 20, "10", "2", "2", 1);
        TInvoices all(nullptr);
        // Puts each invoice and effort with its customer into one string sorted by id, so a single
        // comparison also shows what must not have changed.
        const auto customers = [this] {
            return db
                ->Value("SELECT GROUP_CONCAT(ID || ':' || CUSTOMER_ID, ' ') FROM (SELECT INVOICE_ID AS ID, "
                        "CUSTOMER_ID FROM DATA_INVOICE UNION ALL SELECT EFFORT_ID, CUSTOMER_ID FROM "
                        "DATA_EFFORT ORDER BY 1)")
                .toString();
        };
        f->prompt.answers << IPrompt::Answer::Yes;
        // R2 is asked for and confirmed, RB is refused without a question, and R1 then moves
        // unasked. One invoice left behind is enough for a false result, though the others did
        // move.
        QVERIFY(!all.MoveInvoicesToCustomer({"R2", "RB", "R1"}, "B"));
        QCOMPARE(f->prompt.questions.size(), 1);
        QVERIFY(f->prompt.questions[0].contains("(Rechnung R2)"));
        QCOMPARE(f->prompt.messages, QStringList{"Es konnte(n) 1 Rechnung(en) nicht verschoben werden: Rechnung RB"});
        QCOMPARE(customers(), QStringLiteral("E1:B E2:B R1:B R2:B R3:A R4:A RB:B"));
        // The list already shows the new customer without an ApplyFilter from the test.
        QVERIFY(all.ClientDataSet().Locate("INVOICE_ID", "R1"));
        QCOMPARE(all.ClientDataSet().AsString("CUSTOMER_ID"), QStringLiteral("B"));

        // A declined move is reported too; the next invoice is asked for again.
        f->prompt.answers << IPrompt::Answer::No << IPrompt::Answer::Yes;
        QVERIFY(!all.MoveInvoicesToCustomer({"R4", "RB", "R3"}, "B"));
        // One question from the first call and two from this one: a confirmation holds for the
        // call in which it was given, not for later ones.
        QCOMPARE(f->prompt.questions.size(), 3);
        QCOMPARE(f->prompt.messages.last(),
                 QStringLiteral("Es konnte(n) 2 Rechnung(en) nicht verschoben werden: Rechnung R4,Rechnung RB"));
        QCOMPARE(customers(), QStringLiteral("E1:B E2:B R1:B R2:B R3:B R4:A RB:B"));
    }

    // One row per rate; each effort adds the tax its calculation type selects, in whole cents as
    // the invoice's document does.
    void taxSummary() {
        AddInvoice("R", "A");
        AddEffort("E1", "R", 20, "100", "20", "20", 1);
        AddEffort("E2", "R", 20, "4", "0.8", "0.8", 0);
        // Chosen so that rounding shows: 0.9999 counts as 1.00 and its tax 0.1999 as 0.20.
        AddEffort("E3", "R", 20, "0.9999", "0.2", "0.1999", 1);
        AddEffort("E4", "R", 10, "50", "5", "5", 1);
        AddEffort("E5", "R", 20, "7", "1.4", "1.4", 1, QStringLiteral("B")); // another customer's
        TInvoicetax tax(nullptr, QStringLiteral("R"), QStringLiteral("A"));
        QCOMPARE(tax.RecordCount(), 2);
        RowSet& rows = tax.ClientDataSet();
        QVERIFY(rows.Locate(QStringLiteral("TAXRATE_VALUE"), 20));
        QCOMPARE(rows.AsInteger(QStringLiteral("EFFORT_COUNTER")), 3);
        // 100 + 4 + 1.00 = 105 net and 20 + 0.80 + 0.20 = 21 tax. Added unrounded, the amounts
        // would be 104.9999 and 20.9999.
        QCOMPARE(Amount(rows, "TAXED_AMOUNT"), QStringLiteral("105.0000"));
        QCOMPARE(Amount(rows, "TAX_VALUE"), QStringLiteral("21.0000"));
        QVERIFY(rows.Locate(QStringLiteral("TAXRATE_VALUE"), 10));
        QCOMPARE(Amount(rows, "TAX_VALUE"), QStringLiteral("5.0000"));

        // An empty customer lifts the condition on the customer, so E5 joins and the count rises
        // from 3 to 4. The row set reference stays usable after the reload.
        tax.SetInvoice(QStringLiteral("R"), QString()); // every customer's efforts
        QVERIFY(rows.Locate(QStringLiteral("TAXRATE_VALUE"), 20));
        QCOMPARE(rows.AsInteger(QStringLiteral("EFFORT_COUNTER")), 4);
        tax.SetInvoice(QStringLiteral("none"), QString());
        // An unknown invoice gives an empty summary, not rows with zeros.
        QCOMPARE(tax.RecordCount(), 0);
    }

    // brivano-cli lists the invoices of the states asked for, those of inactive customers too.
    void commandLineList() {
        QString ini, file, out, err;
        QVERIFY(MakeCliDatabase(f->dir.filePath("cli"), &ini, &file));
        {
            // The block closes this connection before the command line opens the same file.
            // Foreign keys are off because the cost centre names a company that is not written
            // here.
            TestConnection cli(file);
            QCOMPARE(cli.Exec("PRAGMA foreign_keys = OFF;"
                              "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COMPANY_ID) VALUES ('CC', 'CO');"
                              "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_ACTIVE, "
                              "COUNTRY_CODEISO2) VALUES ('Z', 'Zeno', 0, 'AT');"
                              "INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, CUSTOMER_ID, INVOICE_NUMBER, "
                              "INVOICE_DATECREATED, COSTCENTER_ID, CURRENCY_ID) VALUES "
                              "('R1', 'Entwurf', 'Z', NULL, '2026-03-01 10:00:00', 'CC', 'EUR'), "
                              "('R2', 'Fertig', 'Z', 'RE-7', '2026-03-02 10:00:00', 'CC', 'EUR')"),
                     QString());
        }
        // The mask 8 is 1 << (4 - 1), state 4, which R2 has through its number. It is listed
        // although its customer is inactive.
        QCOMPARE(RunCli({"-config", ini, "invoice", "list", "--state", "8"}, &out, &err), 0);
        const QStringList lines = out.trimmed().split('\n');
        // The heading line and one invoice.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("INVOICE_ID\tINVOICE_ACRONYM\tINVOICE_NUMBER"));
        QVERIFY2(lines[1].startsWith("R2\tFertig\tRE-7"), qPrintable(lines[1]));
        QCOMPARE(RunCli({"-config", ini, "invoice", "list"}, &out), 0);
        // Without --state both invoices appear below the heading.
        QCOMPARE(out.trimmed().split('\n').size(), 3);
        // Eight states use the bits 1 to 128, so 256 stands for none of them. It is refused with
        // exit code 2 instead of giving an empty list.
        QCOMPARE(RunCli({"-config", ini, "invoice", "list", "--state", "256"}, &out, &err), 2);
        QVERIFY(err.contains("Statusmaske"));
    }

    // The invoice states keep their own look; the reset gives the program's.
    void invoiceStateReset() {
        // Overwrites the look of each state first, so the comparison below can succeed only if the
        // reset restores them all.
        QCOMPARE(db->Exec("UPDATE SYSTEM_INVOICESTATE SET INVOICESTATE_ICON = 1, INVOICESTATE_COLOR = 0"), QString());
        TInvoicestates states(nullptr);
        // The reset asks before it acts, so the answer has to be waiting.
        f->prompt.answers << IPrompt::Answer::Yes;
        states.ResetToFactory();
        // One icon/colour pair for each of the eight states, in order of their ids.
        QCOMPARE(db->Value("SELECT GROUP_CONCAT(INVOICESTATE_ICON || '/' || INVOICESTATE_COLOR, ' ') FROM "
                           "(SELECT * FROM SYSTEM_INVOICESTATE ORDER BY INVOICESTATE_ID)")
                     .toString(),
                 QStringLiteral("458/3525370 628/15202558 631/12252411 377/12254185 375/14938354 568/6881206 "
                                "775/3767285 568/10079487"));
    }
};

// The list gives out QActions, which belong to Qt's GUI side, so these tests run with the full
// application object.
QTEST_MAIN(TestInvoices)
#include "tst_invoices.moc"
