/*
 * Sends one mail through libcurl and puts the outcome into words for the user. CurlSend checks the
 * account and the addresses before it touches the network, then builds URL, TLS options, login,
 * envelope, headers and MIME parts, and runs the transfer. Debug collects the server's replies in
 * a Trace meanwhile, and on failure Explain combines them with curl's code and error text into a
 * Result. Easy owns the handle and the lists, which libcurl uses during the transfer without
 * owning them.
 */
#include "mail/transport/TransportParts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUuid>
#include <cstdlib>
#include <curl/curl.h>
#include <memory>
#include <mutex>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Smtp)
};

void GlobalInit() {
    // Mails can be sent from several threads. call_once makes the others wait until libcurl's
    // global set-up is complete.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A header value with anything beyond ASCII as RFC 2047 encoded words: each at most 75
// characters, so a long subject becomes several, split between characters.
QByteArray EncodedWords(const QString& text) {
    // Control characters count as not plain too: only 0x20 to 0x7e pass unencoded.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return text.toLatin1();
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair stays in one word.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray character = text.mid(i, length).toUtf8();
        // Together with the loop's own step this moves past both halves of a pair.
        i += length - 1;
        // 45 bytes become 60 base64 characters, and with the 10 of "=?UTF-8?B?" and the 2 of "?="
        // a word has 72, below the limit of 75. With 44 bytes collected, a two-byte "ü" would make
        // 46, so the word is closed first and "ü" opens the next one.
        if (chunk.size() + character.size() > 45) {
            words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
            chunk.clear();
        }
        chunk += character;
    }
    if (!chunk.isEmpty())
        words << "=?UTF-8?B?" + chunk.toBase64() + "?=";
    // Readers drop the blank between two neighbouring encoded words, so the text comes back
    // together without a gap.
    return words.join(' ');
}

// Line breaks and other control characters never reach a header: a subject typed with a line
// break must not add headers of its own.
QString OneLine(QString text) {
    // Replaced and not removed, so that words on two lines stay apart: "A", line break, "B"
    // becomes "A B".
    for (QChar& c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    return text.trimmed();
}

// An address as the SMTP envelope takes it.
QByteArray Envelope(const QString& address) {
    return '<' + OneLine(address).toUtf8() + '>';
}

QString HostPort(const Smtp::Account& account) {
    return QStringLiteral("%1:%2").arg(account.host).arg(account.port);
}

// Keeps the server's replies (never what the client sends: that holds the login).
struct Trace {
    // Reported as the server's answer when the sending succeeds.
    QString lastReply;
    QString refusal; // the last reply of 400 or more: after it curl still says QUIT
};

int Debug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    // Server replies arrive as incoming headers. The other types, among them the commands sent,
    // are dropped here.
    if (type != CURLINFO_HEADER_IN)
        return 0;
    auto* trace = static_cast<Trace*>(user);
    // The data has no terminating zero, hence the explicit size, and it may hold more than one
    // line.
    for (const QString& part : QString::fromUtf8(data, qsizetype(size)).split(QLatin1Char('\n'))) {
        const QString line = part.trimmed();
        if (line.isEmpty())
            continue;
        trace->lastReply = line;
        // SMTP replies starting with 4 or 5 are refusals: "550 …" is kept here, "250 …" only as
        // lastReply. Of a refusal in several lines the last one remains.
        if (line.size() >= 3 && (line[0] == QLatin1Char('4') || line[0] == QLatin1Char('5')))
            trace->refusal = line;
    }
    return 0;
}

// Frees what a transfer needs on each way out of CurlSend. The members may still be null then, for
// instance when no handle could be made; libcurl's free functions accept that.
struct Easy {
    CURL* handle = curl_easy_init();
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    ~Easy() {
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
        curl_mime_free(mime);
        curl_easy_cleanup(handle);
    }
};

// For failures found before a connection exists: the reply code stays 0 and the server's text
// empty.
Smtp::Result Failed(Smtp::Failure failure, const QString& message) {
    Smtp::Result result;
    result.failure = failure;
    result.message = message;
    return result;
}

