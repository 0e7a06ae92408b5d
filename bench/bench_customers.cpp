// The customer list on 10,000 customers with 100,000 efforts and 20,000 invoices: opening it the
// first time in a fresh process against stepping the bare statement that computes the same
// counters in one grouped pass, and a three-word search over its rows against the LIKE query a
// search box would otherwise run.
#include "bench/BenchSupport.h"
#include "customers/Customerbase.h"
#include "customers/TCustomers.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
// The remainders spread the rows evenly and repeatably. 7 and 13 share no factor with 10000, so
// each customer gets exactly two invoices and ten efforts. Every second effort has an invoice, and
// every tenth customer is inactive, which leaves the 9,000 active ones that BM_OpenList expects.
const char* Generate = R"SQL(
INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, AUTHENTICATION_EMAIL,
  AUTHENTICATION_PASSWORD, AUTHENTICATION_ACTIVE, ROLE_CODE)
  VALUES ('A0000000-0000-4000-8000-000000000001', 'anna', 'anna@example.at', 'x', 1, 'ADMIN');
INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID)
  VALUES ('CO', 'Firma', 'AT', 'A0000000-0000-4000-8000-000000000001');
INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_RESETINTERVAL, COMPANY_ID)
  VALUES ('CC', 'KS', 1, 'CO');
INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ISDEFAULT) VALUES (20, 0);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000)
INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_STREET, CUSTOMER_ZIPCODE, CUSTOMER_CITY,
  CUSTOMER_UID, CUSTOMER_EMAIL, CUSTOMER_DESCRIPTION, CUSTOMER_ACTIVE, CUSTOMER_DATECREATED, COUNTRY_CODEISO2)
SELECT printf('C0000000-0000-4000-8000-%012d', i),
  CASE i % 5 WHEN 0 THEN 'Huber' WHEN 1 THEN 'Müller' WHEN 2 THEN 'Gruber' WHEN 3 THEN 'Bauer' ELSE 'Wagner' END
    || ' ' || CASE i % 3 WHEN 0 THEN 'GmbH' WHEN 1 THEN 'KG' ELSE 'e.U.' END || ' ' || i,
  'Hauptstraße ' || (i % 200), printf('%04d', 1000 + i % 9000),
  CASE i % 4 WHEN 0 THEN 'Wien' WHEN 1 THEN 'Graz' WHEN 2 THEN 'Linz' ELSE 'Salzburg' END,
  printf('ATU%08d', i), 'office' || i || '@example.at',
  CASE WHEN i % 7 = 0 THEN 'Stammkunde seit ' || (1990 + i % 35) ELSE NULL END,
  CASE WHEN i % 10 = 0 THEN 0 ELSE 1 END, '2016-01-01 08:00:00', 'AT' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_NUMBER, INVOICE_DATEPAYMENT, CUSTOMER_ID,
  COSTCENTER_ID, CURRENCY_ID)
SELECT printf('I0000000-0000-4000-8000-%012d', i), 'Rechnung ' || i,
  CASE WHEN i % 4 = 0 THEN NULL ELSE 'RE-' || i END, CASE WHEN i % 3 = 0 THEN '2020-01-01' ELSE NULL END,
  printf('C0000000-0000-4000-8000-%012d', i * 7 % 10000 + 1), 'CC', 'EUR' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, INVOICE_ID, TAXRATE_VALUE)
SELECT printf('E0000000-0000-4000-8000-%012d', i), 'Leistung ' || i,
  printf('C0000000-0000-4000-8000-%012d', i * 13 % 10000 + 1),
  CASE WHEN i % 2 = 0 THEN printf('I0000000-0000-4000-8000-%012d', i % 20000 + 1) ELSE NULL END, 20 FROM n;
)SQL";

// Huber needs i % 5 = 0 and Graz i % 4 = 1, so only every twentieth customer can match, and "20"
// narrows these further. Customer 205 matches by its name, customer 1025 only by its zip code
// 2025.
const char* SearchText = "huber graz 20";
// These columns have to find the same rows as the list's own search, because BM_Search aborts when
// the two counts differ.
const QStringList SearchColumns{"CUSTOMER_ACRONYM", "CUSTOMER_CITY",        "CUSTOMER_ZIPCODE",
                                "CUSTOMER_UID",     "CUSTOMER_DESCRIPTION", "CUSTOMER_EMAIL"};

// The measurements below fill these three and Report reads them after the last round. A limit of
// 0.1 means that if the LIKE query takes 20 ms, a repeated search may take 2 ms.
Comparison open{"open customer list", 1.5};
Comparison firstSearch{"first three-word search", 1.0};
Comparison search{"repeated three-word search", 0.1};

