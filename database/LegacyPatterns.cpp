#include "database/LegacyPatterns.h"

#include "database/ScriptRunner.h"

#include <QList>
#include <sqlite3.h>

QString ConvertLegacyPattern(const QString& pattern, const QString& costcenterCode) {
    QString p = pattern;
    const qsizetype s = p.indexOf(QLatin1String("%s"));
    if (s >= 0)
        p.replace(s, 2, costcenterCode);
    const qsizetype d = p.indexOf(QLatin1Char('%'));
    if (d < 0)
        return p;
    // The width follows the first "." after the "%"; without one, the digits right after the "%"
    // (as in "%06d") are taken.
    qsizetype e = p.indexOf(QLatin1Char('.'), d);
    if (e < 0)
        e = d;
    qsizetype f = e + 1;
    while (f < p.size() && p[f].isDigit())
        ++f;
    const QString width = p.mid(e + 1, f - e - 1);
    const QString counter =
        width.isEmpty() ? QStringLiteral("{counter}") : QStringLiteral("{counter.%1.0}").arg(width.toInt());
    // The character at f, the conversion letter, is dropped.
    return p.left(d) + counter + p.mid(f + 1);
}

bool ConvertLegacyPatterns(sqlite3* db, QString* error) {
    struct Row {
        QString id, code, pattern;
    };
    QList<Row> rows;
    sqlite3_stmt* select = nullptr;
    const char* sql = "SELECT COSTCENTER_ID, COSTCENTER_CODE, COSTCENTER_INVOICENUMBERPATTERN FROM USER_COSTCENTER "
                      "ORDER BY COSTCENTER_CODE";
    if (sqlite3_prepare_v2(db, sql, -1, &select, nullptr) != SQLITE_OK) {
        *error = QString::fromUtf8(sqlite3_errmsg(db));
        return false;
    }
    auto text = [select](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, column)));
    };
    while (sqlite3_step(select) == SQLITE_ROW)
        rows.append({text(0), text(1), text(2)});
    sqlite3_finalize(select);

    if (!ExecuteStatement(db, QStringLiteral("BEGIN"), error))
        return false;
    sqlite3_stmt* update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE USER_COSTCENTER SET COSTCENTER_INVOICENUMBERPATTERN = ? WHERE COSTCENTER_ID = ?", -1,
                       &update, nullptr);
    bool ok = update != nullptr;
    for (const Row& row : rows) {
        if (!ok)
            break;
        const QByteArray pattern = ConvertLegacyPattern(row.pattern, row.code).toUtf8();
        const QByteArray id = row.id.toUtf8();
        sqlite3_bind_text(update, 1, pattern.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(update, 2, id.constData(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(update) == SQLITE_DONE;
        sqlite3_reset(update);
    }
    if (!ok)
        *error = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(update);
    ExecuteStatement(db, ok ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
    return ok;
}
