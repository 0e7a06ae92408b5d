/*
 * Drives the effort lists, effort windows and the customer window through their real widgets and
 * checks what they show against what the database holds. Each test starts from a new fixture with
 * customer C1 and two equal efforts, E1 and E2, adds rows by SQL where it needs more, then
 * triggers actions, types keys or hands over drag data. Results are read back twice where it
 * matters: from the widget or list, and from the stored record. Questions to the user are answered
 * from a queue in the fixture, which has to be filled before the call that asks. Lists, settings
 * and window hooks reached through static calls outlive a single object, so rows written by SQL
 * need a refresh and hooks need resetting.
 */
#include "app/TFormMain.h"
#include "app/Views.h"
#include "customers/TCustomers.h"
#include "customers/views/TFormCustomer.h"
#include "data/TSettingDB.h"
#include "data/grid/TColorIconChoice.h"
#include "data/grid/TDBGridOlvesk.h"
#include "efforts/TEffort.h"
#include "efforts/TEffortOrphans.h"
#include "efforts/TEfforts.h"
#include "efforts/TEfforttemplates.h"
#include "efforts/views/TFormEffort.h"
#include "efforts/views/TFormEfforts.h"
#include "efforts/views/TFrameEfforts.h"
#include "efforts/views/TFrameEfforttemplates.h"
#include "invoicing/TInvoices.h"
#include "tests/support/ChildWindows.h"
#include "tests/users/UserRows.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTabWidget>

namespace {
// Id of the user that init() adds; AddInvoices() writes the same id into the company row's
// AUTHENTICATION_ID.
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");

// Gives a decimal field as text with four places, so the tests compare exact strings such as
// "36.0000" and no floating-point rounding enters.
QString Amount(TEffort& effort, const char* field) {
    return Currency::FromTenThousandths(effort.ClientDataSet().AsDecimal(QString::fromLatin1(field))).Text();
}
} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of a
// _data function, so no test may count on what another one left behind.
class TestEffortViews : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Declared after the fixture, so that it is also destroyed before it should cleanup() not have
    // run.
    std::unique_ptr<TFormMain> window;

    // The name has to be the action's objectName; findChild gives null for any other.
    QAction* MainAction(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }

    // Runs a batch of statements without parameters. A failing statement marks the current test as
    // failed and prints the database's message, but QVERIFY2 returns from this helper only, so the
    // calling test carries on.
    void Exec(const QString& sql) {
        QString error;
        QVERIFY2(ExecuteBatch(TDatabase::GetInstance().Handle(), sql, {}, &error), qPrintable(error));
    }
    // R1 open and R2 concluded, both of Huber; E2 lies on R2; Maier has no efforts.
    void AddInvoices() {
        // Rows go in from parent to child: company, cost centre, invoices, then the link from E2.
        // What sets the two invoices apart is INVOICE_NUMBER: NULL for the open R1, '2026-1' for
        // the concluded R2. Customer C1 and effort E2 must already be there from init().
        Exec(QStringLiteral(
                 "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_ACTIVE, COUNTRY_CODEISO2) "
                 "VALUES ('C2', 'Maier', 1, 'AT');"
                 "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID) "
                 "VALUES ('CO', 'Firma', 'AT', '%1');"
                 "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COMPANY_ID) VALUES ('CC', 'CO');"
                 "INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, CUSTOMER_ID, INVOICE_NUMBER, COSTCENTER_ID, "
                 "CURRENCY_ID) VALUES ('R1', 'Offen', 'C1', NULL, 'CC', 'EUR'), ('R2', 'Fertig', 'C1', '2026-1', 'CC', "
                 "'EUR');"
                 "UPDATE DATA_EFFORT SET INVOICE_ID = 'R2' WHERE EFFORT_ID = 'E2';")
                 .arg(Anna));
    }
    // Reads customer and invoice straight from the table, past the lists under test, as
    // "customer/invoice". In SQL a NULL on either side of || makes the whole result NULL, hence
    // the IFNULL: an effort of C2 without an invoice gives "C2/".
    QString InvoiceOf(const char* effortId) {
        return QueryValue(TDatabase::GetInstance().Handle(),
                          QStringLiteral("SELECT IFNULL(CUSTOMER_ID, '') || '/' || IFNULL(INVOICE_ID, '') FROM "
                                         "DATA_EFFORT WHERE EFFORT_ID = :EFFORT_ID"),
                          {{QStringLiteral("EFFORT_ID"), QString::fromLatin1(effortId)}})
            .toString();
    }

