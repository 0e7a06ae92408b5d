// Opening the journal window on 100,000 entries, the first time in a fresh process, until its
// first rows are on the screen, against stepping the journal's statement with the same parameters
// through the C API and reading every column the list keeps.
#include "bench/BenchSupport.h"
#include "data/grid/TDBGridOlvesk.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "journal/TJournal.h"
#include "journal/views/TFormJournals.h"
#include "journal/views/TFrameJournals.h"
#include "settings/TSetting.h"

#include <QApplication>
#include <QIcon>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {
const char* Generate = R"SQL(
INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, AUTHENTICATION_EMAIL,
  AUTHENTICATION_PASSWORD, AUTHENTICATION_ACTIVE, ROLE_CODE)
  VALUES ('A0000000-0000-4000-8000-000000000001', 'anna', 'anna@example.at', 'x', 1, 'ADMIN');
INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID)
  VALUES ('CO', 'Firma', 'AT', 'A0000000-0000-4000-8000-000000000001');
INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_RESETINTERVAL, COMPANY_ID)
  VALUES ('CC', 'KS', 1, 'CO');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000)
INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_CITY, CUSTOMER_ACTIVE, COUNTRY_CODEISO2)
SELECT printf('C0000000-0000-4000-8000-%012d', i), 'Kunde ' || i,
  CASE i % 3 WHEN 0 THEN 'Wien' WHEN 1 THEN 'Graz' ELSE NULL END, 1, 'AT' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_NUMBER, CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID)
SELECT printf('I0000000-0000-4000-8000-%012d', i), 'Rechnung ' || i,
  CASE WHEN i % 4 = 0 THEN NULL ELSE 'RE-' || i END, printf('C0000000-0000-4000-8000-%012d', i % 1000 + 1),
  'CC', 'EUR' FROM n;
CREATE TEMP TABLE KIND AS SELECT row_number() OVER (ORDER BY JOURNALTYPE_ID) - 1 AS K, JOURNALTYPE_ID
  FROM SYSTEM_JOURNALTYPE;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO DATA_JOURNAL (JOURNAL_ID, JOURNAL_DATE, JOURNAL_NOTE, JOURNALTYPE_ID, AUTHENTICATION_ID, INVOICE_ID)
SELECT printf('J0000000-0000-4000-8000-%012d', i),
  strftime('%Y-%m-%d %H:%M:%f', '2016-01-01', '+' || (i * 7919 % 5000000) || ' minutes'),
  CASE WHEN i % 5 = 0 THEN 'Notiz zum Eintrag ' || i ELSE NULL END,
  (SELECT JOURNALTYPE_ID FROM KIND WHERE K = i % 22), 'A0000000-0000-4000-8000-000000000001',
  printf('I0000000-0000-4000-8000-%012d', i % 20000 + 1) FROM n;
DROP TABLE KIND;
)SQL";

Comparison open{"open journal, 100,000 rows", 1.5};

template <typename F> void WaitFor(F&& condition) {
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Notes when the grid has painted rows.
class PaintWatch : public QObject {
public:
    bool painted = false;
    int rows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && rows > 0)
            painted = true;
        return false;
    }
};

// The program's side: the journal window, made, shown and painted with its first rows.
double OpenWindow(int* rowCount) {
    PaintWatch watch;
    std::unique_ptr<TFormJournals> window;
    const double seconds = SecondsOf([&] {
        window = std::make_unique<TFormJournals>();
        TDBGridOlvesk* grid = window->Frame()->Grid();
        watch.rows = grid->model()->rowCount();
        grid->viewport()->installEventFilter(&watch);
        window->show();
        // The paint event is handled by the time processEvents returns.
        WaitFor([&] { return watch.painted; });
    });
    *rowCount = watch.rows;
    return seconds;
}

// In a fresh process: connects, then opens the window ("own") or steps the statement
// ("reference"). Prints the seconds and the number of rows.
int FirstOpenChild(const QString& kind, const QString& path) {
    // Outside a desktop session, as the program itself does at its start.
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    QString sql;
    QStringList fields;
    if (kind != QLatin1String("own")) {
        // The statement and kept fields of the list; not connected, so it reads nothing. Only the
        // reference asks, so that the program side meets the module for the first time in the timer.
        TJournal journal(nullptr, {}, {});
        sql = journal.Provider().SelectSql;
        for (const FieldDef& field : journal.ClientDataSet().Fields())
            if (!field.calculated)
                fields << field.name;
    }
    TDatabase& database = TDatabase::GetInstance();
    database.SetDatabaseFilename(path);
    if (!TDatabase::Connect())
        return 2;
    int rows = 0;
    const double seconds =
        kind == QLatin1String("own")
            ? OpenWindow(&rows)
            : StepStatement(TDatabase::GetInstance().Handle(), sql,
                            {{"LANGUAGE_CODE", TSettingSystem::GetInstance().GetLanguageCode()}}, fields, &rows);
    std::printf("%.6f %d\n", seconds, rows);
    return 0;
}

void BM_OpenJournal(benchmark::State& state) {
    for (auto _ : state)
        CompareFirstOpen(state, open, 100000);
}
} // namespace

int main(int argc, char** argv) {
    // Without a display the window costs next to nothing: run under xvfb-run for real figures.
    UseOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QString kind, database;
    if (IsFreshProcessChild("first-open", &kind, &database))
        return FirstOpenChild(kind, database);
    QTemporaryDir dir;
    MakeFilledDatabase(dir, QString::fromUtf8(Generate));

    // own: the journal window until its first rows are painted; reference: the bare statement.
    return RunAndReport(&argc, argv, {{"OpenJournal", BM_OpenJournal}}, {&open});
}
