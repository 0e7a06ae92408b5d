/*
 * Tests recurring invoices from the windows a user works with down to the rows in the database.
 * One test makes a plan in the invoice window, then runs, pauses and deletes it in the list
 * window; another lets the main window's start-up run a due plan, and the last calls Recurring
 * directly for the ends of months. Each starts from the rows init() inserts and a logged-in user.
 * Answers to questions are queued in f->prompt.answers before the step that asks, and the modal
 * dialog is handled by a callback registered before it opens.
 */
#include "app/TFormMain.h"
#include "customers/TCustomers.h"
#include "data/TSettingDB.h"
#include "invoicing/Recurring.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TInvoices.h"
#include "invoicing/views/TDialogRecurring.h"
#include "invoicing/views/TFormInvoice.h"
#include "invoicing/views/TFormRecurring.h"
#include "invoicing/views/TFrameSettingDunning.h"
#include "tests/support/ChildWindows.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/users/UserRows.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace {
const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");

// Reads through the application's own connection and returns text, which is why counts are
// compared with strings such as "0".
QString Value(const QString& sql) {
    return QueryValue(TDatabase::GetInstance().Handle(), sql).toString();
}
} // namespace

class TestRecurringViews : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    // Declared after the fixture, so it is destroyed before it even if cleanup() has not run.
    std::unique_ptr<TFormMain> window;

    // QVERIFY2 returns from this helper only: after a failed batch the test is marked as failed,
    // but the caller runs on.
    void Exec(const QString& sql) {
        QString error;
        QVERIFY2(ExecuteBatch(TDatabase::GetInstance().Handle(), sql, {}, &error), qPrintable(error));
    }
    // Opens the window through the hook, then looks it up among the open windows by its invoice
    // id. The customer is fixed to C1, so only his invoices can be opened this way. Returns
    // nullptr if no window shows the invoice, which callers check first.
    TFormInvoice* OpenInvoice(const QString& id) {
        TInvoices::WindowHooks().show(id, QStringLiteral("C1"));
        for (TFormInvoice* open : Windows<TFormInvoice>())
            if (open->InvoiceId() == id)
                return open;
        return nullptr;
    }

