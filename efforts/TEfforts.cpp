#include "efforts/TEfforts.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "efforts/Effortbase.h"
#include "efforts/TEffort.h"
#include "efforts/TEffortOrphans.h"
#include "settings/TSetting.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>

namespace {
const QString Id = DATA_EFFORT::EFFORT_ID;
const QString AcronymField = DATA_EFFORT::EFFORT_ACRONYM;
const QString CustomerIdField = DATA_CUSTOMER::CUSTOMER_ID;
const QString InvoiceIdField = DATA_INVOICE::INVOICE_ID;
const QString InvoiceNumber = DATA_INVOICE::INVOICE_NUMBER;
// Image numbers of the calculated icon columns.
constexpr int DescriptionIcon = 674;
constexpr int TaxWarningIcon = 388;
constexpr int CalcTotalIcon = 851;
constexpr int CalcSingleIcon = 918;

EffortWindowHooks& Hooks() {
    static EffortWindowHooks hooks;
    return hooks;
}

// The one busy flag of all amount calculations.
AmountCalculator& Calculator() {
    static AmountCalculator calculator;
    return calculator;
}

QVariant NullIfEmpty(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The columns the calculated ones are made of, found once: the handler runs for every cell read.
struct CalcSources {
    explicit CalcSources(const RowSet& rows)
        : description(rows.FieldIndex(DATA_EFFORT::EFFORT_DESCRIPTION))
        , taxAs(rows.FieldIndex(DATA_EFFORT::EFFORT_TOTAL_TAX_AS))
        , taxPs(rows.FieldIndex(DATA_EFFORT::EFFORT_TOTAL_TAX_PS))
        , calcType(rows.FieldIndex(DATA_EFFORT::EFFORT_TOTAL_CALC_TYPE))
        , quantity(rows.FieldIndex(DATA_EFFORT::EFFORT_QUANTITY))
        , abbreviation(rows.FieldIndex(SYSTEM_UNITNAME::UNITNAME_ABBREVIATION))
        , unitName(rows.FieldIndex(SYSTEM_UNITNAME::UNITNAME_ACRONYM))
        , number(rows.FieldIndex(DATA_INVOICE::INVOICE_NUMBER))
        , invoice(rows.FieldIndex(DATA_INVOICE::INVOICE_ID))
        , invoiceName(rows.FieldIndex(DATA_INVOICE::INVOICE_ACRONYM)) {}
    int description, taxAs, taxPs, calcType, quantity, abbreviation, unitName, number, invoice, invoiceName;
};

// The quantity without decimals (halves away from zero), right-aligned in two places, then the unit.
QString QuantityUnit(const RowRef& row, const CalcSources& at) {
    const qint64 quantity = DecimalOf(row.Value(at.quantity));
    const qint64 whole = (quantity < 0 ? -((-quantity + 5000) / 10000) : (quantity + 5000) / 10000);
    QString unit = row.Value(at.abbreviation).toString();
    if (unit.isEmpty())
        unit = row.Value(at.unitName).toString();
    return QStringLiteral("%1 %2").arg(whole, 2).arg(unit);
}
} // namespace

TEfforts::TEfforts(QObject* owner, const QString& customerId, const QString& invoiceId, bool anyCustomer,
                   bool anyInvoice, int stateMask, bool doNotOpen)
    : TDataModuleBase(owner, doNotOpen, Id, AcronymField)
    , customerId_(customerId)
    , invoiceId_(invoiceId)
    , anyCustomer_(anyCustomer)
    , anyInvoice_(anyInvoice)
    , stateMask_(stateMask) {
    setObjectName(QStringLiteral("Efforts"));
    Provider().SelectSql = Effortbase::SelectSql();
    Provider().UpdateTable = QStringLiteral("DATA_EFFORT");
    Provider().LocateBy = RowSetProvider::Locate::KeyAndChanged;
    RowSet& rows = ClientDataSet();
    Effortbase::DeclareFields(rows);
    for (const char* name :
         {"EFFORT_HAS_DESC_ICON_IDX", "EFFORT_HAS_TAX_INC_ICON_IDX", "EFFORT_TAX_CALC_TYPE_ICON_IDX"})
        rows.AddField(FieldDef::Of(QString::fromLatin1(name), FieldType::Integer).AsCalculated());
    for (const char* name : {"EFFORT_QUANTITY_UNIT", "INVOICE_NUMBER_PRINTABLE"})
        rows.AddField(FieldDef::Of(QString::fromLatin1(name), FieldType::String, 400).AsCalculated());
    rows.FieldAt(rows.FieldIndex(USER_TAXRATE::TAXRATE_VALUE)).displayFormat = QStringLiteral("#%");
    rows.SetCalcHandler([at = CalcSources(rows)](const RowRef& row, CalcValues& calculated) {
        calculated.Set(QStringLiteral("EFFORT_HAS_DESC_ICON_IDX"),
                       row.Value(at.description).toString().isEmpty() ? -1 : DescriptionIcon);
        EffortAmounts amounts;
        amounts.totalTaxAs = Currency::FromTenThousandths(DecimalOf(row.Value(at.taxAs)));
        amounts.totalTaxPs = Currency::FromTenThousandths(DecimalOf(row.Value(at.taxPs)));
        calculated.Set(QStringLiteral("EFFORT_HAS_TAX_INC_ICON_IDX"), TaxMethodsAgree(amounts) ? -1 : TaxWarningIcon);
        calculated.Set(QStringLiteral("EFFORT_TAX_CALC_TYPE_ICON_IDX"),
                       row.Value(at.calcType).toLongLong() == 1 ? CalcTotalIcon : CalcSingleIcon);
        calculated.Set(QStringLiteral("EFFORT_QUANTITY_UNIT"), QuantityUnit(row, at));
        const QString number = row.Value(at.number).toString();
        const QString invoice = row.Value(at.invoice).toString();
        calculated.Set(QStringLiteral("INVOICE_NUMBER_PRINTABLE"),
                       !number.isEmpty() ? number
                       : !invoice.isEmpty()
                           ? QStringLiteral("%1 (%2)").arg(row.Value(at.invoiceName).toString(), invoice)
                           : tr("keine Rechnung zugeordnet"));
    });
    connect(&rows, &RowSet::DataChanged, this, [this] {
        UpdateActions();
        RecordCountHook(RecordCount());
    });
    connect(&rows, &RowSet::RowsReset, this, [this] {
        choicesRead_ = false; // the invoices may have changed as well
        UpdateActions();
    });
    GetRegistry<EffortSavedObserver>().Add(this);
    GetRegistry<EffortsSavedObserver>().Add(this);
    GetRegistry<EffortOrphansSavedObserver>().Add(this);
    if (!customerId_.isEmpty())
        GetRegistry<CustomerSavedObserver>().Add(this);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        CreateEffortActions();
    CompleteConstruction();
    // The newest efforts are at the end; the list starts there.
    rows.Last();
}

TEfforts::~TEfforts() {
    GetRegistry<EffortSavedObserver>().Remove(this);
    GetRegistry<EffortsSavedObserver>().Remove(this);
    GetRegistry<EffortOrphansSavedObserver>().Remove(this);
    GetRegistry<CustomerSavedObserver>().Remove(this);
}

TEfforts& TEfforts::GetInstance() {
    static TEfforts* instance = nullptr; // lives until the process ends
    if (!instance)
        instance = new TEfforts(nullptr, QString(), QString(), true, true, -1);
    return *instance;
}

void TEfforts::SetWindowHooks(EffortWindowHooks hooks) {
    Hooks() = std::move(hooks);
}

const EffortWindowHooks& TEfforts::WindowHooks() {
    return Hooks();
}

AmountCalculator::Outcome TEfforts::CalculateAmounts(RowSet& rows, bool priceIsNet) {
    const RowSet::State state = rows.GetState();
    const bool editing = state == RowSet::State::Edit || state == RowSet::State::Insert;
    return Calculator().CalculateAmounts(Effortbase::AmountsOf(rows), priceIsNet, editing,
                                         [&rows, priceIsNet](const EffortAmounts& amounts) {
                                             const auto set = [&rows](const char* field, Currency value) {
                                                 rows.SetDecimal(QString::fromLatin1(field), value.TenThousandths());
                                             };
                                             set("EFFORT_PRICE_TAX", amounts.priceTax);
                                             if (priceIsNet)
                                                 set("EFFORT_PRICE_GROSS", amounts.priceGross);
                                             else
                                                 set("EFFORT_PRICE_NET", amounts.priceNet);
                                             set("EFFORT_TOTAL_TAX_AS", amounts.totalTaxAs);
                                             set("EFFORT_TOTAL_GROSS_AS", amounts.totalGrossAs);
                                             set("EFFORT_TOTAL_NET", amounts.totalNet);
                                             set("EFFORT_TOTAL_TAX_PS", amounts.totalTaxPs);
                                             set("EFFORT_TOTAL_GROSS_PS", amounts.totalGrossPs);
                                         });
}

void TEfforts::BeforeOpen(RowSet&, RowSetProvider& provider) {
    QMap<QString, QVariant>& params = provider.Params;
    params.insert(Id, QVariant());
    params.insert(SYSTEM_EFFORTSTATE::EFFORTSTATE_VALUE, stateMask_);
    // The zero date of the stored texts, and an end far ahead.
    const bool window = dateWindowOn_;
    params.insert(QStringLiteral("EFFORT_DATECREATEDBEGIN"), window && dateBegin_.isValid()
                                                                 ? Effortbase::DateTimeText(dateBegin_.startOfDay())
                                                                 : QStringLiteral("1899-12-30 00:00:00"));
    // The end day counts whole: the bound is midnight after it, itself included.
    params.insert(QStringLiteral("EFFORT_DATECREATEDEND"),
                  window && dateEnd_.isValid() ? Effortbase::DateTimeText(dateEnd_.addDays(1).startOfDay())
                                               : Effortbase::DateTimeText(Now().addYears(100)));
    params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
    params.insert(QStringLiteral("ANY_CUSTOMER"), anyCustomer_ ? 1 : 0);
    params.insert(QStringLiteral("ANY_INVOICE"), anyInvoice_ ? 1 : 0);
    params.insert(InvoiceIdField, NullIfEmpty(invoiceId_));
    params.insert(CustomerIdField, NullIfEmpty(customerId_));
    params.insert(QStringLiteral("SHOW_CUSTOMER_INACTIVE"),
                  inactiveToggled_ ? QVariant(showInactive_ ? 1 : 0) : QVariant());
}

void TEfforts::SetStateMask(int mask) {
    stateMask_ = mask;
    RefreshData(false);
}

void TEfforts::SetDateWindowOn(bool on) {
    dateWindowOn_ = on;
    if (actionsMade_)
        actionDateWindow_->setChecked(on);
    RefreshData(false);
}

void TEfforts::SetShowInactive(bool show) {
    showInactive_ = show;
    inactiveToggled_ = true;
    if (actionsMade_) {
        actionShowInactive_->setChecked(show);
        actionShowInactive_->setIcon(
            QIcon::fromTheme(show ? QStringLiteral("view-visible") : QStringLiteral("view-hidden")));
    }
    RefreshData(false);
}

std::optional<Currency> TEfforts::Sum(const QString& field) const {
    const RowSet& rows = const_cast<TEfforts*>(this)->ClientDataSet();
    const int index = rows.FieldIndex(field);
    std::optional<Currency> sum = Currency();
    for (int i = 0; sum && i < RecordCount(); ++i)
        sum = sum->Plus(Currency::FromTenThousandths(DecimalOf(rows.ValueAt(i, index))));
    return sum;
}

std::optional<Currency> TEfforts::TotalGross() const {
    return Sum(QStringLiteral("EFFORT_TOTAL_GROSS"));
}

std::optional<Currency> TEfforts::TotalNet() const {
    return Sum(DATA_EFFORT::EFFORT_TOTAL_NET);
}

namespace {
QString MoneyText(Currency sum) {
    return FormatDecimal(sum.TenThousandths(), QStringLiteral("#,##0.00"));
}
} // namespace

QString TEfforts::TotalGrossText() const {
    const auto sum = TotalGross();
    return sum ? tr("Gesamtsumme Brutto: %1 €").arg(MoneyText(*sum)) : tr("Gesamtsumme Brutto: zu groß");
}

QString TEfforts::TotalNetText() const {
    const auto sum = TotalNet();
    return sum ? tr("Gesamtsumme Netto: %1 €").arg(MoneyText(*sum)) : tr("Gesamtsumme Netto: zu groß");
}

bool TEfforts::BeforeApply() {
    RowSet& rows = ClientDataSet();
    QString refusal = Effortbase::BilledChangeRefusal(Provider().Connection(), rows);
    // The list does not calculate: its rows are written with the amounts they hold.
    for (Row* row : rows.ChangedRows()) {
        if (!refusal.isEmpty())
            break;
        if (row->status != Row::Deleted)
            refusal = AmountsRefusal(Effortbase::AmountsOf(rows.Ref(*row)));
    }
    if (refusal.isEmpty())
        return true;
    Prompt().Error(refusal);
    return false;
}

void TEfforts::AfterApply() {
    GetRegistry<EffortsSavedObserver>().Notify(static_cast<TEfforts*>(nullptr));
}

void TEfforts::RecordCountHook(int count) {
    if (count == lastCount_)
        return;
    lastCount_ = count;
    GetRegistry<EffortsCountObserver>().Notify(static_cast<TEfforts*>(nullptr));
}

void TEfforts::Saved(TEffortOrphans* sender) {
    if (sender && sender->CustomerId() == customerId_)
        RefreshData(false);
}

bool TEfforts::IsCurrentBilled() const {
    const RowSet& rows = const_cast<TEfforts*>(this)->ClientDataSet();
    return rows.HasCurrentRow() && !rows.IsNull(InvoiceNumber);
}

bool TEfforts::DeleteEfforts(const QStringList& effortIds) {
    RowSet& rows = ClientDataSet();
    QStringList ids = effortIds;
    if (ids.isEmpty() && rows.HasCurrentRow())
        ids << rows.AsString(Id);
    if (ids.isEmpty())
        return false;
    if (Prompt().Ask(tr("Wollen Sie die markierten Leistungen wirklich löschen?")) != IPrompt::Answer::Yes)
        return false;
    // From the last selected to the first, as the grid hands them out.
    for (qsizetype i = ids.size() - 1; i >= 0; --i)
        if (!RemoveRow(ids[i]))
            break;
    return ApplyDeletes();
}

bool TEfforts::RemoveRow(const QString& effortId) {
    RowSet& rows = ClientDataSet();
    if (!rows.Locate(Id, effortId))
        return true; // gone meanwhile
    if (Hooks().closeAll)
        Hooks().closeAll(effortId);
    QString error;
    if (rows.Delete(&error))
        return true;
    ReportDatabaseError(QStringLiteral("TEfforts::ActionEffortDeleteExecute"), error);
    return false;
}

bool TEfforts::ApplyDeletes() {
    if (ApplyChanges())
        return true;
    // Efforts the database or the guard refused to delete come back.
    RowSet& rows = ClientDataSet();
    for (Row* row : rows.ChangedRows())
        if (row->status == Row::Deleted)
            rows.RevertRow(row);
    return false;
}

bool TEfforts::DeleteEffort(const QString& effortId, bool confirm) {
    RowSet& rows = ClientDataSet();
    if (!rows.Locate(Id, effortId))
        return false;
    if (confirm &&
        Prompt().Ask(tr("Wollen Sie die Leistung '%1' wirklich löschen?").arg(rows.AsString(AcronymField))) !=
            IPrompt::Answer::Yes)
        return false;
    return RemoveRow(effortId) && ApplyDeletes();
}

bool TEfforts::IsBoundToConcludedInvoice() {
    return !invoiceId_.isEmpty() && Effortbase::IsConcludedInvoice(Provider().Connection(), invoiceId_);
}

bool TEfforts::Unlink() {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow() || rows.IsNull(InvoiceIdField))
        return false;
    if (Prompt().Ask(tr("Wollen Sie die Leistung '%1' wirklich von der Rechnung '%2' entfernen?%3Die Leistung selbst "
                        "wird hierbei nicht gelöscht.")
                         .arg(rows.AsString(AcronymField), rows.AsString(DATA_INVOICE::INVOICE_ACRONYM),
                              QStringLiteral("\n"))) != IPrompt::Answer::Yes)
        return false;
    if (!IsEditing())
        EditCurrent();
    rows.SetValue(InvoiceIdField, QVariant());
    if (!ApplyChanges()) {
        rows.CancelUpdates();
        return false;
    }
    RefreshData(false);
    return true;
}

