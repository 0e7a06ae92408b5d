#include "customers/TCustomers.h"

#include "core/IPrompt.h"
#include "core/Keys.h"
#include "customers/Customerbase.h"
#include "customers/TCustomer.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "settings/TSetting.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QGuiApplication>

namespace {
const QString Id = DATA_CUSTOMER::CUSTOMER_ID;
const QString Acronym = DATA_CUSTOMER::CUSTOMER_ACRONYM;
const QString Active = DATA_CUSTOMER::CUSTOMER_ACTIVE;
// The columns the search looks into.
const QStringList SearchColumns = {DATA_CUSTOMER::CUSTOMER_ACRONYM,     DATA_CUSTOMER::CUSTOMER_CITY,
                                   DATA_CUSTOMER::CUSTOMER_ZIPCODE,     DATA_CUSTOMER::CUSTOMER_UID,
                                   DATA_CUSTOMER::CUSTOMER_DESCRIPTION, DATA_CUSTOMER::CUSTOMER_EMAIL};

CustomerWindowHooks& Hooks() {
    static CustomerWindowHooks hooks;
    return hooks;
}
} // namespace

TCustomers::TCustomers(QObject* owner, bool doNotOpen)
    : TDataModuleBase(owner, doNotOpen, Id, Acronym) {
    setObjectName(QStringLiteral("Customers"));
    Provider().SelectSql = Customerbase::SelectSql(false);
    Provider().UpdateTable = QStringLiteral("DATA_CUSTOMER");
    RowSet& rows = ClientDataSet();
    Customerbase::DeclareFields(rows);
    search_.emplace(rows, SearchColumns);
    rows.SetCalcHandler([](const RowRef& row, CalcValues& calculated) {
        calculated.Set(QStringLiteral("CUSTOMER_ZIPCITY"), Customerbase::ZipCity(row));
        calculated.Set(QStringLiteral("CUSTOMER_LONGNAME"), Customerbase::LongName(row));
        calculated.Set(QStringLiteral("CUSTOMER_OUTLINE"), Customerbase::Outline(row));
    });
    // A row appended straight to the list (the importer's) gets only what the table cannot do
    // without.
    connect(&rows, &RowSet::NewRecord, this, [this] {
        ClientDataSet().SetValue(Id, NewGuid());
        ClientDataSet().SetValue(Active, 1);
    });
    connect(&rows, &RowSet::DataChanged, this, [this] {
        UpdateActions();
        RecordCountHook(RecordCount());
    });
    connect(&rows, &RowSet::RowsReset, this, &TCustomers::UpdateActions);
    GetRegistry<CustomerSavedObserver>().Add(this);
    GetRegistry<EffortSavedObserver>().Add(this);
    GetRegistry<EffortsSavedObserver>().Add(this);
    GetRegistry<InvoiceSavedObserver>().Add(this);
    GetRegistry<InvoicesSavedObserver>().Add(this);
    // In a window the base actions must do the customer's add and delete from the first request
    // on; tools without a window have no actions at all.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        CreateCustomerActions();
    CompleteConstruction();
}

TCustomers::~TCustomers() {
    GetRegistry<CustomerSavedObserver>().Remove(this);
    GetRegistry<EffortSavedObserver>().Remove(this);
    GetRegistry<EffortsSavedObserver>().Remove(this);
    GetRegistry<InvoiceSavedObserver>().Remove(this);
    GetRegistry<InvoicesSavedObserver>().Remove(this);
}

TCustomers& TCustomers::GetInstance() {
    // The list exists before it reads its rows: a receiver of the count it then announces may
    // ask for it (the main window does).
    static TCustomers* instance = nullptr; // lives until the process ends
    if (!instance) {
        instance = new TCustomers(nullptr, true);
        if (TDatabase::GetInstance().IsConnected())
            instance->OpenData();
    }
    return *instance;
}

void TCustomers::SetWindowHooks(CustomerWindowHooks hooks) {
    Hooks() = std::move(hooks);
}

const CustomerWindowHooks& TCustomers::WindowHooks() {
    return Hooks();
}

