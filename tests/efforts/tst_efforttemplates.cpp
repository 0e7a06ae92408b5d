/*
 * Checks the effort templates: defaults of new ones, saving, cancelling, deleting, the text
 * filter, the list's actions, and the values an effort takes over from a template. Rows are put
 * into the database directly before a list is built, which then loads them; a single template's
 * record is opened on such a list and works on the same rows. Saving a record writes to the
 * database and announces the fact through a registry, which is how other lists learn of it. The
 * last step of the chain, from template row to effort values to calculated amounts, is followed
 * with worked figures.
 */
#include "core/Registries.h"
#include "efforts/EffortAmounts.h"
#include "efforts/TEfforttemplates.h"
#include "tests/support/DatabaseFixture.h"

#include <QAction>
#include <QRegularExpression>

namespace {
// Counts the saved announcements of template records.
class SavedLog : public IObservationReceiverSaved<TEfforttemplate> {
public:
    // The registry is given a plain pointer to this object, so the destructor has to take it out
    // again before the object is gone.
    SavedLog() { GetRegistry<EfforttemplateSavedObserver>().Add(this); }
    ~SavedLog() override { GetRegistry<EfforttemplateSavedObserver>().Remove(this); }
    void Saved(TEfforttemplate* sender) override {
        ++count;
        // Stays true once any announcement has carried a record, so one check at the end covers
        // the earlier announcements too.
        withObject = withObject || sender != nullptr;
    }
    int count = 0;
    bool withObject = false;
};

// The text must be a valid number with a decimal point, such as "16.1", because the parsed result
// is used without asking whether there is one.
Currency Money(const char* text) {
    return *Currency::FromText(QString::fromLatin1(text));
}
} // namespace