bool TEfforts::Duplicate() {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow() || IsCurrentBilled())
        return false;
    TEffort effort(nullptr, QString(), QString(), QString());
    return effort.CopyFrom(rows);
}

bool TEfforts::Move(const QStringList& effortIds, const QString& targetCustomerId, const QString& targetInvoiceId,
                    QString* error) {
    if (effortIds.isEmpty())
        return true;
    RowSet& rows = ClientDataSet();
    sqlite3* db = Provider().Connection();
    if (rows.HasCurrentRow() && rows.AsString(CustomerIdField) != targetCustomerId) {
        QString target = QueryValue(db,
                                    QStringLiteral("SELECT CUSTOMER_ACRONYM FROM DATA_CUSTOMER WHERE CUSTOMER_ID = "
                                                   ":CUSTOMER_ID"),
                                    {{CustomerIdField, targetCustomerId}})
                             .toString();
        if (target.isEmpty())
            target = tr("-- k.A. --");
        if (Prompt().Ask(tr("Soll die Leistung (%1) einem anderen Kunden zugeordnet werden?%2Bisheriger Kunde: "
                            "\"%3\"%4Künftiger Kunde: \"%5\"")
                             .arg(rows.AsString(AcronymField), QStringLiteral("\n"),
                                  rows.AsString(DATA_CUSTOMER::CUSTOMER_ACRONYM), QStringLiteral("\n"), target)) !=
            IPrompt::Answer::Yes)
            return false;
    }
    const auto refuse = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    TSavepoint savepoint(db, "move_efforts");
    if (!savepoint.Begun())
        return refuse(savepoint.Error());
    if (Effortbase::IsConcludedInvoice(db, targetInvoiceId))
        return refuse(tr("Auf eine abgeschlossene Rechnung können keine Leistungen verschoben werden."));
    // One statement per effort, each identifier bound: a billed effort stops the whole move.
    QMap<QString, QVariant> parameters{{CustomerIdField, NullIfEmpty(targetCustomerId)},
                                       {InvoiceIdField, NullIfEmpty(targetInvoiceId)}};
    for (const QString& id : effortIds) {
        parameters.insert(Id, id);
        const QVariant billed =
            QueryValue(db,
                       QStringLiteral("SELECT EFFORT_ACRONYM FROM DATA_EFFORT\n"
                                      "JOIN DATA_INVOICE ON DATA_INVOICE.INVOICE_ID = "
                                      "DATA_EFFORT.INVOICE_ID\n"
                                      "WHERE EFFORT_ID = :EFFORT_ID AND INVOICE_NUMBER IS NOT NULL"),
                       parameters);
        if (billed.isValid())
            return refuse(tr("Die Leistung '%1' liegt auf einer abgeschlossenen Rechnung und wird nicht verschoben.")
                              .arg(billed.toString()));
        QString failure;
        if (!ExecuteBatch(db,
                          QStringLiteral("UPDATE DATA_EFFORT SET CUSTOMER_ID = :CUSTOMER_ID, INVOICE_ID = :INVOICE_ID "
                                         "WHERE EFFORT_ID = :EFFORT_ID"),
                          parameters, &failure))
            return refuse(failure);
    }
    QString failure;
    if (!savepoint.Release(&failure))
        return refuse(failure);
    // The invoice they left and the one they joined both changed their totals.
    if (!invoiceId_.isEmpty() || !targetInvoiceId.isEmpty())
        GetRegistry<InvoiceSavedObserver>().Notify(static_cast<TInvoice*>(nullptr));
    GetRegistry<EffortsSavedObserver>().Notify(this);
    RecordCountHook(RecordCount());
    return true;
}

