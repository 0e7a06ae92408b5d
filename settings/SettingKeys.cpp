#include "settings/SettingKeys.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QVariant Empty() {
    return QString();
}
QVariant True() {
    return true;
}
QVariant Zero() {
    return 0;
}
QVariant ZeroDays() {
    return 0.0;
}
QVariant Localhost() {
    return QStringLiteral("localhost");
}
QVariant Port() {
    return 3050;
}
QVariant German() {
    return QStringLiteral("DE");
}
QVariant DefaultDatabaseFile() {
    return UserDataFolder() + QStringLiteral("/Database/BRIVANO.db3");
}
QVariant DefaultBackupFolder() {
    return UserDataFolder() + QStringLiteral("/Backup/");
}
// Any fixed 20-character key works as long as reads and writes use the same one; kept as a
// setting so that a deployment can choose its own.
QVariant DefaultScrambleKey() {
    return QStringLiteral("q7Vx2LmR9tBz4KcW8nHd");
}
// The password the setup page proposes for the first administrator.
QVariant AdministratorPassword() {
    return QStringLiteral("kestrila");
}
QVariant DefaultUpdateURL() {
    return QStringLiteral("https://update.olvesk.at/brivano/Brivano.INF");
}
// The public half of the publisher's Ed25519 key (base64): update information files and packages
// are accepted only when signed with its secret half, which never leaves the publisher.
QVariant DefaultUpdatePublicKey() {
    return QStringLiteral("qXHsx1u+jYAoeiD+YXJnLX0uPhGGKWI40T1jQSzein0=");
}
QVariant DefaultStatusReportURL() {
    return QStringLiteral("https://update.olvesk.at/brivano/status.php");
}
QVariant SubmissionPort() {
    return 587;
}
QVariant StartTls() {
    return QStringLiteral("starttls");
}
// The mail templates a new installation starts with; {nummer}, {datum}, {betrag}, {faellig} and
// {kunde} are filled in when a mail is made.
QVariant InvoiceSubject() {
    return QStringLiteral("Rechnung {nummer}");
}
QVariant InvoiceText() {
    return QStringLiteral("Sehr geehrte Damen und Herren,\n\nanbei erhalten Sie unsere Rechnung {nummer} vom {datum} "
                          "über {betrag}, zahlbar bis {faellig}.\n\nMit freundlichen Grüßen");
}
QVariant AnnulationSubject() {
    return QStringLiteral("Stornorechnung {nummer}");
}
QVariant AnnulationText() {
    return QStringLiteral("Sehr geehrte Damen und Herren,\n\nanbei erhalten Sie die Stornorechnung {nummer} vom "
                          "{datum} über {betrag}.\n\nMit freundlichen Grüßen");
}
QVariant OfferSubject() {
    return QStringLiteral("Angebot {nummer}");
}
QVariant OfferText() {
    return QStringLiteral("Sehr geehrte Damen und Herren,\n\nanbei erhalten Sie unser Angebot {nummer} vom {datum} "
                          "über {betrag}.\n\nMit freundlichen Grüßen");
}
QVariant Reminder1Subject() {
    return QStringLiteral("Zahlungserinnerung zur Rechnung {nummer}");
}
QVariant Reminder1Text() {
    return QStringLiteral("Sehr geehrte Damen und Herren,\n\nunsere Rechnung {nummer} vom {datum} war am {faellig} "
                          "fällig. Sicher ist Ihnen die Zahlung nur entgangen: Bitte überweisen Sie den offenen "
                          "Betrag von {betrag}.\n\nMit freundlichen Grüßen");
}
QVariant Reminder2Subject() {
    return QStringLiteral("2. Mahnung zur Rechnung {nummer}");
}
QVariant Reminder2Text() {
    return QStringLiteral("Sehr geehrte Damen und Herren,\n\nauf unsere Zahlungserinnerung zur Rechnung {nummer} vom "
                          "{datum}, fällig am {faellig}, haben wir keine Zahlung erhalten. Bitte überweisen Sie den "
                          "offenen Betrag von {betrag} umgehend.\n\nMit freundlichen Grüßen");
}
QVariant Reminder3Subject() {
    return QStringLiteral("3. Mahnung zur Rechnung {nummer}");
}
QVariant Reminder3Text() {
    return QStringLiteral("Sehr geehrte Damen und Herren,\n\ndie Rechnung {nummer} vom {datum}, fällig am {faellig}, "
                          "ist trotz zweier Mahnungen offen. Bitte überweisen Sie den offenen Betrag von {betrag} "
                          "binnen sieben Tagen; danach übergeben wir die Forderung ohne weitere Nachricht."
                          "\n\nMit freundlichen Grüßen");
}
} // namespace

