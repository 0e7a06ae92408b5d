/*
 * Holds the effort templates as rows read with their tax rate's name, turns a template row into
 * the values of a new effort, and edits single templates through further cursors over the same
 * rows. A template cursor finds or appends its row when it is made and posts it on saving, after
 * which the list writes the shared change log. Before that write the list calculates the amounts
 * of the changed rows that are not deleted and refuses the whole write when one fails. A
 * successful save notifies the registered receivers, this list among them, so the rows are read
 * again and the cursor has to find its template anew.
 */
#include "efforts/TEfforttemplates.h"

#include "core/IPrompt.h"
#include "core/Keys.h"
#include "customers/TTaxrates.h"
#include "database/Columns.h"
#include "database/TDatabase.h"

#include <QAction>
#include <QEvent>
#include <QGuiApplication>

namespace {
const QString Id = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_ID;
const QString Acronym = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_ACRONYM;
const QString Price = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_PRICE;
const QString PriceIsNet = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_PRICEISNET;
const QString Quantity = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_QUANTITY;
const QString Description = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_DESCRIPTION;
// The rate and the unit go by the same column names in a template and in an effort, so Columns()
// uses these two constants for the effort as well.
const QString TaxRate = USER_TAXRATE::TAXRATE_VALUE;
const QString Unit = SYSTEM_UNIT::UNIT_ID;

// Made on first use with an empty hook. Calling an empty std::function throws, so the actions test
// the hook before each call.
EfforttemplateWindowHooks& Hooks() {
    static EfforttemplateWindowHooks hooks;
    return hooks;
}

// SQL's LIKE on case-folded texts: '%' matches any run of characters, '_' any one.
bool Like(QStringView text, QStringView pattern) {
    // starP remembers the last '%' taken from the pattern and starT the place in the text where
    // the part after it is being tried; -1 means there has been none yet.
    qsizetype t = 0, p = 0;
    qsizetype starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == QLatin1Char('_') || pattern[p] == text[t])) {
            ++t;
            ++p;
        } else if (p < pattern.size() && pattern[p] == QLatin1Char('%')) {
            starP = p++;
            starT = t;
        } else if (starP >= 0) {
            // On a mismatch the last '%' takes one more character and the pattern after it is
            // tried again. With text "abcb" and pattern "%b", the 'b' at index 1 matches but
            // leaves text over, so the search resumes at index 2 and ends with the 'b' at index 3.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // The text is used up here. A '%' left over can stand for an empty run; any other character
    // left over means no match.
    while (p < pattern.size() && pattern[p] == QLatin1Char('%'))
        ++p;
    return p == pattern.size();
}
} // namespace

QList<std::pair<QString, QVariant>> EffortTemplateValues::Columns() const {
    // Only one price column is listed, the one the flag names. A template without a price gives
    // that column a null, not 0.
    return {
        {DATA_EFFORT::EFFORT_ACRONYM, acronym},
        {DATA_EFFORT::EFFORT_QUANTITY, DecimalValue(quantity.TenThousandths())},
        {priceIsNet ? DATA_EFFORT::EFFORT_PRICE_NET : DATA_EFFORT::EFFORT_PRICE_GROSS,
         price ? DecimalValue(price->TenThousandths()) : QVariant()},
        {DATA_EFFORT::EFFORT_DESCRIPTION, description},
        {TaxRate, taxRate},
        {Unit, unitId},
    };
}

// Fills only the price on the side priceIsNet names and leaves the other at its default. The
// calculation must therefore be given the same flag, as BeforeApply does.
EffortAmounts EffortTemplateValues::Entered() const {
    EffortAmounts amounts;
    amounts.quantity = quantity;
    amounts.taxRate = Currency::FromTenThousandths(DecimalOf(taxRate));
    (priceIsNet ? amounts.priceNet : amounts.priceGross) = price.value_or(Currency());
    return amounts;
}

