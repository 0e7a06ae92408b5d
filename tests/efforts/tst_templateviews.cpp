/*
 * Drives the effort template list, its edit window and the customer grid as real widgets, and
 * checks both what they show and what reaches the database. init() builds a new fixture and main
 * window for each test function and data row, inserts three templates and two customers, then
 * reloads the shared TEfforttemplates list. The tests type, click or send drag events and compare
 * the outcome with direct SQL reads. Closing a window with unsaved input asks through the
 * fixture's prompt, so a test queues its answer beforehand. cleanup() lifts the text filter before
 * window and fixture go.
 */
#include "app/TFormMain.h"
#include "customers/TCustomers.h"
#include "customers/views/TFrameCustomers.h"
#include "data/grid/TDBGridOlvesk.h"
#include "efforts/TEffort.h"
#include "efforts/TEfforttemplates.h"
#include "efforts/views/TFormEfforttemplate.h"
#include "efforts/views/TFrameEfforttemplates.h"
#include "tests/support/DatabaseFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {
const QString Net = QStringLiteral("T0000000-0000-4000-8000-000000000001");
const QString Gross = QStringLiteral("T0000000-0000-4000-8000-000000000002");

// Walks the data set with First() and Next(), so the current record moves; a test that needs a
// certain row has to locate it afterwards. The names are sorted so that comparisons do not depend
// on the order of the list.
QStringList Names(TFrameEfforttemplates& frame) {
    QStringList names;
    RowSet& rows = frame.Templates().ClientDataSet();
    for (bool more = rows.First(); more; more = rows.Next())
        names << rows.AsString("EFFORTTEMPLATE_ACRONYM");
    names.sort();
    return names;
}

// Asks the database itself, not the list in memory, and so shows what was really stored.
QVariant Value(const QString& sql) {
    return QueryValue(TDatabase::GetInstance().Handle(), sql);
}

// The decimal is read in ten-thousandths, which is why the expected amounts are written with four
// places, as in "50.0000".
QString Amount(RowSet& rows, const char* field) {
    return Currency::FromTenThousandths(rows.AsDecimal(QString::fromLatin1(field))).Text();
}
} // namespace

