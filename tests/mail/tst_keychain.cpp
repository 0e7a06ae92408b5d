/*
 * Checks the keychain-backed secret store in two steps: first its own read, write and remove, then
 * a mail session that takes its password from it. Both tests skip themselves when no D-Bus session
 * address is set. Settings go to a temporary file chosen before the first test, while secrets go
 * to the keyring behind the session bus, so each test ends by removing what it wrote.
 */
#include "mail/Mailer.h"
#include "mail/SecretStore.h"

#include <QTest>
#include <QUuid>

// The SMTP password through the desktop's real secret store: run by with_keyring.sh inside its own
// D-Bus session with an unlocked gnome-keyring, never the user's.
class TestKeychain : public QObject {
    Q_OBJECT

private slots:
    void roundTrip() {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no D-Bus session: run through with_keyring.sh");
        TKeychainStore store;
        // The fresh UUID makes the first Read find nothing, even if an earlier run left its entry
        // behind.
        const QString key = QStringLiteral("smtp:test-%1@127.0.0.1").arg(QUuid::createUuid().toString());
        const QString secret = QStringLiteral("Kennwört mit Leerzeichen & Umlaut");
        QString read, error;
        QCOMPARE(store.Read(key, &read, &error), ISecretStore::Status::Missing);
        QCOMPARE(store.Write(key, secret, &error), ISecretStore::Status::Found);
        QCOMPARE(store.Read(key, &read, &error), ISecretStore::Status::Found);
        QCOMPARE(read, secret);
        QCOMPARE(store.Remove(key, &error), ISecretStore::Status::Found);
        QCOMPARE(store.Read(key, &read, &error), ISecretStore::Status::Missing);
    }

    // The session finds the stored password without asking.
    void sessionReadsStore() {
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
            QSKIP("no D-Bus session: run through with_keyring.sh");
        TSettingMail& settings = TSettingMail::GetInstance();
        settings.WriteText(SettingKeys::SmtpHost, QStringLiteral("mail.example"));
        settings.WriteText(SettingKeys::SmtpUser, QStringLiteral("anna"));
        settings.WriteText(SettingKeys::SmtpFrom, QStringLiteral("anna@example.at"));
        QString error;
        QVERIFY2(Mail::StorePassword(Mail::AccountOf(), QStringLiteral("im Schlüsselbund"), &error), qPrintable(error));
        int asked = 0;
        // The comma expression counts the question and then returns false, so a session that had
        // to ask could not open.
        Mail::SetPasswordAsker([&asked](const QString&, QString*) { return ++asked, false; });
        Mail::Session session;
        QVERIFY2(Mail::OpenSession(&session, &error), qPrintable(error));
        QCOMPARE(session.password, QStringLiteral("im Schlüsselbund"));
        QCOMPARE(asked, 0);
        // An empty password clears the entry; the next OpenSession then asks once, is declined and
        // fails.
        QVERIFY(Mail::StorePassword(Mail::AccountOf(), QString(), &error));
        QVERIFY(!Mail::OpenSession(&session, &error));
        QCOMPARE(asked, 1);
        Mail::SetPasswordAsker(nullptr);
    }

    // Qt Test calls this slot by name ahead of the tests, wherever it is declared, so the settings
    // path is set before anything reads a setting.
    void initTestCase() {
        TSetting::SetCommandLine({QStringLiteral("test"), QStringLiteral("-config"), dir.filePath("settings.ini")});
    }

private:
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(TestKeychain)
#include "tst_keychain.moc"