QString TEfforts::PutOnInvoiceCustomer() const {
    const RowSet& rows = const_cast<TEfforts*>(this)->ClientDataSet();
    if (!Hooks().openInvoices || !rows.IsActive() || IsEmpty() || !rows.HasCurrentRow() || !rows.IsNull(InvoiceIdField))
        return {};
    return customerId_.isEmpty() ? rows.AsString(CustomerIdField) : customerId_;
}

QList<std::pair<QString, QString>> TEfforts::InvoiceChoices(bool reread) {
    const QString customer = PutOnInvoiceCustomer();
    if (customer.isEmpty() || (!reread && (!choicesRead_ || choicesCustomer_ != customer)))
        invoiceChoices_.clear();
    else if (reread)
        invoiceChoices_ = Hooks().openInvoices(customer);
    choicesCustomer_ = customer;
    choicesRead_ = reread || (choicesRead_ && !customer.isEmpty());
    if (actionsMade_)
        actionPutOnInvoice_->setEnabled(!invoiceChoices_.isEmpty());
    return invoiceChoices_;
}

bool TEfforts::PutOnInvoice(const QString& invoiceId) {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow() || !rows.IsNull(InvoiceIdField))
        return false;
    QString error;
    if (!Move({rows.AsString(Id)}, rows.AsString(CustomerIdField), invoiceId, &error)) {
        if (!error.isEmpty())
            Prompt().Warning(error);
        return false;
    }
    return true;
}

