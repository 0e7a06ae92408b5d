#include "customers/TCurrencies.h"

#include "data/Lookup.h"

namespace {
const QString Id = QStringLiteral("CURRENCY_ID");
const QString Symbol = QStringLiteral("CURRENCY_SYMBOL");
} // namespace

TCurrencies& TCurrencies::GetInstance() {
    static TCurrencies* instance = new TCurrencies; // lives until the process ends
    return *instance;
}

TCurrencies::TCurrencies()
    : TDataModuleBase(nullptr, false, Id, QString()) {
    setObjectName(QStringLiteral("Currencies"));
    Provider().SelectSql = QStringLiteral("SELECT *\nFROM SYSTEM_CURRENCY");
    Provider().UpdateTable = QStringLiteral("SYSTEM_CURRENCY");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(Id, FieldType::String, 3).AsKey().WithLabel(tr("ID")));
    rows.AddField(FieldDef::Of(Symbol, FieldType::String, 10).WithLabel(tr("Symbol")));
    rows.AddField(
        FieldDef::Of(QStringLiteral("CURRENCY_ACRONYM"), FieldType::String, 250).WithLabel(tr("Bezeichnung")));
    rows.AddField(FieldDef::Of(QStringLiteral("CURRENCY_FRACTION"), FieldType::String, 250)
                      .WithLabel(tr("Bruchwertbezeichnung")));
    rows.AddField(
        FieldDef::Of(QStringLiteral("CURRENCY_ACTIVE"), FieldType::Integer).AsRequired().WithLabel(tr("Aktiv")));
    rows.AddField(
        FieldDef::Of(QStringLiteral("CURRENCY_ISDEFAULT"), FieldType::Integer).AsRequired().WithLabel(tr("Standard")));
    rows.AddField(FieldDef::Of(QStringLiteral("CURRENCY_LONGTEXT"), FieldType::String, 255).AsCalculated());
    rows.AddField(FieldDef::Of(QStringLiteral("CURRENY_ABBREVIATION"), FieldType::String, 127).AsCalculated());
    rows.SetCalcHandler([](const RowRef& row, CalcValues& calculated) {
        calculated.Set(
            QStringLiteral("CURRENCY_LONGTEXT"),
            QStringLiteral("%1 - %2 (%3)")
                .arg(row.AsString(Id), row.AsString(QStringLiteral("CURRENCY_ACRONYM")), row.AsString(Symbol)));
        calculated.Set(QStringLiteral("CURRENY_ABBREVIATION"),
                       QStringLiteral("%1 (%2)").arg(row.AsString(Symbol), row.AsString(Id)));
    });
    CompleteConstruction();
}

// A second cursor on the first default row, made once the rows are there.
RowSet* TCurrencies::DefaultCursor() {
    if (!defaultCursor_ && ClientDataSet().IsActive()) {
        defaultCursor_ = std::make_unique<RowSet>();
        defaultCursor_->CloneCursor(ClientDataSet());
        defaultCursor_->Locate(QStringLiteral("CURRENCY_ISDEFAULT"), 1);
    }
    return defaultCursor_.get();
}

QString TCurrencies::GetDefaultCurrencyId() {
    RowSet* cursor = DefaultCursor();
    return cursor ? cursor->AsString(Id) : QString();
}

QString TCurrencies::GetDefaultCurrencySymbol() {
    if (defaultSymbol_.isEmpty())
        if (RowSet* cursor = DefaultCursor())
            defaultSymbol_ = cursor->AsString(Symbol);
    return defaultSymbol_;
}

QString TCurrencies::GetCurrencySymbolOf(const QString& currencyId) {
    const std::optional<QVariant> symbol = LookupValue(*this, Id, currencyId, Symbol);
    return symbol ? symbol->toString() : QStringLiteral("€");
}
