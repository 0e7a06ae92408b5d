/*
 * Loads a program module on first request and hands out its function table from then on.
 * ModuleTable looks the module up in a process-wide map under a mutex; on a miss, Load tries the
 * folders in order, checks the version in the table's first member and returns either the table or
 * the collected reasons. That outcome, success or failure, stays in the map, so a failed module is
 * not searched for again.
 */
#include "core/Modules.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMap>
#include <QStringList>
#include <mutex>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Modules)
};

struct Loaded {
    const void* table = nullptr;
    QString error;
};

QStringList Folders() {
    const QString program = QCoreApplication::applicationDirPath();
    return {QStringLiteral(BRIVANO_MODULE_DIR), program, program + QStringLiteral("/../lib/brivano")};
}

Loaded Load(const QString& module, const char* entry, int version) {
    QStringList tried;
    for (const QString& folder : Folders()) {
        QLibrary library(QDir(folder).filePath(module));
        if (!library.load()) {
            tried << library.errorString();
            continue;
        }
        using Entry = const void* (*)();
        const auto function = reinterpret_cast<Entry>(library.resolve(entry));
        const void* table = function ? function() : nullptr;
        // A QLibrary going out of scope does not unload its library, so the table's pointers stay
        // valid after the return.
        if (table && *static_cast<const int*>(table) == version)
            return {table, QString()}; // stays loaded for the rest of the process
        tried << Texts::tr("%1: falsche Version").arg(library.fileName());
        library.unload();
    }
    return {nullptr,
            Texts::tr("Das Programmmodul %1 wurde nicht gefunden: %2").arg(module, tried.join(QStringLiteral("; ")))};
}
} // namespace

const void* ModuleTable(const char* module, const char* entry, int version, QString* error) {
    static std::mutex mutex;
    static QMap<QString, Loaded> loaded;
    const std::lock_guard<std::mutex> lock(mutex);
    const QString name = QString::fromLatin1(module);
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.insert(name, Load(name, entry, version));
    if (!found->table && error)
        *error = found->error;
    return found->table;
}
