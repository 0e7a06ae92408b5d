/*
 * Drives the invoicing windows through their own actions, menus and controls and checks the result
 * twice over: in the widgets and, by SQL, in the database. Qt Test runs init() before and
 * cleanup() after each test, so the tests share their starting rows but no results and can run in
 * any order. Windows are opened through main-window actions or the hooks of TInvoices, found again
 * by type with Windows<>(), and their controls are looked up by object name. The fixture's prompt
 * plays the user: answers and file names must be queued before the action that asks for them, and
 * its recorded questions and messages are compared afterwards.
 */
#include "app/TFormMain.h"
#include "customers/TCustomers.h"
#include "customers/views/TFormCustomer.h"
#include "customers/views/TFrameCustomers.h"
#include "data/grid/TColorIconChoice.h"
#include "data/grid/TDBGridOlvesk.h"
#include "efforts/TEffortOrphans.h"
#include "efforts/TEfforts.h"
#include "efforts/TEfforttemplates.h"
#include "efforts/views/TFrameEfforts.h"
#include "efforts/views/TFrameEfforttemplates.h"
#include "gui/TBarChart.h"
#include "gui/TSkontoEdit.h"
#include "invoicing/Dunning.h"
#include "invoicing/Payments.h"
#include "invoicing/TCostcenters.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TInvoices.h"
#include "invoicing/views/TDialogPayment.h"
#include "invoicing/views/TFormAccounting.h"
#include "invoicing/views/TFormBankImport.h"
#include "invoicing/views/TFormDunning.h"
#include "invoicing/views/TFormInvoice.h"
#include "invoicing/views/TFormInvoices.h"
#include "invoicing/views/TFormOpenItems.h"
#include "invoicing/views/TFormOverview.h"
#include "invoicing/views/TFrameInvoices.h"
#include "invoicing/views/TFrameOpenItems.h"
#include "invoicing/views/TFrameSettingAccounting.h"
#include "invoicing/views/TFrameSettingDunning.h"
#include "tests/support/ChildWindows.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/users/UserRows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {
// The id is shared by the user created in init() and the AUTHENTICATION_ID of the company row, so
// both refer to the same login.
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");

// Returns the query's value as text, which is why counts are compared with strings such as "3". A
// NULL becomes an empty string here and would look like empty text, so queries that expect a NULL
// turn it into '-' or 'NULL' with IFNULL or COALESCE.
QString Value(const QString& sql) {
    return QueryValue(TDatabase::GetInstance().Handle(), sql).toString();
}

} // namespace

