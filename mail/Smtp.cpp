/*
 * Translates the names of the encryption modes and forwards sending and the CA folder to the
 * transport module.
 */
#include "mail/Smtp.h"

#include "mail/Transport.h"

namespace Smtp {

bool ParseSecurity(const QString& text, Security* security) {
    // Blanks and case do not matter: " StartTLS " is read as starttls. For an unknown text
    // *security stays untouched.
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("none"))
        *security = Security::None;
    else if (t == QLatin1String("starttls"))
        *security = Security::StartTls;
    else if (t == QLatin1String("tls"))
        *security = Security::Tls;
    else
        return false;
    return true;
}

QString SecurityName(Security security) {
    switch (security) {
    case Security::None:
        return QStringLiteral("none");
    case Security::Tls:
        return QStringLiteral("tls");
    case Security::StartTls:
        break;
    }
    // STARTTLS also serves for a value outside the enum.
    return QStringLiteral("starttls");
}

Result Send(const Account& account, const QString& password, const Message& message) {
    QString error;
    if (const MailTransportApi* transport = MailTransport(&error))
        return transport->send(account, password, message);
    // Without the module nothing was sent; the loader's reason becomes the message.
    Result result;
    result.failure = Failure::Other;
    result.message = error;
    return result;
}

QString SystemCaPath() {
    QString error;
    const MailTransportApi* transport = MailTransport(&error);
    return transport ? transport->systemCaPath() : QString();
}

} // namespace Smtp
