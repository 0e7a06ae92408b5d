/*
 * Takes invoices from database rows to finished documents under different tax treatments and
 * checks what comes out. A test seeds the seller and its customers, then a draft, and concludes it
 * through TInvoice; the exporters then work on that same object. The matrix writes files into the
 * fixture's directory and hands them to external programs, so the validation kit, xmllint and
 * pdftotext must be there to run. MakeSeller has to come before MakeDraft, and both before
 * Conclude, since each step builds on the rows of the one before. The tables for default
 * treatments and buyer references call their functions directly and use no invoice.
 */
#include "core/BuyerReference.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TaxTreatment.h"
#include "output/EbInterface.h"
#include "output/InvoicePrintout.h"
#include "output/XRechnung.h"
#include "tests/output/PrintoutRows.h"
#include "tests/support/TestPaths.h"
#include "tests/users/UserRows.h"

#include <QProcess>

// Every tax treatment for an Austrian and a German seller, billing a business at home, one in
// another EU country and one outside the EU: each invoice passes the official rules in every
// format, with the treatment's category, exemption code and printed note.
namespace {
using Taxation = InvoiceDocument::Taxation;

// Gives the program's exit code, or -1 when it did not start, took longer than 300000 ms (five
// minutes) or crashed. In the first two cases the output is left as the caller had it.
int Run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(300000))
        return -1;
    *output = QString::fromUtf8(process.readAll());
    // After a crash the exit code means nothing, so the exit status is asked first.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString ReadAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The seller of the country, with customers HOME (same country), EU and CH; every one a business.
bool MakeSeller(const QString& country) {
    // Any country other than AT gets the German values, here and in MakeDraft; a third seller
    // country needs a branch in both.
    const bool at = country == QLatin1String("AT");
    // One call runs three statements that share the named values: :COUNTRY sets the company and
    // the HOME customer alike, which is what makes HOME a buyer at home. The EU customer lives in
    // the other of the two countries. The UPDATE has no WHERE and inserts nothing, so it relies on
    // the company row the fixture brought along.
    return Exec(
        QStringLiteral("INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM) VALUES (19, "
                       "'Normal DE'), (7, 'Ermäßigt DE');"
                       "UPDATE USER_COMPANY SET COUNTRY_CODEISO2 = :COUNTRY, COMPANY_UID = :UID, "
                       "COMPANY_TAXNUMBER = :TAXNUMBER, COMPANY_CITY = :CITY, COMPANY_ZIPCODE = :ZIP, "
                       "COMPANY_EMAIL = 'office@muster.example', COMPANY_CONTACT = 'Max Muster';"
                       "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_STREET, "
                       "CUSTOMER_ZIPCODE, CUSTOMER_CITY, CUSTOMER_UID, CUSTOMER_EMAIL, CUSTOMER_ACTIVE, "
                       "COUNTRY_CODEISO2) VALUES "
                       "('HOME', 'Inland GmbH', 'Hofgasse 2', :HZIP, :HCITY, :HUID, 'rechnung@inland.example', "
                       "1, :COUNTRY), "
                       "('EU', 'Nachbar GmbH', 'Ringstraße 3', :EZIP, :ECITY, :EUID, 'rechnung@nachbar.example', "
                       "1, :ECOUNTRY), "
                       "('CH', 'Berg AG', 'Seestrasse 4', '8002', 'Zürich', 'CHE123456789', "
                       "'rechnung@berg.example', 1, 'CH')"),
        {{"COUNTRY", country},
         {"UID", at ? "ATU12345678" : "DE999999999"},
         {"TAXNUMBER", at ? "12 345/6789" : "12/345/67890"},
         {"CITY", at ? "Wien" : "Berlin"},
         {"ZIP", at ? "1010" : "10115"},
         {"HZIP", at ? "8010" : "20095"},
         {"HCITY", at ? "Graz" : "Hamburg"},
         {"HUID", at ? "ATU87654321" : "DE123456789"},
         {"EZIP", at ? "80802" : "5020"},
         {"ECITY", at ? "München" : "Salzburg"},
         {"EUID", at ? "DE123456789" : "ATU87654321"},
         {"ECOUNTRY", at ? "DE" : "AT"}});
}

