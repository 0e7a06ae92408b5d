/*
 * Drives TUpdate against a local UpdateServer and checks what the user is asked, what the server
 * is asked and what is left on disk. Prompts go to the fixture's prompt object, which hands out
 * queued answers and records questions and messages, so answers have to be queued before the call
 * that asks. The data methods supply the rows; the test method of the same name runs once per row,
 * each time with a new database, a new server and no download folder.
 */
#include "tests/support/DatabaseFixture.h"
#include "tests/update/UpdateServer.h"
#include "update/TUpdate.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Returns the JSON with one field changed or, for an undefined value, removed. The signature field
// is left as it was unless it is the one named, so changing "version" from 99.0.0 to 99.0.1 gives
// a readable file whose signature belongs to other contents.
QByteArray WithField(const QByteArray& json, const char* field, const QJsonValue& value) {
    QJsonObject object = QJsonDocument::fromJson(json).object();
    if (value.isUndefined())
        object.remove(QLatin1String(field));
    else
        object.insert(QLatin1String(field), value);
    return QJsonDocument(object).toJson();
}
} // namespace

class TestUpdate : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    std::unique_ptr<UpdateServer> server;
    // Lives as long as the test object, across all rows, which is why init() has to clear what an
    // earlier row saved.
    QTemporaryDir downloads;

    // A subfolder that no test creates: after init() it does not exist, so a saved package also
    // shows that the program makes the folder itself.
    QString Folder() const { return downloads.filePath(QStringLiteral("Downloads")); }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase());
        server = std::make_unique<UpdateServer>();
        QDir(Folder()).removeRecursively();
    }
    void cleanup() {
        server.reset();
        f.reset();
    }

    // What the program makes of an information file and the package it names, checked on the
    // settings page's road: find, then download on the user's yes.
    void informationFiles_data() {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<QByteArray>("package");
        // The check result travels as int, cast from TUpdate::Check, and decides which half of
        // informationFiles() a row runs through.
        QTest::addColumn<int>("check");
        // For a refused file this is part of LastError(), for a found version part of the message
        // after the download; empty means there is no text to look for.
        QTest::addColumn<QString>("message");

        const PublisherKeys& keys = PublisherKeys::Get();
        const QByteArray package = UpdateServer::Package();
        // Has to be higher than the program's own version, or the rows built on it no longer count
        // as newer.
        const QByteArray newer = UpdateServer::SignedInfo(QStringLiteral("99.0.0"));
        const int found = int(TUpdate::Check::NewerVersion);
        const int none = int(TUpdate::Check::NoNewerVersion);
        const int refused = int(TUpdate::Check::Failed);
        const QString badInfoSignature = QStringLiteral("Die Signatur der Update-Informationsdatei ist ungültig");

        QTest::newRow("signed newer version")
            << newer << package << found << QStringLiteral("Das Herunterladen von Updates ist komplett abgeschlossen!");
        QTest::newRow("equal version") << UpdateServer::SignedInfo(TUpdate::ProgramVersion()) << package << none
                                       << QString();
        QTest::newRow("older version") << UpdateServer::SignedInfo(QStringLiteral("0.9")) << package << none
                                       << QString();
        QTest::newRow("unsigned") << WithField(newer, "signature", QJsonValue::Undefined) << package << refused
                                  << QStringLiteral("Die Update-Informationsdatei ist nicht signiert");
        QTest::newRow("tampered version")
            << WithField(newer, "version", QStringLiteral("99.0.1")) << package << refused << badInfoSignature;
        QTest::newRow("tampered address") << WithField(newer, "url", QStringLiteral("packages/other.tar.gz")) << package
                                          << refused << badInfoSignature;
        // 64 digits are the right length for a SHA-256 in hex, so the field itself is well formed
        // and only the signature can give the change away.
        QTest::newRow("tampered hash") << WithField(newer, "sha256", QString(64, QLatin1Char('0'))) << package
                                       << refused << badInfoSignature;
        QTest::newRow("signed with another key")
            << UpdateServer::InfoOf(QStringLiteral("99.0.0"), package, keys.otherSecretKey).ToJson(keys.otherSecretKey)
            << package << refused << badInfoSignature;
        QTest::newRow("signature of the wrong length")
            << WithField(newer, "signature", QStringLiteral("AAAA")) << package << refused
            << QStringLiteral("das Feld „signature“ fehlt oder ist ungültig");
        QTest::newRow("no JSON") << QByteArray("<html>Brivano.INF</html>") << package << refused
                                 << QStringLiteral("Die Update-Informationsdatei ist nicht lesbar");
        // Removing the field also breaks the signature, yet the message names the field: the
        // fields are checked before the signature.
        QTest::newRow("no size") << WithField(newer, "size", QJsonValue::Undefined) << package << refused
                                 << QStringLiteral("das Feld „size“ fehlt oder ist ungültig");

        QByteArray changed = package;
        // One byte differs and the length stays at 69000, so the size check passes and the hash
        // has to catch it.
        changed[10] = 'X';
        QTest::newRow("package hash does not match")
            << newer << changed << found << QStringLiteral("Die Prüfsumme (SHA-256) des heruntergeladenen Updates");
        // 69004 bytes against the 69000 in the signed information.
        QTest::newRow("package longer than announced")
            << newer << package + "more" << found << QStringLiteral("größer als angekündigt");
        QTest::newRow("package shorter than announced")
            << newer << package.left(package.size() - 1) << found
            << QStringLiteral("nicht die angekündigte Größe (68999 statt 69000 Bytes)");
        // The information is the publisher's, the package signature is not.
        QTest::newRow("package signed with another key")
            << UpdateServer::InfoOf(QStringLiteral("99.0.0"), package, keys.otherSecretKey).ToJson(keys.secretKey)
            << package << found << QStringLiteral("Die Signatur des heruntergeladenen Updates ist ungültig");
    }
    void informationFiles() {
        QFETCH(QByteArray, info);
        QFETCH(QByteArray, package);
        QFETCH(int, check);
        QFETCH(QString, message);
        // The answers must be in place before FindNewerVersion(), which makes the first request.
        server->Serve(info, package);

        TUpdate update;
        update.SetPackageFolder(Folder());
        QCOMPARE(int(update.FindNewerVersion()), check);
        // value(0) gives an empty entry when no request came, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(server->Paths().value(0), QByteArray("/brivano/Brivano.INF"));
        if (check != int(TUpdate::Check::NewerVersion)) {
            QCOMPARE(server->Paths().size(), 1); // nothing downloaded
            // A failure is shown to the user in the same words that LastError() keeps; no newer
            // version is no error and leaves LastError() empty.
            QCOMPARE(update.LastError(),
                     check == int(TUpdate::Check::Failed) ? f->prompt.messages.value(0) : QString());
            if (!message.isEmpty())
                QVERIFY2(update.LastError().contains(message), qPrintable(update.LastError()));
            return;
        }
        QCOMPARE(update.Info()->version, QStringLiteral("99.0.0"));

        f->prompt.answers << IPrompt::Answer::Yes;
        const bool saved = update.RunWizard(true);
        QCOMPARE(f->prompt.questions.size(), 1);
        QVERIFY(f->prompt.questions[0].contains(QStringLiteral("Neue Version: 99.0.0")));
        QVERIFY(f->prompt.questions[0].contains(QStringLiteral("Ihre Version: ") + TUpdate::ProgramVersion()));
        QVERIFY(server->Paths().contains("/brivano/packages/brivano-99.0.0.tar.gz"));
        // One message in either outcome: the success text or the reason for the refusal.
        QCOMPARE(f->prompt.messages.size(), 1);
        QVERIFY2(f->prompt.messages[0].contains(message), qPrintable(f->prompt.messages[0]));
        if (!saved) {
            // Refused: nothing kept, not even the partial file, and nothing reported.
            QVERIFY(update.SavedPackage().isEmpty());
            QCOMPARE(FilesIn(Folder()), QStringList());
            QVERIFY(!server->Reported(QStringLiteral("OK: WU")));
            return;
        }
        // Saved under the server's file name, whole, and the user is told where.
        const QString path = QDir(Folder()).filePath(QStringLiteral("brivano-99.0.0.tar.gz"));
        QCOMPARE(update.SavedPackage(), path);
        QCOMPARE(FilesIn(Folder()), QStringList{QStringLiteral("brivano-99.0.0.tar.gz")});
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), package);
        QVERIFY(f->prompt.messages[0].contains(QDir::toNativeSeparators(path)));
        QVERIFY(f->prompt.messages[0].contains(QStringLiteral("Das laufende Programm wurde nicht verändert")));
        QVERIFY(server->Reported(QStringLiteral("OK: WU")));
    }

    // The start-up road: the question, the backup copy before updating, and the question when
    // the backup fails.
    void startupCheck_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("backupFails");
        QTest::addColumn<QList<IPrompt::Answer>>("answers");
        // What CheckForUpdate() returns: whether a newer version exists, not whether it was
        // downloaded, so a declined update still counts as found.
        QTest::addColumn<bool>("found");
        // Number of backup files afterwards; 0 both when none was due and when making it failed.
        QTest::addColumn<int>("backups");
        QTest::addColumn<bool>("downloaded");

        using A = IPrompt::Answer;
        QTest::newRow("no newer version") << TUpdate::ProgramVersion() << false << QList<A>{} << false << 0 << false;
        QTest::newRow("declined") << QStringLiteral("99.0.0") << false << QList<A>{A::No} << true << 0 << false;
        QTest::newRow("accepted") << QStringLiteral("99.0.0") << false << QList<A>{A::Yes} << true << 1 << true;
        // The first answer accepts the update, the second refuses to go on without a backup, so
        // nothing is fetched.
        QTest::newRow("backup fails, stop")
            << QStringLiteral("99.0.0") << true << QList<A>{A::Yes, A::No} << true << 0 << false;
        QTest::newRow("backup fails, go on")
            << QStringLiteral("99.0.0") << true << QList<A>{A::Yes, A::Yes} << true << 0 << true;
    }
    void startupCheck() {
        QFETCH(QString, version);
        QFETCH(bool, backupFails);
        QFETCH(QList<IPrompt::Answer>, answers);
        QFETCH(bool, found);
        QFETCH(int, backups);
        QFETCH(bool, downloaded);
        server->Serve(UpdateServer::SignedInfo(version));
        if (backupFails) {
            // A database that is gone cannot be copied.
            TDatabase::GetInstance().Disconnect();
            // The connection is closed first because an open one would keep the file in use:
            // Windows would refuse to delete it, elsewhere it would stay readable.
            QVERIFY(QFile::remove(f->databaseFile));
        }
        f->prompt.answers.append(answers);

        TUpdate update;
        update.SetPackageFolder(Folder());
        QCOMPARE(update.CheckForUpdate(), found);
        QStringList expected;
        // The questions follow from the row: with no newer version there are no answers and none
        // is asked; with a failing backup there are two, in this order.
        if (!answers.isEmpty())
            expected << QStringLiteral("Es ist eine neue Version verfügbar. Möchten Sie jetzt aktualisieren?");
        if (backupFails)
            expected << QStringLiteral("Es konnte keine Datenbanksicherung erstellt werden. Wollen Sie dennoch das "
                                       "Update ausführen?");
        QCOMPARE(f->prompt.questions, expected);
        QCOMPARE(f->Backups().size(), backups);
        QCOMPARE(server->Paths().contains("/brivano/packages/brivano-99.0.0.tar.gz"), downloaded);
        QCOMPARE(FilesIn(Folder()).size(), downloaded ? 1 : 0);
    }

    // An address that names only the file reaches no server: it is replaced by the default,
    // which is https.
    void bareFileNameBecomesTheDefaultAddress() {
        TSettingUpdate::GetInstance().SetUpdateURL(QStringLiteral("Brivano.INF"));
        // Constructing the object is enough to correct the setting; no check is run.
        TUpdate update;
        QCOMPARE(TSettingUpdate::GetInstance().GetUpdateURL(), SettingKeys::UpdateURL.Default().toString());
        QVERIFY(TSettingUpdate::GetInstance().GetUpdateURL().startsWith(QLatin1String("https://")));
        // Any other address is the user's.
        TSettingUpdate::GetInstance().SetUpdateURL(QStringLiteral("https://example.org/x/Brivano.INF"));
        TUpdate again;
        QCOMPARE(TSettingUpdate::GetInstance().GetUpdateURL(), QStringLiteral("https://example.org/x/Brivano.INF"));
    }

    // No server there: a message, and no "no newer version".
    void unreachableServer() {
        // Relies on nothing listening on port 9 of this machine, so that the connection fails.
        TSettingUpdate::GetInstance().SetUpdateURL(QStringLiteral("http://127.0.0.1:9/Brivano.INF"));
        TUpdate update;
        QCOMPARE(update.FindNewerVersion(), TUpdate::Check::Failed);
        QVERIFY2(update.LastError().startsWith(QStringLiteral(
                     "Die Update-Informationsdatei http://127.0.0.1:9/Brivano.INF konnte nicht geladen")),
                 qPrintable(update.LastError()));
        QCOMPARE(f->prompt.messages, QStringList{update.LastError()});
        // The start-up road returns false as well and does not offer an update.
        QVERIFY(!update.CheckForUpdate());
        QVERIFY(f->prompt.questions.isEmpty());
    }

    // The built-in key is a key; a setting that is none refuses every check before asking the
    // server.
    void publicKeySetting() {
        QCOMPARE(UpdateSignature::DecodeKey(SettingKeys::UpdatePublicKey.Default().toString(), 32).size(), 32);
        TSettingUpdate::GetInstance().SetUpdatePublicKey(QStringLiteral("not a key"));
        // A valid newer version is on offer, so the refusal can come only from the key.
        server->Serve(UpdateServer::SignedInfo(QStringLiteral("99.0.0")));
        TUpdate update;
        QCOMPARE(update.FindNewerVersion(), TUpdate::Check::Failed);
        QVERIFY(server->Paths().isEmpty());
        QVERIFY(update.LastError().contains(QStringLiteral("UpdatePublicKey")));
    }
};

// No widgets are created, so a QCoreApplication is enough; the .moc include below is needed
// because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestUpdate)
#include "tst_update.moc"