// Gives each test function and data row a fresh database, with helpers that fill it by SQL,
// without going through the classes under test.
class TestEfforttemplates : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<TestConnection> db;

    // Inserts a template straight into the table; priceIsNet "NULL" leaves the flag empty.
    void Insert(const QString& id, const QString& name, const QString& price = "10", const QString& priceIsNet = "1",
                const QString& quantity = "1", const QString& rate = "NULL") {
        // Price, flag, quantity and rate go in unquoted, which is what lets "NULL" be a real NULL.
        // Only the name has its quotes doubled; it is used twice, for the acronym and inside the
        // description. All six values are replaced in one call, so text in a name that looks like
        // a placeholder is not replaced again.
        QCOMPARE(db->Exec(QStringLiteral("INSERT INTO DATA_EFFORTTEMPLATE (EFFORTTEMPLATE_ID, EFFORTTEMPLATE_ACRONYM, "
                                         "EFFORTTEMPLATE_PRICE, EFFORTTEMPLATE_PRICEISNET, EFFORTTEMPLATE_QUANTITY, "
                                         "EFFORTTEMPLATE_DESCRIPTION, TAXRATE_VALUE) VALUES ('%1', '%2', %3, %4, %5, "
                                         "'Beschreibung von %2', %6)")
                              .arg(id, QString(name).replace("'", "''"), price, priceIsNet, quantity, rate)),
                 QString());
    }
    void AddRate(const QString& value, int isDefault) {
        // The value also forms the name: "20" gives the rate 'USt 20', which the saving test looks
        // for in the list.
        QCOMPARE(db->Exec(QStringLiteral("INSERT INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, "
                                         "TAXRATE_ISDEFAULT) VALUES (%1, 'USt %1', %2)")
                              .arg(value)
                              .arg(isDefault)),
                 QString());
    }
    static QStringList Names(RowSet& rows) {
        QStringList names;
        // An empty set ends the loop at once. The walk moves the set's current row, so a caller
        // that needs a certain row has to locate it again afterwards.
        for (bool more = rows.First(); more; more = rows.Next())
            names << rows.AsString("EFFORTTEMPLATE_ACRONYM");
        // Sorting makes the comparison independent of the order in which the list holds its rows.
        names.sort();
        return names;
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        // When the copy fails, init ends before a connection is opened.
        QVERIFY(f->CopyOfNewDatabase());
        db = std::make_unique<TestConnection>(f->databaseFile);
    }
    void cleanup() {
        // The connection is closed before the fixture that provides its file.
        db.reset();
        f.reset();
    }

    // The tax rate of a new template: the default one, else the lowest, else none.
    void defaultsOfANewTemplate_data() {
        QTest::addColumn<QStringList>("rates"); // "value:isDefault"
        QTest::addColumn<QVariant>("expected");
        // The default rate is neither the first one inserted nor the lowest, so neither of those
        // rules could give 20 by chance.
        QTest::newRow("default rate") << QStringList{"10:0", "20:1", "13:0"} << QVariant(20.0);
        // The lower rate is inserted second, so "first" means the first by value and not by
        // insertion.
        QTest::newRow("no default: the first") << QStringList{"20:0", "10:0"} << QVariant(10.0);
        // An invalid QVariant stands for "no rate" and makes the test expect a NULL column.
        QTest::newRow("no rates") << QStringList{} << QVariant();
    }
    void defaultsOfANewTemplate() {
        QFETCH(QStringList, rates);
        QFETCH(QVariant, expected);
        for (const QString& rate : rates)
            AddRate(rate.section(':', 0, 0), rate.section(':', 1).toInt());
        // Built only after the rates are in the table, since the defaults depend on them.
        TEfforttemplates list;
        // A row appended to the list and a new template of a window get the same defaults.
        list.AppendRecord();
        // An empty identifier asks for a new template; an existing one is opened by its
        // identifier, as "T1" is further down.
        TEfforttemplate record(nullptr, QString(), list);
        // Both ways of creating a row go through the same checks: a GUID in upper case without
        // braces, quantity 1, a net price, and the expected rate.
        for (RowSet* rows : {&list.ClientDataSet(), &record.ClientDataSet()}) {
            QVERIFY(
                rows->AsString("EFFORTTEMPLATE_ID")
                    .contains(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")));
            // Decimals are counted in ten-thousandths, so Currency::Unit means 1.
            QCOMPARE(rows->AsDecimal("EFFORTTEMPLATE_QUANTITY"), Currency::Unit);
            QCOMPARE(rows->AsInteger("EFFORTTEMPLATE_PRICEISNET"), 1);
            QCOMPARE(rows->AsString("EFFORTTEMPLATE_PRICETYPE"), QStringLiteral("Netto"));
            if (expected.isValid())
                QCOMPARE(rows->AsDecimal("TAXRATE_VALUE"), qint64(expected.toDouble() * Currency::Unit));
            else
                QVERIFY(rows->IsNull("TAXRATE_VALUE"));
        }
        QVERIFY(record.NewRecordPending);
        // The two rows are defaulted separately, so each must have an identifier of its own.
        QVERIFY(record.TemplateId() != list.ClientDataSet().AsString("EFFORTTEMPLATE_ID"));
    }

    // A template window's record edits the shared rows in place; saving writes and announces it.
    void savingATemplate() {
        AddRate("20", 1);
        // A second, untouched template shows later that saving one record leaves the others in the
        // list.
        Insert("T1", "Beratung", "80", "1", "1", "20");
        TEfforttemplates list;
        SavedLog log;
        {
            // The record lives only inside this block, so the new template is finished with before
            // T1 is opened on the same list.
            TEfforttemplate record(nullptr, QString(), list);
            RowSet& rows = record.ClientDataSet();
            // None of these edits is posted here. HasChanges must already see them, and
            // ExecuteSave must include them in what it writes.
            rows.SetValue("EFFORTTEMPLATE_ACRONYM", "Wartung");
            // In ten-thousandths 1200000 is 120 and the quantity 25000 is 2.5, the figures the
            // query below finds in the table.
            rows.SetDecimal("EFFORTTEMPLATE_PRICE", 1200000);
            rows.SetValue("EFFORTTEMPLATE_PRICEISNET", 0);
            rows.SetDecimal("EFFORTTEMPLATE_QUANTITY", 25000);
            QVERIFY(record.HasChanges());
            QVERIFY(record.ExecuteSave());
            QVERIFY2(f->prompt.messages.isEmpty(), qPrintable(f->prompt.messages.join('\n')));
            QVERIFY(!record.NewRecordPending);
            QVERIFY(!record.HasChanges());
            QCOMPARE(log.count, 1);
            // The announcement names no record, so a receiver cannot tell from it which template
            // was saved.
            QVERIFY(!log.withObject);
            // The rate 20 was never set in this test; it comes from the default rate and must be
            // stored with the rest.
            QCOMPARE(db->Value(QStringLiteral("SELECT EFFORTTEMPLATE_ACRONYM || '/' || EFFORTTEMPLATE_PRICE || '/' || "
                                              "EFFORTTEMPLATE_PRICEISNET || '/' || EFFORTTEMPLATE_QUANTITY || '/' || "
                                              "TAXRATE_VALUE FROM DATA_EFFORTTEMPLATE WHERE EFFORTTEMPLATE_ID = '%1'")
                                   .arg(record.TemplateId()))
                         .toString(),
                     QStringLiteral("Wartung/120/0/2.5/20"));
            // The list read its rows again and shows the price type and the rate's name.
            QCOMPARE(Names(list.ClientDataSet()), QStringList({"Beratung", "Wartung"}));
            // Names has moved the current row, so the new template is looked up again before its
            // columns are read.
            QVERIFY(list.ClientDataSet().Locate("EFFORTTEMPLATE_ID", record.TemplateId()));
            // The flag was set to 0, so the price type must have changed from the default "Netto".
            QCOMPARE(list.ClientDataSet().AsString("EFFORTTEMPLATE_PRICETYPE"), QStringLiteral("Brutto"));
            QCOMPARE(list.ClientDataSet().AsString("TAXRATE_ACRONYM"), QStringLiteral("USt 20"));
        }
        // An existing template: the edit shows in the list before it is saved.
        TEfforttemplate record(nullptr, "T1", list);
        QCOMPARE(record.ClientDataSet().AsString("EFFORTTEMPLATE_ACRONYM"), QStringLiteral("Beratung"));
        record.ClientDataSet().SetValue("EFFORTTEMPLATE_ACRONYM", "Beratung vor Ort");
        // Posting is what makes the edit visible to the list, because both work on the same rows;
        // nothing is in the database yet.
        QVERIFY(record.ClientDataSet().Post());
        QVERIFY(list.ClientDataSet().Locate("EFFORTTEMPLATE_ID", "T1"));
        QCOMPARE(list.ClientDataSet().AsString("EFFORTTEMPLATE_ACRONYM"), QStringLiteral("Beratung vor Ort"));
        QVERIFY(record.ExecuteSave());
        // One announcement for each of the two saves; posting alone sends none.
        QCOMPARE(log.count, 2);
        QCOMPARE(db->Value("SELECT EFFORTTEMPLATE_ACRONYM FROM DATA_EFFORTTEMPLATE WHERE EFFORTTEMPLATE_ID = 'T1'")
                     .toString(),
                 QStringLiteral("Beratung vor Ort"));
        // Although saving makes the list read its rows again, the record must still stand on its
        // own template.
        QCOMPARE(record.ClientDataSet().AsString("EFFORTTEMPLATE_ID"), QStringLiteral("T1"));
    }

    // A window closed without saving takes back its template's changes, not those of another.
    void cancellingATemplate() {
        Insert("T1", "Beratung");
        Insert("T2", "Schulung");
        TEfforttemplates list;
        TEfforttemplate other(nullptr, "T2", list);
        // This change is posted but not saved, and it has to survive both cancellations below.
        other.ClientDataSet().SetValue("EFFORTTEMPLATE_ACRONYM", "Schulung vor Ort");
        QVERIFY(other.ClientDataSet().Post());
        TEfforttemplate edited(nullptr, "T1", list);
        edited.ClientDataSet().SetValue("EFFORTTEMPLATE_ACRONYM", "Beratung vor Ort");
        QVERIFY(edited.ClientDataSet().Post());
        // A second edit on top of a posted one, itself not posted. Cancelling has to undo both and
        // return to "Beratung", not to "Beratung vor Ort".
        edited.ClientDataSet().SetValue("EFFORTTEMPLATE_ACRONYM", "Beratung am Telefon");
        edited.CancelChanges();
        {
            TEfforttemplate added(nullptr, QString(), list);
            // Once posted, the new row counts in the list, which makes three with T1 and T2.
            // Cancelling must remove the whole row, as it has no earlier state to go back to.
            QVERIFY(added.ClientDataSet().Post());
            QCOMPARE(list.RecordCount(), 3);
            added.CancelChanges();
        }
        QCOMPARE(Names(list.ClientDataSet()), QStringList({"Beratung", "Schulung vor Ort"}));
        // The one change left is the one to T2.
        QCOMPARE(list.ClientDataSet().ChangeCount(), 1);
    }

    void deletingAsksByName_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void deletingAsksByName() {
        QFETCH(bool, yes);
        Insert("T1", "Fahrtkosten");
        TEfforttemplates list;
        // The answer must be waiting before the deletion starts, because the question is asked
        // during the call.
        f->prompt.answers << (yes ? IPrompt::Answer::Yes : IPrompt::Answer::No);
        // The only template is current without being located. The result says whether it was
        // deleted.
        QCOMPARE(list.DeleteCurrentTemplate(), yes);
        QCOMPARE(f->prompt.questions, QStringList({"Wollen Sie die Leistungsvorlage 'Fahrtkosten' wirklich löschen?"}));
        // The deletion reaches the database at once, with no separate save.
        QCOMPARE(db->Count("DATA_EFFORTTEMPLATE"), yes ? 0 : 1);
    }

    // Only the name is searched, in any case, the whole text as one pattern.
    void textFilter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        // Has to match the names inserted in textFilter, as the row for the empty text expects all
        // of them.
        const QStringList all{"Beratung", "Fahrtkosten", "Programmierung", "Programmierung 50% Rabatt",
                              "Schulung Beratung"};
        QTest::newRow("empty: all") << "" << all;
        QTest::newRow("inside two names, other case") << "BERATUNG" << QStringList{"Beratung", "Schulung Beratung"};
        QTest::newRow("whole name") << "Fahrtkosten" << QStringList{"Fahrtkosten"};
        QTest::newRow("two words are one pattern") << "Schulung Beratung" << QStringList{"Schulung Beratung"};
        QTest::newRow("words apart do not match") << "Beratung Schulung" << QStringList{};
        // Each inserted description starts with this word, so a search that included descriptions
        // would show all five rows.
        QTest::newRow("description is not searched") << "Beschreibung" << QStringList{};
        // The underscore takes the place of the "k".
        QTest::newRow("underscore stands for one character") << "fahrt_osten" << QStringList{"Fahrtkosten"};
        // Here the percent sign covers "grammierung 50% ", and the difference in case does not
        // matter.
        QTest::newRow("percent stands for any run") << "pro%rabatt" << QStringList{"Programmierung 50% Rabatt"};
        // A quote in the text must not break the filter; it simply finds nothing.
        QTest::newRow("quote") << "O'Neil" << QStringList{};
    }
    void textFilter() {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        int serial = 0;
        for (const char* name :
             {"Beratung", "Fahrtkosten", "Programmierung", "Programmierung 50% Rabatt", "Schulung Beratung"})
            Insert(QStringLiteral("T%1").arg(++serial), name);
        TEfforttemplates list;
        list.FilterByText(text);
        QCOMPARE(Names(list.ClientDataSet()), shown);
        // An empty text lifts the filter, so the rows hidden before must all be back.
        list.FilterByText(QString());
        QCOMPARE(list.RecordCount(), 5);
    }

    // What an effort takes over, and the amounts it then gets.
    void effortValues_data() {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("priceIsNet");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("priceColumn");
        QTest::addColumn<Currency>("net");
        QTest::addColumn<Currency>("tax");
        QTest::addColumn<Currency>("gross");
        QTest::addColumn<Currency>("totalGross");
        // The gross price is the fixed one: 120 / 1.2 = 100 net, and the remaining 20 is tax.
        QTest::newRow("gross 120.00 at 20 %")
            << "120"
            << "0"
            << "1"
            << "EFFORT_PRICE_GROSS" << Money("100") << Money("20") << Money("120") << Money("120");
        // Net, tax and gross are per unit, 80.5 + 16.1 = 96.6; only the total is multiplied by the
        // quantity, 96.6 * 3 = 289.8.
        QTest::newRow("net with quantity 3")
            << "80.5"
            << "1"
            << "3"
            << "EFFORT_PRICE_NET" << Money("80.5") << Money("16.1") << Money("96.6") << Money("289.8");
        // A missing flag counts as gross: 12 / 1.2 = 10, tax 2, and for two units 24.
        QTest::newRow("no flag is gross")
            << "12"
            << "NULL"
            << "2"
            << "EFFORT_PRICE_GROSS" << Money("10") << Money("2") << Money("12") << Money("24");
    }
    void effortValues() {
        QFETCH(QString, price);
        QFETCH(QString, priceIsNet);
        QFETCH(QString, quantity);
        QFETCH(QString, priceColumn);
        QFETCH(Currency, net);
        QFETCH(Currency, tax);
        QFETCH(Currency, gross);
        QFETCH(Currency, totalGross);
        AddRate("20", 1);
        QCOMPARE(db->Exec("INSERT INTO SYSTEM_UNIT (UNIT_ID) VALUES ('U1')"), QString());
        Insert("T1", "Wartung", price, priceIsNet, quantity, "20");
        // Insert has no parameter for the unit, so it is set afterwards. The test has just one
        // template, so no condition is needed.
        QCOMPARE(db->Exec("UPDATE DATA_EFFORTTEMPLATE SET UNIT_ID = 'U1'"), QString());
        TEfforttemplates list;
        RowSet& rows = list.ClientDataSet();
        QVERIFY(rows.Locate("EFFORTTEMPLATE_ID", "T1"));
        // The values are read from the current row, so a row must have been located first.
        const EffortTemplateValues values = EffortValuesFromTemplate(rows.Ref(*rows.CurrentRow()));
        // The text "NULL" gives false here, which is the case where a missing flag means gross.
        QCOMPARE(values.priceIsNet, priceIsNet == "1");
        QCOMPARE(values.acronym, QStringLiteral("Wartung"));
        QCOMPARE(values.quantity, *Currency::FromText(quantity));
        QCOMPARE(values.price, Currency::FromText(price));
        QCOMPARE(values.description, QStringLiteral("Beschreibung von Wartung"));
        QCOMPARE(values.unitId.toString(), QStringLiteral("U1"));
        QCOMPARE(DecimalOf(values.taxRate), 20 * Currency::Unit);

        QStringList columns;
        for (const auto& [column, value] : values.Columns())
            columns << column;
        // The order matters: the price is third, under the net or the gross column name, and the
        // check below picks it by that position.
        QCOMPARE(columns, QStringList({"EFFORT_ACRONYM", "EFFORT_QUANTITY", priceColumn, "EFFORT_DESCRIPTION",
                                       "TAXRATE_VALUE", "UNIT_ID"}));
        QCOMPARE(DecimalOf(values.Columns()[2].second), values.price->TenThousandths());

        // Only the price on the side named by the flag is filled in. The calculation is told which
        // side that is and has to work out the other one, the tax and the totals.
        EffortAmounts entered;
        entered.quantity = values.quantity;
        entered.taxRate = Currency::FromTenThousandths(DecimalOf(values.taxRate));
        (values.priceIsNet ? entered.priceNet : entered.priceGross) = *values.price;
        const std::optional<EffortAmounts> amounts = CalculateAmounts(entered, values.priceIsNet);
        // The calculation may return nothing, so this has to hold before the amounts are read.
        QVERIFY(amounts);
        QCOMPARE(amounts->priceNet, net);
        QCOMPARE(amounts->priceTax, tax);
        QCOMPARE(amounts->priceGross, gross);
        QCOMPARE(amounts->totalGrossPs, totalGross);
    }

    void aTemplateWithoutPriceGivesNone() {
        // Only the identifier and the name are given, so the other columns keep whatever the table
        // itself supplies.
        QCOMPARE(db->Exec("INSERT INTO DATA_EFFORTTEMPLATE (EFFORTTEMPLATE_ID, EFFORTTEMPLATE_ACRONYM) "
                          "VALUES ('T1', 'Leer')"),
                 QString());
        TEfforttemplates list;
        RowSet& rows = list.ClientDataSet();
        QVERIFY(rows.Locate("EFFORTTEMPLATE_ID", "T1"));
        const EffortTemplateValues values = EffortValuesFromTemplate(rows.Ref(*rows.CurrentRow()));
        // The table's defaults: net, quantity 1.
        QVERIFY(values.priceIsNet);
        QCOMPARE(values.quantity, Money("1"));
        QVERIFY(!values.price);
        // The price column is still listed, with a NULL value, so the positions of the columns do
        // not shift.
        QVERIFY(values.Columns()[2].second.isNull());
        QVERIFY(values.taxRate.isNull());
    }

    // Add and edit open the template window, delete asks by name; without a row only add works.
    void listActions() {
        QStringList opened;
        // The hook notes the identifier it is given instead of opening a window. It refers to the
        // local list of identifiers and therefore has to be removed before this function ends.
        TEfforttemplates::SetWindowHooks({.open = [&opened](const QString& id) {
            opened << id;
        }});
        Insert("T1", "Beratung");
        {
            TEfforttemplates list;
            QCOMPARE(list.Actions(), QList<QAction*>({list.ActionAdd(), list.ActionEdit(), list.ActionDelete()}));
            QCOMPARE(list.ActionEdit()->text(), QStringLiteral("&Bearbeiten"));
            list.ActionAdd()->trigger();
            list.ActionEdit()->trigger();
            // Adding passes an empty identifier, which means a new template; editing passes that
            // of the current row.
            QCOMPARE(opened, QStringList({QString(), "T1"}));
            QCOMPARE(list.RecordCount(), 1); // adding appends nothing to the list itself
            f->prompt.answers << IPrompt::Answer::Yes;
            list.ActionDelete()->trigger();
            QCOMPARE(f->prompt.questions,
                     QStringList({"Wollen Sie die Leistungsvorlage 'Beratung' wirklich löschen?"}));
            QCOMPARE(db->Count("DATA_EFFORTTEMPLATE"), 0);
            // The only row is gone, so the actions that need a current template switch themselves
            // off.
            QVERIFY(!list.ActionEdit()->isEnabled());
            QVERIFY(!list.ActionDelete()->isEnabled());
        }
        // The hooks are static and would outlast this test, still referring to its local variable.
        TEfforttemplates::SetWindowHooks({});
    }

    // A template is kept only when an effort made from it can be stored.
    void aTemplateWhoseEffortCannotBeStoredIsRefused() {
        AddRate("20", 1);
        TEfforttemplates list;
        TEfforttemplate record(nullptr, QString(), list);
        RowSet& rows = record.ClientDataSet();
        // 1000 * 100000 gives a net total of 100,000,000, just above the limit of 99,999,999.9999,
        // although quantity and price are each accepted when set.
        rows.SetDecimal("EFFORTTEMPLATE_QUANTITY", 1000 * Currency::Unit);
        rows.SetDecimal("EFFORTTEMPLATE_PRICE", 100000 * Currency::Unit);
        QVERIFY(!record.ExecuteSave());
        QCOMPARE(f->prompt.messages,
                 QStringList{"Der Betrag im Feld „Gesamt Netto“ ist zu groß: höchstens 99.999.999,9999."});
        QCOMPARE(db->Count("DATA_EFFORTTEMPLATE"), 0);
        // With 100 units the net total is 10,000,000 and fits. The same record can be saved after
        // the refusal, so the refused attempt must not have used it up.
        rows.SetDecimal("EFFORTTEMPLATE_QUANTITY", 100 * Currency::Unit);
        QVERIFY(record.ExecuteSave());
        QCOMPARE(db->Count("DATA_EFFORTTEMPLATE"), 1);
    }

    // The shared list follows the saved templates of every window.
    void sharedListFollowsSavedTemplates() {
        TEfforttemplates& shared = TEfforttemplates::GetInstance();
        // Reads this test's database first, so that the count taken next does not rest on rows
        // loaded earlier.
        shared.RefreshData(false);
        const int before = shared.RecordCount();
        TEfforttemplates other;
        TEfforttemplate record(nullptr, QString(), other);
        record.ClientDataSet().SetValue("EFFORTTEMPLATE_ACRONYM", "Neu");
        // The record belongs to the other list, so the shared one can learn of the new template
        // only through the announcement.
        QVERIFY(record.ExecuteSave());
        QCOMPARE(shared.RecordCount(), before + 1);
    }
};

// Supplies main with the application object that the lists' actions and the event handling rely
// on.
QTEST_MAIN(TestEfforttemplates)
#include "tst_efforttemplates.moc"