void TEfforts::CreateEffortActions() {
    if (actionsMade_)
        return;
    actionsMade_ = true;
    actionEdit_ = MakeAction("ActionEdit", "document-open");
    actionEdit_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    actionDuplicate_ = MakeAction("ActionDuplicate", "edit-copy");
    actionPutOnInvoice_ = MakeAction("ActionPutOnInvoice", "mail-attachment");
    actionUnlink_ = MakeAction("ActionUnlink", "edit-cut");
    actionShowInvoice_ = MakeAction("ActionShowInvoice", "document-preview");
    actionDateWindow_ = MakeAction("ActionDateWindow", "view-calendar");
    actionDateWindow_->setCheckable(true);
    actionShowInactive_ = MakeAction("ActionShowInactive", "view-hidden");
    actionShowInactive_->setCheckable(true);
    connect(actionEdit_, &QAction::triggered, this, [this] {
        RowSet& rows = ClientDataSet();
        if (rows.HasCurrentRow() && Hooks().show)
            Hooks().show(rows.AsString(Id), customerId_, invoiceId_);
    });
    connect(actionDuplicate_, &QAction::triggered, this, &TEfforts::Duplicate);
    connect(actionUnlink_, &QAction::triggered, this, &TEfforts::Unlink);
    connect(actionShowInvoice_, &QAction::triggered, this, [this] {
        RowSet& rows = ClientDataSet();
        if (rows.HasCurrentRow() && !rows.IsNull(InvoiceIdField) && Hooks().showInvoice)
            Hooks().showInvoice(rows.AsString(InvoiceIdField), rows.AsString(CustomerIdField));
    });
    connect(actionDateWindow_, &QAction::triggered, this, [this] { SetDateWindowOn(!dateWindowOn_); });
    connect(actionShowInactive_, &QAction::triggered, this, [this] { SetShowInactive(!showInactive_); });
    disconnect(ActionAdd(), &QAction::triggered, this, nullptr);
    connect(ActionAdd(), &QAction::triggered, this, [this] {
        if (Hooks().openNew)
            Hooks().openNew(customerId_, invoiceId_);
    });
    disconnect(ActionDelete(), &QAction::triggered, this, nullptr);
    connect(ActionDelete(), &QAction::triggered, this,
            [this] { DeleteEfforts(selection_ ? selection_() : QStringList()); });
    Retranslate();
}