class TestTemplateViews : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<TFormMain> window;

    // Drags the templates onto the row of the customer list.
    static void Drop(TFrameCustomers& customers, int row, const QStringList& templateIds) {
        // The drag events hold a plain pointer to this data, so it has to live until the drop has
        // been handled.
        std::unique_ptr<QMimeData> data(TFrameEfforttemplates::MakeDragData(templateIds));
        // An item view gets its drag events on the viewport, and visualRect() gives viewport
        // coordinates too, so the point needs no conversion.
        QWidget* target = customers.Grid()->viewport();
        const QPoint at = customers.Grid()->visualRect(customers.Grid()->model()->index(row, 1)).center();
        // Enter, move and drop follow in the order of a real drag. sendEvent() delivers at once,
        // so the work of the drop is done when this helper returns.
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QVERIFY(move.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        window = std::make_unique<TFormMain>(); // registers the views, as in the program
        QVERIFY(DatabaseFixture::CreateAndConnect());
        QString error;
        // Templates already in the database are deleted first, so the tests can count on exactly
        // three. The default tax rate of 20 is what the expected net and gross amounts rest on.
        const bool ok = ExecuteBatch(
            TDatabase::GetInstance().Handle(),
            QStringLiteral(
                "DELETE FROM DATA_EFFORTTEMPLATE;"
                "INSERT OR REPLACE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) "
                "VALUES (20, 'Normal', 1);"
                "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_CITY, CUSTOMER_ACTIVE, "
                "COUNTRY_CODEISO2) VALUES ('C1', 'Huber', 'Wien', 1, 'AT'), ('C2', 'Muster AG', 'Graz', 1, 'AT');"
                "INSERT INTO DATA_EFFORTTEMPLATE (EFFORTTEMPLATE_ID, EFFORTTEMPLATE_ACRONYM, EFFORTTEMPLATE_PRICE, "
                "EFFORTTEMPLATE_PRICEISNET, EFFORTTEMPLATE_QUANTITY, EFFORTTEMPLATE_DESCRIPTION, TAXRATE_VALUE) "
                "VALUES ('%1', 'Wartung Server', 50, 1, 3, 'Monatlich', 20), "
                "('%2', 'Schulung', 120, 0, 1, 'Halbtags', 20), "
                "('T3', 'Server einrichten', 80, 1, 1, '', 20);")
                .arg(Net, Gross),
            {}, &error);
        QVERIFY2(ok, qPrintable(error));
        // The list is a singleton and may still hold rows read earlier; without the reload the
        // tests would not see the templates just inserted.
        TEfforttemplates::GetInstance().RefreshData(false);
    }
    void cleanup() {
        // The singleton outlives the test function, so a filter text left in it would hide
        // templates from the next one.
        TEfforttemplates::GetInstance().FilterByText(QString());
        window.reset();
        f.reset();
    }

    // The docked list shows name and price and narrows by name 300 ms after the typing stops.
    void dockedListFiltersByText() {
        TFrameEfforttemplates frame;
        frame.SetCompact();
        QStringList visible;
        for (int column = 0; column < frame.Grid()->model()->columnCount(); ++column)
            if (!frame.Grid()->isColumnHidden(column))
                visible << frame.Grid()->FieldNameOfColumn(column);
        QCOMPARE(visible, (QStringList{"EFFORTTEMPLATE_ACRONYM", "EFFORTTEMPLATE_PRICE"}));
        QCOMPARE(Names(frame), (QStringList{"Schulung", "Server einrichten", "Wartung Server"}));

        // Typed in capitals, yet it must find "Server einrichten" and "Wartung Server": case does
        // not count, and the text may stand anywhere in the name.
        QTest::keyClicks(frame.FilterBox(), "SERVER");
        QVERIFY(frame.FilterTimer()->isActive());
        // Still three records, because typing only starts the timer.
        QCOMPARE(frame.Templates().RecordCount(), 3);
        // Retries while the event loop runs, since the timer can fire only there; a plain
        // comparison would come too early.
        QTRY_COMPARE(Names(frame), (QStringList{"Server einrichten", "Wartung Server"}));
        QVERIFY(!frame.FilterTimer()->isActive());

        // The filter button lets every template through and locks the box.
        frame.FilterAction()->setChecked(false);
        QCOMPARE(frame.Templates().RecordCount(), 3);
        QVERIFY(!frame.FilterBox()->isEnabled());
        frame.FilterAction()->setChecked(true);
        // The typed text survives switching the filter off, so switching it on again gives the
        // same two names.
        QCOMPARE(Names(frame), (QStringList{"Server einrichten", "Wartung Server"}));

        // Enter filters at once and empties the box, which lifts the filter again.
        frame.FilterBox()->setText("schul");
        QTest::keyClick(frame.FilterBox(), Qt::Key_Return);
        QVERIFY(frame.FilterBox()->text().isEmpty());
        // "schul" matches one template only, so a count of three shows that the filter was lifted
        // along with the text.
        QTRY_COMPARE(frame.Templates().RecordCount(), 3);
    }

    // A new template typed into the window is stored with its values once saved.
    void windowSavesNewTemplate() {
        // An empty id stands for a new template. The star at the end of the title marks it as
        // unsaved until the save action has run.
        TFormEfforttemplate form{QString()};
        QVERIFY(form.windowTitle().endsWith("*"));
        auto* name = form.findChild<QLineEdit*>("Edit_EFFORTTEMPLATE_ACRONYM");
        name->clear();
        QTest::keyClicks(name, "Beratung");
        QCOMPARE(form.windowTitle(), QStringLiteral("Leistungsvorlage: [Beratung]*"));
        form.findChild<QDoubleSpinBox*>("Edit_EFFORTTEMPLATE_PRICE")->setValue(90);
        auto* quantity = form.findChild<QDoubleSpinBox*>("Edit_EFFORTTEMPLATE_QUANTITY");
        QCOMPARE(quantity->minimum(), 1.0);
        quantity->setValue(2);
        QVERIFY(form.findChild<QRadioButton*>("RadioNet")->isChecked());
        // A new template starts as net. Clicking gross must store 0 in EFFORTTEMPLATE_PRICEISNET,
        // which is checked below.
        form.findChild<QRadioButton*>("RadioGross")->click();
        QVERIFY(form.ActionSave()->isEnabled());
        form.ActionSave()->trigger();
        QCOMPARE(form.windowTitle(), QStringLiteral("Leistungsvorlage: [Beratung]"));
        QVERIFY(!form.ActionSave()->isEnabled());

        const QString where = QStringLiteral(" FROM DATA_EFFORTTEMPLATE WHERE EFFORTTEMPLATE_ACRONYM = 'Beratung'");
        QCOMPARE(Value("SELECT EFFORTTEMPLATE_ID" + where).toString(), form.TemplateId());
        QCOMPARE(Value("SELECT EFFORTTEMPLATE_PRICE" + where).toDouble(), 90.0);
        QCOMPARE(Value("SELECT EFFORTTEMPLATE_QUANTITY" + where).toDouble(), 2.0);
        QCOMPARE(Value("SELECT EFFORTTEMPLATE_PRICEISNET" + where).toInt(), 0);
        // No tax rate was entered in the window; 20 is the rate that init() marks as default.
        QCOMPARE(Value("SELECT TAXRATE_VALUE" + where).toDouble(), 20.0);
        // The list sees it too.
        QVERIFY(TEfforttemplates::GetInstance().ClientDataSet().Locate("EFFORTTEMPLATE_ID", form.TemplateId()));
    }

    // The list's edit opens one window per template; add opens a new one each time.
    void listOpensTemplateWindows() {
        const auto windows = [this] {
            int count = 0;
            // Counts the main window's children that are template windows; the comparison adds 1
            // for a match and 0 for any other child.
            for (TChildFormBase* child : window->Children())
                count += qobject_cast<TFormEfforttemplate*>(child) != nullptr;
            return count;
        };
        TEfforttemplates& list = TEfforttemplates::GetInstance();
        // Makes this template the current record, which is the one the edit action opens.
        QVERIFY(list.ClientDataSet().Locate("EFFORTTEMPLATE_ID", Net));
        list.ActionEdit()->trigger();
        list.ActionEdit()->trigger();
        QCOMPARE(windows(), 1);
        list.ActionAdd()->trigger();
        QCOMPARE(windows(), 2);
        f->prompt.answers << IPrompt::Answer::No; // the new template is not kept
        window->CloseAllChildren();
        QCOMPARE(windows(), 0);
    }

    // Closing without saving leaves the list as it was.
    void windowClosedWithoutSaving() {
        const int before = TEfforttemplates::GetInstance().RecordCount();
        auto* form = new TFormEfforttemplate(QString());
        QTest::keyClicks(form->findChild<QLineEdit*>("Edit_EFFORTTEMPLATE_ACRONYM"), "Verworfen");
        // Queued before close(), which asks about the unsaved name while it runs.
        f->prompt.answers << IPrompt::Answer::No;
        QVERIFY(form->close());
        delete form;
        // Counted after the window is destroyed, so neither closing nor destruction may have added
        // a record, in the list or in the table.
        QCOMPARE(TEfforttemplates::GetInstance().RecordCount(), before);
        QCOMPARE(Value("SELECT count(*) FROM DATA_EFFORTTEMPLATE").toInt(), before);
    }

    void dropCreatesEfforts_data() {
        QTest::addColumn<QString>("templateId");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("gross");
        // At 20 percent tax, 50 net gives 50 * 1.2 = 60 gross. The gross template runs the other
        // way: 120 / 1.2 = 100 net.
        QTest::newRow("net") << Net << "3.0000"
                             << "50.0000"
                             << "60.0000";
        QTest::newRow("gross") << Gross << "1.0000"
                               << "100.0000"
                               << "120.0000";
    }
    // A template dropped onto a customer row makes an effort of that customer with no invoice.
    void dropCreatesEfforts() {
        QFETCH(QString, templateId);
        QFETCH(QString, quantity);
        QFETCH(QString, net);
        QFETCH(QString, gross);
        TFrameCustomers customers;
        customers.resize(600, 300);
        customers.show();
        // The grid must be on screen and laid out before Drop() asks for the position of a row.
        QVERIFY(QTest::qWaitForWindowExposed(&customers));
        const RowSet& rows = customers.Customers().ClientDataSet();
        int row = 0;
        // Looks the customer up by id, because the sort order of the list is not fixed here. The
        // search ends only because init() inserted C2. The row found serves as the grid row too.
        while (rows.ValueAt(row, rows.FieldIndex("CUSTOMER_ID")).toString() != "C2")
            ++row;
        Drop(customers, row, {templateId});

        QCOMPARE(Value("SELECT count(*) FROM DATA_EFFORT").toInt(), 1);
        TEffort effort(nullptr, {}, {}, Value("SELECT EFFORT_ID FROM DATA_EFFORT").toString());
        RowSet& record = effort.ClientDataSet();
        QCOMPARE(record.AsString("CUSTOMER_ID"), QStringLiteral("C2"));
        QVERIFY(record.Value("INVOICE_ID").isNull() || record.AsString("INVOICE_ID").isEmpty());
        QCOMPARE(Amount(record, "EFFORT_QUANTITY"), quantity);
        QCOMPARE(Amount(record, "EFFORT_PRICE_NET"), net);
        QCOMPARE(Amount(record, "EFFORT_PRICE_GROSS"), gross);
        QCOMPARE(record.AsString("EFFORT_ACRONYM"),
                 Value(QStringLiteral("SELECT EFFORTTEMPLATE_ACRONYM FROM DATA_EFFORTTEMPLATE WHERE "
                                      "EFFORTTEMPLATE_ID = '%1'")
                           .arg(templateId))
                     .toString());
    }

    // Several selected templates make one effort each.
    void dropOfSeveralTemplates() {
        TFrameEfforttemplates templates;
        templates.resize(600, 300);
        templates.show();
        QVERIFY(QTest::qWaitForWindowExposed(&templates));
        QItemSelectionModel* selection = templates.Grid()->selectionModel();
        // Drops any selection the frame made when it opened, so that exactly the two rows below
        // are selected.
        selection->clearSelection();
        for (int row = 0; row < 2; ++row)
            selection->select(templates.Grid()->model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QStringList ids = templates.SelectedTemplateIds();
        QCOMPARE(ids.size(), 2);
        // Calls the creation directly, without a drag; the result is the number of efforts made.
        QCOMPARE(TFrameEfforttemplates::CreateEfforts(ids, "C1"), 2);
        QCOMPARE(Value("SELECT count(*) FROM DATA_EFFORT WHERE CUSTOMER_ID = 'C1' AND INVOICE_ID IS NULL").toInt(), 2);
    }
};

QTEST_MAIN(TestTemplateViews)
#include "tst_templateviews.moc"
