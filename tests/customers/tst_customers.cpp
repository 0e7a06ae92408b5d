/*
 * Exercises the customer list, the single customer record and the customer commands of the command
 * line against a throwaway database. Before a test, init makes a fresh database and opens an extra
 * connection to it; the tests write raw rows and check the stored result through that connection,
 * while lists and records are driven through their own interface. Rows written by hand bypass the
 * lists, so a list has to be made or refreshed after them. Questions and messages land in the
 * fixture's prompt, whose answers are queued before the call that asks.
 */
#include "core/Registries.h"
#include "customers/Customerbase.h"
#include "customers/TCountries.h"
#include "customers/TCustomer.h"
#include "customers/TCustomers.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

#include <QAction>
#include <QRandomGenerator>

using Fields = QMap<QString, QVariant>;

namespace {
// Counts the count announcements of the customer lists.
class CountLog : public IObservationReceiverCountChanged<TCustomers> {
public:
    // Registration lasts as long as the object, so counting starts where a test declares the log
    // and ends with its scope.
    CountLog() { GetRegistry<CustomersCountObserver>().Add(this); }
    ~CountLog() override { GetRegistry<CustomersCountObserver>().Remove(this); }
    // The announcing list is ignored, so announcements of different lists add up in one number.
    void CountChanged(TCustomers*) override { ++count; }
    int count = 0;
};

// Makes an SQL text literal by doubling the quotes inside: O'Neil becomes 'O''Neil'. The argument
// is copied first because replace changes the string it is called on.
QString Sql(const QString& text) {
    return "'" + QString(text).replace("'", "''") + "'";
}
} // namespace

// Test class for list, record and command line. The private helpers fill tables directly; the
// private slots are what Qt Test runs, with init and cleanup around each test and each data row.
class TestCustomers : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Declared after the fixture, so it is also destroyed before it: the connection closes while
    // the database file it uses still exists.
    std::unique_ptr<TestConnection> db;

    // Inserts a customer straight into the table; returns its identifier.
    QString Insert(const Fields& fields) {
        // Static, so the number keeps rising over all tests of the run and an identifier does not
        // come back in a later database.
        static int serial = 0;
        // Padding to 12 digits gives the 36 characters of a GUID; the first call yields
        // 00000000-0000-0000-0000-000000000001.
        const QString id = QStringLiteral("00000000-0000-0000-0000-%1").arg(++serial, 12, 10, QLatin1Char('0'));
        Fields row = fields;
        row.insert("CUSTOMER_ID", id);
        // Defaults are filled in only when the key is absent. A caller that passes the key with a
        // null value still gets NULL in the table.
        if (!row.contains("CUSTOMER_ACTIVE"))
            row.insert("CUSTOMER_ACTIVE", 1);
        if (!row.contains("COUNTRY_CODEISO2"))
            row.insert("COUNTRY_CODEISO2", "AT");
        // QMap yields values and keys in the same key order, so the two joined lists line up
        // column by column.
        QStringList values;
        // A null variant becomes NULL, while an empty string becomes the literal ''. The address
        // tests depend on this difference.
        for (const QVariant& value : row)
            values << (value.isNull() ? QStringLiteral("NULL") : Sql(value.toString()));
        // Both texts are filled in by one arg call. A value with a percent sign, such as "Rabatt
        // 50% _x", is therefore not searched for placeholders again.
        const QString error = db->Exec(QStringLiteral("INSERT INTO DATA_CUSTOMER (%1) VALUES (%2)")
                                           .arg(QStringList(row.keys()).join(','), values.join(',')));
        // On failure the database's message takes the place of the identifier, so it shows up in
        // the comparison that then fails.
        return error.isEmpty() ? id : error;
    }
    // An empty number or payment date is stored as NULL, which is what the invoice counters test
    // for. A failing QCOMPARE in here marks the test as failed but returns from this helper only;
    // the calling test runs on.
    void AddInvoice(const QString& invoiceId, const QString& customerId, const QString& number = {},
                    const QString& paid = {}) {
        QCOMPARE(db->Exec(QStringLiteral("INSERT INTO DATA_INVOICE (INVOICE_ID, CUSTOMER_ID, INVOICE_NUMBER, "
                                         "INVOICE_DATEPAYMENT, COSTCENTER_ID, CURRENCY_ID) VALUES (%1, %2, %3, %4, "
                                         "'CC', 'EUR')")
                              .arg(Sql(invoiceId), Sql(customerId), number.isEmpty() ? "NULL" : Sql(number),
                                   paid.isEmpty() ? "NULL" : Sql(paid))),
                 QString());
    }
    // An empty customer or invoice is stored as NULL, so an effort can belong to a customer, to an
    // invoice, to both or to neither.
    void AddEffort(const QString& effortId, const QString& customerId, const QString& invoiceId = {}) {
        QCOMPARE(db->Exec(QStringLiteral("INSERT INTO DATA_EFFORT (EFFORT_ID, CUSTOMER_ID, INVOICE_ID, TAXRATE_VALUE) "
                                         "VALUES (%1, %2, %3, 20)")
                              .arg(Sql(effortId), customerId.isEmpty() ? "NULL" : Sql(customerId),
                                   invoiceId.isEmpty() ? "NULL" : Sql(invoiceId))),
                 QString());
    }
    // Reads the names in list order by moving the list's own cursor. Afterwards the current row is
    // a different one than before, so a test that needs a certain row has to locate it again.
    static QStringList Names(TCustomers& customers) {
        QStringList names;
        RowSet& rows = customers.ClientDataSet();
        for (bool more = rows.First(); more; more = rows.Next())
            names << rows.AsString("CUSTOMER_ACRONYM");
        return names;
    }

