// The open items of 20,000 concluded invoices (a third partly paid) against stepping their
// statement with the same parameters through the C API; reading a CAMT.053 statement file of 10,000
// credits and matching it against those open invoices, as the import window and the command line
// do, against reading the same file with QXmlStreamReader alone. Each side runs in a fresh
// process, as a user meets it.
#include "bench/BenchSupport.h"
#include "invoicing/BankStatements.h"
#include "invoicing/Payments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {
const char* Generate = R"SQL(
INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID, COMPANY_ISDEFAULT)
  VALUES ('CO', 'Firma', 'AT', 'A0000000-0000-4000-8000-000000000001', 1);
INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_INVOICENUMBERPATTERN,
  COSTCENTER_RESETINTERVAL, COSTCENTER_ISDEFAULT, COMPANY_ID) VALUES ('CC', 'KS', 'RE{counter.5}', 0, 1, 'CO');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_CITY, CUSTOMER_ACTIVE, COUNTRY_CODEISO2)
SELECT printf('C0000000-0000-4000-8000-%012d', i), 'Kunde ' || i, 'Wien', 1, 'AT' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_NUMBER, INVOICE_DATE, INVOICE_DATECREATED,
  INVOICE_DATEDESIREDRESPITE, CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID)
SELECT printf('I0000000-0000-4000-8000-%012d', i), 'Rechnung ' || i, printf('RE%05d', i), '2026-06-01',
  '2026-06-01 10:00:00', '2026-06-15 00:00:00', printf('C0000000-0000-4000-8000-%012d', i % 2000 + 1), 'CC', 'EUR'
FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
INSERT INTO DATA_INVOICEDOCUMENT (INVOICE_ID, DOCUMENT_SEQUENCE, DOCUMENT_FORMAT, DOCUMENT_TEXT, DOCUMENT_SHA256,
  DOCUMENT_PREVIOUS_SHA256, DOCUMENT_TOTAL_NET, DOCUMENT_TOTAL_GROSS, DOCUMENT_PAYABLE, DOCUMENT_DATECREATED)
SELECT printf('I0000000-0000-4000-8000-%012d', i), i, 3, '{}', printf('%064d', i), printf('%064d', i - 1),
  (100 + i % 900) || '.0000', ((100 + i % 900) * 1.2) || '0', ((100 + i % 900) * 1.2) || '0', '2026-06-01 10:00:00'
FROM n;
WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 3 FROM n WHERE i + 3 <= 20000)
INSERT INTO DATA_PAYMENT (PAYMENT_ID, INVOICE_ID, PAYMENT_DATE, PAYMENT_AMOUNT, PAYMENT_METHOD, PAYMENT_DISCOUNT)
SELECT printf('P0000000-0000-4000-8000-%012d', i), printf('I0000000-0000-4000-8000-%012d', i),
  '2026-07-01 00:00:00', '50.0000', 'transfer', 0 FROM n;
)SQL";

const QDate AsOf(2026, 12, 31);

Comparison open{"open items, 20,000 invoices", 1.5};
Comparison match{"statement of 10,000 entries matched", 2.0};

// A statement of 10,000 credits: half name their invoice, half carry only an amount and a payer.
QByteArray Statement() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document "
                     "xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\"><BkToCstmrStmt><Stmt><Acct><Id>"
                     "<IBAN>AT611904300234573201</IBAN></Id></Acct>\n";
    for (int i = 1; i <= 10000; ++i) {
        const int invoice = i * 2;
        const double amount = (100 + invoice % 900) * 1.2 - (invoice % 3 == 0 ? 50 : 0);
        xml += QStringLiteral("<Ntry><NtryRef>%1</NtryRef><Amt Ccy=\"EUR\">%2</Amt><CdtDbtInd>CRDT</CdtDbtInd>"
                              "<Sts>BOOK</Sts><BookgDt><Dt>2026-12-%3</Dt></BookgDt><AcctSvcrRef>REF-%1</AcctSvcrRef>"
                              "<NtryDtls><TxDtls><RltdPties><Dbtr><Nm>Kunde %4</Nm></Dbtr></RltdPties><RmtInf>"
                              "<Ustrd>%5</Ustrd></RmtInf></TxDtls></NtryDtls></Ntry>\n")
                   .arg(i)
                   .arg(amount, 0, 'f', 2)
                   .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                   .arg(invoice % 2000 + 1)
                   .arg(i % 2 ? QStringLiteral("Rechnung RE%1 danke").arg(invoice, 5, 10, QLatin1Char('0'))
                              : QStringLiteral("Zahlung"))
                   .toUtf8();
    }
    return xml + "</Stmt></BkToCstmrStmt></Document>\n";
}