// What went wrong, in the user's words, from curl's code, its error text and the server's reply.
Smtp::Result Explain(CURLcode code, const QString& curlText, long reply, const QString& replyText,
                     const Smtp::Account& account, const Smtp::Message& message) {
    using Smtp::Failure;
    Smtp::Result result;
    result.code = reply;
    result.serverText = replyText;
    // curl does not fill its error buffer for each failure; its general text for the code steps in
    // then.
    const QString detail = curlText.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : curlText;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        result.failure = Failure::Unreachable;
        result.message = Texts::tr("Der Mailserver %1 ist nicht erreichbar (%2).").arg(HostPort(account), detail);
        break;
    // The hint about the port has a reason: on a port with implicit TLS the server waits for the
    // handshake while a STARTTLS client waits for the greeting, so neither side speaks until the
    // time is up.
    case CURLE_OPERATION_TIMEDOUT:
        result.failure = Failure::Unreachable;
        result.message =
            Texts::tr("Der Mailserver %1 hat nicht rechtzeitig geantwortet (%2). Passt die Verschlüsselung "
                      "(STARTTLS oder TLS) zum Port?")
                .arg(HostPort(account), detail);
        break;
    case CURLE_LOGIN_DENIED:
        result.failure = Failure::Login;
        result.message = Texts::tr("Der Mailserver %1 hat die Anmeldung als „%2“ abgelehnt. Prüfen Sie Benutzer und "
                                   "Kennwort unter Einstellungen → E-Mail.")
                             .arg(HostPort(account), account.user);
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        result.failure = Failure::Certificate;
        result.message = Texts::tr("Dem Zertifikat des Mailservers %1 wird nicht vertraut (%2). Für einen eigenen "
                                   "Server nennen Sie dessen CA-Datei unter Einstellungen → E-Mail.")
                             .arg(HostPort(account), detail);
        break;
    // The file was readable when CurlSend checked it, but its content could not be used as a
    // certificate.
    case CURLE_SSL_CACERT_BADFILE:
        result.failure = Failure::Settings;
        result.message = Texts::tr("Die CA-Datei %1 ist kein lesbares Zertifikat (%2).").arg(account.caFile, detail);
        break;
    // Follows from CURLUSESSL_ALL in CurlSend, which makes curl give up when the server offers no
    // STARTTLS.
    case CURLE_USE_SSL_FAILED:
        result.failure = Failure::Tls;
        result.message =
            Texts::tr("Der Mailserver %1 bietet keine verschlüsselte Verbindung (STARTTLS) an.").arg(HostPort(account));
        break;
    case CURLE_SSL_CONNECT_ERROR:
        result.failure = Failure::Tls;
        result.message = Texts::tr("Die verschlüsselte Verbindung zu %1 kam nicht zustande (%2). Passt die "
                                   "Verschlüsselung (STARTTLS oder TLS) zum Port?")
                             .arg(HostPort(account), detail);
        break;
    default:
        // curl names the refused step in its error text ("RCPT failed: 550").
        if (curlText.startsWith(QLatin1String("RCPT"))) {
            result.failure = Failure::Recipient;
            result.message = Texts::tr("Der Mailserver hat den Empfänger %1 abgelehnt.").arg(OneLine(message.to));
        } else if (curlText.startsWith(QLatin1String("MAIL"))) {
            result.failure = Failure::Sender;
            result.message = Texts::tr("Der Mailserver hat den Absender %1 abgelehnt.").arg(OneLine(message.from));
        } else {
            result.failure = Failure::Other;
            result.message = Texts::tr("Die E-Mail wurde nicht gesendet: %1").arg(detail);
        }
    }
    // CurlSend passes the last refusal, so this line is missing when the server never refused
    // anything, as with an unreachable host.
    if (!replyText.isEmpty())
        result.message += QLatin1Char('\n') + Texts::tr("Antwort des Servers: %1").arg(replyText);
    return result;
}

