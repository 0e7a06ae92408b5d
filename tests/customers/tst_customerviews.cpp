/*
 * Drives the customer list, the customer window and the actions around them through real widgets,
 * then compares what they show, store or export with known values. Qt Test runs init() before each
 * test function and data row and cleanup() after it, so each run starts from the same four
 * customers, three of them active. Dialogs are answered from queues in the fixture's prompt, which
 * have to be filled before the key press or action that asks; the questions put are recorded there
 * and checked afterwards. The customer, company and country lists are shared singletons, so rows
 * inserted by plain SQL need a RefreshData() before those lists can show them.
 */
#include "app/TFormMain.h"
#include "app/Views.h"
#include "customers/TCompanies.h"
#include "customers/TCountries.h"
#include "customers/TCustomer.h"
#include "customers/TCustomers.h"
#include "customers/views/TFormCustomer.h"
#include "customers/views/TFormCustomers.h"
#include "customers/views/TFrameCustomers.h"
#include "data/grid/TDBGridOlvesk.h"
#include "efforts/TEffort.h"
#include "efforts/views/TFormEffort.h"
#include "gui/TIcons.h"
#include "invoicing/TInvoices.h"
#include "tests/output/EnvelopeChecks.h"
#include "tests/users/UserRows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPrintPreviewWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace {
// Both ids go into the seed SQL and into later lookups, so the two uses cannot drift apart.
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");
const QString Huber = QStringLiteral("C0000000-0000-4000-8000-000000000001");

// Walks the row set itself, so the current row moves. A test that depends on a certain row has to
// call Locate() or MoveTo() after this, as rowColours() does.
QStringList Names(TFrameCustomers& frame) {
    QStringList names;
    RowSet& rows = frame.Customers().ClientDataSet();
    for (bool more = rows.First(); more; more = rows.Next())
        names << rows.AsString("CUSTOMER_ACRONYM");
    return names;
}

// Children of other kinds, such as list or effort windows, fail the cast and are skipped, so the
// size of the result counts customer windows alone.
QList<TFormCustomer*> CustomerWindows() {
    QList<TFormCustomer*> windows;
    for (TChildFormBase* child : TFormMain::Instance()->Children())
        if (auto* window = qobject_cast<TFormCustomer*>(child))
            windows << window;
    return windows;
}

// What a grid cell shows, as its delegate prepares it for painting.
struct CellText : GridDelegate {
    using GridDelegate::GridDelegate;
    // initStyleOption() is protected in Qt's delegates, and deriving from the delegate is what
    // makes it callable here. The text returned is what the delegate put into the option, which
    // may differ from the raw model value.
    QString Of(const QModelIndex& index) const {
        QStyleOptionViewItem option;
        initStyleOption(&option, index);
        return option.text;
    }
};

// The rectangle is in viewport coordinates, which suits both the mouse event in countCellsHint()
// and the grabbed image in rowColours(). Looking the column up by field name keeps callers
// independent of the column order.
QRect CellRect(TFrameCustomers& frame, int row, const char* field) {
    return frame.Grid()->visualRect(frame.Grid()->model()->index(row, frame.FindColumn(field)));
}
} // namespace

class TestCustomerViews : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Declared after the fixture, so that even without cleanup() the window would be destroyed
    // first.
    std::unique_ptr<TFormMain> window;

