// The invoice list of 20,000 invoices with 100,000 efforts opened the first time in a fresh
// process against stepping its statement with the same parameters through the C API; concluding
// an invoice, its frozen document included, against one bare transaction writing the same rows;
// the tax summary of an invoice of 1,000 lines against stepping its grouped statement; the JSON of
// a concluded 100-line invoice's document, first in a fresh process, against reading its text and
// parsing it there.
#include "bench/BenchSupport.h"
#include "bench/Fixtures.h"
#include "core/Keys.h"
#include "invoicing/FrozenDocuments.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TInvoices.h"
#include "invoicing/TInvoicetax.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {
// Ends in twelve zeros, which the generator never yields because it counts from 1. Efforts 99,001
// to 100,000 belong to this invoice; the id has to match the literal in the script.
const QString LargeInvoice = QStringLiteral("I0000000-0000-4000-8000-000000000000");
// Generated customer 1. The closing UPDATE moves the large invoice's efforts to it, because the
// generator spreads them over many customers and the summary is asked for by invoice and customer
// together.
const QString LargeCustomer = QStringLiteral("C0000000-0000-4000-8000-000000000001");

Comparison open{"open invoice list, 20,000", 1.5};
Comparison conclude{"conclude 20 invoices", 3.0};
Comparison tax{"tax summary, 1,000 lines", 1.5};
Comparison document{"invoice document, 100 lines", 1.5};

// The list of every invoice, whose parameters the reference binds the same way.
class AllInvoices : public ListProbe<TInvoices> {
public:
    AllInvoices()
        : ListProbe(nullptr, QString(), true) {}
};

// The expected row count is the 20,000 generated invoices plus the large one inserted after them;
// it has to change with the script.
void BM_OpenList(benchmark::State& state) {
    for (auto _ : state)
        CompareFirstOpen(state, open, 20001);
}

