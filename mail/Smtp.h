#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

// One mail handed to an SMTP server through libcurl: a text part and one attachment, over
// STARTTLS or implicit TLS, with login. The server's certificate is always checked, against the
// system's CAs and, for a company's own server, an extra CA file. Runs on any thread.
namespace Smtp {

enum class Security { None, StartTls, Tls };
// "none", "starttls" or "tls"; false for any other text.
bool ParseSecurity(const QString& text, Security* security);
QString SecurityName(Security security);

struct Account {
    QString host;
    int port = 587;
    Security security = Security::StartTls;
    QString user; // empty: no login
    QString from;
    QString caFile; // in addition to the system's CAs; empty: those alone
};

struct Message {
    QString from, to, subject, text;
    QByteArray attachment; // empty: none
    QString fileName, mimeType;
};

// Why a mail did not go out.
enum class Failure { None, Settings, Unreachable, Login, Sender, Recipient, Certificate, Tls, Other };

struct Result {
    Failure failure = Failure::None;
    QString message;    // German, for the user; empty on success
    long code = 0;      // the server's last reply code, 0 when there was none
    QString serverText; // the server's last reply line, where there was one
    bool Ok() const { return failure == Failure::None; }
};

// Sends the message through the transport module (libcurl), loaded on the first mail; the password
// only goes to the server (never into a message or log).
Result Send(const Account& account, const QString& password, const Message& message);

// Whether the text is one e-mail address (local@domain, nothing around it): nothing the SMTP
// envelope or a header could read as more, no blanks, angle brackets, commas or control
// characters, one @ with something on either side. Inline: the transport module checks it too.
inline bool IsAddress(const QString& text) {
    static const QRegularExpression address(
        QStringLiteral("^[^\\s<>,;:\"@\\x00-\\x1f\\x7f]+@[^\\s<>,;:\"@\\x00-\\x1f\\x7f]+$"));
    return address.match(text.trimmed()).hasMatch();
}

// The system's CA folder that an extra CA file is used beside: $SSL_CERT_DIR, else libcurl's.
QString SystemCaPath();

} // namespace Smtp