namespace SettingKeys {
const SettingKey AutologinEnabled{"AutologinEnabled", SettingType::Boolean, True};
const SettingKey AutologinUsername{"AutologinUsername", SettingType::WideText, Empty};
const SettingKey AutologinPassword{"AutologinPassword", SettingType::ScrambledText, Empty};
const SettingKey InitialUsername{"InitialUsername", SettingType::WideText, Empty};
const SettingKey DefaultAdministratorPassword{"DefaultAdministratorPassword", SettingType::WideText,
                                              AdministratorPassword};
const SettingKey CustomStateColorsEffort{"CustomStateColorsEffort", SettingType::WideText, Empty};
const SettingKey CustomStateColorsInvoice{"CustomStateColorsInvoice", SettingType::WideText, Empty};
const SettingKey DatabaseFilename{"DatabaseFilename", SettingType::WideText, DefaultDatabaseFile};
const SettingKey DatabaseHostname{"DatabaseHostname", SettingType::WideText, Localhost};
const SettingKey DatabaseInstance{"DatabaseInstance", SettingType::WideText, Empty};
const SettingKey DatabaseUsername{"DatabaseUsername", SettingType::WideText, Empty};
const SettingKey DatabasePassword{"DatabasePassword", SettingType::ScrambledText, Empty};
const SettingKey DatabasePort{"DatabasePort", SettingType::Integer, Port};
const SettingKey DatabaseDriverName{"DatabaseDriverName", SettingType::WideText, Empty};
const SettingKey FileDatabaseBackup{"FileDatabaseBackup", SettingType::WideText, Empty};
const SettingKey PathDatabaseBackup{"PathDatabaseBackup", SettingType::WideText, DefaultBackupFolder};
const SettingKey SetupTimestamp{"SetupTimestamp", SettingType::DateTime, ZeroDays};
const SettingKey SetupProgress{"SetupProgress", SettingType::Integer, Zero};
const SettingKey LanguageCode{"LanguageCode", SettingType::WideText, German};
const SettingKey ScrambleKey{"ScrambleKey", SettingType::NarrowText, DefaultScrambleKey};
const SettingKey StatusReportURL{"StatusReportURL", SettingType::WideText, DefaultStatusReportURL};
const SettingKey UpdateURL{"UpdateURL", SettingType::WideText, DefaultUpdateURL};
const SettingKey UpdateOnStartup{"UpdateOnStartup", SettingType::Boolean, True};
const SettingKey UpdatePublicKey{"UpdatePublicKey", SettingType::WideText, DefaultUpdatePublicKey};
const SettingKey SmtpHost{"SmtpHost", SettingType::WideText, Empty};
const SettingKey SmtpPort{"SmtpPort", SettingType::Integer, SubmissionPort};
const SettingKey SmtpSecurity{"SmtpSecurity", SettingType::WideText, StartTls};
const SettingKey SmtpUser{"SmtpUser", SettingType::WideText, Empty};
const SettingKey SmtpFrom{"SmtpFrom", SettingType::WideText, Empty};
const SettingKey SmtpCaFile{"SmtpCaFile", SettingType::WideText, Empty};
const SettingKey MailSubjectInvoice{"MailSubjectInvoice", SettingType::WideText, InvoiceSubject};
const SettingKey MailTextInvoice{"MailTextInvoice", SettingType::WideText, InvoiceText};
const SettingKey MailSubjectAnnulation{"MailSubjectAnnulation", SettingType::WideText, AnnulationSubject};
const SettingKey MailTextAnnulation{"MailTextAnnulation", SettingType::WideText, AnnulationText};
const SettingKey MailSubjectOffer{"MailSubjectOffer", SettingType::WideText, OfferSubject};
const SettingKey MailTextOffer{"MailTextOffer", SettingType::WideText, OfferText};
const SettingKey MailSubjectReminder1{"MailSubjectReminder1", SettingType::WideText, Reminder1Subject};
const SettingKey MailTextReminder1{"MailTextReminder1", SettingType::WideText, Reminder1Text};
const SettingKey MailSubjectReminder2{"MailSubjectReminder2", SettingType::WideText, Reminder2Subject};
const SettingKey MailTextReminder2{"MailTextReminder2", SettingType::WideText, Reminder2Text};
const SettingKey MailSubjectReminder3{"MailSubjectReminder3", SettingType::WideText, Reminder3Subject};
const SettingKey MailTextReminder3{"MailTextReminder3", SettingType::WideText, Reminder3Text};
} // namespace SettingKeys

const QList<const SettingKey*>& AllSettingKeys() {
    using namespace SettingKeys;
    static const QList<const SettingKey*> keys{&AutologinEnabled,
                                               &AutologinUsername,
                                               &AutologinPassword,
                                               &InitialUsername,
                                               &DefaultAdministratorPassword,
                                               &CustomStateColorsEffort,
                                               &CustomStateColorsInvoice,
                                               &DatabaseFilename,
                                               &DatabaseHostname,
                                               &DatabaseInstance,
                                               &DatabaseUsername,
                                               &DatabasePassword,
                                               &DatabasePort,
                                               &DatabaseDriverName,
                                               &FileDatabaseBackup,
                                               &PathDatabaseBackup,
                                               &SetupTimestamp,
                                               &SetupProgress,
                                               &LanguageCode,
                                               &ScrambleKey,
                                               &StatusReportURL,
                                               &UpdateURL,
                                               &UpdateOnStartup,
                                               &UpdatePublicKey,
                                               &SmtpHost,
                                               &SmtpPort,
                                               &SmtpSecurity,
                                               &SmtpUser,
                                               &SmtpFrom,
                                               &SmtpCaFile,
                                               &MailSubjectInvoice,
                                               &MailTextInvoice,
                                               &MailSubjectAnnulation,
                                               &MailTextAnnulation,
                                               &MailSubjectOffer,
                                               &MailTextOffer,
                                               &MailSubjectReminder1,
                                               &MailTextReminder1,
                                               &MailSubjectReminder2,
                                               &MailTextReminder2,
                                               &MailSubjectReminder3,
                                               &MailTextReminder3};
    return keys;
}

const SettingKey* FindSettingKey(const QString& name) {
    for (const SettingKey* key : AllSettingKeys())
        if (key->Name() == name)
            return key;
    return nullptr;
}

QString UserDataFolder() {
    // Independent of the application name so that every tool of the suite finds the same files.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/Olvesk/BRIVANO"));
}
