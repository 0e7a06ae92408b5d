// Opening the settings dialog on its company page, against an empty dialog with the same tree:
// each the first open in a fresh process (run under a display, e.g. xvfb-run -a).
#include "app/TFormSetting.h"
#include "bench/BenchSupport.h"
#include "core/IPrompt.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "gui/TIcons.h"
#include "settings/TSetting.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

namespace {
// BM_Open adds one time from the real dialog and one from the empty dialog per iteration, and main
// hands the pair to RunAndReport.
Comparison open{"settings dialog, company page", 2.0};
// Set in both roles of this executable: the parent points it into its temporary directory, a child
// takes it from its arguments, so both use the same file.
QString databasePath;

// The same tree, heading and page area with nothing on the pages.
double EmptyDialog() {
    // The dialog is local to the lambda, so building, showing and destroying it all happen inside
    // the measured call, as in SettingsDialog.
    return SecondsOf([] {
        QDialog dialog;
        dialog.resize(1040, 640);
        auto* layout = new QHBoxLayout(&dialog);
        auto* tree = new QTreeWidget(&dialog);
        tree->setHeaderHidden(true);
        // Eighteen rows; 37 stands twice and gives two equal rows. Fetching the icons here puts
        // that cost on the reference side too.
        for (int icon : {310, 121, 472, 572, 218, 945, 984, 568, 10, 241, 454, 37, 37, 505, 507, 434, 956, 102}) {
            auto* item = new QTreeWidgetItem(tree);
            item->setText(0, QStringLiteral("Seite %1").arg(icon));
            item->setIcon(0, TIcons::GetInstance().ActiveImages(icon));
        }
        layout->addWidget(tree);
        auto* right = new QVBoxLayout;
        right->addWidget(new QLabel(QStringLiteral("Firmendaten"), &dialog));
        right->addWidget(new QStackedWidget(&dialog), 1);
        layout->addLayout(right, 1);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the dialog did not appear");
        QCoreApplication::processEvents();
    });
}

double SettingsDialog() {
    return SecondsOf([] {
        TFormSetting dialog;
        // The page is chosen before show(), so the company page is the one the first display has
        // to lay out.
        dialog.ShowPage(TFormSetting::Company);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qFatal("the dialog did not appear");
        QCoreApplication::processEvents();
    });
}

// Runs in the fresh process and returns 2 if the database can't be opened. Any kind other than
// "own" measures the empty dialog.
int Child(const QString& kind) {
    TDatabase::GetInstance().SetDatabaseFilename(databasePath);
    if (!TDatabase::Connect())
        return 2;
    // Set before either dialog is built, so both sides run under the same icon theme.
    QIcon::setThemeName(QStringLiteral("breeze"));
    std::printf("%.6f\n", kind == QLatin1String("own") ? SettingsDialog() : EmptyDialog());
    return 0;
}

void BM_Open(benchmark::State& state) {
    for (auto _ : state) {
        // Own and reference runs alternate within an iteration, so a slow spell of the machine
        // tends to hit both. Only the own time becomes the iteration time.
        const double own = RunFreshProcess("child", "own", databasePath).value(0);
        state.SetIterationTime(own);
        open.Own(own);
        open.Reference(RunFreshProcess("child", "reference", databasePath).value(0));
    }
}
} // namespace

int main(int argc, char** argv) {
    KeepLocalTimeZone();
    QApplication application(argc, argv);
    SetPrompt(nullptr);
    const QStringList arguments = application.arguments();
    // The size check covers arguments[2] and arguments[3]. A child leaves here, before the code
    // that creates and fills a database.
    if (arguments.size() >= 4 && arguments[1] == QLatin1String("--child")) {
        databasePath = arguments[3];
        TSetting::SetCommandLine({"bench", "-config", databasePath + ".ini"});
        return Child(arguments[2]);
    }
    // Lives until main returns, because the children open the database in it while the benchmark
    // runs.
    QTemporaryDir dir;
    databasePath = dir.filePath("BRIVANO.db3");
    TSetting::SetCommandLine({"bench", "-config", databasePath + ".ini"});
    TDatabase& database = TDatabase::GetInstance();
    database.SetDatabaseFilename(databasePath);
    if (!database.CreateDatabase() || !TDatabase::Connect())
        return 2;
    // Twenty companies, as a busy user might keep.
    QString error;
    // The counter n runs from 1 to 20 and yields companies F1 to F20, all carrying the id U1 of
    // the user inserted just before.
    if (!ExecuteBatch(database.Handle(), R"SQL(
INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, AUTHENTICATION_EMAIL,
  AUTHENTICATION_PASSWORD, ROLE_CODE) VALUES ('U1', 'anna', 'anna@example.at', '$argon2id$LOCKED', 'ADMIN');
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20)
INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COMPANY_STREET, COMPANY_ZIPCODE, COMPANY_CITY,
  COUNTRY_CODEISO2, AUTHENTICATION_ID) SELECT 'F' || i, 'Firma ' || i, 'Hauptstraße ' || i, '8010', 'Graz', 'AT', 'U1'
  FROM n;
)SQL",
                      {}, &error))
        qFatal("%s", qPrintable(error));
    // The parent lets go of the file before the child processes open it.
    database.Disconnect();
    return RunAndReport(&argc, argv, {{"OpenSettings", BM_Open}}, {&open});
}
