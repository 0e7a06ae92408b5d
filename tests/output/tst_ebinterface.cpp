#include "invoicing/TInvoice.h"
#include "output/EbInterface.h"
#include "tests/output/PrintoutRows.h"
#include "tests/support/TestPaths.h"
#include "tests/users/UserRows.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
const QString Hours = QStringLiteral("F71CDD53-9BB5-40B6-8506-95BB98AC1E4E");

// The text of the first element of that local name, with or without the 4.3 prefix.
QString Element(const QByteArray& xml, const QString& name) {
    const QRegularExpression element(QStringLiteral("<(?:eb:)?%1(?: [^>]*)?>([^<]*)</").arg(name));
    return element.match(QString::fromUtf8(xml)).captured(1);
}
} // namespace

// The company (Wien, with UID and account) bills customer A in Graz or customer D in München; each
// invoice has two hours of consulting at 20 % and a book at 10 %, concluded as RE2026-001.
class TestEbInterface : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

    // A concluded invoice of the customer with the given print flags.
    static QString Concluded(const QString& customerId, int smallBusiness, int taxfree) {
        const QString id = QStringLiteral("R1");
        const bool made =
            Exec(QStringLiteral(
                     "INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, INVOICE_EFFORTPERIOD, "
                     "INVOICE_DESIREDRESPITE, INVOICE_PRINT_SMALL_BUSINESS, INVOICE_PRINT_TAXFREE_DELIVERY, "
                     "CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID, INVOICE_DATECREATED) VALUES (:ID, 'Rechnung', "
                     "'2026-12-14', '01.12.2026 - 10.12.2026', 14, :SMALL, :TAXFREE, :CUSTOMER, 'CC', 'EUR', "
                     "'2026-12-14 09:00:00')"),
                 {{"ID", id}, {"SMALL", smallBusiness}, {"TAXFREE", taxfree}, {"CUSTOMER", customerId}}) &&
            Exec(QStringLiteral(
                     "INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, INVOICE_ID, UNIT_ID, "
                     "TAXRATE_VALUE, EFFORT_QUANTITY, EFFORT_PRICE_NET, EFFORT_PRICE_TAX, EFFORT_PRICE_GROSS, "
                     "EFFORT_TOTAL_NET, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_PS, "
                     "EFFORT_TOTAL_GROSS_PS, EFFORT_TOTAL_CALC_TYPE, EFFORT_DATECREATED) VALUES "
                     "('E1', 'Beratung', :CUSTOMER, :ID, :HOURS, 20, 2, 100, 20, 120, 200, 40, 240, 40, 240, 1, "
                     "'2026-12-14 09:00:00'), "
                     "('E2', 'Fachbuch', :CUSTOMER, :ID, NULL, 10, 1, 50.5, 5.05, 55.55, 50.5, 5.05, 55.55, 5.05, "
                     "55.55, 1, '2026-12-14 09:00:00')"),
                 {{"ID", id}, {"CUSTOMER", customerId}, {"HOURS", Hours}});
        if (!made)
            return {};
        TInvoice invoice(nullptr, customerId, id);
        return invoice.Conclude(false) ? id : QString();
    }

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase());
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        QVERIFY(TAuthentication::GetInstance().Login("anna", "geheim"));
        QVERIFY(Exec(
            QStringLiteral(
                "INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM) VALUES (20, 'Normal'), "
                "(10, 'Ermäßigt');"
                "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COMPANY_STREET, COMPANY_ZIPCODE, COMPANY_CITY, "
                "COMPANY_UID, COUNTRY_CODEISO2, AUTHENTICATION_ID, COMPANY_ISDEFAULT) VALUES ('CO', 'Muster Handwerk "
                "e.U.', 'Hauptstraße 1', '1010', 'Wien', 'ATU12345678', 'AT', :USER, 1);"
                "INSERT INTO USER_ACCOUNT (ACCOUNT_ID, ACCOUNT_BANKNAME, ACCOUNT_BIC, ACCOUNT_IBAN, ACCOUNT_ISDEFAULT, "
                "COMPANY_ID) VALUES ('AC', 'Testbank', 'GIBAATWWXXX', 'AT61 1904 3002 3457 3201', 1, 'CO');"
                "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_INVOICENUMBERPATTERN, "
                "COSTCENTER_RESETINTERVAL, COSTCENTER_ISDEFAULT, COMPANY_ID) VALUES ('CC', 'Haupt', "
                "'RE{year}-{counter.3}', 1, 1, 'CO');"
                "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_STREET, CUSTOMER_ZIPCODE, "
                "CUSTOMER_CITY, CUSTOMER_UID, CUSTOMER_ACTIVE, COUNTRY_CODEISO2, COSTCENTER_ID) VALUES "
                "('A', 'Kunde GmbH', 'Kundenplatz 5', '8010', 'Graz', 'ATU87654321', 1, 'AT', 'CC'), "
                "('D', 'Kunde AG', 'Kundenweg 2', '80331', 'München', 'DE123456789', 1, 'DE', 'CC')"),
            {{"USER", Anna}}));
    }
    void cleanup() { f.reset(); }

    void exportValidates_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("customer");
        QTest::addColumn<int>("smallBusiness");
        QTest::addColumn<int>("taxfree");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("taxMark");
        for (const QString& version : {QStringLiteral("4.3"), QStringLiteral("6.1")}) {
            const bool v43 = version == QLatin1String("4.3");
            QTest::addRow("20 and 10 %% %s", qPrintable(version))
                << version << "A" << 0 << 0 << "295.55"
                << (v43 ? "eb:TaxCode=\"AT029\">10.00<" : "TaxCategoryCode=\"AA\">10.00<");
            QTest::addRow("small business %s", qPrintable(version))
                << version << "A" << 1 << 0 << "250.50"
                << (v43 ? "eb:TaxExemptionCode=\"S67\">" : "TaxCategoryCode=\"E\">0.00<");
            QTest::addRow("intra-community delivery %s", qPrintable(version))
                << version << "D" << 0 << 1 << "250.50"
                << (v43 ? "eb:TaxExemptionCode=\"IGL\">" : "TaxCategoryCode=\"K\">0.00<");
        }
    }

    // Each case is a document the official schema accepts, with the invoice's number, totals and
    // the transfer to the company's account.
    void exportValidates() {
        QFETCH(QString, version);
        QFETCH(QString, customer);
        QFETCH(int, smallBusiness);
        QFETCH(int, taxfree);
        QFETCH(QString, gross);
        QFETCH(QString, taxMark);
        const QString id = Concluded(customer, smallBusiness, taxfree);
        QVERIFY(!id.isEmpty());
        TInvoice invoice(nullptr, QString(), id);
        EbInterface::Version v;
        QVERIFY(EbInterface::ParseVersion(version, &v));
        const QString file = f->dir.filePath(QStringLiteral("invoice.xml"));
        QString error;
        QVERIFY2(EbInterface::Save(invoice, v, file, &error), qPrintable(error));

        const QString folder = version == QLatin1String("4.3") ? QStringLiteral("4p3") : QStringLiteral("6p1");
        QProcess xmllint;
        xmllint.start(QStringLiteral("xmllint"),
                      {QStringLiteral("--nonet"), QStringLiteral("--noout"), QStringLiteral("--schema"),
                       FixturePath(QStringLiteral("ebinterface/%1/Invoice.xsd").arg(folder)), file});
        QVERIFY2(xmllint.waitForFinished(60000), "xmllint (libxml2-utils) did not run");
        QVERIFY2(xmllint.exitCode() == 0, xmllint.readAllStandardError().constData());

        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QByteArray xml = read.readAll();
        QCOMPARE(Element(xml, QStringLiteral("InvoiceNumber")), QStringLiteral("RE2026-001"));
        QCOMPARE(Element(xml, QStringLiteral("TotalGrossAmount")), gross);
        QCOMPARE(Element(xml, QStringLiteral("PayableAmount")), gross);
        QCOMPARE(Element(xml, QStringLiteral("IBAN")), QStringLiteral("AT611904300234573201"));
        QCOMPARE(Element(xml, QStringLiteral("PaymentReference")), QStringLiteral("RE2026-001"));
        QCOMPARE(Element(xml, QStringLiteral("FromDate")), QStringLiteral("2026-12-01"));
        QVERIFY2(QString::fromUtf8(xml).contains(taxMark), qPrintable(taxMark));
    }

    // Without what the schema requires there is no document, but a message saying where to add it.
    void refusals() {
        Exec(QStringLiteral("INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, CUSTOMER_ID, "
                            "COSTCENTER_ID, CURRENCY_ID, INVOICE_DATECREATED) VALUES ('DR', 'Entwurf', '2026-12-14', "
                            "'A', 'CC', 'EUR', '2026-12-14 09:00:00')"));
        TInvoice draft(nullptr, QString(), QStringLiteral("DR"));
        QString error;
        QVERIFY(EbInterface::Document(draft, EbInterface::Version::V6p1, &error).isEmpty());
        QVERIFY2(error.contains(QStringLiteral("abgeschlossene")), qPrintable(error));

        QVERIFY(Exec(QStringLiteral("UPDATE USER_ACCOUNT SET ACCOUNT_IBAN = NULL")));
        const QString id = Concluded(QStringLiteral("A"), 0, 0);
        QVERIFY(!id.isEmpty());
        TInvoice invoice(nullptr, QString(), id);
        QVERIFY(EbInterface::Document(invoice, EbInterface::Version::V4p3, &error).isEmpty());
        QVERIFY2(error.contains(QStringLiteral("IBAN")) && error.contains(QStringLiteral("Bankverbindung")),
                 qPrintable(error));
        QVERIFY(!EbInterface::Save(invoice, EbInterface::Version::V6p1, f->dir.filePath("x.xml"), &error));
        QVERIFY(!QFile::exists(f->dir.filePath("x.xml")));
    }
};

QTEST_MAIN(TestEbInterface)
#include "tst_ebinterface.moc"