void TEfforts::Retranslate() {
    ActionAdd()->setToolTip(tr("Neue Leistung hinzufügen"));
    actionEdit_->setText(tr("&Bearbeiten"));
    actionEdit_->setToolTip(tr("Die markierte Leistung bearbeiten"));
    actionDuplicate_->setText(tr("&Duplizieren"));
    actionDuplicate_->setToolTip(tr("Die markierte Leistung duplizieren"));
    ActionDelete()->setToolTip(tr("Die markierte Leistung löschen"));
    actionPutOnInvoice_->setText(tr("Auf Rechnung disponieren..."));
    actionUnlink_->setText(tr("Von Rechnung entfernen"));
    actionShowInvoice_->setText(tr("&Rechnung anzeigen"));
    actionDateWindow_->setText(tr("&Zeitspanne eingrenzen"));
    actionDateWindow_->setToolTip(tr("Leistungen nach Erstellungsdatum filtern"));
    actionShowInactive_->setText(tr("Deaktivierte anzeigen"));
    actionShowInactive_->setToolTip(tr("Die Leistungen deaktivierter Kunden anzeigen"));
    UpdateActions();
}

void TEfforts::UpdateActions() {
    if (!actionsMade_)
        return;
    RowSet& rows = ClientDataSet();
    const bool empty = IsEmpty();
    const bool billed = IsCurrentBilled();
    // An effort on an issued invoice is never deleted: the save would refuse it.
    ActionDelete()->setEnabled(!empty && !billed);
    ActionAdd()->setEnabled(!(!invoiceId_.isEmpty() && billed));
    actionEdit_->setEnabled(!empty);
    actionDuplicate_->setEnabled(!empty && !billed);
    actionUnlink_->setEnabled(!empty && !rows.IsNull(InvoiceIdField) && !billed);
    // Without the invoices wired in, their entries say so.
    ShowAvailability(actionPutOnInvoice_, bool(Hooks().openInvoices));
    ShowAvailability(actionShowInvoice_, bool(Hooks().showInvoice));
    actionShowInvoice_->setEnabled(Hooks().showInvoice && !empty && !rows.IsNull(InvoiceIdField));
    // The invoices are read when the menu opens; until then the last reading holds while the
    // customer stays and the list was not read again.
    InvoiceChoices(false);
}

bool TEfforts::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && actionsMade_)
        Retranslate();
    return TDataModuleBase::event(event);
}

#define EFFORT_ACTION(Name, member)                                                                                    \
    QAction* TEfforts::Name() {                                                                                        \
        CreateEffortActions();                                                                                         \
        return member;                                                                                                 \
    }
EFFORT_ACTION(ActionEdit, actionEdit_)
EFFORT_ACTION(ActionDuplicate, actionDuplicate_)
EFFORT_ACTION(ActionPutOnInvoice, actionPutOnInvoice_)
EFFORT_ACTION(ActionUnlink, actionUnlink_)
EFFORT_ACTION(ActionShowInvoice, actionShowInvoice_)
EFFORT_ACTION(ActionDateWindow, actionDateWindow_)
EFFORT_ACTION(ActionShowInactive, actionShowInactive_)
#undef EFFORT_ACTION

QList<QAction*> TEfforts::Actions() {
    CreateEffortActions();
    return {ActionAdd(),   actionEdit_,        actionDuplicate_,  ActionDelete(),     actionPutOnInvoice_,
            actionUnlink_, actionShowInvoice_, actionDateWindow_, actionShowInactive_};
}
