#include "customers/TCountries.h"
#include "customers/TCurrencies.h"
#include "customers/TLabels.h"
#include "customers/TTaxrates.h"
#include "customers/TUnitsDm.h"
#include "tests/support/DatabaseFixture.h"

#include <QLocale>

// The shared modules live for the whole program; each test starts from a fresh database and
// reloads them.
class TestReferenceData : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;
    TestConnection* c = nullptr;

    QString Defaults() {
        TestConnection db(f->databaseFile);
        return db.Value("SELECT group_concat(COUNTRY_CODEISO2) FROM SYSTEM_COUNTRY WHERE COUNTRY_ISDEFAULT = 1")
            .toString();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(DatabaseFixture::CreateAndConnect());
        TSettingSystem::GetInstance().SetLanguageCode("DE");
    }
    void cleanup() { f.reset(); }

    void oneDefaultCountry() {
        TCountries& countries = TCountries::GetInstance();
        countries.RefreshData(false);
        QCOMPARE(Defaults(), QStringLiteral("AT"));
        QVERIFY(countries.SetDefaultCountry("ch"));
        QCOMPARE(Defaults(), QStringLiteral("CH"));
        QCOMPARE(countries.GetDefaultCountryCode(), QStringLiteral("CH"));
        // The list shows the cleared mark of the former default too.
        RowSet& rows = countries.ClientDataSet();
        QVERIFY(rows.Locate("COUNTRY_CODEISO2", "AT"));
        QCOMPARE(rows.AsInteger("COUNTRY_ISDEFAULT"), 0);
        // A mark that is not saved changes nothing.
        QVERIFY(rows.SetValue("COUNTRY_ISDEFAULT", 1));
        rows.Cancel();
        QCOMPARE(Defaults(), QStringLiteral("CH"));
        // Marked by hand on the page and saved: still one.
        QVERIFY(rows.Locate("COUNTRY_CODEISO2", "DE"));
        QVERIFY(rows.SetValue("COUNTRY_ISDEFAULT", 1));
        QVERIFY(countries.ApplyChanges());
        QCOMPARE(Defaults(), QStringLiteral("DE"));
    }

    void countryNamesAndTheFallback() {
        TSettingSystem::GetInstance().SetLanguageCode("EN");
        TCountries& countries = TCountries::GetInstance();
        countries.RefreshData(false);
        RowSet& rows = countries.ClientDataSet();
        QVERIFY(rows.Locate("COUNTRY_CODEISO2", "AT"));
        QCOMPARE(rows.AsString("COUNTRYNAME_ACRONYM"), QStringLiteral("Austria"));
        // Renamed in English, stored as the German name.
        rows.SetValue("COUNTRYNAME_ACRONYM", "Republik Österreich");
        QVERIFY(countries.ApplyChanges());
        TestConnection db(f->databaseFile);
        QCOMPARE(db.Value("SELECT COUNTRYNAME_ACRONYM FROM SYSTEM_COUNTRYNAME WHERE COUNTRY_CODEISO2 = 'AT' AND "
                          "LANGUAGE_CODE = 'DE'")
                     .toString(),
                 QStringLiteral("Republik Österreich"));
        QCOMPARE(db.Value("SELECT COUNTRYNAME_ACRONYM FROM SYSTEM_COUNTRYNAME WHERE COUNTRY_CODEISO2 = 'AT' AND "
                          "LANGUAGE_CODE = 'EN'")
                     .toString(),
                 QStringLiteral("Austria"));
        // Sorted by name.
        QVERIFY(rows.First());
        QCOMPARE(rows.AsString("COUNTRYNAME_ACRONYM"), QStringLiteral("Afghanistan"));
    }

    void currencies() {
        TCurrencies& currencies = TCurrencies::GetInstance();
        currencies.RefreshData(false);
        QCOMPARE(currencies.GetDefaultCurrencyId(), QStringLiteral("EUR"));
        QCOMPARE(currencies.GetDefaultCurrencySymbol(), QStringLiteral("€"));
        QCOMPARE(currencies.GetCurrencySymbolOf("XXY"), QStringLiteral("€"));
        QCOMPARE(currencies.GetCurrencySymbolOf("CHF"), QStringLiteral("CHF"));
        RowSet& rows = currencies.ClientDataSet();
        QVERIFY(rows.Locate("CURRENCY_ID", "EUR"));
        QCOMPARE(rows.AsString("CURRENCY_LONGTEXT"), QStringLiteral("EUR - Euro (€)"));
        QCOMPARE(rows.AsString("CURRENY_ABBREVIATION"), QStringLiteral("€ (EUR)"));

        // Each currency has its name in the interface language; a rename is that language's.
        QVERIFY(rows.Locate("CURRENCY_ID", "CHF"));
        QCOMPARE(rows.AsString("CURRENCY_ACRONYM"), QStringLiteral("Schweizer Franken"));
        rows.SetValue("CURRENCY_ACRONYM", "Franken");
        QVERIFY(currencies.ApplyChanges());
        TSettingSystem::GetInstance().SetLanguageCode("EN");
        currencies.RefreshData(false);
        QVERIFY(rows.Locate("CURRENCY_ID", "CHF"));
        QCOMPARE(rows.AsString("CURRENCY_ACRONYM"), QStringLiteral("Swiss Franc"));
        TestConnection db(f->databaseFile);
        QCOMPARE(db.Value("SELECT CURRENCYNAME_ACRONYM FROM SYSTEM_CURRENCYNAME WHERE CURRENCY_ID = 'CHF' AND "
                          "LANGUAGE_CODE = 'DE'")
                     .toString(),
                 QStringLiteral("Franken"));
        QCOMPARE(db.Value("SELECT COUNT(*) FROM SYSTEM_CURRENCY WHERE CURRENCY_ID NOT IN (SELECT CURRENCY_ID FROM "
                          "SYSTEM_CURRENCYNAME WHERE LANGUAGE_CODE = 'DE') OR CURRENCY_ID NOT IN (SELECT CURRENCY_ID "
                          "FROM SYSTEM_CURRENCYNAME WHERE LANGUAGE_CODE = 'EN')")
                     .toInt(),
                 0);
        TSettingSystem::GetInstance().SetLanguageCode("DE");
        currencies.RefreshData(false);
    }

    void taxRates() {
        TestConnection db(f->databaseFile);
        QCOMPARE(db.Exec("DELETE FROM USER_TAXRATE; INSERT INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, "
                         "TAXRATE_ISDEFAULT) VALUES (20.0, 'Normalsteuersatz', 1), (13.0, 'Zwischensatz', 0), "
                         "(10.0, 'Ermäßigt', 0), (0.0, 'Steuerfrei', 0), (5.5, 'Sonder', 0)"),
                 QString());
        TTaxrates rates;
        RowSet& rows = rates.ClientDataSet();
        QStringList order;
        for (bool more = rows.First(); more; more = rows.Next())
            order << rows.AsString("TAXRATE_LONGNAME");
        QCOMPARE(order, (QStringList{"Steuerfrei [0%]", "Sonder [5,5%]", "Ermäßigt [10%]", "Zwischensatz [13%]",
                                     "Normalsteuersatz [20%]"}));
        QVERIFY(rates.LocateDefaultTaxrate());
        QCOMPARE(rows.AsDecimal("TAXRATE_VALUE"), 200000);
        rates.AppendRecord();
        QCOMPARE(rows.AsString("TAXRATE_ACRONYM"), QStringLiteral("Neuer Steuersatz"));
        rows.SetDecimal("TAXRATE_VALUE", 70000);
        QVERIFY(rates.ApplyChanges());
        QCOMPARE(db.Value("SELECT TAXRATE_ACRONYM FROM USER_TAXRATE WHERE TAXRATE_VALUE = 7").toString(),
                 QStringLiteral("Neuer Steuersatz"));
    }

    // A label that takes a value keeps its placeholder, with a warning.
    void labelPlaceholder() {
        TLabels& labels = TLabels::GetInstance();
        labels.RefreshData(false);
        QVERIFY(labels.GetLabelText("INVOICE_DATE").contains("%s"));
        RowSet& rows = labels.ClientDataSet();
        rows.SetValue("LABELNAME_ACRONYM", "Rechnungsdatum:");
        QVERIFY(labels.ApplyChanges());
        QCOMPARE(f->prompt.messages.size(), 1);
        QVERIFY(f->prompt.messages.first().contains("INVOICE_DATE"));
        TestConnection db(f->databaseFile);
        QCOMPARE(db.Value("SELECT LABELNAME_ACRONYM FROM SYSTEM_LABELNAME WHERE LABEL_ID = 'INVOICE_DATE' AND "
                          "LANGUAGE_CODE = 'DE'")
                     .toString(),
                 QStringLiteral("Rechnungsdatum: %s"));
        QCOMPARE(labels.GetLabelText("NO_SUCH_LABEL"), QString());
    }

    // A new unit gets its name in every language; a changed one only in its own.
    void unitNames() {
        TUnitsDm& units = TUnitsDm::GetInstance();
        units.RefreshData(false);
        units.AppendRecord();
        RowSet& rows = units.ClientDataSet();
        const QString id = rows.AsString("UNIT_ID");
        rows.SetValue("UNITNAME_ACRONYM", "Palette");
        rows.SetValue("UNITNAME_ABBREVIATION", "Pal.");
        QVERIFY(units.ApplyChanges());
        TestConnection db(f->databaseFile);
        const QString names =
            QStringLiteral("SELECT group_concat(LANGUAGE_CODE || ':' || UNITNAME_ACRONYM) FROM (SELECT "
                           "* FROM SYSTEM_UNITNAME WHERE UNIT_ID = '%1' ORDER BY LANGUAGE_CODE)")
                .arg(id);
        QCOMPARE(db.Value(names).toString(), QStringLiteral("DE:Palette,EN:Palette"));
        QVERIFY(rows.Locate("UNIT_ID", id));
        rows.SetValue("UNITNAME_ACRONYM", "Europalette");
        QVERIFY(units.ApplyChanges());
        QCOMPARE(db.Value(names).toString(), QStringLiteral("DE:Europalette,EN:Palette"));
        QCOMPARE(rows.AsInteger("UNIT_ISUSED"), 0);

        // A unit with no English name, renamed while the interface is English, gets one.
        QCOMPARE(
            db.Exec(
                QStringLiteral("DELETE FROM SYSTEM_UNITNAME WHERE UNIT_ID = '%1' AND LANGUAGE_CODE = 'EN'").arg(id)),
            QString());
        TSettingSystem::GetInstance().SetLanguageCode("EN");
        units.RefreshData(false);
        QVERIFY(rows.Locate("UNIT_ID", id));
        QVERIFY(rows.IsNull("LANGUAGE_CODE"));
        rows.SetValue("UNITNAME_ACRONYM", "Pallet");
        QVERIFY(units.ApplyChanges());
        QCOMPARE(db.Value(names).toString(), QStringLiteral("DE:Europalette,EN:Pallet"));
    }
};

QTEST_GUILESS_MAIN(TestReferenceData)
#include "tst_referencedata.moc"