// The date header, in the English names and the numeric zone RFC 5322 asks for.
QByteArray DateHeader() {
    const QDateTime now = QDateTime::currentDateTime();
    // The zone is written as hours times 100 plus minutes. For +05:30 the offset is 330 minutes,
    // so 5 * 100 + 30 = 530, padded to "+0530"; -210 minutes give "-0330". The sign is written
    // apart, which is why the number uses the absolute value.
    const int minutes = now.offsetFromUtc() / 60;
    return "Date: " + QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1() +
           (minutes < 0 ? '-' : '+') +
           QByteArray::number(std::abs(minutes) / 60 * 100 + std::abs(minutes) % 60).rightJustified(4, '0');
}
} // namespace

namespace Smtp {

QString CurlCaPath() {
    // OpenSSL's own variable names another folder where a system keeps them elsewhere.
    if (const QString folder = qEnvironmentVariable("SSL_CERT_DIR"); !folder.isEmpty())
        return folder;
    // The folder of hashed certificate links that Debian's libcurl and OpenSSL read.
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    // The capath field exists only from this age of the structure on. The libcurl loaded at run
    // time may be older than the headers, so the age is checked before the field is read.
    if (info && info->age >= CURLVERSION_SEVENTH && info->capath)
        return QString::fromLocal8Bit(info->capath);
    return QStringLiteral("/etc/ssl/certs");
}

Result CurlSend(const Account& account, const QString& password, const Message& message) {
    // The checks down to the CA file need no network, and each has a message naming the setting or
    // address concerned.
    if (account.host.trimmed().isEmpty())
        return Failed(Failure::Settings, Texts::tr("Es ist kein Mailserver eingestellt (Einstellungen → E-Mail)."));
    if (account.port <= 0 || account.port > 65535)
        return Failed(Failure::Settings, Texts::tr("Der Port %1 des Mailservers ist ungültig.").arg(account.port));
    if (OneLine(message.from).isEmpty())
        return Failed(Failure::Settings,
                      Texts::tr("Es ist keine Absenderadresse eingestellt (Einstellungen → E-Mail)."));
    if (OneLine(message.to).isEmpty())
        return Failed(Failure::Recipient, Texts::tr("Es ist kein Empfänger angegeben."));
    // Both addresses go into the envelope and the headers, so each must be exactly one address.
    if (!IsAddress(message.to))
        return Failed(Failure::Recipient,
                      Texts::tr("„%1“ ist keine E-Mail-Adresse (name@beispiel.at).").arg(OneLine(message.to)));
    if (!IsAddress(message.from))
        return Failed(Failure::Settings,
                      Texts::tr("Die Absenderadresse „%1“ ist keine E-Mail-Adresse.").arg(OneLine(message.from)));
    if (!account.caFile.isEmpty() && !QFileInfo(account.caFile).isReadable())
        return Failed(Failure::Settings, Texts::tr("Die CA-Datei %1 ist nicht lesbar.").arg(account.caFile));
    GlobalInit();
    Easy easy;
    CURL* curl = easy.handle;
    if (!curl)
        return Failed(Failure::Other, Texts::tr("Die E-Mail-Verbindung konnte nicht vorbereitet werden."));

    // An IPv6 address has colons of its own and needs brackets to set it apart from the port:
    // "::1" with port 587 gives "[::1]:587".
    QString host = account.host.trimmed();
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    // smtps encrypts from the first byte; smtp starts in plain text and, for STARTTLS, is upgraded
    // by the option below.
    const QByteArray url = (account.security == Security::Tls ? QByteArray("smtps://") : QByteArray("smtp://")) +
                           host.toUtf8() + ':' + QByteArray::number(account.port);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    // Without this libcurl may use signals for its time-outs, which does not suit a program with
    // several threads; mails are also sent from a worker thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
    // Limits the whole transfer to 300 seconds, attachment included, while the 20 seconds above
    // cover only the connecting.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 300L);
    // ALL makes encryption a condition: if the upgrade fails, the transfer ends before login and
    // mail are sent.
    if (account.security == Security::StartTls)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // Never switched off: a mail with an invoice goes to a server whose identity is proven.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate also bears the name of the host connected to; a
    // valid one for another server is refused.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray caFile = QFile::encodeName(account.caFile);
    const QByteArray caPath = QFile::encodeName(CurlCaPath());
    // The extra file takes the place of curl's bundle; the system's CA folder stays beside it, and
    // OpenSSL trusts what either holds.
    if (!account.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(curl, CURLOPT_CAPATH, caPath.constData());
    const QByteArray user = account.user.toUtf8();
    QByteArray secret = password.toUtf8();
    // Without a user no credentials are set and curl does not try to log in.
    if (!account.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, secret.constData());
    }
    const QByteArray from = Envelope(message.from);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    const QByteArray to = Envelope(message.to);
    easy.recipients = curl_slist_append(easy.recipients, to.constData());
    // libcurl keeps only the pointer to this list, as it does for the headers, so both stay with
    // Easy until the transfer is over.
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, easy.recipients);

