/*
 * Makes upper-case GUID keys without braces and checks the form of e-mail addresses.
 */
#include "app/services/Keys.h"

#include <QRegularExpression>
#include <QUuid>

QString NewGuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QByteArray NewGuidNarrow() {
    return NewGuid().toLatin1();
}

bool IsValidEmail(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^([\\w\\.\\-]+)@([\\w\\-]+)((\\.(\\w){2,20})+)$"));
    return pattern.match(text).hasMatch();
}
