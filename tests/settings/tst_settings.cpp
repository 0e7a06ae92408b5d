/*
 * Checks how the settings classes pick their storage, read it and write it back, by going through
 * their public calls and then looking at the bytes on disk. Most slots build a fresh settings
 * object from a made-up command line that points at a private ini file, store a value or plant
 * text in that file, and compare what another object or a raw reader sees. The file path is state
 * shared by the slots and helpers, and it is set anew before every slot and data row. Slots that
 * pass no ini path work on the per-user configuration store instead.
 */
#include "settings/TSetting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Qt Test runs the private slots in the order they are declared and feeds each one the rows of the
// slot with the same name plus _data. Helpers stay outside the slots section, because otherwise
// they would be run as tests.
class TestSettings : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Path of the ini file for the current row. Some tests point it elsewhere; init() sets it back
    // before the next one. The folder around it lives as long as the test object, so files left by
    // one slot stay on disk for the others.
    QString ini_;

    // The path is taken from ini_ at the moment of the call, so a test that changes ini_ must do
    // so before it builds the settings object.
    QStringList IniArguments() const { return {QStringLiteral("brivano"), QStringLiteral("-config"), ini_}; }

    // Stores a value with Qt's own quoting and escaping, in the group the settings classes read.
    // Use WriteIniText() when the exact bytes matter.
    void WriteRawIni(const QString& key, const QString& value) {
        // The local object writes its change to disk when it is destroyed at the end of the
        // function, so settings objects built afterwards find it.
        QSettings raw(ini_, QSettings::IniFormat);
        raw.setValue(QStringLiteral("Settings/") + key, value);
    }

    // The file as a user would type it.
    void WriteIniText(const QByteArray& text) {
        // Opened without text mode, so line endings and non-ASCII bytes reach the disk exactly as
        // given. The tests on line endings and Latin-1 depend on that.
        QFile file(ini_);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Gives the raw bytes, again without line ending translation. A file that cannot be opened
    // reads as empty.
    QByteArray IniText() {
        QFile file(ini_);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Only the owner may read or write (or enter) it.
    static bool OwnerOnly(const QString& path) {
        // The owner's execute bit is left out of the check on purpose of use: folders need it to
        // be entered and plain files do not, and both go through this function.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
        const QFile::Permissions permissions = QFileInfo(path).permissions();
        return (permissions & others) == 0 && permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner);
    }

private slots:
    // Runs before every data row, not just once per slot. The file name holds only the slot's
    // name, so all rows of a slot share one path, and without the removal a row would start with
    // the values of the row before it.
    void init() {
        ini_ = dir_.filePath(QStringLiteral("settings-%1.ini").arg(QTest::currentTestFunction()));
        QFile::remove(ini_);
    }

    // The switch is matched without regard to case or surrounding blanks, while the path loses its
    // blanks but keeps its case. An empty expected path means that no ini file was chosen.
    void chooseBackEnd_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("path");
        QTest::newRow("no -config") << QStringList{"brivano"} << "";
        QTest::newRow("-config last") << QStringList{"brivano", "-config"} << "";
        QTest::newRow("upper case") << QStringList{"brivano", "-CONFIG", "my.ini"} << "my.ini";
        QTest::newRow("blanks trimmed, case kept")
            << QStringList{"brivano", " -Config ", " /tmp/My.ini "} << "/tmp/My.ini";
        QTest::newRow("later replaces earlier")
            << QStringList{"brivano", "-config", "a.ini", "-config", "b.ini"} << "b.ini";
        // The second switch has nothing after it, so it must not wipe out a.ini, which the first
        // one found.
        QTest::newRow("later without path keeps earlier")
            << QStringList{"brivano", "-config", "a.ini", "-config"} << "a.ini";
        // The search starts at index 0, so a list that lacks the program name works as well.
        QTest::newRow("program path is walked too") << QStringList{"-config", "x.ini"} << "x.ini";
    }

    void chooseBackEnd() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, path);
        QCOMPARE(TSetting::ConfigFileFromArguments(arguments), path);
        QCOMPARE(TSetting(arguments).UsesIniFile(), !path.isEmpty());
    }

    // init() has removed the file, so each getter here has to fall back to its default. The tests
    // further down rely on several of these values, such as port 3050, language DE and autologin
    // being on.
    void defaultsOfMissingKeys() {
        TSettingDatabase database(IniArguments());
        QCOMPARE(database.GetDatabasePort(), 3050);
        QCOMPARE(database.GetDatabaseHostname(), QStringLiteral("localhost"));
        QVERIFY(database.GetDatabaseFilename().endsWith(QStringLiteral("/Olvesk/BRIVANO/Database/BRIVANO.db3")));
        QCOMPARE(TSettingSystem(IniArguments()).GetLanguageCode(), QStringLiteral("DE"));
        // The key length matters for scrambling: with 20 bytes the key index wraps at the 20th
        // byte of the text.
        QCOMPARE(TSettingSystem(IniArguments()).GetScrambleKey().size(), 20);
        QCOMPARE(TSettingUpdate(IniArguments()).GetUpdateOnStartup(), true);
        QVERIFY(TSettingUpdate(IniArguments()).GetUpdateURL().startsWith(QStringLiteral("https://")));
        QVERIFY(TSettingUpdate(IniArguments()).GetUpdateURL().endsWith(QStringLiteral("/Brivano.INF")));
        QCOMPARE(TSettingAuthentication(IniArguments()).GetAutologinEnabled(), true);
        QCOMPARE(TSettingAuthentication(IniArguments()).GetAutologinPassword(), QByteArray());
        QCOMPARE(TSettingSetup(IniArguments()).GetSetupProgress(), 0);
        QVERIFY(!QFile::exists(ini_)); // reading writes nothing
    }

    // Values go in through one class and are checked twice, first through the getters and then
    // through a plain QSettings, which pins the stored form as well as the round trip.
    void storedValuesAndEncodings() {
        TSettingDatabase database(IniArguments());
        database.SetDatabaseFilename(QStringLiteral("/data/Büro, 2026/BRIVANO.db3"));
        TSettingAuthentication authentication(IniArguments());
        authentication.SetAutologinEnabled(false);
        TSettingSetup(IniArguments()).SetSetupTimestamp(46005.5);

        QCOMPARE(database.GetDatabaseFilename(), QStringLiteral("/data/Büro, 2026/BRIVANO.db3"));
        QCOMPARE(authentication.GetAutologinEnabled(), false);
        QCOMPARE(TSettingSetup(IniArguments()).GetSetupTimestamp(), 46005.5);

        QSettings raw(ini_, QSettings::IniFormat);
        QCOMPARE(raw.childGroups(), QStringList{QStringLiteral("Settings")});
        // A boolean is stored as the digit 0 or 1, not as the words false or true that Qt would
        // write by itself.
        QCOMPARE(raw.value(QStringLiteral("Settings/AutologinEnabled")).toString(), QStringLiteral("0"));
        QCOMPARE(raw.value(QStringLiteral("Settings/SetupTimestamp")).toString(), QStringLiteral("46005.5"));
    }

    // The stored text is read as a number first, and only the number 1 counts as true. Text that
    // is no number gives the key's default, which is true for this key, so "yes" passes for that
    // reason and not because of its meaning.
    void booleanIsTrueOnlyForOne_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("2") << "2" << false;
        QTest::newRow("-1") << "-1" << false;
        QTest::newRow("text falls back to default") << "yes" << true;
    }

    void booleanIsTrueOnlyForOne() {
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        WriteRawIni(QStringLiteral("AutologinEnabled"), stored);
        QCOMPARE(TSettingAuthentication(IniArguments()).GetAutologinEnabled(), expected);
    }

    // The whole text has to be a number. "12ab" must give the default 3050 and not its leading 12.
    void malformedNumbersGiveDefault() {
        WriteRawIni(QStringLiteral("DatabasePort"), QStringLiteral("12ab"));
        WriteRawIni(QStringLiteral("SetupTimestamp"), QStringLiteral("gestern"));
        QCOMPARE(TSettingDatabase(IniArguments()).GetDatabasePort(), 3050);
        QCOMPARE(TSettingSetup(IniArguments()).GetSetupTimestamp(), 0.0);
    }

    void scrambledRoundTrip_data() {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("word") << QByteArray("geheim");
        QTest::newRow("longer than the key") << QByteArray("ein Kennwort, das länger als zwanzig Zeichen ist");
        // These bytes are not valid UTF-8, so passing them through text would change them. The
        // round trip has to work byte by byte.
        QTest::newRow("high bytes") << QByteArray("\xE4\xF6\xFC\x01\xFF", 5);
    }

    void scrambledRoundTrip() {
        QFETCH(QByteArray, plain);
        TSettingAuthentication authentication(IniArguments());
        authentication.SetAutologinPassword(plain);
        QCOMPARE(authentication.GetAutologinPassword(), plain);

        const QString stored =
            QSettings(ini_, QSettings::IniFormat).value(QStringLiteral("Settings/AutologinPassword")).toString();
        // Each byte becomes two upper-case hexadecimal digits, so the six bytes of "geheim" take
        // 12 characters and an empty password is stored as an empty text.
        QCOMPARE(stored.size(), plain.size() * 2);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(stored).hasMatch());
    }

    // Byte i, counted from 0, is combined by exclusive or with key byte (i + 1) modulo the key
    // length. Stored passwords can only be read back while this offset and the hexadecimal form
    // stay the same.
    void scrambleUsesKeyFromSecondCharacter() {
        const QByteArray key("ABCDEFGHIJKLMNOPQRST");
        // 'a' ^ 'B' = 0x23, 'b' ^ 'C' = 0x21; the key index wraps to 0 at the 20th byte.
        QCOMPARE(TSettingConcrete::Scramble("ab", key), QByteArray("2321"));
        const QByteArray twenty(20, 'x');
        // Byte 19 uses key index 20 modulo 20, which is 0 and thus 'A': 0x78 ^ 0x41 is 0x39, so
        // the last two characters are "39".
        QCOMPARE(TSettingConcrete::Scramble(twenty, key).right(2), QByteArray::number('x' ^ 'A', 16).toUpper());
        // A pair that is not hexadecimal gives the value of its leading hexadecimal digits.
        QCOMPARE(TSettingConcrete::Unscramble("2G", key), QByteArray(1, char(0x2 ^ 'B')));
        // G is no hexadecimal digit and comes first, so the pair counts as 0, and 0 ^ 'B' leaves
        // 'B' itself.
        QCOMPARE(TSettingConcrete::Unscramble("G2", key), QByteArray(1, char('B')));
    }

    // Changing the key does not convert what is already stored: the old digits are decoded with
    // the new key and give other bytes. The password has to be set again after a key change.
    void scrambleKeyIsASetting() {
        TSettingAuthentication authentication(IniArguments());
        authentication.SetAutologinPassword("geheim");
        TSettingSystem(IniArguments()).SetScrambleKey("01234567890123456789");
        QVERIFY(authentication.GetAutologinPassword() != QByteArray("geheim"));
        authentication.SetAutologinPassword("geheim");
        QCOMPARE(authentication.GetAutologinPassword(), QByteArray("geheim"));
    }

    // Setup counts as done from day 1 on. A fraction of day 0 such as 0.75 is not enough, though
    // it is greater than zero.
    void setupDone_data() {
        QTest::addColumn<double>("timestamp");
        QTest::addColumn<bool>("done");
        QTest::newRow("missing") << -1.0 << false;
        QTest::newRow("six in the evening of day 0") << 0.75 << false;
        QTest::newRow("before day 0") << -0.5 << false;
        QTest::newRow("day 1") << 1.0 << true;
        QTest::newRow("a real date") << 46005.25 << true;
    }

    void setupDone() {
        QFETCH(double, timestamp);
        QFETCH(bool, done);
        TSettingSetup setup(IniArguments());
        // The value -1.0 only marks the row in which nothing is written, so the getter meets a
        // missing key.
        if (timestamp != -1.0)
            setup.SetSetupTimestamp(timestamp);
        QCOMPARE(setup.IsSetupDone(), done);
    }

    // Progress is a set of bits. Adding 2, 8 and 2 again gives 10, where a sum would give 12. A
    // query needs every bit it asks for: 3 is 2 + 1, and bit 1 was never added, so it fails, while
    // 0 asks for nothing and holds.
    void setupProgressBits() {
        TSettingSetup setup(IniArguments());
        setup.AddSetupProgress(2);
        setup.AddSetupProgress(8);
        setup.AddSetupProgress(2);
        QCOMPARE(setup.GetSetupProgress(), 10);
        QVERIFY(setup.HasSetupProgress(2));
        QVERIFY(setup.HasSetupProgress(10));
        QVERIFY(!setup.HasSetupProgress(3));
        QVERIFY(setup.HasSetupProgress(0));
    }

    // Each request name has a key of its own, made by putting a prefix before the name. Switching
    // one off leaves the others at their default, which is shown.
    void requestsDefaultToShown() {
        TSettingRequest requests(IniArguments());
        QVERIFY(requests.IsRequestEnabled(QStringLiteral("CONCLUDE")));
        requests.SetRequestEnabled(QStringLiteral("CONCLUDE"), false);
        QVERIFY(!requests.IsRequestEnabled(QStringLiteral("CONCLUDE")));
        QVERIFY(requests.IsRequestEnabled(QStringLiteral("OTHER")));
        QCOMPARE(QSettings(ini_, QSettings::IniFormat).value(QStringLiteral("Settings/__REQUEST_CONCLUDE")).toString(),
                 QStringLiteral("0"));
    }

    // Unquoted text is taken literally: backslashes start no escapes, commas make no list and
    // semicolons start no comment. Outer blanks are dropped unless quotes protect them.
    void handWrittenValuesReadAsTyped_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("backslashes") << QByteArray("DatabaseFilename=C:\\Daten\\neu\\BRIVANO.db3") << "DatabaseFilename"
                                     << QVariant(QStringLiteral("C:\\Daten\\neu\\BRIVANO.db3"));
        QTest::newRow("network path") << QByteArray("DatabaseFilename=\\\\server\\share\\x.db3") << "DatabaseFilename"
                                      << QVariant(QStringLiteral("\\\\server\\share\\x.db3"));
        QTest::newRow("comma and blank") << QByteArray("AutologinUsername=Anna, Huber") << "AutologinUsername"
                                         << QVariant(QStringLiteral("Anna, Huber"));
        QTest::newRow("semicolon") << QByteArray("UpdateURL=http://x/a;b") << "UpdateURL"
                                   << QVariant(QStringLiteral("http://x/a;b"));
        QTest::newRow("blanks around the equals sign")
            << QByteArray("LanguageCode = EN ") << "LanguageCode" << QVariant(QStringLiteral("EN"));
        QTest::newRow("quoted") << QByteArray("AutologinUsername=\" Anna \"") << "AutologinUsername"
                                << QVariant(QStringLiteral(" Anna "));
        QTest::newRow("umlaut in UTF-8") << QByteArray("AutologinUsername=J\xc3\xbcrgen") << "AutologinUsername"
                                         << QVariant(QStringLiteral("J\u00fcrgen"));
        // The single byte 0xFC is not valid UTF-8, yet it must still read as the same letter as
        // the two-byte form in the row above.
        QTest::newRow("umlaut in Latin-1") << QByteArray("AutologinUsername=J\xfcrgen") << "AutologinUsername"
                                           << QVariant(QStringLiteral("J\u00fcrgen"));
        // Timestamps count days, with the time of day as a fraction: 18:00 is 18 / 24 = 0.75, and
        // day 45413 is 1 May 2024 counted from 30 December 1899. The rows below give the same
        // moment in other notations.
        QTest::newRow("ISO date-time") << QByteArray("SetupTimestamp=2024-05-01 18:00:00") << "SetupTimestamp"
                                       << QVariant(45413.75);
        QTest::newRow("ISO date-time with T")
            << QByteArray("SetupTimestamp=2024-05-01T18:00") << "SetupTimestamp" << QVariant(45413.75);
        QTest::newRow("German date-time")
            << QByteArray("SetupTimestamp=01.05.2024 18:00:00") << "SetupTimestamp" << QVariant(45413.75);
        QTest::newRow("German date") << QByteArray("SetupTimestamp=1.5.2024") << "SetupTimestamp" << QVariant(45413.0);
        QTest::newRow("decimal comma") << QByteArray("SetupTimestamp=45413,75") << "SetupTimestamp"
                                       << QVariant(45413.75);
        QTest::newRow("number") << QByteArray("DatabasePort=5432") << "DatabasePort" << QVariant(5432);
    }

    void handWrittenValuesReadAsTyped() {
        QFETCH(QByteArray, line);
        QFETCH(QString, key);
        QFETCH(QVariant, expected);
        // The comment line and the carriage returns belong to the test: neither may end up in the
        // value.
        WriteIniText("; written by hand\r\n[Settings]\r\n" + line + "\r\n");
        const SettingKey* definition = FindSettingKey(key);
        QVERIFY(definition);
        QCOMPARE(TSetting(IniArguments()).Read(*definition), expected);
    }

    // Files the program wrote through Qt's own ini format read back unchanged.
    void earlierFilesStayReadable_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("comma") << "/data/Büro, 2026/BRIVANO.db3";
        QTest::newRow("semicolon") << "Anna; Huber";
        QTest::newRow("equals sign") << "a=b";
        QTest::newRow("blanks at the ends") << " Anna ";
        // Qt doubles a leading at sign when it writes the file, so the reader has to take one off
        // again.
        QTest::newRow("at sign first") << "@home";
        QTest::newRow("plain") << "anna";
    }

    void earlierFilesStayReadable() {
        QFETCH(QString, value);
        WriteRawIni(QStringLiteral("AutologinUsername"), value);
        QCOMPARE(TSettingAuthentication(IniArguments()).GetAutologinUsername(), value);
    }

    // A value is written bare where it reads back unchanged that way, and in quotes where it would
    // not, as with outer blanks, line breaks or quotes. Backslash escapes are used only inside the
    // quotes, which is how C:\Daten\neu keeps its \n as two characters.
    void writtenValuesReadBack_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("backslashes") << "C:\\Daten\\neu" << QByteArray("AutologinUsername=C:\\Daten\\neu");
        QTest::newRow("comma and semicolon") << "Anna, Huber; x" << QByteArray("AutologinUsername=Anna, Huber; x");
        QTest::newRow("blanks at the ends") << " Anna " << QByteArray("AutologinUsername=\" Anna \"");
        QTest::newRow("line breaks") << "#112233\n#445566" << QByteArray("AutologinUsername=\"#112233\\n#445566\"");
        QTest::newRow("quotes") << "\"Anna\"" << QByteArray("AutologinUsername=\"\\\"Anna\\\"\"");
        // A hexadecimal escape runs on as long as digits follow, so \x1 followed by a plain 1
        // would read as \x11. The digit is therefore written as \x31. The literal here is split in
        // two for the same reason.
        QTest::newRow("control character before a digit")
            << QStringLiteral("a\x01") + "1" << QByteArray("AutologinUsername=\"a\\x1\\x31\"");
        QTest::newRow("empty") << "" << QByteArray("AutologinUsername=");
        // One more at sign is put in front, because reading takes one off.
        QTest::newRow("two at signs first") << "@@x" << QByteArray("AutologinUsername=@@@x");
        QTest::newRow("umlaut") << "Jürgen" << QByteArray("AutologinUsername=J\xc3\xbcrgen");
    }

    void writtenValuesReadBack() {
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        TSettingAuthentication settings(IniArguments());
        settings.SetAutologinUsername(value);
        QCOMPARE(settings.GetAutologinUsername(), value);
        // Whole lines are compared, so extra quotes, blanks or a carriage return at the end would
        // fail the row. The file text is printed on failure.
        QVERIFY2(IniText().split('\n').contains(line), IniText().constData());
    }

    // A write may touch only its own line. An existing key is replaced in place, and a new one
    // goes after the last key of its section, before the blank line that follows. Comments, other
    // sections and the file's own kind of line ending stay as they were.
    void writingKeepsTheRestOfTheFile() {
        WriteIniText("; Einstellungen von Hand\r\n"
                     "[Other]\r\n"
                     "Path=C:\\x;y\r\n"
                     "\r\n"
                     "[Settings]\r\n"
                     "; Anmeldung\r\n"
                     "AutologinUsername=Anna, Huber\r\n"
                     "LanguageCode=DE\r\n"
                     "\r\n"
                     "[Last]\r\n"
                     "A=1\r\n");
        TSettingSystem(IniArguments()).SetLanguageCode(QStringLiteral("EN"));
        TSettingDatabase(IniArguments()).SetDatabaseFilename(QStringLiteral("C:\\Daten\\neu\\BRIVANO.db3"));
        QCOMPARE(IniText(), QByteArray("; Einstellungen von Hand\r\n"
                                       "[Other]\r\n"
                                       "Path=C:\\x;y\r\n"
                                       "\r\n"
                                       "[Settings]\r\n"
                                       "; Anmeldung\r\n"
                                       "AutologinUsername=Anna, Huber\r\n"
                                       "LanguageCode=EN\r\n"
                                       "DatabaseFilename=C:\\Daten\\neu\\BRIVANO.db3\r\n"
                                       "\r\n"
                                       "[Last]\r\n"
                                       "A=1\r\n"));
        QCOMPARE(TSettingAuthentication(IniArguments()).GetAutologinUsername(), QStringLiteral("Anna, Huber"));

        // A file without the section gets it at its end.
        WriteIniText("[Other]\nA=1\n");
        TSettingSystem(IniArguments()).SetLanguageCode(QStringLiteral("EN"));
        // The new section is set off by a blank line and uses the bare line feeds found in the
        // file.
        QCOMPARE(IniText(), QByteArray("[Other]\nA=1\n\n[Settings]\nLanguageCode=EN\n"));
    }

    // Two folder levels are missing here, so the write has to create both, and each of them is
    // checked as well as the file.
    void newFilesAndFoldersAreTheOwnersOnly() {
        const QString folder = dir_.filePath(QStringLiteral("neu"));
        ini_ = folder + QStringLiteral("/unter/settings.ini");
        TSettingSystem(IniArguments()).SetLanguageCode(QStringLiteral("EN"));
        QCOMPARE(TSettingSystem(IniArguments()).GetLanguageCode(), QStringLiteral("EN"));
        QVERIFY(OwnerOnly(ini_));
        QVERIFY(OwnerOnly(folder));
        QVERIFY(OwnerOnly(folder + QStringLiteral("/unter")));

        // The per-user store of the platform, too.
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir(config + QStringLiteral("/Olvesk")).removeRecursively();
        TSettingSystem(QStringList{QStringLiteral("brivano")}).SetLanguageCode(QStringLiteral("EN"));
        QVERIFY(OwnerOnly(config + QStringLiteral("/Olvesk")));
        QVERIFY(OwnerOnly(config + QStringLiteral("/Olvesk/BRIVANO.conf")));
        QCOMPARE(TSettingSystem(QStringList{QStringLiteral("brivano")}).GetLanguageCode(), QStringLiteral("EN"));
        QDir(config + QStringLiteral("/Olvesk")).removeRecursively();
    }

    // Both rows block the write through the kind of the path and not through permissions, so they
    // also fail as wanted when the tests run as root.
    void failedWritesAreReported_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("folder is a file") << "file/settings.ini";
        QTest::newRow("file is a folder") << "folder";
    }

    void failedWritesAreReported() {
        QFETCH(QString, path);
        QFile blocker(dir_.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QDir(dir_.path()).mkpath(QStringLiteral("folder"));
        ini_ = dir_.filePath(path);
        TSettingSystem settings(IniArguments());
        settings.SetLanguageCode(QStringLiteral("EN"));
        QVERIFY(!settings.LastWriteError().isEmpty());
        // The rejected value must not linger in the object: after a failed write the getter still
        // gives the default.
        QCOMPARE(settings.GetLanguageCode(), QStringLiteral("DE"));

        ini_ = dir_.filePath(QStringLiteral("good.ini"));
        TSettingSystem good(IniArguments());
        good.SetLanguageCode(QStringLiteral("EN"));
        QCOMPARE(good.LastWriteError(), QString());
    }

    // Without an ini path the settings go to a file below the platform's configuration folder. The
    // test demands that this folder lies outside the home directory, so on Linux it has to be
    // started with XDG_CONFIG_HOME set to another place.
    void registryBackEndUsesTheUserConfiguration() {
        const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                             QStringLiteral("/Olvesk/BRIVANO.conf");
        // Never the user's own settings, however the test is started.
        QVERIFY2(!file.startsWith(QDir::homePath() + QLatin1Char('/')), qPrintable(file));
        QFile::remove(file);
        TSettingDatabase database(QStringList{QStringLiteral("brivano")});
        QCOMPARE(database.GetDatabasePort(), 3050);
        database.SetDatabaseFilename(QStringLiteral("/srv/BRIVANO.db3"));
        QVERIFY(QFile::exists(file));
        // An empty argument list selects the per-user store too, and a second object sees what the
        // first one wrote.
        QCOMPARE(TSettingDatabase(QStringList{}).GetDatabaseFilename(), QStringLiteral("/srv/BRIVANO.db3"));
        QCOMPARE(TSettingDatabase(IniArguments()).GetDatabaseFilename().endsWith(QStringLiteral("BRIVANO.db3")), true);
        // The ini back end does not look into the per-user store for a missing key; it gives the
        // default path instead.
        QVERIFY(TSettingDatabase(IniArguments()).GetDatabaseFilename() != QStringLiteral("/srv/BRIVANO.db3"));
        QFile::remove(file);
    }

    // Shared instances take their arguments from the command line set for the whole process, which
    // therefore has to be set before they are used. Setting it again must redirect them: other.ini
    // does not exist, so the language is back to DE. The last command line stays in force for
    // slots added after this one.
    void sharedInstancesFollowTheCommandLine() {
        TSetting::SetCommandLine(IniArguments());
        TSettingSystem::GetInstance().SetLanguageCode(QStringLiteral("EN"));
        QCOMPARE(&TSettingSystem::GetInstance(), &TSettingSystem::GetInstance());
        QCOMPARE(TSettingSystem(IniArguments()).GetLanguageCode(), QStringLiteral("EN"));
        const QString other = dir_.filePath(QStringLiteral("other.ini"));
        TSetting::SetCommandLine({QStringLiteral("brivano"), QStringLiteral("-config"), other});
        QCOMPARE(TSettingSystem::GetInstance().GetLanguageCode(), QStringLiteral("DE"));
    }
};

// Starts the tests with a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
