/*
 * Keeps a list of invoices in step with the database and offers the actions that work on its
 * current row. Filter members are set first and take effect when ApplyFilter reads the list again,
 * with BeforeOpen turning them into query parameters. Conclusion, payment and annulation run on a
 * separate TInvoice made for the current row. The list hears of saved invoices and efforts through
 * the observer registries and reads itself again, which also refreshes the enabling of its
 * actions. Windows are reached only through hooks shared by all lists, so this layer does not
 * depend on the views.
 */
#include "invoicing/TInvoices.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "efforts/Effortbase.h"
#include "efforts/TEfforts.h"
#include "invoicing/Invoicebase.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TInvoicestates.h"
#include "settings/TSetting.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>

namespace {
const QString Id = DATA_INVOICE::INVOICE_ID;
const QString CustomerIdField = DATA_CUSTOMER::CUSTOMER_ID;
constexpr int AnnulledIcon = 334;
constexpr int AnnulationIcon = 570;

// Made on first use, so the hooks can be set or read at any time; until they are set every
// function in them is empty and callers must test it before the call.
InvoiceWindowHooks& Hooks() {
    static InvoiceWindowHooks hooks;
    return hooks;
}

// Lets an absent customer reach the query as NULL instead of as an empty text.
QVariant NullIfEmpty(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}
} // namespace

// The fields must be declared before their indexes are taken and the calculation handler is set,
// and reading comes last, when handler, filter and signals are in place. With doNotOpen the caller
// sets its filter first and starts the reading itself.
TInvoices::TInvoices(QObject* owner, const QString& customerId, bool doNotOpen)
    : TDataModuleBase(owner, true, Id, DATA_INVOICE::INVOICE_ACRONYM)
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
    // The indexes are looked up once here and copied into the handler, which then needs no search
    // by name for each row.
    const int annulation = rows.FieldIndex(DATA_INVOICE::ANNULATION_INVOICE_ID);
    const int annulated = rows.FieldIndex(DATA_INVOICE::ANNULATED_INVOICE_ID);
    const int currency = rows.FieldIndex(SYSTEM_CURRENCY::CURRENCY_ID);
    const int currencyName = rows.FieldIndex(SYSTEM_CURRENCY::CURRENCY_ACRONYM);
    const int symbol = rows.FieldIndex(SYSTEM_CURRENCY::CURRENCY_SYMBOL);
    // An invoice that names its annulation gets icon 334; one that names the invoice it annulled
    // gets 570 and IS_ANNULATION 1; any other gets -1 and 0. If both identifiers were set, the
    // annulled icon would win while IS_ANNULATION stayed 1.
    rows.SetCalcHandler([=](const RowRef& row, CalcValues& calculated) {
        const bool annulled = !row.Value(annulation).toString().isEmpty();
        const bool isAnnulation = !row.Value(annulated).toString().isEmpty();
        calculated.Set(QStringLiteral("INVOICE_OR_ANNULATION_ICON_IDX"), annulled       ? AnnulledIcon
                                                                         : isAnnulation ? AnnulationIcon
                                                                                        : -1);
        calculated.Set(QStringLiteral("IS_ANNULATION"), isAnnulation ? 1 : 0);
        // The values EUR, Euro and € give "EUR - Euro (€)". The three texts go into one arg call,
        // so a percent sign inside one of them is not taken for a placeholder.
        calculated.Set(
            QStringLiteral("CURRENCY_LONGTEXT"),
            QStringLiteral("%1 - %2 (%3)")
                .arg(row.Value(currency).toString(), row.Value(currencyName).toString(), row.Value(symbol).toString()));
    });
    SetSortField(DATA_INVOICE::INVOICE_DATECREATED);
    // Every state is shown at first; an invoice of a given customer is never without one.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && TDatabase::GetInstance().IsConnected())
        states_->CreateFilterActions(-1, !customerId_.isEmpty(), [this] {
            // The mask has to be stored before the list is read, because BeforeOpen takes it from
            // stateMask_.
            stateMask_ = states_->FilterMask();
            ApplyFilter();
        });
    // These may fire before the actions exist or in a program that makes none; UpdateActions
    // returns at once then.
    connect(&rows, &RowSet::DataChanged, this, &TInvoices::UpdateActions);
    connect(&rows, &RowSet::RowsReset, this, &TInvoices::UpdateActions);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        CreateInvoiceActions();
    // Each registration here needs its counterpart in the destructor.
    GetRegistry<InvoicesSavedObserver>().Add(this);
    GetRegistry<InvoiceSavedObserver>().Add(this);
    GetRegistry<EffortSavedObserver>().Add(this);
    GetRegistry<EffortOrphansSavedObserver>().Add(this);
    GetRegistry<EffortsSavedObserver>().Add(this);
    CompleteConstruction();
    if (!doNotOpen)
        OpenData();
}

