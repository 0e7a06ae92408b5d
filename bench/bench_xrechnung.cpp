// Exporting 1,000 concluded invoices of five lines each as XRechnung CII files, from a cold start
// (a fresh process each round), against writing the same invoices as ebInterface 6.1 files, which
// read the same rows and write documents of about the same size. The XRechnung export may take at
// most twice as long.
#include "bench/BenchSupport.h"
#include "invoicing/TInvoice.h"
#include "output/EbInterface.h"
#include "output/XRechnung.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
// Must match the number of invoices Generate inserts, as ColdChild opens the ids from 1 up to this
// number.
const int Invoices = 1000;

// Integer division puts five efforts in a row on one invoice: 1 to 5 on invoice 1, 6 to 10 on
// invoice 2, and 5000 on invoice 1000. The customer follows from the invoice number: effort 6 has
// invoice (6 - 1) / 5 + 1 = 2 and customer 2 % 100 + 1 = 3, the same as invoice 2 itself. Net
// prices run from 80 to 129 with 19 % tax, so effort 6 costs 86 net, 16.34 tax and 102.34 gross.
const char* Generate = R"SQL(
INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, AUTHENTICATION_EMAIL,
  AUTHENTICATION_FIRSTNAME, AUTHENTICATION_LASTNAME, AUTHENTICATION_PASSWORD, AUTHENTICATION_ACTIVE, ROLE_CODE)
  VALUES ('A0000000-0000-4000-8000-000000000001', 'anna', 'anna@muster.example', 'Anna', 'Muster', 'x', 1, 'ADMIN');
INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COMPANY_STREET, COMPANY_ZIPCODE, COMPANY_CITY, COMPANY_UID,
  COMPANY_PHONE, COMPANY_EMAIL, COUNTRY_CODEISO2, AUTHENTICATION_ID, COMPANY_ISDEFAULT)
  VALUES ('CO', 'Muster Software GmbH', 'Hauptstraße 1', '10115', 'Berlin', 'DE123456789', '+49 30 1234567',
  'rechnung@muster.example', 'DE', 'A0000000-0000-4000-8000-000000000001', 1);
INSERT INTO USER_ACCOUNT (ACCOUNT_ID, ACCOUNT_BANKNAME, ACCOUNT_BIC, ACCOUNT_IBAN, ACCOUNT_ACTIVE, ACCOUNT_ISDEFAULT,
  COMPANY_ID) VALUES ('AC', 'Bank', 'COBADEFFXXX', 'DE75512108001245126199', 1, 1, 'CO');
INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_INVOICENUMBERPATTERN,
  COSTCENTER_RESETINTERVAL, COSTCENTER_ISDEFAULT, COMPANY_ID) VALUES ('CC', 'KS', 'RE{year}-{counter.5}', 1, 1, 'CO');
INSERT INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) VALUES (19, 'Normal', 0);
INSERT INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT) VALUES (7, 'Ermäßigt', 0);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)
INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_NUMBER, CUSTOMER_ACRONYM, CUSTOMER_STREET, CUSTOMER_ZIPCODE,
  CUSTOMER_CITY, CUSTOMER_UID, CUSTOMER_EMAIL, CUSTOMER_ACTIVE, COUNTRY_CODEISO2)
SELECT printf('C0000000-0000-4000-8000-%012d', i), 'K-' || i, 'Kunde ' || i, 'Kundenweg ' || i, '20095', 'Hamburg',
  'DE987654321', 'einkauf' || i || '@kunde.example', 1, 'DE' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_NUMBER, INVOICE_DATE, INVOICE_DATECREATED,
  INVOICE_EFFORTPERIOD, INVOICE_DESIREDRESPITE, INVOICE_PRINT_SMALL_BUSINESS, INVOICE_PRINT_TAXFREE_DELIVERY,
  CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID)
SELECT printf('I0000000-0000-4000-8000-%012d', i), 'Rechnung ' || i, printf('RE2026-%05d', i), '2026-06-01',
  '2026-06-01 10:00:00', '01.05.2026 - 31.05.2026', 14, 0, 0, printf('C0000000-0000-4000-8000-%012d', i % 100 + 1),
  'CC', 'EUR' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, EFFORT_DESCRIPTION, EFFORT_PRICE_NET, EFFORT_PRICE_GROSS,
  EFFORT_PRICE_TAX, EFFORT_TOTAL_NET, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_PS,
  EFFORT_TOTAL_TAX_PS, EFFORT_TOTAL_CALC_TYPE, EFFORT_QUANTITY, EFFORT_DATECREATED, TAXRATE_VALUE, UNIT_ID,
  CUSTOMER_ID, INVOICE_ID)