private slots:
    // A failed check here makes Qt Test skip the test function, so the tests may rely on both
    // pointers being set.
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase());
        // In SQLite, foreign key checking is a setting of one connection. Switching it off below
        // loosens this connection and leaves others on the same file as they are.
        db = std::make_unique<TestConnection>(f->databaseFile);
        // Efforts and invoices are made by hand here; their other references do not matter.
        db->Exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    }
    void cleanup() {
        // The connection goes first, because the fixture owns the file it is open on.
        db.reset();
        f.reset();
    }

    // One row per combination of missing, empty and filled address fields, with the four texts
    // expected from it. Country and activity come from the defaults of Insert, hence Austria
    // throughout.
    void addressTexts_data() {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("zipCity");
        QTest::addColumn<QString>("printable");
        QTest::addColumn<QString>("longName");
        QTest::addColumn<QString>("outline");
        // In the printable address every line ends in CR LF, the last one too, and the country is
        // in capitals; the long name keeps it in mixed case.
        QTest::newRow("full address") << Fields{{"CUSTOMER_ACRONYM", "Muster GmbH"},
                                                {"CUSTOMER_STREET", "Ring 1"},
                                                {"CUSTOMER_ZIPCODE", "1010"},
                                                {"CUSTOMER_CITY", "Wien"}}
                                      << "1010 Wien"
                                      << "Muster GmbH\r\nRing 1\r\n1010 Wien\r\nÖSTERREICH\r\n"
                                      << "Muster GmbH, Wien, Österreich"
                                      << "Muster GmbH, \r\nWien";
        // Zip and city are NULL here. The blank between them remains, so the printable address has
        // a line with a single space. The long name falls back to the address line, and the
        // outline drops its second line.
        QTest::newRow("address line, no zip or city")
            << Fields{{"CUSTOMER_ACRONYM", "Muster GmbH"}, {"CUSTOMER_ADDRESS", "c/o Einkauf"}} << " "
            << "Muster GmbH\r\nc/o Einkauf\r\n \r\nÖSTERREICH\r\n"
            << "Muster GmbH, c/o Einkauf, Österreich"
            << "Muster GmbH";
        // The city is '' and not NULL, so there is no fallback: the long name keeps an empty place
        // between two commas, and the outline keeps its comma and line break.
        QTest::newRow("empty city is no null city") << Fields{{"CUSTOMER_ACRONYM", "A"}, {"CUSTOMER_CITY", ""}} << " "
                                                    << "A\r\n \r\nÖSTERREICH\r\n"
                                                    << "A, , Österreich"
                                                    << "A, \r\n";
    }
    // Checks the computed texts in the two places that offer them: zip with city and the printable
    // address in the single record, long name and outline in the list.
    void addressTexts() {
        QFETCH(Fields, fields);
        QFETCH(QString, zipCity);
        QFETCH(QString, printable);
        QFETCH(QString, longName);
        QFETCH(QString, outline);
        const QString id = Insert(fields);
        TCustomer customer(nullptr, id);
        RowSet& record = customer.ClientDataSet();
        QCOMPARE(record.RecordCount(), 1);
        QCOMPARE(record.AsString("CUSTOMER_ZIPCITY"), zipCity);
        QCOMPARE(record.AsString("CUSTOMER_ADDRESSPRINTABLE"), printable);
        // The long name is filled by the list; the single record has the field but leaves it
        // empty.
        QCOMPARE(record.AsString("CUSTOMER_LONGNAME"), QString());
        TCustomers customers;
        // Field reads refer to the current row, so the list has to stand on the new customer
        // before the texts are compared.
        QVERIFY(customers.ClientDataSet().Locate("CUSTOMER_ID", id));
        QCOMPARE(customers.ClientDataSet().AsString("CUSTOMER_LONGNAME"), longName);
        QCOMPARE(customers.ClientDataSet().AsString("CUSTOMER_OUTLINE"), outline);
    }

    // Each row gives a search text and the names expected from the four customers that search()
    // inserts.
    void search_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // The words may match in different columns: "muster" is found in the name, "wien" in the
        // city, both regardless of case.
        QTest::newRow("two words, two columns") << "muster wien" << QStringList{"Muster GmbH"};
        // "graz" occurs in another customer only, and a hit for one word is not enough.
        QTest::newRow("every word must occur") << "muster graz" << QStringList{};
        QTest::newRow("quote is a letter") << "O'NEIL" << QStringList{"O'Neil & Söhne"};
        QTest::newRow("percent and underscore are letters") << "50%" << QStringList{"Rabatt 50% _x"};
        QTest::newRow("underscore") << "_x" << QStringList{"Rabatt 50% _x"};
        QTest::newRow("umlaut in any case") << "SÖHNE" << QStringList{"O'Neil & Söhne"};
        // Four words hit four further columns of one customer; "atu123" is just the beginning of
        // the stored ATU12345678.
        QTest::newRow("zip, uid, mail, description") << "1010 atu123 info@ stammkunde" << QStringList{"Muster GmbH"};
        // Extra blanks produce empty words. They do not shut out a customer that has values, so
        // the result is that of "wien 1010".
        QTest::newRow("empty words need one value") << "  wien   1010 " << QStringList{"Muster GmbH"};
        QTest::newRow("empty words alone leave rows without values") << "x  " << QStringList{"Rabatt 50% _x"};
        // A text of nothing but blanks does not filter, so even the customer without a name is
        // listed. It is inserted last and expected first: the order follows the name, not the
        // insertion.
        QTest::newRow("blank text shows all")
            << "   " << QStringList{"", "Muster GmbH", "O'Neil & Söhne", "Rabatt 50% _x"};
        // "Ring 1" is stored as the street of Muster GmbH, yet the customer must not be found by
        // it.
        QTest::newRow("street is not searched") << "ring" << QStringList{};
    }
    void search() {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        Insert({{"CUSTOMER_ACRONYM", "Muster GmbH"},
                {"CUSTOMER_STREET", "Ring 1"},
                {"CUSTOMER_ZIPCODE", "1010"},
                {"CUSTOMER_CITY", "Wien"},
                {"CUSTOMER_UID", "ATU12345678"},
                {"CUSTOMER_EMAIL", "info@muster.at"},
                {"CUSTOMER_DESCRIPTION", "Stammkunde"}});
        Insert({{"CUSTOMER_ACRONYM", "O'Neil & Söhne"}, {"CUSTOMER_CITY", "Graz"}});
        Insert({{"CUSTOMER_ACRONYM", "Rabatt 50% _x"}});
        Insert({{"CUSTOMER_ACRONYM", QVariant()}}); // no searched value at all
        TCustomers customers;
        customers.ApplySearchText(text);
        QCOMPARE(Names(customers), found);
        // Switching the search off shows every loaded row; on again, the text still holds.
        customers.SetSearchEnabled(false);
        // The four inserted customers are active, so with the search off the activity filter hides
        // none of them.
        QCOMPARE(customers.RecordCount(), 4);
        customers.SetSearchEnabled(true);
        QCOMPARE(Names(customers), found);
    }

    // A new list starts with active customers. The mode is changed once through an action and once
    // through SetFilterMode, and the check marks must follow both ways.
    void filterModes() {
        Insert({{"CUSTOMER_ACRONYM", "Aktiv"}});
        Insert({{"CUSTOMER_ACRONYM", "Inaktiv"}, {"CUSTOMER_ACTIVE", 0}});
        TCustomers customers;
        QCOMPARE(Names(customers), QStringList{"Aktiv"});
        customers.ActionShowInactive()->trigger();
        QCOMPARE(Names(customers), QStringList{"Inaktiv"});
        QVERIFY(customers.ActionShowInactive()->isChecked());
        customers.SetFilterMode(TCustomers::ShowAll);
        QVERIFY(customers.ActionShowAll()->isChecked());
        // The parentheses around the list keep the preprocessor from taking its comma as a
        // separator of macro arguments; braces alone do not.
        QCOMPARE(Names(customers), (QStringList{"Aktiv", "Inaktiv"}));
    }

    // The grouped counters give what one count per customer gives.
    void countersMatchCountsPerCustomer() {
        QStringList customers;
        for (int i = 0; i < 12; ++i)
            customers << Insert({{"CUSTOMER_ACRONYM", QStringLiteral("K%1").arg(i)}});
        // The fixed seed repeats the same random sequence on each run, so a failure can be
        // reproduced.
        QRandomGenerator random(7);
        for (int i = 0; i < 40; ++i) {
            // With 12 customers the index runs from 0 to 9. K10 and K11 stay without invoices and
            // efforts and must show zero, not drop out of the list.
            const QString customer = customers[random.bounded(customers.size() - 2)]; // the last two have none
            AddInvoice(QStringLiteral("I%1").arg(i), customer,
                       random.bounded(2) ? QStringLiteral("R%1").arg(i) : QString(),
                       random.bounded(2) ? QStringLiteral("2026-01-01") : QString());
        }
        // About one effort in ten gets no customer at all and must not turn up in anybody's
        // counter.
        for (int i = 0; i < 150; ++i)
            AddEffort(QStringLiteral("E%1").arg(i), random.bounded(10) ? customers[random.bounded(10)] : QString());
        TCustomers list;
        RowSet& rows = list.ClientDataSet();
        QCOMPARE(rows.RecordCount(), customers.size());
        // Pairs a counter field with the plain query for one customer that defines it. Invoices
        // without a number count as INVOICEDISP whether or not they have a payment date;
        // INVOICEBILL needs a number and no payment date.
        const char* counted[][2] = {
            {"COUNTER_EFFORT", "SELECT COUNT(EFFORT_ID) FROM DATA_EFFORT WHERE CUSTOMER_ID = %1"},
            {"COUNTER_INVOICE", "SELECT COUNT(INVOICE_ID) FROM DATA_INVOICE WHERE CUSTOMER_ID = %1"},
            {"COUNTER_INVOICEDISP",
             "SELECT COUNT(INVOICE_ID) FROM DATA_INVOICE WHERE CUSTOMER_ID = %1 AND INVOICE_NUMBER IS NULL"},
            {"COUNTER_INVOICEBILL", "SELECT COUNT(INVOICE_ID) FROM DATA_INVOICE WHERE CUSTOMER_ID = %1 AND "
                                    "INVOICE_NUMBER IS NOT NULL AND INVOICE_DATEPAYMENT IS NULL"}};
        qint64 total = 0;
        for (bool more = rows.First(); more; more = rows.Next()) {
            for (const auto& [field, sql] : counted) {
                const qint64 expected =
                    db->Value(QString::fromLatin1(sql).arg(Sql(rows.AsString("CUSTOMER_ID")))).toLongLong();
                QCOMPARE(rows.AsInteger(field), expected);
                total += expected;
            }
        }
        // Guards against a comparison of nothing but zeros. The 40 invoices alone add 40 and the
        // efforts roughly 135 more, so the sum lies well above 100.
        QVERIFY(total > 100);
        // The record reads the same counters for its one customer.
        QVERIFY(rows.First());
        TCustomer record(nullptr, rows.AsString("CUSTOMER_ID"));
        for (const auto& [field, sql] : counted)
            QCOMPARE(record.ClientDataSet().AsInteger(field), rows.AsInteger(field));
    }

    // A proposed name gets the first number that is free among the rows loaded in the shared list:
    // with "Neuer Kunde" and "Neuer Kunde (1)" present the result is "Neuer Kunde (2)".
    void defaultNames() {
        TCustomers& shared = TCustomers::GetInstance();
        // The shared list is one object for the whole process and may still hold rows of an
        // earlier test's database.
        shared.RefreshData(false);
        QCOMPARE(TCustomers::DefaultName(), QStringLiteral("Neuer Kunde"));
        Insert({{"CUSTOMER_ACRONYM", "Neuer Kunde"}});
        Insert({{"CUSTOMER_ACRONYM", "Neuer Kunde (1)"}});
        // Hidden by the list's activity filter, so it does not count.
        Insert({{"CUSTOMER_ACRONYM", "Neuer Kunde (2)"}, {"CUSTOMER_ACTIVE", 0}});
        // The rows above went in behind the list's back; without this refresh the proposed name
        // would still be "Neuer Kunde".
        shared.RefreshData(false);
        // An empty identifier makes a new record in insert state, with an identifier of its own
        // and defaults filled in.
        TCustomer customer(nullptr, QString());
        RowSet& record = customer.ClientDataSet();
        QCOMPARE(record.GetState(), RowSet::State::Insert);
        QCOMPARE(record.AsString("CUSTOMER_ACRONYM"), QStringLiteral("Neuer Kunde (2)"));
        QCOMPARE(record.AsString("CUSTOMER_ID"), customer.CustomerId());
        QCOMPARE(customer.CustomerId().size(), 36);
        QCOMPARE(record.AsInteger("CUSTOMER_ACTIVE"), 1);
        QCOMPARE(record.AsString("COUNTRY_CODEISO2"), TCountries::GetInstance().GetDefaultCountryCode());
        // The first 16 characters reach to the minute, so seconds do not matter. The expected
        // moment is a constant, which requires a clock that does not run with real time.
        QCOMPARE(record.AsString("CUSTOMER_DATECREATED").left(16), QStringLiteral("2026-12-14 09:30"));
        // A name given (from the search box) wins over the default.
        TCustomer named(nullptr, QString(), QStringLiteral("Huber KG"));
        QCOMPARE(named.ClientDataSet().AsString("CUSTOMER_ACRONYM"), QStringLiteral("Huber KG"));
        // Without a country there is nothing to save.
        QVERIFY(named.CanSave());
        named.ClientDataSet().SetValue("COUNTRY_CODEISO2", QVariant());
        QVERIFY(!named.CanSave());
    }

    // Follows one customer from the first save to a renaming save. Neither list is refreshed by
    // hand in between, so the saves themselves must bring the change to them.
    void savedCustomerReachesListsAndNameCache() {
        TCustomers& shared = TCustomers::GetInstance();
        shared.RefreshData(false);
        QCOMPARE(shared.NameOf(QString()), QStringLiteral("unknown customer"));
        // Created after the shared list was refreshed, so that refresh is not counted.
        CountLog counts;
        TCustomers view;
        TCustomer customer(nullptr, QString(), QStringLiteral("Huber KG"));
        QVERIFY(customer.ExecuteSave());
        QCOMPARE(shared.NameOf(customer.CustomerId()), QStringLiteral("Huber KG"));
        QCOMPARE(Names(view), QStringList{"Huber KG"});
        QVERIFY(counts.count >= 2); // both lists went from 0 to 1
        // The same record is saved a second time. It must now update its row, and the name held
        // for its identifier must be replaced.
        customer.ClientDataSet().SetValue("CUSTOMER_ACRONYM", "Huber & Co KG");
        QVERIFY(customer.ExecuteSave());
        QCOMPARE(shared.NameOf(customer.CustomerId()), QStringLiteral("Huber & Co KG"));
        QCOMPARE(db->Value("SELECT CUSTOMER_ACRONYM FROM DATA_CUSTOMER").toString(), QStringLiteral("Huber & Co KG"));
    }

    // Deleting is guarded twice: by the counters loaded with the list, which switch the action,
    // and by a fresh count in the database at the moment of deletion.
    void deleteAndDeactivate() {
        const QString busy = Insert({{"CUSTOMER_ACRONYM", "A mit Leistung"}});
        const QString idle = Insert({{"CUSTOMER_ACRONYM", "B ohne"}});
        AddEffort("E1", busy);
        TCustomers customers;
        customers.ActionDelete(); // makes the actions
        RowSet& rows = customers.ClientDataSet();
        // Moving to a row brings the actions up to date, so their states below are those of the
        // customer with the effort.
        QVERIFY(rows.Locate("CUSTOMER_ID", busy));
        QVERIFY(!customers.CanDelete());
        QVERIFY(!customers.ActionDelete()->isEnabled());
        QVERIFY(customers.ActionToggleActivity()->isEnabled());
        // The text names what a click would do, not the present state: an active customer offers
        // to be deactivated.
        QCOMPARE(customers.ActionToggleActivity()->text(), QStringLiteral("Deaktivieren"));
        QVERIFY(customers.ToggleActivity());
        QCOMPARE(db->Value("SELECT CUSTOMER_ACTIVE FROM DATA_CUSTOMER WHERE CUSTOMER_ID = " + Sql(busy)).toInt(), 0);
        QCOMPARE(Names(customers), QStringList{"B ohne"}); // gone from the active ones

        // An effort booked since the list was read keeps the customer.
        QVERIFY(rows.Locate("CUSTOMER_ID", idle));
        // The loaded counter still says zero efforts, so deletion is offered, although the effort
        // added next will forbid it.
        QVERIFY(customers.CanDelete());
        AddEffort("E2", idle);
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(!customers.DeleteCurrentCustomer());
        // value(0) gives an empty text if no question was asked, so the comparison fails in an
        // orderly way instead of reading past the end.
        QCOMPARE(f->prompt.questions.value(0),
                 QStringLiteral("Wollen Sie den Kunden \"B ohne\" wirklich löschen? [ID: %1]").arg(idle));
        QVERIFY(f->prompt.messages.value(0).contains(QStringLiteral("1 Leistungen und 0 Rechnungen")));
        QCOMPARE(db->Count("DATA_CUSTOMER"), 2);
        // The refused deletion must leave no pending change behind, and the row must still be in
        // the list.
        QCOMPARE(rows.ChangeCount(), 0);
        QCOMPARE(rows.RecordCount(), 1);

        // Without it, the customer goes; the last one gone, nothing is left to toggle.
        db->Exec("DELETE FROM DATA_EFFORT WHERE EFFORT_ID = 'E2'");
        // Queued for two calls: the first is declined and deletes nothing, the second is
        // confirmed.
        f->prompt.answers << IPrompt::Answer::No << IPrompt::Answer::Yes;
        QVERIFY(!customers.DeleteCurrentCustomer());
        QCOMPARE(db->Count("DATA_CUSTOMER"), 2);
        QVERIFY(customers.DeleteCurrentCustomer());
        QCOMPARE(db->Count("DATA_CUSTOMER"), 1);
        QCOMPARE(customers.RecordCount(), 0);
        QVERIFY(!customers.ActionToggleActivity()->isEnabled());
        QVERIFY(!customers.ActionDelete()->isEnabled());
    }

    // Opening a customer moves efforts on its invoices to that customer. WRONG and LOOSE are on
    // the invoice but not with its owner, which makes two; RIGHT already fits, and ELSEWHERE has
    // no invoice and stays where it is.
    void repairOnOpen() {
        const QString owner = Insert({{"CUSTOMER_ACRONYM", "Owner"}});
        const QString other = Insert({{"CUSTOMER_ACRONYM", "Other"}});
        AddInvoice("INV", owner);
        AddEffort("RIGHT", owner, "INV");
        AddEffort("WRONG", other, "INV");
        AddEffort("LOOSE", QString(), "INV");
        AddEffort("ELSEWHERE", other);
        TCustomer customer(nullptr, owner);
        QCOMPARE(customer.RepairedCount(), 2);
        QCOMPARE(f->prompt.messages,
                 QStringList{"Es mussten 2 Leistungen neu zugeordnet werden. Bitte überprüfen Sie alle ihre aktuellen "
                             "Rechnungen!"});
        // RIGHT, WRONG and LOOSE now belong to the owner.
        QCOMPARE(db->Value("SELECT COUNT(*) FROM DATA_EFFORT WHERE CUSTOMER_ID = " + Sql(owner)).toInt(), 3);
        QCOMPARE(db->Value("SELECT CUSTOMER_ID FROM DATA_EFFORT WHERE EFFORT_ID = 'ELSEWHERE'").toString(), other);
        // Nothing left to repair the second time.
        TCustomer again(nullptr, owner);
        QCOMPARE(again.RepairedCount(), 0);
        QCOMPARE(f->prompt.messages.size(), 1);
    }

    // Runs the customer commands one after the other on a database of their own, so later steps
    // build on earlier ones. Exit code 0 stands for success, and the refused commands here return
    // 2.
    void commandLine() {
        QString ini, file, out, err;
        QVERIFY(MakeCliDatabase(f->dir.filePath("cli"), &ini, &file));
        QCOMPARE(RunCli({"-config", ini, "customer", "add", "Muster GmbH", "--city", "Wien", "--zip", "1010",
                         "--country", "at", "--email", "office@muster.at"},
                        &out),
                 0);
        // The command prints a name, an equals sign and the new identifier; section takes what
        // follows the first equals sign.
        const QString id = out.trimmed().section('=', 1);
        QCOMPARE(id.size(), 36);
        QCOMPARE(RunCli({"-config", ini, "customer", "add", "Huber", "--country", "XX"}, &out, &err), 2);
        QVERIFY(err.contains("Unbekanntes Land: XX"));
        QCOMPARE(RunCli({"-config", ini, "customer", "add", "Huber", "--email", "kein"}, &out, &err), 2);
        QCOMPARE(RunCli({"-config", ini, "customer", "add", "Huber KG"}, &out), 0);
        QCOMPARE(RunCli({"-config", ini, "customer", "list", "--search", "WIEN muster"}, &out), 0);
        // The first line holds the column names. Trimming removes the final line break, which
        // would otherwise add an empty entry to the split.
        QStringList lines = out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("CUSTOMER_ID\tCUSTOMER_ACRONYM\t"));
        // The country was entered as "at" and is stored and listed as "AT".
        QVERIFY(lines[1].startsWith(id + "\tMuster GmbH\t\t1010\tWien\tAT\t"));
        // The identifier is passed in lower case on purpose; it must still find the customer.
        QCOMPARE(RunCli({"-config", ini, "customer", "deactivate", id.toLower()}), 0);
        QCOMPARE(RunCli({"-config", ini, "customer", "list"}, &out), 0);
        QCOMPARE(out.trimmed().split('\n').size(), 2); // Huber KG only
        QCOMPARE(RunCli({"-config", ini, "customer", "list", "--inactive"}, &out), 0);
        QVERIFY(out.contains("Muster GmbH"));
        // Opens the command line's database, which is a different file from the one behind db.
        TestConnection cli(file);
        cli.Exec("PRAGMA foreign_keys = OFF; INSERT INTO DATA_EFFORT (EFFORT_ID, CUSTOMER_ID, TAXRATE_VALUE) VALUES "
                 "('E', " +
                 Sql(id) + ", 20)");
        // The effort blocks the deletion, and the error names how many there are. Once it is
        // removed the same command succeeds, and a repetition fails because the customer is gone.
        QCOMPARE(RunCli({"-config", ini, "customer", "delete", id}, &out, &err), 2);
        QVERIFY(err.contains("1 Leistungen"));
        cli.Exec("DELETE FROM DATA_EFFORT");
        QCOMPARE(RunCli({"-config", ini, "customer", "delete", id}, &out, &err), 0);
        QCOMPARE(RunCli({"-config", ini, "customer", "delete", id}, &out, &err), 2);
        QVERIFY(err.contains("Kunde nicht gefunden"));
        QCOMPARE(RunCli({"-config", ini, "customer", "list", "--all"}, &out), 0);
        QCOMPARE(out.trimmed().split('\n').size(), 2);
    }
};

// The test class is declared in a source file, so the code moc generates for it has to be included
// after the class.
QTEST_MAIN(TestCustomers)
#include "tst_customers.moc"