void TCustomers::BeforeOpen(RowSet&, RowSetProvider& provider) {
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
    provider.Params.insert(QStringLiteral("SHOW_CUSTOMER_ACTIVE"), filterMode_ == ShowInactive ? 0 : 1);
    provider.Params.insert(QStringLiteral("SHOW_CUSTOMER_INACTIVE"), filterMode_ == ShowActive ? 0 : 1);
}

void TCustomers::SetFilterMode(int mode) {
    if (mode < ShowAll || mode > ShowInactive || mode == filterMode_)
        return;
    filterMode_ = static_cast<FilterMode>(mode);
    if (actionsMade_) {
        QAction* checked[] = {actionShowAll_, actionShowActive_, actionShowInactive_};
        checked[mode]->setChecked(true);
    }
    if (ClientDataSet().IsActive())
        RefreshData(false);
}

QString TCustomers::NameOf(const QString& customerId) const {
    const_cast<TCustomers*>(this)->FillNameCache();
    const auto name = names_.constFind(customerId);
    return name == names_.cend() ? tr("unknown customer") : *name;
}

void TCustomers::FillNameCache() {
    // The names follow the loaded rows; they are read again once the rows have changed.
    const quint64 version = ClientDataSet().ContentVersion();
    if (version == namesVersion_ && !names_.isEmpty())
        return;
    namesVersion_ = version;
    names_.clear();
    const RowSet& rows = ClientDataSet();
    const int id = rows.FieldIndex(Id);
    const int acronym = rows.FieldIndex(Acronym);
    rows.ForEachRow([&](const Row& row) {
        if (row.status != Row::Deleted)
            names_.insert(rows.ValueOf(row, id).toString(), rows.ValueOf(row, acronym).toString());
    });
}

QString TCustomers::DefaultName() {
    return UniqueValue(GetInstance(), tr("Neuer Kunde"), Acronym, QStringLiteral(" (%d)"));
}

bool TCustomers::CanDelete() const {
    const RowSet& rows = const_cast<TCustomers*>(this)->ClientDataSet();
    return rows.HasCurrentRow() && rows.AsInteger(QStringLiteral("COUNTER_EFFORT")) == 0 &&
           rows.AsInteger(QStringLiteral("COUNTER_INVOICE")) == 0;
}

bool TCustomers::IsActive() const {
    const RowSet& rows = const_cast<TCustomers*>(this)->ClientDataSet();
    return rows.HasCurrentRow() && rows.AsInteger(Active) == 1;
}

bool TCustomers::DeleteCurrentCustomer() {
    RowSet& rows = ClientDataSet();
    if (!CanDelete())
        return false;
    const QString id = rows.AsString(Id);
    if (Prompt().Ask(tr("Wollen Sie den Kunden \"%1\" wirklich löschen? [ID: %2]").arg(rows.AsString(Acronym), id)) !=
        IPrompt::Answer::Yes)
        return false;
    if (Hooks().closeAll)
        Hooks().closeAll(id);
    QString error;
    if (!DeleteCustomer(id, &error)) {
        Prompt().Error(error);
        return false;
    }
    return true;
}

bool TCustomers::DeleteCustomer(const QString& customerId, QString* error) {
    OpenData();
    RowSet& rows = ClientDataSet();
    if (!rows.Locate(Id, customerId)) {
        *error = tr("Der Kunde [ID: %1] ist nicht vorhanden.").arg(customerId);
        return false;
    }
    // The counters were read when the list was loaded; what counts is what the database holds
    // now, in the transaction of the delete (the table would otherwise cut the efforts and
    // invoices loose from their customer).
    sqlite3* db = Provider().Connection();
    TSavepoint savepoint(db, "delete_customer");
    const QMap<QString, QVariant> parameters{{DATA_CUSTOMER::CUSTOMER_ID, customerId}};
    const qint64 efforts =
        QueryValue(db, QStringLiteral("SELECT COUNT(*) FROM DATA_EFFORT WHERE CUSTOMER_ID = :CUSTOMER_ID"), parameters)
            .toLongLong();
    const qint64 invoices =
        QueryValue(db, QStringLiteral("SELECT COUNT(*) FROM DATA_INVOICE WHERE CUSTOMER_ID = :CUSTOMER_ID"), parameters)
            .toLongLong();
    if (efforts > 0 || invoices > 0) {
        *error = tr("Der Kunde \"%1\" kann nicht gelöscht werden: ihm sind %2 Leistungen und %3 Rechnungen zugeordnet. "
                    "Sie können ihn deaktivieren.")
                     .arg(rows.AsString(Acronym))
                     .arg(efforts)
                     .arg(invoices);
        return false;
    }
    if (!DeleteAndApply(savepoint, error))
        return false;
    GetRegistry<CustomerSavedObserver>().Notify(static_cast<TCustomer*>(nullptr));
    return true;
}

