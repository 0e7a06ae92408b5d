#include "customers/TCustomer.h"

#include "core/BuyerReference.h"
#include "core/Clock.h"
#include "core/IPrompt.h"
#include "core/Keys.h"
#include "core/Registries.h"
#include "customers/Customerbase.h"
#include "customers/TCountries.h"
#include "customers/TCustomers.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "settings/TSetting.h"

namespace {
const QString Id = DATA_CUSTOMER::CUSTOMER_ID;
const QString Acronym = DATA_CUSTOMER::CUSTOMER_ACRONYM;
const QString Country = SYSTEM_COUNTRY::COUNTRY_CODEISO2;
} // namespace

TCustomer::TCustomer(QObject* owner, const QString& customerId, const QString& initialName)
    : TDataModuleBase(owner, true, Id, Acronym)
    , customerId_(customerId)
    , initialName_(initialName) {
    setObjectName(QStringLiteral("Customer"));
    Provider().SelectSql = Customerbase::SelectSql(true);
    Provider().UpdateTable = QStringLiteral("DATA_CUSTOMER");
    RowSet& rows = ClientDataSet();
    Customerbase::DeclareFields(rows);
    // How the customer takes invoices by mail: the format (empty: PDF) and the address (empty: the
    // e-mail address). The record's own: the lists and their import leave them alone.
    rows.AddField(FieldDef::Of(QStringLiteral("CUSTOMER_EINVOICE_FORMAT"), FieldType::String, 20)
                      .WithLabel(tr("Rechnungsformat per E-Mail")));
    rows.AddField(FieldDef::Of(QStringLiteral("CUSTOMER_EINVOICE_EMAIL"), FieldType::String, 250)
                      .WithLabel(tr("E-Mail für Rechnungen")));
    rows.AddField(FieldDef::Of(QStringLiteral("CUSTOMER_ADDRESSPRINTABLE"), FieldType::String, 1023).AsCalculated());
    // The long name and the outline are the list's; the record leaves them empty.
    rows.SetCalcHandler([](const RowRef& row, CalcValues& calculated) {
        calculated.Set(QStringLiteral("CUSTOMER_ZIPCITY"), Customerbase::ZipCity(row));
        calculated.Set(QStringLiteral("CUSTOMER_ADDRESSPRINTABLE"), Customerbase::AddressPrintable(row));
    });
    connect(&rows, &RowSet::NewRecord, this, &TCustomer::SetDefaults);
    connect(&rows, &RowSet::DataChanged, this, &TCustomer::DataChange);
    connect(&rows, &RowSet::StateChanged, this, &TCustomer::DataChange);
    CompleteConstruction();

    OpenData();
    if (!rows.IsActive())
        return;
    if (customerId_.isEmpty()) {
        AppendRecord();
    } else if (rows.RecordCount() > 1) {
        Prompt().Error(QStringLiteral("fatal error: query should not return more than one record"));
        rows.First();
    }
    Ready = true;
    if (!customerId_.isEmpty())
        Repair();
}

void TCustomer::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(Id, customerId_); // empty for a new customer: matches no row
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
    provider.Params.insert(QStringLiteral("SHOW_CUSTOMER_INACTIVE"), 0);
}

void TCustomer::SetDefaults() {
    RowSet& rows = ClientDataSet();
    NewRecordPending = true;
    customerId_ = NewGuid();
    rows.SetValue(Id, customerId_);
    rows.SetValue(DATA_CUSTOMER::CUSTOMER_DATECREATED, Now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    rows.SetValue(Acronym, initialName_.isEmpty() ? TCustomers::DefaultName() : initialName_);
    rows.SetValue(DATA_CUSTOMER::CUSTOMER_ACTIVE, 1);
    rows.SetValue(DATA_CUSTOMER::CUSTOMER_IS_CONSUMER, 0);
    rows.SetValue(Country, TCountries::GetInstance().GetDefaultCountryCode());
    const QVariant costcenter =
        QueryValue(Provider().Connection(),
                   QStringLiteral("SELECT COSTCENTER_ID FROM USER_COSTCENTER WHERE COSTCENTER_ISDEFAULT = 1 LIMIT 1"));
    if (costcenter.isValid() && !costcenter.isNull())
        rows.SetValue(USER_COSTCENTER::COSTCENTER_ID, costcenter);
}

void TCustomer::Repair() {
    sqlite3* db = Provider().Connection();
    const QMap<QString, QVariant> parameters{{Id, customerId_}};
    repaired_ = static_cast<int>(QueryValue(db,
                                            QStringLiteral("SELECT COUNT(*) AS ERROR_COUNTER FROM DATA_EFFORT JOIN "
                                                           "DATA_INVOICE\n"
                                                           "ON DATA_INVOICE.INVOICE_ID = DATA_EFFORT.INVOICE_ID\n"
                                                           "AND DATA_INVOICE.CUSTOMER_ID = :CUSTOMER_ID\n"
                                                           "WHERE IFNULL(DATA_INVOICE.CUSTOMER_ID, '') <> "
                                                           "IFNULL(DATA_EFFORT.CUSTOMER_ID, '')"),
                                            parameters)
                                     .toLongLong());
    if (repaired_ < 1)
        return;
    Prompt().Information(tr("Es mussten %1 Leistungen neu zugeordnet werden. Bitte überprüfen Sie alle ihre "
                            "aktuellen Rechnungen!")
                             .arg(repaired_));
    QString error;
    if (!ExecuteBatch(
            db,
            QStringLiteral("UPDATE DATA_EFFORT SET CUSTOMER_ID = :CUSTOMER_ID WHERE DATA_EFFORT.INVOICE_ID IN (\n"
                           "SELECT INVOICE_ID FROM DATA_INVOICE\n"
                           "WHERE DATA_INVOICE.CUSTOMER_ID = :CUSTOMER_ID\n"
                           "AND IFNULL(DATA_INVOICE.CUSTOMER_ID, '') <> IFNULL(DATA_EFFORT.CUSTOMER_ID, '') )"),
            parameters, &error))
        ReportDatabaseError(QStringLiteral("TCustomer::FDQueryRepairAfterOpen"), error);
}

bool TCustomer::CanSave() const {
    const RowSet& rows = const_cast<TCustomer*>(this)->ClientDataSet();
    return !rows.IsNull(Country) && HasChanges();
}

bool TCustomer::ExecuteSave() {
    // A Leitweg-ID with wrong check digits would be refused by the buyer's portal with the invoice.
    RowSet& rows = ClientDataSet();
    if (rows.IsActive() && rows.HasCurrentRow()) {
        if (const QString problem = BuyerReference::Problem(rows.AsString(QStringLiteral("CUSTOMER_BUYER_REFERENCE")));
            !problem.isEmpty()) {
            Prompt().Error(problem);
            return false;
        }
    }
    const bool saved = ApplyChanges();
    if (saved) {
        NewRecordPending = false;
        GetRegistry<CustomerSavedObserver>().Notify(this);
    }
    if (HasChanges() != lastHasChanges_) {
        lastHasChanges_ = HasChanges();
        GetRegistry<CustomerRestatedObserver>().Notify(static_cast<TCustomer*>(nullptr));
    }
    return saved;
}

void TCustomer::DataChange() {
    if (!Ready)
        return;
    if (HasChanges() != lastHasChanges_) {
        lastHasChanges_ = HasChanges();
        GetRegistry<CustomerRestatedObserver>().Notify(static_cast<TCustomer*>(nullptr));
    }
    GetRegistry<CustomerChangedObserver>().Notify(static_cast<TCustomer*>(nullptr));
}