// In a fresh process: connects, then opens the customer list ("own") or steps its statement
// ("reference"). Prints the seconds and the number of rows.
// The active customers as the list loads them, whose parameters the reference binds.
class ActiveCustomers : public TCustomers {
public:
    // FirstOpenChild makes this probe before it connects, so the list must not be opened here.
    ActiveCustomers()
        : TCustomers(nullptr, true) {}
    // StepStatement looks the values up by parameter name without its leading sign, so the keys
    // must be spelled as in the list's statement; a missing one hands BindValue an invalid
    // QVariant.
    QMap<QString, QVariant> Parameters() {
        return {{"LANGUAGE_CODE", TSettingSystem::GetInstance().GetLanguageCode()},
                {"SHOW_CUSTOMER_ACTIVE", 1},
                {"SHOW_CUSTOMER_INACTIVE", 0}};
    }
};

// Each round starts two child processes, and CompareFirstOpen sets the iteration time from the
// figure the "own" child prints.
void BM_OpenList(benchmark::State& state) {
    for (auto _ : state)
        CompareFirstOpen(state, open, 9000);
}

// Runs the LIKE query of the words over the active customers and counts the rows.
int LikeQuery() {
    QStringList clauses;
    for (const QString& word : QString::fromLatin1(SearchText).split(' ')) {
        QStringList columns;
        // Both arguments are filled in together, and the outer percent signs stay as LIKE
        // wildcards: CUSTOMER_CITY and graz give CUSTOMER_CITY LIKE '%graz%'.
        for (const QString& column : SearchColumns)
            columns << QStringLiteral("%1 LIKE '%%2%'").arg(column, word);
        // A word may be found in any column, but every word has to be found, so the columns are
        // joined by OR and the words by AND.
        clauses << "(" + columns.join(" OR ") + ")";
    }
    const QString sql =
        "SELECT COUNT(*) FROM DATA_CUSTOMER WHERE CUSTOMER_ACTIVE = 1 AND (" + clauses.join(") AND (") + ")";
    return QueryValue(TDatabase::GetInstance().Handle(), sql).toInt();
}

void BM_Search(benchmark::State& state) {
    // MakeFilledDatabase leaves the database disconnected; both the list and LikeQuery need this
    // connection, which is closed again after the last round.
    if (!TDatabase::Connect())
        qFatal("no connection");
    for (auto _ : state) {
        // A new list for each round, made outside the timer, so that "first" really is the first
        // search on its rows.
        TCustomers customers;
        int found = 0;
        const double first = SecondsOf([&] {
            customers.ApplySearchText(QString::fromLatin1(SearchText));
            found = customers.RecordCount();
        });
        double again = 0;
        for (int round = 0; round < 5; ++round) {
            // Clearing the search is not timed. It makes each repeated search start from the
            // unfiltered list, as the first one did.
            customers.ApplySearchText(QString());
            const double seconds = SecondsOf([&] {
                customers.ApplySearchText(QString::fromLatin1(SearchText));
                benchmark::DoNotOptimize(customers.RecordCount());
            });
            // Round 0 is taken as it is, since the minimum with the initial 0 would stay 0.
            again = round == 0 ? seconds : std::min(again, seconds);
        }
        int expected = 0;
        const double reference = SecondsOf([&] { expected = LikeQuery(); });
        // Times are comparable only if both sides find the same rows; two equal counts of zero
        // would show nothing, so they abort too.
        if (found != expected || found == 0)
            qFatal("search found %d rows, the query %d", found, expected);
        // The benchmark's own table shows the first search only; the repeated one appears in the
        // comparisons printed at the end.
        state.SetIterationTime(first);
        firstSearch.Own(first);
        firstSearch.Reference(reference);
        search.Own(again);
        search.Reference(reference);
    }
    TDatabase::GetInstance().Disconnect();
}
} // namespace

int main(int argc, char** argv) {
    UseOffscreenWithoutDisplay();
    QGuiApplication application(argc, argv);
    QString kind, database;
    // A child works on the database its parent names, so it has to leave here, before a new one is
    // generated. The check reads the application's arguments and therefore needs the application
    // object.
    if (IsFreshProcessChild("first-open", &kind, &database))
        return FirstOpenChild<ActiveCustomers>(kind, database, [] { return std::make_unique<TCustomers>(); });
    QTemporaryDir dir;
    // The folder holds the database for all measurements and is removed when main returns, after
    // the report.
    MakeFilledDatabase(dir, QString::fromUtf8(Generate));

    return RunAndReport(&argc, argv, {{"OpenCustomerList", BM_OpenList}, {"SearchCustomers", BM_Search, 3}},
                        {&open, &firstSearch, &search});
}
