/*
 * Exercises effort records, effort lists, the orphan list and the command line against real
 * database files. Rows are planted by direct inserts on a separate test connection, then the code
 * under test works through its own connection, and the outcome is read back from its row sets,
 * from the stored table or from the recorded prompts. A fresh database is built before every test
 * function and every data row, so short ids such as "R" or "E" can be reused. Answers to questions
 * must be queued before the call that asks, and expected prompt texts are compared literally.
 */
#include "core/Registries.h"
#include "efforts/TEffort.h"
#include "efforts/TEffortOrphans.h"
#include "efforts/TEfforts.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

#include <QAction>

using Fields = QMap<QString, QVariant>;

namespace {
// No test inserts this unit, yet calculatedColumns expects its short form "Stk." in the list. The
// id must therefore stay the one the program already knows.
const QString PiecesUnit = QStringLiteral("FC16D567-55F7-4CF7-8146-6462A86AA945"); // "Stück", "stk."

// Turns a value into an SQL literal for statements built as text. Quotes are doubled, so an id
// like E2'); stays one string instead of ending the literal. Null becomes the bare word NULL,
// which matches no row when used after an equals sign.
QString Sql(const QVariant& value) {
    if (value.isNull())
        return QStringLiteral("NULL");
    return "'" + value.toString().replace("'", "''") + "'";
}

// Counts the "changed" announcements of effort records.
class ChangeLog : public IObservationReceiverChanged<TEffort> {
public:
    // The registry is given the address of this object, so the destructor has to take it out
    // again. Declare the log before the effort it watches; it then also outlives that effort. It
    // counts announcements from whichever effort sends them, without telling them apart.
    ChangeLog() { GetRegistry<EffortChangedObserver>().Add(this); }
    ~ChangeLog() override { GetRegistry<EffortChangedObserver>().Remove(this); }
    void Changed(TEffort*) override { ++count; }
    int count = 0;
};

// The field name is converted as Latin-1, which is enough for the plain ASCII column names used
// here.
QString Text(RowSet& rows, const char* field) {
    return rows.AsString(QString::fromLatin1(field));
}

// Row sets hold decimals as whole ten-thousandths, and the text shows all four places: 1200000
// reads "120.0000". Comparing this text checks the exact amount without floating point.
QString Amount(RowSet& rows, const char* field) {
    return Currency::FromTenThousandths(rows.AsDecimal(QString::fromLatin1(field))).Text();
}
} // namespace

// Helpers write through db, while the objects under test use the connection opened by
// TDatabase::Connect. Checks on saved data go through db again, so they see what reached the
// database and not what an editor still holds.
class TestEfforts : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Declared after the fixture so that it is also destroyed before it: the connection has the
    // fixture's database file open.
    std::unique_ptr<TestConnection> db;

    // An empty string from the connection means success; otherwise the error text appears in the
    // test output. QCOMPARE returns from this helper only, so after a failed insert the calling
    // test is marked as failed but still runs on.
    void Insert(const QString& table, const Fields& row) { QCOMPARE(db->Insert(table, row), QString()); }
    void AddCustomer(const QString& id, const QString& name, bool active = true) {
        Insert("DATA_CUSTOMER", {{"CUSTOMER_ID", id},
                                 {"CUSTOMER_ACRONYM", name},
                                 {"CUSTOMER_ACTIVE", active ? 1 : 0},
                                 {"COUNTRY_CODEISO2", "AT"}});
    }
    // A null number leaves the invoice open, and a number makes it concluded, which is what the
    // guards against changes look at. The payment date is independent of the number, so a paid but
    // unnumbered invoice can be built as well.
    void AddInvoice(const QString& id, const QString& customerId, const QVariant& number = {},
                    const QVariant& paid = {}) {
        Insert("DATA_INVOICE", {{"INVOICE_ID", id},
                                {"INVOICE_ACRONYM", "Rechnung " + id},
                                {"CUSTOMER_ID", customerId},
                                {"INVOICE_NUMBER", number},
                                {"INVOICE_DATEPAYMENT", paid},
                                {"COSTCENTER_ID", "CC"},
                                {"CURRENCY_ID", "EUR"}});
    }
    // An effort of net 10.00 at 20 %, quantity 1, as the record would store it.
    void AddEffort(const QString& id, const QVariant& customerId, const QVariant& invoiceId = {},
                   const Fields& more = {}) {
        // The amounts are written ready-made and nothing here calculates them. Price and totals
        // agree with each other only for quantity 1 and a rate of 20.
        Fields row{{"EFFORT_ID", id},
                   {"EFFORT_ACRONYM", id},
                   {"CUSTOMER_ID", customerId},
                   {"INVOICE_ID", invoiceId},
                   {"TAXRATE_VALUE", 20},
                   {"EFFORT_QUANTITY", 1},
                   {"EFFORT_PRICE_NET", 10},
                   {"EFFORT_PRICE_GROSS", 12},
                   {"EFFORT_PRICE_TAX", 2},
                   {"EFFORT_TOTAL_NET", 10},
                   {"EFFORT_TOTAL_GROSS_AS", 12},
                   {"EFFORT_TOTAL_TAX_AS", 2},
                   {"EFFORT_TOTAL_GROSS_PS", 12},
                   {"EFFORT_TOTAL_TAX_PS", 2},
                   {"EFFORT_DATECREATED", "2026-03-15 10:00:00"}};
        // Fields in "more" replace the defaults of the same name, and a null value there blanks
        // the column. Totals do not follow: with EFFORT_QUANTITY 3 the stored gross total stays
        // 12, which duplicateOfBilledEffort uses to tell a recalculated total from a copied one.
        for (auto it = more.begin(); it != more.end(); ++it)
            row.insert(it.key(), it.value());
        Insert("DATA_EFFORT", row);
    }
    // Walks the list's own row set and so moves its current row; a test that acts on the current
    // row has to call Locate afterwards. The names are sorted, so the order in which the list
    // delivers its rows is not checked.
    static QStringList Names(TEfforts& efforts) {
        QStringList names;
        RowSet& rows = efforts.ClientDataSet();
        for (bool more = rows.First(); more; more = rows.Next())
            names << Text(rows, "EFFORT_ACRONYM");
        names.sort();
        return names;
    }
    // Reads one column straight from the table over the test connection. The column name goes into
    // the statement as it is, the id as a quoted literal. Both are filled in by a single arg call,
    // so a percent sign in the id is not taken for a placeholder.
    QVariant Stored(const QString& id, const char* column) {
        return db->Value(QStringLiteral("SELECT %1 FROM DATA_EFFORT WHERE EFFORT_ID = %2")
                             .arg(QString::fromLatin1(column), Sql(id)));
    }