bool TCustomers::ToggleActivity() {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow())
        return false;
    if (!IsEditing())
        EditCurrent();
    rows.SetValue(Active, rows.AsInteger(Active) == 1 ? 0 : 1);
    return ExecuteSave();
}

bool TCustomers::ExecuteSave() {
    if (!ApplyChanges())
        return false;
    GetRegistry<CustomerSavedObserver>().Notify(static_cast<TCustomer*>(nullptr));
    return true;
}

void TCustomers::Saved(TCustomer* sender) {
    RefreshData(false);
    if (!sender)
        return;
    FillNameCache();
    RowSet& record = sender->ClientDataSet();
    names_.insert(record.AsString(Id), record.AsString(Acronym));
}

void TCustomers::ApplySearchText(const QString& text) {
    searchText_ = text;
    ApplyFilter();
}

void TCustomers::SetSearchEnabled(bool enabled) {
    searchEnabled_ = enabled;
    ApplyFilter();
}

void TCustomers::ApplyFilter() {
    const QString text = searchText_.trimmed();
    if (!searchEnabled_ || text.isEmpty()) {
        ClientDataSet().ClearFilter();
        return;
    }
    RowSet::Filter words = search_->FilterFor(text);
    // Two blanks in a row make an empty word, which any row holding one searched value has.
    if (!text.split(QLatin1Char(' ')).contains(QString())) {
        ClientDataSet().SetFilter(std::move(words));
        return;
    }
    std::vector<int> fields;
    for (const QString& column : SearchColumns)
        fields.push_back(ClientDataSet().FieldIndex(column));
    ClientDataSet().SetFilter([words = std::move(words), fields](const RowRef& row) {
        if (!words(row))
            return false;
        return std::any_of(fields.begin(), fields.end(), [&row](int field) { return !row.Value(field).isNull(); });
    });
}

void TCustomers::RecordCountHook(int count) {
    if (count == lastCount_)
        return;
    lastCount_ = count;
    GetRegistry<CustomersCountObserver>().Notify(this);
}