EffortTemplateValues EffortValuesFromTemplate(const RowRef& row) {
    EffortTemplateValues values;
    // A template without the flag holds a gross price: only 1 says net.
    values.priceIsNet =
        row.Value(PriceIsNet).isValid() && !row.Value(PriceIsNet).isNull() && row.AsInteger(PriceIsNet) == 1;
    values.acronym = row.AsString(Acronym);
    values.quantity = Currency::FromTenThousandths(row.AsDecimal(Quantity));
    // Null and 0 are kept apart: a null price leaves the optional empty, and Columns() then hands
    // on a null instead of a price of 0.
    const QVariant price = row.Value(Price);
    if (price.isValid() && !price.isNull())
        values.price = Currency::FromTenThousandths(DecimalOf(price));
    values.description = row.AsString(Description);
    // The rate and the unit are taken as raw variants so that a null stays a null on its way into
    // the effort.
    values.taxRate = row.Value(TaxRate);
    values.unitId = row.Value(Unit);
    return values;
}

TEfforttemplates::TEfforttemplates(QObject* owner, bool doNotOpen)
    : TDataModuleBase(owner, doNotOpen, Id, Acronym)
    , taxrates_(new TTaxrates(this, true)) {
    setObjectName(QStringLiteral("Efforttemplates"));
    // The left join keeps templates whose rate is not, or no longer, among the tax rates; they
    // merely come without a rate name.
    Provider().SelectSql = QStringLiteral("SELECT \n"
                                          "DATA_EFFORTTEMPLATE.*,\n"
                                          "USER_TAXRATE.TAXRATE_VALUE,\n"
                                          "USER_TAXRATE.TAXRATE_ACRONYM\n"
                                          "FROM DATA_EFFORTTEMPLATE\n"
                                          "LEFT JOIN USER_TAXRATE ON USER_TAXRATE.TAXRATE_VALUE = "
                                          "DATA_EFFORTTEMPLATE.TAXRATE_VALUE");
    Provider().UpdateTable = QStringLiteral("DATA_EFFORTTEMPLATE");
    Provider().LocateBy = RowSetProvider::Locate::KeyOnly;
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(Id, FieldType::String, 36).AsKey());
    rows.AddField(FieldDef::Of(Acronym, FieldType::String, 250).WithLabel(tr("Bezeichnung")));
    FieldDef price = FieldDef::Of(Price, FieldType::Decimal, 4).WithLabel(tr("Preis"));
    price.displayFormat = QStringLiteral("#0.00 €");
    rows.AddField(price);
    rows.AddField(FieldDef::Of(PriceIsNet, FieldType::Integer));
    rows.AddField(FieldDef::Of(Quantity, FieldType::Decimal, 2).AsRequired().WithLabel(tr("Menge")));
    rows.AddField(FieldDef::Of(Description, FieldType::Memo, 4095).WithLabel(tr("Beschreibung")));
    rows.AddField(FieldDef::Of(TaxRate, FieldType::Decimal, 2).WithLabel(tr("Satz")));
    rows.AddField(FieldDef::Of(Unit, FieldType::String, 36));
    rows.AddField(
        FieldDef::Of(USER_TAXRATE::TAXRATE_ACRONYM, FieldType::String, 250).AsLookup().WithLabel(tr("Steuer")));
    // This field is not in the SELECT; the handler below fills it for display.
    rows.AddField(FieldDef::Of(QStringLiteral("EFFORTTEMPLATE_PRICETYPE"), FieldType::String, 20)
                      .AsCalculated()
                      .WithLabel(tr("Netto/Brutto")));
    // Follows the rule of EffortValuesFromTemplate: only a flag of 1 counts as net, whatever else
    // is stored shows as gross.
    rows.SetCalcHandler([](const RowRef& row, CalcValues& calculated) {
        calculated.Set(QStringLiteral("EFFORTTEMPLATE_PRICETYPE"),
                       row.AsInteger(PriceIsNet) == 1 ? tr("Netto") : tr("Brutto"));
    });
    // Covers rows appended through the list's own cursor. A TEfforttemplate appends through its
    // own row set and connects a handler of its own for that.
    connect(&rows, &RowSet::NewRecord, this, [this] { SetDefaults(ClientDataSet()); });
    connect(&rows, &RowSet::DataChanged, this, &TEfforttemplates::UpdateActions);
    connect(&rows, &RowSet::RowsReset, this, &TEfforttemplates::UpdateActions);
    // The destructor takes the list out again; otherwise the registry would go on notifying a
    // destroyed object.
    GetRegistry<EfforttemplateSavedObserver>().Add(this);
    // QAction needs a GUI application, so under a plain QCoreApplication the list works without
    // its actions. UpdateActions and Retranslate therefore check actionEdit_ first.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        CreateTemplateActions();
    CompleteConstruction();
}