// One side of a round in a fresh process, as a user meets it on the first use: the open items
// ("open") or the matched statement ("match"), by the program or by the reference ("-reference").
// Prints its seconds and how many items it saw.
int PaymentsChild(const QString& kind, const QString& path) {
    TDatabase::GetInstance().SetDatabaseFilename(path);
    if (!TDatabase::Connect())
        return 2;
    sqlite3* db = TDatabase::GetInstance().Handle();
    const QString statement = QFileInfo(path).dir().filePath(QStringLiteral("statement.xml"));
    double seconds = 0;
    qint64 count = 0;
    if (kind == QLatin1String("open")) {
        seconds = SecondsOf([&] { count = qint64(Payments::OpenItems(db, AsOf).size()); });
    } else if (kind == QLatin1String("open-reference")) {
        int rows = 0;
        seconds = StepStatement(db, Payments::OpenItemsSql(false), Payments::OpenItemsParameters(AsOf, QString()),
                                {"INVOICE_ID", "INVOICE_NUMBER", "INVOICE_DATE", "INVOICE_DATEDESIREDRESPITE",
                                 "CUSTOMER_ID", "CUSTOMER_ACRONYM", "DOCUMENT_PAYABLE", "PAID", "CHARGES", "LEVEL"},
                                &rows);
        count = rows;
    } else if (kind == QLatin1String("match")) {
        seconds = SecondsOf([&] {
            std::vector<BankStatements::Match> matches;
            QString error;
            if (!BankStatements::ReadAndMatch(db, statement, QString(), &matches, &error))
                qFatal("%s", qPrintable(error));
            for (const BankStatements::Match& m : matches)
                count += m.state == BankStatements::State::Matched;
        });
    } else {
        seconds = SecondsOf([&] {
            QFile in(statement);
            if (!in.open(QIODevice::ReadOnly))
                qFatal("statement not read");
            QXmlStreamReader reader(in.readAll());
            while (!reader.atEnd())
                if (reader.readNext() == QXmlStreamReader::Characters)
                    count += reader.text().size();
        });
    }
    std::printf("%.6f %lld\n", seconds, static_cast<long long>(count));
    return 0;
}

// A round: the program and the reference, each in a fresh process.
void Round(benchmark::State& state, Comparison& comparison, const QString& kind, qint64 least) {
    const QString path = TDatabase::GetInstance().GetCurrentFilename();
    const QList<double> own = RunFreshProcess(QStringLiteral("payments"), kind, path);
    const QList<double> reference =
        RunFreshProcess(QStringLiteral("payments"), kind + QStringLiteral("-reference"), path);
    if (own.value(1) < least || reference.value(1) <= 0)
        qFatal("%s: %.0f items, the reference %.0f", qPrintable(kind), own.value(1), reference.value(1));
    state.SetIterationTime(own[0]);
    comparison.Own(own[0]);
    comparison.Reference(reference[0]);
}

void BM_OpenItems(benchmark::State& state) {
    for (auto _ : state)
        Round(state, open, QStringLiteral("open"), 20000);
}

// Half the entries name their invoice; those at least are matched.
void BM_MatchStatement(benchmark::State& state) {
    for (auto _ : state)
        Round(state, match, QStringLiteral("match"), 5000);
}
} // namespace

int main(int argc, char** argv) {
    UseOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    QString kind, database;
    if (IsFreshProcessChild(QStringLiteral("payments"), &kind, &database))
        return PaymentsChild(kind, database);
    QTemporaryDir dir;
    MakeFilledDatabase(dir, QString::fromUtf8(Generate));
    QFile file(dir.filePath(QStringLiteral("statement.xml")));
    if (!file.open(QIODevice::WriteOnly) || file.write(Statement()) < 0)
        qFatal("statement not written");
    file.close();
    return RunAndReport(&argc, argv, {{"OpenItems", BM_OpenItems, 5}, {"MatchStatement", BM_MatchStatement, 5}},
                        {&open, &match});
}