private slots:
    // The steps depend on each other: the tables must exist before the user and the rows are
    // added, and the customers are reread last.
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
        // The effort pattern uses %1 twice, so id and acronym are the same and E1's window title
        // reads "Leistung: [E1]". Price and total agree because the quantity is 1: net 10, tax 2,
        // gross 12. INSERT OR IGNORE keeps a 20 % rate that the new database may already hold.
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
        // The customer was inserted by SQL, past this shared list, so the list has to read the
        // table again to know C1.
        TCustomers::GetInstance().RefreshData(false);
    }
    // Takes things down in the reverse order of init(): the window goes while the fixture it was
    // used with still exists.
    void cleanup() {
        // The hook set in putOnInvoiceAndShowIt() refers to a local variable of that test.
        // Clearing it here also covers a test that stopped halfway at a failed check.
        TInvoices::SetWindowHooks({});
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
        // The expected colour comes from the row itself, so the test holds whatever colour the
        // state has been given, provided there is one.
        const QVariant stored = rows.ValueAt(0, rows.FieldIndex(QStringLiteral("EFFORTSTATE_COLOR")));
        QVERIFY(!stored.isNull());
        const QColor color = TColorIconChoice::StoredColor(stored.toLongLong());
        QCOMPARE(frame.RowColor(0, false), color);
        QCOMPARE(frame.RowColor(0, true), TFrameTemplateStandardList::DarkenForSelection(color, -80));
        // The text stays readable on the darker colour of a selected row.
        {
            // initStyleOption() is protected in Qt's delegates; the subclass opens it up, so the
            // colours can be checked as the delegate would hand them to painting, without
            // comparing pixels.
            struct Cell : GridDelegate {
                using GridDelegate::GridDelegate;
                QStyleOptionViewItem Of(const QModelIndex& index, bool selected) const {
                    QStyleOptionViewItem option;
                    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
                    initStyleOption(&option, index);
                    return option;
                }
            } cell(frame.Grid());
            const QModelIndex index = frame.Grid()->model()->index(0, 3);
            for (const bool selected : {false, true}) {
                const QStyleOptionViewItem option = cell.Of(index, selected);
                const QColor back = option.backgroundBrush.color(), text = option.palette.color(QPalette::Text);
                // Weighted brightness from 0 to 255, as the weights add up to 1000. Pure red gives
                // 299 * 255 / 1000 = 76: white text at 255 is 179 away and passes the limit of
                // 100, black text at 0 is only 76 away and fails.
                const auto brightness = [](const QColor& c) {
                    return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000;
                };
                QVERIFY2(std::abs(brightness(back) - brightness(text)) >= 100,
                         qPrintable(QStringLiteral("%1 on %2").arg(text.name(), back.name())));
            }
        }
        // These two positions are fixed expectations; a column inserted before INVOICE_ACRONYM
        // shifts the 20.
        QCOMPARE(frame.FindColumn(QStringLiteral("EFFORTSTATE_ICON")), 0);
        QCOMPARE(frame.FindColumn(QStringLiteral("INVOICE_ACRONYM")), 20);
        // Two efforts of 10 net and 12 gross each make 20 and 24. Only the start of each number is
        // compared, so decimals and currency may follow.
        QVERIFY2(frame.SumNet()->text().contains(QStringLiteral("Gesamtsumme Netto: 20")),
                 qPrintable(frame.SumNet()->text()));
        QVERIFY2(frame.SumGross()->text().contains(QStringLiteral("Gesamtsumme Brutto: 24")),
                 qPrintable(frame.SumGross()->text()));
        QVERIFY(!frame.StateFilterActions().isEmpty());
        // init() adds no invoice, so there is none the effort could be put on.
        QVERIFY(!frame.Efforts().ActionPutOnInvoice()->isEnabled());

        // A click on a column title sorts by it, descending first, then ascending.
        const int name = frame.FindColumn(QStringLiteral("EFFORT_ACRONYM"));
        // The grid counts its columns and the row set its fields, so each needs its own lookup.
        // rows is a reference to the list's own data and therefore shows the new order after each
        // click.
        const int nameField = rows.FieldIndex(QStringLiteral("EFFORT_ACRONYM"));
        emit frame.Grid()->horizontalHeader()->sectionClicked(name);
        QCOMPARE(rows.ValueAt(0, nameField).toString(), QStringLiteral("E2"));
        emit frame.Grid()->horizontalHeader()->sectionClicked(name);
        QCOMPARE(rows.ValueAt(0, nameField).toString(), QStringLiteral("E1"));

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
        // All rows start from 1 March to 1 April 2026. A begin of 1 May lies past that end and
        // pulls the end along to 1 May; a begin of 10 March lies inside and leaves the end alone.
        // The last two rows do the same from the other side.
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
        // A new frame covers the month up to today. Both sides are computed from the current date,
        // so a run across midnight could see two different days.
        QCOMPARE(frame.DateEnd()->date(), QDate::currentDate());
        QCOMPARE(frame.DateBegin()->date(), QDate::currentDate().addMonths(-1));
        // Gives the same starting range whatever today is: if this begin lies past the current
        // end, the end moves with it, and the next line then sets the end without touching the
        // begin.
        frame.DateBegin()->setDate(QDate(2026, 3, 1));
        frame.DateEnd()->setDate(QDate(2026, 4, 1));
        (changeBegin ? frame.DateBegin() : frame.DateEnd())->setDate(date);
        QCOMPARE(frame.DateBegin()->date(), begin);
        QCOMPARE(frame.DateEnd()->date(), end);
        // The list must have received the corrected range as well, not just the two pickers.
        QCOMPARE(frame.Efforts().DateBegin(), begin);
        QCOMPARE(frame.Efforts().DateEnd(), end);
    }

    // Quantity and prices recalculate the totals at once; the caption and the save follow.
    void editingRecalculates_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // Expected answer of PriceIsNet() after typing: whether the net price is the one the other
        // amounts are worked out from.
        QTest::addColumn<bool>("net");
        QTest::addColumn<QString>("priceNet");
        QTest::addColumn<QString>("totalNet");
        QTest::addColumn<QString>("totalGross");
        // Three times 10 net is 30, and 20 % on top makes 36; the unit price stays at 10.
        QTest::newRow("quantity") << "EFFORT_QUANTITY"
                                  << "3" << true << "10.0000"
                                  << "30.0000"
                                  << "36.0000";
        QTest::newRow("net price") << "EFFORT_PRICE_NET"
                                   << "50" << true << "50.0000"
                                   << "50.0000"
                                   << "60.0000";
        // Typing a gross price turns the calculation round: 24 / 1.20 gives 20 net, and
        // PriceIsNet() becomes false.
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
        // Attached before the typing, since a spy records only what is emitted after it was made.
        QSignalSpy saveEnabled(&form, &TChildFormBase::SaveEnabled);

        // Spin boxes are named "Spin_" plus the database field, so the field in the data row also
        // finds its widget.
        auto* box = form.findChild<QDoubleSpinBox*>(QStringLiteral("Spin_") + field);
        QVERIFY(box);
        box->setFocus();
        // Selecting first makes the typed digits replace the old value; otherwise they would be
        // added to the text already there. Return then finishes the entry.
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
        // The signal may come several times during typing; the last one counts and must say that
        // saving is possible.
        QVERIFY(!saveEnabled.isEmpty() && saveEnabled.last().first().toBool());

        form.ActionSave()->trigger();
        QCOMPARE(form.windowTitle(), QStringLiteral("Leistung: [E1]"));
        // A second object for the same id shows that the new total reached the database and not
        // just the open form.
        TEffort stored(nullptr, QString(), QString(), QStringLiteral("E1"));
        QCOMPARE(Amount(stored, "EFFORT_TOTAL_NET"), totalNet);
    }

    // A price still being typed is saved as shown: Ctrl+S does not wait for the field to be left.
    void typedPriceIsSavedWithoutLeavingTheField() {
        TEfforts::WindowHooks().show(QStringLiteral("E1"), QStringLiteral("C1"), QString());
        TFormEffort& form = *Windows<TFormEffort>().first();
        auto* price = form.findChild<QDoubleSpinBox*>(QStringLiteral("Spin_EFFORT_PRICE_NET"));
        price->setFocus();
        price->selectAll();
        // Unlike in editingRecalculates(), no Return follows and the focus stays, so the entry is
        // still open when Save() runs.
        QTest::keyClicks(price, QStringLiteral("90"));
        form.Save(); // what Ctrl+S reaches through the main window's save

        TEffort stored(nullptr, QString(), QString(), QStringLiteral("E1"));
        QCOMPARE(Amount(stored, "EFFORT_PRICE_NET"), QStringLiteral("90.0000"));
        // With quantity 1 the total equals the price, so a total still at 10 would mean the price
        // was stored without recalculating.
        QCOMPARE(Amount(stored, "EFFORT_TOTAL_NET"), QStringLiteral("90.0000"));
    }

    // An existing customer's window opens on its efforts and invoices page.
    void customerWindowListsItsEfforts() {
        TFormCustomer form(QStringLiteral("C1"), QString());
        QVERIFY(!form.Efforts()); // made when the page is first shown
        // Showing the window is what creates the efforts frame, so the checks on it can only come
        // after this.
        form.show();
        QCOMPARE(form.Tabs()->currentIndex(), int(TFormCustomer::PageEffortsInvoices));
        QVERIFY(form.Efforts());
        QCOMPARE(form.Efforts()->Efforts().RecordCount(), 2);
        QCOMPARE(form.Efforts()->Efforts().CustomerId(), QStringLiteral("C1"));
        QVERIFY(form.Efforts()->Grid()->isColumnHidden(form.Efforts()->FindColumn(QStringLiteral("CUSTOMER_UID"))));
    }

    // The put-on-invoice menu offers the open invoices of the current effort's customer (the list
    // has none) and puts the effort on the one chosen; then it offers none, and "&Rechnung
    // anzeigen" shows that invoice through the invoice windows.
    void putOnInvoiceAndShowIt() {
        AddInvoices();
        // Needs AddInvoices() first, for customer C2 and cost centre CC. R3 is open but belongs to
        // Maier and must stay out of the menu; R4 is a second open invoice of Huber. The first
        // update dates all invoices 20 March, the next moves R4 to 21 March, which fixes both
        // captions and their order.
        Exec(QStringLiteral("INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, CUSTOMER_ID, COSTCENTER_ID, "
                            "CURRENCY_ID) VALUES ('R3', 'Maiers', 'C2', 'CC', 'EUR'), ('R4', 'Zweite', 'C1', 'CC', "
                            "'EUR');"
                            "UPDATE DATA_INVOICE SET INVOICE_DATECREATED = '2026-03-20 09:00:00';"
                            "UPDATE DATA_INVOICE SET INVOICE_DATECREATED = '2026-03-21 09:00:00' WHERE INVOICE_ID = "
                            "'R4';"));
        QStringList shown;
        InvoiceWindowHooks hooks;
        hooks.show = [&shown](const QString& invoiceId, const QString& customerId) {
            shown << invoiceId + QLatin1Char('/') + customerId;
        };
        TInvoices::SetWindowHooks(hooks);
        // Called after the hooks are set and before the list is built, and once more below when
        // the hooks have been cleared.
        LinkListsToInvoices();
        TFrameEfforts frame(nullptr, QString(), QString());
        TEfforts& efforts = frame.Efforts();
        // Emits the popup's aboutToShow, as opening it would, before reading the invoice entries.
        // No menu has to appear on screen, where it would wait for input.
        const auto captions = [&frame] {
            emit frame.PopupMenuGrid()->aboutToShow();
            QStringList texts;
            for (QAction* item : frame.InvoiceMenu()->actions())
                texts << item->text();
            return texts;
        };
        // The menu depends on the current row, so E1, which lies on no invoice yet, has to be made
        // current first. R2 is missing from the captions as it is concluded, R3 as it is another
        // customer's.
        QVERIFY(efforts.ClientDataSet().Locate(QStringLiteral("EFFORT_ID"), QStringLiteral("E1")));
        QCOMPARE(efforts.ActionPutOnInvoice()->menu(), frame.InvoiceMenu());
        QCOMPARE(captions(), (QStringList{"20.03.2026 Offen", "21.03.2026 Zweite"}));
        QVERIFY(efforts.ActionPutOnInvoice()->isEnabled());
        QVERIFY(!efforts.ActionShowInvoice()->isEnabled());

        frame.InvoiceMenu()->actions().first()->trigger();
        QCOMPARE(InvoiceOf("E1"), QStringLiteral("C1/R1"));
        // Putting the effort on the invoice must not move the current row; the checks that follow
        // still speak of E1.
        QCOMPARE(efforts.ClientDataSet().AsString(QStringLiteral("EFFORT_ID")), QStringLiteral("E1"));
        QCOMPARE(captions(), QStringList());
        QVERIFY(!efforts.ActionPutOnInvoice()->isEnabled());
        QVERIFY(efforts.ActionShowInvoice()->isEnabled());
        efforts.ActionShowInvoice()->trigger();
        QCOMPARE(shown, QStringList{"R1/C1"});

        // Without invoice windows the entry stays off and says why.
        TInvoices::SetWindowHooks({});
        LinkListsToInvoices();
        TEfforts list(nullptr, QStringLiteral("C1"), QString(), false, true);
        // E1 lies on R1 by now, so it is not for want of an invoice that the entry is off.
        QVERIFY(list.ClientDataSet().Locate(QStringLiteral("EFFORT_ID"), QStringLiteral("E1")));
        QVERIFY(!list.ActionShowInvoice()->isEnabled());
        QCOMPARE(list.ActionShowInvoice()->toolTip(), QStringLiteral("Noch nicht verfügbar"));
    }

    // A selection holding a billed effort is not dragged; efforts dropped onto a customer move there
    // with one question for all and leave their open invoice.
    void effortsDraggedOntoCustomer() {
        AddInvoices();
        // Huber now has one effort of each kind: E1 on no invoice, E2 on the concluded R2 and E3
        // on the open R1.
        Exec(QStringLiteral("INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, INVOICE_ID, "
                            "TAXRATE_VALUE, EFFORT_DATECREATED) VALUES ('E3', 'Auf R1', 'C1', 'R1', 20, "
                            "'2026-03-16 10:00:00')"));
        TFrameEfforts frame(nullptr, QString(), QStringLiteral("C1"));
        QCOMPARE(frame.Efforts().RecordCount(), 3);
        // Selecting all takes in E2, and one billed effort is enough to hold back the whole
        // selection.
        frame.Grid()->selectAll();
        QVERIFY(frame.SelectionHasBilled());
        frame.Grid()->clearSelection();
        frame.Efforts().ClientDataSet().Locate(QStringLiteral("EFFORT_ID"), QStringLiteral("E1"));
        QVERIFY(!frame.SelectionHasBilled());

        // The test owns the drag data itself, as no QDrag is there to take it over.
        std::unique_ptr<QMimeData> data(TFrameEfforts::MakeDragData(frame.Efforts(), {"E3", "E1"}));
        QVERIFY(TFrameEfforts::CarriesEfforts(*data));
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(TFrameEfforts::MoveDropped(*data, QStringLiteral("C2"), QString()));
        // Two efforts were dropped, yet one question and one queued answer serve for both.
        QCOMPARE(f->prompt.questions.size(), 1);
        QVERIFY2(f->prompt.questions.first().contains(QStringLiteral("Künftiger Kunde: \"Maier\"")),
                 qPrintable(f->prompt.questions.first()));
        QCOMPARE(InvoiceOf("E1"), QStringLiteral("C2/"));
        // E3 was on R1; an invoice belongs to one customer, so the link is cleared along with the
        // move.
        QCOMPARE(InvoiceOf("E3"), QStringLiteral("C2/"));
        QCOMPARE(frame.Efforts().RecordCount(), 1); // the list followed the move

        // The billed effort is refused even when a caller hands it over.
        std::unique_ptr<QMimeData> billed(TFrameEfforts::MakeDragData(frame.Efforts(), {"E2"}));
        // A Yes is queued so that a refusal cannot come from the answer to a question.
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(!TFrameEfforts::MoveDropped(*billed, QStringLiteral("C2"), QString()));
        QCOMPARE(InvoiceOf("E2"), QStringLiteral("C1/R2"));
        QVERIFY(!f->prompt.messages.isEmpty());
    }

    // An open invoice's list takes dropped efforts and templates and offers the customer's orphans;
    // a concluded invoice's list takes nothing and has no orphan box.
    void invoiceListDropsAndOrphans() {
        AddInvoices();
        // T1 has a gross price of 120 and quantity 2, T2 a net price of 50 and quantity 1, which
        // covers both ways of calculating. E4 joins E1 as a second effort of Huber without an
        // invoice.
        Exec(QStringLiteral(
            "INSERT INTO DATA_EFFORTTEMPLATE (EFFORTTEMPLATE_ID, EFFORTTEMPLATE_ACRONYM, EFFORTTEMPLATE_PRICE, "
            "EFFORTTEMPLATE_PRICEISNET, EFFORTTEMPLATE_QUANTITY, TAXRATE_VALUE) VALUES ('T1', 'Schulung', 120, 0, "
            "2, 20), ('T2', 'Wartung', 50, 1, 1, 20);"
            "INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, TAXRATE_VALUE, EFFORT_DATECREATED) "
            "VALUES ('E4', 'Zweite', 'C1', 20, '2026-03-17 10:00:00')"));
        // The templates were inserted by SQL, so the shared list has to read them before a drop
        // can find them.
        TEfforttemplates::GetInstance().RefreshData(false);

        // TFrameEfforts takes the invoice before the customer, while TFormEffort takes customer,
        // invoice and effort in that order. Both are strings, so a swap would still compile.
        TFrameEfforts done(nullptr, QStringLiteral("R2"), QStringLiteral("C1"));
        QVERIFY(!done.AcceptsDrops());
        QVERIFY(!done.OrphanBox());
        std::unique_ptr<QMimeData> templates(TFrameEfforttemplates::MakeDragData({"T1"}));
        QVERIFY(!DropOnGrid(done, *templates));
        QCOMPARE(done.Efforts().RecordCount(), 1);

        TFrameEfforts open(nullptr, QStringLiteral("R1"), QStringLiteral("C1"));
        QVERIFY(open.Grid()->isColumnHidden(open.FindColumn(QStringLiteral("INVOICE_NUMBER"))));
        QComboBox* box = open.OrphanBox();
        QVERIFY(box);
        // The two orphans are E1 and E4; E2 is on R2 and does not count.
        QCOMPARE(box->count(), 2);
        QCOMPARE(box->currentText(), open.Orphans()->ClientDataSet().AsString(QStringLiteral("EFFORT_ACRONYM")));

        // Templates make efforts on the invoice, the last selected first.
        templates.reset(TFrameEfforttemplates::MakeDragData({"T1", "T2"}));
        QVERIFY(DropOnGrid(open, *templates));
        QCOMPARE(open.Efforts().RecordCount(), 2);
        // Schulung: gross 120.00 twice; Wartung: net 50.00 once.
        QCOMPARE(open.Efforts().TotalNet()->Text(), QStringLiteral("250.0000"));
        QCOMPARE(open.Efforts().TotalGross()->Text(), QStringLiteral("300.0000"));

        // An effort from another list joins the invoice.
        TFrameEfforts customer(nullptr, QString(), QStringLiteral("C1"));
        std::unique_ptr<QMimeData> effort(TFrameEfforts::MakeDragData(customer.Efforts(), {"E1"}));
        QVERIFY(DropOnGrid(open, *effort));
        QCOMPARE(InvoiceOf("E1"), QStringLiteral("C1/R1"));
        QCOMPARE(open.Efforts().RecordCount(), 3);
        // E1 left the orphans by joining the invoice, although it came from another list; E4
        // remains.
        QCOMPARE(box->count(), 1);

        f->prompt.answers << IPrompt::Answer::Yes;
        open.Orphans()->ActionAddAll()->trigger();
        QCOMPARE(InvoiceOf("E4"), QStringLiteral("C1/R1"));
        QCOMPARE(box->count(), 0);
        // Two efforts from templates, then E1, then E4.
        QCOMPARE(open.Efforts().RecordCount(), 4);
        QVERIFY(!open.Orphans()->ActionAddCurrent()->isEnabled());
    }

    // A billed effort shows its values but takes no changes to them; small businesses see no taxation.
    void billedEffortWindowAndSmallBusiness() {
        AddInvoices();
        Exec(QStringLiteral("UPDATE DATA_EFFORT SET EFFORT_DATEBILLED = '2026-04-01 09:30:00' WHERE EFFORT_ID = "
                            "'E2'"));
        TFormEffort billed(QStringLiteral("C1"), QStringLiteral("R2"), QStringLiteral("E2"));
        // The control's name is passed as the failure message, since the loop would not otherwise
        // tell which one was enabled.
        for (const char* name : {"Edit_EFFORT_ACRONYM", "Spin_EFFORT_QUANTITY", "Combo_UNIT_ID", "Combo_TAXRATE_VALUE",
                                 "Spin_EFFORT_PRICE_NET", "Spin_EFFORT_PRICE_GROSS"})
            QVERIFY2(!billed.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
        QVERIFY(!billed.ActionRecalculate()->isEnabled());
        // The text field stays open to changes even on a billed effort.
        QVERIFY(billed.findChild<QPlainTextEdit*>()->isEnabled());
        QCOMPARE(billed.findChild<QLineEdit*>(QStringLiteral("Edit_EFFORT_DATEBILLED"))->text(),
                 QStringLiteral("01.04.2026"));
        // A missing payment date must show as an empty field, not as some default date.
        QCOMPARE(billed.findChild<QLineEdit*>(QStringLiteral("Edit_INVOICE_DATEPAYMENT"))->text(), QString());

        // Set before the window and the list below are built, so both start with the setting in
        // force.
        TSettingDB::GetInstance().CompanyIsSmallBusiness->SetValue(QStringLiteral("TRUE"));
        TFormEffort small(QStringLiteral("C1"), QString(), QStringLiteral("E1"));
        // isVisible() is false for any child of a window that was never shown, so without this
        // line the next check would pass whatever the setting.
        small.show();
        QVERIFY(!small.findChild<QWidget*>(QStringLiteral("Group2"))->isVisible());
        TFrameEfforts list(nullptr, QString(), QString());
        for (const char* column : {"EFFORT_PRICE_GROSS", "TAXRATE_VALUE"})
            QVERIFY(list.Grid()->isColumnHidden(list.FindColumn(QString::fromLatin1(column))));
        // The gross total remains, as it is what the customer pays; just the gross unit price and
        // the tax rate go.
        QVERIFY(!list.Grid()->isColumnHidden(list.FindColumn(QStringLiteral("EFFORT_TOTAL_GROSS"))));
    }

    // Deleting one effort asks by its name and closes its window.
    void deleteOneEffortAsksByName() {
        TEfforts::WindowHooks().show(QStringLiteral("E1"), QStringLiteral("C1"), QString());
        QCOMPARE(Windows<TFormEffort>().size(), 1);
        TEfforts list(nullptr, QStringLiteral("C1"), QString(), false, true);
        // One answer for each of the two calls below: the No must leave the effort in place, so
        // that the second call still finds it.
        f->prompt.answers << IPrompt::Answer::No << IPrompt::Answer::Yes;
        QVERIFY(!list.DeleteEffort(QStringLiteral("E1"), true));
        QVERIFY(list.DeleteEffort(QStringLiteral("E1"), true));
        QCOMPARE(f->prompt.questions.value(0), QStringLiteral("Wollen Sie die Leistung 'E1' wirklich löschen?"));
        QCOMPARE(list.RecordCount(), 1);
        // Deferred deletions wait for the event loop, which does not run inside a test function.
        // Delivering them here lets the closed window really go before the windows are counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Windows<TFormEffort>().size(), 0);
    }

    // "Leistung" of the main window's new menu opens a new effort every time.
    void newEffortFromMainWindow() {
        MainAction("ActionEffortAdd")->trigger();
        MainAction("ActionEffortAdd")->trigger();
        // Two triggers give two windows, whereas opening the stored E1 twice in
        // editingRecalculates() gives one.
        const QList<TFormEffort*> windows = Windows<TFormEffort>();
        QCOMPARE(windows.size(), 2);
        TFormEffort& form = *windows.first();
        QVERIFY(form.Effort().NewRecordPending);
        // Only the start of the caption is compared, so whatever follows the words may vary; the
        // star at the end marks unsaved changes.
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("Leistung: [Neue Leistung")));
        QVERIFY(form.windowTitle().endsWith('*'));
        QVERIFY(form.findChild<QWidget*>(QStringLiteral("Combo_CUSTOMER_ID"))->isEnabled());
        QVERIFY(!form.findChild<QLabel*>(QStringLiteral("LabelEffortId"))->text().isEmpty());
    }
};

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestEffortViews)
#include "tst_effortviews.moc"