private slots:
    // The order matters: main window, connection, user, then the rows that carry the user's id. A
    // failing QVERIFY leaves this function at once, and Qt Test then skips the test function.
    void init() {
        f = std::make_unique<DatabaseFixture>();
        window = std::make_unique<TFormMain>(); // before the connection, as in the program
        QVERIFY(DatabaseFixture::CreateAndConnect());
        window->EnableActions(true);
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        QString error;
        // Later tests count on these rows: three active customers plus the inactive 'Alt KG',
        // three invoices for 'Huber' and none for the others, and no efforts at all. The company
        // and cost centre are inserted before the invoices that name the cost centre. arg(Anna,
        // Huber) fills each %1 and %2 in a single pass.
        const bool ok = ExecuteBatch(
            TDatabase::GetInstance().Handle(),
            QStringLiteral(
                "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID) VALUES "
                "('CO', 'Firma', 'AT', '%1');"
                "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_RESETINTERVAL, COMPANY_ID) "
                "VALUES ('CC', 'KS', 1, 'CO');"
                "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_CITY, CUSTOMER_ACTIVE, "
                "COUNTRY_CODEISO2) VALUES ('%2', 'Huber', 'Wien', 1, 'AT'), ('C2', 'Muster AG', 'Graz', 1, 'AT'), "
                "('C3', 'Muster GmbH', 'Wien', 1, 'DE'), ('C4', 'Alt KG', 'Linz', 0, 'AT');"
                "INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID) "
                "VALUES ('I1', 'A', '%2', 'CC', 'EUR'), ('I2', 'B', '%2', 'CC', 'EUR'), "
                "('I3', 'C', '%2', 'CC', 'EUR');")
                .arg(Anna, Huber),
            {}, &error);
        QVERIFY2(ok, qPrintable(error));
        TCustomers::GetInstance().RefreshData(false);
    }
    // Hooks go first, because one set by a test can hold a reference to that test's local
    // variables, and a failed check returns before the test's own reset. Window and fixture are
    // then taken down in the reverse order of init().
    void cleanup() {
        TInvoices::SetWindowHooks({});
        window.reset();
        f.reset();
    }

    // Two words narrow the list once the typing has paused for 300 ms; every key restarts the wait.
    void searchNarrowsAfterThePause() {
        TFrameCustomers frame;
        QCOMPARE(Names(frame), (QStringList{"Huber", "Muster AG", "Muster GmbH"}));
        // 'muster' fits Muster AG and Muster GmbH, 'wien' fits Huber and Muster GmbH. Both words
        // must match, which leaves Muster GmbH.
        QTest::keyClicks(frame.SearchBox(), "muster wien");
        QVERIFY(frame.SearchTimer()->isActive());
        // Still the full three rows right after typing, because the timer has not fired yet.
        QCOMPARE(frame.Customers().RecordCount(), 3);
        // QTRY_COMPARE evaluates Names() again and again while events are processed, which gives
        // the search timer the chance to fire.
        QTRY_COMPARE(Names(frame), QStringList{"Muster GmbH"});
        QVERIFY(!frame.SearchTimer()->isActive());

        // Without the filter every loaded customer shows; the search stays set for later.
        frame.FilterAction()->setChecked(false);
        // Three rather than four: switching the filter off lifts the search, but the inactive
        // customer is still not in the list.
        QCOMPARE(frame.Customers().RecordCount(), 3);
        QVERIFY(!frame.SearchBox()->isEnabled());
        // The kept text applies at once, without a new pause, hence the plain QCOMPARE.
        frame.FilterAction()->setChecked(true);
        QCOMPARE(Names(frame), QStringList{"Muster GmbH"});
    }

    // 'yes' is the answer to the offer to create a customer, 'opened' the name expected in the new
    // window (empty for no window), and 'boxAfter' the text left in the search box.
    void enterInTheSearchBox_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("boxAfter");
        QTest::newRow("no match, yes") << "Neu Wien" << true << "Neu Wien"
                                       << "";
        QTest::newRow("no match, no") << "Neu Wien" << false << ""
                                      << "Neu Wien";
        QTest::newRow("match") << "huber" << false << "Huber"
                               << "";
    }

    void enterInTheSearchBox() {
        QFETCH(QString, text);
        QFETCH(bool, yes);
        QFETCH(QString, opened);
        QFETCH(QString, boxAfter);
        TFrameCustomers frame;
        // Queued before the key press, since the question is asked while the key is being handled.
        // In the 'match' row no question comes and the answer stays unused.
        f->prompt.answers << (yes ? IPrompt::Answer::Yes : IPrompt::Answer::No);
        frame.SearchBox()->setText(text);
        // Return follows setText() directly, without waiting for the pause, so the key itself has
        // to bring about the search.
        QTest::keyClick(frame.SearchBox(), Qt::Key_Return);
        const bool found = opened == QLatin1String("Huber");
        QCOMPARE(f->prompt.questions.size(), found ? 0 : 1);
        if (!found)
            QCOMPARE(f->prompt.questions.first(),
                     QStringLiteral("Es konnte kein Kunde nach dem Suchkriterium '%1' gefunden werden. Wollen Sie "
                                    "einen solchen erstellen?")
                         .arg(text));
        const QList<TFormCustomer*> windows = CustomerWindows();
        QCOMPARE(windows.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(windows.first()->Customer().ClientDataSet().AsString("CUSTOMER_ACRONYM"), opened);
        // Refusing keeps 'Neu Wien' in the box, so the list ends up with 0 rows. In the other two
        // cases the box is emptied and the three active customers come back.
        QCOMPARE(frame.SearchBox()->text(), boxAfter);
        // An emptied box shows every customer again after the pause.
        QTRY_COMPARE(frame.Customers().RecordCount(), boxAfter.isEmpty() ? 3 : 0);

        // Opening the same customer again brings its window to the front instead of a second one.
        if (found) {
            // Relies on Huber, the first by name, being the current row of the refilled list;
            // editing another customer would add a second window.
            frame.Customers().ActionEdit()->trigger();
            QCOMPARE(CustomerWindows().size(), 1);
        }
    }

    // Lists differ here from customer windows: a second trigger adds a window instead of raising
    // the existing one.
    void everyShowOpensAnotherList() {
        window->Action("ActionCustomersShow")->trigger();
        window->Action("ActionCustomersShow")->trigger();
        const QList<TChildFormBase*> children = window->Children();
        QCOMPARE(children.size(), 2);
        for (TChildFormBase* child : children) {
            QVERIFY(qobject_cast<TFormCustomers*>(child));
            QCOMPARE(child->windowTitle(), QStringLiteral("Kundenliste"));
        }
    }

    // "&Leistung hinzufügen" and "&Rechnung hinzufügen" open a window for a new effort or invoice of
    // the current customer.
    void addEffortAndInvoiceForTheCustomer() {
        TFrameCustomers frame;
        TCustomers& customers = frame.Customers();
        // Locate() makes Huber the current row, and the actions take their customer from there.
        QVERIFY(customers.ClientDataSet().Locate("CUSTOMER_ID", Huber));
        QVERIFY(customers.ActionAddEffort()->isEnabled());
        QVERIFY(customers.ActionAddInvoice()->isEnabled()); // the program's invoice windows are registered
        customers.ActionAddEffort()->trigger();
        // The new effort is not saved; its customer id is read from the row set of the open
        // window.
        QStringList effortCustomers;
        for (TChildFormBase* child : window->Children())
            if (auto* form = qobject_cast<TFormEffort*>(child))
                effortCustomers << form->Effort().ClientDataSet().AsString("CUSTOMER_ID");
        QCOMPARE(effortCustomers, QStringList{Huber});

        QStringList invoiceCustomers;
        InvoiceWindowHooks hooks;
        // Captures a local list by reference, so this hook must not outlive the function.
        hooks.openNew = [&invoiceCustomers](const QString& customerId) {
            invoiceCustomers << customerId;
        };
        TInvoices::SetWindowHooks(hooks);
        // The hooks are replaced first, then the lists are linked, and only then is the second
        // frame built, so that it is constructed with the recording hook in place.
        LinkListsToInvoices();
        TFrameCustomers second;
        // A different customer than in the first half, so the recorded id shows that the current
        // row of this frame was used.
        QVERIFY(second.Customers().ClientDataSet().Locate("CUSTOMER_ID", "C2"));
        QVERIFY(second.Customers().ActionAddInvoice()->isEnabled());
        QCOMPARE(second.Customers().ActionAddInvoice()->toolTip(), QStringLiteral("Rechnung hinzufügen"));
        second.Customers().ActionAddInvoice()->trigger();
        QCOMPARE(invoiceCustomers, QStringList{"C2"});
        // Drops the hook before the list it refers to goes out of scope.
        TInvoices::SetWindowHooks({});
    }

    // A new customer has no efforts and invoices page until it is saved.
    void newCustomerWindow() {
        window->Action("ActionCustomerAdd")->trigger();
        QCOMPARE(CustomerWindows().size(), 1);
        // The same window serves the whole test until the customer is deleted; after that the
        // pointer must not be used.
        TFormCustomer* form = CustomerWindows().first();
        QCOMPARE(form->windowTitle(), QStringLiteral("Kunde: Neuer Kunde*"));
        QCOMPARE(form->Tabs()->currentIndex(), int(TFormCustomer::PageMasterData));
        QVERIFY(!form->Tabs()->isTabVisible(TFormCustomer::PageEffortsInvoices));
        QVERIFY(window->Action("ActionFileSave")->isEnabled());
        // The id exists before the first save, and the label already shows it.
        QCOMPARE(form->findChild<QLabel*>("LabelCustomerId")->text(), form->CustomerId());

        // The countries by their names as people sort them (Österreich under O), the user's own first.
        QVERIFY(TCountries::GetInstance().SetDefaultCountry(QStringLiteral("DE")));
        {
            // A second window is needed because the default country was changed just before; empty
            // arguments open it for a new customer. The block closes it again before the test goes
            // on with the first window.
            TFormCustomer fresh({}, {});
            auto* countries = fresh.findChild<QComboBox*>("Combo_COUNTRY_CODEISO2");
            QCOMPARE(countries->itemData(0).toString(), QStringLiteral("DE"));
            QStringList names;
            // Starts at 1 because item 0 is the default country, which stands outside the
            // alphabetical order.
            for (int i = 1; i < countries->count(); ++i)
                names << countries->itemText(i);
            // indexOf() gives -1 for a missing name, so the check for more than 0 also guarantees
            // that the element before it exists.
            const int austria = names.indexOf(QStringLiteral("Österreich"));
            QVERIFY(austria > 0);
            // Sorted by character code, 'Ö' would come after 'Z'. Sorted as people do it, the
            // neighbour before Österreich starts with O or, if no such country precedes it, with
            // N.
            QVERIFY2(names[austria - 1].startsWith(QLatin1Char('O')) || names[austria - 1].startsWith(QLatin1Char('N')),
                     qPrintable(names[austria - 1]));
            QVERIFY(names.indexOf(QStringLiteral("Australien")) < names.indexOf(QStringLiteral("Belgien")));
        }

        QLineEdit* name = form->findChild<QLineEdit*>("Edit_CUSTOMER_ACRONYM");
        // Selecting first makes the typed text replace the proposed name instead of adding to it.
        name->selectAll();
        QTest::keyClicks(name, "Berger");
        QCOMPARE(form->windowTitle(), QStringLiteral("Kunde: Berger*"));
        // Saving removes the asterisk from the title, reveals the efforts and invoices page,
        // disables the main window's save action and makes the name known to the shared customer
        // list.
        form->ActionSave()->trigger();
        QCOMPARE(form->windowTitle(), QStringLiteral("Kunde: Berger"));
        QVERIFY(form->Tabs()->isTabVisible(TFormCustomer::PageEffortsInvoices));
        QVERIFY(!window->Action("ActionFileSave")->isEnabled());
        QCOMPARE(TCustomers::GetInstance().NameOf(form->CustomerId()), QStringLiteral("Berger"));

        // The identifier in the status bar goes to the clipboard on a double click.
        QTest::mouseDClick(form->findChild<QLabel*>("LabelCustomerId"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), form->CustomerId());

        // The chosen country becomes the default when the user says so.
        auto* country = form->findChild<QComboBox*>("Combo_COUNTRY_CODEISO2");
        country->setCurrentIndex(country->findData("DE"));
        f->prompt.answers << IPrompt::Answer::Yes;
        form->findChild<QToolButton*>("ButtonDefaultCountry")->click();
        // takeLast() also removes the question, which leaves the record empty for the count at the
        // end of the test.
        QCOMPARE(f->prompt.questions.takeLast(),
                 QStringLiteral("Möchten Sie das gewählte Land als Standard festlegen?"));
        QCOMPARE(TCountries::GetInstance().GetDefaultCountryCode(), QStringLiteral("DE"));

        // The journal list comes with its page.
        QVERIFY(!form->findChild<QWidget*>("FrameJournals"));
        form->Tabs()->setCurrentIndex(TFormCustomer::PageJournal);
        QVERIFY(form->findChild<QWidget*>("FrameJournals"));

        // Deleting the customer closes its window without asking.
        TFrameCustomers frame;
        // This frame is created after the save, so the new customer can be found in its list.
        QVERIFY(frame.Customers().ClientDataSet().Locate("CUSTOMER_ID", form->CustomerId()));
        f->prompt.answers << IPrompt::Answer::Yes;
        QVERIFY(frame.Customers().DeleteCurrentCustomer());
        // Polled, because the window may need the event loop to go away.
        QTRY_VERIFY(CustomerWindows().isEmpty());
        // One question, the confirmation of the deletion. A prompt about saving from the closing
        // window would make it two.
        QCOMPARE(f->prompt.questions.size(), 1);
    }

    // The print page: "Kuvert DIN Lang" at start, the company box moves the shared company list,
    // and the PDF button offers a name the customer's name cannot turn into another folder and
    // writes the selected envelope.
    void printPage() {
        // The customer is renamed before the form is created, so the form loads the name with the
        // slashes.
        QString error;
        QVERIFY2(ExecuteBatch(TDatabase::GetInstance().Handle(),
                              QStringLiteral("INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COMPANY_CITY, "
                                             "COUNTRY_CODEISO2, AUTHENTICATION_ID) VALUES ('CO2', 'Zweitfirma OG', "
                                             "'Linz', 'AT', '%1');"
                                             "UPDATE DATA_CUSTOMER SET CUSTOMER_ACRONYM = '../Huber/Partner', "
                                             "CUSTOMER_STREET = 'Ring 3' WHERE CUSTOMER_ID = '%2'")
                                  .arg(Anna, Huber),
                              {}, &error),
                 qPrintable(error));
        TCompanies::GetInstance().RefreshData(false);
        // Puts the shared company list on the first company, which the company box is expected to
        // show when the print page opens.
        QVERIFY(TCompanies::GetInstance().ClientDataSet().Locate("COMPANY_ID", "CO"));
        TFormCustomer form(Huber, {});
        form.show();
        QVERIFY(!form.findChild<QLabel*>("LabelNotAvailable"));
        form.Tabs()->setCurrentIndex(TFormCustomer::PagePrint);
        QTabWidget* envelopes = form.Envelopes();
        QCOMPARE(envelopes->count(), 2);
        QCOMPARE(envelopes->tabText(TFormCustomer::PageEnvelopeC5), QStringLiteral("Kuvert C5"));
        QCOMPARE(envelopes->tabText(TFormCustomer::PageEnvelopeDL), QStringLiteral("Kuvert DIN Lang"));
        QCOMPARE(envelopes->currentIndex(), int(TFormCustomer::PageEnvelopeDL));
        QVERIFY(form.Preview(TFormCustomer::PageEnvelopeDL)->isVisible());
        // Polled, since the preview may lay out its page only after events have run.
        QTRY_COMPARE(form.Preview(TFormCustomer::PageEnvelopeDL)->pageCount(), 1);
        QCOMPARE(form.ActionPrint()->text(), QStringLiteral("&Drucken"));
        QCOMPARE(form.ActionExportPdf()->text(), QString());
        QCOMPARE(form.ActionExportPdf()->toolTip(), QStringLiteral("Als PDF exportieren"));
        // QIcon has no equality operator. Copies of one icon share their cache key, so equal keys
        // mean the same icon.
        QCOMPARE(form.ActionExportPdf()->icon().cacheKey(), TIcons::GetInstance().ActiveImages(629).cacheKey());

        QComboBox* company = form.CompanyBox();
        QCOMPARE(company->count(), 2);
        QCOMPARE(company->currentText(), QStringLiteral("Firma"));
        const int second = company->findText(QStringLiteral("Zweitfirma OG"));
        company->setCurrentIndex(second);
        // Qt sends activated() for a choice made by the user and not for setCurrentIndex(), so the
        // signal is emitted by hand.
        emit company->activated(second);
        QCOMPARE(TCompanies::GetInstance().ClientDataSet().AsString("COMPANY_ID"), QStringLiteral("CO2"));

        // One export per envelope page: the selected page decides the paper.
        const struct {
            // Page and expected paper size, width before height in millimetres, both landscape.
            TFormCustomer::EnvelopePage page;
            QSizeF mm;
        } cases[] = {{TFormCustomer::PageEnvelopeDL, {220, 110}}, {TFormCustomer::PageEnvelopeC5, {229, 162}}};
        for (const auto& exported : cases) {
            envelopes->setCurrentIndex(exported.page);
            QTRY_COMPARE(form.Preview(exported.page)->pageCount(), 1);
            // The page number in the name gives each pass its own file, which the final count of
            // two depends on.
            const QString path = f->dir.filePath(QStringLiteral("chosen%1.pdf").arg(exported.page));
            f->prompt.fileNames << path;
            form.ActionExportPdf()->trigger();
            // The slashes in '../Huber/Partner' become underscores while the dots stay, so the
            // proposal is a single file name without any folder part.
            QCOMPARE(f->prompt.proposals.takeLast(), QStringLiteral("Envelope_.._Huber_Partner.pdf"));
            QCOMPARE(f->prompt.questions.takeLast(), QStringLiteral("Als PDF exportieren"));
            QVERIFY(f->prompt.messages.isEmpty());
            // PDF sizes are in points, 72 to the inch: 220 mm is about 623.6 points. The tolerance
            // of one point allows for rounding in the file.
            const QSizeF size = PdfReadBack::PageSize(path);
            QVERIFY2(qAbs(size.width() - exported.mm.width() * PdfReadBack::PointsPerMm) < 1 &&
                         qAbs(size.height() - exported.mm.height() * PdfReadBack::PointsPerMm) < 1,
                     qPrintable(QStringLiteral("%1 x %2 pts").arg(size.width()).arg(size.height())));
            // The envelope carries the customer's name unchanged; the replacement of slashes
            // concerns the file name alone.
            const QString text = PdfReadBack::Text(path);
            QVERIFY2(text.contains(QStringLiteral("Zweitfirma OG")) && text.contains(QStringLiteral("Linz")) &&
                         text.contains(QStringLiteral("../Huber/Partner")) && text.contains(QStringLiteral("Ring 3")),
                     qPrintable(text));
        }

        // Cancelling the save dialog writes nothing.
        form.ActionExportPdf()->trigger();
        // No file name is queued for this last export, which stands for a cancelled dialog. The
        // two files are those from the loop.
        QCOMPARE(QDir(f->dir.path()).entryList({QStringLiteral("*.pdf")}).size(), 2);
    }

    void countCellsHint() {
        TFrameCustomers frame;
        frame.resize(1200, 300);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QRect cell = CellRect(frame, 0, "COUNTER_INVOICE");
        // The event is built by hand and sent directly, so the result depends neither on the real
        // pointer nor on the event queue, and the tool tip can be checked on the next line.
        QMouseEvent move(QEvent::MouseMove, cell.center(), frame.Grid()->viewport()->mapToGlobal(cell.center()),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frame.Grid()->viewport(), &move);
        // Row 0 is Huber, with the three invoices from init().
        QCOMPARE(frame.Grid()->toolTip(), QStringLiteral("Insgesamt 3 Rechnungen vorhanden"));
        QCOMPARE(frame.Customers().ClientDataSet().RecNo(), 0);
        // Muster AG in row 1 has no efforts; a count of zero still gets its hint, while a column
        // without a count gets none.
        QCOMPARE(frame.HintAt(frame.Grid()->model()->index(1, frame.FindColumn("COUNTER_EFFORT"))),
                 QStringLiteral("Insgesamt 0 Leistungen vorhanden"));
        QVERIFY(frame.HintAt(frame.Grid()->model()->index(0, frame.FindColumn("CUSTOMER_CITY"))).isEmpty());
    }

    // Inactive rows are light grey, the selected row grey, the flag column white in both.
    void rowColours() {
        TFrameCustomers frame;
        // Brings in the inactive 'Alt KG', which sorts first. Row 0 is then inactive, row 1
        // selected through MoveTo(1), and row 2 plain.
        frame.Customers().ActionShowAll()->trigger();
        QCOMPARE(Names(frame), (QStringList{"Alt KG", "Huber", "Muster AG", "Muster GmbH"}));
        frame.Customers().ClientDataSet().MoveTo(1);
        frame.resize(1200, 300);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        const QImage image = frame.Grid()->viewport()->grab().toImage();
        const auto colour = [&](int row, const char* field) {
            // Samples a pixel at mid-height, three pixels in from the right edge, to stay clear of
            // the border. The mask removes the alpha byte, so the value compares with a plain
            // RRGGBB number.
            const QRect cell = CellRect(frame, row, field);
            return QColor(image.pixel(cell.right() - 3, cell.center().y())).rgb() & 0xFFFFFF;
        };
        QCOMPARE(colour(0, "CUSTOMER_UID"), 0xD3D3D3u);
        QCOMPARE(colour(1, "CUSTOMER_UID"), 0x808080u);
        QCOMPARE(colour(2, "CUSTOMER_UID"), 0xFFFFFFu);
        QCOMPARE(colour(0, "COUNTRY_CODEISO2"), 0xFFFFFFu);
        QCOMPARE(colour(1, "COUNTRY_CODEISO2"), 0xFFFFFFu);
    }

    void compactLayout() {
        TFrameCustomers frame;
        frame.SetCompact();
        // Collected in the model's column order, which is also the order of the expected list.
        QStringList visible;
        for (int column = 0; column < frame.Grid()->model()->columnCount(); ++column)
            if (!frame.Grid()->isColumnHidden(column))
                visible << frame.Grid()->FieldNameOfColumn(column);
        QCOMPARE(visible, (QStringList{"COUNTRY_CODEISO2", "CUSTOMER_OUTLINE", "COUNTER_EFFORT", "COUNTER_INVOICE"}));
        // The customer and its city on one line.
        CellText cell(frame.Grid());
        QCOMPARE(cell.Of(frame.Grid()->model()->index(0, frame.FindColumn("CUSTOMER_OUTLINE"))),
                 QStringLiteral("Huber, Wien"));
        // isVisible() is false for children of a frame that is not shown, so the frame has to be
        // shown first. The visible search box then proves that the header and the add button are
        // hidden by the compact layout itself.
        frame.show();
        QVERIFY(!frame.PanelHeader()->isVisible());
        QVERIFY(!frame.ToolButtonAdd()->isVisible());
        QVERIFY(frame.SearchBox()->isVisible());
    }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include belongs to it,
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestCustomerViews)
#include "tst_customerviews.moc"