// A draft for the customer with a service (hours) and goods (pieces) at the country's two rates.
QString MakeDraft(const QString& customer, const QString& country, const QString& treatment) {
    const bool at = country == QLatin1String("AT");
    const double standard = at ? 20 : 19, reduced = at ? 10 : 7;
    // An empty treatment is bound as NULL, not as an empty string, so the column then holds no
    // choice. Cost center CC and currency EUR are referred to by id and not created here.
    bool made = Exec(QStringLiteral("INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, "
                                    "INVOICE_EFFORTPERIOD, INVOICE_DESIREDRESPITE, INVOICE_TAX_TREATMENT, CUSTOMER_ID, "
                                    "COSTCENTER_ID, CURRENCY_ID, INVOICE_DATECREATED) VALUES ('R', 'Rechnung', "
                                    "'2026-12-14', '01.12.2026 - 10.12.2026', 14, :TREATMENT, :CUSTOMER, 'CC', 'EUR', "
                                    "'2026-12-14 09:00:00')"),
                     {{"TREATMENT", treatment.isEmpty() ? QVariant() : QVariant(treatment)}, {"CUSTOMER", customer}});
    // Derives net, tax and gross without rounding. For the Austrian seller 1.5 hours at 80 give
    // 120 net, 24 tax and 144 gross; 2 pieces at 12.5 give 25, 2.5 and 27.5.
    const auto effort = [](const char* name, const char* unit, double rate, double quantity, double price) {
        const double net = quantity * price, tax = net * rate / 100;
        return Effort{name, unit, rate, quantity, price, net, tax, net + tax};
    };
    // The && keeps lines from being added to an invoice that was not inserted. Callers see a
    // failure of either step as an empty id.
    made = made &&
           AddEfforts(QStringLiteral("R"), customer,
                      {effort("Montage", "HOURS", standard, 1.5, 80), effort("Bauteil", "PIECES", reduced, 2, 12.5)});
    return made ? QStringLiteral("R") : QString();
}
} // namespace

// Qt Test calls init and cleanup around each data row, so a row has a fixture of its own and may
// use the invoice id R again.
class TestTaxTreatments : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