SELECT printf('E0000000-0000-4000-8000-%012d', i), 'Leistung ' || i, 'Beschreibung der Leistung ' || i,
  80 + i % 50, (80 + i % 50) * 1.19, (80 + i % 50) * 0.19, 80 + i % 50, (80 + i % 50) * 1.19, (80 + i % 50) * 0.19,
  (80 + i % 50) * 1.19, (80 + i % 50) * 0.19, 1, 1, printf('2026-05-01 10:%02d:00', i % 60),
  19, 'F71CDD53-9BB5-40B6-8506-95BB98AC1E4E',
  printf('C0000000-0000-4000-8000-%012d', ((i - 1) / 5 + 1) % 100 + 1),
  printf('I0000000-0000-4000-8000-%012d', (i - 1) / 5 + 1) FROM n;
)SQL";

// Only the seconds are compared here; the sizes of the written files go to the benchmark's
// counters.
Comparison exportCii{"XRechnung CII, 1,000", 2.0};

// A child process: every invoice opened and written to a file of its own; the seconds and the
// bytes written on standard output.
int ColdChild(const QString& kind, const QString& path) {
    TDatabase& database = TDatabase::GetInstance();
    database.SetDatabaseFilename(path);
    // A folder named after the kind beside the database keeps the two exports apart, as both
    // number their files 1.xml, 2.xml and so on.
    const QString folder = QFileInfo(path).absolutePath() + QStringLiteral("/") + kind;
    QDir().mkpath(folder);
    qint64 bytes = 0;
    bool ok = true;
    // Connecting is inside the measured part, since opening the database belongs to a cold start.
    // Starting the process and making the folder are not.
    const double seconds = SecondsOf([&] {
        if (!TDatabase::Connect()) {
            ok = false;
            return;
        }
        // The first failure clears ok and ends the loop, so the error printed is the one that
        // stopped the export.
        for (int i = 1; i <= Invoices && ok; ++i) {
            // Pads the number to twelve digits with zeros, so 7 becomes 000000000007 and matches
            // the ids that Generate builds with %012d. The invoice is a local of the loop, so each
            // one is read anew and gone before the next.
            TInvoice invoice(nullptr, QString(),
                             QStringLiteral("I0000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')));
            const QString file = QStringLiteral("%1/%2.xml").arg(folder).arg(i);
            QString error;
            // Any kind other than "own" writes ebInterface. Both ways share the loop and the
            // loading of the invoice, so the times differ only by the writer.
            ok = kind == QLatin1String("own") ? XRechnung::Save(invoice, XRechnung::Syntax::Cii, file, &error)
                                              : EbInterface::Save(invoice, EbInterface::Version::V6p1, file, &error);
            if (!ok)
                std::fprintf(stderr, "%s\n", qPrintable(error));
            bytes += QFileInfo(file).size();
        }
    });
    // Leaves without printing, so a broken export never hands the parent a time that looks valid.
    if (!ok)
        return 2;
    // Seconds first, then bytes: BM_Export reads them by position as value(0) and value(1).
    std::printf("%.6f %lld\n", seconds, static_cast<long long>(bytes));
    return 0;
}

// Takes the path from the TDatabase singleton, so main has to fill the database before the
// benchmarks run. Both children read that same file, one after the other, and the reported
// iteration time is the XRechnung one.
void BM_Export(benchmark::State& state) {
    const QString path = TDatabase::GetInstance().GetCurrentFilename();
    for (auto _ : state) {
        const QList<double> own = RunFreshProcess("cold", "own", path);
        const QList<double> reference = RunFreshProcess("cold", "reference", path);
        state.SetIterationTime(own.value(0));
        state.counters["own bytes"] = own.value(1);
        state.counters["ebInterface bytes"] = reference.value(1);
        exportCii.Own(own.value(0));
        exportCii.Reference(reference.value(0));
    }
}
} // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, because Qt chooses its platform plugin while
    // constructing it.
    UseOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    QString kind, database;
    // A child leaves here with its own exit code, before the parent's work of making a folder and
    // filling a database.
    if (IsFreshProcessChild("cold", &kind, &database))
        return ColdChild(kind, database);
    // The folder holds the database and the exported files; it is deleted when main returns, after
    // the last child has finished.
    QTemporaryDir dir;
    MakeFilledDatabase(dir, QString::fromUtf8(Generate));
    return RunAndReport(&argc, argv, {{"ExportXRechnungCii", BM_Export, 3}}, {&exportCii});
}