// Twenty drafts concluded one after the other, each read and concluded; the reference writes
// the same rows (counter, invoice number and date, journal entry, the document with its hash
// linked to the one before, its tax breakdown) in one transaction each.
void BM_Conclude(benchmark::State& state) {
    if (!TDatabase::Connect())
        qFatal("no connection");
    sqlite3* db = TDatabase::GetInstance().Handle();
    int round = 0;
    for (auto _ : state) {
        QStringList drafts;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT INVOICE_ID FROM DATA_INVOICE WHERE INVOICE_NUMBER IS NULL AND INVOICE_ID <> "
                           "'I0000000-0000-4000-8000-000000000000' ORDER BY INVOICE_ID LIMIT 40",
                           -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            drafts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        if (drafts.size() < 40)
            qFatal("not enough drafts");
        double own = 0;
        // Each from its record read anew, as the command line and a newly opened window do.
        for (int i = 0; i < 20; ++i)
            own += SecondsOf([&] {
                TInvoice invoice(nullptr, QString(), drafts[i]);
                if (!invoice.Conclude(false))
                    qFatal("conclusion failed");
            });
        const QString kind = QueryValue(db, "SELECT JOURNALTYPE_ID FROM SYSTEM_JOURNALTYPE WHERE JOURNALTYPE_CODE = "
                                            "'CONCLUDED'")
                                 .toString();
        // The reference stores documents as large as those just frozen.
        QStringList texts;
        for (int i = 0; i < 20; ++i) {
            FrozenDocuments::Stored stored;
            if (!FrozenDocuments::Load(db, drafts[i], &stored))
                qFatal("no frozen document");
            texts << QString::fromUtf8(stored.text);
        }
        const double reference = SecondsOf([&] {
            for (int i = 20; i < 40; ++i) {
                QString error;
                const bool ok = ExecuteBatch(
                    db,
                    QStringLiteral("BEGIN;"
                                   "UPDATE USER_INVOICECOUNTER SET INVOICECOUNTER_READING = INVOICECOUNTER_READING + 1 "
                                   "WHERE COSTCENTER_ID = 'CC' AND INVOICECOUNTER_YEAR = 2026;"
                                   "UPDATE DATA_INVOICE SET INVOICE_NUMBER = :NUMBER, INVOICE_DATE = '2026-06-01' "
                                   "WHERE INVOICE_ID = :INVOICE_ID;"
                                   "INSERT INTO DATA_JOURNAL (JOURNAL_ID, JOURNAL_DATE, JOURNAL_NOTE, JOURNALTYPE_ID, "
                                   "INVOICE_ID) VALUES (:ID, '2026-12-14 09:30:00.000', :NOTE, :KIND, :INVOICE_ID);"
                                   "INSERT INTO DATA_INVOICEDOCUMENT (INVOICE_ID, DOCUMENT_SEQUENCE, DOCUMENT_FORMAT, "
                                   "DOCUMENT_TEXT, DOCUMENT_SHA256, DOCUMENT_PREVIOUS_SHA256, DOCUMENT_TOTAL_NET, "
                                   "DOCUMENT_TOTAL_GROSS, DOCUMENT_PAYABLE, DOCUMENT_DATECREATED) SELECT :INVOICE_ID, "
                                   "DOCUMENT_SEQUENCE + 1, 1, :TEXT, :SHA, DOCUMENT_SHA256, '100.0000', '120.0000', "
                                   "'120.0000', '2026-12-14 09:30:00' FROM DATA_INVOICEDOCUMENT ORDER BY "
                                   "DOCUMENT_SEQUENCE DESC LIMIT 1;"
                                   "INSERT INTO DATA_DOCUMENTTAX (INVOICE_ID, TAX_CATEGORY, TAX_RATE, TAX_BASE, "
                                   "TAX_AMOUNT, DOCUMENT_KIND, DOCUMENT_TAXATION, DOCUMENT_DATE, DOCUMENT_NUMBER, "
                                   "BUYER_NAME, BUYER_COUNTRY, BUYER_VATID) VALUES (:INVOICE_ID, 'S', '20.00', "
                                   "'100.0000', '20.0000', 'INVOICE', 'domestic', '2026-06-01', :NUMBER, 'Kunde', "
                                   "'AT', '');"
                                   "COMMIT;"),
                    {{"NUMBER", QStringLiteral("REF-%1-%2").arg(round).arg(i)},
                     {"INVOICE_ID", drafts[i]},
                     {"ID", NewGuid()},
                     {"NOTE", QStringLiteral("Die Rechnung wurde mit der Rechnungsnummer 'x' ausgestattet.")},
                     {"KIND", kind},
                     {"TEXT", texts[i - 20]},
                     {"SHA",
                      QString::fromLatin1(
                          QCryptographicHash::hash(texts[i - 20].toUtf8(), QCryptographicHash::Sha256).toHex())}},
                    &error);
                if (!ok)
                    qFatal("%s", qPrintable(error));
            }
        });
        ++round;
        state.SetIterationTime(own);
        conclude.Own(own);
        conclude.Reference(reference);
    }
    TDatabase::GetInstance().Disconnect();
}

// The summary of the invoice of 1,000 lines as its module reads it, against its statement.
void BM_TaxSummary(benchmark::State& state) {
    if (!TDatabase::Connect())
        qFatal("no connection");
    for (auto _ : state) {
        std::unique_ptr<TInvoicetax> summary;
        int rows = 0;
        const double own = SecondsOf([&] {
            summary = std::make_unique<TInvoicetax>(nullptr, LargeInvoice, LargeCustomer);
            rows = summary->RecordCount();
        });
        int referenceRows = 0;
        const double reference = StepStatement(TDatabase::GetInstance().Handle(), summary->Provider().SelectSql,
                                               {{"INVOICE_ID", LargeInvoice}, {"CUSTOMER_ID", LargeCustomer}},
                                               StoredFields(summary->ClientDataSet()), &referenceRows);
        if (rows != 2 || referenceRows != 2)
            qFatal("the summary has %d rows, the statement %d", rows, referenceRows);
        state.SetIterationTime(own);
        tax.Own(own);
        tax.Reference(reference);
    }
    TDatabase::GetInstance().Disconnect();
}
const QString HundredLines = QStringLiteral("I0000000-0000-4000-8000-0000000DOC01");