TEfforttemplates::~TEfforttemplates() {
    GetRegistry<EfforttemplateSavedObserver>().Remove(this);
}

TEfforttemplates& TEfforttemplates::GetInstance() {
    static TEfforttemplates* instance = nullptr; // lives until the process ends
    if (!instance) {
        instance = new TEfforttemplates(nullptr, true);
        // The list is opened here only on the call that creates it. If there is no connection at
        // that moment, later calls return it still closed, which is why users such as
        // TEfforttemplate call OpenData themselves.
        if (TDatabase::GetInstance().IsConnected())
            instance->OpenData();
    }
    return *instance;
}

void TEfforttemplates::SetWindowHooks(EfforttemplateWindowHooks hooks) {
    Hooks() = std::move(hooks);
}

// Works on the row set passed in, not on the list's own, because the new row may belong to the
// cursor of a template window.
void TEfforttemplates::SetDefaults(RowSet& rows) {
    rows.SetValue(Id, NewGuid());
    rows.SetDecimal(Quantity, Currency::Unit);
    rows.SetValue(PriceIsNet, 1);
    // Without a default rate the first rate is taken. The rates are read afresh: the list lives as
    // long as the program, and the rates may have changed on their settings page meanwhile.
    taxrates_->RefreshData(false);
    RowSet& rates = taxrates_->ClientDataSet();
    if (!taxrates_->LocateDefaultTaxrate())
        rates.First();
    // Without a single tax rate the new template's rate simply stays unset.
    if (rates.IsActive() && rates.HasCurrentRow())
        rows.SetValue(TaxRate, rates.Value(TaxRate));
}

RowSet::Filter TEfforttemplates::TextFilter(const QString& text) {
    if (text.isEmpty())
        return {};
    // Only the name is searched, and the whole text is one pattern.
    const QString pattern = QLatin1Char('%') + text.toCaseFolded() + QLatin1Char('%');
    // The pattern is captured by value, as the filter outlives this call. Both sides are
    // case-folded: the text "Be" becomes "%be%" and finds "Beratung" as well as "Arbeit".
    return [pattern](const RowRef& row) {
        return Like(row.AsString(Acronym).toCaseFolded(), pattern);
    };
}

void TEfforttemplates::FilterByText(const QString& text) {
    ClientDataSet().SetFilter(TextFilter(text));
}

bool TEfforttemplates::DeleteCurrentTemplate() {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow())
        return false;
    if (Prompt().Ask(tr("Wollen Sie die Leistungsvorlage '%1' wirklich löschen?").arg(rows.AsString(Acronym))) !=
        IPrompt::Answer::Yes)
        return false;
    // Delete only marks the row in the change log; ApplyChanges does the writing. The log is
    // shared with the template windows, so BeforeApply also checks rows changed there.
    QString error;
    if (!rows.Delete(&error)) {
        Prompt().Error(error);
        return false;
    }
    return ApplyChanges();
}

bool TEfforttemplates::BeforeApply() {
    RowSet& rows = ClientDataSet();
    // Deleted rows are skipped because their amounts no longer matter. For the others one refusal
    // stops the write of all changes, even if that row was edited through another cursor.
    for (Row* row : rows.ChangedRows()) {
        if (row->status == Row::Deleted)
            continue;
        // Uses the same conversion as a new effort, so a template is checked with the very values
        // an effort would take from it.
        const EffortTemplateValues values = EffortValuesFromTemplate(rows.Ref(*row));
        QString refusal;
        if (!CalculateAmounts(values.Entered(), values.priceIsNet, &refusal)) {
            Prompt().Error(refusal);
            return false;
        }
    }
    return true;
}

