#include "efforts/TEffort.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "core/Keys.h"
#include "core/Registries.h"
#include "customers/TTaxrates.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "efforts/Effortbase.h"
#include "efforts/TArticles.h"
#include "efforts/TEfforts.h"
#include "settings/TSetting.h"

namespace {
const QString Id = DATA_EFFORT::EFFORT_ID;
const QString AcronymField = DATA_EFFORT::EFFORT_ACRONYM;
const QString CustomerIdField = DATA_CUSTOMER::CUSTOMER_ID;
const QString InvoiceIdField = DATA_INVOICE::INVOICE_ID;
const QString TaxRate = USER_TAXRATE::TAXRATE_VALUE;
const QString Quantity = DATA_EFFORT::EFFORT_QUANTITY;
const QString PriceNet = DATA_EFFORT::EFFORT_PRICE_NET;
const QString PriceGross = DATA_EFFORT::EFFORT_PRICE_GROSS;
const QString CalcType = DATA_EFFORT::EFFORT_TOTAL_CALC_TYPE;
const char* UnitName = "DataModule\\UnitEffort";

bool IsNullValue(const QVariant& value) {
    return !value.isValid() || value.isNull();
}
} // namespace

TEffort::TEffort(QObject* owner, const QString& customerId, const QString& invoiceId, const QString& effortId)
    : TDataModuleBase(owner, true, Id, AcronymField)
    , customerId_(customerId)
    , invoiceId_(invoiceId)
    , effortId_(effortId) {
    setObjectName(QStringLiteral("Effort"));
    Provider().SelectSql = Effortbase::SelectSql();
    Provider().UpdateTable = QStringLiteral("DATA_EFFORT");
    Provider().LocateBy = RowSetProvider::Locate::KeyAndChanged;
    RowSet& rows = ClientDataSet();
    Effortbase::DeclareFields(rows);
    connect(&rows, &RowSet::NewRecord, this, &TEffort::SetDefaults);
    connect(&rows, &RowSet::DataChanged, this, &TEffort::DataChange);
    CompleteConstruction();

    OpenData();
    if (!rows.IsActive())
        return;
    if (effortId_.isEmpty())
        AppendRecord();
    else
        Repair();
    Ready = true;
}

TEffort::~TEffort() = default;

void TEffort::BeforeOpen(RowSet&, RowSetProvider& provider) {
    // Every list parameter stays null, so the list filter lets no row through.
    provider.Params.insert(Id, effortId_);
    provider.Params.insert(SYSTEM_LANGUAGE::LANGUAGE_CODE, TSettingSystem::GetInstance().GetLanguageCode());
}

QString TEffort::Acronym() {
    return ClientDataSet().AsString(AcronymField);
}

QString TEffort::MakeDefaultAcronym() {
    const QString base = tr("Neue Leistung");
    sqlite3* db = TDatabase::GetInstance().Handle();
    QString candidate = base;
    // Compared as stored: case and blanks count.
    for (int n = 1; QueryValue(db, QStringLiteral("SELECT COUNT(*) FROM DATA_EFFORT WHERE EFFORT_ACRONYM = :NAME"),
                               {{QStringLiteral("NAME"), candidate}})
                        .toLongLong() > 0;
         ++n)
        candidate = base + QStringLiteral(" (%1)").arg(n);
    return candidate;
}

void TEffort::SetDefaults() {
    RowSet& rows = ClientDataSet();
    NewRecordPending = true;
    if (!taxrates_)
        taxrates_ = new TTaxrates(this);
    RowSet& rates = taxrates_->ClientDataSet();
    rates.First();
    taxrates_->LocateDefaultTaxrate();
    effortId_ = NewGuid();
    rows.SetValue(Id, effortId_);
    rows.SetValue(AcronymField, MakeDefaultAcronym());
    rows.SetValue(TaxRate, rates.Value(TaxRate));
    rows.SetValue(DATA_EFFORT::EFFORT_DATECREATED, Effortbase::DateTimeText(Now()));
    rows.SetValue(Quantity, 1);
    rows.SetValue(PriceNet, 0);
    rows.SetValue(DATA_EFFORT::EFFORT_DESCRIPTION_VISIBILITY, 0);
    rows.SetValue(CalcType, 1);
    if (!invoiceId_.isEmpty())
        rows.SetValue(InvoiceIdField, invoiceId_);
    if (!customerId_.isEmpty())
        rows.SetValue(CustomerIdField, customerId_);
    TEfforts::CalculateAmounts(rows, priceIsNet_);
}

void TEffort::DataChange(int field) {
    if (!Ready || field < 0)
        return;
    RowSet& rows = ClientDataSet();
    static const QStringList triggers = {PriceNet, PriceGross, TaxRate, Quantity, CalcType};
    if (!triggers.contains(rows.Fields()[field].name) || IsNullValue(rows.Value(field)))
        return;
    // The calculation's own writes come back here and are turned away by the busy flag.
    if (TEfforts::CalculateAmounts(rows, priceIsNet_) != AmountCalculator::Outcome::Busy)
        GetRegistry<EffortChangedObserver>().Notify(this);
}

void TEffort::SetPriceIsNet(bool priceIsNet) {
    if (priceIsNet == priceIsNet_)
        return;
    priceIsNet_ = priceIsNet;
    Recalculate();
}

