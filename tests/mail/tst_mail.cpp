/*
 * Sends invoices and an offer through the test SMTP server and compares what arrives with what was
 * composed, what the journal notes and which error text a failure gives. One server runs for the
 * whole class and keeps its mails, so tests compare counts with the number before their own send.
 * Database, secret store and password asker are made anew for each test and each data row, which
 * is why journal counts are absolute. Most tests follow one path: settings point at the server,
 * InvoiceMail composes, Mail::SendDocument opens the session and sends. The later ones cover
 * certificate trust, implicit TLS, the worker-thread job and the command line.
 */
#include "mail/InvoiceMail.h"
#include "tests/mail/MailRows.h"
#include "tests/support/DatabaseFixture.h"
#include "tests/support/TestPaths.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {
// A port of 127.0.0.1 on which nothing listens.
int ClosedPort() {
    // Port 0 lets the system pick a free port, and closing the probe frees it again. Nothing
    // reserves the number afterwards, so it is meant to be used at once.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

// Gives the text of a PDF by writing it to a file in the folder and running pdftotext, where "-"
// sends the text to standard output. If the file cannot be written or the tool prints nothing, the
// result is empty, and a caller looking for a text in it fails.
QString PdfText(const QByteArray& pdf, const QString& folder) {
    const QString file = folder + QStringLiteral("/attachment.pdf");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size())
        return {};
    // Closing flushes the buffered bytes; pdftotext is another process and would otherwise read a
    // file that may be cut short.
    out.close();
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}
} // namespace

// Invoices mailed through a real SMTP server (STARTTLS with its own CA, login) with the password
// from a secret store of the test's own, asked where there is none.
class TestMail : public QObject {
    Q_OBJECT

    SmtpTestServer server;
    // Both are replaced by init() before every test and data row, so rows written or secrets
    // changed by one test do not reach the next.
    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<FakeStore> store;
    QString invoiceId, number;
    QStringList asked; // the reasons the password was asked with
    QString answer;    // what the user types; empty: cancelled

    // Worked out anew from the current settings at each call. The tests count on the port not
    // being part of it: failures() and implicitTls() switch to another port after the password was
    // stored and still expect it to be found.
    QString Key() const { return Mail::PasswordKey(Mail::AccountOf()); }

private slots:
    // Once for the class: making the RSA key and starting the server is slow, and the tests can
    // share it as long as they count mails relative to their own start.
    void initTestCase() { QVERIFY(server.Start()); }

    // The order matters: the database and its rows come first, then the mail settings, and only
    // then the secret, because Key() is derived from those settings.
    void init() {
        f = BillingDatabase();
        QVERIFY(f);
        QVERIFY(AddMailRows());
        invoiceId = QStringLiteral("I1");
        number = Value(QStringLiteral("SELECT INVOICE_NUMBER FROM DATA_INVOICE WHERE INVOICE_ID = 'I1'")).toString();
        QVERIFY(!number.isEmpty());
        UseMailServer(server.port, server.caFile);
        store = std::make_unique<FakeStore>();
        store->secrets.insert(Key(), SmtpTestServer::Password);
        asked.clear();
        answer.clear();
        // Stands in for the password dialog: it notes the reason and hands back the prepared
        // answer. An empty answer counts as cancelled, so a test that does not set one fails to
        // open a session as soon as a password is asked for. The lambda holds this object, and
        // cleanup() takes it out again.
        Mail::SetPasswordAsker([this](const QString& reason, QString* password) {
            asked << reason;
            *password = answer;
            return !answer.isEmpty();
        });
    }
    void cleanup() {
        Mail::SetPasswordAsker(nullptr);
        store.reset();
        f.reset();
    }