// The registries know this list by its address, so it must leave all five before it goes; a later
// notification would otherwise reach a destroyed object.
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

// An action is checked when its state bit is in the mask: with mask 7 the action carrying 4 is
// checked and one carrying 8 is not, while -1 checks every action with a bit. The mask itself is
// what filters, so a state without an action still counts.
void TInvoices::SetStateMask(int mask) {
    stateMask_ = mask;
    for (QAction* action : states_->FilterActions())
        action->setChecked((action->data().toInt() & mask) != 0);
    ApplyFilter();
}

void TInvoices::SelectOpenStates() {
    // The three bits give mask 7. This reads the list at once, so other filter members must be set
    // before it.
    SetStateMask(1 | 2 | 4);
}

// Without a connection nothing is read, but the filter members keep their values for the next
// call.
void TInvoices::ApplyFilter() {
    if (TDatabase::GetInstance().IsConnected())
        RefreshData(false);
}

// Works on a temporary list of its own, so no visible list changes its filter or current row. An
// empty customer returns early, since a list made for it would cover the invoices of all
// customers.
QList<std::pair<QString, QString>> TInvoices::OpenInvoicesOf(const QString& customerId) {
    QList<std::pair<QString, QString>> open;
    if (customerId.isEmpty() || !TDatabase::GetInstance().IsConnected())
        return open;
    // Left unopened, so that the first reading already has the filter; SetShowInactive must come
    // before SelectOpenStates, which does the reading.
    TInvoices invoices(nullptr, customerId, true);
    invoices.SetShowInactive(true);
    invoices.SelectOpenStates();
    const RowSet& rows = invoices.ClientDataSet();
    const int id = rows.FieldIndex(Id);
    const int created = rows.FieldIndex(DATA_INVOICE::INVOICE_DATECREATED);
    const int name = rows.FieldIndex(DATA_INVOICE::INVOICE_ACRONYM);
    for (int i = 0; i < invoices.RecordCount(); ++i)
        open.append({rows.ValueAt(i, id).toString(),
                     QStringLiteral("%1 %2").arg(rows.DisplayTextAt(i, created), rows.ValueAt(i, name).toString())});
    return open;
}

bool TInvoices::MoveInvoicesToCustomer(const QStringList& invoiceIds, const QString& customerId) {
    // Shared by all passes of the loop: the first confirmed move sets it and the later ones no
    // longer ask. A declined move leaves it false, so the next invoice asks again.
    bool moveWithoutAsking = false;
    QStringList notMoved;
    for (const QString& invoiceId : invoiceIds) {
        // Opened for the customer it has, so that one already at the target stays where it is.
        const QString owner =
            QueryValue(Provider().Connection(),
                       QStringLiteral("SELECT CUSTOMER_ID FROM DATA_INVOICE WHERE INVOICE_ID = :INVOICE_ID"),
                       {{Id, invoiceId}})
                .toString();
        TInvoice invoice(nullptr, owner, invoiceId);
        // MoveToCustomer also returns false for an invoice already at the target, so that one is
        // named among those not moved and makes the result false.
        if (!invoice.MoveToCustomer(customerId, moveWithoutAsking))
            notMoved << invoice.ClientDataSet().AsString(DATA_INVOICE::INVOICE_ACRONYM);
    }
    if (!notMoved.isEmpty())
        Prompt().Information(tr("Es konnte(n) %1 Rechnung(en) nicht verschoben werden: %2")
                                 .arg(QString::number(notMoved.size()), notMoved.join(QLatin1Char(','))));
    // Each move told the invoice receivers, this list among them: it has been read again.
    return notMoved.isEmpty();
}

void TInvoices::Saved(TEfforts* sender) {
    // An effort list of another customer changes none of these invoices.
    if (!sender || customerId_.isEmpty() || sender->CustomerId() == customerId_)
        ApplyFilter();
}

// Fills in every parameter afresh before a reading, so a changed filter member needs no further
// step than ApplyFilter.
void TInvoices::BeforeOpen(RowSet&, RowSetProvider& provider) {
    QMap<QString, QVariant>& params = provider.Params;
    // Bound as NULL because the list is not meant for one single invoice.
    params.insert(Id, QVariant());
    params.insert(SYSTEM_INVOICESTATE::INVOICESTATE_VALUE, stateMask_);
    // An unused or invalid begin falls back to a fixed early date, so the query has a lower bound
    // in every case.
    params.insert(QStringLiteral("INVOICE_DATECREATEDBEGIN"), useDates_ && dateBegin_.isValid()
                                                                  ? Effortbase::DateTimeText(dateBegin_.startOfDay())
                                                                  : QStringLiteral("1899-12-30 00:00:00"));
    // The end day counts whole: the bound is midnight after it.
    params.insert(QStringLiteral("INVOICE_DATECREATEDEND"),
                  useDates_ && dateEnd_.isValid() ? Effortbase::DateTimeText(dateEnd_.addDays(1).startOfDay())
                                                  : Effortbase::DateTimeText(Now().addYears(100)));
    params.insert(QStringLiteral("SHOW_CUSTOMER_INACTIVE"), showInactive_ ? 1 : 0);
    params.insert(CustomerIdField, NullIfEmpty(customerId_));
    params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
    // The day comes from the program's own clock and not from the database.
    params.insert(QStringLiteral("TODAY"), Now().date().toString(QStringLiteral("yyyy-MM-dd")));
}