void TEffort::Recalculate() {
    TEfforts::CalculateAmounts(ClientDataSet(), priceIsNet_);
}

bool TEffort::IsBilled() {
    RowSet& rows = ClientDataSet();
    return rows.HasCurrentRow() && !rows.IsNull(DATA_INVOICE::INVOICE_NUMBER);
}

bool TEffort::TaxMethodsAgree() {
    return ::TaxMethodsAgree(Effortbase::AmountsOf(ClientDataSet()));
}

void TEffort::Repair() {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow() || IsBilled())
        return;
    if (rows.IsNull(DATA_EFFORT::EFFORT_TOTAL_GROSS_AS) == rows.IsNull(DATA_EFFORT::EFFORT_TOTAL_GROSS_PS))
        return;
    if (!IsEditing())
        EditCurrent();
    TEfforts::CalculateAmounts(rows, priceIsNet_);
    ExecuteSave();
}

bool TEffort::Fail(const QString& text) {
    Prompt().Error(tr("%1: Fehler beim Speichern eines Eintrags: %2").arg(QString::fromLatin1(UnitName), text));
    return false;
}

bool TEffort::ExecuteSave() {
    RowSet& rows = ClientDataSet();
    if (IsEditing() || rows.ChangeCount() > 0) {
        // A refused calculation left the derived amounts as they were: the entered ones are
        // worked out again, and the row stays in the editor unposted when they do not fit.
        const EffortAmounts amounts = Effortbase::AmountsOf(rows);
        QString refusal;
        if (!::CalculateAmounts(amounts, priceIsNet_, &refusal))
            return Fail(refusal);
        refusal = AmountsRefusal(amounts);
        if (!refusal.isEmpty())
            return Fail(refusal);
    }
    QString error;
    if (IsEditing() && !rows.Post(&error))
        return Fail(error);
    if (rows.ChangeCount() > 0) {
        sqlite3* db = Provider().Connection();
        if (!db)
            return Fail(tr("Keine Verbindung zur Datenbank."));
        const QString refusal = Effortbase::BilledChangeRefusal(db, rows);
        if (!refusal.isEmpty())
            return Fail(refusal);
        const RowSetProvider::ApplyResult result = Provider().Apply(rows);
        if (result.failed > 0)
            return Fail(result.errors.join(QLatin1Char('\n')));
    }
    NewRecordPending = false;
    GetRegistry<EffortSavedObserver>().Notify(static_cast<TEffort*>(nullptr));
    return true;
}

bool TEffort::ApplyTemplate(const RowSet& effortTemplate) {
    RowSet& rows = ClientDataSet();
    SetPriceIsNet(effortTemplate.AsInteger(DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_PRICEISNET) == 1);
    const auto copy = [&](const QString& target, const char* source) {
        rows.SetValue(target, effortTemplate.Value(QString::fromLatin1(source)));
    };
    copy(AcronymField, "EFFORTTEMPLATE_ACRONYM");
    copy(Quantity, "EFFORTTEMPLATE_QUANTITY");
    copy(priceIsNet_ ? PriceNet : PriceGross, "EFFORTTEMPLATE_PRICE");
    copy(DATA_EFFORT::EFFORT_DESCRIPTION, "EFFORTTEMPLATE_DESCRIPTION");
    copy(TaxRate, "TAXRATE_VALUE");
    copy(SYSTEM_UNIT::UNIT_ID, "UNIT_ID");
    if (!customerId_.isEmpty())
        rows.SetValue(CustomerIdField, customerId_);
    if (!invoiceId_.isEmpty())
        rows.SetValue(InvoiceIdField, invoiceId_);
    return ExecuteSave();
}

void TEffort::TakeArticle(const ArticleValues& article) {
    RowSet& rows = ClientDataSet();
    if (!IsEditing())
        EditCurrent();
    // The mode first: the price set next is then the entered one and the other follows.
    SetPriceIsNet(article.priceIsNet);
    rows.SetValue(AcronymField, article.name);
    rows.SetValue(DATA_EFFORT::EFFORT_DESCRIPTION, article.description);
    rows.SetValue(SYSTEM_UNIT::UNIT_ID, article.unitId);
    rows.SetValue(TaxRate, article.taxRate);
    rows.SetValue(DATA_ARTICLE::ARTICLE_ID, article.articleId);
    rows.SetDecimal(priceIsNet_ ? PriceNet : PriceGross, article.price.TenThousandths());
    TEfforts::CalculateAmounts(rows, priceIsNet_);
}

bool TEffort::ApplyArticle(const ArticleValues& article) {
    TakeArticle(article);
    return ExecuteSave();
}

bool TEffort::CopyFrom(const RowSet& source) {
    RowSet& rows = ClientDataSet();
    for (const QString& column : Effortbase::CopiedColumns())
        rows.SetValue(column, source.Value(column));
    rows.SetValue(DATA_EFFORT::EFFORT_DATEBILLED, QVariant());
    if (!source.AsString(DATA_INVOICE::INVOICE_NUMBER).isEmpty())
        rows.SetValue(InvoiceIdField, QVariant());
    return ExecuteSave();
}