private slots:
    // Huber (C1) with R1, a draft holding one effort, and R3, a draft without efforts; the day is
    // 14.12.2026.
    void init() {
        f = std::make_unique<DatabaseFixture>();
        window = std::make_unique<TFormMain>();
        QVERIFY(f->CopyOfNewDatabase());
        TSettingSetup::GetInstance().SetSetupTimestamp(46000.5);
        window->EnableActions(true);
        // The user row has to exist before Login() can find it.
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        QVERIFY(TAuthentication::GetInstance().Login("anna", "geheim"));
        // The effort's amounts fit together: 10 net at 20 % gives 2 tax and 12 gross. The tax rate
        // is inserted with OR IGNORE because the new database may already hold it. The number
        // pattern of the cost center gives concluded invoices the "RE-" the summary is checked
        // for.
        Exec(QStringLiteral(
                 "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_ACTIVE, COUNTRY_CODEISO2) "
                 "VALUES ('C1', 'Huber', 1, 'AT');"
                 "INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) "
                 "VALUES (20, 'Normal', 1);"
                 "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID) "
                 "VALUES ('CO', 'Firma', 'AT', '%1');"
                 "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COMPANY_ID, "
                 "COSTCENTER_INVOICENUMBERPATTERN, COSTCENTER_ISDEFAULT) VALUES ('CC', 'Haupt', 'CO', 'RE-{counter}', "
                 "1);"
                 "INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID, "
                 "INVOICE_DATECREATED, INVOICE_DATE) VALUES "
                 "('R1', 'Wartung', 'C1', 'CC', 'EUR', '2026-12-10 10:00:00', '2026-12-10'), "
                 "('R3', 'Leer', 'C1', 'CC', 'EUR', '2026-12-11 10:00:00', NULL);"
                 "INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, INVOICE_ID, TAXRATE_VALUE, "
                 "EFFORT_QUANTITY, EFFORT_PRICE_NET, EFFORT_PRICE_GROSS, EFFORT_PRICE_TAX, EFFORT_TOTAL_NET, "
                 "EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_PS, EFFORT_TOTAL_TAX_PS, "
                 "EFFORT_TOTAL_CALC_TYPE, EFFORT_DATECREATED) VALUES ('E1', 'Wartung', 'C1', 'R1', 20, 1, 10, 12, 2, "
                 "10, 12, 2, 12, 2, 1, '2026-12-10 10:00:00');")
                 .arg(Anna));
        // The customer was inserted by plain SQL, past TCustomers, so its data is loaded again
        // before a window needs it.
        TCustomers::GetInstance().RefreshData(false);
    }
    void cleanup() {
        // The reverse of init(): the window goes while the session and the database still exist.
        window.reset();
        TAuthentication::GetInstance().Logout();
        f.reset();
    }

    // "Wiederkehrend …" of the invoice window makes the plan the list then shows as due; its button
    // makes the due invoices, concluded, and the next date moves on; a plan pauses and goes while
    // its invoices stay.
    void planFromTheInvoiceWindowRunFromTheList() {
        TFormInvoice* empty = OpenInvoice(QStringLiteral("R3"));
        QVERIFY(empty);
        // R3 has no efforts to repeat, so the action is off and its tooltip has to say why.
        QVERIFY(!empty->ActionRecurring()->isEnabled());
        QVERIFY2(empty->ActionRecurring()->toolTip().contains(QStringLiteral("ohne Leistungen")),
                 qPrintable(empty->ActionRecurring()->toolTip()));

        TFormInvoice* invoice = OpenInvoice(QStringLiteral("R1"));
        QVERIFY(invoice);
        QVERIFY(invoice->ActionRecurring()->isEnabled());
        // Unsaved changes: the plan would copy what is stored, so the window asks to save first.
        QTest::keyClicks(invoice->findChild<QLineEdit*>(QStringLiteral("Edit_INVOICE_ACRONYM")),
                         QStringLiteral(" neu"));
        QVERIFY(invoice->Invoice().HasChanges());
        // No to the question about saving ends the action: no plan is stored, and the changed name
        // stays unsaved for the second attempt below.
        f->prompt.answers.enqueue(IPrompt::Answer::No);
        invoice->ActionRecurring()->trigger();
        QVERIFY(f->prompt.questions.last().contains(QStringLiteral("speichern")));
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_RECURRING"), QStringLiteral("0"));

        QDate proposed;
        // Registered before trigger(), which returns only after the dialog has closed. The
        // proposed date is read before the callback overwrites it and compared afterwards, outside
        // the dialog.
        WhenModal<TDialogRecurring>([&proposed](TDialogRecurring* dialog) {
            proposed = dialog->StartEdit()->date();
            QVERIFY(!dialog->EndEdit()->isEnabled());
            // Chosen by its data instead of its position, so the order of the entries does not
            // matter.
            dialog->IntervalBox()->setCurrentIndex(dialog->IntervalBox()->findData(QStringLiteral("month")));
            // Starts before the test's day, 14.12.2026, so that two months are due at once: 01.11.
            // and 01.12. The next date after them, 01.01.2027, lies in the future.
            dialog->StartEdit()->setDate(QDate(2026, 11, 1));
            dialog->ConcludeBox()->setChecked(true);
            dialog->accept();
        });
        // Yes stores the invoice before the dialog opens; the changed name is therefore in the
        // database afterwards.
        f->prompt.answers.enqueue(IPrompt::Answer::Yes);
        invoice->ActionRecurring()->trigger();
        QCOMPARE(proposed, QDate(2027, 1, 1)); // the first of next month
        QVERIFY(!invoice->Invoice().HasChanges());
        QCOMPARE(Value("SELECT INVOICE_ACRONYM FROM DATA_INVOICE WHERE INVOICE_ID = 'R1'"),
                 QStringLiteral("Wartung neu"));
        QVERIFY2(f->prompt.messages.last().contains(QStringLiteral("wurde angelegt")),
                 qPrintable(f->prompt.messages.join('\n')));

        window->Action(QStringLiteral("ActionRecurringShow"))->trigger();
        QCOMPARE(Windows<TFormRecurring>().size(), 1);
        TFormRecurring& list = *Windows<TFormRecurring>().first();
        QCOMPARE(list.Plans().size(), std::size_t(1));
        QTableWidget* table = list.Table();
        // Columns used here: 1 customer, 2 interval, 3 start, 5 next date, 6 number of invoices
        // made, 7 concluded or not, and 8 active or not. Next date and start are equal as long as
        // the plan has not run. Items are fetched anew for each check, since an action may refill
        // the table.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Huber"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("monatlich"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("01.11.2026"));
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("01.11.2026"));
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("0"));
        QCOMPARE(table->item(0, 7)->text(), QStringLiteral("ja"));
        QVERIFY(table->item(0, 0)->font().bold()); // due
        QVERIFY(list.RunButton()->isEnabled());

        // November and December are due: two invoices, concluded, with their service periods.
        list.RunButton()->click();
        // Two invoices move the next date from 01.11.2026 by two months to 01.01.2027. That is
        // after the test's day, so the row loses its bold font and there is nothing left to run.
        QCOMPARE(table->item(0, 6)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(0, 5)->text(), QStringLiteral("01.01.2027"));
        QVERIFY(!table->item(0, 0)->font().bold());
        QVERIFY(!list.RunButton()->isEnabled());
        const QString summary = f->prompt.messages.last();
        QVERIFY2(summary.startsWith(QStringLiteral("2 Rechnungen wurden erstellt.")), qPrintable(summary));
        // Only the prefix of the number is compared, so the test does not depend on where the
        // counter stands.
        QVERIFY2(summary.contains(QStringLiteral("01.11.2026 - 30.11.2026: abgeschlossen als RE-")),
                 qPrintable(summary));
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_INVOICE WHERE INVOICE_EFFORTPERIOD = '01.12.2026 - 31.12.2026' AND "
                       "INVOICE_NUMBER IS NOT NULL"),
                 QStringLiteral("1"));

        // A double click opens the newest invoice the plan made.
        const QString newest = Value("SELECT INVOICE_ID FROM DATA_RECURRINGRUN WHERE RUN_PERIOD_START = '2026-12-01'");
        emit table->cellDoubleClicked(0, 0);
        // Windows opened earlier in the test may still be there, so it is enough that one of them
        // shows the new invoice.
        const QList<TFormInvoice*> open = Windows<TFormInvoice>();
        QVERIFY(std::any_of(open.cbegin(), open.cend(), [&](TFormInvoice* w) { return w->InvoiceId() == newest; }));

        table->selectRow(0);
        // The caption names what a click will do, not the present state: an active plan offers
        // "Deaktivieren", a paused one "Aktivieren".
        QCOMPARE(list.ActiveButton()->text(), QStringLiteral("Deaktivieren"));
        list.ActiveButton()->click();
        QCOMPARE(table->item(0, 8)->text(), QStringLiteral("nein"));
        QCOMPARE(list.ActiveButton()->text(), QStringLiteral("Aktivieren"));
        QCOMPARE(table->item(0, 0)->foreground().color(), list.palette().color(QPalette::Disabled, QPalette::Text));

        // Deleting asks first, and the question has to give the number of invoices that stay.
        f->prompt.answers.enqueue(IPrompt::Answer::Yes);
        list.DeleteButton()->click();
        QVERIFY2(f->prompt.questions.last().contains(QStringLiteral("Die 2 Rechnungen, die er erstellt hat, bleiben")),
                 qPrintable(f->prompt.questions.last()));
        QCOMPARE(table->rowCount(), 0);
        // R1, R3 and the two invoices the plan made.
        QCOMPARE(Value("SELECT COUNT(*) FROM DATA_INVOICE"), QStringLiteral("4"));
    }

    // After the login the start-up makes the due invoices as the page "Mahnwesen" says: asked
    // (the default), without asking, or not at all.
    void startupMakesDueInvoicesAsSet_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<int>("made");
        QTest::addColumn<bool>("asked");
        // The answer counts only for "ask". The other two rows queue the opposite of their result,
        // "run" with No and "off" with Yes, so a start-up that asked in spite of the setting would
        // give the wrong number.
        QTest::newRow("run") << "run" << false << 1 << false;
        QTest::newRow("off") << "off" << true << 0 << false;
        QTest::newRow("ask, yes") << "ask" << true << 1 << true;
        QTest::newRow("ask, no") << "ask" << false << 0 << true;
    }
    void startupMakesDueInvoicesAsSet() {
        QFETCH(QString, mode);
        QFETCH(bool, answer);
        QFETCH(int, made);
        QFETCH(bool, asked);
        QString planId, error;
        // Monthly from 01.12.2026: on 14.12. exactly one invoice is due, as the next would follow
        // on 01.01.2027.
        QVERIFY2(Recurring::Create(QStringLiteral("R1"), Recurring::Interval::Month, QDate(2026, 12, 1), QDate(), false,
                                   &planId, &error),
                 qPrintable(error));
        {
            TFrameSettingDunning page;
            auto* box = page.findChild<QComboBox*>(QStringLiteral("ComboRecurringAtStart"));
            QVERIFY(box);
            // Nothing is stored yet, so the page shows the default.
            QCOMPARE(box->currentData().toString(), QStringLiteral("ask")); // unset
            // Through another choice, so that the default is written too.
            box->setCurrentIndex(box->findData(mode == QLatin1String("off") ? "run" : "off"));
            box->setCurrentIndex(box->findData(mode));
        }
        // The choice alone has to store the setting, without a save step; a newly made page then
        // has to read it back.
        QCOMPARE(StoredSetting(TDatabase::GetInstance().Handle(), QLatin1String(Recurring::AtStartSetting)), mode);
        QCOMPARE(TFrameSettingDunning().findChild<QComboBox*>(QStringLiteral("ComboRecurringAtStart"))->currentData(),
                 QVariant(mode));
        f->prompt.answers.enqueue(answer ? IPrompt::Answer::Yes : IPrompt::Answer::No);
        window->show();
        // The start-up goes on in the event loop after show(), so the test keeps processing events
        // until it reports its end.
        QTRY_VERIFY(window->StartupDone());
        QCOMPARE(Recurring::Read(planId).made, made);
        QCOMPARE(f->prompt.questions.contains(
                     QStringLiteral("Es ist eine wiederkehrende Rechnung fällig. Jetzt erstellen?")),
                 asked);
        if (made)
            QVERIFY2(f->prompt.messages.last().startsWith(QStringLiteral("Eine Rechnung wurde erstellt.")),
                     qPrintable(f->prompt.messages.join('\n')));
    }

    // A plan starting on the 31st stays on the last day a month has: the next date is the one its
    // run makes.
    void nextDateOfAPlanOnTheLastDay() {
        // The months are counted from the start day and not from the previous date. From 31.10.
        // the second date is 30.11., as November has no 31st, which makes two runs up to 30.11.
        // The third is 31.12. again; counting on from 30.11. would give 30.12.
        QString planId, error;
        QVERIFY2(Recurring::Create(QStringLiteral("R1"), Recurring::Interval::Month, QDate(2026, 10, 31), QDate(),
                                   false, &planId, &error),
                 qPrintable(error));
        QStringList errors;
        QCOMPARE(Recurring::Run(QDate(2026, 11, 30), &errors).size(), std::size_t(2));
        QCOMPARE(Recurring::Read(planId).next, QDate(2026, 12, 31));
    }
};

QTEST_MAIN(TestRecurringViews)
#include "tst_recurringviews.moc"
