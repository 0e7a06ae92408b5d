/*
 * Drives the offer windows through a real main window on a database set up anew for each test. The
 * setup logs in a user and seeds two customers, a company and a cost centre. The tests then act
 * through menu actions, window methods or the Offers functions directly. Results are read back
 * from the grids and labels and, where the stored rows matter, by plain SQL. Answers to prompts
 * are queued before the call that asks for them.
 */
#include "app/TFormMain.h"
#include "customers/TCustomers.h"
#include "customers/views/TFormCustomer.h"
#include "invoicing/Offers.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TInvoices.h"
#include "invoicing/views/TFormInvoice.h"
#include "invoicing/views/TFormOffer.h"
#include "invoicing/views/TFormOffers.h"
#include "mail/views/TDialogMail.h"
#include "tests/support/ChildWindows.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/users/UserRows.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");

// Returns the single result as text, so a count is compared with "2" rather than 2.
QString Value(const QString& sql) {
    return QueryValue(TDatabase::GetInstance().Handle(), sql).toString();
}
} // namespace

// The offer windows: writing an offer with lines in its window, issuing it, the list's states
// and colours, accepting it into an invoice window, and the customer window's offers tab.
class TestOfferViews : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Declared after the fixture, so it is also destroyed before it if cleanup has not run.
    std::unique_ptr<TFormMain> window;

    QAction* MainAction(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    // QVERIFY2 returns only from this helper: a failed batch marks the test as failed, but the
    // caller carries on with its next line.
    void Exec(const QString& sql) {
        QString error;
        QVERIFY2(ExecuteBatch(TDatabase::GetInstance().Handle(), sql, {}, &error), qPrintable(error));
    }
    // Price is in whole currency units and is scaled by Currency::Unit; the 20 percent tax rate
    // uses the same scale. The name is read as UTF-8 because of texts like "Gerät".
    static Offers::Line Line(const char* name, qint64 price, bool net) {
        Offers::Line line;
        line.name = QString::fromUtf8(name);
        line.price = Currency::FromTenThousandths(price * Currency::Unit);
        line.priceIsNet = net;
        line.taxRate = Currency::FromTenThousandths(20 * Currency::Unit);
        return line;
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        window = std::make_unique<TFormMain>();
        QVERIFY(f->CopyOfNewDatabase());
        // trigger() does nothing on a disabled QAction, so the actions are enabled before a test
        // uses them.
        window->EnableActions(true);
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        QVERIFY(TAuthentication::GetInstance().Login("anna", "geheim"));
        // The cost centre refers to the company, and its number pattern 'RE-{counter}' is what the
        // "RE-" check on the concluded invoice relies on. OR IGNORE tolerates a tax rate that the
        // new database already holds.
        Exec(QStringLiteral(
                 "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_ACTIVE, COUNTRY_CODEISO2) "
                 "VALUES ('C1', 'Huber', 1, 'AT'), ('C2', 'Maier', 1, 'AT');"
                 "INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) "
                 "VALUES (20, 'Normal', 1);"
                 "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID) "
                 "VALUES ('CO', 'Firma', 'AT', '%1');"
                 "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COMPANY_ID, "
                 "COSTCENTER_INVOICENUMBERPATTERN, COSTCENTER_ISDEFAULT) VALUES ('CC', 'Haupt', 'CO', 'RE-{counter}', "
                 "1);")
                 .arg(Anna));
        // The customers were inserted by raw SQL, past TCustomers, so it has to reload before
        // windows look them up.
        TCustomers::GetInstance().RefreshData(false);
    }
    void cleanup() {
        window.reset();
        f.reset();
    }

    // A new offer from the main window is written with its first line; issued, it has its number
    // and is locked; accepted, it opens its invoice draft, and the list shows the state.
    void writeIssueAndAcceptAnOffer() {
        window->show();
        MainAction("ActionOffersShow")->trigger();
        QCOMPARE(Windows<TFormOffers>().size(), 1);
        // This reference is kept for the whole test and never refreshed by hand, so the later
        // checks on it also prove that an open list follows changes made in other windows.
        TFrameOffers& list = *Windows<TFormOffers>().first()->Frame();
        QCOMPARE(list.Grid()->rowCount(), 0);

        MainAction("ActionOfferAdd")->trigger();
        QCOMPARE(Windows<TFormOffer>().size(), 1);
        TFormOffer& offer = *Windows<TFormOffer>().first();
        QVERIFY(offer.OfferId().isEmpty());
        // Without a customer nothing is written.
        QVERIFY(!offer.AddLine(Line("Wartung", 100, true)));
        QVERIFY(f->prompt.messages.last().contains(QStringLiteral("Kunden")));
        // findData returns -1 for an unknown id, which would leave the box without a selection.
        offer.CustomerBox()->setCurrentIndex(offer.CustomerBox()->findData(QStringLiteral("C1")));
        offer.NameEdit()->setText(QStringLiteral("Neue Heizung"));
        QVERIFY(offer.AddLine(Line("Wartung", 100, true)));
        QVERIFY(offer.AddLine(Line("Gerät", 120, false)));
        QCOMPARE(offer.LinesGrid()->rowCount(), 2);
        // The line was entered gross, yet column 4 shows net: 120 / 1.20 = 100,00.
        QCOMPARE(offer.LinesGrid()->item(1, 4)->text(), QStringLiteral("100,00")); // the gross 120 at 20 %
        QCOMPARE(list.Grid()->rowCount(), 1);
        QCOMPARE(list.Grid()->item(0, 7)->text(), QStringLiteral("Entwurf"));
        QCOMPARE(list.Grid()->item(0, 4)->text(), QStringLiteral("Neue Heizung"));

        // Queued first, because the test cannot reply while Issue() is running.
        f->prompt.answers.enqueue(IPrompt::Answer::Yes);
        offer.Issue();
        // No WHERE is needed, as this test creates just one offer.
        const QString number = Value("SELECT OFFER_NUMBER FROM DATA_OFFER");
        QVERIFY2(number.startsWith(QStringLiteral("AN")), qPrintable(number));
        QCOMPARE(offer.StateLabel()->text(), QStringLiteral("Offen"));
        QVERIFY(!offer.NameEdit()->isEnabled());
        QCOMPARE(list.Grid()->item(0, 0)->text(), number);
        QCOMPARE(list.Grid()->item(0, 0)->foreground().color(), TFrameOffers::StateColor(Offers::State::Open));

        // The issued offer goes by mail as its PDF, to the customer's address, with its number.
        Exec(QStringLiteral("UPDATE DATA_CUSTOMER SET CUSTOMER_EMAIL = 'huber@example.at' WHERE CUSTOMER_ID = 'C1'"));
        // The address was stored after the offer window opened, so a match shows that the current
        // value is used.
        offer.SendMail();
        auto* mail = offer.findChild<TDialogMail*>();
        QVERIFY(mail);
        QCOMPARE(mail->EditRecipient()->text(), QStringLiteral("huber@example.at"));
        QVERIFY2(mail->EditSubject()->text().contains(number), qPrintable(mail->EditSubject()->text()));
        mail->close();

        f->prompt.answers.enqueue(IPrompt::Answer::Yes);
        offer.Accept();
        const QList<TFormInvoice*> invoices = Windows<TFormInvoice>();
        QCOMPARE(invoices.size(), 1);
        QCOMPARE(invoices.first()->Invoice().CustomerId(), QStringLiteral("C1"));
        // Both offer lines must arrive as efforts tied to the new invoice.
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_EFFORT WHERE INVOICE_ID = '" + invoices.first()->InvoiceId() + "'"),
                 QStringLiteral("2"));
        // Only the start is compared, so the label may carry more text after the state; the list
        // cell must match exactly.
        QVERIFY(offer.StateLabel()->text().startsWith(QStringLiteral("Angenommen")));
        QCOMPARE(list.Grid()->item(0, 7)->text(), QStringLiteral("Angenommen"));
        // Column 7 holds the offer's state, while column 8 describes its invoice: "Entwurf" as
        // long as that is a draft.
        QCOMPARE(list.Grid()->item(0, 8)->text(), QStringLiteral("Entwurf"));
        // Concluded, the invoice's number shows in the list.
        QVERIFY(invoices.first()->Invoice().Conclude(false));
        QVERIFY(list.Grid()->item(0, 8)->text().startsWith(QStringLiteral("RE-")));
    }

    // The customer window lists the customer's offers, and only those; the list's filter keeps
    // one state.
    void customerTabAndStateFilter() {
        QString first, second, error;
        // C1's offer gets a line and is issued, while C2's stays an empty draft, so the two differ
        // in both customer and state.
        QVERIFY(
            Offers::Create(QStringLiteral("C1"), QDate(2026, 12, 1), QDate(2026, 12, 5), QString(), &first, &error));
        QVERIFY(Offers::AddLine(first, Line("Alt", 10, true), &error));
        QVERIFY(Offers::Issue(first, nullptr, &error));
        QVERIFY(Offers::Create(QStringLiteral("C2"), QDate(), QDate(), QString(), &second, &error));
        TCustomers::WindowHooks().show(QStringLiteral("C1"));
        TFormCustomer& customer = *Windows<TFormCustomer>().first();
        auto* tabs = customer.findChild<QTabWidget*>();
        // The page is selected before its frame is looked up, so the lookup also works if the page
        // is only built when shown.
        tabs->setCurrentIndex(TFormCustomer::PageOffers);
        auto* frame = customer.findChild<TFrameOffers*>();
        QVERIFY(frame);
        // Two offers exist, so a single row proves the limit to this customer.
        QCOMPARE(frame->Grid()->rowCount(), 1);
        QCOMPARE(frame->Grid()->item(0, 7)->text(), QStringLiteral("Abgelaufen"));

        // Built without a customer id, the frame lists the offers of both customers.
        TFrameOffers all(nullptr, QString());
        QCOMPARE(all.Grid()->rowCount(), 2);
        auto* state = all.findChild<QComboBox*>(QStringLiteral("ComboOfferState"));
        // Selected by its data key "draft", not by the visible text.
        state->setCurrentIndex(state->findData(QStringLiteral("draft")));
        QCOMPARE(all.Grid()->rowCount(), 1);
        // The row count checked just before ensures that front() has an element.
        QCOMPARE(all.Shown().front().id, second);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestOfferViews)
#include "tst_offerviews.moc"
