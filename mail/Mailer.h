#pragma once

#include "mail/Smtp.h"
#include "settings/TSetting.h"

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

// Sending documents by e-mail: the SMTP settings, the templates per kind of document, the
// password from the secret store (or asked), the mail itself and its journal entry.
namespace Mail {

// The kinds of documents mailed; each has its template and its journal type (group MAIL).
enum class Kind { Invoice, Annulation, Offer, Reminder1, Reminder2, Reminder3 };
inline constexpr int KindCount = 6;
// INVOICE, ANNULATION, OFFER, REMINDER_1 … REMINDER_3: the journal type's code.
QString JournalCode(Kind kind);
// The reminder of a level (1 to 3).
Kind ReminderKind(int level);
// "Rechnung", "Stornorechnung", "Angebot", "1. Mahnstufe" …, in the program's language.
QString KindCaption(Kind kind);

// A template's subject and text with placeholders, as set (or the German defaults).
struct Template {
    QString subject, text;
};
Template TemplateOf(Kind kind);
void SetTemplate(Kind kind, const Template& mailTemplate);

// What the placeholders {nummer}, {datum}, {betrag}, {faellig} and {kunde} stand for.
struct Placeholders {
    QString number, date, amount, dueDate, customer;
};
// The placeholders in the text replaced; unknown ones stay as typed.
QString Fill(const QString& text, const Placeholders& values);
// The placeholders with their meaning, one per line, for tool tips.
QString PlaceholderHelp();

// The SMTP server as set; its password is not among the settings.
Smtp::Account AccountOf();
// The key of the account's password in the secret store.
QString PasswordKey(const Smtp::Account& account);

// Asks the user for the SMTP password, telling why (no store, nothing stored); false when the user
// gave none. The GUI asks in a dialog, the command line reads a line from standard input.
using PasswordAsker = std::function<bool(const QString& reason, QString* password)>;
void SetPasswordAsker(PasswordAsker asker);

// One mail to send: what any document (invoice, annulation, offer, reminder) hands over.
struct Outgoing {
    QString to, subject, text;
    QByteArray attachment;
    QString fileName, mimeType;
    Kind kind = Kind::Invoice;
    QString invoiceId; // the journal entry's invoice; empty for none (an offer)
    bool noted = true; // a journal entry once sent; not for a test mail
};

// A document's mail from the kind's template: subject and text with the placeholders filled, the
// attachment as given (an offer: its PDF bytes, "Angebot_….pdf", "application/pdf"), the journal
// entry for the invoice (none when empty).
Outgoing Compose(Kind kind, const Placeholders& values, const QString& to, const QByteArray& attachment,
                 const QString& fileName, const QString& mimeType, const QString& invoiceId = {});

// The server and its password, read once for any number of mails.
struct Session {
    Smtp::Account account;
    QString password;
};
// Reads the settings and the password: from the secret store, else asked (with the note why).
// False with the reason when the settings are incomplete or no password was given.
bool OpenSession(Session* session, QString* error);
// Hands the mail to the server; runs on any thread (no database, no prompt).
Smtp::Result Transmit(const Session& session, const Outgoing& mail);
// The journal entry of a sent mail, naming the recipient (nothing for one not to be noted).
bool Record(const Outgoing& mail, QString* error);

// The whole send of one document: session, transmission and, on success, the journal entry. False
// with the reason (German: server not reachable, login refused, recipient refused, certificate
// not trusted … with the server's answer); nothing is recorded then.
bool SendDocument(const Outgoing& mail, QString* error);

// Stores the password of the account in the secret store; false with the reason (no store).
bool StorePassword(const Smtp::Account& account, const QString& password, QString* error);

// Sends mails one after the other on a worker thread, so that a window stays responsive; each
// sent mail is recorded on the thread that started the job. Finished carries one result per mail.
class TMailJob : public QObject {
    Q_OBJECT

public:
    explicit TMailJob(QObject* parent = nullptr);
    ~TMailJob() override;

    // Starts sending (the session was opened on this thread); false when a job is running.
    bool Start(const Session& session, std::vector<Outgoing> mails);
    bool IsRunning() const { return running_; }
    // Waits for the end (tests, closing a window).
    void Wait();
    const std::vector<Smtp::Result>& Results() const { return results_; }

signals:
    void Progress(int done, int total);
    void Finished();

private:
    void Sent(int index, const Smtp::Result& result);

    std::vector<Outgoing> mails_;
    std::vector<Smtp::Result> results_;
    class QThread* thread_ = nullptr;
    bool running_ = false;
};

} // namespace Mail

// The SMTP settings and the mail templates.
class TSettingMail : public TSetting {
public:
    using TSetting::TSetting;
    static TSettingMail& GetInstance() { return Instance<TSettingMail>(); }
};
