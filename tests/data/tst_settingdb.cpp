/*
 * Checks settings that are kept as rows of SYSTEM_SETTING and reached through one shared
 * TSettingDB. GetSetting hands out an object for a key and stores the given default if the key has
 * no row yet; SetValue changes the object and ApplyChanges writes it. Each test starts with a new
 * database while the settings instance lives on, so the objects have to follow the database that
 * is connected at the time.
 */
#include "data/TSettingDB.h"
#include "tests/support/DatabaseFixture.h"

class TestSettingDB : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

    // Reads the table directly, past the settings objects, to tell a stored value from one held in
    // memory. A missing row gives an invalid QVariant.
    QVariant Stored(const QString& key) {
        return QueryValue(TDatabase::GetInstance().Handle(),
                          QStringLiteral("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = '%1'").arg(key));
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
    }
    void cleanup() { f.reset(); }

    void firstAccessStoresTheDefault() {
        TSettingDB& settings = TSettingDB::GetInstance();
        QCOMPARE(Stored("COMPANY_IS_SMALL_BUSINESS").toString(), QStringLiteral("FALSE"));
        QCOMPARE(Stored("INVOICE_PRINT_SMALL_BUSINESS_RULES").toString(), QStringLiteral("FALSE"));
        QVERIFY(Stored("INVOICE_TEXT_SMALL_BUSINESS").toString().startsWith(QStringLiteral("Der Rechnungsbetrag")));
        QVERIFY(!Stored("INVOICE_LOGO_STRETCH").isValid());

        TSettingDBBase* stretch = settings.GetSetting("INVOICE_LOGO_STRETCH", "FALSE");
        QCOMPARE(Stored("INVOICE_LOGO_STRETCH").toString(), QStringLiteral("FALSE"));
        // The second call gets the same object, and its other default is ignored because the key
        // already has a value.
        QCOMPARE(settings.GetSetting("INVOICE_LOGO_STRETCH", "TRUE"), stretch);
        QCOMPARE(stretch->Value(), QStringLiteral("FALSE"));
        QVERIFY(!TSettingDB::IsTrue(stretch));
        QCOMPARE(settings.GetSetting("INVOICE_TEXT_SETTLED", "anders")->Value(),
                 QStringLiteral("Der Rechnungsbetrag wurde bereits beglichen"));
    }

    void onlyExactTrueCounts_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("isTrue");
        QTest::newRow("TRUE") << "TRUE" << true;
        QTest::newRow("true") << "true" << false;
        QTest::newRow("1") << "1" << false;
        QTest::newRow("FALSE") << "FALSE" << false;
    }

    void onlyExactTrueCounts() {
        QFETCH(QString, value);
        QFETCH(bool, isTrue);
        TSettingDBBase* setting = TSettingDB::GetInstance().GetSetting("INVOICE_PRINT_DESIRED_RESPITE", "TRUE");
        QVERIFY(setting->SetValue(value));
        // SetValue alone is not enough for the table; the row is compared after ApplyChanges has
        // run.
        QVERIFY(TSettingDB::GetInstance().ApplyChanges());
        QCOMPARE(Stored("INVOICE_PRINT_DESIRED_RESPITE").toString(), value);
        QCOMPARE(TSettingDB::IsTrue(setting), isTrue);
    }

    void settingsFollowANewDatabase() {
        TSettingDBBase* respite = TSettingDB::GetInstance().GetSetting("INVOICE_DEFAULT_DESIRED_RESPITE", "14");
        respite->SetValue("30");
        TSettingDB::GetInstance().ApplyChanges();
        // Another database: the value of the old one does not come along, the default row does.
        TDatabase::GetInstance().SetDatabaseFilename(f->dir.filePath("zweite.db3"));
        QVERIFY(DatabaseFixture::CreateAndConnect());
        // The pointer obtained under the first database is still in use here. It must show neither
        // the old 30 nor a leftover, but the default it was requested with.
        QCOMPARE(respite->Value(), QStringLiteral("14"));
        QCOMPARE(Stored("INVOICE_DEFAULT_DESIRED_RESPITE").toString(), QStringLiteral("14"));
        TDatabase::GetInstance().Disconnect();
        QCOMPARE(respite->Value(), QStringLiteral("14")); // no database: the default
    }
};

QTEST_GUILESS_MAIN(TestSettingDB)
#include "tst_settingdb.moc"
