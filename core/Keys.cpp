#include "core/Keys.h"

#include <QRegularExpression>
#include <QUuid>

QString NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QByteArray NewGuidNarrow() {
    return NewGuid().toLatin1();
}

bool IsValidEmail(const QString& text) {
    // Anchored on the whole text: "$" alone would also match before a final line break.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("([\\w\\.\\-]+)@([\\w\\-]+)((\\.(\\w){2,20})+)")));
    return pattern.match(text).hasMatch();
}
