#include "output/FileNames.h"

QString SafeFileName(const QString& proposed, const QString& fallback) {
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(proposed.size());
    for (const QChar c : proposed)
        name += c.category() == QChar::Other_Control || refused.contains(c) ? QLatin1Char('_') : c;
    // "..", a leading dot or a trailing blank would name another place or vanish on some systems.
    while (!name.isEmpty() && (name.front() == QLatin1Char('.') || name.front().isSpace()))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == QLatin1Char('.') || name.back().isSpace()))
        name.chop(1);
    return name.isEmpty() ? fallback : name;
}
