#include "cli/CliSupport.h"
#include "cli/CliUser.h"
#include "database/Columns.h"

#include "core/Keys.h"
#include "customers/TAccounts.h"
#include "customers/TCompanies.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {
int CompanyUsage(CliContext& context) {
    return Refuse(context, QStringLiteral("Aufruf: brivano-cli [-config DATEI] company list | company add NAME "
                                          "[--street S] [--address A] [--zip Z] [--city C] [--country ISO2] "
                                          "[--uid UID] [--tax-number N] [--legal-form F] [--seat S] "
                                          "[--register-court G] [--register-number N] [--contact K] [--email E] "
                                          "[--phone P] [--website W] [--user NAME] | company set FIRMA [--name NAME] "
                                          "[dieselben Angaben]"));
}

int AccountUsage(CliContext& context) {
    return Refuse(context,
                  QStringLiteral("Aufruf: brivano-cli [-config DATEI] account add FIRMA --iban IBAN [--bic BIC] "
                                 "[--bank NAME] [--default] [--user NAME]"));
}

int ListCompanies(CliContext& context) {
    if (context.words.size() != 2)
        return CompanyUsage(context);
    if (!ConnectDatabase(context))
        return ExitUsage;
    RowSet& rows = TCompanies::GetInstance().ClientDataSet();
    const QStringList columns{"COMPANY_ID",    "COMPANY_ACRONYM",  "COMPANY_STREET",   "COMPANY_ZIPCODE",
                              "COMPANY_CITY",  "COUNTRY_CODEISO2", "COMPANY_UID",      "COMPANY_EMAIL",
                              "COMPANY_PHONE", "COMPANY_ACTIVE",   "COMPANY_ISDEFAULT"};
    PrintTable(context, rows, columns);
    return ExitOk;
}

QString FindCompany(const QString& key, QString* reason);

// The options that write a company's columns, for add and set alike.
const QMap<QString, QString>& CompanyColumns() {
    static const QMap<QString, QString> columns{{"--street", "COMPANY_STREET"},
                                                {"--address", "COMPANY_ADDRESS"},
                                                {"--zip", "COMPANY_ZIPCODE"},
                                                {"--city", "COMPANY_CITY"},
                                                {"--uid", "COMPANY_UID"},
                                                {"--tax-number", "COMPANY_TAXNUMBER"},
                                                {"--legal-form", "COMPANY_LEGALFORM"},
                                                {"--seat", "COMPANY_PRINCIPALOFFICE"},
                                                {"--register-court", "COMPANY_REGISTER_COURT"},
                                                {"--register-number", "COMPANY_REGISTER_NUMBER"},
                                                {"--contact", "COMPANY_CONTACT"},
                                                {"--email", "COMPANY_EMAIL"},
                                                {"--phone", "COMPANY_PHONE"},
                                                {"--website", "COMPANY_WEBSITE"}};
    return columns;
}

// Writes a new company (key empty) or the one the key names, with the options given.
int WriteCompany(CliContext& context, const QString& key) {
    const bool adding = key.isEmpty();
    CliArguments arguments;
    QStringList options = QStringList(CompanyColumns().keys()) << "--country"
                                                               << "--user";
    if (!adding)
        options << "--name";
    if (!ParseArguments(context.words, adding ? 2 : 3, options, {}, &arguments) ||
        arguments.positional.size() != (adding ? 1 : 0))
        return CompanyUsage(context);
    const QString name = adding ? arguments.positional.first().trimmed()
                                : arguments.values.value("--name", QStringLiteral("-")).trimmed();
    if (name.isEmpty())
        return Refuse(context, QStringLiteral("Der Firmenname darf nicht leer sein."));
    QString country;
    if (const int refused = ConnectForAddress(context, arguments, &country))
        return refused;
    QString error;
    const QString author = CliUserId(arguments.values.value("--user"), &error);
    if (author.isEmpty() && (adding || arguments.values.contains("--user")))
        return Refuse(context, error);

    TCompanies& companies = TCompanies::GetInstance();
    RowSet& rows = companies.ClientDataSet();
    QString id;
    if (adding) {
        companies.AppendRecord();
        id = rows.AsString("COMPANY_ID");
        rows.SetValue("COMPANY_ACRONYM", name);
        // Nobody logs in here: the author is the tool's user, not the module's logged-in one.
        rows.SetValue("AUTHENTICATION_ID", author);
    } else {
        id = FindCompany(key, &error);
        if (id.isEmpty() || !rows.Locate(USER_COMPANY::COMPANY_ID, id))
            return Refuse(context, error);
        companies.EditCurrent();
        if (arguments.values.contains("--name"))
            rows.SetValue("COMPANY_ACRONYM", name);
    }
    if (!country.isEmpty())
        rows.SetValue("COUNTRY_CODEISO2", country);
    for (auto it = CompanyColumns().begin(); it != CompanyColumns().end(); ++it)
        if (arguments.values.contains(it.key()))
            rows.SetValue(it.value(), arguments.values.value(it.key()));
    if (!companies.ExecuteSave())
        return Refuse(context, QStringLiteral("Die Firma wurde nicht gespeichert."));
    context.out << "COMPANY_ID=" << id << Qt::endl;
    return ExitOk;
}