// Clears the reference to this invoice, closes its windows and deletes the row, with both writes
// inside one savepoint that is released only after both succeeded. Receivers are told last, so
// they read the finished state.
bool TInvoices::DeleteInvoice(bool ask) {
    RowSet& rows = ClientDataSet();
    // A number marks a concluded invoice, which is refused here even when the caller did not look
    // at the action's enabling.
    if (!rows.HasCurrentRow() || !rows.IsNull(DATA_INVOICE::INVOICE_NUMBER))
        return false;
    if (ask &&
        Prompt().Ask(
            tr("Wollen Sie die Rechnung '%1' wirklich löschen?").arg(rows.AsString(DATA_INVOICE::INVOICE_ACRONYM))) !=
            IPrompt::Answer::Yes)
        return false;
    // Copied now because the row it comes from is about to be deleted, and the windows are closed
    // by this identifier.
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
        // The refused deletion is still marked in the row set; reverting it brings the invoice
        // back into the list.
        for (Row* row : rows.ChangedRows())
            if (row->status == Row::Deleted)
                rows.RevertRow(row);
        return false;
    }
    if (!savepoint.Release(&error)) {
        ReportDatabaseError(QStringLiteral("TInvoices::DeleteInvoice"), error);
        return false;
    }
    // This list is registered for the same notification and reads itself again through it.
    GetRegistry<InvoicesSavedObserver>().Notify(this);
    return true;
}

// The caller owns the result, which is null without a current row. It has its own record, so it
// stays usable when the list is read again during the work.
std::unique_ptr<TInvoice> TInvoices::CurrentInvoice() {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow())
        return nullptr;
    return std::make_unique<TInvoice>(nullptr, rows.AsString(CustomerIdField), rows.AsString(Id));
}

void TInvoices::CreateInvoiceActions() {
    // The constructor and every accessor come through here; a second pass would make the actions
    // and their connections twice.
    if (actionEdit_)
        return;
    actionEdit_ = MakeAction("ActionEdit", "document-open");
    actionPrint_ = MakeAction("ActionPrint", "document-print");
    actionConclude_ = MakeAction("ActionConclude", "document-save");
    actionConclude_->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    actionPayment_ = MakeAction("ActionPayment", "mail-mark-read");
    actionAnnulate_ = MakeAction("ActionAnnulate", "edit-undo");
    actionShowInactive_ = MakeAction("ActionShowInactive", "view-hidden");
    actionShowInactive_->setCheckable(true);
    actionDateWindow_ = MakeAction("ActionDateWindow", "view-calendar");
    actionDateWindow_->setCheckable(true);
    // Editing and printing both bring up the invoice window through the same hook.
    const auto openCurrent = [this] {
        RowSet& rows = ClientDataSet();
        if (rows.HasCurrentRow() && Hooks().show)
            Hooks().show(rows.AsString(Id), rows.AsString(CustomerIdField));
    };
    connect(actionEdit_, &QAction::triggered, this, openCurrent);
    connect(actionPrint_, &QAction::triggered, this, openCurrent);
    // The connections from this action to this object are removed first; otherwise a click would
    // run the earlier handler as well as the one below. The delete action is treated the same way.
    disconnect(ActionAdd(), &QAction::triggered, this, nullptr);
    connect(ActionAdd(), &QAction::triggered, this, [this] {
        if (Hooks().openNew)
            Hooks().openNew(customerId_);
    });
    disconnect(ActionDelete(), &QAction::triggered, this, nullptr);
    connect(ActionDelete(), &QAction::triggered, this, [this] { DeleteInvoice(true); });
    connect(actionConclude_, &QAction::triggered, this, [this] {
        if (const auto invoice = CurrentInvoice())
            invoice->Conclude();
    });
    connect(actionPayment_, &QAction::triggered, this, [this] {
        const auto invoice = CurrentInvoice();
        if (!invoice)
            return;
        // Left as it is when no window asks for details, which RecordPayment takes as the open
        // amount paid today. A cancelled question records nothing.
        Payments::Payment payment;
        if (Hooks().askPayment && !Hooks().askPayment(invoice->InvoiceId(), &payment))
            return;
        invoice->RecordPayment(payment);
    });
    connect(actionAnnulate_, &QAction::triggered, this, [this] {
        const auto invoice = CurrentInvoice();
        if (!invoice)
            return;
        // An empty identifier means declined or failed, and then no window opens. The annulation
        // is shown under the customer of the invoice it cancels.
        const QString annulation = invoice->Annulate();
        if (!annulation.isEmpty() && Hooks().show)
            Hooks().show(annulation, invoice->CustomerId());
    });
    connect(actionShowInactive_, &QAction::triggered, this, [this](bool checked) {
        showInactive_ = checked;
        actionShowInactive_->setIcon(
            QIcon::fromTheme(checked ? QStringLiteral("view-visible") : QStringLiteral("view-hidden")));
        ApplyFilter();
    });
    connect(actionDateWindow_, &QAction::triggered, this, [this](bool checked) {
        // Only the use of the window is switched; the two dates are kept for the next time.
        useDates_ = checked;
        ApplyFilter();
    });
    Retranslate();
    UpdateActions();
}

