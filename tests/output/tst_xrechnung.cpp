/*
 * Issues invoices, exports them as CII, UBL or ZUGFeRD and lets an external validator judge the
 * files, next to direct checks of unit codes, VAT categories, refusals and the command line. init
 * seeds one company with its account and cost center and two customers; Concluded adds an invoice
 * with its lines and issues it; Export writes it to a file for Validate. Company data, customer
 * data and texts that a document should show or lack must be changed before Concluded, since an
 * issued invoice keeps what it was issued with. Several tests start external programs and fail
 * where these are absent.
 */
#include "data/TSettingDB.h"
#include "efforts/TEfforts.h"
#include "invoicing/DocumentBuilder.h"
#include "invoicing/LayoutSettings.h"
#include "invoicing/TInvoice.h"
#include "output/En16931.h"
#include "output/Formats.h"
#include "output/InvoicePrintout.h"
#include "output/XRechnung.h"
#include "tests/output/PrintoutRows.h"
#include "tests/support/TestPaths.h"
#include "tests/users/UserRows.h"

#include <QProcess>
#include <QRegularExpression>

namespace {
const QString Hours = QStringLiteral("F71CDD53-9BB5-40B6-8506-95BB98AC1E4E");

// The text of the first element of that local name, whatever its prefix.
QString Element(const QByteArray& xml, const QString& name) {
    // Takes an optional prefix and optional attributes, then text without any child element, so a
    // parent of the same name is passed over. From <cbc:PayableAmount
    // currencyID="EUR">292.04</cbc:PayableAmount> it returns 292.04. Without a match the capture
    // is empty, so a missing element fails the comparison in the caller.
    const QRegularExpression element(QStringLiteral("<(?:\\w+:)?%1(?: [^>]*)?>([^<]*)</").arg(name));
    return element.match(QString::fromUtf8(xml)).captured(1);
}

// The offline validation kit (XML Schema, the EN 16931 rules and the XRechnung rules): its exit
// status (0 valid) and its report, whose last line is the result.
int Validate(const QString& file, QString* report) {
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(FixturePath(QStringLiteral("einvoice/validate")), {file});
    // False after five minutes and also when the kit could not be started; the report then still
    // holds what the caller had in it.
    if (!validate.waitForFinished(300000))
        return -1;
    *report = QString::fromUtf8(validate.readAll()).trimmed();
    return validate.exitStatus() == QProcess::NormalExit ? validate.exitCode() : -1;
}

// The result line, after the warnings the report names.
QString ResultLine(const QString& report) {
    QStringList shown;
    // Splitting an empty report still gives one empty entry, so last() below has something to
    // return.
    const QStringList lines = report.split(QLatin1Char('\n'));
    // A warning is joined with the line after it. value() rather than an index gives an empty
    // string when the warning is the last line.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed().startsWith(QLatin1String("WARNING")))
            shown << lines[i].trimmed() + QLatin1Char(' ') + lines.value(i + 1).trimmed();
    // Relies on Validate having trimmed the report: with a newline at the end the last entry would
    // be empty instead of the result.
    shown << lines.last();
    return shown.join(QLatin1Char('\n'));
}

// The tool's exit code and its output; -1 when it did not run.
int Run(const QString& program, const QStringList& arguments, QString* output) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // A tool that is not installed ends up here as well as one that runs longer than two minutes;
    // the output stays unchanged.
    if (!process.waitForFinished(120000))
        return -1;
    *output = QString::fromUtf8(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Two hours of consulting at 19 % and a book at 7 %.
const std::vector<Effort> TwoRates = {{"Beratung", "HOURS", 19, 2, 100, 200, 38, 238},
                                      {"Fachbuch", "PIECES", 7, 1, 50.5, 50.5, 3.535, 54.035}};

// A concluded invoice of the customer, or empty.
QString Concluded(const QString& id, const QString& customerId, const std::vector<Effort>& efforts,
                  int smallBusiness = 0, int taxfree = 0) {
    // The two flags go into the invoice's own row and INVOICE_TAX_TREATMENT is not set, so the
    // taxation has to come from the flags and the other data. Lines are added only after the
    // insert has succeeded.
    const bool made =
        Exec(
            QStringLiteral("INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, INVOICE_EFFORTPERIOD, "
                           "INVOICE_DESIREDRESPITE, INVOICE_PRINT_SMALL_BUSINESS, INVOICE_PRINT_TAXFREE_DELIVERY, "
                           "CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID, INVOICE_DATECREATED) VALUES (:ID, 'Rechnung', "
                           "'2026-12-14', '01.12.2026 - 10.12.2026', 14, :SMALL, :TAXFREE, :CUSTOMER, 'CC', 'EUR', "
                           "'2026-12-14 09:00:00')"),
            {{"ID", id}, {"SMALL", smallBusiness}, {"TAXFREE", taxfree}, {"CUSTOMER", customerId}}) &&
        AddEfforts(id, customerId, efforts);
    if (!made)
        return {};
    // A failed insert and a refused conclusion both come back as an empty id. A caller who needs
    // the reason of a refusal finds it in the messages of the fixture's prompt.
    TInvoice invoice(nullptr, customerId, id);
    return invoice.Conclude(false) ? id : QString();
}
} // namespace

// A German company (Berlin, VAT ID and tax number, account with BIC) bills customer D in Hamburg
// or customer A, a business in Wien, for a tax-free intra-community delivery.
class TestXRechnung : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

