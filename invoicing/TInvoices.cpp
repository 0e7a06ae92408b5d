#include "invoicing/TInvoices.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "database/ScriptRunner.h"
#include "efforts/Effortbase.h"
#include "efforts/TEfforts.h"
#include "invoicing/Invoicebase.h"
#include "invoicing/TInvoicestates.h"
#include "settings/TSetting.h"

#include <QAction>
#include <QGuiApplication>

namespace {
const QString Id = QStringLiteral("INVOICE_ID");
const QString CustomerIdField = QStringLiteral("CUSTOMER_ID");
constexpr int AnnulledIcon = 334;
constexpr int AnnulationIcon = 570;

InvoiceWindowHooks& Hooks() {
    static InvoiceWindowHooks hooks;
    return hooks;
}

QVariant NullIfEmpty(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}
} // namespace

TInvoices::TInvoices(QObject* owner, const QString& customerId, bool doNotOpen)
    : TDataModuleBase(owner, true, Id, QStringLiteral("INVOICE_ACRONYM"))
    , customerId_(customerId)
    , states_(new TInvoicestates(this, true)) {
    setObjectName(QStringLiteral("Invoices"));
    Provider().SelectSql = Invoicebase::SelectSql();
    Provider().UpdateTable = QStringLiteral("DATA_INVOICE");
    Provider().LocateBy = RowSetProvider::Locate::KeyOnly;
    RowSet& rows = ClientDataSet();
    Invoicebase::DeclareFields(rows);
    rows.AddField(FieldDef::Of(QStringLiteral("INVOICE_OR_ANNULATION_ICON_IDX"), FieldType::Integer).AsCalculated());
    rows.AddField(FieldDef::Of(QStringLiteral("IS_ANNULATION"), FieldType::Integer).AsCalculated());
    rows.AddField(FieldDef::Of(QStringLiteral("CURRENCY_LONGTEXT"), FieldType::String, 400).AsCalculated());
    const int annulation = rows.FieldIndex(QStringLiteral("ANNULATION_INVOICE_ID"));
    const int annulated = rows.FieldIndex(QStringLiteral("ANNULATED_INVOICE_ID"));
    const int currency = rows.FieldIndex(QStringLiteral("CURRENCY_ID"));
    const int currencyName = rows.FieldIndex(QStringLiteral("CURRENCY_ACRONYM"));
    const int symbol = rows.FieldIndex(QStringLiteral("CURRENCY_SYMBOL"));
    rows.SetCalcHandler([=](const RowRef& row, CalcValues& calculated) {
        const bool annulled = !row.Value(annulation).toString().isEmpty();
        const bool isAnnulation = !row.Value(annulated).toString().isEmpty();
        calculated.Set(QStringLiteral("INVOICE_OR_ANNULATION_ICON_IDX"), annulled       ? AnnulledIcon
                                                                         : isAnnulation ? AnnulationIcon
                                                                                        : -1);
        calculated.Set(QStringLiteral("IS_ANNULATION"), isAnnulation ? 1 : 0);
        calculated.Set(
            QStringLiteral("CURRENCY_LONGTEXT"),
            QStringLiteral("%1 - %2 (%3)")
                .arg(row.Value(currency).toString(), row.Value(currencyName).toString(), row.Value(symbol).toString()));
    });
    SetSortField(QStringLiteral("INVOICE_DATECREATED"));
    // Every state is shown at first; an invoice of a given customer is never without one.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && TDatabase::GetInstance().IsConnected())
        states_->CreateFilterActions(-1, !customerId_.isEmpty(), [this] {
            stateMask_ = states_->FilterMask();
            ApplyFilter();
        });
    GetRegistry<InvoicesSavedObserver>().Add(this);
    GetRegistry<InvoiceSavedObserver>().Add(this);
    GetRegistry<EffortSavedObserver>().Add(this);
    GetRegistry<EffortOrphansSavedObserver>().Add(this);
    GetRegistry<EffortsSavedObserver>().Add(this);
    CompleteConstruction();
    if (!doNotOpen)
        OpenData();
}

TInvoices::~TInvoices() {
    GetRegistry<InvoicesSavedObserver>().Remove(this);
    GetRegistry<InvoiceSavedObserver>().Remove(this);
    GetRegistry<EffortSavedObserver>().Remove(this);
    GetRegistry<EffortOrphansSavedObserver>().Remove(this);
    GetRegistry<EffortsSavedObserver>().Remove(this);
}

