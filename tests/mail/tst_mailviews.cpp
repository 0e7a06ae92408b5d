/*
 * Drives the mail windows as a user would and checks the outcome at the test server, in the
 * journal and in the windows themselves. One server serves the whole class, while the database and
 * the fake secret store are rebuilt for each test, so mail counts are relative and journal counts
 * absolute. The password lies in the store from the start, so the sends need no question. Dialog
 * and settings page send in the background and are awaited through a signal, whereas the dunning
 * run is finished when its call returns.
 */
#include "customers/views/TFormCustomer.h"
#include "invoicing/views/TFormDunning.h"
#include "invoicing/views/TFormInvoice.h"
#include "mail/views/TDialogMail.h"
#include "mail/views/TFrameSettingMail.h"
#include "tests/mail/MailRows.h"
#include "tests/support/DatabaseFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

// The mail windows against the test mail server: the invoice window's dialog, the dunning run's
// mails, the settings page and the customer's choice of format and address.
class TestMailViews : public QObject {
    Q_OBJECT

    SmtpTestServer server;
    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<FakeStore> store;

    // Depends on the current mail settings, so init() may store the password only after
    // UseMailServer.
    QString Key() const { return Mail::PasswordKey(Mail::AccountOf()); }

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void init() {
        f = BillingDatabase();
        QVERIFY(f);
        QVERIFY(AddMailRows());
        UseMailServer(server.port, server.caFile);
        store = std::make_unique<FakeStore>();
        store->secrets.insert(Key(), SmtpTestServer::Password);
    }
    void cleanup() {
        store.reset();
        f.reset();
    }

    // Prefilled from the customer and the template; a refused recipient keeps the dialog open with
    // the reason; a send returns at once, busy, and the mail arrives in the chosen format.
    void invoiceDialog() {
        TFormInvoice form(QStringLiteral("A"), QStringLiteral("I1"));
        form.show();
        QVERIFY(form.ActionMail()->isEnabled());
        // trigger() comes back with the dialog open as a child of the form, which is how findChild
        // gets at it; a dialog run by exec() would hold the test here.
        form.ActionMail()->trigger();
        auto* dialog = form.findChild<TDialogMail*>();
        QVERIFY(dialog);
        QCOMPARE(dialog->EditRecipient()->text(), QStringLiteral("rechnung@kunde.example"));
        QCOMPARE(dialog->ComboFormat()->currentData().toString(), QStringLiteral("xrechnung-cii"));
        QCOMPARE(dialog->EditSubject()->text(), QStringLiteral("Rechnung RE2026-001"));
        QVERIFY(dialog->EditText()->toPlainText().contains(QStringLiteral("295,55")));

        // Set up before the first send and used for both.
        QSignalSpy finished(dialog, &TDialogMail::SendFinished);
        dialog->EditRecipient()->setText(SmtpTestServer::Refused);
        // True means only that the sending has begun. Whether the mail went out comes later, as
        // the first argument of SendFinished.
        QVERIFY(dialog->Send());
        QVERIFY(dialog->IsSending());
        QVERIFY(!dialog->ButtonSend()->isEnabled());
        QVERIFY(finished.wait(60000));
        // takeFirst also empties the spy, so the value read after the second send cannot be the
        // one from this refusal.
        QCOMPARE(finished.takeFirst().value(0).toBool(), false);
        QVERIFY(dialog->isVisible());
        QVERIFY2(dialog->LabelStatus()->text().contains(SmtpTestServer::Refused),
                 qPrintable(dialog->LabelStatus()->text()));
        // Free again after the failure, so the same dialog can be used for another try, as happens
        // next.
        QVERIFY(dialog->ButtonSend()->isEnabled());
        QCOMPARE(MailEntries(), 0);

        dialog->EditRecipient()->setText(QStringLiteral("chef@kunde.example"));
        // Chosen by the data behind the entry, so the test does not depend on its label or
        // position.
        dialog->ComboFormat()->setCurrentIndex(dialog->ComboFormat()->findData(QStringLiteral("zugferd")));
        dialog->EditSubject()->setText(QStringLiteral("Ihre Rechnung"));
        const qsizetype before = server.Mails().size();
        QVERIFY(dialog->Send());
        QVERIFY(finished.wait(60000));
        QCOMPARE(finished.takeFirst().value(0).toBool(), true);
        QVERIFY(!dialog->isVisible());
        const QList<QJsonObject> mails = server.Mails();
        QCOMPARE(mails.size(), before + 1);
        QCOMPARE(mails.last().value("subject").toString(), QStringLiteral("Ihre Rechnung"));
        const QJsonObject attachment = mails.last().value("attachments").toArray().first().toObject();
        QCOMPARE(attachment.value("filename").toString(), QStringLiteral("Rechnung_RE2026-001.pdf"));
        // The dialog opened with xrechnung-cii; the embedded XML shows that the attachment follows
        // the format chosen at sending, not the one prefilled.
        QVERIFY(server.Attachment(attachment).contains("factur-x.xml"));
        // One entry for two attempts, since the refused one was not noted.
        QCOMPARE(MailEntries(), 1);
    }