// Each accessor makes the whole set of actions if the constructor has not, so the member it
// returns is set by then.
#define INVOICE_ACTION(Name, member)                                                                                   \
    QAction* TInvoices::Name() {                                                                                       \
        CreateInvoiceActions();                                                                                        \
        return member;                                                                                                 \
    }
INVOICE_ACTION(ActionEdit, actionEdit_)
INVOICE_ACTION(ActionPrint, actionPrint_)
INVOICE_ACTION(ActionConclude, actionConclude_)
INVOICE_ACTION(ActionPayment, actionPayment_)
INVOICE_ACTION(ActionAnnulate, actionAnnulate_)
INVOICE_ACTION(ActionShowInactive, actionShowInactive_)
INVOICE_ACTION(ActionDateWindow, actionDateWindow_)
#undef INVOICE_ACTION

void TInvoices::Retranslate() {
    // Needs the actions to exist: CreateInvoiceActions calls this after making them, and event
    // checks actionEdit_ first.
    ActionAdd()->setToolTip(tr("Neue Rechnung hinzufügen"));
    ActionDelete()->setToolTip(tr("Markierte Rechnung löschen"));
    actionEdit_->setText(tr("&Bearbeiten"));
    actionPrint_->setText(tr("&Drucken..."));
    actionConclude_->setText(tr("&Rechnungsnummer erzeugen"));
    actionPayment_->setText(tr("Zahlungseingang setzen"));
    actionAnnulate_->setText(tr("&Stornieren"));
    actionShowInactive_->setText(tr("Deaktivierte anzeigen"));
    actionDateWindow_->setText(tr("&Zeitspanne eingrenzen"));
    // The invoice window comes with the invoice views; until then its openers say so.
    for (QAction* action : {ActionAdd(), actionEdit_, actionPrint_})
        if (!Hooks().show)
            MarkNotAvailable(action);
}

void TInvoices::UpdateActions() {
    if (!actionEdit_)
        return;
    RowSet& rows = ClientDataSet();
    // The field tests below are guarded by this flag, so no value is asked for without a current
    // row.
    const bool row = rows.IsActive() && !IsEmpty() && rows.HasCurrentRow();
    const bool concluded = row && !rows.IsNull(DATA_INVOICE::INVOICE_NUMBER);
    // Both hooks are required, even for the actions that use only one of them.
    const bool windows = Hooks().show && Hooks().openNew;
    ActionAdd()->setEnabled(bool(windows));
    actionEdit_->setEnabled(windows && row);
    actionPrint_->setEnabled(windows && row);
    ActionDelete()->setEnabled(row && !concluded);
    // A draft without efforts can be deleted but not concluded; from one effort on it can be both.
    actionConclude_->setEnabled(row && !concluded && rows.AsInteger(QStringLiteral("EFFORTS_COUNTER")) > 0);
    actionPayment_->setEnabled(concluded && rows.IsNull(DATA_INVOICE::INVOICE_DATEPAYMENT));
    // An invoice can be annulled once, and an annulation not at all.
    actionAnnulate_->setEnabled(concluded && rows.AsString(DATA_INVOICE::ANNULATION_INVOICE_ID).isEmpty() &&
                                rows.AsInteger(QStringLiteral("IS_ANNULATION")) == 0);
}

bool TInvoices::event(QEvent* event) {
    // Only the texts change with the language; the event goes on to the base class in either case.
    if (event->type() == QEvent::LanguageChange && actionEdit_)
        Retranslate();
    return TDataModuleBase::event(event);
}