private slots:
    void init() {
        f = BillingDatabase();
        QVERIFY(f);
    }
    // Released here because the assignment in init would build the new fixture while the old one
    // still exists.
    void cleanup() { f.reset(); }

    // Two sellers with six treatments each give twelve rows. An empty note marks the taxed case:
    // matrix then looks for a VAT line in the printout instead of a note.
    void matrix_data() {
        QTest::addColumn<QString>("seller");
        QTest::addColumn<QString>("buyer");
        QTest::addColumn<QString>("treatment");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("note");
        for (const char* seller : {"AT", "DE"}) {
            const bool at = QLatin1String(seller) == QLatin1String("AT");
            // The return type is spelled out because plain deduction would drop the reference, and
            // the columns have to be streamed into the registered row itself.
            const auto row = [seller](const char* what) -> QTestData& {
                return QTest::newRow((QByteArray(seller) + ' ' + what).constData());
            };
            row("domestic") << seller << "HOME"
                            << "domestic"
                            << "S"
                            << "";
            row("small business") << seller << "HOME"
                                  << "small-business"
                                  << "E" << (at ? "§ 6 Abs. 1 Z 27 UStG" : "§ 19 UStG");
            row("intra-community supply") << seller << "EU"
                                          << "ic-supply"
                                          << "K"
                                          << "Steuerfreie innergemeinschaftliche Lieferung";
            row("reverse charge") << seller << "EU"
                                  << "reverse-charge"
                                  << "AE"
                                  << (at ? "Übergang der Steuerschuld auf den Leistungsempfänger"
                                         : "Steuerschuldnerschaft des Leistungsempfängers");
            row("export") << seller << "CH"
                          << "export"
                          << "G"
                          << "Steuerfreie Ausfuhrlieferung";
            // Same buyer and same lines as the export, so the chosen treatment alone decides
            // between G and O.
            row("not taxable") << seller << "CH"
                               << "not-taxable"
                               << "O"
                               << "Im Inland nicht steuerbare Leistung";
        }
    }

    // One concluded invoice becomes five XML files and a PDF. The first check that fails ends the
    // row, and its message is the exporter's error, the tool's output or the text that was
    // searched.
    void matrix() {
        QFETCH(QString, seller);
        QFETCH(QString, buyer);
        QFETCH(QString, treatment);
        QFETCH(QString, category);
        QFETCH(QString, note);
        QVERIFY(MakeSeller(seller));
        // A small business has no VAT number: its tax number names it.
        if (treatment == QLatin1String("small-business"))
            QVERIFY(Exec(QStringLiteral("UPDATE USER_COMPANY SET COMPANY_UID = NULL")));
        QVERIFY(!MakeDraft(buyer, seller, treatment).isEmpty());
        TInvoice invoice(nullptr, QString(), QStringLiteral("R"));
        // The prompts the fixture collected serve as the failure text, so a refused conclusion
        // shows its reason.
        QVERIFY2(invoice.Conclude(false), qPrintable(f->prompt.messages.join('\n')));

        // The e-invoices: XRechnung in both syntaxes and ZUGFeRD against every rule, ebInterface
        // against its schemas.
        QStringList files;
        for (const auto& [syntax, name] : {std::pair{XRechnung::Syntax::Cii, "cii"}, {XRechnung::Syntax::Ubl, "ubl"}}) {
            const QString file = f->dir.filePath(QStringLiteral("%1.xml").arg(QLatin1String(name)));
            QString error;
            QVERIFY2(XRechnung::Save(invoice, syntax, file, &error), qPrintable(error));
            const QString xml = ReadAll(file);
            // CII holds the category in a CategoryCode element, UBL in an ID element. Matching
            // just the end of the tag leaves the namespace prefix open: for K it is "ID>K<" or
            // "CategoryCode>K<".
            QVERIFY2(xml.contains(QStringLiteral("ID>%1<").arg(category)) ||
                         xml.contains(QStringLiteral("CategoryCode>%1<").arg(category)),
                     qPrintable(xml));
            const QMap<QString, QString> exemptionCodes{{QStringLiteral("K"), QStringLiteral("VATEX-EU-IC")},
                                                        {QStringLiteral("AE"), QStringLiteral("VATEX-EU-AE")},
                                                        {QStringLiteral("G"), QStringLiteral("VATEX-EU-G")},
                                                        {QStringLiteral("O"), QStringLiteral("VATEX-EU-O")}};
            // S and E have no entry in the map, so value() gives an empty string and the code
            // check is skipped for them.
            const QString code = exemptionCodes.value(category);
            if (!code.isEmpty())
                QVERIFY2(xml.contains(code), qPrintable(code));
            if (!note.isEmpty())
                QVERIFY2(xml.contains(note), qPrintable(note));
            // The three numbers are those MakeSeller gives the Swiss buyer and the two sellers.
            // The other customers' numbers need no check, as the O rows bill CH.
            if (category == QLatin1String("O")) // no VAT number anywhere (BR-O-02)
                QVERIFY(!xml.contains(QStringLiteral("CHE123456789")) && !xml.contains(QStringLiteral("ATU12345678")) &&
                        !xml.contains(QStringLiteral("DE999999999")));
            files << file;
        }
        // The ZUGFeRD PDF's XML, of profile EN 16931.
        {
            QString error;
            const QByteArray facturX = XRechnung::FacturX(invoice, &error);
            QVERIFY2(!facturX.isEmpty(), qPrintable(error));
            // The enclosing block matters: QFile writes out its buffer and closes when it goes out
            // of scope, which has to happen before the validator opens the file.
            QFile file(f->dir.filePath(QStringLiteral("factur-x.xml")));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(facturX) == facturX.size());
            files << file.fileName();
        }
        QString report;
        const int status = Run(FixturePath(QStringLiteral("einvoice/validate")), files, &report);
        QVERIFY2(status == 0, qPrintable(report));

        // A domestic invoice has a line at the standard and one at the reduced rate, so either S
        // or AA is accepted there. The codes go into the regular expression unescaped, which works
        // because they are plain letters.
        const QString category61 = category == QLatin1String("S") ? QStringLiteral("(S|AA)") : category;
        for (const auto& [version, folder] :
             {std::pair{EbInterface::Version::V6p1, "6p1"}, std::pair{EbInterface::Version::V4p3, "4p3"}}) {
            const QString file = f->dir.filePath(QStringLiteral("eb-%1.xml").arg(QLatin1String(folder)));
            QString error;
            QVERIFY2(EbInterface::Save(invoice, version, file, &error), qPrintable(error));
            QString output;
            // With --nonet xmllint fetches nothing from the network, so the schemas have to be
            // complete on disk; --noout keeps the document itself out of the output shown on
            // failure.
            QVERIFY2(Run(QStringLiteral("xmllint"),
                         {QStringLiteral("--nonet"), QStringLiteral("--noout"), QStringLiteral("--schema"),
                          FixturePath(QStringLiteral("ebinterface/%1/Invoice.xsd").arg(QLatin1String(folder))), file},
                         &output) == 0,
                     qPrintable(output));
            const QString xml = ReadAll(file);
            if (version == EbInterface::Version::V6p1)
                QVERIFY2(xml.contains(QRegularExpression(QStringLiteral("TaxCategoryCode=\"%1\"").arg(category61))),
                         qPrintable(xml));
            QVERIFY(!xml.contains(QStringLiteral("ATU00000000")));
            if (!note.isEmpty())
                QVERIFY2(xml.contains(note), qPrintable(note));
        }

        // The printout names the treatment as the law asks; without tax there is no VAT line.
        const QString pdf = f->dir.filePath(QStringLiteral("invoice.pdf"));
        QString error;
        QVERIFY2(InvoicePrintout::ExportPdf(invoice, QStringLiteral("INVOICE"), pdf, &error), qPrintable(error));
        QString text;
        QCOMPARE(Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}, &text), 0);
        // Layout mode pads with blanks and a long note may be broken over lines. Reducing every
        // run of whitespace to one blank lets the note be found as a single phrase.
        text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
        // arg() replaces %1 and leaves the percent sign behind it, so the text looked for is "USt.
        // 20% auf" for AT and "USt. 19% auf" for DE.
        if (note.isEmpty())
            QVERIFY2(text.contains(QStringLiteral("USt. %1% auf").arg(seller == QLatin1String("AT") ? 20 : 19)),
                     qPrintable(text));
        else
            QVERIFY2(text.contains(note) && !text.contains(QStringLiteral("USt. 20% auf")), qPrintable(text));
    }

    // A treatment whose requirements are missing is refused at conclusion, naming what to fill in.
    void refusals_data() {
        QTest::addColumn<QString>("buyer");
        QTest::addColumn<QString>("treatment");
        // An SQL statement that takes away one required value. It is empty where the buyer's
        // country alone already rules the treatment out.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("supply at home") << "HOME"
                                        << "ic-supply" << QString() << "anderes Land der EU";
        QTest::newRow("export into the EU") << "EU"
                                            << "export" << QString() << "außerhalb der EU";
        QTest::newRow("reverse charge without the buyer's VAT number") << "EU"
                                                                       << "reverse-charge"
                                                                       << "UPDATE DATA_CUSTOMER SET CUSTOMER_UID = NULL"
                                                                       << "UID-Nummer des Kunden";
        QTest::newRow("not taxable without a tax number") << "CH"
                                                          << "not-taxable"
                                                          << "UPDATE USER_COMPANY SET COMPANY_TAXNUMBER = NULL"
                                                          << "Steuernummer Ihrer Firma";
        QTest::newRow("not taxable at home") << "HOME"
                                             << "not-taxable" << QString() << "Kunden im Ausland";
    }
    void refusals() {
        QFETCH(QString, buyer);
        QFETCH(QString, treatment);
        QFETCH(QString, change);
        QFETCH(QString, message);
        QVERIFY(MakeSeller(QStringLiteral("AT")));
        // Has to follow MakeSeller, which writes the very values that the change removes.
        if (!change.isEmpty())
            QVERIFY(Exec(change));
        QVERIFY(!MakeDraft(buyer, QStringLiteral("AT"), treatment).isEmpty());
        TInvoice invoice(nullptr, QString(), QStringLiteral("R"));
        QVERIFY(!invoice.Conclude(false));
        // A refusal must leave the invoice a draft, without a number.
        QVERIFY(invoice.Number().isEmpty());
        QVERIFY(!f->prompt.messages.isEmpty());
        QVERIFY2(f->prompt.messages.last().contains(message), qPrintable(f->prompt.messages.last()));
    }

    // Without a choice the treatment follows from the company, the buyer and the lines.
    void defaults_data() {
        QTest::addColumn<bool>("smallBusiness");
        QTest::addColumn<QString>("buyerCountry");
        QTest::addColumn<QString>("buyerVatId");
        QTest::addColumn<bool>("goods");
        QTest::addColumn<QString>("expected");
        // The buyer is an EU business receiving goods, which without the flag would give
        // ic-supply; the small business comes first.
        QTest::newRow("small business abroad") << true << "DE"
                                               << "DE123456789" << true << "small-business";
        QTest::newRow("at home") << false << "AT"
                                 << "ATU87654321" << true << "domestic";
        // An EU buyer without a VAT number counts as a consumer and is taxed as at home.
        QTest::newRow("EU consumer") << false << "DE" << QString() << true << "domestic";
        QTest::newRow("EU business, goods") << false << "DE"
                                            << "DE123456789" << true << "ic-supply";
        QTest::newRow("EU business, services") << false << "DE"
                                               << "DE123456789" << false << "reverse-charge";
        // Outside the EU the missing VAT number does not lead back to domestic, as it does for the
        // EU consumer; goods or services decide.
        QTest::newRow("outside the EU, goods") << false << "CH" << QString() << true << "export";
        QTest::newRow("outside the EU, services") << false << "CH" << QString() << false << "not-taxable";
    }
    void defaults() {
        QFETCH(bool, smallBusiness);
        QFETCH(QString, buyerCountry);
        QFETCH(QString, buyerVatId);
        QFETCH(bool, goods);
        QFETCH(QString, expected);
        QCOMPARE(TaxTreatment::Name(
                     TaxTreatment::DefaultFor(smallBusiness, QStringLiteral("AT"), buyerCountry, buyerVatId, goods)),
                 expected);
    }

    // A Leitweg-ID is refused only when its form is that of one and its check digits are wrong.
    void leitwegId_data() {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("valid") << "04011000-1234512345-06" << true;
        QTest::newRow("valid, coarse address only") << "991-33333TEST-33" << true;
        // This row and the next each differ from the valid reference in a single digit: once in
        // the check digits, once in the part they protect.
        QTest::newRow("wrong check digits") << "04011000-1234512345-07" << false;
        QTest::newRow("one digit changed") << "04011001-1234512345-06" << false;
        QTest::newRow("free text") << "Bestellung 4711" << true;
        QTest::newRow("empty") << "" << true;
    }
    void leitwegId() {
        QFETCH(QString, reference);
        QFETCH(bool, accepted);
        QCOMPARE(BuyerReference::Problem(reference).isEmpty(), accepted);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this source
// file and not in a header; without it the meta-object code would be missing at link time.
QTEST_MAIN(TestTaxTreatments)
#include "tst_taxtreatments.moc"