void TInvoices::SetWindowHooks(InvoiceWindowHooks hooks) {
    Hooks() = std::move(hooks);
}

const InvoiceWindowHooks& TInvoices::WindowHooks() {
    return Hooks();
}

QList<QAction*> TInvoices::StateFilterActions() const {
    return states_->FilterActions();
}

void TInvoices::SetStateMask(int mask) {
    stateMask_ = mask;
    for (QAction* action : states_->FilterActions())
        action->setChecked((action->data().toInt() & mask) != 0);
    ApplyFilter();
}

void TInvoices::SelectOpenStates() {
    SetStateMask(1 | 2 | 4);
}

void TInvoices::ApplyFilter() {
    if (TDatabase::GetInstance().IsConnected())
        RefreshData(false);
}

void TInvoices::Saved(TEfforts* sender) {
    // An effort list of another customer changes none of these invoices.
    if (!sender || customerId_.isEmpty() || sender->CustomerId() == customerId_)
        ApplyFilter();
}

void TInvoices::BeforeOpen(RowSet&, RowSetProvider& provider) {
    QMap<QString, QVariant>& params = provider.Params;
    params.insert(Id, QVariant());
    params.insert(QStringLiteral("INVOICESTATE_VALUE"), stateMask_);
    params.insert(QStringLiteral("INVOICE_DATECREATEDBEGIN"), useDates_ && dateBegin_.isValid()
                                                                  ? Effortbase::DateTimeText(dateBegin_.startOfDay())
                                                                  : QStringLiteral("1899-12-30 00:00:00"));
    // The end day counts whole: the bound is midnight after it.
    params.insert(QStringLiteral("INVOICE_DATECREATEDEND"),
                  useDates_ && dateEnd_.isValid() ? Effortbase::DateTimeText(dateEnd_.addDays(1).startOfDay())
                                                  : Effortbase::DateTimeText(Now().addYears(100)));
    params.insert(QStringLiteral("SHOW_CUSTOMER_INACTIVE"), showInactive_ ? 1 : 0);
    params.insert(CustomerIdField, NullIfEmpty(customerId_));
    params.insert(QStringLiteral("LANGUAGE_CODE"), TSettingSystem::GetInstance().GetLanguageCode());
    params.insert(QStringLiteral("TODAY"), Now().date().toString(QStringLiteral("yyyy-MM-dd")));
}

bool TInvoices::DeleteInvoice(bool ask) {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow() || !rows.IsNull(QStringLiteral("INVOICE_NUMBER")))
        return false;
    if (ask && Prompt().Ask(tr("Wollen Sie die Rechnung '%1' wirklich löschen?")
                                .arg(rows.AsString(QStringLiteral("INVOICE_ACRONYM")))) != IPrompt::Answer::Yes)
        return false;
    const QString id = rows.AsString(Id);
    sqlite3* db = Provider().Connection();
    TSavepoint savepoint(db, "delete_invoice");
    QString error;
    // An annulation that goes frees the invoice it annulled for a new one.
    if (!savepoint.Begun() || !ExecuteBatch(db,
                                            QStringLiteral("UPDATE DATA_INVOICE SET ANNULATION_INVOICE_ID = NULL WHERE "
                                                           "ANNULATION_INVOICE_ID = :INVOICE_ID"),
                                            {{Id, id}}, &error)) {
        ReportDatabaseError(QStringLiteral("TInvoices::DeleteInvoice"), savepoint.Begun() ? error : savepoint.Error());
        return false;
    }
    if (Hooks().closeAll)
        Hooks().closeAll(id);
    if (!rows.Delete(&error)) {
        ReportDatabaseError(QStringLiteral("TInvoices::DeleteInvoice"), error);
        return false;
    }
    if (!ApplyChanges()) {
        for (Row* row : rows.ChangedRows())
            if (row->status == Row::Deleted)
                rows.RevertRow(row);
        return false;
    }
    if (!savepoint.Release(&error)) {
        ReportDatabaseError(QStringLiteral("TInvoices::DeleteInvoice"), error);
        return false;
    }
    GetRegistry<InvoicesSavedObserver>().Notify(this);
    return true;
}