void TEfforttemplates::CreateTemplateActions() {
    // ActionEdit() comes through here on every call, so a second run must neither make another
    // action nor connect the handlers twice.
    if (actionEdit_)
        return;
    actionEdit_ = new QAction(QIcon::fromTheme(QStringLiteral("document-edit")), QString(), this);
    actionEdit_->setObjectName(QStringLiteral("ActionEdit"));
    connect(actionEdit_, &QAction::triggered, this, [this] {
        if (Hooks().open && ClientDataSet().HasCurrentRow())
            Hooks().open(ClientDataSet().AsString(Id));
    });
    // Adding opens the template window; deleting asks by name.
    disconnect(ActionAdd(), &QAction::triggered, this, nullptr);
    connect(ActionAdd(), &QAction::triggered, this, [] {
        if (Hooks().open)
            Hooks().open(QString());
    });
    disconnect(ActionDelete(), &QAction::triggered, this, nullptr);
    connect(ActionDelete(), &QAction::triggered, this, &TEfforttemplates::DeleteCurrentTemplate);
    Retranslate();
    UpdateActions();
}

QAction* TEfforttemplates::ActionEdit() {
    CreateTemplateActions();
    return actionEdit_;
}

QList<QAction*> TEfforttemplates::Actions() {
    return {ActionAdd(), ActionEdit(), ActionDelete()};
}

void TEfforttemplates::UpdateActions() {
    if (!actionEdit_)
        return;
    const bool hasRow = ClientDataSet().IsActive() && ClientDataSet().HasCurrentRow();
    actionEdit_->setEnabled(hasRow);
    ActionDelete()->setEnabled(hasRow);
}

void TEfforttemplates::Retranslate() {
    if (actionEdit_)
        actionEdit_->setText(tr("&Bearbeiten"));
}

bool TEfforttemplates::event(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    return TDataModuleBase::event(event);
}

TEfforttemplate::TEfforttemplate(QObject* owner, const QString& templateId, TEfforttemplates& list)
    : TDataModuleCloneBase(owner)
    , list_(list)
    , templateId_(templateId) {
    setObjectName(QStringLiteral("Efforttemplate"));
    list_.OpenData();
    RowSet& rows = ClientDataSet();
    // If the list could not be opened there are no rows to share, and the constructor leaves
    // without setting Ready.
    if (!list_.ClientDataSet().IsActive())
        return;
    CloneFrom(list_.ClientDataSet());
    // Must be connected before the Append below, whose signal fills the defaults. The new
    // identifier is kept in templateId_, by which saving and cancelling find the row later.
    connect(&rows, &RowSet::NewRecord, this, [this] {
        NewRecordPending = true;
        list_.SetDefaults(ClientDataSet());
        templateId_ = ClientDataSet().AsString(Id);
    });
    if (templateId_.isEmpty())
        rows.Append();
    else
        rows.Locate(Id, templateId_);
    Ready = true;
}

bool TEfforttemplate::HasChanges() const {
    RowSet& rows = const_cast<TEfforttemplate*>(this)->ClientDataSet();
    // Input still being edited has not been posted, so the edit and insert states count as changes
    // too.
    return rows.ChangeCount() > 0 || rows.GetState() == RowSet::State::Edit || rows.GetState() == RowSet::State::Insert;
}

bool TEfforttemplate::ExecuteSave() {
    RowSet& rows = ClientDataSet();
    QString error;
    // Posting comes first: the list writes the change log, and an edit still open in this cursor
    // would not be in it.
    if (!rows.Post(&error)) {
        Prompt().Error(error);
        return false;
    }
    // The change log is the list's: writing it there writes this template's changes.
    if (!list_.ApplyChanges())
        return false;
    NewRecordPending = false;
    // The cast picks the template overload; no object is passed, so receivers must not use the
    // pointer. The list's own Saved ignores it and just reads its rows again.
    GetRegistry<EfforttemplateSavedObserver>().Notify(static_cast<TEfforttemplate*>(nullptr));
    // The list read its rows again; this cursor goes back to the template.
    if (rows.IsActive())
        rows.Locate(Id, templateId_);
    return true;
}

void TEfforttemplate::CancelChanges() {
    RowSet& rows = ClientDataSet();
    if (!rows.IsActive())
        return;
    // Cancel ends only an edit still open. After a save that was posted but then refused by the
    // list, the change is already in the shared log, so the loop finds this template's row there
    // by identifier and reverts it alone.
    rows.Cancel();
    const int id = rows.FieldIndex(Id);
    for (Row* row : rows.ChangedRows())
        if (rows.ValueOf(*row, id).toString() == templateId_) {
            rows.RevertRow(row);
            break;
        }
    NewRecordPending = false;
}
