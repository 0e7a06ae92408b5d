/*
 * Turns a document into a mail, sends it and notes it in the journal. Compose fills the kind's
 * template, OpenSession gathers account and password, Transmit hands one mail to the SMTP layer
 * and Record writes the journal entry; SendDocument runs the last three in that order for a single
 * mail. TMailJob spreads the work over two threads: its worker calls Transmit, while Record runs
 * on the job's own thread through queued calls to Sent. The job takes a session that is already
 * open, because opening one can prompt the user. The password asker is shared by the whole
 * process.
 */
#include "mail/Mailer.h"

#include "database/TDatabase.h"
#include "journal/TJournal.h"
#include "mail/SecretStore.h"

#include <QCoreApplication>
#include <QThread>
#include <array>

namespace {
// Gives the free functions here a tr() in the context "Mail", the same context under which Kinds
// marks its captions.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Mail)
};

// What differs from kind to kind. The caption is kept untranslated, and the two keys point to the
// settings that hold the template.
struct KindKeys {
    const char* journalCode;
    const char* caption;
    const SettingKey* subject;
    const SettingKey* text;
};

const std::array<KindKeys, Mail::KindCount>& Kinds() {
    using namespace SettingKeys;
    // The rows must stand in the order of the enum Kind, since KeysOf uses the enum's value as
    // index: Kind::Offer is 2 and finds the third row. A new kind needs its row at the same place
    // and a higher KindCount.
    static const std::array<KindKeys, Mail::KindCount> kinds{{
        {"INVOICE", QT_TRANSLATE_NOOP("Mail", "Rechnung"), &MailSubjectInvoice, &MailTextInvoice},
        {"ANNULATION", QT_TRANSLATE_NOOP("Mail", "Stornorechnung"), &MailSubjectAnnulation, &MailTextAnnulation},
        {"OFFER", QT_TRANSLATE_NOOP("Mail", "Angebot"), &MailSubjectOffer, &MailTextOffer},
        {"REMINDER_1", QT_TRANSLATE_NOOP("Mail", "1. Mahnstufe"), &MailSubjectReminder1, &MailTextReminder1},
        {"REMINDER_2", QT_TRANSLATE_NOOP("Mail", "2. Mahnstufe"), &MailSubjectReminder2, &MailTextReminder2},
        {"REMINDER_3", QT_TRANSLATE_NOOP("Mail", "3. Mahnstufe"), &MailSubjectReminder3, &MailTextReminder3},
    }};
    return kinds;
}

const KindKeys& KeysOf(Mail::Kind kind) {
    return Kinds()[std::size_t(kind)];
}

Mail::PasswordAsker& Asker() {
    // Built on first use and returned by reference, so that SetPasswordAsker can assign to it.
    // Until then it is empty and AskPassword fails without asking.
    static Mail::PasswordAsker asker;
    return asker;
}

// The password asked, or false with the reason.
bool AskPassword(const QString& reason, QString* password, QString* error) {
    QString typed;
    // No asker, a cancelled prompt and an empty entry all count as no password. The caller's
    // string is written only on success.
    if (Asker() && Asker()(reason, &typed) && !typed.isEmpty()) {
        *password = typed;
        return true;
    }
    if (error)
        *error = reason + QLatin1Char('\n') + Texts::tr("Ohne Kennwort wird keine E-Mail gesendet.");
    return false;
}
} // namespace