    // Stored: used without a question. Not stored, or no store at all: asked, with the reason;
    // no answer: nothing is sent. No user: no login, no question.
    void password_data() {
        // An empty reason means that no question is expected; otherwise it is a part of the text
        // the question must contain.
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("reason");
        QTest::newRow("stored") << true << true << SmtpTestServer::User << "" << true << "";
        QTest::newRow("missing, asked") << true << false << SmtpTestServer::User << "getippt" << true
                                        << "kein Kennwort im Schlüsselbund";
        QTest::newRow("missing, cancelled")
            << true << false << SmtpTestServer::User << "" << false << "kein Kennwort im Schlüsselbund";
        // The secret is present here but the store is unavailable, so the typed password must be
        // the one used.
        QTest::newRow("no store, asked") << false << true << SmtpTestServer::User << "getippt" << true
                                         << "bei jedem Versand abgefragt";
        QTest::newRow("no login") << true << false << ""
                                  << "" << true << "";
    }
    void password() {
        QFETCH(bool, available);
        QFETCH(bool, stored);
        QFETCH(QString, user);
        QFETCH(QString, typed);
        QFETCH(bool, opened);
        QFETCH(QString, reason);
        // Overwrites the user that init() set; with an empty one OpenSession must succeed without
        // looking for a password, although the secrets are cleared in that row.
        TSettingMail::GetInstance().WriteText(SettingKeys::SmtpUser, user);
        store->available = available;
        if (!stored)
            store->secrets.clear();
        answer = typed;
        Mail::Session session;
        QString error;
        QCOMPARE(Mail::OpenSession(&session, &error), opened);
        // Exactly one question, not just at least one: a session that asked twice would fail here.
        QCOMPARE(asked.size(), reason.isEmpty() ? 0 : 1);
        if (!reason.isEmpty())
            QVERIFY2(asked.value(0).contains(reason), qPrintable(asked.value(0)));
        // The expected password depends on the row: none without a user, the stored one if it is
        // both there and reachable, else the typed one. For "no store, asked" stored is true and
        // available false, which gives "getippt". A session that did not open must say that the
        // password is missing.
        if (opened)
            QCOMPARE(session.password, user.isEmpty()        ? QString()
                                       : stored && available ? SmtpTestServer::Password
                                                             : typed);
        else
            QVERIFY2(error.contains(QStringLiteral("Ohne Kennwort")), qPrintable(error));
    }