private slots:
    // Qt Test runs this before each test function and each data row. The order matters: the file
    // must exist before the test connection opens it, and the program connects last, when the
    // basic rows are in place.
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase(false));
        // SQLite keeps the foreign key setting per connection. Switching it off below lets this
        // connection insert references without a matching row, such as cost centre "CC", and
        // changes nothing for the program's own connection.
        db = std::make_unique<TestConnection>(f->databaseFile);
        // Cost centres and currencies of the hand-made invoices do not matter here.
        db->Exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        // Later expectations rest on these rows: new efforts take the default rate 20, the move
        // question shows the names Anna and Berta, and Zeno is the inactive customer whose efforts
        // listFilters hides or shows.
        Insert("USER_TAXRATE", {{"TAXRATE_VALUE", 10}, {"TAXRATE_ACRONYM", "Ermäßigt"}, {"TAXRATE_ISDEFAULT", 0}});
        Insert("USER_TAXRATE", {{"TAXRATE_VALUE", 20}, {"TAXRATE_ACRONYM", "Normal"}, {"TAXRATE_ISDEFAULT", 1}});
        AddCustomer("A", "Anna");
        AddCustomer("B", "Berta");
        AddCustomer("Z", "Zeno", false);
        QVERIFY(TDatabase::Connect());
    }
    // The connection goes first, because the fixture owns the file it has open.
    void cleanup() {
        db.reset();
        f.reset();
    }

    // The rows climb from state 1 to 5 and show which fact wins: a payment date outranks a number,
    // a number outranks a mere link to an invoice, and the link outranks having only a customer.
    // The printable text is the invoice number if there is one, otherwise the invoice's name with
    // its id in brackets, and a fixed phrase without an invoice.
    void stateDerivation_data() {
        QTest::addColumn<QVariant>("customer");
        QTest::addColumn<QVariant>("number");
        QTest::addColumn<QVariant>("paid");
        QTest::addColumn<bool>("onInvoice");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("acronym");
        QTest::addColumn<QString>("printable");
        const QVariant none;
        QTest::newRow("no customer") << none << none << none << false << 1 << "Empfängerlos"
                                     << "keine Rechnung zugeordnet";
        QTest::newRow("customer only") << QVariant("A") << none << none << false << 2 << "Neu"
                                       << "keine Rechnung zugeordnet";
        QTest::newRow("open invoice") << QVariant("A") << none << none << true << 3 << "Auf Rechnung disponiert"
                                      << "Rechnung R (R)";
        QTest::newRow("numbered invoice") << QVariant("A") << QVariant("2026-7") << none << true << 4 << "Verrechnet"
                                          << "2026-7";
        QTest::newRow("paid before numbered")
            << QVariant("A") << QVariant("2026-7") << QVariant("2026-04-01") << true << 5 << "Bezahlt"
            << "2026-7";
        // Neither a customer nor an invoice number is needed for state 5. The printable text still
        // falls back to name and id, because it depends on the number and not on the state.
        QTest::newRow("payment date alone") << none << none << QVariant("2026-04-01") << true << 5 << "Bezahlt"
                                            << "Rechnung R (R)";
    }
    void stateDerivation() {
        QFETCH(QVariant, customer);
        QFETCH(QVariant, number);
        QFETCH(QVariant, paid);
        QFETCH(bool, onInvoice);
        QFETCH(int, state);
        QFETCH(QString, acronym);
        QFETCH(QString, printable);
        // The invoice is created in every row, even when the effort is not linked to it. The first
        // two rows thus also show that an unrelated invoice of the customer has no influence on
        // the state.
        AddInvoice("R", "A", number, paid);
        AddEffort("E", customer, onInvoice ? QVariant("R") : QVariant());
        // With an effort id as the last argument the constructor opens that record. With an empty
        // id, as in other tests, it starts a new one from the given customer and invoice.
        TEffort effort(nullptr, {}, {}, "E");
        RowSet& record = effort.ClientDataSet();
        QCOMPARE(record.RecordCount(), 1);
        QCOMPARE(record.AsInteger("EFFORTSTATE_ID"), state);
        QCOMPARE(Text(record, "EFFORTSTATE_ACRONYM"), acronym);
        // State and billing are separate questions: the row "payment date alone" has state 5 but
        // no number, so IsBilled must be false there.
        QCOMPARE(effort.IsBilled(), !number.isNull()); // billed means numbered
        TEfforts list(nullptr, {}, {}, true, true);
        QVERIFY(list.ClientDataSet().Locate("EFFORT_ID", "E"));
        QCOMPARE(Text(list.ClientDataSet(), "INVOICE_NUMBER_PRINTABLE"), printable);
    }

    // A new effort gets the first free default name. "Neue Leistung" and "Neue Leistung (1)" are
    // taken, so it becomes (2); the third row differs from the first only in case and does not
    // push the number up to (3).
    void defaultsAndNameSequence() {
        AddEffort("1", "A", {}, {{"EFFORT_ACRONYM", "Neue Leistung"}});
        AddEffort("2", "A", {}, {{"EFFORT_ACRONYM", "Neue Leistung (1)"}});
        AddEffort("3", "A", {}, {{"EFFORT_ACRONYM", "neue leistung"}});
        TEffort effort(nullptr, "B", {}, {});
        RowSet& record = effort.ClientDataSet();
        QCOMPARE(effort.Acronym(), QStringLiteral("Neue Leistung (2)"));
        // 36 characters is the length of a UUID written with hyphens and without braces.
        QCOMPARE(effort.EffortId().size(), 36);
        QCOMPARE(Text(record, "EFFORT_ID"), effort.EffortId());
        QCOMPARE(Amount(record, "TAXRATE_VALUE"), QStringLiteral("20.0000")); // the default rate
        QCOMPARE(Amount(record, "EFFORT_QUANTITY"), QStringLiteral("1.0000"));
        QCOMPARE(Amount(record, "EFFORT_TOTAL_GROSS_PS"), QStringLiteral("0.0000"));
        QCOMPARE(record.AsInteger("EFFORT_TOTAL_CALC_TYPE"), 1);
        // An exact creation time can only match while the program's clock is pinned to this moment
        // during the tests.
        QCOMPARE(Text(record, "EFFORT_DATECREATED"), QStringLiteral("2026-12-14 09:30:00"));
        QVERIFY(record.IsNull("INVOICE_ID"));
        // The record exists only in the editor until ExecuteSave succeeds, and the flag is cleared
        // by that save. The second TEffort below then reads the row back from the database.
        QVERIFY(effort.NewRecordPending);
        QVERIFY(effort.ExecuteSave());
        QVERIFY(!effort.NewRecordPending);
        TEffort saved(nullptr, {}, {}, effort.EffortId());
        QCOMPARE(saved.ClientDataSet().AsInteger("EFFORTSTATE_ID"), 2);
        QCOMPARE(saved.Acronym(), QStringLiteral("Neue Leistung (2)"));
        // The sequence looks at stored names: now that (2) has been saved, the next proposal is
        // (3).
        QCOMPARE(TEffort::MakeDefaultAcronym(), QStringLiteral("Neue Leistung (3)"));
    }

    // Each step changes one field and checks which others follow. The announcement count is
    // carried through the whole test, so inserting or removing a step changes the later expected
    // counts.
    void fieldReactions() {
        ChangeLog changes;
        TEffort effort(nullptr, "A", {}, {});
        RowSet& record = effort.ClientDataSet();
        // Net 100.0000 at 20 % gives gross 120.0000 and tax 20.0000. Only the entered field is
        // announced, although several others are rewritten.
        record.SetDecimal("EFFORT_PRICE_NET", 100 * 10000);
        QCOMPARE(Amount(record, "EFFORT_PRICE_GROSS"), QStringLiteral("120.0000"));
        QCOMPARE(Amount(record, "EFFORT_TOTAL_TAX_PS"), QStringLiteral("20.0000"));
        QCOMPARE(changes.count, 1); // the calculation's own writes announce nothing more
        // 15000 stands for 1.5, so the gross total is 120 times 1.5, which is 180.
        record.SetDecimal("EFFORT_QUANTITY", 15000);
        QCOMPARE(Amount(record, "EFFORT_TOTAL_GROSS_AS"), QStringLiteral("180.0000"));
        // The calculation type selects a pair; no amount changes.
        record.SetValue("EFFORT_TOTAL_CALC_TYPE", 0);
        QCOMPARE(Amount(record, "EFFORT_TOTAL_GROSS_AS"), QStringLiteral("180.0000"));
        // One announcement each for price, quantity and calculation type.
        QCOMPARE(changes.count, 3);
        // Gross entry: the net price follows the gross one.
        effort.SetPriceIsNet(false);
        // Back to quantity 1, so that the totals below equal the single price.
        record.SetDecimal("EFFORT_QUANTITY", 10000);
        record.SetDecimal("EFFORT_PRICE_GROSS", 100 * 10000);
        // 100 divided by 1.2 is 83.3333, and the net price is rounded to 83.33. The total ending
        // in PS is worked out from that rounded net, 83.33 times 1.2, and gives 99.9960 instead of
        // 100.
        QCOMPARE(Amount(record, "EFFORT_PRICE_NET"), QStringLiteral("83.3300"));
        QCOMPARE(Amount(record, "EFFORT_TOTAL_GROSS_PS"), QStringLiteral("99.9960"));
        // The two tax methods count as agreeing here although their gross totals, 100.0000 and
        // 99.9960, are 0.0040 apart.
        QVERIFY(effort.TaxMethodsAgree());
        // A change to null starts nothing; a change of another field neither.
        const int before = changes.count;
        record.SetValue("EFFORT_PRICE_GROSS", QVariant());
        record.SetValue("EFFORT_DESCRIPTION", "Text");
        QCOMPARE(changes.count, before);
        // The net price keeps its last calculated value when the gross price is emptied; it is not
        // reset to null or zero.
        QCOMPARE(Amount(record, "EFFORT_PRICE_NET"), QStringLiteral("83.3300"));
    }

    // An amount its column cannot hold, entered or calculated, is refused at the save and named by
    // its field; the editor keeps what was entered and the database gets nothing. At 20 %.
    void amountsBeyondTheirColumns_data() {
        QTest::addColumn<bool>("priceIsNet");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("refusal"); // empty: saved

        const QString tooLarge = QStringLiteral("Der Betrag im Feld „%1“ ist zu groß: höchstens 99.999.999,9999.");
        // 99999999.99 times 0.5 is just under 50 million net and just under 60 million gross, so
        // the quantity sits at its limit while the totals fit. The quantity column holds two
        // decimals, the amounts four, hence the different limits in the messages.
        QTest::newRow("quantity at its limit") << true << "99999999.99"
                                               << "0.5" << QString();
        // The net price becomes 83333333.33, and 1.2 times that is 99999999.996, still within the
        // column.
        QTest::newRow("gross at its limit") << false << "1"
                                            << "99999999.9999" << QString();
        QTest::newRow("quantity too large")
            << true << "100000000"
            << "0.5" << QStringLiteral("Der Wert im Feld „Menge“ ist zu groß: höchstens 99.999.999,99.");
        QTest::newRow("net too large") << true << "1"
                                       << "100000000" << tooLarge.arg("Einzelpreis Netto");
        QTest::newRow("net too small")
            << true << "1"
            << "-100000000"
            << QStringLiteral("Der Betrag im Feld „Einzelpreis Netto“ ist zu klein: mindestens -99.999.999,9999.");
        // 83333333.34 fits as a net price, but times 1.2 it is 100000000.008. The message names
        // the calculated gross field, not the one that was entered.
        QTest::newRow("gross of a net price too large") << true << "1"
                                                        << "83333333.34" << tooLarge.arg("Einzelpreis Brutto");
        // 1000 times 100000 is 100000000, which is 0.0001 above the largest amount.
        QTest::newRow("product beyond the column") << true << "1000"
                                                   << "100000" << tooLarge.arg("Gesamt Netto");
        // The product is about 5e15, or 5e19 in ten-thousandths, more than a signed 64-bit number
        // holds. It must end in the same refusal as a product that is merely too large for the
        // column, not in a wrapped value.
        QTest::newRow("product beyond any amount") << true << "99999999.99"
                                                   << "50000000" << tooLarge.arg("Gesamt Netto");
        // Gross 60000000 means net 50000000, and doubled both totals are too large: 100000000 net
        // and 120000000 gross. The net total is the one reported.
        QTest::newRow("gross product beyond the column") << false << "2"
                                                         << "60000000" << tooLarge.arg("Gesamt Netto");
    }
    void amountsBeyondTheirColumns() {
        QFETCH(bool, priceIsNet);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, refusal);
        const char* priceField = priceIsNet ? "EFFORT_PRICE_NET" : "EFFORT_PRICE_GROSS";
        TEffort effort(nullptr, "A", {}, {});
        effort.SetPriceIsNet(priceIsNet);
        RowSet& record = effort.ClientDataSet();
        // The result of FromText is used unchecked, so quantity and price in the data rows must be
        // valid numbers with a decimal point.
        record.SetDecimal("EFFORT_QUANTITY", Currency::FromText(quantity)->TenThousandths());
        record.SetDecimal(priceField, Currency::FromText(price)->TenThousandths());
        const bool saved = effort.ExecuteSave();
        // The whole message list is compared, so a refusal has to produce exactly one message and
        // a successful save none.
        QCOMPARE(f->prompt.messages,
                 saved ? QStringList()
                       : QStringList{"DataModule\\UnitEffort: Fehler beim Speichern eines Eintrags: " + refusal});
        QCOMPARE(saved, refusal.isEmpty());
        QCOMPARE(db->Count("DATA_EFFORT"), saved ? 1 : 0);
        QCOMPARE(Amount(record, "EFFORT_QUANTITY"), Currency::FromText(quantity)->Text());
        QCOMPARE(Amount(record, priceField), Currency::FromText(price)->Text());
    }

    // The list writes its rows as they are; an amount beyond its column stays out of the database.
    void listRefusesAmountsBeyondTheirColumns() {
        AddEffort("E", "A");
        TEfforts list(nullptr, "A", {}, false, true);
        RowSet& rows = list.ClientDataSet();
        QVERIFY(rows.Locate("EFFORT_ID", "E"));
        // The total is set directly in the list's row, past the calculation of the single-effort
        // editor. The message accordingly comes without the prefix that a failed save of a single
        // effort carries.
        rows.SetDecimal("EFFORT_TOTAL_GROSS_PS", -100000000 * Currency::Unit);
        QVERIFY(!list.ApplyChanges());
        QCOMPARE(f->prompt.messages,
                 QStringList{"Der Betrag im Feld „Gesamt Brutto“ ist zu klein: mindestens -99.999.999,9999."});
        QCOMPARE(Stored("E", "EFFORT_TOTAL_GROSS_PS").toDouble(), 12.0);
    }

    // The template price is 100 in both rows; the flag decides whether it is entered as net or as
    // gross. As gross it leads to a net price of 83.33.
    void applyTemplate_data() {
        QTest::addColumn<int>("priceIsNet");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("gross");
        QTest::newRow("net price") << 1 << "100.0000"
                                   << "120.0000";
        QTest::newRow("gross price") << 0 << "83.3300"
                                     << "100.0000";
    }
    void applyTemplate() {
        QFETCH(int, priceIsNet);
        QFETCH(QString, net);
        QFETCH(QString, gross);
        AddInvoice("R", "A");
        // The template is a row of constants selected through the provider, so no template has to
        // be stored. The net flag is a bound parameter, while the unit id is put into the text
        // beforehand.
        RowSet templates;
        RowSetProvider provider;
        provider.SelectSql = QStringLiteral("SELECT 'Wartung' AS EFFORTTEMPLATE_ACRONYM, 100 AS EFFORTTEMPLATE_PRICE, "
                                            ":NET AS EFFORTTEMPLATE_PRICEISNET, 2 AS EFFORTTEMPLATE_QUANTITY, "
                                            "'Jährlich' AS EFFORTTEMPLATE_DESCRIPTION, 20 AS TAXRATE_VALUE, '%1' AS "
                                            "UNIT_ID")
                                 .arg(PiecesUnit);
        provider.Params.insert("NET", priceIsNet);
        QString error;
        QVERIFY2(provider.Open(templates, &error), qPrintable(error));
        TEffort effort(nullptr, "A", "R", {});
        // ApplyTemplate also saves: the record is read back below by its id without a call of
        // ExecuteSave in between.
        QVERIFY(effort.ApplyTemplate(templates));
        QCOMPARE(effort.PriceIsNet(), priceIsNet == 1);
        TEffort stored(nullptr, {}, {}, effort.EffortId());
        RowSet& record = stored.ClientDataSet();
        QCOMPARE(Text(record, "EFFORT_ACRONYM"), QStringLiteral("Wartung"));
        QCOMPARE(Text(record, "EFFORT_DESCRIPTION"), QStringLiteral("Jährlich"));
        QCOMPARE(Text(record, "UNIT_ID"), PiecesUnit);
        QCOMPARE(Text(record, "INVOICE_ID"), QStringLiteral("R"));
        QCOMPARE(Amount(record, "EFFORT_PRICE_NET"), net);
        QCOMPARE(Amount(record, "EFFORT_PRICE_GROSS"), gross);
        QCOMPARE(Amount(record, "EFFORT_QUANTITY"), QStringLiteral("2.0000"));
        QCOMPARE(record.AsInteger("EFFORTSTATE_ID"), 3);
    }

    // A copy of an effort on a concluded invoice keeps the customer and the creation time but
    // leaves the invoice and the billing date behind; its amounts are worked out in net entry.
    void duplicateOfBilledEffort() {
        AddInvoice("R", "A", "2026-1");
        AddEffort("SRC", "A", "R",
                  {{"EFFORT_DATEBILLED", "2026-02-01 00:00:00"},
                   {"EFFORT_DATECREATED", "2026-01-05 08:00:00"},
                   {"EFFORT_QUANTITY", 3},
                   {"UNIT_ID", PiecesUnit}});
        TEfforts list(nullptr, {}, {}, true, true);
        QVERIFY(list.ClientDataSet().Locate("EFFORT_ID", "SRC"));
        QVERIFY(!list.Duplicate()); // the list offers no duplicate of a billed effort
        TEffort copy(nullptr, {}, {}, {});
        // CopyFrom takes the current row of the list, which the Locate above set, and stores the
        // copy itself. The refused Duplicate call must leave that row current.
        QVERIFY(copy.CopyFrom(list.ClientDataSet()));
        QVERIFY(copy.EffortId() != "SRC");
        QCOMPARE(Stored(copy.EffortId(), "CUSTOMER_ID").toString(), QStringLiteral("A"));
        QVERIFY(Stored(copy.EffortId(), "INVOICE_ID").isNull());
        QVERIFY(Stored(copy.EffortId(), "EFFORT_DATEBILLED").isNull());
        QCOMPARE(Stored(copy.EffortId(), "EFFORT_DATECREATED").toString(), QStringLiteral("2026-01-05 08:00:00"));
        QCOMPARE(Stored(copy.EffortId(), "EFFORT_ACRONYM").toString(), QStringLiteral("SRC"));
        QCOMPARE(Stored(copy.EffortId(), "UNIT_ID").toString(), PiecesUnit);
        // Quantity 3 times the gross price 12. The source row still holds 12 as its total, so 36
        // shows that the copy was calculated anew.
        QCOMPARE(Stored(copy.EffortId(), "EFFORT_TOTAL_GROSS_AS").toDouble(), 36.0);
        // The source is untouched.
        QCOMPARE(Stored("SRC", "INVOICE_ID").toString(), QStringLiteral("R"));
        QCOMPARE(f->prompt.messages, QStringList());
    }

    // An empty customer or invoice has two meanings, set by its flag: with "any" true it does not
    // filter, with "any" false it asks for rows where the field is null. A mask of -1 has all bits
    // set and lets every state through.
    void listFilters_data() {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("invoice");
        QTest::addColumn<bool>("anyCustomer");
        QTest::addColumn<bool>("anyInvoice");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("inactive"); // -1: never toggled
        QTest::addColumn<QStringList>("names");
        QTest::newRow("orphans only") << ""
                                      << "" << false << true << -1 << -1 << QStringList{"orphan"};
        QTest::newRow("any customer hides inactive ones")
            << ""
            << "" << true << true << -1 << -1 << QStringList{"anna", "anna-open", "orphan"};
        QTest::newRow("inactive toggled on")
            << ""
            << "" << true << true << -1 << 1 << QStringList{"anna", "anna-open", "orphan", "zeno"};
        QTest::newRow("inactive toggled off")
            << ""
            << "" << true << true << -1 << 0 << QStringList{"anna", "anna-open", "orphan"};
        QTest::newRow("no invoice") << ""
                                    << "" << true << false << -1 << 1 << QStringList{"anna", "orphan", "zeno"};
        QTest::newRow("one customer, any invoice")
            << "A"
            << "" << false << true << -1 << -1 << QStringList{"anna", "anna-open"};
        QTest::newRow("one customer, no invoice") << "A"
                                                  << "" << false << false << -1 << -1 << QStringList{"anna"};
        QTest::newRow("one invoice") << ""
                                     << "R" << true << false << -1 << -1 << QStringList{"anna-open"};
        QTest::newRow("mask 0 lists nothing") << ""
                                              << "" << true << true << 0 << 1 << QStringList{};
        // State n has the bit value 2 to the power of n - 1, so mask 2 selects state 2, a customer
        // without an invoice.
        QTest::newRow("state Neu") << ""
                                   << "" << true << true << 2 << 1 << QStringList{"anna", "zeno"};
        // 5 is made of the bit values 1 and 4. These pick state 1, the effort without a customer,
        // and state 3, the effort on an invoice that has no number yet.
        QTest::newRow("states 1 and 4") << ""
                                        << "" << true << true << 5 << 1 << QStringList{"anna-open", "orphan"};
    }
    void listFilters() {
        QFETCH(QString, customer);
        QFETCH(QString, invoice);
        QFETCH(bool, anyCustomer);
        QFETCH(bool, anyInvoice);
        QFETCH(int, mask);
        QFETCH(int, inactive);
        QFETCH(QStringList, names);
        AddInvoice("R", "A");
        AddEffort("1", "A", {}, {{"EFFORT_ACRONYM", "anna"}});
        AddEffort("2", "A", "R", {{"EFFORT_ACRONYM", "anna-open"}, {"EFFORT_PRICE_NET", 5}, {"EFFORT_TOTAL_NET", 5}});
        AddEffort("3", {}, {}, {{"EFFORT_ACRONYM", "orphan"}});
        AddEffort("4", "Z", {}, {{"EFFORT_ACRONYM", "zeno"}});
        // Like the first row except for its missing creation date. No expected list contains it,
        // so an effort without that date must stay out of the list and its sum.
        AddEffort("5", "A", {}, {{"EFFORT_ACRONYM", "undated"}, {"EFFORT_DATECREATED", QVariant()}});
        TEfforts list(nullptr, customer, invoice, anyCustomer, anyInvoice, mask);
        // With -1 the setter is not called, which tests the initial setting: inactive customers
        // are hidden.
        if (inactive >= 0)
            list.SetShowInactive(inactive == 1);
        QCOMPARE(Names(list), names);
        // The sums follow the rows shown.
        qint64 net = 0;
        // The sum is built from the expected names, 5.0000 for "anna-open" and 10.0000 for the
        // others. Anna, anna-open and orphan together give 250000, and an empty list must give
        // zero, not a missing total.
        for (const QString& name : names)
            net += name == "anna-open" ? 50000 : 100000;
        QCOMPARE(list.TotalNet()->TenThousandths(), net);
    }

    // The rows sit on both edges of March. The end date reaches up to and including midnight at
    // the start of the next day: 2026-04-01 00:00:00 is still listed, one second later is not.
    void dateWindowIsInclusive() {
        AddEffort("1", "A", {}, {{"EFFORT_ACRONYM", "feb-end"}, {"EFFORT_DATECREATED", "2026-02-28 23:59:59"}});
        AddEffort("2", "A", {}, {{"EFFORT_ACRONYM", "mar-start"}, {"EFFORT_DATECREATED", "2026-03-01 00:00:00"}});
        AddEffort("3", "A", {}, {{"EFFORT_ACRONYM", "mar-end"}, {"EFFORT_DATECREATED", "2026-03-31 23:59:00"}});
        AddEffort("4", "A", {}, {{"EFFORT_ACRONYM", "apr-midnight"}, {"EFFORT_DATECREATED", "2026-04-01 00:00:00"}});
        AddEffort("5", "A", {}, {{"EFFORT_ACRONYM", "apr-later"}, {"EFFORT_DATECREATED", "2026-04-01 00:00:01"}});
        TEfforts list(nullptr, "A", {}, false, true);
        QCOMPARE(list.RecordCount(), 5);
        list.SetDateBegin(QDate(2026, 3, 1));
        list.SetDateEnd(QDate(2026, 3, 31));
        QCOMPARE(list.RecordCount(), 5); // the window waits for the toggle
        list.SetDateWindowOn(true);
        QCOMPARE(Names(list), (QStringList{"apr-midnight", "mar-end", "mar-start"}));
        list.SetDateWindowOn(false);
        QCOMPARE(list.RecordCount(), 5);
    }

    // Identifiers are bound one by one: one with a quote moves like any other.
    void moveAsksOnceAndBindsIdentifiers() {
        AddInvoice("R", "A");
        AddEffort("E1", "A", "R");
        AddEffort("E2'); DELETE FROM DATA_EFFORT; --", "A");
        AddEffort("E3", "A");
        TEfforts list(nullptr, "A", {}, false, true);
        QVERIFY(list.ClientDataSet().Locate("EFFORT_ID", "E1"));
        // Only one answer is queued for two efforts, and the question count below confirms that
        // Move asks once for the whole set.
        f->prompt.answers << IPrompt::Answer::Yes;
        QString error;
        // The empty invoice argument also takes E1 off invoice "R", which is why the count below
        // asks for a null invoice.
        QVERIFY(list.Move({"E1", "E2'); DELETE FROM DATA_EFFORT; --"}, "B", {}, &error));
        QCOMPARE(f->prompt.questions.size(), 1);
        QVERIFY(f->prompt.questions[0].contains("Bisheriger Kunde: \"Anna\""));
        QVERIFY(f->prompt.questions[0].contains("Künftiger Kunde: \"Berta\""));
        QCOMPARE(db->Value("SELECT COUNT(*) FROM DATA_EFFORT WHERE CUSTOMER_ID = 'B' AND INVOICE_ID IS NULL").toInt(),
                 2);
        QCOMPARE(db->Count("DATA_EFFORT"), 3);
        QCOMPARE(Names(list), QStringList{"E3"}); // the list read itself again
        // Onto the same customer (and an invoice of it) nothing is asked.
        TEfforts berta(nullptr, "B", {}, false, true);
        QVERIFY(berta.Move({"E1"}, "B", "R", &error));
        QCOMPARE(f->prompt.questions.size(), 1);
        QCOMPARE(Stored("E1", "INVOICE_ID").toString(), QStringLiteral("R"));
        // "No" changes nothing; an unknown target is named so.
        QVERIFY(!list.Move({"E3"}, "NOBODY", {}, &error));
        QVERIFY(f->prompt.questions.last().contains("Künftiger Kunde: \"-- k.A. --\""));
        QCOMPARE(Stored("E3", "CUSTOMER_ID").toString(), QStringLiteral("A"));
    }

    // A billed effort among the moved ones stops the whole move; nothing joins a concluded invoice.
    void moveRefusesBilledEfforts() {
        AddInvoice("DONE", "A", "2026-1");
        AddEffort("FREE", "A");
        AddEffort("BILLED", "A", "DONE");
        TEfforts list(nullptr, "A", {}, false, true);
        QVERIFY(list.ClientDataSet().Locate("EFFORT_ID", "FREE"));
        QString error;
        // The target is the customer both efforts already have, so no question comes up and the
        // refusal arrives through the error text, which names the billed effort.
        QVERIFY(!list.Move({"FREE", "BILLED"}, "A", {}, &error));
        QVERIFY(error.contains("BILLED"));
        QCOMPARE(Stored("BILLED", "INVOICE_ID").toString(), QStringLiteral("DONE"));
        QVERIFY(!list.Move({"FREE"}, "A", "DONE", &error));
        QVERIFY(Stored("FREE", "INVOICE_ID").isNull());
        QCOMPARE(f->prompt.questions, QStringList());
    }

    // An invoice with a number is concluded. The test tries each way of altering its efforts:
    // saving a record, writing through the list, deleting, and adding a new effort. Only a change
    // that leaves the amounts alone gets through.
    void concludedInvoiceGuard() {
        AddInvoice("DONE", "A", "2026-1");
        AddEffort("BILLED", "A", "DONE");
        {
            TEffort effort(nullptr, {}, {}, "BILLED");
            RowSet& record = effort.ClientDataSet();
            // 20000 stands for quantity 2, which would change the total of the concluded invoice.
            record.SetDecimal("EFFORT_QUANTITY", 20000);
            QVERIFY(!effort.ExecuteSave());
            QCOMPARE(f->prompt.messages.size(), 1);
            QVERIFY(f->prompt.messages[0].startsWith("DataModule\\UnitEffort: Fehler beim Speichern eines Eintrags: "));
            QCOMPARE(Stored("BILLED", "EFFORT_QUANTITY").toInt(), 1);
        }
        {
            // The description does not touch the invoice's amounts and may change.
            TEffort effort(nullptr, {}, {}, "BILLED");
            effort.ClientDataSet().SetValue("EFFORT_DESCRIPTION", "Notiz");
            QVERIFY(effort.ExecuteSave());
            QCOMPARE(Stored("BILLED", "EFFORT_DESCRIPTION").toString(), QStringLiteral("Notiz"));
        }
        // The list writes through the same guard: no unlink, no new name, no deletion.
        TEfforts list(nullptr, {}, "DONE", true, false);
        RowSet& rows = list.ClientDataSet();
        QVERIFY(rows.Locate("EFFORT_ID", "BILLED"));
        rows.SetValue("INVOICE_ID", QVariant());
        QVERIFY(!list.ApplyChanges());
        // The refused change is still pending in the row set and has to be dropped, so that the
        // deletion below starts from the stored row.
        rows.CancelUpdates();
        // With a Yes queued, a failed deletion cannot be put down to a declined question.
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(!list.DeleteEfforts());
        QCOMPARE(db->Count("DATA_EFFORT"), 1);
        QCOMPARE(list.RecordCount(), 1);
        // A new effort does not join the concluded invoice.
        TEffort added(nullptr, "A", "DONE", {});
        QVERIFY(!added.ExecuteSave());
        QCOMPARE(db->Count("DATA_EFFORT"), 1);
    }

    void unlinkKeepsTheCustomer() {
        AddInvoice("R", "A");
        AddEffort("E", "A", "R");
        TEfforts list(nullptr, "A", {}, false, true);
        QVERIFY(list.ClientDataSet().Locate("EFFORT_ID", "E"));
        // An effort on an open invoice can be taken off it, but cannot be put on an invoice while
        // it is already on one.
        QVERIFY(list.ActionUnlink()->isEnabled());
        QVERIFY(!list.ActionPutOnInvoice()->isEnabled());
        QCOMPARE(list.ActionShowInvoice()->toolTip(), QStringLiteral("Noch nicht verfügbar"));
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(list.Unlink());
        QVERIFY(
            f->prompt.questions[0].startsWith("Wollen Sie die Leistung 'E' wirklich von der Rechnung 'Rechnung R'"));
        QVERIFY(Stored("E", "INVOICE_ID").isNull());
        QCOMPARE(Stored("E", "CUSTOMER_ID").toString(), QStringLiteral("A"));
        // The row is located again after Unlink before its state is read. Having a customer but no
        // invoice, it is back at state 2.
        QVERIFY(list.ClientDataSet().Locate("EFFORT_ID", "E"));
        QCOMPARE(list.ClientDataSet().AsInteger("EFFORTSTATE_ID"), 2);
    }

    void repairOnOpen() {
        AddInvoice("DONE", "A", "2026-1");
        AddEffort("OPEN", "A", {}, {{"EFFORT_TOTAL_GROSS_PS", QVariant()}, {"EFFORT_TOTAL_TAX_PS", QVariant()}});
        AddEffort("BILLED", "A", "DONE", {{"EFFORT_TOTAL_GROSS_PS", QVariant()}});
        // Constructing the object is the step under test: opening an effort with missing totals
        // fills them in and stores them at once, here 10 times 1.2, which is 12. On a concluded
        // invoice the gap must stay, and neither case may show a message.
        TEffort open(nullptr, {}, {}, "OPEN");
        QCOMPARE(Stored("OPEN", "EFFORT_TOTAL_GROSS_PS").toDouble(), 12.0);
        TEffort billed(nullptr, {}, {}, "BILLED");
        QVERIFY(Stored("BILLED", "EFFORT_TOTAL_GROSS_PS").isNull());
        QCOMPARE(f->prompt.messages, QStringList());
    }

    void calculatedColumns() {
        AddEffort("E", "A", {}, {{"EFFORT_QUANTITY", 1.5}, {"UNIT_ID", PiecesUnit}, {"EFFORT_DESCRIPTION", "x"}});
        TEfforts list(nullptr, "A", {}, false, true);
        RowSet& rows = list.ClientDataSet();
        // The display rounds 1.5 to a whole number and puts a space in front; the stored quantity
        // is not affected.
        QCOMPARE(Text(rows, "EFFORT_QUANTITY_UNIT"), QStringLiteral(" 2 Stk."));
        QCOMPARE(rows.AsInteger("EFFORT_HAS_DESC_ICON_IDX"), 674);
        QCOMPARE(rows.AsInteger("EFFORT_TAX_CALC_TYPE_ICON_IDX"), 851);
        // The list adds up the stored totals. The row holds 12 although its quantity is 1.5, and
        // the sum shows 12, not 18.
        QCOMPARE(list.TotalGross()->Text(), QStringLiteral("12.0000"));
        // The expected text uses the same formatter as a helper, so this checks the wording and
        // the amount but not the separators of the current locale.
        QCOMPARE(list.TotalGrossText(),
                 QStringLiteral("Gesamtsumme Brutto: %1 €").arg(FormatDecimal(120000, QStringLiteral("#,##0.00"))));
    }

    // Orphans here are the efforts of one customer that are on no invoice, unlike the efforts
    // without a customer in listFilters. The first list is opened before any effort exists and has
    // to offer nothing to add.
    void orphansAddAll() {
        AddInvoice("R", "A");
        TEffortOrphans empty(nullptr, "B", "R");
        QVERIFY(!empty.ActionAddAll()->isEnabled());
        AddEffort("1", "A");
        AddEffort("2", "A");
        AddEffort("3", "A", "R");
        TEffortOrphans orphans(nullptr, "A", "R");
        QCOMPARE(orphans.RecordCount(), 2);
        QVERIFY(orphans.ActionAddAll()->isEnabled());
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(orphans.AddAll());
        QCOMPARE(f->prompt.questions,
                 QStringList{"Möchten Sie wirklich alle unzugeordneten Leistungen (2) des Kunden der aktuellen "
                             "Rechnung zuweisen?"});
        // Two efforts were added and one was on the invoice before, which makes three.
        QCOMPARE(db->Value("SELECT COUNT(*) FROM DATA_EFFORT WHERE INVOICE_ID = 'R'").toInt(), 3);
        QCOMPARE(orphans.RecordCount(), 0);
    }

    void commandLine() {
        QString ini, file, out, err;
        // The commands work on a database of their own, named by the ini file, so the tax rate has
        // to be added first. The rows planted by init are not in it.
        QVERIFY(MakeCliDatabase(f->dir.filePath("cli"), &ini, &file));
        QCOMPARE(RunCli({"-config", ini, "taxrate", "add", "20", "--name", "Normal", "--default"}), 0);
        QCOMPARE(RunCli({"-config", ini, "customer", "add", "Muster GmbH"}, &out), 0);
        // The commands print name=value lines, and the new id is the part after the equals sign.
        const QString customer = out.trimmed().section('=', 1);
        QCOMPARE(RunCli({"-config", ini, "effort", "add", "--customer", customer, "--name", "Beratung", "--quantity",
                         "1", "--gross", "100.00", "--tax", "20", "--calc", "single"},
                        &out, &err),
                 0);
        QVERIFY2(out.contains("\nEFFORT_ACRONYM=Beratung\n"), qPrintable(out));
        // The same figures as the gross entry in fieldReactions. "--calc single" is stored as
        // calculation type 0, whereas a new effort starts with 1.
        QVERIFY(out.contains("\nEFFORT_PRICE_NET=83.3300\n"));
        QVERIFY(out.contains("\nEFFORT_TOTAL_GROSS_AS=100.0000\n"));
        QVERIFY(out.contains("\nEFFORT_TOTAL_GROSS_PS=99.9960\n"));
        QVERIFY(out.contains("\nEFFORT_TOTAL_CALC_TYPE=0\n"));
        QCOMPARE(out.count('\n'), 22); // one line per column of the effort table
        const QString effort = out.section('\n', 0, 0).section('=', 1);
        QCOMPARE(RunCli({"-config", ini, "effort", "add", "--customer", customer, "--name", "Netto", "--quantity", "2",
                         "--net", "60", "--tax", "20"},
                        &out),
                 0);
        // 2 times 60 is 120 net, times 1.2 gives 144.
        QVERIFY(out.contains("\nEFFORT_TOTAL_GROSS_PS=144.0000\n"));
        // A decimal comma is not accepted on the command line, and neither are a net and a gross
        // price together. Both end with exit code 2.
        QCOMPARE(RunCli({"-config", ini, "effort", "add", "--customer", customer, "--name", "X", "--quantity", "1",
                         "--net", "1,5", "--tax", "20"},
                        &out, &err),
                 2);
        QCOMPARE(RunCli({"-config", ini, "effort", "add", "--customer", customer, "--name", "X", "--quantity", "1",
                         "--net", "1", "--gross", "1", "--tax", "20"},
                        &out, &err),
                 2);
        // Amounts no column holds are refused before anything is stored.
        QCOMPARE(RunCli({"-config", ini, "effort", "add", "--customer", customer, "--name", "Groß", "--quantity",
                         "1000", "--net", "999999999999", "--tax", "20"},
                        &out, &err),
                 2);
        // The entered price is reported, not the even larger product with the quantity.
        QCOMPARE(err.trimmed(),
                 QStringLiteral("Der Betrag im Feld „Einzelpreis Netto“ ist zu groß: höchstens 99.999.999,9999."));
        // The customer id is matched without regard to case, while the output shows it as stored.
        QCOMPARE(RunCli({"-config", ini, "effort", "list", "--customer", customer.toLower()}, &out), 0);
        QStringList lines = out.trimmed().split('\n');
        // A header line and the two accepted efforts; the refused commands left no row behind.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[0].startsWith("EFFORT_ID\tEFFORT_ACRONYM\tCUSTOMER_ID\t"));
        QVERIFY(lines[1].startsWith(effort + "\tBeratung\t" + customer + "\tMuster GmbH\t"));
        QCOMPARE(RunCli({"-config", ini, "effort", "list", "--orphans"}, &out), 0);
        // Only the header remains, because both efforts have a customer. Together with a customer,
        // "--orphans" means efforts without an invoice, so the last call lists both of them again.
        QCOMPARE(out.trimmed().split('\n').size(), 1);
        QCOMPARE(RunCli({"-config", ini, "effort", "list", "--customer", customer, "--orphans"}, &out), 0);
        QCOMPARE(out.trimmed().split('\n').size(), 3);
    }
};

QTEST_MAIN(TestEfforts)
#include "tst_efforts.moc"
