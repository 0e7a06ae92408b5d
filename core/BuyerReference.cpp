/*
 * Tests a reference first for its form and then for its check digits, and returns a message only
 * when the form fits but the digits fail; both tests trim surrounding blanks themselves.
 */
#include "core/BuyerReference.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(BuyerReference)
};
} // namespace

namespace BuyerReference {

bool IsLeitwegForm(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9]{2,12}(-[0-9A-Za-z]{1,30})?-[0-9]{2}$"));
    return form.match(text.trimmed()).hasMatch();
}

bool LeitwegChecks(const QString& text) {
    // Letters count as two digits (A = 10 … Z = 35); the whole number is 1 modulo 97.
    int remainder = 0;
    for (const QChar c : text.trimmed().toUpper()) {
        if (c == QLatin1Char('-'))
            continue;
        const int value = c.isDigit() ? c.digitValue() : c.unicode() - 'A' + 10;
        if (value < 0 || value > 35)
            return false;
        // A letter moves the remainder up two places: remainder 5 followed by A gives 510, which
        // leaves 25.
        remainder = (value > 9 ? remainder * 100 + value : remainder * 10 + value) % 97;
    }
    return remainder == 1;
}

QString Problem(const QString& text) {
    // Text without the form, empty text included, passes before any checksum is computed.
    if (!IsLeitwegForm(text) || LeitwegChecks(text))
        return {};
    return Texts::tr("Die Leitweg-ID „%1“ ist ungültig: ihre Prüfziffern stimmen nicht. Bitte prüfen Sie die "
                     "Angabe des Auftraggebers.")
        .arg(text.trimmed());
}

} // namespace BuyerReference
