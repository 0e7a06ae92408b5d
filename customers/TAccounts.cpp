#include "customers/TAccounts.h"

#include "core/Keys.h"
#include "customers/PrintFields.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"

#include <QAction>
#include <QSet>

namespace {
const QString Id = USER_ACCOUNT::ACCOUNT_ID;
const QString Bankname = USER_ACCOUNT::ACCOUNT_BANKNAME;
const QString IsDefault = USER_ACCOUNT::ACCOUNT_ISDEFAULT;
const QString Company = USER_COMPANY::COMPANY_ID;
const QString Printable = QStringLiteral("ACCOUNT_PRINTABLE");

// Whether the database holds an account of the company.
bool HasStoredAccount(sqlite3* db, const QString& companyId) {
    return QueryValue(db, QStringLiteral("SELECT 1 FROM USER_ACCOUNT WHERE COMPANY_ID = :ID"),
                      {{QStringLiteral("ID"), companyId}})
        .isValid();
}
} // namespace

TAccounts& TAccounts::GetInstance() {
    static TAccounts* instance = new TAccounts; // lives until the process ends
    return *instance;
}

TAccounts::TAccounts()
    : TDataModuleBase(nullptr, false, Id, Bankname) {
    setObjectName(QStringLiteral("Accounts"));
    Provider().SelectSql = QStringLiteral("SELECT \n"
                                          "USER_ACCOUNT.*,\n"
                                          "USER_COMPANY.COMPANY_ACRONYM\n"
                                          "FROM USER_ACCOUNT\n"
                                          "JOIN USER_COMPANY ON USER_COMPANY.COMPANY_ID = USER_ACCOUNT.COMPANY_ID");
    Provider().UpdateTable = QStringLiteral("USER_ACCOUNT");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(Id, FieldType::String, 36).AsKey());
    rows.AddField(FieldDef::Of(Bankname, FieldType::String, 255).WithLabel(tr("Bank")));
    rows.AddField(FieldDef::Of(USER_ACCOUNT::ACCOUNT_BIC, FieldType::String, 11).WithLabel(tr("BIC")));
    rows.AddField(FieldDef::Of(USER_ACCOUNT::ACCOUNT_IBAN, FieldType::String, 34).WithLabel(tr("IBAN")));
    rows.AddField(FieldDef::Of(USER_ACCOUNT::ACCOUNT_ACTIVE, FieldType::Integer).AsRequired().WithLabel(tr("Aktiv")));
    rows.AddField(FieldDef::Of(IsDefault, FieldType::Integer).AsRequired().WithLabel(tr("Standard")));
    rows.AddField(FieldDef::Of(Company, FieldType::String, 36).AsRequired().WithLabel(tr("Kontoinhaber, Firma")));
    rows.AddField(
        FieldDef::Of(USER_COMPANY::COMPANY_ACRONYM, FieldType::String, 250).AsLookup().WithLabel(tr("Firma")));
    rows.AddField(FieldDef::Of(Printable, FieldType::String, 1023).AsCalculated());
    rows.SetCalcHandler([](const RowRef& row, CalcValues& calculated) {
        calculated.Set(Printable, PrintedText([&row](const QString& name) { return row.AsString(name); }));
    });
    connect(&rows, &RowSet::NewRecord, this, &TAccounts::SetDefaults);
    connect(&rows, &RowSet::DataChanged, this, &TAccounts::UpdateActions);
    connect(&rows, &RowSet::StateChanged, this, &TAccounts::UpdateActions);
    // The default account is the company's: marking one clears the company's others.
    KeepOneDefault(IsDefault, Company);
    CompleteConstruction();
}

void TAccounts::SetDefaults() {
    RowSet& rows = ClientDataSet();
    const bool first = rows.RecordCount() == 0;
    rows.SetValue(Id, NewGuid());
    rows.SetValue(USER_ACCOUNT::ACCOUNT_ACTIVE, 1);
    rows.SetValue(IsDefault, first ? 1 : 0);
}

bool TAccounts::BeforeApply() {
    // The company is chosen after the row was added, so whether an account is its company's first
    // is only known now. Such an account becomes the company's default; an explicit mark stays.
    RowSet& rows = ClientDataSet();
    const int company = rows.FieldIndex(Company);
    const int flag = rows.FieldIndex(IsDefault);
    const int key = rows.FieldIndex(Id);
    QSet<QString> seen;
    QStringList firsts;
    for (Row* row : rows.ChangedRows()) {
        if (row->status != Row::Inserted)
            continue;
        const QString companyId = row->values.Get(company).toString();
        if (seen.contains(companyId))
            continue;
        seen.insert(companyId);
        if (row->values.Get(flag).toLongLong() != 1 && !HasStoredAccount(Provider().Connection(), companyId))
            firsts << row->values.Get(key).toString();
    }
    if (firsts.isEmpty())
        return true;
    // A second cursor, so that the user's row stays current and no filter hides a row.
    RowSet cursor;
    cursor.CloneCursor(rows);
    for (const QString& id : firsts) {
        QString error;
        if (!cursor.Locate(Id, id) || !cursor.SetValue(flag, 1, &error) || !cursor.Post(&error)) {
            ReportDatabaseError(QStringLiteral("TAccounts::BeforeApply"), error);
            return false;
        }
    }
    return true;
}

void TAccounts::UpdateActions() {
    if (!HasActions())
        return;
    ActionDelete()->setEnabled(!IsEmpty());
    ActionSave()->setEnabled(HasChanges());
}

QString TAccounts::PrintedText(const std::function<QString(const QString&)>& value) {
    QString lines;
    for (const QString& name :
         {Bankname, USER_COMPANY::COMPANY_ACRONYM, USER_ACCOUNT::ACCOUNT_IBAN, USER_ACCOUNT::ACCOUNT_BIC})
        lines += PrintFieldLine(name, Label(name), value(name));
    return lines;
}

QString TAccounts::FieldLabel(const QString& fieldName) const {
    const QString label = Label(fieldName);
    return label.isEmpty() ? TDataModuleBase::FieldLabel(fieldName) : label;
}

QString TAccounts::Label(const QString& fieldName) {
    if (fieldName == Bankname)
        return tr("Bankverbindung");
    if (fieldName == USER_COMPANY::COMPANY_ACRONYM)
        return tr("Kontoinhaber");
    if (fieldName == USER_ACCOUNT::ACCOUNT_IBAN)
        return tr("IBAN");
    if (fieldName == USER_ACCOUNT::ACCOUNT_BIC)
        return tr("BIC");
    return {};
}

bool TAccounts::PrintAccountPositionFooter() {
    return PrintSwitch(QStringLiteral("INVOICE_PRINT_ACCOUNT_POSITION_FOOTER"));
}