void TCustomers::CreateCustomerActions() {
    if (actionsMade_)
        return;
    actionsMade_ = true;
    actionEdit_ = MakeAction("ActionEdit", "document-open");
    actionEdit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    actionAddInvoice_ = MakeAction("ActionAddInvoice", "document-new");
    actionAddEffort_ = MakeAction("ActionAddEffort", "appointment-new");
    actionImport_ = MakeAction("ActionImport", "document-import");
    actionShowInactive_ = MakeAction("ActionShowInactive", "");
    actionShowActive_ = MakeAction("ActionShowActive", "");
    actionShowAll_ = MakeAction("ActionShowAll", "");
    actionToggleActivity_ = MakeAction("ActionToggleActivity", "");
    filterGroup_ = new QActionGroup(this);
    for (QAction* action : {actionShowAll_, actionShowActive_, actionShowInactive_}) {
        action->setCheckable(true);
        filterGroup_->addAction(action);
    }
    (filterMode_ == ShowAll      ? actionShowAll_
     : filterMode_ == ShowActive ? actionShowActive_
                                 : actionShowInactive_)
        ->setChecked(true);
    connect(actionShowAll_, &QAction::triggered, this, [this] { SetFilterMode(ShowAll); });
    connect(actionShowActive_, &QAction::triggered, this, [this] { SetFilterMode(ShowActive); });
    connect(actionShowInactive_, &QAction::triggered, this, [this] { SetFilterMode(ShowInactive); });
    connect(actionToggleActivity_, &QAction::triggered, this, &TCustomers::ToggleActivity);
    connect(actionEdit_, &QAction::triggered, this, [this] {
        if (ClientDataSet().HasCurrentRow() && Hooks().show)
            Hooks().show(ClientDataSet().AsString(Id));
    });
    connect(actionImport_, &QAction::triggered, this, [] {
        if (Hooks().openImporter)
            Hooks().openImporter();
    });
    // Adding opens a window for the new customer instead of a row in the list; deleting asks
    // with the customer's name and identifier.
    disconnect(ActionAdd(), &QAction::triggered, this, nullptr);
    connect(ActionAdd(), &QAction::triggered, this, [] {
        if (Hooks().openNew)
            Hooks().openNew(QString());
    });
    disconnect(ActionDelete(), &QAction::triggered, this, nullptr);
    connect(ActionDelete(), &QAction::triggered, this, &TCustomers::DeleteCurrentCustomer);
    // Efforts and invoices come with their own modules, through the hooks.
    connect(actionAddInvoice_, &QAction::triggered, this, [this] {
        if (ClientDataSet().HasCurrentRow() && Hooks().addInvoice)
            Hooks().addInvoice(ClientDataSet().AsString(Id));
    });
    connect(actionAddEffort_, &QAction::triggered, this, [this] {
        if (ClientDataSet().HasCurrentRow() && Hooks().addEffort)
            Hooks().addEffort(ClientDataSet().AsString(Id));
    });
    Retranslate();
    UpdateActions();
}

void TCustomers::Retranslate() {
    actionEdit_->setText(tr("&Bearbeiten"));
    actionAddInvoice_->setText(tr("&Rechnung hinzufügen"));
    actionAddEffort_->setText(tr("&Leistung hinzufügen"));
    actionImport_->setText(tr("Kunden importieren"));
    actionShowInactive_->setText(tr("Inaktive zeigen"));
    actionShowActive_->setText(tr("Aktive zeigen"));
    actionShowAll_->setText(tr("Alle zeigen"));
    UpdateActions();
}

void TCustomers::UpdateActions() {
    if (!actionsMade_)
        return;
    const bool empty = IsEmpty();
    ActionDelete()->setEnabled(CanDelete());
    actionEdit_->setEnabled(!empty);
    // Without the invoice and effort windows wired in, their entries say so.
    ShowAvailability(actionAddInvoice_, bool(Hooks().addInvoice));
    ShowAvailability(actionAddEffort_, bool(Hooks().addEffort));
    actionAddInvoice_->setEnabled(!empty && Hooks().addInvoice);
    actionAddEffort_->setEnabled(!empty && Hooks().addEffort);
    actionToggleActivity_->setEnabled(!empty);
    actionToggleActivity_->setText(IsActive() || empty ? tr("Deaktivieren") : tr("Aktivieren"));
}

bool TCustomers::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && actionsMade_)
        Retranslate();
    return TDataModuleBase::event(event);
}

#define CUSTOMER_ACTION(Name, member)                                                                                  \
    QAction* TCustomers::Name() {                                                                                      \
        CreateCustomerActions();                                                                                       \
        return member;                                                                                                 \
    }
CUSTOMER_ACTION(ActionEdit, actionEdit_)
CUSTOMER_ACTION(ActionAddInvoice, actionAddInvoice_)
CUSTOMER_ACTION(ActionAddEffort, actionAddEffort_)
CUSTOMER_ACTION(ActionImport, actionImport_)
CUSTOMER_ACTION(ActionShowInactive, actionShowInactive_)
CUSTOMER_ACTION(ActionShowActive, actionShowActive_)
CUSTOMER_ACTION(ActionShowAll, actionShowAll_)
CUSTOMER_ACTION(ActionToggleActivity, actionToggleActivity_)
#undef CUSTOMER_ACTION

QList<QAction*> TCustomers::Actions() {
    CreateCustomerActions();
    return {ActionAdd(),      actionEdit_,       actionShowActive_, actionShowInactive_, actionShowAll_,
            actionAddEffort_, actionAddInvoice_, actionImport_,     ActionDelete(),      actionToggleActivity_};
}
