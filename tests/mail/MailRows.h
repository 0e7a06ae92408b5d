#pragma once

#include "mail/Mailer.h"
#include "mail/SecretStore.h"
#include "tests/mail/SmtpTestServer.h"
#include "tests/output/PrintoutRows.h"

#include <QMap>

// What the mail tests share: a secret store of their own, the settings of the test server and
// the billing rows with the addresses and fields an e-invoice needs.

// A secret store of the test's own: what it holds, or no store at all.
class FakeStore : public ISecretStore {
public:
    FakeStore() { SetSecretStore(this); }
    ~FakeStore() override { SetSecretStore(nullptr); }

    QMap<QString, QString> secrets;
    bool available = true;

    Status Read(const QString& key, QString* secret, QString* error) override {
        if (!available)
            return Unavailable(error);
        if (!secrets.contains(key))
            return Status::Missing;
        *secret = secrets.value(key);
        return Status::Found;
    }
    Status Write(const QString& key, const QString& secret, QString* error) override {
        if (!available)
            return Unavailable(error);
        secrets.insert(key, secret);
        return Status::Found;
    }
    Status Remove(const QString& key, QString* error) override {
        if (!available)
            return Unavailable(error);
        return secrets.remove(key) ? Status::Found : Status::Missing;
    }

private:
    static Status Unavailable(QString* error) {
        *error = QStringLiteral("Kein Schlüsselbund verfügbar (Test).");
        return Status::Unavailable;
    }
};

inline qlonglong MailEntries() {
    return Value(QStringLiteral("SELECT count(*) FROM DATA_JOURNAL JOIN SYSTEM_JOURNALTYPE USING (JOURNALTYPE_ID) "
                                "JOIN SYSTEM_JOURNALGROUP USING (JOURNALGROUP_ID) WHERE JOURNALGROUP_CODE = 'MAIL'"))
        .toLongLong();
}

inline QString LastMailNote() {
    return Value(QStringLiteral("SELECT JOURNALTYPE_CODE || ': ' || JOURNAL_NOTE FROM DATA_JOURNAL JOIN "
                                "SYSTEM_JOURNALTYPE USING (JOURNALTYPE_ID) JOIN SYSTEM_JOURNALGROUP USING "
                                "(JOURNALGROUP_ID) WHERE JOURNALGROUP_CODE = 'MAIL' ORDER BY JOURNAL_DATE DESC, "
                                "DATA_JOURNAL.rowid DESC LIMIT 1"))
        .toString();
}

// The SMTP settings of the test server (port and CA file may be another's).
inline void UseMailServer(int port, const QString& caFile) {
    TSettingMail& settings = TSettingMail::GetInstance();
    settings.WriteText(SettingKeys::SmtpHost, QStringLiteral("127.0.0.1"));
    settings.WriteInteger(SettingKeys::SmtpPort, port);
    settings.WriteText(SettingKeys::SmtpSecurity, QStringLiteral("starttls"));
    settings.WriteText(SettingKeys::SmtpUser, SmtpTestServer::User);
    settings.WriteText(SettingKeys::SmtpFrom, QStringLiteral("rechnung@muster.example"));
    settings.WriteText(SettingKeys::SmtpCaFile, caFile);
}

// The billing rows with what XRechnung asks of the seller and the buyer; customer A takes its
// e-invoices at an address of its own, as XRechnung (CII). The concluded invoice I1 of customer A.
inline bool AddMailRows() {
    return Exec(QStringLiteral(
               "UPDATE USER_COMPANY SET COMPANY_EMAIL = 'office@muster.example';"
               "UPDATE DATA_CUSTOMER SET CUSTOMER_EMAIL = 'office@kunde.example', CUSTOMER_EINVOICE_EMAIL = "
               "'rechnung@kunde.example', CUSTOMER_EINVOICE_FORMAT = 'xrechnung-cii' WHERE CUSTOMER_ID = 'A'")) &&
           !MakeInvoice(QStringLiteral("I1"), 14, 0, true).isEmpty();
}