    // The address passed IsAddress and has a single @, so the last section is its domain.
    const QByteArray domain = OneLine(message.from).section(QLatin1Char('@'), -1).toUtf8();
    // For a mail curl writes none of these itself; only the MIME headers come from the parts built
    // below. The random UUID gives each mail a Message-ID of its own.
    const QList<QByteArray> headers{
        DateHeader(),
        "From: " + OneLine(message.from).toUtf8(),
        "To: " + OneLine(message.to).toUtf8(),
        "Subject: " + EncodedWords(OneLine(message.subject)),
        "Message-ID: <" + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' +
            (domain.isEmpty() ? QByteArray("brivano.invalid") : domain) + '>',
    };
    for (const QByteArray& header : headers)
        easy.headers = curl_slist_append(easy.headers, header.constData());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, easy.headers);

    easy.mime = curl_mime_init(curl);
    curl_mimepart* text = curl_mime_addpart(easy.mime);
    QByteArray body = message.text.toUtf8();
    // First all line ends become a bare line feed, then each becomes CR LF as mail requires.
    // Without the first step a text that already has CR LF would end up with CR CR LF.
    body.replace("\r\n", "\n").replace('\n', "\r\n");
    curl_mime_data(text, body.constData(), size_t(body.size()));
    curl_mime_type(text, "text/plain; charset=UTF-8");
    // Turns umlauts into ASCII and breaks long lines, so the text also passes servers with limits
    // on either.
    curl_mime_encoder(text, "quoted-printable");
    const QByteArray fileName = message.fileName.toUtf8();
    const QByteArray mimeType =
        message.mimeType.isEmpty() ? QByteArray("application/octet-stream") : message.mimeType.toLatin1();
    // Without an attachment the text stays the only part.
    if (!message.attachment.isEmpty()) {
        curl_mimepart* part = curl_mime_addpart(easy.mime);
        // The size is given because a PDF can contain zero bytes, at which a plain C string would
        // end. libcurl copies the data.
        curl_mime_data(part, message.attachment.constData(), size_t(message.attachment.size()));
        curl_mime_filename(part, fileName.constData());
        curl_mime_type(part, mimeType.constData());
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, easy.mime);

    // Starts out empty, so that Explain can tell when curl wrote no text of its own.
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    Trace trace;
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, Debug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &trace);
    // libcurl calls the debug function only in verbose mode. As Debug takes the output, none of it
    // goes to standard error.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);

    const CURLcode code = curl_easy_perform(curl);
    // The transfer is over, so this UTF-8 copy of the password is overwritten. The caller's string
    // is left alone, as a session needs it for its next mail.
    secret.fill('\0');
    // Stays 0 when the server never replied.
    long reply = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
    if (code == CURLE_OK) {
        Result result;
        result.code = reply;
        result.serverText = trace.lastReply;
        return result;
    }
    // Here the refusal is passed and not the last reply: a closing "221" after a "550" would
    // otherwise hide the reason.
    return Explain(code, QString::fromUtf8(errorBuffer).trimmed(), reply, trace.refusal, account, message);
}

} // namespace Smtp