namespace Mail {

QString JournalCode(Kind kind) {
    return QString::fromLatin1(KeysOf(kind).journalCode);
}

Kind ReminderKind(int level) {
    // Levels outside 1 to 3 are clamped: 0 gives Reminder1, 5 gives Reminder3.
    return level <= 1 ? Kind::Reminder1 : level == 2 ? Kind::Reminder2 : Kind::Reminder3;
}

QString KindCaption(Kind kind) {
    // Translated at each call and not in the static table, so the caption follows the translator
    // installed at that moment.
    return Texts::tr(KeysOf(kind).caption);
}

Template TemplateOf(Kind kind) {
    TSettingMail& settings = TSettingMail::GetInstance();
    return {settings.ReadText(*KeysOf(kind).subject), settings.ReadText(*KeysOf(kind).text)};
}

void SetTemplate(Kind kind, const Template& mailTemplate) {
    TSettingMail& settings = TSettingMail::GetInstance();
    settings.WriteText(*KeysOf(kind).subject, mailTemplate.subject);
    settings.WriteText(*KeysOf(kind).text, mailTemplate.text);
}

QString Fill(const QString& text, const Placeholders& values) {
    QString filled = text;
    // Each replace changes the string in place and returns it, which lets the calls chain.
    // Matching is case-sensitive: {Nummer} stays as typed.
    filled.replace(QLatin1String("{nummer}"), values.number)
        .replace(QLatin1String("{datum}"), values.date)
        .replace(QLatin1String("{betrag}"), values.amount)
        .replace(QLatin1String("{faellig}"), values.dueDate)
        .replace(QLatin1String("{kunde}"), values.customer);
    return filled;
}

QString PlaceholderHelp() {
    return Texts::tr("Platzhalter:\n{nummer} – Nummer des Dokuments\n{datum} – Datum des Dokuments\n{betrag} – "
                     "Betrag (bei Mahnungen der offene Betrag)\n{faellig} – Fälligkeitsdatum\n{kunde} – Name des "
                     "Kunden");
}

Smtp::Account AccountOf() {
    TSettingMail& settings = TSettingMail::GetInstance();
    Smtp::Account account;
    account.host = settings.ReadText(SettingKeys::SmtpHost).trimmed();
    account.port = settings.ReadInteger(SettingKeys::SmtpPort);
    // A stored text that is none of the three names falls back to STARTTLS and so never to an
    // unencrypted connection.
    if (!Smtp::ParseSecurity(settings.ReadText(SettingKeys::SmtpSecurity), &account.security))
        account.security = Smtp::Security::StartTls;
    account.user = settings.ReadText(SettingKeys::SmtpUser).trimmed();
    account.from = settings.ReadText(SettingKeys::SmtpFrom).trimmed();
    account.caFile = settings.ReadText(SettingKeys::SmtpCaFile).trimmed();
    return account;
}

QString PasswordKey(const Smtp::Account& account) {
    // The port is not part of the key: the password is still found after a change of port, but not
    // after a change of user or host.
    return QStringLiteral("smtp:%1@%2").arg(account.user, account.host);
}

void SetPasswordAsker(PasswordAsker asker) {
    Asker() = std::move(asker);
}

Outgoing Compose(Kind kind, const Placeholders& values, const QString& to, const QByteArray& attachment,
                 const QString& fileName, const QString& mimeType, const QString& invoiceId) {
    const Template mailTemplate = TemplateOf(kind);
    Outgoing mail;
    // Transmit and Record trim the recipient again, as an Outgoing can also be filled without
    // Compose.
    mail.to = to.trimmed();
    mail.subject = Fill(mailTemplate.subject, values);
    mail.text = Fill(mailTemplate.text, values);
    mail.attachment = attachment;
    mail.fileName = fileName;
    mail.mimeType = mimeType;
    mail.kind = kind;
    mail.invoiceId = invoiceId;
    return mail;
}

bool OpenSession(Session* session, QString* error) {
    session->account = AccountOf();
    // A session used a second time must not keep the password of the account before.
    session->password.clear();
    const Smtp::Account& account = session->account;
    if (account.host.isEmpty() || account.from.isEmpty()) {
        if (error)
            *error = Texts::tr("Der Mailserver und die Absenderadresse sind noch nicht eingestellt (Einstellungen → "
                               "E-Mail).");
        return false;
    }
    // Without a user there is no login, so neither the store nor the user is asked and the
    // password stays empty.
    if (account.user.isEmpty())
        return true;
    QString password, storeError;
    switch (SecretStore().Read(PasswordKey(account), &password, &storeError)) {
    case ISecretStore::Status::Found:
        // An empty stored password is treated like a missing one: the case falls through to the
        // prompt.
        if (!password.isEmpty()) {
            session->password = password;
            return true;
        }
        [[fallthrough]];
    case ISecretStore::Status::Missing:
        return AskPassword(
            Texts::tr("Für %1 auf %2 ist kein Kennwort im Schlüsselbund gespeichert.").arg(account.user, account.host),
            &session->password, error);
    case ISecretStore::Status::Unavailable:
    case ISecretStore::Status::Failed:
        break;
    }
    // The store could not be used, so its own reason comes first in the prompt, followed by the
    // note that the password is asked at each sending.
    return AskPassword(storeError + QLatin1Char(' ') +
                           Texts::tr("Das Kennwort für %1 auf %2 wird daher bei jedem Versand abgefragt.")
                               .arg(account.user, account.host),
                       &session->password, error);
}

Smtp::Result Transmit(const Session& session, const Outgoing& mail) {
    Smtp::Message message;
    // The sender comes from the session's account; an Outgoing carries none.
    message.from = session.account.from;
    message.to = mail.to.trimmed();
    message.subject = mail.subject;
    message.text = mail.text;
    message.attachment = mail.attachment;
    message.fileName = mail.fileName;
    message.mimeType = mail.mimeType;
    return Smtp::Send(session.account, session.password, message);
}

bool Record(const Outgoing& mail, QString* error) {
    // A mail not to be noted counts as recorded, so callers need no case of their own for it.
    if (!mail.noted)
        return true;
    const QString note = mail.fileName.isEmpty()
                             ? Texts::tr("E-Mail an %1").arg(mail.to.trimmed())
                             : Texts::tr("E-Mail an %1 mit %2").arg(mail.to.trimmed(), mail.fileName);
    QString journalError;
    if (TJournal::WriteEntry(TDatabase::GetInstance().Handle(), mail.invoiceId, QStringLiteral("MAIL"),
                             JournalCode(mail.kind), note, nullptr))
        return true;
    // At this point the mail is already out. The text says so, because the false that SendDocument
    // passes on can also mean that nothing was sent.
    if (error)
        *error = Texts::tr("Die E-Mail wurde gesendet, aber nicht im Journal vermerkt.");
    return false;
}

bool SendDocument(const Outgoing& mail, QString* error) {
    Session session;
    if (!OpenSession(&session, error))
        return false;
    const Smtp::Result result = Transmit(session, mail);
    if (!result.Ok()) {
        if (error)
            *error = result.message;
        return false;
    }
    // Reached only after the server took the mail, so a failed sending leaves no journal entry.
    return Record(mail, error);
}

bool StorePassword(const Smtp::Account& account, const QString& password, QString* error) {
    if (account.host.isEmpty() || account.user.isEmpty()) {
        if (error)
            *error = Texts::tr("Tragen Sie zuerst Mailserver und Benutzer ein.");
        return false;
    }
    const QString key = PasswordKey(account);
    // An empty password means removal. Missing is a success here too, since the entry is gone
    // either way.
    if (password.isEmpty()) {
        const ISecretStore::Status status = SecretStore().Remove(key, error);
        return status == ISecretStore::Status::Found || status == ISecretStore::Status::Missing;
    }
    // The store reports a successful write as Found.
    return SecretStore().Write(key, password, error) == ISecretStore::Status::Found;
}

TMailJob::TMailJob(QObject* parent)
    : QObject(parent) {}

TMailJob::~TMailJob() {
    // The worker posts its results to this object, so it has to end before the object goes.
    Wait();
}

bool TMailJob::Start(const Session& session, std::vector<Outgoing> mails) {
    if (running_)
        return false;
    running_ = true;
    mails_ = std::move(mails);
    // One default result per mail, so that Sent can write by index. A default result already reads
    // as Ok, so the results count only once Finished has come.
    results_.assign(mails_.size(), Smtp::Result());
    // With no mails no Sent would ever arrive to end the job. Finished is therefore emitted within
    // Start, before it returns.
    if (mails_.empty()) {
        running_ = false;
        emit Finished();
        return true;
    }
    // The worker gets its own copies of session and mails, while Sent reads mails_ on the job's
    // thread.
    thread_ = QThread::create([this, session, mails = mails_] {
        for (std::size_t i = 0; i < mails.size(); ++i) {
            const Smtp::Result result = Transmit(session, mails[i]);
            // Queued to the thread this object lives in, where Sent may use the database. The
            // calls arrive in the order of the mails.
            QMetaObject::invokeMethod(
                this, [this, i, result] { Sent(int(i), result); }, Qt::QueuedConnection);
        }
    });
    thread_->start();
    return true;
}

void TMailJob::Wait() {
    if (!thread_)
        return;
    // Once the thread has ended, its calls to Sent may still sit in the event queue. They are
    // delivered here, and the last of them deletes the thread, so Wait belongs on the job's own
    // thread.
    thread_->wait();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void TMailJob::Sent(int index, const Smtp::Result& result) {
    Smtp::Result recorded = result;
    QString error;
    // A failed journal entry changes only the message: the mail did go out, so Ok() stays true.
    if (result.Ok() && !Record(mails_[std::size_t(index)], &error))
        recorded.message = error;
    results_[std::size_t(index)] = recorded;
    emit Progress(index + 1, int(mails_.size()));
    // Only the last mail's call goes on to end the job: with 3 mails that is index 2.
    if (index + 1 < int(mails_.size()))
        return;
    // The last call is posted before the worker function returns, so the thread may still be
    // running and must end before it is deleted.
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    // Cleared before Finished, so that a slot of that signal can start the next job.
    running_ = false;
    emit Finished();
}

} // namespace Mail