    // Without a D-Bus session the desktop's store says there is none, and every mail asks again.
    void noSessionBus() {
        // Kept to be put back at the end, since the variable belongs to the whole process and
        // would be missing in later tests.
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        // The fake store has to go first: it holds the password from init(), so with it in place
        // nothing would be asked.
        store.reset();
        TKeychainStore desktop;
        QString secret, error;
        QCOMPARE(desktop.Read(Key(), &secret, &error), ISecretStore::Status::Unavailable);
        QVERIFY2(error.contains(QStringLiteral("D-Bus")), qPrintable(error));
        QVERIFY(!Mail::StorePassword(Mail::AccountOf(), QStringLiteral("x"), &error));
        answer = SmtpTestServer::Password;
        // n is also the number of questions so far. The second session must raise it to 2, which
        // shows that the password typed for the first one was not remembered.
        for (int n = 1; n <= 2; ++n) {
            Mail::Session session;
            QVERIFY2(Mail::OpenSession(&session, &error), qPrintable(error));
            QCOMPARE(session.password, SmtpTestServer::Password);
            QCOMPARE(asked.size(), n);
            QVERIFY(asked.last().contains(QStringLiteral("keine D-Bus-Sitzung")));
        }
        if (!bus.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    }

    // The invoice arrives in each format at the customer's e-invoice address with the template's
    // subject, and the journal notes it.
    void sendInvoice_data() {
        // In fileName, %1 is replaced by the invoice number. For the XML formats content is a text
        // the attachment must contain. For the PDFs it decides whether factur-x.xml must be
        // embedded: the value "pdf" itself is not searched for, it only says that the XML must be
        // absent.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("content");
        QTest::newRow("pdf") << "pdf"
                             << "Rechnung_%1.pdf"
                             << "application/pdf"
                             << "pdf";
        QTest::newRow("zugferd") << "zugferd"
                                 << "Rechnung_%1.pdf"
                                 << "application/pdf"
                                 << "factur-x.xml";
        QTest::newRow("xrechnung-cii") << "xrechnung-cii"
                                       << "XRechnung_%1_CII.xml"
                                       << "application/xml"
                                       << "<rsm:CrossIndustryInvoice";
        QTest::newRow("xrechnung-ubl")
            << "xrechnung-ubl"
            << "XRechnung_%1_UBL.xml"
            << "application/xml"
            << "<ubl:Invoice xmlns:ubl=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\"";
    }
    void sendInvoice() {
        QFETCH(QString, format);
        QFETCH(QString, fileName);
        QFETCH(QString, type);
        QFETCH(QString, content);
        InvoiceMail::Format chosen;
        // The row carries the format as text, so its parsing is covered along with the sending.
        QVERIFY(InvoiceMail::ParseFormat(format, &chosen));
        TInvoice invoice(nullptr, QString(), invoiceId);
        Mail::Outgoing mail;
        QString error;
        QVERIFY2(InvoiceMail::Compose(invoice, chosen, &mail, &error), qPrintable(error));
        QCOMPARE(mail.to, QStringLiteral("rechnung@kunde.example"));
        QCOMPARE(mail.subject, QStringLiteral("Rechnung %1").arg(number));
        QVERIFY2(mail.text.contains(QStringLiteral("RE2026-001 vom 14.12.2026 über 295,55 €, zahlbar bis 28.12.2026.")),
                 qPrintable(mail.text));
        // The shared server still holds the mails of earlier rows, so only the difference counts.
        const qsizetype before = server.Mails().size();
        QVERIFY2(Mail::SendDocument(mail, &error), qPrintable(error));
        // The password came from the store; a question would have been noted here.
        QVERIFY(asked.isEmpty());

        const QList<QJsonObject> mails = server.Mails();
        QCOMPARE(mails.size(), before + 1);
        const QJsonObject& got = mails.last();
        QCOMPARE(got.value("rcpt").toArray(), QJsonArray{"rechnung@kunde.example"});
        QCOMPARE(got.value("to").toString(), QStringLiteral("rechnung@kunde.example"));
        QCOMPARE(got.value("from").toString(), QStringLiteral("rechnung@muster.example"));
        QCOMPARE(got.value("subject").toString(), QStringLiteral("Rechnung %1").arg(number));
        // An unreadable or absent date gives an invalid QDateTime, so this covers both a missing
        // header and a wrong form.
        QVERIFY2(QDateTime::fromString(got.value("date").toString(), Qt::RFC2822Date).isValid(),
                 qPrintable(got.value("date").toString()));
        QVERIFY(got.value("text").toString().contains(QStringLiteral("Sehr geehrte Damen und Herren")));
        const QJsonArray attachments = got.value("attachments").toArray();
        QCOMPARE(attachments.size(), 1);
        const QJsonObject attachment = attachments.first().toObject();
        QCOMPARE(attachment.value("filename").toString(), fileName.arg(number));
        QCOMPARE(attachment.value("type").toString(), type);
        const QByteArray bytes = server.Attachment(attachment);
        // Byte for byte, so neither the transfer encoding nor line end handling may have changed
        // the document on its way.
        QCOMPARE(bytes, mail.attachment);
        if (type == QLatin1String("application/pdf")) {
            QVERIFY(bytes.startsWith("%PDF-"));
            // Looked up in the extracted text, because the page text of a PDF is usually
            // compressed and need not be readable in its bytes.
            QVERIFY(PdfText(bytes, f->dir.path()).contains(number));
            // Only the ZUGFeRD PDF carries the CII.
            QCOMPARE(bytes.contains("factur-x.xml"), content == QLatin1String("factur-x.xml"));
        } else {
            // XML is plain text and can be searched directly; a failure prints the first 300
            // bytes, enough to see which format came instead.
            QVERIFY2(bytes.contains(content.toUtf8()), bytes.left(300).constData());
        }
        // An absolute count works here, since the database is new for each row.
        QCOMPARE(MailEntries(), 1);
        QCOMPARE(LastMailNote(),
                 QStringLiteral("INVOICE: E-Mail an rechnung@kunde.example mit %1").arg(fileName.arg(number)));
    }

    // Each failure says what went wrong; nothing arrives and nothing is noted.
    void failures_data() {
        // Each row breaks one thing and leaves the rest working, so the error can only come from
        // that one. Every text in says must appear in the error, which lets a row check both the
        // program's wording and the server's own reply, such as "535" for the refused login.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QStringList>("says");
        const QString ok = SmtpTestServer::Password;
        const QString to = QStringLiteral("rechnung@kunde.example");
        QTest::newRow("login refused") << "falsch" << to << false << true
                                       << QStringList{"Anmeldung als „anna“ abgelehnt", "535"};
        QTest::newRow("recipient refused")
            << ok << SmtpTestServer::Refused << false << true
            << QStringList{"Empfänger " + SmtpTestServer::Refused + " abgelehnt", "Antwort des Servers: 550 5.1.1"};
        // Pasted into an SMTP command, the bracket and comma would close one address and start a
        // second, so the text must be turned down as a whole.
        QTest::newRow("not one address") << ok << "chef@kunde.example>, ander@kunde.example" << false << true
                                         << QStringList{"ist keine E-Mail-Adresse"};
        QTest::newRow("unreachable") << ok << to << true << true << QStringList{"nicht erreichbar", "127.0.0.1:"};
        QTest::newRow("certificate not trusted")
            << ok << to << false << false << QStringList{"Zertifikat des Mailservers 127.0.0.1:", "nicht vertraut"};
    }
    void failures() {
        QFETCH(QString, password);
        QFETCH(QString, to);
        QFETCH(bool, closed);
        QFETCH(bool, trusted);
        QFETCH(QStringList, says);
        // Replaces the right password from init() under the same key; in rows with the right
        // password it changes nothing.
        store->secrets.insert(Key(), password);
        const int port = closed ? ClosedPort() : server.port;
        // Without the extra CA file only the system's certificates count, and the self-signed one
        // made for this run is not among them.
        UseMailServer(port, trusted ? server.caFile : QString());
        TInvoice invoice(nullptr, QString(), invoiceId);
        Mail::Outgoing mail;
        QString error;
        QVERIFY(InvoiceMail::Compose(invoice, InvoiceMail::Format::Pdf, &mail, &error));
        // Changed after composing, so the mail is otherwise the valid one and the address is
        // judged when sending.
        mail.to = to;
        const qsizetype before = server.Mails().size();
        QVERIFY(!Mail::SendDocument(mail, &error));
        for (const QString& part : says)
            QVERIFY2(error.contains(part), qPrintable(error));
        // The port is new on each run, so it cannot stand in the data row and is compared here.
        if (closed)
            QVERIFY2(error.contains(QStringLiteral("127.0.0.1:%1").arg(port)), qPrintable(error));
        // The error is meant to be shown, so it must not carry the password, neither the right one
        // nor the mistyped one.
        QVERIFY(!error.contains(password));
        QCOMPARE(server.Mails().size(), before);
        QCOMPARE(MailEntries(), 0);
    }

    // Any document goes the same way: an offer's PDF as bytes, its mail from the offer template,
    // noted without an invoice.
    void anyDocument() {
        // Only the first and last lines look like a PDF. The 3000 letters between them form one
        // line, far beyond the 998 characters SMTP allows, so they can arrive unchanged only if
        // the attachment is encoded for transport.
        const QByteArray pdf = QByteArray("%PDF-1.7\n") + QByteArray(3000, 'x') + QByteArray("\n%%EOF\n");
        // The values fill the template by position: number, date and amount come first, as the
        // text checked below shows. The blanks around the address are deliberate; the server must
        // see it without them.
        const Mail::Outgoing mail =
            Mail::Compose(Mail::Kind::Offer, {"AN2027-007", "02.01.2027", "1.200,00 €", "31.01.2027", "Kunde GmbH"},
                          QStringLiteral(" einkauf@kunde.example "), pdf, QStringLiteral("Angebot_AN2027-007.pdf"),
                          QStringLiteral("application/pdf"));
        QCOMPARE(mail.subject, QStringLiteral("Angebot AN2027-007"));
        // A long subject beyond ASCII travels as several encoded words and reads back whole.
        Mail::Outgoing edited = mail;
        // The emoji takes two UTF-16 units and four UTF-8 bytes. An encoded word must hold whole
        // characters, so a split at a fixed length could break it or an umlaut.
        edited.subject = QStringLiteral("Ihr Angebot für Fenster und Türen im Bürogebäude an der Währinger Straße "
                                        "– Nummer AN2027-007 😀 Grüße");
        QString error;
        QVERIFY2(Mail::SendDocument(edited, &error), qPrintable(error));
        QCOMPARE(server.Mails().last().value("subject").toString(), edited.subject);
        QVERIFY2(Mail::SendDocument(mail, &error), qPrintable(error));
        const QJsonObject got = server.Mails().last();
        QCOMPARE(got.value("rcpt").toArray(), QJsonArray{"einkauf@kunde.example"});
        QVERIFY(got.value("text").toString().contains(QStringLiteral("unser Angebot AN2027-007 vom 02.01.2027 über "
                                                                     "1.200,00 €")));
        const QJsonObject attachment = got.value("attachments").toArray().first().toObject();
        QCOMPARE(attachment.value("filename").toString(), QStringLiteral("Angebot_AN2027-007.pdf"));
        QCOMPARE(server.Attachment(attachment), pdf);
        QCOMPARE(LastMailNote(), QStringLiteral("OFFER: E-Mail an einkauf@kunde.example mit Angebot_AN2027-007.pdf"));
        // Two because both the edited and the plain mail were sent; neither has an invoice to
        // refer to.
        QCOMPARE(Value(QStringLiteral("SELECT count(*) FROM DATA_JOURNAL WHERE INVOICE_ID IS NULL")).toInt(), 2);
    }

    // The extra CA file counts beside the system's CA folder, not instead of it: with an unrelated
    // extra CA the server is trusted through the folder, and without it in the folder it is not.
    void extraCaBesideSystem() {
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("other.pem"));
        QProcess openssl;
        // A working certificate that has nothing to do with the server, so trusting it alone must
        // not be enough.
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", dir.filePath("other.key"), "-out",
                       other, "-days", "2", "-subj", "/CN=Andere CA"});
        QVERIFY(openssl.waitForFinished(60000) && openssl.exitCode() == 0);
        const QString system = dir.filePath(QStringLiteral("system"));
        const QString empty = dir.filePath(QStringLiteral("empty"));
        QVERIFY(QDir().mkpath(system) && QDir().mkpath(empty));
        QVERIFY(QFile::copy(server.caFile, system + QStringLiteral("/server.pem")));
        // OpenSSL finds certificates in a folder by names made from a hash of the subject. The
        // rehash creates those links; without them server.pem would lie there unnoticed.
        QCOMPARE(QProcess::execute(QStringLiteral("openssl"), {"rehash", system}), 0);
        UseMailServer(server.port, other);
        TInvoice invoice(nullptr, QString(), invoiceId);
        Mail::Outgoing mail;
        QString error;
        QVERIFY(InvoiceMail::Compose(invoice, InvoiceMail::Format::Pdf, &mail, &error));
        const QByteArray before = qgetenv("SSL_CERT_DIR");
        qputenv("SSL_CERT_DIR", QFile::encodeName(system));
        // The result is only kept here and checked after the variable is restored: a failing
        // QVERIFY leaves the function at once and would pass the changed folder on to later tests.
        const bool trusted = Mail::SendDocument(mail, &error);
        // Mail, settings and extra CA stay the same for the second send, so only the emptied
        // folder can explain a different result.
        qputenv("SSL_CERT_DIR", QFile::encodeName(empty));
        QString refused;
        const bool untrusted = Mail::SendDocument(mail, &refused);
        // An unset variable is unset again rather than set to empty, which would name an empty
        // folder path instead of leaving the default.
        if (before.isEmpty())
            qunsetenv("SSL_CERT_DIR");
        else
            qputenv("SSL_CERT_DIR", before);
        QVERIFY2(trusted, qPrintable(error));
        QVERIFY(!untrusted);
        QVERIFY2(refused.contains(QStringLiteral("nicht vertraut")), qPrintable(refused));
        // One entry for two attempts: the untrusted send left no note.
        QCOMPARE(MailEntries(), 1);
    }

    // Implicit TLS (smtps): the same mail, encrypted from the first byte; TLS against a server that
    // wants STARTTLS fails with its own message.
    void implicitTls() {
        // A second server beside the shared one, since the TLS mode is fixed at its start. It is
        // stopped when the test returns, also after a failed check.
        SmtpTestServer tls;
        QVERIFY(tls.Start(true));
        UseMailServer(tls.port, tls.caFile);
        // Written after UseMailServer, here and again below, so that "tls" is the value in force
        // when sending, whatever the helper sets.
        TSettingMail::GetInstance().WriteText(SettingKeys::SmtpSecurity, QStringLiteral("tls"));
        TInvoice invoice(nullptr, QString(), invoiceId);
        Mail::Outgoing mail;
        QString error;
        QVERIFY(InvoiceMail::Compose(invoice, InvoiceMail::Format::Pdf, &mail, &error));
        QVERIFY2(Mail::SendDocument(mail, &error), qPrintable(error));
        // This server is new, so the count starts at zero and needs no earlier value.
        QCOMPARE(tls.Mails().size(), 1);
        QCOMPARE(tls.Mails().first().value("subject").toString(), QStringLiteral("Rechnung %1").arg(number));
        // TLS where the server greets in plain text: the encryption does not fit the port.
        UseMailServer(server.port, server.caFile);
        TSettingMail::GetInstance().WriteText(SettingKeys::SmtpSecurity, QStringLiteral("tls"));
        QVERIFY(!Mail::SendDocument(mail, &error));
        QVERIFY2(error.contains(QStringLiteral("Passt die Verschlüsselung")), qPrintable(error));
        QCOMPARE(MailEntries(), 1);
    }

    // The job sends on a worker thread and records each mail sent on the caller's.
    void job() {
        TInvoice invoice(nullptr, QString(), invoiceId);
        Mail::Outgoing good, refused;
        QString error;
        QVERIFY(InvoiceMail::Compose(invoice, InvoiceMail::Format::XRechnungUbl, &good, &error));
        // The copy differs in nothing but the recipient, so a different result can only come from
        // the address.
        refused = good;
        refused.to = SmtpTestServer::Refused;
        Mail::Session session;
        // The session is opened here and handed over ready, so a question for the password would
        // come up on this thread and not on the worker.
        QVERIFY(Mail::OpenSession(&session, &error));
        Mail::TMailJob job;
        // Connected before Start, so that the signal cannot be missed however quickly the job
        // ends.
        QSignalSpy finished(&job, &Mail::TMailJob::Finished);
        QVERIFY(job.Start(session, {good, refused}));
        QVERIFY(finished.wait(60000));
        // One result per mail, in the order given to Start: index 0 is the good mail, index 1 the
        // refused one. The refusal does not take the first mail's success away, and only that one
        // is noted.
        QCOMPARE(job.Results().size(), std::size_t(2));
        QVERIFY(job.Results()[0].Ok());
        QCOMPARE(job.Results()[1].failure, Smtp::Failure::Recipient);
        QCOMPARE(MailEntries(), 1);
    }

    // brivano-cli invoice mail: the customer's format and address unless told; without a secret
    // store the password is one line of standard input, never echoed in any output.
    void commandLine() {
        const QString ini = f->dir.filePath(QStringLiteral("settings.ini"));
        // The command line program works on the same database from its own process, so this
        // connection is given up until its runs are over.
        TDatabase::GetInstance().Disconnect();
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        // Unset so that the program falls back to standard input on a desktop with a working
        // session bus too.
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        QString out, err;
        // The newline ends the one line the program reads as the password.
        const QByteArray typed = SmtpTestServer::Password.toUtf8() + '\n';
        const qsizetype before = server.Mails().size();
        QCOMPARE(RunCli({"-config", ini, "invoice", "mail", "I1"}, &out, &err, typed), 0);
        QVERIFY2(err.contains(QStringLiteral("keine D-Bus-Sitzung")), qPrintable(err));
        QVERIFY(out.contains(QStringLiteral("TO=rechnung@kunde.example")));
        QCOMPARE(OutputValue(out, QStringLiteral("FORMAT")), QStringLiteral("xrechnung-cii"));
        // The options hold for this run; the customer's own choice is used again as soon as they
        // are left out.
        QCOMPARE(RunCli({"-config", ini, "invoice", "mail", "I1", "--to", "chef@kunde.example", "--format", "pdf"},
                        &out, &err, typed),
                 0);
        QCOMPARE(OutputValue(out, QStringLiteral("FILE")), QStringLiteral("Rechnung_%1.pdf").arg(number));
        // Joined so that one check covers both streams.
        QVERIFY(!(out + err).contains(SmtpTestServer::Password));
        QCOMPARE(server.Mails().last().value("rcpt").toArray(), QJsonArray{"chef@kunde.example"});
        // The customer's choice, as customer set writes it.
        QCOMPARE(RunCli({"-config", ini, "customer", "set", "A", "--einvoice-format", "ZUGFeRD", "--einvoice-email",
                         "buchhaltung@kunde.example"}),
                 0);
        // Exit code 2 stands for a refused request. The next mail still goes out as zugferd, so
        // the unknown format did not replace the stored one.
        QCOMPARE(RunCli({"-config", ini, "customer", "set", "A", "--einvoice-format", "docx"}, &out, &err), 2);
        QCOMPARE(RunCli({"-config", ini, "invoice", "mail", "I1"}, &out, &err, typed), 0);
        QCOMPARE(OutputValue(out, QStringLiteral("TO")), QStringLiteral("buchhaltung@kunde.example"));
        QCOMPARE(OutputValue(out, QStringLiteral("FORMAT")), QStringLiteral("zugferd"));
        // Three runs have sent so far: to the customer's address, to the one given by option and
        // to the newly stored one.
        QCOMPARE(server.Mails().size(), before + 3);
        QCOMPARE(RunCli({"-config", ini, "invoice", "mail", "I1", "--format", "docx"}, &out, &err), 2);
        QVERIFY(err.contains(QStringLiteral("pdf|zugferd|xrechnung-cii|xrechnung-ubl")));
        // The mistyped password is taken from standard input like the right one and fails only at
        // the server's login.
        QCOMPARE(RunCli({"-config", ini, "invoice", "mail", "I1"}, &out, &err, "falsch\n"), 2);
        QVERIFY2(err.contains(QStringLiteral("Anmeldung")), qPrintable(err));
        if (!bus.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        // Connected again before the count, which reads the journal through this process. The 3
        // entries match the three mails sent; the runs that ended with 2 added none.
        QVERIFY(TDatabase::Connect());
        QCOMPARE(MailEntries(), 3);
    }
};

QTEST_MAIN(TestMail)
#include "tst_mail.moc"