// The IBAN without blanks in upper case, or empty when its form or check digits are wrong
// (ISO 13616: country code, two check digits, up to 30 letters or digits; ISO 7064 mod 97-10).
QString NormalIban(const QString& typed, QString* reason) {
    QString iban = typed;
    iban.remove(QRegularExpression(QStringLiteral("\\s")));
    iban = iban.toUpper();
    if (!QRegularExpression(QStringLiteral("^[A-Z]{2}[0-9]{2}[A-Z0-9]{11,30}$")).match(iban).hasMatch()) {
        *reason = QStringLiteral("Ungültige IBAN: %1 (erwartet werden Ländercode, zwei Prüfziffern und 11 bis 30 "
                                 "Buchstaben oder Ziffern)")
                      .arg(typed);
        return {};
    }
    const QString rearranged = iban.mid(4) + iban.left(4);
    int remainder = 0;
    for (const QChar c : rearranged) {
        const int value = c.isDigit() ? c.digitValue() : c.unicode() - u'A' + 10;
        remainder = (value >= 10 ? remainder * 100 : remainder * 10) + value;
        remainder %= 97;
    }
    if (remainder != 1) {
        *reason = QStringLiteral("Ungültige IBAN: %1 (die Prüfziffern stimmen nicht)").arg(typed);
        return {};
    }
    return iban;
}

// The company with that identifier or, failing that, exactly that name; empty with a reason when
// there is none or the name is not unique.
QString FindCompany(const QString& key, QString* reason) {
    RowSet& rows = TCompanies::GetInstance().ClientDataSet();
    QStringList byName;
    for (bool more = rows.First(); more; more = rows.Next()) {
        if (rows.AsString("COMPANY_ID").compare(key, Qt::CaseInsensitive) == 0)
            return rows.AsString("COMPANY_ID");
        if (rows.AsString("COMPANY_ACRONYM") == key)
            byName << rows.AsString("COMPANY_ID");
    }
    if (byName.size() == 1)
        return byName.first();
    *reason =
        byName.isEmpty()
            ? QStringLiteral("Firma nicht gefunden: %1").arg(key)
            : QStringLiteral("Mehrere Firmen heißen %1; bitte die Kennung angeben: %2").arg(key, byName.join(", "));
    return {};
}

int AddAccount(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--iban", "--bic", "--bank", "--user"}, {"--default"}, &arguments) ||
        arguments.positional.size() != 1 || !arguments.values.contains("--iban"))
        return AccountUsage(context);
    const QString company = arguments.positional.first().trimmed();
    if (company.isEmpty())
        return Refuse(context, QStringLiteral("Die Firma darf nicht leer sein."));
    QString error;
    const QString iban = NormalIban(arguments.values.value("--iban"), &error);
    if (iban.isEmpty())
        return Refuse(context, error);
    if (!ConnectDatabase(context))
        return ExitUsage;
    // Accounts carry no author; a named user is still checked, so that a typing error shows.
    if (arguments.values.contains("--user") && CliUserId(arguments.values.value("--user"), &error).isEmpty())
        return Refuse(context, error);
    const QString companyId = FindCompany(company, &error);
    if (companyId.isEmpty())
        return Refuse(context, error);

    TAccounts& accounts = TAccounts::GetInstance();
    accounts.AppendRecord();
    RowSet& rows = accounts.ClientDataSet();
    const QString id = rows.AsString("ACCOUNT_ID");
    rows.SetValue("COMPANY_ID", companyId);
    rows.SetValue("ACCOUNT_IBAN", iban);
    if (arguments.values.contains("--bic"))
        rows.SetValue("ACCOUNT_BIC", arguments.values.value("--bic").toUpper());
    if (arguments.values.contains("--bank"))
        rows.SetValue("ACCOUNT_BANKNAME", arguments.values.value("--bank"));
    if (arguments.switches.contains("--default"))
        rows.SetValue("ACCOUNT_ISDEFAULT", 1);
    if (!accounts.ExecuteSave())
        return Refuse(context, QStringLiteral("Das Konto wurde nicht gespeichert."));
    accounts.RefreshData(false);
    rows.Locate("ACCOUNT_ID", id);
    context.out << "ACCOUNT_ID=" << id << '\n'
                << "COMPANY_ID=" << companyId << '\n'
                << "ACCOUNT_IBAN=" << iban << '\n'
                << "ACCOUNT_ISDEFAULT=" << rows.AsString("ACCOUNT_ISDEFAULT") << Qt::endl;
    return ExitOk;
}
} // namespace

int RunCompanyCommand(CliContext& context) {
    const QStringList& words = context.words;
    if (words.size() >= 2 && words[1] == QLatin1String("list"))
        return ListCompanies(context);
    if (words.size() >= 2 && words[1] == QLatin1String("add"))
        return WriteCompany(context, QString());
    if (words.size() >= 3 && words[1] == QLatin1String("set"))
        return WriteCompany(context, words[2]);
    return CompanyUsage(context);
}

int RunAccountCommand(CliContext& context) {
    const QStringList& words = context.words;
    if (words.size() >= 2 && words[1] == QLatin1String("add"))
        return AddAccount(context);
    return AccountUsage(context);
}
