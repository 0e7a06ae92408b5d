// The first start: from the program's start to the setup wizard's first page on the screen, each
// in a fresh process as the user meets it, against a bare QWizard of as many pages shown the same way.
#include "app/TFormMain.h"
#include "bench/BenchSupport.h"
#include "database/wizard/TFormSetup.h"
#include "gui/TIcons.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWizard>
#include <QWizardPage>
#include <benchmark/benchmark.h>

namespace {
Comparison firstPage{"first start to first page", 2.0};

// The child: prints the seconds from the start until the first page is shown and painted.
int FirstPageChild(const QString& kind, const QString& settings) {
    QFile::remove(settings); // a first start: no settings at all
    QElapsedTimer clock;
    clock.start();
    double seconds = 0;
    QTimer poll;
    poll.setInterval(1);
    if (kind == QLatin1String("own")) {
        // As the program's entry point does: its icons come from Breeze.
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("breeze"));
        TIcons::GetInstance();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* wizard = qobject_cast<TFormSetup*>(QApplication::activeModalWidget());
            if (!wizard || !wizard->Frame() || !wizard->Frame()->isVisible())
                return;
            QCoreApplication::processEvents(); // painted
            seconds = clock.nsecsElapsed() / 1e9;
            std::printf("%.6f\n", seconds);
            std::fflush(stdout);
            std::_Exit(0); // the wizard would ask before closing
        });
        poll.start();
        // As the entry point does: the wizard comes before the main window.
        TFormMain::SetupBeforeStart();
        return 4; // not reached
    }
    QWizard wizard;
    for (int i = 0; i < 8; ++i) {
        auto* page = new QWizardPage;
        page->setTitle(QStringLiteral("Seite %1").arg(i + 1));
        auto* layout = new QVBoxLayout(page);
        layout->addWidget(new QLabel(QStringLiteral("Text der Seite %1").arg(i + 1), page));
        wizard.addPage(page);
    }
    wizard.resize(860, 600);
    wizard.show();
    while (!wizard.currentPage() || !wizard.currentPage()->isVisible())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    QCoreApplication::processEvents(); // painted
    seconds = clock.nsecsElapsed() / 1e9;
    std::printf("%.6f\n", seconds);
    return 0;
}

void BM_FirstPage(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BRIVANO.db3"));
    for (auto _ : state) {
        const double own = RunFreshProcess(QStringLiteral("first-page"), QStringLiteral("own"), path).value(0);
        const double reference =
            RunFreshProcess(QStringLiteral("first-page"), QStringLiteral("reference"), path).value(0);
        state.SetIterationTime(own);
        firstPage.Own(own);
        firstPage.Reference(reference);
    }
}
} // namespace

int main(int argc, char** argv) {
    // Without a display server a window costs next to nothing, which makes no yardstick: run this
    // under xvfb-run for figures that mean something.
    UseOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Olvesk"));
    QApplication::setApplicationName(QStringLiteral("BRIVANO"));
    const QStringList arguments = application.arguments();
    if (arguments.size() >= 6 && arguments[1] == QLatin1String("--first-page")) {
        TSetting::SetCommandLine({"bench", "-config", arguments[5]});
        return FirstPageChild(arguments[2], arguments[5]);
    }
    // own: the program's first start up to the wizard's first page; reference: a bare QWizard.
    return RunAndReport(&argc, argv, {{"FirstPage", BM_FirstPage}}, {&firstPage});
}