// The child of the document comparison, a fresh process: both sides connect the same way outside
// the timer; "own" times the first JSON of the frozen document as "invoice document" prints it,
// the reference reading the stored text through the C API and parsing it with QJsonDocument.
int DocumentChild(const QString& kind, const QString& path) {
    TDatabase& database = TDatabase::GetInstance();
    database.SetDatabaseFilename(path);
    if (!TDatabase::Connect())
        return 2;
    sqlite3* db = database.Handle();
    qsizetype size = 0;
    double seconds = 0;
    if (kind == QLatin1String("own")) {
        QByteArray json;
        QString error;
        seconds = SecondsOf([&] {
            if (FrozenDocuments::FrozenJson(db, HundredLines, &json, &error) != FrozenDocuments::JsonResult::Found)
                qFatal("no frozen document");
        });
        size = json.size();
    } else {
        QJsonDocument parsed;
        seconds = SecondsOf([&] {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "SELECT DOCUMENT_TEXT FROM DATA_INVOICEDOCUMENT WHERE INVOICE_ID = ?", -1,
                               &statement, nullptr);
            const QByteArray key = HundredLines.toUtf8();
            sqlite3_bind_text(statement, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW)
                parsed =
                    QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                                                       sqlite3_column_bytes(statement, 0)));
            sqlite3_finalize(statement);
        });
        size = parsed.object().value(QStringLiteral("lines")).toArray().size();
        if (size != 100)
            qFatal("the document has not 100 lines");
    }
    std::printf("%.6f %lld\n", seconds, static_cast<long long>(size));
    return 0;
}

// The JSON of a concluded 100-line invoice's document the first time in a fresh process, as
// "invoice document" prints it, against reading its text and parsing it there.
void BM_Document(benchmark::State& state) {
    if (!TDatabase::Connect())
        qFatal("no connection");
    sqlite3* db = TDatabase::GetInstance().Handle();
    QString error;
    if (!ExecuteBatch(db,
                      QStringLiteral("INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, "
                                     "INVOICE_DATECREATED, CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID) VALUES (:ID, "
                                     "'Hundert', '2026-06-01', '2026-06-01 10:00:00', '%1', 'CC', 'EUR');"
                                     "UPDATE DATA_EFFORT SET INVOICE_ID = :ID, CUSTOMER_ID = '%1' WHERE EFFORT_ID IN "
                                     "(SELECT EFFORT_ID FROM DATA_EFFORT WHERE INVOICE_ID = '%2' LIMIT 100);")
                          .arg(LargeCustomer, LargeInvoice),
                      {{"ID", HundredLines}}, &error))
        qFatal("%s", qPrintable(error));
    {
        TInvoice invoice(nullptr, QString(), HundredLines);
        if (!invoice.Conclude(false))
            qFatal("conclusion failed");
    }
    const QString path = TDatabase::GetInstance().GetCurrentFilename();
    TDatabase::GetInstance().Disconnect();
    for (auto _ : state) {
        const double own = RunFreshProcess(QStringLiteral("document"), QStringLiteral("own"), path).value(0);
        const double reference =
            RunFreshProcess(QStringLiteral("document"), QStringLiteral("reference"), path).value(0);
        state.SetIterationTime(own);
        document.Own(own);
        document.Reference(reference);
    }
}
} // namespace

int main(int argc, char** argv) {
    UseOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    QString kind, database;
    if (IsFreshProcessChild("document", &kind, &database))
        return DocumentChild(kind, database);
    if (IsFreshProcessChild("first-open", &kind, &database))
        return FirstOpenChild<AllInvoices>(kind, database, [] { return std::make_unique<TInvoices>(nullptr); });
    QTemporaryDir dir;
    MakeFilledDatabase(dir, QString::fromUtf8(InvoicesFixture));
    return RunAndReport(&argc, argv,
                        {{"OpenInvoiceList", BM_OpenList},
                         {"ConcludeInvoices", BM_Conclude, 3},
                         {"TaxSummary", BM_TaxSummary},
                         {"InvoiceDocument", BM_Document, 7}},
                        {&open, &conclude, &tax, &document});
}