    // Loads the invoice anew by its id and writes it as id-syntax.xml into the fixture's
    // directory. Returns the path, or an empty string with the error in result; on success result
    // is not touched and is free for the validator's report.
    QString Export(const QString& id, const QString& syntax, QByteArray* xml, QString* result) {
        TInvoice invoice(nullptr, QString(), id);
        const QString file = f->dir.filePath(QStringLiteral("%1-%2.xml").arg(id, syntax));
        QString error;
        bool saved = false;
        // "facturx" does not go through ParseSyntax: FacturX hands back bytes instead of writing a
        // file, so they are saved here. Comparing the written size catches a short write.
        if (syntax == QLatin1String("facturx")) {
            const QByteArray document = XRechnung::FacturX(invoice, &error);
            // Closed at the end of this branch, so the bytes are on disk before the file is read
            // back below.
            QFile out(file);
            saved = !document.isEmpty() && out.open(QIODevice::WriteOnly) && out.write(document) == document.size();
        } else {
            // Holds no value until ParseSyntax has accepted the name; the && keeps Save from being
            // called with it before that.
            XRechnung::Syntax s;
            saved = XRechnung::ParseSyntax(syntax, &s) && XRechnung::Save(invoice, s, file, &error);
        }
        // A syntax name that ParseSyntax turns down leaves the error empty, so callers go by the
        // returned path and not by the text.
        if (!saved) {
            *result = error;
            return {};
        }
        // Read back from disk, so that the checks on the XML look at the same bytes as the
        // validator.
        QFile read(file);
        if (read.open(QIODevice::ReadOnly))
            *xml = read.readAll();
        return file;
    }

private slots:
    // The user is added before the login, and before the company row that refers to it by id.
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase());
        AddUser(Anna, "anna", "anna@example.de", "geheim", "ADMIN");
        QVERIFY(TAuthentication::GetInstance().Login("anna", "geheim"));
        // Tests rely on details of these rows. The pattern RE{year}-{counter.3} makes the first
        // invoice issued for 2026 RE2026-001 and the second RE2026-002. The VAT ID and the IBAN
        // are stored with blanks, so an export that validates has coped with them. Customer D's
        // number K-4711 comes back as the buyer reference. The tax number stays when a test
        // removes the VAT ID.
        QVERIFY(Exec(
            QStringLiteral(
                "UPDATE USER_AUTHENTICATION SET AUTHENTICATION_FIRSTNAME = 'Anna', AUTHENTICATION_LASTNAME = 'Muster' "
                "WHERE AUTHENTICATION_ID = :USER;"
                "INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM) VALUES (19, 'Normal'), "
                "(7, 'Ermäßigt'), (0, 'Null');"
                "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COMPANY_STREET, COMPANY_ZIPCODE, COMPANY_CITY, "
                "COMPANY_UID, COMPANY_TAXNUMBER, COMPANY_PHONE, COMPANY_EMAIL, COUNTRY_CODEISO2, AUTHENTICATION_ID, "
                "COMPANY_ISDEFAULT) VALUES ('CO', 'Muster Software GmbH', 'Hauptstraße 1', '10115', 'Berlin', "
                "'DE 123456789', '12/345/67890', '+49 30 1234567', 'rechnung@muster.example', 'DE', :USER, 1);"
                "INSERT INTO USER_ACCOUNT (ACCOUNT_ID, ACCOUNT_BANKNAME, ACCOUNT_BIC, ACCOUNT_IBAN, ACCOUNT_ISDEFAULT, "
                "COMPANY_ID) VALUES ('AC', 'Testbank', 'COBADEFFXXX', 'DE75 5121 0800 1245 1261 99', 1, 'CO');"
                "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_INVOICENUMBERPATTERN, "
                "COSTCENTER_RESETINTERVAL, COSTCENTER_ISDEFAULT, COMPANY_ID) VALUES ('CC', 'Haupt', "
                "'RE{year}-{counter.3}', 1, 1, 'CO');"
                "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_NUMBER, CUSTOMER_ACRONYM, CUSTOMER_STREET, "
                "CUSTOMER_ZIPCODE, CUSTOMER_CITY, CUSTOMER_UID, CUSTOMER_EMAIL, CUSTOMER_ACTIVE, COUNTRY_CODEISO2, "
                "COSTCENTER_ID) VALUES "
                "('D', 'K-4711', 'Kunde AG', 'Kundenweg 2', '20095', 'Hamburg', 'DE987654321', "
                "'einkauf@kunde.example', "
                "1, 'DE', 'CC'), "
                "('A', NULL, 'Kunde GmbH', 'Kundenplatz 5', '1010', 'Wien', 'ATU87654321', 'office@kunde.example', 1, "
                "'AT', 'CC')"),
            {{"USER", Anna}}));
    }
    // With a database for each data row, ids such as R1 and numbers such as RE2026-001 can occur
    // again in the next one.
    void cleanup() { f.reset(); }

    // One table holds the units as UN/ECE Recommendation 20 codes; every unit of the program has its
    // own, and a line without one counts as one piece of C62.
    void unitCodes_data() {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("code");
        // C62 appears in two roles: it is the code of POSITION itself and the fallback for an
        // empty or unknown unit. That is why everyUnitHasItsCode leaves POSITION out.
        const char* const table[][2] = {
            {"POSITION", "C62"}, {"PIECES", "H87"}, {"KILOGRAM", "KGM"}, {"LITER", "LTR"},  {"HOURS", "HUR"},
            {"PALETTES", "PF"},  {"BOXES", "BX"},   {"DAYS", "DAY"},     {"WEEKS", "WEE"},  {"KILOMETERS", "KMT"},
            {"METERS", "MTR"},   {"TONS", "TNE"},   {"", "C62"},         {"UNKNOWN", "C62"}};
        // The first character tells whether the unit is empty; such a row is named "none" so that
        // it can be told apart in the test log.
        for (const auto& row : table)
            QTest::addRow("%s", *row[0] ? row[0] : "none")
                << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }
    void unitCodes() {
        QFETCH(QString, unit);
        QFETCH(QString, code);
        QCOMPARE(DocumentBuilder::UnitCodeOf(unit), code);
        // Ties the table to the database: a unit renamed there would otherwise still be tested
        // under its old name. The empty unit and UNKNOWN stand for no unit and are not looked up.
        if (!unit.isEmpty() && unit != QLatin1String("UNKNOWN"))
            QVERIFY2(QueryValue(Db(), QStringLiteral("SELECT 1 FROM SYSTEM_UNIT WHERE UNIT_CODE = :CODE"),
                                {{QStringLiteral("CODE"), unit}})
                         .isValid(),
                     "the unit is one of the program's");
    }
    // Works in the opposite direction to unitCodes. It starts from the units in the database, so
    // one added there without a code of its own falls back to C62 and fails here.
    void everyUnitHasItsCode() {
        QVariantList units;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(Db(), "SELECT UNIT_CODE FROM SYSTEM_UNIT WHERE UNIT_CODE <> 'POSITION'", -1, &statement,
                           nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // SQLite owns this text, and it is valid only until the next step, so it is copied
            // into a QString at once.
            const QString unit = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            QVERIFY2(DocumentBuilder::UnitCodeOf(unit) != QLatin1String("C62"), qPrintable(unit));
        }
        // A statement that is still open would keep sqlite3_close from closing the connection.
        sqlite3_finalize(statement);
    }

    // The VAT category of a line follows the invoice's taxation and the line's rate.
    void categories_data() {
        // The enum travels as an int, which Qt Test can store without registering a type, and is
        // cast back in categories().
        QTest::addColumn<int>("taxation");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("code");
        using T = InvoiceDocument::Taxation;
        QTest::newRow("normal 19 %") << int(T::Rates) << 19 << "S";
        QTest::newRow("reduced 7 %") << int(T::Rates) << 7 << "S";
        // A rate of zero under normal taxation is Z. E and K come from the invoice's taxation and
        // not from a rate.
        QTest::newRow("zero") << int(T::Rates) << 0 << "Z";
        // The 19 % shows that the taxation outweighs the line's rate, here and in the row below.
        QTest::newRow("small business") << int(T::SmallBusiness) << 19 << "E";
        QTest::newRow("intra-community") << int(T::TaxfreeDelivery) << 19 << "K";
    }
    void categories() {
        QFETCH(int, taxation);
        QFETCH(int, rate);
        QFETCH(QString, code);
        // FromInteger's result is dereferenced directly, which suits the small whole rates of the
        // table.
        QCOMPARE(InvoiceDocuments::CategoryCode(
                     InvoiceDocuments::CategoryOf(InvoiceDocument::Taxation(taxation), *Currency::FromInteger(rate))),
                 code);
    }

    void exportValidates_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("syntax");
        QTest::addColumn<QString>("payable");
        QTest::addColumn<QString>("mark");
        // Four kinds in two syntaxes and the single factur-x row make nine cases.
        for (const char* syntax : {"cii", "ubl"}) {
            // TwoRates has net amounts of 200.00 and 50.50, together 250.50. The taxes are 38.00
            // and 3.535, which becomes 3.54, so 292.04 is due. The small business and the
            // intra-community delivery charge no tax and stay at 250.50.
            QTest::addRow("two rates %s", syntax) << "rates" << syntax << "292.04"
                                                  << ">S<";
            QTest::addRow("small business %s", syntax) << "small" << syntax << "250.50"
                                                       << "§ 19 UStG";
            QTest::addRow("intra-community %s", syntax) << "taxfree" << syntax << "250.50"
                                                        << "VATEX-EU-IC";
            // Expects the same positive amount as the invoice it cancels; the mark tells the two
            // apart, not a minus sign.
            QTest::addRow("annulation %s", syntax) << "annulation" << syntax << "292.04"
                                                   << ">381<";
        }
        // The closing < belongs to the mark: an identifier that goes on after 2017, as that of
        // XRechnung does, would not match.
        QTest::addRow("two rates factur-x") << "rates"
                                            << "facturx"
                                            << "292.04"
                                            << "urn:cen.eu:en16931:2017<";
    }

    // Each case validates offline against the schema, the EN 16931 rules and, for XRechnung, the
    // German rules; the numbers are those of the invoice.
    void exportValidates() {
        QFETCH(QString, kind);
        QFETCH(QString, syntax);
        QFETCH(QString, payable);
        QFETCH(QString, mark);
        QString id;
        if (kind == QLatin1String("small")) {
            TSettingDB& settings = TSettingDB::GetInstance();
            // The text and the missing VAT ID have to be in place before the invoice is concluded.
            // The text is also where the mark "§ 19 UStG" comes from.
            QVERIFY(settings.InvoiceTextSmallBusiness->SetValue(
                QStringLiteral("Kein Ausweis von Umsatzsteuer, da Kleinunternehmer gemäß § 19 UStG")));
            QVERIFY(settings.ExecuteSave());
            QVERIFY(Exec(QStringLiteral("UPDATE USER_COMPANY SET COMPANY_UID = NULL")));
            id = Concluded(QStringLiteral("R1"), QStringLiteral("D"), TwoRates, 1, 0);
        } else if (kind == QLatin1String("taxfree")) {
            // Customer A is the business in Austria; the delivery needs a buyer with a VAT number
            // in another EU country.
            id = Concluded(QStringLiteral("R1"), QStringLiteral("A"), TwoRates, 0, 1);
        } else {
            id = Concluded(QStringLiteral("R1"), QStringLiteral("D"), TwoRates);
        }
        QVERIFY(!id.isEmpty());
        if (kind == QLatin1String("annulation")) {
            // Annulate returns the id of a new invoice, which is a draft until it is concluded and
            // could not be exported before. From here on id means the annulation.
            TInvoice cancelled(nullptr, QString(), id);
            id = cancelled.Annulate(false);
            QVERIFY(!id.isEmpty());
            TInvoice annulation(nullptr, QString(), id);
            QVERIFY(annulation.Conclude(false));
        }
        QByteArray xml;
        QString result;
        const QString file = Export(id, syntax, &xml, &result);
        QVERIFY2(!file.isEmpty(), qPrintable(result));
        const int status = Validate(file, &result);
        // Logged for valid files too, so that warnings which do not change the exit status can
        // still be seen.
        qInfo("%s", qPrintable(ResultLine(result)));
        QVERIFY2(status == 0, qPrintable(result));
        // UBL calls the amount due PayableAmount, CII calls it DuePayableAmount; factur-x is CII
        // and takes the second name.
        QCOMPARE(Element(xml, syntax == QLatin1String("ubl") ? QStringLiteral("PayableAmount")
                                                             : QStringLiteral("DuePayableAmount")),
                 payable);
        // Searched as text and not as bytes, since a mark such as "§ 19 UStG" is not plain ASCII.
        QVERIFY2(QString::fromUtf8(xml).contains(mark), qPrintable(mark));
        if (kind == QLatin1String("annulation")) {
            // The credit note names the invoice it cancels.
            QVERIFY(QString::fromUtf8(xml).contains(QStringLiteral(">RE2026-001<")));
            // The annulation's own number: it draws on the same counter as the invoice before it.
            QVERIFY(QString::fromUtf8(xml).contains(QStringLiteral("ID>RE2026-002<")));
        }
        // The invoice row sets no reference of its own; the expected value is the customer number
        // from init.
        if (kind == QLatin1String("rates"))
            QCOMPARE(Element(xml, QStringLiteral("BuyerReference")), QStringLiteral("K-4711"));
    }

    // Fractional cents at two rates: every line is rounded to cents once, and the printout, the
    // e-invoice and its amount due add up those cents; no rounding amount covers a difference.
    void printedTotalsAgree() {
        // The printout shows net line amounts, as the e-invoice does.
        TSettingDBBase* display = LayoutSettings::Get(QStringLiteral("INVOICE_POSITION_TAX_DISPLAY_TYPE"));
        QVERIFY(display->SetValue(QStringLiteral("NET")));
        QVERIFY(TSettingDB::GetInstance().ExecuteSave());
        // The lines round to 66.67 and three times 10.01, so the net total is 96.70; adding first
        // would give 96.6816 and print 96.68. Tax is taken from the rounded sums: 19 % of 66.67 is
        // 12.67 and 7 % of 30.03 is 2.10. Together that makes 111.47.
        const QString id = Concluded(QStringLiteral("R1"), QStringLiteral("D"),
                                     {{"Wartung", "HOURS", 19, 2, 33.3333, 66.6666, 12.6667, 79.3333},
                                      {"Kabel", "METERS", 7, 1, 10.005, 10.005, 0.7004, 10.7054},
                                      {"Stecker", "PIECES", 7, 1, 10.005, 10.005, 0.7004, 10.7054},
                                      {"Dübel", "PIECES", 7, 1, 10.005, 10.005, 0.7004, 10.7054}});
        QVERIFY(!id.isEmpty());
        TInvoice invoice(nullptr, QString(), id);
        InvoicePrintout::Document printed;
        QString error;
        QVERIFY2(InvoicePrintout::Build(invoice, QStringLiteral("INVOICE"), &printed, &error), qPrintable(error));
        En16931::Invoice e;
        QVERIFY2(En16931::Map(invoice, true, &e, &error), qPrintable(error));
        const QString symbol = invoice.ClientDataSet().AsString(QStringLiteral("CURRENCY_SYMBOL"));

        // Equal sizes are checked first because the loop uses one index for both lists.
        QCOMPARE(e.lines.size(), printed.lines.size());
        qint64 lines = 0;
        for (size_t i = 0; i < e.lines.size(); ++i) {
            QCOMPARE(InvoicePrintout::Amount(e.lines[i].net, symbol), printed.lines[i].total);
            lines += e.lines[i].net;
        }
        QCOMPARE(e.vat.size(), printed.taxes.size());
        qint64 taxes = 0;
        // Taxes are matched by their formatted amount and not by position, so the two documents
        // may list the rates in different order. This works here because 12.67 and 2.10 differ.
        for (const En16931::VatBreakdown& v : e.vat) {
            const auto same = std::find_if(printed.taxes.begin(), printed.taxes.end(), [&](const auto& t) {
                return t.amount == InvoicePrintout::Amount(v.tax, symbol);
            });
            QVERIFY(same != printed.taxes.end());
            taxes += v.tax;
        }
        QCOMPARE(InvoicePrintout::Amount(e.payable, symbol), printed.grossTotal);
        QCOMPARE(e.lineTotal, lines);
        QCOMPARE(e.payable, lines + taxes);
        // Amounts are whole numbers of ten-thousandths, so 1114700 is 111.47, the 96.70 net plus
        // 14.77 tax.
        QCOMPARE(e.payable, qint64(1114700));
        QCOMPARE(e.rounding, qint64(0));
        QVERIFY(printed.rounding.amount.isEmpty());
        QCOMPARE(printed.netTotal, QStringLiteral("96,70 €"));

        for (const char* syntax : {"cii", "ubl"}) {
            QByteArray xml;
            QString result;
            const QString file = Export(id, QString::fromLatin1(syntax), &xml, &result);
            QVERIFY2(!file.isEmpty(), qPrintable(result));
            const int status = Validate(file, &result);
            qInfo("%s", qPrintable(ResultLine(result)));
            QVERIFY2(status == 0, qPrintable(result));
            // The element has to be absent altogether; one that says zero would fail as well.
            QVERIFY(!xml.contains("RoundingAmount"));
        }

        // A small business afterwards: the issued invoice keeps its taxes, in print and in XML.
        TSettingDB& settings = TSettingDB::GetInstance();
        // Switched on only after the invoice was issued. A printout that took its taxation from
        // the current settings would lose its tax lines here.
        QVERIFY(settings.CompanyIsSmallBusiness->SetValue(QStringLiteral("TRUE")));
        QVERIFY(settings.ExecuteSave());
        // A second object, so that nothing held by the first one can stand in for what is stored.
        TInvoice again(nullptr, QString(), id);
        InvoicePrintout::Document reprinted;
        QVERIFY2(InvoicePrintout::Build(again, QStringLiteral("INVOICE"), &reprinted, &error), qPrintable(error));
        QCOMPARE(reprinted.taxes.size(), printed.taxes.size());
        QCOMPARE(reprinted.grossTotal, printed.grossTotal);
        En16931::Invoice frozen;
        QVERIFY2(En16931::Map(again, false, &frozen, &error), qPrintable(error));
        QCOMPARE(frozen.payable, e.payable);
        QCOMPARE(frozen.vat.front().category, e.vat.front().category);
    }

    // Without what the rules require there is no file, but a message naming the field and where
    // to fill it in.
    void refusals_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("customer");
        // Also decides at which point the refusal is expected: rows with 1 fail at the conclusion,
        // rows with 0 are issued and fail at the export.
        QTest::addColumn<int>("taxfree");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("place");
        QTest::newRow("no IBAN") << "UPDATE USER_ACCOUNT SET ACCOUNT_IBAN = NULL"
                                 << "D" << 0 << "IBAN"
                                 << "Bankverbindung";
        QTest::newRow("no VAT ID of the customer for K") << "UPDATE DATA_CUSTOMER SET CUSTOMER_UID = NULL"
                                                         << "A" << 1 << "UID-Nummer des Kunden"
                                                         << "Kundenfenster";
        QTest::newRow("no VAT ID of the company for K") << "UPDATE USER_COMPANY SET COMPANY_UID = NULL"
                                                        << "A" << 1 << "UID-Nummer Ihrer Firma"
                                                        << "Firmendaten";
        // Uses an empty string where the other rows use NULL, so both have to count as missing.
        QTest::newRow("no city") << "UPDATE USER_COMPANY SET COMPANY_CITY = ''"
                                 << "D" << 0 << "Ort Ihrer Firma"
                                 << "Firmendaten";
        QTest::newRow("no phone") << "UPDATE USER_COMPANY SET COMPANY_PHONE = NULL"
                                  << "D" << 0 << "Telefonnummer Ihrer Firma"
                                  << "Firmendaten";
        QTest::newRow("no e-mail of the customer") << "UPDATE DATA_CUSTOMER SET CUSTOMER_EMAIL = NULL"
                                                   << "D" << 0 << "E-Mail-Adresse des Kunden"
                                                   << "Kundenfenster";
    }
    void refusals() {
        QFETCH(QString, change);
        QFETCH(QString, customer);
        QFETCH(int, taxfree);
        QFETCH(QString, field);
        QFETCH(QString, place);
        // Runs before the invoice is issued, so the issued document lacks the value too.
        QVERIFY(Exec(change));
        const QString id = Concluded(QStringLiteral("R1"), customer, TwoRates, 0, taxfree);
        if (taxfree) {
            // What the tax treatment rests on is asked for before the invoice is issued.
            QVERIFY(id.isEmpty());
            // No invoice exists in this case, so the reason can only be read from the prompt. The
            // message must hold the field, the place and the word for the tax treatment.
            QVERIFY(!f->prompt.messages.isEmpty());
            const QString message = f->prompt.messages.last();
            QVERIFY2(message.contains(field) && message.contains(place) &&
                         message.contains(QStringLiteral("Steuerfall")),
                     qPrintable(message));
            // With nothing issued there is nothing to export, so the checks below do not apply.
            return;
        }
        // Issued without it: the document lacks it for good, and says how to mend that.
        QVERIFY(!id.isEmpty());
        TInvoice invoice(nullptr, QString(), id);
        const QString file = f->dir.filePath(QStringLiteral("x.xml"));
        QString error;
        QVERIFY(!XRechnung::Save(invoice, XRechnung::Syntax::Cii, file, &error));
        // The message has to speak of cancelling (stornieren), because filling in the field
        // afterwards does not change an invoice that is already issued.
        QVERIFY2(error.contains(field) && error.contains(place) && error.contains(QStringLiteral("stornieren")),
                 qPrintable(error));
        // A refusal must not leave a file behind, not even an empty or partial one.
        QVERIFY(!QFile::exists(file));
    }

    // A draft has no number and is no e-invoice.
    void draftRefused() {
        // Inserted directly and not through Concluded, so the invoice never receives a number.
        QVERIFY(Exec(QStringLiteral("INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, CUSTOMER_ID, "
                                    "COSTCENTER_ID, CURRENCY_ID, INVOICE_DATECREATED) VALUES ('DR', 'Entwurf', "
                                    "'2026-12-14', 'D', 'CC', 'EUR', '2026-12-14 09:00:00')")));
        TInvoice draft(nullptr, QString(), QStringLiteral("DR"));
        QString error;
        // Document returns the bytes themselves, so an empty result is the refusal and no file
        // comes into play.
        QVERIFY(XRechnung::Document(draft, XRechnung::Syntax::Ubl, &error).isEmpty());
        QVERIFY2(error.contains(QStringLiteral("abgeschlossene")), qPrintable(error));
    }

    // "E-Rechnung exportieren" proposes a clean file name and writes where the user chose; a
    // refused invoice shows why before any file is asked for.
    void exportAsked() {
        const QString id = Concluded(QStringLiteral("R1"), QStringLiteral("D"), TwoRates);
        QVERIFY(!id.isEmpty());
        TInvoice invoice(nullptr, QString(), id);
        const QString file = f->dir.filePath(QStringLiteral("chosen.xml"));
        // The fixture's prompt answers the file question from this queue, so the answer must be in
        // it before ExportAsked runs.
        f->prompt.fileNames.enqueue(file);
        QVERIFY(Formats::ExportAsked(invoice, *Formats::Find(QStringLiteral("xrechnung-cii"))));
        // The proposed name is made from the invoice number and the syntax, not from the id R1.
        QCOMPARE(f->prompt.proposals, QStringList{QStringLiteral("XRechnung_RE2026-001_CII.xml")});
        QVERIFY(QFile::exists(file));

        // An invoice issued without an IBAN: refused before any file is asked for.
        QVERIFY(Exec(QStringLiteral("UPDATE USER_ACCOUNT SET ACCOUNT_IBAN = NULL")));
        // The missing IBAN does not stop the conclusion; it stops the export below.
        const QString refused = Concluded(QStringLiteral("R2"), QStringLiteral("D"), TwoRates);
        QVERIFY(!refused.isEmpty());
        TInvoice withoutIban(nullptr, QString(), refused);
        QVERIFY(!Formats::ExportAsked(withoutIban, *Formats::Find(QStringLiteral("xrechnung-ubl"))));
        // Still the one proposal from the first export, which shows that the second never asked
        // for a file.
        QCOMPARE(f->prompt.proposals.size(), 1);
        QVERIFY(!f->prompt.messages.isEmpty() && f->prompt.messages.last().contains(QStringLiteral("IBAN")));
    }

    // The ZUGFeRD PDF is the printout as PDF/A-3b carrying the EN 16931 CII as factur-x.xml: the
    // embedded XML validates, qpdf finds the structure sound, every font is embedded and the XMP
    // declares the invoice; the pages are those of the printout.
    void zugferdPdf_data() {
        QTest::addColumn<bool>("annulation");
        QTest::addColumn<QString>("title");
        QTest::newRow("invoice") << false << "Rechnung Nr. RE2026-001";
        QTest::newRow("annulation") << true << "Storno";
    }
    void zugferdPdf() {
        QFETCH(bool, annulation);
        QFETCH(QString, title);
        QString id = Concluded(QStringLiteral("R1"), QStringLiteral("D"), TwoRates);
        QVERIFY(!id.isEmpty());
        // The annulation has to be concluded as well before it can carry an e-invoice, as in
        // exportValidates.
        if (annulation) {
            TInvoice cancelled(nullptr, QString(), id);
            id = cancelled.Annulate(false);
            TInvoice made(nullptr, QString(), id);
            QVERIFY(!id.isEmpty() && made.Conclude(false));
        }
        TInvoice invoice(nullptr, QString(), id);
        const QString file = f->dir.filePath(QStringLiteral("zugferd.pdf"));
        QString error;
        // EInvoice::Always embeds the XML whatever the layout setting says; that setting is off in
        // a new database, as zugferdSetting checks.
        QVERIFY2(InvoicePrintout::ExportPdf(invoice,
                                            annulation ? QStringLiteral("ANNULATION") : QStringLiteral("INVOICE"), file,
                                            &error, InvoicePrintout::EInvoice::Always),
                 qPrintable(error));
        QString report;
        const int status = Validate(file, &report);
        qInfo("%s", qPrintable(ResultLine(report)));
        QVERIFY2(status == 0, qPrintable(report));
        // These strings are looked for in the validator's report and not in the PDF, so a change
        // to the wording of the report has to be followed here.
        for (const char* fact : {"AFRelationship=Alternative", "catalog /AF=present", "OutputIntents=present",
                                 "XMP pdfaid=3B", "DocumentFileName=factur-x.xml", "ConformanceLevel=EN 16931",
                                 "urn:factur-x:pdfa:CrossIndustryDocument:invoice:1p0#"})
            QVERIFY2(report.contains(QLatin1String(fact)), fact);
        QString output;
        QVERIFY2(Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &output) == 0, qPrintable(output));
        QVERIFY2(Run(QStringLiteral("pdffonts"), {file}, &output) == 0, qPrintable(output));
        // pdffonts prints a heading and a ruler first; mid(2) drops these two lines and leaves one
        // line per font.
        const QStringList fonts = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        // Without this check an empty list would pass the loop below unnoticed.
        QVERIFY(!fonts.isEmpty());
        // simplified() shrinks the padding between the columns to single blanks, so that the word
        // can be matched with a blank on either side.
        for (const QString& font : fonts)
            QVERIFY2(font.simplified().contains(QLatin1String(" yes ")), qPrintable(font));
        QVERIFY(Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}, &output) == 0);
        // The printout writes the amount with a decimal comma, where the XML has 292.04.
        QVERIFY2(output.contains(title) && output.contains(QStringLiteral("292,04")), qPrintable(output));
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        // The first eight bytes are the PDF header; PDF/A-3 builds on PDF 1.7.
        QVERIFY(read.read(8).startsWith("%PDF-1.7"));
    }

    // The layout setting decides whether exported invoice PDFs carry the e-invoice; other documents
    // never do. With the setting on, an invoice the rules refuse is not written, and the message
    // says where to switch the setting off. brivano-cli's --zugferd does not ask the setting.
    void zugferdSetting() {
        const QString id = Concluded(QStringLiteral("R1"), QStringLiteral("D"), TwoRates);
        QVERIFY(!id.isEmpty());
        // Returns qpdf's answer about embedded files. The "error: " in front keeps the output of a
        // failed run from passing as a list that starts with factur-x.xml.
        const auto attachments = [](const QString& file) {
            QString output;
            return Run(QStringLiteral("qpdf"), {QStringLiteral("--list-attachments"), file}, &output) == 0
                       ? output.trimmed()
                       : QStringLiteral("error: ") + output;
        };
        const auto exportTo = [this, id](const QString& master, QString* error) {
            TInvoice invoice(nullptr, QString(), id);
            const QString file = f->dir.filePath(master + QStringLiteral(".pdf"));
            // INVOICE is exported more than once under the same name; without the removal an older
            // PDF could be taken for the result of a failed export.
            QFile::remove(file);
            return InvoicePrintout::ExportPdf(invoice, master, file, error) ? file : QString();
        };
        QString error;
        QCOMPARE(LayoutSettings::Value(QLatin1String(InvoicePrintout::ZugferdSetting)), QStringLiteral("FALSE"));
        QVERIFY(
            attachments(exportTo(QStringLiteral("INVOICE"), &error)).endsWith(QLatin1String("has no embedded files")));

        // SetValue is followed by ExecuteSave, as elsewhere in these tests, before the next export
        // relies on the new value.
        QVERIFY(LayoutSettings::Get(QLatin1String(InvoicePrintout::ZugferdSetting))->SetValue(QStringLiteral("TRUE")));
        QVERIFY(TSettingDB::GetInstance().ExecuteSave());
        QVERIFY(attachments(exportTo(QStringLiteral("INVOICE"), &error)).startsWith(QLatin1String("factur-x.xml ->")));
        // Prints the same invoice with another master while the setting is still on, so the kind
        // of document alone makes the difference.
        QVERIFY(
            attachments(exportTo(QStringLiteral("OFFER"), &error)).endsWith(QLatin1String("has no embedded files")));

        // An invoice issued without an IBAN carries no e-invoice: with the setting on, no PDF.
        QVERIFY(Exec(QStringLiteral("UPDATE USER_ACCOUNT SET ACCOUNT_IBAN = NULL")));
        const QString withoutIban = Concluded(QStringLiteral("R2"), QStringLiteral("D"), TwoRates);
        QVERIFY(!withoutIban.isEmpty());
        {
            TInvoice invoice(nullptr, QString(), withoutIban);
            const QString refused = f->dir.filePath(QStringLiteral("refused.pdf"));
            // No EInvoice argument is given, so the setting decides, and it is on.
            QVERIFY(!InvoicePrintout::ExportPdf(invoice, QStringLiteral("INVOICE"), refused, &error));
            QVERIFY2(error.contains(QStringLiteral("IBAN")) && error.contains(QStringLiteral("Rechnungslayout")),
                     qPrintable(error));
            QVERIFY(!QFile::exists(refused));
        }

        QVERIFY(Exec(QStringLiteral("UPDATE USER_ACCOUNT SET ACCOUNT_IBAN = 'DE75512108001245126199'")));
        // The command line tool is a process of its own and sees only what is saved. With the
        // setting stored as off, the attachment checked at the end can come only from --zugferd.
        QVERIFY(LayoutSettings::Get(QLatin1String(InvoicePrintout::ZugferdSetting))->SetValue(QStringLiteral("FALSE")));
        QVERIFY(TSettingDB::GetInstance().ExecuteSave());
        const QString file = f->dir.filePath(QStringLiteral("cli.pdf"));
        QString output;
        // -config names the settings file in the fixture's directory; the tool needs it to reach
        // the test's data, where the invoice id exists.
        QVERIFY2(
            Run(QStringLiteral(BRIVANO_CLI_PATH),
                {QStringLiteral("-config"), f->dir.filePath(QStringLiteral("settings.ini")), QStringLiteral("invoice"),
                 QStringLiteral("pdf"), id, QStringLiteral("--zugferd"), QStringLiteral("-o"), file},
                &output) == 0,
            qPrintable(output));
        QVERIFY(attachments(file).startsWith(QLatin1String("factur-x.xml ->")));
    }

    // brivano-cli writes the same document.
    void commandLine() {
        const QString id = Concluded(QStringLiteral("R1"), QStringLiteral("D"), TwoRates);
        QVERIFY(!id.isEmpty());
        const QString file = f->dir.filePath(QStringLiteral("cli.xml"));
        QProcess cli;
        // The channels stay separate here, unlike in Run, so that the failure text below is just
        // what the tool wrote to standard error.
        cli.start(QStringLiteral(BRIVANO_CLI_PATH),
                  {QStringLiteral("-config"), f->dir.filePath(QStringLiteral("settings.ini")),
                   QStringLiteral("invoice"), QStringLiteral("xrechnung"), id, QStringLiteral("--syntax"),
                   QStringLiteral("ubl"), QStringLiteral("-o"), file});
        QVERIFY(cli.waitForFinished(120000));
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        const QByteArray xml = read.readAll();
        // On failure the first 400 bytes are shown, enough to see the root element without filling
        // the log.
        QVERIFY2(xml.contains("<ubl:Invoice"), xml.left(400).constData());
        QCOMPARE(Element(xml, QStringLiteral("PayableAmount")), QStringLiteral("292.04"));

        // The same QProcess can be started again because its first run has ended.
        cli.start(QStringLiteral(BRIVANO_CLI_PATH),
                  {QStringLiteral("-config"), f->dir.filePath(QStringLiteral("settings.ini")),
                   QStringLiteral("invoice"), QStringLiteral("xrechnung"), id, QStringLiteral("--syntax"),
                   QStringLiteral("pdf"), QStringLiteral("-o"), file});
        QVERIFY(cli.waitForFinished(120000));
        // "pdf" is no syntax of this command, so the tool has to turn the call down, with exit
        // code 2.
        QCOMPARE(cli.exitCode(), 2);
    }
};

QTEST_MAIN(TestXRechnung)
#include "tst_xrechnung.moc"
