// Linked into every test program: before main() runs, the per-user folders (configuration, data,
// cache, runtime) point into a temporary folder of the program's own, so that no test reads or
// writes the settings and databases of whoever runs it, whether it is started by CTest or by hand.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace {
struct TestHome {
    QTemporaryDir home;

    TestHome() {
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name).mid(4).toLower())));
        // Made by QTemporaryDir for the owner only, as the runtime folder must be.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
};

const TestHome testHome;
} // namespace