// Both members are rebuilt for each test, and for each data row of settledBox(), because Qt Test
// calls init() and cleanup() around every single run. Renaming one of these two slots would
// silently stop Qt Test from calling it.
class TestInvoiceViews : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Declared after the fixture, so it is destroyed first even if cleanup() did not run;
    // cleanup() keeps the same order explicitly.
    std::unique_ptr<TFormMain> window;

    // The lookup is by object name and gives null for a name that does not exist. Callers use the
    // result unchecked, so renaming an action in the main window means changing the name here too.
    QAction* MainAction(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    // Runs one or more statements separated by semicolons. It returns nothing because QVERIFY2
    // needs a void function; on a failure the macro leaves this helper only, marking the test as
    // failed while the caller normally carries on.
    void Exec(const QString& sql) {
        QString error;
        // The error text is passed out so that a failing batch reports the database's own message.
        QVERIFY2(ExecuteBatch(TDatabase::GetInstance().Handle(), sql, {}, &error), qPrintable(error));
    }
    // Opens the window through the same hook the program uses, then picks it out of the open
    // windows by invoice id, since the hook's result is not used. The customer is fixed to C1, so
    // this suits R1 and R2 only; R3 belongs to C2 and is opened through the hook directly.
    TFormInvoice& OpenInvoice(const char* id) {
        TInvoices::WindowHooks().show(QString::fromLatin1(id), QStringLiteral("C1"));
        // Matching by id rather than taking the first window matters where a test has two invoices
        // open at once, such as R1 and R2.
        for (TFormInvoice* open : Windows<TFormInvoice>())
            if (open->InvoiceId() == QLatin1String(id))
                return *open;
        // A reference must be returned and there is none to give, so the run is aborted instead of
        // failing this one test.
        qFatal("no window for %s", id);
    }

private slots:
    // Huber (C1) with R1, a draft holding E1, and R2, concluded, holding E2; E3 is on no invoice.
    // Maier (C2) has R3, a draft without efforts.
    void init() {
        // Order matters in what follows: the database copy has to be in place before the user is
        // added, the user before the login, and the master data before the invoices and efforts
        // that refer to it.
        f = std::make_unique<DatabaseFixture>();
        window = std::make_unique<TFormMain>();
        QVERIFY(f->CopyOfNewDatabase());
        window->EnableActions(true);
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        // Logs in with the credentials stored one line above; the two calls must keep the same
        // name and password.
        QVERIFY(TAuthentication::GetInstance().Login("anna", "geheim"));
        // %1 is used for both id and name, %2 for the invoice. The latter is inserted as raw SQL
        // so that it can be a quoted id or NULL, which is why the calls below pass "'R1'" with its
        // quotes but "NULL" without. The figures agree with each other: quantity 1 at 10 net and
        // 20 percent tax gives 2 tax and 12 gross, per unit and in total.
        const QString effort = QStringLiteral("('%1', '%1', 'C1', %2, 20, 1, 10, 12, 2, 10, 12, 2, 12, 2, 1, "
                                              "'2026-12-10 10:00:00')");
        // Rows go in from parent to child: customers, tax rate, company, cost centre, invoices,
        // efforts. The tax rate uses OR IGNORE because a new database may already hold it. What
        // makes R2 the concluded invoice is its number RE-7; R1 and R3 have NULL there. The
        // company gets no address, which eInvoiceMenu() relies on, and the number pattern
        // RE-{counter} is what later yields RE-00000001.
        Exec(QStringLiteral(
                 "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_ACTIVE, COUNTRY_CODEISO2) "
                 "VALUES ('C1', 'Huber', 1, 'AT'), ('C2', 'Maier', 1, 'AT');"
                 "INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) "
                 "VALUES (20, 'Normal', 1);"
                 "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID) "
                 "VALUES ('CO', 'Firma', 'AT', '%1');"
                 "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COMPANY_ID, "
                 "COSTCENTER_INVOICENUMBERPATTERN, COSTCENTER_ISDEFAULT) VALUES ('CC', 'Haupt', 'CO', 'RE-{counter}', "
                 "1);"
                 "INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, CUSTOMER_ID, INVOICE_NUMBER, COSTCENTER_ID, "
                 "CURRENCY_ID, INVOICE_DATECREATED, INVOICE_DATE) VALUES "
                 "('R1', 'Offen', 'C1', NULL, 'CC', 'EUR', '2026-12-10 10:00:00', '2026-12-10'), "
                 "('R2', 'Fertig', 'C1', 'RE-7', 'CC', 'EUR', '2026-12-09 10:00:00', '2026-12-09'), "
                 "('R3', 'Maiers', 'C2', NULL, 'CC', 'EUR', '2026-12-11 10:00:00', NULL);"
                 "INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, INVOICE_ID, TAXRATE_VALUE, "
                 "EFFORT_QUANTITY, EFFORT_PRICE_NET, EFFORT_PRICE_GROSS, EFFORT_PRICE_TAX, EFFORT_TOTAL_NET, "
                 "EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_PS, EFFORT_TOTAL_TAX_PS, "
                 "EFFORT_TOTAL_CALC_TYPE, EFFORT_DATECREATED) VALUES %2, %3, %4;")
                 .arg(Anna, effort.arg("E1", "'R1'"), effort.arg("E2", "'R2'"), effort.arg("E3", "NULL")));
        // The customers were inserted by SQL, past the shared list, so it has to read them before
        // a window asks it for them.
        TCustomers::GetInstance().RefreshData(false);
    }
    void cleanup() {
        // The window goes first, while the fixture and its database are still there for anything
        // it does on closing.
        window.reset();
        f.reset();
    }

    // "Rechnung" of the main window bills the customer selected in its list; the name the program
    // gave the invoice follows the customer and the date, and a name the user wrote stays.
    void newInvoiceForTheSelectedCustomer() {
        // The customer list is put on the first navigation page, because the main window's invoice
        // action takes its customer from the list shown there.
        auto* frame = new TFrameCustomers(window->NavigationPages()->widget(0));
        frame->Attach();
        window->show();
        // Locate moves the current row. C2 is chosen rather than C1, so an action that ignored the
        // selection and took the first customer would be noticed.
        QVERIFY(frame->Customers().ClientDataSet().Locate(QStringLiteral("CUSTOMER_ID"), QStringLiteral("C2")));
        MainAction("ActionInvoiceAdd")->trigger();
        const QList<TFormInvoice*> windows = Windows<TFormInvoice>();
        QCOMPARE(windows.size(), 1);
        TInvoice& invoice = windows.first()->Invoice();
        RowSet& rows = invoice.ClientDataSet();
        QCOMPARE(rows.AsString("CUSTOMER_ID"), QStringLiteral("C2"));
        // 14.12.2026 is today by the fixture's clock, not by the computer's, so the expected name
        // stays constant.
        QCOMPARE(rows.AsString("INVOICE_ACRONYM"), QStringLiteral("Rechnung vom 14.12.2026 an Maier"));
        // Two separate changes, date and customer, each have to carry into the generated name; the
        // single comparison afterwards covers both.
        rows.SetValue("INVOICE_DATE", QStringLiteral("2026-12-01"));
        rows.SetValue("CUSTOMER_ID", QStringLiteral("C1"));
        QCOMPARE(rows.AsString("INVOICE_ACRONYM"), QStringLiteral("Rechnung vom 01.12.2026 an Huber"));
        // From here the name differs from the generated one, so the following date change must
        // leave it alone.
        rows.SetValue("INVOICE_ACRONYM", QStringLiteral("Wartung Dezember"));
        rows.SetValue("INVOICE_DATE", QStringLiteral("2026-12-02"));
        QCOMPARE(rows.AsString("INVOICE_ACRONYM"), QStringLiteral("Wartung Dezember"));
    }

    // F8 shows every invoice in its state's colour with sixteen columns; a customer's list has no
    // customer column; a double click on an empty list starts a new invoice.
    void overviewAndCustomerList() {
        MainAction("ActionInvoicesShow")->trigger();
        QCOMPARE(Windows<TFormInvoices>().size(), 1);
        // The frame is made late, so code that reaches for Frame() before the window was shown
        // gets null. Showing the main window below brings up the overview with it, after which the
        // pointer is used unchecked.
        QVERIFY(!Windows<TFormInvoices>().first()->Frame()); // made when first shown
        window->show();
        TFrameInvoices& frame = *Windows<TFormInvoices>().first()->Frame();
        QCOMPARE(frame.Invoices().RecordCount(), 3);
        // These positions fix the column order: the state icon at 0, the gross total at 8, the
        // cost centre at 16. A column inserted before the gross total would move it to 9 and the
        // cost centre to 17.
        QCOMPARE(frame.FindColumn(QStringLiteral("INVOICESTATE_ICON")), 0);
        QCOMPARE(frame.FindColumn(QStringLiteral("COSTCENTER_ACRONYM")), 16);
        QCOMPARE(frame.FindColumn(QStringLiteral("EFFORTS_TOTAL_GROSS")), 8);
        const RowSet& rows = frame.Invoices().ClientDataSet();
        // The expected colour is read from the row itself and converted with the same helper the
        // list uses, so the test does not depend on which colours the states have.
        const QColor color = TColorIconChoice::StoredColor(
            rows.ValueAt(0, rows.FieldIndex(QStringLiteral("INVOICESTATE_COLOR"))).toLongLong());
        QCOMPARE(frame.RowColor(0, false), color);
        // A selected row must stay recognisable by its state, so its colour is the state's colour
        // darkened, not a common selection colour.
        QCOMPARE(frame.RowColor(0, true), TFrameTemplateStandardList::DarkenForSelection(color, -80));
        QVERIFY(!frame.Grid()->isColumnHidden(frame.FindColumn(QStringLiteral("CUSTOMER_ACRONYM"))));
        QVERIFY(frame.Invoices().ActionAdd()->isEnabled());

        // The second argument limits the list to one customer; an empty one, as in
        // dropsOntoInvoiceRows(), gives the overall list. The customer column would show the same
        // name in each row here, hence it is hidden.
        TFrameInvoices maier(nullptr, QStringLiteral("C2"));
        QCOMPARE(maier.Invoices().RecordCount(), 1);
        QVERIFY(maier.Grid()->isColumnHidden(maier.FindColumn(QStringLiteral("CUSTOMER_ACRONYM"))));
        // C2's only invoice is removed behind the list's back, so ApplyFilter() is needed to make
        // the list read again and become empty.
        Exec(QStringLiteral("DELETE FROM DATA_INVOICE WHERE INVOICE_ID = 'R3'"));
        maier.Invoices().ApplyFilter();
        QVERIFY(maier.Invoices().IsEmpty());
        // The click goes to the viewport, as that is the widget of an item view that receives
        // mouse events. With no rows, the point (5, 5) lies on empty ground.
        QTest::mouseDClick(maier.Grid()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(Windows<TFormInvoice>().size(), 1);
        TFormInvoice& fresh = *Windows<TFormInvoice>().first();
        // The new invoice exists only in the window so far; it takes the customer from the list
        // that was clicked, although no row could supply one.
        QVERIFY(fresh.Invoice().NewRecordPending);
        QCOMPARE(fresh.Invoice().CustomerId(), QStringLiteral("C2"));
        QVERIFY2(fresh.windowTitle().startsWith(QStringLiteral("Rechnung: [Re. Nr.: --ENTWURF--")),
                 qPrintable(fresh.windowTitle()));
    }

    // Efforts and templates dropped onto a draft join it and its customer; a concluded invoice takes
    // none; invoices dropped onto a customer's list move there with their efforts.
    void dropsOntoInvoiceRows() {
        TFrameInvoices huber(nullptr, QStringLiteral("C1"));
        // The mask has one bit per group of states. 1 | 2 | 4 is 7, the three lowest bits, and
        // leaves R1 as the only one of C1's two invoices, which makes it the only possible target
        // of the drops below.
        huber.Invoices().SetStateMask(1 | 2 | 4); // only the draft R1
        QCOMPARE(huber.Invoices().RecordCount(), 1);
        TFrameEfforts source(nullptr, QString(), QStringLiteral("C1"));
        // No real drag takes the data over, so the unique_ptr owns it. DropOnGrid() returns
        // whether the grid accepted the drop.
        std::unique_ptr<QMimeData> efforts(TFrameEfforts::MakeDragData(source.Efforts(), {"E3"}));
        QVERIFY(DropOnGrid(huber, *efforts));
        QCOMPARE(Value("SELECT INVOICE_ID FROM DATA_EFFORT WHERE EFFORT_ID = 'E3'"), QStringLiteral("R1"));

        Exec(QStringLiteral("INSERT INTO DATA_EFFORTTEMPLATE (EFFORTTEMPLATE_ID, EFFORTTEMPLATE_ACRONYM, "
                            "EFFORTTEMPLATE_PRICE, EFFORTTEMPLATE_PRICEISNET, EFFORTTEMPLATE_QUANTITY, TAXRATE_VALUE) "
                            "VALUES ('T1', 'Wartung', 50, 1, 1, 20)"));
        // The template was inserted by SQL, so the shared template list must read it before a drop
        // can look up T1.
        TEfforttemplates::GetInstance().RefreshData(false);
        std::unique_ptr<QMimeData> templates(TFrameEfforttemplates::MakeDragData({"T1"}));
        QVERIFY(DropOnGrid(huber, *templates));
        // The three are E1, which was there from the start, E3 from the first drop, and the effort
        // made from template T1.
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_EFFORT WHERE INVOICE_ID = 'R1' AND CUSTOMER_ID = 'C1'"),
                 QStringLiteral("3"));

        // -1 has all bits set; clearing the lowest three leaves -8, that is every state except
        // those of the mask above. The list now holds the concluded invoice alone.
        huber.Invoices().SetStateMask(-1 & ~(1 | 2 | 4)); // only the concluded R2
        QCOMPARE(huber.Invoices().RecordCount(), 1);
        std::unique_ptr<QMimeData> more(TFrameEfforts::MakeDragData(source.Efforts(), {"E3"}));
        QVERIFY(!DropOnGrid(huber, *more));
        // The same template data is dropped a second time, which works because DropOnGrid() only
        // borrows it.
        QVERIFY(!DropOnGrid(huber, *templates));
        // A refused drop must not change anything halfway: E3 is still on R1.
        QCOMPARE(Value("SELECT INVOICE_ID FROM DATA_EFFORT WHERE EFFORT_ID = 'E3'"), QStringLiteral("R1"));

        // Maier's list takes Huber's draft R1: asked once, the invoice and its efforts move.
        TFrameInvoices maier(nullptr, QStringLiteral("C2"));
        // All states are shown again, because R1 is hidden by the previous mask and Locate could
        // not find it.
        huber.Invoices().SetStateMask(-1);
        QVERIFY(huber.Invoices().ClientDataSet().Locate(QStringLiteral("INVOICE_ID"), QStringLiteral("R1")));
        // Nothing was selected explicitly; the marked ids follow the current row, which Locate has
        // just set to R1.
        std::unique_ptr<QMimeData> invoices(TFrameInvoices::MakeDragData(huber.Invoices(), huber.MarkedInvoiceIds()));
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(DropOnGrid(maier, *invoices));
        // One question covers the invoice together with its three efforts, not one for each.
        QCOMPARE(f->prompt.questions.size(), 1);
        QCOMPARE(Value("SELECT CUSTOMER_ID FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'"), QStringLiteral("C2"));
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_EFFORT WHERE INVOICE_ID = 'R1' AND CUSTOMER_ID = 'C2'"),
                 QStringLiteral("3"));
        // R3, which C2 had from the start, and the moved R1.
        QCOMPARE(maier.Invoices().RecordCount(), 2);
        // The overall list takes no invoices: it has no customer to give them.
        TFrameInvoices all(nullptr, QString());
        QVERIFY(!DropOnGrid(all, *invoices));
    }

    // The frame's delete asks once and removes the marked drafts only.
    void deleteMarkedKeepsConcluded() {
        TFrameInvoices huber(nullptr, QStringLiteral("C1"));
        huber.Grid()->selectAll();
        // Both R1 and R2 are marked, so the concluded one is part of the request and has to be
        // left out by the delete itself.
        QCOMPARE(huber.MarkedInvoiceIds().size(), 2);
        f->prompt.answers << IPrompt::Answer::Yes;
        huber.DeleteMarked();
        QCOMPARE(f->prompt.questions,
                 QStringList{QStringLiteral("Wollen Sie die markierten Rechnungen wirklich löschen?")});
        // GROUP_CONCAT puts all remaining ids into one string, so this checks at once that R1 is
        // gone and that R2 is still there.
        QCOMPARE(Value("SELECT GROUP_CONCAT(INVOICE_ID) FROM DATA_INVOICE WHERE CUSTOMER_ID = 'C1'"),
                 QStringLiteral("R2"));
        // The draft's effort outlives it: E1 keeps its row and merely loses its invoice, becoming
        // an orphan that can be billed again. IFNULL makes the NULL visible as '-'.
        QCOMPARE(Value("SELECT IFNULL(INVOICE_ID, '-') FROM DATA_EFFORT WHERE EFFORT_ID = 'E1'"), QStringLiteral("-"));
    }

    // A new invoice is written when its efforts page is first shown; the tab captions count; the
    // conclusion locks what the number stands for.
    void invoiceWindowTabsAndConclusion() {
        TInvoices::WindowHooks().openNew(QStringLiteral("C1"));
        TFormInvoice& form = *Windows<TFormInvoice>().first();
        form.show();
        QVERIFY(form.Invoice().NewRecordPending);
        QVERIFY(!form.ActionConclude()->isEnabled()); // no efforts yet
        form.Tabs()->setCurrentIndex(TFormInvoice::PageEfforts);
        // Storing can fail with a message to the user; the recorded messages are printed so that
        // the reason shows up in the test log.
        QVERIFY2(!form.Invoice().NewRecordPending, qPrintable(f->prompt.messages.join('|')));
        QVERIFY(form.Efforts());
        QVERIFY(form.Efforts()->OrphanBox());
        QCOMPARE(form.Tabs()->tabText(TFormInvoice::PageEfforts), QStringLiteral("Leistungen (0)"));
        QCOMPARE(form.Tabs()->tabText(TFormInvoice::PageJournal), QStringLiteral("Journal (1)")); // created

        // The orphan list has E3 as its current row. E1 and E2 belong to the same customer but are
        // on R1 and R2, so they are not offered.
        form.Efforts()->Orphans()->ActionAddCurrent()->trigger(); // E3, the customer's only orphan
        QCOMPARE(form.EffortCount(), 1);
        QCOMPARE(form.Tabs()->tabText(TFormInvoice::PageEfforts), QStringLiteral("Leistungen (1)"));
        // Having an effort is what makes the difference between this check and the one before the
        // page was opened. Annulling stays unavailable, as it needs a concluded invoice.
        QVERIFY(form.ActionConclude()->isEnabled());
        QVERIFY(!form.ActionAnnulate()->isEnabled());

        f->prompt.answers << IPrompt::Answer::Yes;
        form.ActionConclude()->trigger();
        // The number is already announced in the question, before it is assigned: the cost
        // centre's pattern RE-{counter} with the first counter value, padded to eight digits.
        // value(0) yields an empty string when no question was asked, so the check fails cleanly
        // instead of crashing.
        QVERIFY2(f->prompt.questions.value(0).contains(QStringLiteral("(RE-00000001)")),
                 qPrintable(f->prompt.questions.value(0)));
        QCOMPARE(form.NumberEdit()->text(), QStringLiteral("RE-00000001"));
        QVERIFY2(form.windowTitle().startsWith(QStringLiteral("Rechnung: [Re. Nr.: RE-00000001, Datum: 14.12.2026")),
                 qPrintable(form.windowTitle()));
        QVERIFY(!form.ActionConclude()->isEnabled());
        QVERIFY(form.ActionAnnulate()->isEnabled());
        QVERIFY(!form.SettledBox()->isEnabled());
        // Date and cost centre belong to what the number was issued for, so both are locked
        // together with the manual number.
        QVERIFY(!form.findChild<QDateEdit*>(QStringLiteral("Date_INVOICE_DATE"))->isEnabled());
        QVERIFY(!form.findChild<QComboBox*>(QStringLiteral("Combo_COSTCENTER_ID"))->isEnabled());
        QVERIFY(!form.ActionManualNumber()->isEnabled());
        // One entry for the creation and one for the conclusion; adding the effort leaves no entry
        // of its own.
        QCOMPARE(form.Tabs()->tabText(TFormInvoice::PageJournal), QStringLiteral("Journal (2)"));

        // The annulation opens in its own window; the annulled invoice then points to it.
        f->prompt.answers << IPrompt::Answer::Yes;
        form.ActionAnnulate()->trigger();
        QCOMPARE(Windows<TFormInvoice>().size(), 2);
        QVERIFY(!form.ActionAnnulate()->isEnabled());
        QVERIFY(!form.AnnulledHint()->isHidden());
        // Windows are listed in the order they were opened, so the annulation is the last one and
        // the annulled invoice the first.
        const QString annulation = Windows<TFormInvoice>().last()->InvoiceId();
        // The link is stored on the annulation's row and holds the id of the annulled invoice, not
        // the other way round.
        QCOMPARE(Value("SELECT ANNULATED_INVOICE_ID FROM DATA_INVOICE WHERE INVOICE_ID = '" + annulation + "'"),
                 form.InvoiceId());
    }

    // "Zahlung erfassen" asks for date and amount (the open amount); a part leaves the invoice partly
    // paid, the rest pays it; the payments page lists them and deletes one.
    void paymentsFromTheInvoiceWindow() {
        TInvoices::WindowHooks().openNew(QStringLiteral("C1"));
        TFormInvoice& form = *Windows<TFormInvoice>().first();
        form.show();
        form.Tabs()->setCurrentIndex(TFormInvoice::PageEfforts);
        form.Efforts()->Orphans()->ActionAddCurrent()->trigger(); // E3: 12,00 gross
        // Payments require a concluded invoice, so the action becomes available only after the
        // number has been assigned below.
        QVERIFY(!form.ActionPayment()->isEnabled());              // a draft
        f->prompt.answers << IPrompt::Answer::Yes;
        form.ActionConclude()->trigger();
        QVERIFY(form.ActionPayment()->isEnabled());

        QString shown;
        // The handler must be registered before the action is triggered: trigger() does not return
        // until the modal dialog is closed, so nothing after it could operate the dialog. The
        // lambda notes the proposed amount, replaces it with 5 and confirms.
        WhenModal<TDialogPayment>([&shown](TDialogPayment* dialog) {
            auto* amount = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("EditAmount"));
            shown = QString::number(amount->value(), 'f', 2);
            amount->setValue(5);
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonRecord"))->click();
        });
        form.ActionPayment()->trigger();
        QCOMPARE(shown, QStringLiteral("12.00"));
        form.Tabs()->setCurrentIndex(TFormInvoice::PagePayments);
        QCOMPARE(form.Tabs()->tabText(TFormInvoice::PagePayments), QStringLiteral("Zahlungen (1)"));
        // State 8 is the partly paid invoice, here 5,00 of 12,00; state 6 further down is the
        // fully paid one. The action stays available as long as something is open.
        QCOMPARE(form.Invoice().ClientDataSet().AsInteger("INVOICESTATE_ID"), 8);
        QVERIFY(form.ActionPayment()->isEnabled());
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("LabelBalance"))->text(),
                 QStringLiteral("Rechnungsbetrag 12,00, eingegangen 5,00, offen 7,00"));

        WhenModal<TDialogPayment>([&shown](TDialogPayment* dialog) {
            // The proposal is accepted unchanged this time. It has to be 12,00 − 5,00 = 7,00, the
            // rest and not the invoice total.
            shown = QString::number(dialog->findChild<QDoubleSpinBox*>(QStringLiteral("EditAmount"))->value(), 'f', 2);
            dialog->findChild<QPushButton*>(QStringLiteral("ButtonRecord"))->click();
        });
        form.ActionPayment()->trigger();
        QCOMPARE(shown, QStringLiteral("7.00"));
        QCOMPARE(form.Invoice().ClientDataSet().AsInteger("INVOICESTATE_ID"), 6);
        QVERIFY(!form.ActionPayment()->isEnabled());
        auto* grid = form.findChild<QTableWidget*>(QStringLiteral("GridPayments"));
        QCOMPARE(grid->rowCount(), 2);

        // A cancelled dialog records nothing; deleting the last payment opens the invoice again.
        grid->selectRow(1);
        // The selected row 1 is the second payment, the one of 7,00; removing it leaves 5,00
        // received and 7,00 open, which the open items below confirm.
        f->prompt.answers << IPrompt::Answer::Yes;
        form.findChild<QPushButton*>(QStringLiteral("ButtonDeletePayment"))->click();
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(form.Invoice().ClientDataSet().AsInteger("INVOICESTATE_ID"), 8);
        // The dialog has to be closed by a handler here too, otherwise the trigger would wait
        // forever.
        WhenModal<TDialogPayment>([](TDialogPayment* dialog) { dialog->reject(); });
        form.ActionPayment()->trigger();
        QCOMPARE(grid->rowCount(), 1);

        // The open items show what is owed, with the sums; on a later day it is overdue. A
        // payment elsewhere reaches the list at once.
        TFormOpenItems items;
        // This list is filled on construction, without being shown, unlike the docked one further
        // down.
        QCOMPARE(items.Items().size(), size_t(1));
        // Amounts are kept with four decimals internally and shown with two, hence 7.0000 here and
        // 7,00 in the label.
        QCOMPARE(items.Items().front().open.Text(), QStringLiteral("7.0000"));
        QCOMPARE(items.findChild<QLabel*>(QStringLiteral("LabelSums"))->text(),
                 QStringLiteral("Offene Posten: 1 · Rechnungsbeträge 12,00 · offen 7,00 · davon überfällig: 0,00 (0)"));
        auto* overdue = items.findChild<QCheckBox*>(QStringLiteral("CheckOverdue"));
        // On the fixture's day the invoice is not due yet, so the filter leaves nothing.
        overdue->setChecked(true);
        QVERIFY(items.Items().empty());
        auto* asOf = items.findChild<QDateEdit*>(QStringLiteral("DateAsOf"));
        // Only the reference date moves, the invoice and the clock stay as they are. 60 days later
        // the due date has passed and the filter lets the invoice through again.
        asOf->setDate(asOf->date().addDays(60));
        QCOMPARE(items.Items().size(), size_t(1));
        // The days overdue count from the due date to the chosen date, not to today; the
        // expectation is calculated from the item's own due date, so it holds for other payment
        // terms too.
        QCOMPARE(items.Items().front().daysOverdue, int(items.Items().front().dueDate.daysTo(asOf->date())));
        // Docked on the main page: read when shown, again after a payment, the button opens the list.
        int shownAll = 0;
        // The callback is how the docked frame asks for the full list without knowing the window
        // that shows it. The counter must outlive the frame, which its declaration before it
        // ensures.
        TFrameOpenItems docked(nullptr, [&shownAll] { ++shownAll; });
        QVERIFY(docked.Items().empty());
        docked.show();
        QCOMPARE(docked.Items().size(), size_t(1));
        QCOMPARE(docked.findChild<QLabel*>(QStringLiteral("LabelDockedSums"))->text(),
                 QStringLiteral("Offen: 7,00 (1) · überfällig: 0,00 (0)"));
        docked.findChild<QPushButton*>(QStringLiteral("ButtonAllOpenItems"))->click();
        QCOMPARE(shownAll, 1);
        // Called without arguments it settles what is left, the 7,00. Neither list is refreshed by
        // hand, so both must have been told of the payment.
        form.Invoice().RecordPayment();
        QVERIFY(items.Items().empty());
        QVERIFY(docked.Items().empty());
    }

    // The dunning run proposes the overdue invoice, leaves out a deselected one, records the
    // chosen reminders, writes their letters and proposes nobody twice.
    void dunningRun() {
        // A concluded invoice is made through the window rather than taken from init(): R2 was
        // inserted by SQL and so never went through the program's conclusion.
        TInvoices::WindowHooks().openNew(QStringLiteral("C1"));
        TFormInvoice& form = *Windows<TFormInvoice>().first();
        form.show();
        form.Tabs()->setCurrentIndex(TFormInvoice::PageEfforts);
        form.Efforts()->Orphans()->ActionAddCurrent()->trigger();
        f->prompt.answers << IPrompt::Answer::Yes;
        form.ActionConclude()->trigger();
        TFormDunning run;
        QVERIFY(run.Proposals().empty()); // not due yet
        auto* day = run.findChild<QDateEdit*>(QStringLiteral("DateRun"));
        // 40 days on, the invoice is overdue. Changing the date recalculates the proposals at
        // once, and without an earlier reminder the first level is due.
        day->setDate(day->date().addDays(40));
        QCOMPARE(run.Proposals().size(), size_t(1));
        QCOMPARE(run.Proposals().front().level, 1);
        auto* button = run.findChild<QPushButton*>(QStringLiteral("ButtonRun"));
        // The check box in column 0 decides whether a proposal takes part. With its only row
        // unticked there is nothing to run, so the button is disabled until it is ticked again.
        run.Table()->item(0, 0)->setCheckState(Qt::Unchecked);
        QVERIFY(!button->isEnabled());
        run.Table()->item(0, 0)->setCheckState(Qt::Checked);
        const QString letters = f->dir.filePath(QStringLiteral("mahnlauf.pdf"));
        // Answers the file dialog for the letters, so it has to be queued before Run().
        f->prompt.fileNames << letters;
        QVERIFY(run.Run());
        // A size over 1000 bytes tells a PDF with content from a missing file, whose size is 0, or
        // an empty one.
        QVERIFY(QFileInfo(letters).size() > 1000);
        // The date is still the later one, so the invoice disappears from the proposals because of
        // the recorded reminder and not because it stopped being overdue.
        QVERIFY(run.Proposals().empty());
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_REMINDER WHERE REMINDER_LEVEL = 1"), QStringLiteral("1"));
        QVERIFY2(f->prompt.messages.last().contains(QStringLiteral("Erfasste Mahnungen: 1")),
                 qPrintable(f->prompt.messages.join('|')));
    }

    // Every window of the view menu opens once a user is logged in, the payment ones too.
    void viewMenuOpensEveryWindow() {
        QMenu* view = window->findChild<QMenu*>(QStringLiteral("MenuView"));
        QVERIFY(view);
        // Separators and submenus open no window themselves and are skipped. The remaining actions
        // are only checked for being enabled; the three named below are triggered as well.
        for (QAction* action : view->actions())
            if (!action->isSeparator() && !action->menu())
                QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        for (const char* name : {"ActionOpenItemsShow", "ActionDunningShow", "ActionBankImportShow"})
            MainAction(name)->trigger();
        QCOMPARE(Windows<TFormOpenItems>().size(), 1);
        QCOMPARE(Windows<TFormDunning>().size(), 1);
        QCOMPARE(Windows<TFormBankImport>().size(), 1);
    }

    // A statement's credit naming the invoice is offered ticked; taken over it is a payment, and the
    // same file read again shows the entry as recorded.
    void bankStatementImport() {
        TInvoices::WindowHooks().openNew(QStringLiteral("C1"));
        TFormInvoice& form = *Windows<TFormInvoice>().first();
        form.show();
        form.Tabs()->setCurrentIndex(TFormInvoice::PageEfforts);
        form.Efforts()->Orphans()->ActionAddCurrent()->trigger();
        f->prompt.answers << IPrompt::Answer::Yes;
        form.ActionConclude()->trigger();
        // The number is read from the window and written into the statement's remittance text, so
        // the match does not depend on how numbers are formed.
        const QString number = form.NumberEdit()->text();
        const QString path = f->dir.filePath(QStringLiteral("auszug.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A minimal camt.053 statement with one entry: a booked (BOOK) credit (CRDT) of 12.00 EUR,
        // exactly the open gross amount of E3, so taking it over pays the invoice in full.
        file.write(QStringLiteral("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.04\"><BkToCstmrStmt>"
                                  "<Stmt><Acct><Id><IBAN>AT611904300234573201</IBAN></Id></Acct><Ntry>"
                                  "<Amt Ccy=\"EUR\">12.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><Sts>BOOK</Sts>"
                                  "<BookgDt><Dt>2027-01-20</Dt></BookgDt><AcctSvcrRef>B-1</AcctSvcrRef><NtryDtls>"
                                  "<TxDtls><RmtInf><Ustrd>%1</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry></Stmt>"
                                  "</BkToCstmrStmt></Document>")
                       .arg(number)
                       .toUtf8());
        // Closing writes out the buffered text; opened before that, the import could read an
        // incomplete file.
        file.close();
        TFormBankImport import;
        QVERIFY(import.Open(path));
        // Column 5 carries both the invoice an entry was assigned to and the tick that decides
        // whether it is taken over.
        QCOMPARE(import.Table()->item(0, 5)->text(), QStringLiteral("Rechnung %1").arg(number));
        QCOMPARE(import.Table()->item(0, 5)->checkState(), Qt::Checked);
        // Apply() returns how many payments were recorded. Afterwards the row is shown as already
        // recorded, so the same credit is not offered twice.
        QCOMPARE(import.Apply(), 1);
        QCOMPARE(import.Table()->item(0, 5)->text(), QStringLiteral("bereits erfasst"));
        // The payment was recorded by the import and not by this window, so its row is read again
        // before the state is checked.
        form.Invoice().RefreshData(false);
        QCOMPARE(form.Invoice().ClientDataSet().AsInteger("INVOICESTATE_ID"), 6);
        // A file that does not exist makes Open() return false.
        QVERIFY(!import.Open(f->dir.filePath(QStringLiteral("fehlt.xml"))));
    }

    // "Mahnwesen" writes each change at once; a base rate that is no rate is refused and the table
    // shows what is stored.
    void dunningSettingsPage() {
        TFrameSettingDunning page;
        page.findChild<QDoubleSpinBox*>(QStringLiteral("SpinFee2"))->setValue(7.5);
        page.findChild<QCheckBox*>(QStringLiteral("CheckInterest"))->setChecked(true);
        // Read straight from the database with no save step in between, which shows that each
        // control stores its own change. The snapshot is taken before the discount days are set,
        // so those are checked by a query of their own.
        const Dunning::Settings stored = Dunning::ReadSettings(TDatabase::GetInstance().Handle());
        // The fees are an array counted from 0, the controls are numbered from 1: SpinFee2 belongs
        // to fees[1].
        QCOMPARE(stored.fees[1].Text(), QStringLiteral("7.5000"));
        page.findChild<QSpinBox*>(QStringLiteral("SpinDiscountDays"))->setValue(10);
        QCOMPARE(Value("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = 'DISCOUNT_DAYS'"),
                 QStringLiteral("10"));
        QVERIFY(stored.interest);
        QTableWidget* rates = page.Rates();
        // The count is remembered instead of fixed, since the number of base rates supplied with a
        // new database may grow.
        const int before = rates->rowCount();
        QVERIFY(before >= 11);
        QCOMPARE(rates->item(0, 0)->text(), QStringLiteral("AT"));
        // Typed with a decimal comma, stored with a point. Editing the cell's text is enough to
        // store the rate, and the country and date of the row say which one it is.
        rates->item(0, 2)->setText(QStringLiteral("3,95"));
        QCOMPARE(Value("SELECT BASERATE_PERCENT FROM SYSTEM_BASERATE WHERE COUNTRY_CODEISO2 = 'AT' AND "
                       "BASERATE_FROM = '2023-09-20'"),
                 QStringLiteral("3.95"));
        // The date is valid in the German notation but not in the required one, year first, so the
        // message names that format and the cell goes back to the stored date.
        rates->item(0, 1)->setText(QStringLiteral("20.09.2023"));
        QVERIFY(f->prompt.messages.last().contains(QStringLiteral("JJJJ-MM-TT")));
        QCOMPARE(page.Rates()->item(0, 1)->text(), QStringLiteral("2023-09-20"));
        page.findChild<QPushButton*>(QStringLiteral("ButtonAddRate"))->click();
        QCOMPARE(page.Rates()->rowCount(), before + 1);
        // Deleting works on the current row, so one has to be chosen first. Row 0 need not be the
        // one just added; only the count is compared.
        page.Rates()->setCurrentCell(0, 0);
        page.findChild<QPushButton*>(QStringLiteral("ButtonDeleteRate"))->click();
        QCOMPARE(page.Rates()->rowCount(), before);
    }

    // What an issued invoice cannot change is shown read-only, and its efforts offer no deletion.
    void issuedInvoiceIsReadOnly() {
        // The draft serves as a counter-check: the same controls are enabled there, so a control
        // that is always disabled would not pass unnoticed.
        TFormInvoice& draft = OpenInvoice("R1");
        for (const char* name : {"Edit_INVOICE_ACRONYM", "Combo_CURRENCY_ID"})
            QVERIFY2(draft.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
        TFormInvoice& concluded = OpenInvoice("R2");
        for (const char* name : {"Edit_INVOICE_ACRONYM", "Edit_INVOICE_NUMBER", "Combo_CURRENCY_ID"})
            QVERIFY2(!concluded.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled(), name);
        concluded.Tabs()->setCurrentIndex(TFormInvoice::PageEfforts);
        QVERIFY(concluded.Efforts());
        TEfforts& efforts = concluded.Efforts()->Efforts();
        // E2 is made the current row so that the delete action is disabled because of the issued
        // invoice and not because no row is selected.
        QVERIFY(efforts.ClientDataSet().Locate(QStringLiteral("EFFORT_ID"), QStringLiteral("E2")));
        QVERIFY(!efforts.ActionDelete()->isEnabled());
    }

    // "E-Rechnung exportieren" is offered for a concluded invoice only; its entries go through the
    // views' export hook, which refuses an invoice whose company lacks its address before asking
    // for a file.
    void eInvoiceMenu() {
        TFormInvoice& draft = OpenInvoice("R1");
        QMenu* draftMenu = draft.findChild<QMenu*>(QStringLiteral("MenuEInvoice"));
        QVERIFY(draftMenu);
        QVERIFY(!draftMenu->isEnabled());
        TFormInvoice& concluded = OpenInvoice("R2");
        QMenu* menu = concluded.findChild<QMenu*>(QStringLiteral("MenuEInvoice"));
        QVERIFY(menu && menu->isEnabled());
        QCOMPARE(menu->title(), QStringLiteral("E-Rechnung exportieren"));
        QAction* zugferd = menu->findChild<QAction*>(QStringLiteral("ActionExport_zugferd"));
        QVERIFY(zugferd && zugferd->isEnabled());
        // The name of each action ends in the format it exports, which makes the three formats
        // testable in one loop.
        for (const char* entry :
             {"ActionExport_xrechnung-cii", "ActionExport_zugferd", "ActionExport_ebinterface-6.1"}) {
            // Cleared for each format, so that the first message below comes from this export and
            // not from the one before.
            f->prompt.messages.clear();
            menu->findChild<QAction*>(QString::fromLatin1(entry))->trigger();
            // No file name was proposed, so the refusal came before any file dialog. The cause is
            // the company from init(), which has no address.
            QVERIFY(f->prompt.proposals.isEmpty());
            QVERIFY2(f->prompt.messages.value(0).contains(QStringLiteral("Straße Ihrer Firma")),
                     qPrintable(f->prompt.messages.join('|')));
        }
    }

    // A template brought over the window is meant for its efforts: the efforts page comes up.
    void templateOverWindowShowsEfforts() {
        TFormInvoice& form = OpenInvoice("R1");
        QCOMPARE(form.Tabs()->currentIndex(), int(TFormInvoice::PageData));
        // T1 is not stored in this test. Entering the window is decided by the kind of data alone;
        // the template itself would matter only on a drop, which does not happen here.
        std::unique_ptr<QMimeData> data(TFrameEfforttemplates::MakeDragData({"T1"}));
        // The event is sent directly to the window and only points to the data, which must
        // therefore live until sendEvent() returns.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&form, &enter);
        QCOMPARE(form.Tabs()->currentIndex(), int(TFormInvoice::PageEfforts));
        QVERIFY(form.Efforts());
    }

    // The print page shows one document per print master in the masters' order (INVOICE, OFFER,
    // REMINDER_1..3); an annulation only its own.
    void printTabs() {
        TFormInvoice& form = OpenInvoice("R1");
        form.Tabs()->setCurrentIndex(TFormInvoice::PagePrint);
        // The tabs are created when the page is first shown and stay null when there is nothing to
        // preview, as the last part of this test checks.
        QVERIFY(form.PrintTabs());
        QStringList captions;
        for (int i = 0; i < form.PrintTabs()->count(); ++i)
            captions << form.PrintTabs()->tabText(i);
        QCOMPARE(captions, QStringList({"Rechnung", "Angebot", "1. Zahlungserinnerung / Mahnung",
                                        "2. Zahlungserinnerung / Mahnung", "3. Zahlungserinnerung / Mahnung"}));
        // Six printouts are stored although five tabs are shown, so the number of rows must not be
        // taken for the number of tabs.
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_PRINTOUT WHERE INVOICE_ID = 'R1'"), QStringLiteral("6"));
        QVERIFY(form.CurrentPrintout());
        QCOMPARE(form.PrintTabs()->currentIndex(), 0);

        // Meant for the annulation below; opening the window in between asks nothing and leaves
        // the answer in the queue.
        f->prompt.answers << IPrompt::Answer::Yes;
        TInvoices::WindowHooks().show(QStringLiteral("R2"), QStringLiteral("C1"));
        TFormInvoice& concluded = *Windows<TFormInvoice>().last();
        concluded.ActionAnnulate()->trigger();
        // The annulation has opened as a further window and is now the last one in place of the
        // concluded invoice.
        TFormInvoice& annulation = *Windows<TFormInvoice>().last();
        QVERIFY(annulation.Invoice().IsAnnulation());
        annulation.Tabs()->setCurrentIndex(TFormInvoice::PagePrint);
        QCOMPARE(annulation.PrintTabs()->count(), 1);
        QCOMPARE(annulation.PrintTabs()->tabText(0), QStringLiteral("Storno / Rechnungskorrektur"));

        // Without a customer there is nothing to preview, and the user is told why.
        Exec(QStringLiteral("UPDATE DATA_INVOICE SET CUSTOMER_ID = NULL WHERE INVOICE_ID = 'R3'"));
        // The customer was removed from the row before the window opens, and the hook accordingly
        // gets an empty customer id.
        TInvoices::WindowHooks().show(QStringLiteral("R3"), QString());
        TFormInvoice& orphan = *Windows<TFormInvoice>().last();
        orphan.Tabs()->setCurrentIndex(TFormInvoice::PagePrint);
        QVERIFY(!orphan.PrintTabs());
        QVERIFY(f->prompt.messages.last().contains(QStringLiteral("wenn ein Kunde zugewiesen wurde")));
    }

    // The settled box sets the payment date once confirmed and takes back only a fresh one.
    void settledBox_data() {
        // Each row holds the payment date stored beforehand, the user's answer, and the date
        // expected after ticking and after unticking. With nothing stored, ticking writes the
        // fixture's time 09:30 and unticking clears it; a declined question writes nothing; a date
        // of 1 December, 13 days old, survives both.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("afterCheck");
        QTest::addColumn<QString>("afterUncheck");
        QTest::newRow("none, confirmed") << QString() << true << "2026-12-14 09:30:00" << QString();
        QTest::newRow("none, declined") << QString() << false << QString() << QString();
        QTest::newRow("older date stays") << "2026-12-01 08:00:00" << true << "2026-12-01 08:00:00"
                                          << "2026-12-01 08:00:00";
    }
    void settledBox() {
        QFETCH(QString, stored);
        QFETCH(bool, confirm);
        QFETCH(QString, afterCheck);
        QFETCH(QString, afterUncheck);
        // Done before the window opens, because the window reads the invoice's row on opening. An
        // empty value leaves the column NULL as init() made it.
        if (!stored.isEmpty())
            Exec(QStringLiteral("UPDATE DATA_INVOICE SET INVOICE_DATEPAYMENT = '%1' WHERE INVOICE_ID = 'R1'")
                     .arg(stored));
        TFormInvoice& form = OpenInvoice("R1");
        const RowSet& rows = form.Invoice().ClientDataSet();
        f->prompt.answers << (confirm ? IPrompt::Answer::Yes : IPrompt::Answer::No);
        form.SettledBox()->click();
        QCOMPARE(f->prompt.questions.size(), 1);
        // A declined question has to take the tick back, since the click has already set it. The
        // third row also shows that a stored payment date alone does not tick the box: the first
        // click still asks and ticks.
        QCOMPARE(form.SettledBox()->isChecked(), confirm);
        QCOMPARE(rows.AsString(QStringLiteral("INVOICE_DATEPAYMENT")), afterCheck);
        // The box is unticked again, so another click would ask anew instead of taking something
        // back.
        if (!confirm)
            return;
        // The clock moves from 09:30 to 10:30. A date set an hour ago still counts as fresh and is
        // cleared.
        f->clock.AddSecs(3600);
        form.SettledBox()->click();
        QCOMPARE(rows.AsString(QStringLiteral("INVOICE_DATEPAYMENT")), afterUncheck);
        // Still one question: unticking does not ask.
        QCOMPARE(f->prompt.questions.size(), 1);
    }

    // A number typed by hand concludes without the counter and can be taken back.
    void manualNumber() {
        TFormInvoice& form = OpenInvoice("R1");
        QVERIFY(form.NumberEdit()->isReadOnly());
        // One answer for each of the two triggers below: the first is declined and must leave the
        // field read-only, the second unlocks it.
        f->prompt.answers << IPrompt::Answer::No << IPrompt::Answer::Yes;
        form.ActionManualNumber()->trigger();
        QVERIFY(form.NumberEdit()->isReadOnly());
        form.ActionManualNumber()->trigger();
        QVERIFY(!form.NumberEdit()->isReadOnly());
        QCOMPARE(f->prompt.questions.size(), 2);
        QVERIFY(f->prompt.questions.last().contains(QStringLiteral("nur in Ausnahmefällen")));
        QVERIFY(!form.ActionConclude()->isEnabled()); // not while a number is being typed
        form.NumberEdit()->setFocus();
        QTest::keyClicks(form.NumberEdit(), QStringLiteral("H-42"));
        form.ActionSave()->trigger();
        QVERIFY(form.NumberEdit()->isReadOnly());
        // Number and manual flag are read as one string, H-42/1, so both must have been stored
        // together.
        QCOMPARE(
            Value("SELECT INVOICE_NUMBER || '/' || INVOICE_NUMBER_MANUAL FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'"),
            QStringLiteral("H-42/1"));
        // The table has no row at all before the first automatic number, so 0 means that the
        // series was not touched and the next automatic number leaves no gap.
        QCOMPARE(Value("SELECT COUNT(*) FROM USER_INVOICECOUNTER"), QStringLiteral("0")); // counter untouched
        QVERIFY(form.ActionResetManualNumber()->isEnabled());
        form.ActionResetManualNumber()->trigger();
        // In SQL, joining text with NULL gives NULL, so each column that may be NULL is wrapped on
        // its own. Resetting also clears the invoice date, which init() had set for R1.
        QCOMPARE(Value("SELECT IFNULL(INVOICE_NUMBER, '-') || '/' || IFNULL(INVOICE_DATE, '-') || '/' || "
                       "INVOICE_NUMBER_MANUAL FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'"),
                 QStringLiteral("-/-/0"));
        QVERIFY(form.ActionConclude()->isEnabled());
    }

    // Skonto in the customer window and the invoice window: nothing chosen is the default, "Kein
    // Skonto" is 0 days, an own term is stored as typed; the concluded invoice shows its terms
    // locked.
    void skontoTerms() {
        {
            // The block closes the customer window before the invoice part starts; the terms it
            // stored for C1 are needed at the end of the test.
            TFormCustomer customer(QStringLiteral("C1"), QString());
            auto* terms = customer.findChild<TSkontoEdit*>(QStringLiteral("Skonto_CUSTOMER_DISCOUNT_DAYS"));
            QVERIFY(terms);
            auto* mode = terms->findChild<QComboBox*>(QStringLiteral("ComboSkonto"));
            QCOMPARE(mode->currentText(), QStringLiteral("Vorgabe"));
            // isHidden() tells whether the control itself was hidden. isVisible() would be false
            // for any control here, because the window is not shown.
            QVERIFY(terms->findChild<QDoubleSpinBox*>(QStringLiteral("SpinSkontoPercent"))->isHidden());
            mode->setCurrentIndex(2);
            // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by
            // the user, so the signal is sent by hand to let the control react as it would to a
            // click.
            emit mode->activated(2);
            terms->findChild<QDoubleSpinBox*>(QStringLiteral("SpinSkontoPercent"))->setValue(3);
            terms->findChild<QSpinBox*>(QStringLiteral("SpinSkontoDays"))->setValue(10);
            customer.ActionSave()->trigger();
            // Adding 0 turns the percentage into a number, so 3, 3.0 and 3.0000 all compare equal
            // to 3 and give 1; together with the days that makes 1:10.
            QCOMPARE(Value("SELECT (CUSTOMER_DISCOUNT_PERCENT + 0 = 3) || ':' || CUSTOMER_DISCOUNT_DAYS FROM "
                           "DATA_CUSTOMER WHERE CUSTOMER_ID = 'C1'"),
                     QStringLiteral("1:10"));
        }

        TInvoices::WindowHooks().openNew(QStringLiteral("C1"));
        TFormInvoice& form = *Windows<TFormInvoice>().first();
        form.show();
        form.Tabs()->setCurrentIndex(TFormInvoice::PageEfforts);
        form.Efforts()->Orphans()->ActionAddCurrent()->trigger();
        auto* terms = form.findChild<TSkontoEdit*>(QStringLiteral("Skonto_INVOICE_DISCOUNT_DAYS"));
        auto* mode = terms->findChild<QComboBox*>(QStringLiteral("ComboSkonto"));
        QCOMPARE(mode->currentText(), QStringLiteral("Vorgabe"));
        QVERIFY(terms->isEnabled());
        // Index 1 is "Kein Skonto" and stores 0 days, an explicit refusal that overrides the
        // customer's terms.
        mode->setCurrentIndex(1);
        emit mode->activated(1);
        form.ActionSave()->trigger();
        const QString id = form.InvoiceId();
        QCOMPARE(Value("SELECT INVOICE_DISCOUNT_DAYS FROM DATA_INVOICE WHERE INVOICE_ID = '" + id + "'"),
                 QStringLiteral("0"));
        // Back to the default, which is stored as NULL and not as 0: NULL means that the
        // customer's terms apply, 0 that there is no discount.
        mode->setCurrentIndex(0);
        emit mode->activated(0);
        form.ActionSave()->trigger();
        QCOMPARE(
            Value("SELECT COALESCE(INVOICE_DISCOUNT_DAYS, 'NULL') FROM DATA_INVOICE WHERE INVOICE_ID = '" + id + "'"),
            QStringLiteral("NULL"));

        // Concluded, the invoice carries the customer's terms, shown and locked.
        f->prompt.answers << IPrompt::Answer::Yes;
        // With NULL on the invoice, the conclusion takes over the 3 percent within 10 days saved
        // for the customer above. The control then shows them as terms of the invoice's own
        // instead of "Vorgabe".
        form.ActionConclude()->trigger();
        QVERIFY(!terms->isEnabled());
        QCOMPARE(mode->currentText(), QStringLiteral("Skonto"));
        QCOMPARE(terms->findChild<QSpinBox*>(QStringLiteral("SpinSkontoDays"))->value(), 10);
        QCOMPARE(terms->findChild<QDoubleSpinBox*>(QStringLiteral("SpinSkontoPercent"))->value(), 3.0);
    }

    // The overview: the revenue of the invoice's month, a click on its bar and on its customer's
    // listing the invoice, the open sum opening the open items; the accounting window: the U 30
    // figures of the month and the DATEV export refused until the settings are kept, then written,
    // and the register with its PDF.
    void overviewAndAccounting() {
        TInvoices::WindowHooks().openNew(QStringLiteral("C1"));
        TFormInvoice& form = *Windows<TFormInvoice>().first();
        form.show();
        form.Tabs()->setCurrentIndex(TFormInvoice::PageEfforts);
        form.Efforts()->Orphans()->ActionAddCurrent()->trigger(); // E3: 10,00 net, 12,00 gross
        f->prompt.answers << IPrompt::Answer::Yes;
        form.ActionConclude()->trigger();
        // The date is taken from the stored tax record, so year and month below follow the issued
        // document and not an assumption about the clock.
        const QDate issued = QDate::fromString(
            Value("SELECT DOCUMENT_DATE FROM DATA_DOCUMENTTAX WHERE INVOICE_ID = '" + form.InvoiceId() + "'"),
            Qt::ISODate);
        QVERIFY(issued.isValid());

        TFormOverview overview;
        overview.SetYear(issued.year());
        // The months are an array counted from 0, so December is found at index 11.
        QCOMPARE(overview.Revenue()[std::size_t(issued.month() - 1)].net.Text(), QStringLiteral("10.0000"));
        QCOMPARE(overview.Revenue()[std::size_t(issued.month() - 1)].documents, 1);
        QCOMPARE(overview.Customers().size(), size_t(1));
        overview.show();
        // The bars get their final geometry only once the window is on screen; the mouse clicks
        // below depend on it.
        QVERIFY(QTest::qWaitForWindowExposed(&overview));
        auto* chart = overview.findChild<TBarChart*>(QStringLiteral("ChartRevenue"));
        QVERIFY(chart);
        const int month = issued.month() - 1;
        QCOMPARE(chart->BarSets().size(), size_t(2));
        // The chart has two sets of bars, and the chosen year is the second, index 1. The net
        // 10,00 must appear there and not in set 0.
        QCOMPARE(chart->BarSets()[1].name, QString::number(issued.year()));
        QCOMPARE(chart->Value(0, month), 0.0);
        QCOMPARE(chart->Value(1, month), 10.0);
        auto* caption = overview.findChild<QLabel*>(QStringLiteral("LabelDocuments"));
        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->BarRect(1, month).center().toPoint());
        QCOMPARE(caption->text(),
                 QStringLiteral("Rechnungen: %1 %2 (1)").arg(QLocale().monthName(issued.month())).arg(issued.year()));
        QCOMPARE(overview.Documents().size(), size_t(1));
        QCOMPARE(overview.Documents().front().invoiceId, form.InvoiceId());
        auto* customers = overview.findChild<TBarChart*>(QStringLiteral("ChartTopCustomers"));
        // The first bar belongs to the customer with the highest place in the list, here the only
        // one; its click replaces the month's documents with the customer's for the year, as the
        // caption shows.
        QTest::mouseClick(customers, Qt::LeftButton, {}, customers->BarRect(0, 0).center().toPoint());
        QCOMPARE(caption->text(),
                 QStringLiteral("Rechnungen: %1 %2 (1)").arg(overview.Customers().front().name).arg(issued.year()));
        QVERIFY(overview.OpenButton()->text().startsWith(QStringLiteral("Offen: 12,00 € (1)")));
        int requested = 0;
        // The overview only announces that the open items are wanted and does not open them
        // itself, so a counter is enough to check the button.
        connect(&overview, &TFormOverview::OpenItemsRequested, this, [&requested] { ++requested; });
        overview.OpenButton()->click();
        QCOMPARE(requested, 1);

        TFormAccounting accounting;
        // First to last day of the month: one month on and one day back gives the right end for
        // any length, 1.12. to 1.1. to 31.12.
        accounting.SetPeriod(QDate(issued.year(), issued.month(), 1),
                             QDate(issued.year(), issued.month(), 1).addMonths(1).addDays(-1));
        QCOMPARE(accounting.Figures().form, QStringLiteral("U 30 2026 (Österreich)"));
        QStringList numbers;
        for (const Reports::Figure& figure : accounting.Figures().figures)
            numbers << figure.number + QLatin1Char(':') + figure.base.Text() + QLatin1Char('/') + figure.tax.Text();
        // Each figure reads as number:base/tax. The 10,00 net appear in the total 000, which
        // carries no tax, and in 022 with the 20 percent, 2,00.
        QCOMPARE(numbers, (QStringList{"000:10.0000/0.0000", "022:10.0000/2.0000"}));

        QTemporaryDir out;
        f->prompt.fileNames << out.filePath(QStringLiteral("EXTF.csv"));
        accounting.findChild<QPushButton*>(QStringLiteral("ButtonDatev"))->click();
        // The settings are still empty, and the message names the entry that is needed.
        QVERIFY2(f->prompt.messages.last().contains(QStringLiteral("Beraternummer")),
                 qPrintable(f->prompt.messages.join('|')));
        TFrameSettingAccounting settings;
        settings.findChild<QLineEdit*>(QStringLiteral("EditConsultant"))->setText(QStringLiteral("29098"));
        settings.findChild<QLineEdit*>(QStringLiteral("EditClient"))->setText(QStringLiteral("55003"));
        // The settings page writes on Store(), not on each change as the dunning page does, so
        // without this call the second export would be refused like the first.
        QVERIFY(settings.Store());
        f->prompt.fileNames << out.filePath(QStringLiteral("EXTF.csv"));
        accounting.findChild<QPushButton*>(QStringLiteral("ButtonDatev"))->click();
        // QFileInfo gives size 0 for a missing file, so this checks both that the file exists and
        // that it has content.
        QVERIFY(QFileInfo(out.filePath(QStringLiteral("EXTF.csv"))).size() > 0);
        f->prompt.fileNames << out.filePath(QStringLiteral("register.pdf"));
        accounting.findChild<QPushButton*>(QStringLiteral("ButtonRegisterPdf"))->click();
        QVERIFY(QFileInfo(out.filePath(QStringLiteral("register.pdf"))).size() > 0);
    }

    // The customer window's lower half lists its invoices; Alt+Del asks before an invoice goes,
    // Ctrl+Del does not; the cost-centre box offers the cost centres.
    void customerWindowInvoices() {
        TFormCustomer form(QStringLiteral("C1"), QString());
        form.show();
        QVERIFY(form.Invoices());
        QCOMPARE(form.Invoices()->Invoices().RecordCount(), 2);
        auto* costcenter = form.findChild<QComboBox*>(QStringLiteral("Combo_COSTCENTER_ID"));
        QVERIFY(costcenter->isEnabled());
        // findData() searches by the stored id, not the visible name, and returns -1 when there is
        // no such entry.
        QVERIFY(costcenter->findData(QStringLiteral("CC")) >= 0);

        TInvoices& invoices = form.Invoices()->Invoices();
        QVERIFY(invoices.ClientDataSet().Locate(QStringLiteral("INVOICE_ID"), QStringLiteral("R1")));
        form.Invoices()->Grid()->setFocus();
        // The form has several things that could be deleted, and the focus decides on the list of
        // invoices. Keyboard focus counts only in the active window, so the window is activated
        // and the focus set again.
        QApplication::setActiveWindow(&form);
        form.Invoices()->Grid()->setFocus();
        f->prompt.answers << IPrompt::Answer::No;
        // Of the two actions, this is the one that asks; with the answer No the invoice must
        // remain.
        form.ActionDelete()->trigger();
        QCOMPARE(f->prompt.questions.size(), 1);
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'"), QStringLiteral("1"));
        form.ActionDeleteAsking()->trigger();
        // ActionDeleteAsking deletes directly: the count is still the single question from before,
        // and R1 is gone.
        QCOMPARE(f->prompt.questions.size(), 1);
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'"), QStringLiteral("0"));
    }
};

// Creates the application object, runs the slots and returns the result as exit code. The moc
// include after it is needed because a class with Q_OBJECT is defined in a source file here and
// not in a header.
QTEST_MAIN(TestInvoiceViews)
#include "tst_invoiceviews.moc"
