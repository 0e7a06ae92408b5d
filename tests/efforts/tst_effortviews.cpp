#include "app/TFormMain.h"
#include "customers/TCustomers.h"
#include "customers/views/TFormCustomer.h"
#include "data/grid/TColorIconChoice.h"
#include "data/grid/TDBGridOlvesk.h"
#include "efforts/TEffort.h"
#include "efforts/TEfforts.h"
#include "efforts/views/TFormEffort.h"
#include "efforts/views/TFormEfforts.h"
#include "efforts/views/TFrameEfforts.h"
#include "tests/users/UserRows.h"

#include <QAction>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTabWidget>

namespace {
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");

template <class T> QList<T*> Windows() {
    QList<T*> windows;
    for (TChildFormBase* child : TFormMain::Instance()->Children())
        if (auto* window = qobject_cast<T*>(child))
            windows << window;
    return windows;
}

QString Amount(TEffort& effort, const char* field) {
    return Currency::FromTenThousandths(effort.ClientDataSet().AsDecimal(QString::fromLatin1(field))).Text();
}
} // namespace

class TestEffortViews : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<TFormMain> window;

    QAction* MainAction(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        window = std::make_unique<TFormMain>(); // before the connection, as in the program
        QVERIFY(DatabaseFixture::CreateAndConnect());
        window->EnableActions(true);
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        QString error;
        // Net 10.00 at 20 %, quantity 1, as the record stores it.
        const QString effort =
            QStringLiteral("('%1', '%1', 'C1', 20, 1, 10, 12, 2, 10, 12, 2, 12, 2, 1, '2026-03-15 10:00:00')");
        const bool ok = ExecuteBatch(
            TDatabase::GetInstance().Handle(),
            QStringLiteral("INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_ACTIVE, "
                           "COUNTRY_CODEISO2) VALUES ('C1', 'Huber', 1, 'AT');"
                           "INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) "
                           "VALUES (20, 'Normal', 1);"
                           "INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, TAXRATE_VALUE, "
                           "EFFORT_QUANTITY, EFFORT_PRICE_NET, EFFORT_PRICE_GROSS, EFFORT_PRICE_TAX, "
                           "EFFORT_TOTAL_NET, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_PS, "
                           "EFFORT_TOTAL_TAX_PS, EFFORT_TOTAL_CALC_TYPE, EFFORT_DATECREATED) VALUES %1, %2;")
                .arg(effort.arg("E1"), effort.arg("E2")),
            {}, &error);
        QVERIFY2(ok, qPrintable(error));
        TCustomers::GetInstance().RefreshData(false);
    }
    void cleanup() {
        window.reset();
        f.reset();
    }

    // F7 opens the whole list: every row in its state's colour, a selected one darker, and the sums.
    void listWindowShowsStateColours() {
        MainAction("ActionEffortsShow")->trigger();
        QCOMPARE(Windows<TFormEfforts>().size(), 1);
        TFrameEfforts& frame = *Windows<TFormEfforts>().first()->Frame();
        QCOMPARE(frame.Efforts().RecordCount(), 2);
        const RowSet& rows = frame.Efforts().ClientDataSet();
        const QVariant stored = rows.ValueAt(0, rows.FieldIndex(QStringLiteral("EFFORTSTATE_COLOR")));
        QVERIFY(!stored.isNull());
        const QColor color = TColorIconChoice::StoredColor(stored.toLongLong());
        QCOMPARE(frame.RowColor(0, false), color);
        QCOMPARE(frame.RowColor(0, true), TFrameTemplateStandardList::DarkenForSelection(color, -80));
        QCOMPARE(frame.FindColumn(QStringLiteral("EFFORTSTATE_ICON")), 0);
        QCOMPARE(frame.FindColumn(QStringLiteral("INVOICE_ACRONYM")), 20);
        QVERIFY2(frame.SumNet()->text().contains(QStringLiteral("Gesamtsumme Netto: 20")),
                 qPrintable(frame.SumNet()->text()));
        QVERIFY2(frame.SumGross()->text().contains(QStringLiteral("Gesamtsumme Brutto: 24")),
                 qPrintable(frame.SumGross()->text()));
        QVERIFY(!frame.StateFilterActions().isEmpty());
        QVERIFY(!frame.Efforts().ActionPutOnInvoice()->isEnabled());

        // A customer's list leaves out its customer's columns.
        TFrameEfforts customer(nullptr, QString(), QStringLiteral("C1"));
        QVERIFY(customer.Grid()->isColumnHidden(customer.FindColumn(QStringLiteral("CUSTOMER_ACRONYM"))));
        QVERIFY(!customer.Grid()->isColumnHidden(customer.FindColumn(QStringLiteral("INVOICE_NUMBER"))));
    }

    void datePickersKeepBeginBeforeEnd_data() {
        QTest::addColumn<bool>("changeBegin");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("begin");
        QTest::addColumn<QDate>("end");
        QTest::newRow("begin after end") << true << QDate(2026, 5, 1) << QDate(2026, 5, 1) << QDate(2026, 5, 1);
        QTest::newRow("begin inside") << true << QDate(2026, 3, 10) << QDate(2026, 3, 10) << QDate(2026, 4, 1);
        QTest::newRow("end before begin") << false << QDate(2026, 2, 1) << QDate(2026, 2, 1) << QDate(2026, 2, 1);
        QTest::newRow("end inside") << false << QDate(2026, 3, 20) << QDate(2026, 3, 1) << QDate(2026, 3, 20);
    }
    void datePickersKeepBeginBeforeEnd() {
        QFETCH(bool, changeBegin);
        QFETCH(QDate, date);
        QFETCH(QDate, begin);
        QFETCH(QDate, end);
        TFrameEfforts frame(nullptr, QString(), QString());
        QCOMPARE(frame.DateEnd()->date(), QDate::currentDate());
        QCOMPARE(frame.DateBegin()->date(), QDate::currentDate().addMonths(-1));
        frame.DateBegin()->setDate(QDate(2026, 3, 1));
        frame.DateEnd()->setDate(QDate(2026, 4, 1));
        (changeBegin ? frame.DateBegin() : frame.DateEnd())->setDate(date);
        QCOMPARE(frame.DateBegin()->date(), begin);
        QCOMPARE(frame.DateEnd()->date(), end);
        QCOMPARE(frame.Efforts().DateBegin(), begin);
        QCOMPARE(frame.Efforts().DateEnd(), end);
    }

    // Quantity and prices recalculate the totals at once; the caption and the save follow.
    void editingRecalculates_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("net");
        QTest::addColumn<QString>("priceNet");
        QTest::addColumn<QString>("totalNet");
        QTest::addColumn<QString>("totalGross");
        QTest::newRow("quantity") << "EFFORT_QUANTITY"
                                  << "3" << true << "10.0000"
                                  << "30.0000"
                                  << "36.0000";
        QTest::newRow("net price") << "EFFORT_PRICE_NET"
                                   << "50" << true << "50.0000"
                                   << "50.0000"
                                   << "60.0000";
        QTest::newRow("gross price") << "EFFORT_PRICE_GROSS"
                                     << "24" << false << "20.0000"
                                     << "20.0000"
                                     << "24.0000";
    }
    void editingRecalculates() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, net);
        QFETCH(QString, priceNet);
        QFETCH(QString, totalNet);
        QFETCH(QString, totalGross);
        TEfforts::WindowHooks().show(QStringLiteral("E1"), QStringLiteral("C1"), QString());
        TEfforts::WindowHooks().show(QStringLiteral("E1"), QStringLiteral("C1"), QString());
        QCOMPARE(Windows<TFormEffort>().size(), 1); // the second opening finds the first window
        TFormEffort& form = *Windows<TFormEffort>().first();
        QCOMPARE(form.windowTitle(), QStringLiteral("Leistung: [E1]"));
        QVERIFY(!form.ActionSave()->isEnabled());
        QSignalSpy saveEnabled(&form, &TChildFormBase::SaveEnabled);

        auto* box = form.findChild<QDoubleSpinBox*>(QStringLiteral("Spin_") + field);
        QVERIFY(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Return);
        TEffort& effort = form.Effort();
        QCOMPARE(effort.PriceIsNet(), net);
        QCOMPARE(Amount(effort, "EFFORT_PRICE_NET"), priceNet);
        QCOMPARE(Amount(effort, "EFFORT_TOTAL_NET"), totalNet);
        QCOMPARE(Amount(effort, "EFFORT_TOTAL_GROSS_PS"), totalGross);
        QCOMPARE(form.findChild<QDoubleSpinBox*>(QStringLiteral("Spin_EFFORT_TOTAL_NET"))->value(),
                 totalNet.toDouble());
        QCOMPARE(form.windowTitle(), QStringLiteral("Leistung: [E1]*"));
        QVERIFY(form.ActionSave()->isEnabled());
        QVERIFY(!saveEnabled.isEmpty() && saveEnabled.last().first().toBool());

        form.ActionSave()->trigger();
        QCOMPARE(form.windowTitle(), QStringLiteral("Leistung: [E1]"));
        TEffort stored(nullptr, QString(), QString(), QStringLiteral("E1"));
        QCOMPARE(Amount(stored, "EFFORT_TOTAL_NET"), totalNet);
    }

    // The customer window lists the customer's efforts on its efforts and invoices page.
    void customerWindowListsItsEfforts() {
        TFormCustomer form(QStringLiteral("C1"), QString());
        QVERIFY(!form.Efforts());
        form.Tabs()->setCurrentIndex(TFormCustomer::PageEffortsInvoices);
        QVERIFY(form.Efforts());
        QCOMPARE(form.Efforts()->Efforts().RecordCount(), 2);
        QCOMPARE(form.Efforts()->Efforts().CustomerId(), QStringLiteral("C1"));
        QVERIFY(form.Efforts()->Grid()->isColumnHidden(form.Efforts()->FindColumn(QStringLiteral("CUSTOMER_UID"))));
    }

    // "Leistung" of the main window's new menu opens a new effort every time.
    void newEffortFromMainWindow() {
        MainAction("ActionEffortAdd")->trigger();
        MainAction("ActionEffortAdd")->trigger();
        const QList<TFormEffort*> windows = Windows<TFormEffort>();
        QCOMPARE(windows.size(), 2);
        TFormEffort& form = *windows.first();
        QVERIFY(form.Effort().NewRecordPending);
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("Leistung: [Neue Leistung")));
        QVERIFY(form.windowTitle().endsWith('*'));
        QVERIFY(form.findChild<QWidget*>(QStringLiteral("Combo_CUSTOMER_ID"))->isEnabled());
        QVERIFY(!form.findChild<QLabel*>(QStringLiteral("LabelEffortId"))->text().isEmpty());
    }
};

QTEST_MAIN(TestEffortViews)
#include "tst_effortviews.moc"
