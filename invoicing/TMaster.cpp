#include "invoicing/TMaster.h"

const QString TMaster::Invoice = QStringLiteral("INVOICE");
const QString TMaster::Annulation = QStringLiteral("ANNULATION");
const QStringList TMaster::PrintFlags = {
    QStringLiteral("MASTER_PRINT_DESIREDRESPITE"), QStringLiteral("MASTER_PRINT_TAXFREE_DELIVERY"),
    QStringLiteral("MASTER_PRINT_SMALL_BUSINESS"), QStringLiteral("MASTER_PRINT_DATE"),
    QStringLiteral("MASTER_PRINT_EFFORTPERIOD"),   QStringLiteral("MASTER_PRINT_ANNULATION")};

TMaster& TMaster::GetInstance() {
    static TMaster* instance = new TMaster; // lives until the process ends
    return *instance;
}

TMaster::TMaster()
    : TDataModuleBase(nullptr, false, QStringLiteral("MASTER_ID"), QStringLiteral("MASTER_ACRONYM")) {
    setObjectName(QStringLiteral("Master"));
    Provider().SelectSql = QStringLiteral("SELECT *\nFROM SYSTEM_MASTER\nORDER BY MASTER_ID");
    Provider().UpdateTable = QStringLiteral("SYSTEM_MASTER");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(QStringLiteral("MASTER_ID"), FieldType::String, 63).AsKey());
    rows.AddStoredField("MASTER_ACRONYM", FieldType::String, 250);
    rows.AddStoredField("MASTER_CAPTION", FieldType::String, 250);
    rows.AddStoredField("MASTER_HEADER", FieldType::Memo, 4095);
    rows.AddStoredField("MASTER_FOOTER", FieldType::Memo, 4095);
    for (const QString& flag : PrintFlags)
        rows.AddField(FieldDef::Of(flag, FieldType::Integer).AsRequired());
    CompleteConstruction();
}
