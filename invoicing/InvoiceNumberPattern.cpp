/*
 * Builds invoice numbers from a pattern. Pieces cuts the pattern at its braces;
 * ExpandInvoiceNumberPattern then replaces the known names and copies the others, so
 * "RE{year}-{counter.5}" with counter 42 in 2024 becomes "RE2024-00042". PatternShowsCounter uses
 * the same cutting, so both agree on what is the counter.
 */
#include "invoicing/InvoiceNumberPattern.h"

#include <QStringList>

namespace {
// DATA_INVOICE.INVOICE_NUMBER holds 100 characters; a wider padding could never be stored.
constexpr int MaxWidth = 100;

// "RE{year}-{counter.5}" gives "RE", "year", "-" and "counter.5"; whether a piece stood inside
// braces is no longer known afterwards.
QStringList Pieces(const QString& pattern) {
    QStringList pieces;
    QString piece;
    for (const QChar c : pattern) {
        if (c == u'{' || c == u'}') {
            if (!piece.isEmpty())
                pieces << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

// A piece of dots only has no parts; value(0) then gives "" instead of failing.
QString Name(const QString& piece) {
    return piece.split(u'.', Qt::SkipEmptyParts).value(0);
}
} // namespace

QString ExpandInvoiceNumberPattern(const QString& pattern, qint64 counter, const QDate& date) {
    QString number;
    for (const QString& piece : Pieces(pattern)) {
        const QStringList parts = piece.split(u'.', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const QString& name = parts[0];
        qint64 value = 0;
        int width = 0;
        if (name == QLatin1String("counter")) {
            value = counter;
            width = 8;
        } else if (name == QLatin1String("year")) {
            value = date.year();
            width = 4;
        } else if (name == QLatin1String("month")) {
            value = date.month();
            width = 2;
        } else if (name == QLatin1String("day")) {
            value = date.day();
            width = 2;
        } else {
            number += name;
            continue;
        }
        if (parts.size() > 1) {
            bool ok = false;
            const int given = parts[1].toInt(&ok);
            // A width of 0 is accepted: it switches the padding off, and for the year it leaves no
            // digits at all.
            if (ok && given >= 0 && given <= MaxWidth)
                width = given;
        }
        // front() needs a non-empty part, which SkipEmptyParts guarantees.
        const QChar fill = parts.size() > 2 ? parts[2].front() : QChar(u'0');
        QString text = QString::number(value).rightJustified(width, fill);
        // A counter longer than its width keeps all its digits: 123456 at width 5 stays 123456.
        if (name == QLatin1String("year"))
            text.truncate(width);
        number += text;
    }
    return number;
}

bool PatternShowsCounter(const QString& pattern) {
    for (const QString& piece : Pieces(pattern))
        if (Name(piece) == QLatin1String("counter"))
            return true;
    return false;
}