    // A draft is no document yet: nothing to send.
    void draftIsNotSent() {
        // The last argument makes the difference: false leaves the invoice a draft, while
        // dunningRunMails() passes true.
        QVERIFY(!MakeInvoice(QStringLiteral("I2"), 14, 0, false).isEmpty());
        TFormInvoice form(QStringLiteral("A"), QStringLiteral("I2"));
        form.show();
        QVERIFY(!form.ActionMail()->isEnabled());
    }

    // The run mails each reminder to its customer's address and names the one without.
    void dunningRunMails() {
        QVERIFY(!MakeInvoice(QStringLiteral("I3"), 14, 1, true).isEmpty()); // customer B, no address
        TFormDunning run;
        auto* day = run.findChild<QDateEdit*>(QStringLiteral("DateRun"));
        // Sixty days on, both I1 and I3 are overdue, which gives the two proposals.
        day->setDate(day->date().addDays(60));
        QCOMPARE(run.Proposals().size(), std::size_t(2));
        run.MailBox()->setChecked(true);
        // Queued beforehand, because the run asks for a file name and the fixture's prompt answers
        // in place of a dialog.
        f->prompt.fileNames << f->dir.filePath(QStringLiteral("mahnlauf.pdf"));
        const qsizetype before = server.Mails().size();
        // No signal is awaited here: the summary and the server's mails are read right after the
        // call, so it must return only when the mails are done.
        QVERIFY(run.Run());
        // With no message at all, value() gives an empty text and the check below fails properly,
        // where last() on an empty list would not be allowed.
        const QString summary = f->prompt.messages.value(f->prompt.messages.size() - 1);
        QVERIFY2(summary.contains(QStringLiteral("Per E-Mail gesendet: 1, nicht gesendet: 1.")), qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("Abnehmer GmbH hat keine E-Mail-Adresse")), qPrintable(summary));
        const QList<QJsonObject> mails = server.Mails();
        QCOMPARE(mails.size(), before + 1);
        QCOMPARE(mails.last().value("subject").toString(),
                 QStringLiteral("Zahlungserinnerung zur Rechnung RE2026-001"));
        QCOMPARE(mails.last().value("rcpt").toArray(), QJsonArray{"rechnung@kunde.example"});
        const QJsonObject attachment = mails.last().value("attachments").toArray().first().toObject();
        // The 1 at the end is the reminder level, matching REMINDER_1 in the journal.
        QCOMPARE(attachment.value("filename").toString(), QStringLiteral("Mahnung_RE2026-001_1.pdf"));
        QVERIFY(server.Attachment(attachment).startsWith("%PDF-"));
        QCOMPARE(LastMailNote(), QStringLiteral("REMINDER_1: E-Mail an rechnung@kunde.example mit "
                                                "Mahnung_RE2026-001_1.pdf"));
    }

    // The password goes to the store, never to the settings file; a test mail is not noted; the
    // templates are edited per kind.
    void settingsPage() {
        TFrameSettingMail page;
        QCOMPARE(page.EditHost()->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(page.ComboSecurity()->currentData().toString(), QStringLiteral("starttls"));
        QVERIFY(page.EditPassword()->isEnabled());
        // The field stays empty even though a password is stored; only the placeholder tells of
        // it, so the secret is not loaded into the window.
        QVERIFY(page.EditPassword()->text().isEmpty());
        QVERIFY(page.EditPassword()->placeholderText().contains(QStringLiteral("gespeichert")));
        QCOMPARE(page.EditPassword()->echoMode(), QLineEdit::Password);
        QTest::keyClicks(page.EditPassword(), QStringLiteral("Neu 123"));
        QVERIFY(page.StorePassword());
        QCOMPARE(store->secrets.value(Key()), QStringLiteral("Neu 123"));
        QVERIFY(page.EditPassword()->text().isEmpty());
        QFile ini(f->dir.filePath(QStringLiteral("settings.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // Searched in the raw file, so the password would be found under whatever name it had been
        // written.
        QVERIFY(!ini.readAll().contains("Neu 123"));
        // The server knows only the original password, so it is put back; with "Neu 123" the test
        // mail would fail at the login.
        store->secrets.insert(Key(), SmtpTestServer::Password);

        QSignalSpy finished(&page.TestJob(), &Mail::TMailJob::Finished);
        const qsizetype before = server.Mails().size();
        QVERIFY(page.SendTestMail());
        QVERIFY(finished.wait(60000));
        QVERIFY2(page.LabelTest()->text().contains(QStringLiteral("wurde gesendet")),
                 qPrintable(page.LabelTest()->text()));
        QCOMPARE(server.Mails().size(), before + 1);
        // The test mail goes to the sender's own address from the settings.
        QCOMPARE(server.Mails().last().value("rcpt").toArray(), QJsonArray{"rechnung@muster.example"});
        QVERIFY(server.Mails().last().value("attachments").toArray().isEmpty());
        QCOMPARE(MailEntries(), 0);

        // The number of the kind serves as the index, so the entries must stand in the order of
        // Mail::Kind.
        page.ComboKind()->setCurrentIndex(int(Mail::Kind::Reminder2));
        QCOMPARE(page.EditSubject()->text(), QStringLiteral("2. Mahnung zur Rechnung {nummer}"));
        QVERIFY(page.EditSubject()->toolTip().contains(QStringLiteral("{faellig}")));
        page.EditSubject()->selectAll();
        // Typed key by key, since setText() does not emit textEdited. Nothing is saved explicitly
        // afterwards: the template must already hold the new text when it is read back.
        QTest::keyClicks(page.EditSubject(), QStringLiteral("Letzte Mahnung {nummer}"));
        QCOMPARE(Mail::TemplateOf(Mail::Kind::Reminder2).subject, QStringLiteral("Letzte Mahnung {nummer}"));
        // The other reminder keeps its text, so an edit reaches only the kind selected.
        QCOMPARE(Mail::TemplateOf(Mail::Kind::Reminder1).subject,
                 QStringLiteral("Zahlungserinnerung zur Rechnung {nummer}"));

        // Without a store the page says so: the password is asked at each send.
        store->available = false;
        // A second page, because the first was built while the store was still available.
        TFrameSettingMail without;
        QVERIFY(!without.EditPassword()->isEnabled());
        QVERIFY(without.LabelStore()->text().contains(QStringLiteral("bei jedem Versand abgefragt")));
    }

    // The customer's format and address for invoices: an empty format shows PDF.
    void customerWindow() {
        TFormCustomer a(QStringLiteral("A"), QString());
        auto* format = a.findChild<QComboBox*>(QStringLiteral("Combo_CUSTOMER_EINVOICE_FORMAT"));
        auto* address = a.findChild<QLineEdit*>(QStringLiteral("Edit_CUSTOMER_EINVOICE_EMAIL"));
        QVERIFY(format && address);
        QCOMPARE(format->currentData().toString(), QStringLiteral("xrechnung-cii"));
        QCOMPARE(address->text(), QStringLiteral("rechnung@kunde.example"));
        const int zugferd = format->findData(QStringLiteral("zugferd"));
        format->setCurrentIndex(zugferd);
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it to act like one.
        emit format->activated(zugferd);
        a.Save();
        // Read from the database, not from the form, so the check shows that Save() really wrote
        // the choice.
        QCOMPARE(Value(QStringLiteral("SELECT CUSTOMER_EINVOICE_FORMAT FROM DATA_CUSTOMER WHERE CUSTOMER_ID = 'A'"))
                     .toString(),
                 QStringLiteral("zugferd"));
        TFormCustomer b(QStringLiteral("B"), QString());
        QCOMPARE(b.findChild<QComboBox*>(QStringLiteral("Combo_CUSTOMER_EINVOICE_FORMAT"))->currentData().toString(),
                 QStringLiteral("pdf"));
    }
};

QTEST_MAIN(TestMailViews)
#include "tst_mailviews.moc"
