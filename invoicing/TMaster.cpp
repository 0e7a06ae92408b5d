/*
 * Loads the print masters from SYSTEM_MASTER into a row set shared by the whole process and picks
 * the name each is shown with. The constructor sets query, update table and fields before
 * CompleteConstruction. It requests no rows itself, so a user of the instance calls OpenData
 * first, as TPrintout does before copying the texts into new printouts.
 */
#include "invoicing/TMaster.h"
#include "database/Columns.h"

#include <QCoreApplication>

const QString TMaster::Invoice = QStringLiteral("INVOICE");
const QString TMaster::Annulation = QStringLiteral("ANNULATION");
QString TMaster::ShownName(const QString& masterId, const QString& storedName) {
    // QT_TRANSLATE_NOOP only marks the names for the translation files; the lookup happens at each
    // call, so the result follows the current language.
    static const char* const Initial[][2] = {
        {"OFFER", QT_TRANSLATE_NOOP("TMaster", "Angebot")},
        {"INVOICE", QT_TRANSLATE_NOOP("TMaster", "Rechnung")},
        {"ANNULATION", QT_TRANSLATE_NOOP("TMaster", "Storno / Rechnungskorrektur")},
        {"REMINDER_1", QT_TRANSLATE_NOOP("TMaster", "1. Zahlungserinnerung / Mahnung")},
        {"REMINDER_2", QT_TRANSLATE_NOOP("TMaster", "2. Zahlungserinnerung / Mahnung")},
        {"REMINDER_3", QT_TRANSLATE_NOOP("TMaster", "3. Zahlungserinnerung / Mahnung")}};
    // Identifier and stored name must both match. INVOICE stored as "Rechnung" is translated,
    // while INVOICE renamed to "Faktura" comes back as stored.
    for (const auto& [id, name] : Initial)
        if (masterId == QLatin1String(id) && storedName == QString::fromUtf8(name))
            return QCoreApplication::translate("TMaster", name);
    return storedName;
}

// TPrintout adds the same columns as lookup fields from its join, so a name added here has to
// exist in SYSTEM_MASTER for both queries.
const QStringList TMaster::PrintFlags = {
    SYSTEM_MASTER::MASTER_PRINT_DESIREDRESPITE, SYSTEM_MASTER::MASTER_PRINT_TAXFREE_DELIVERY,
    SYSTEM_MASTER::MASTER_PRINT_SMALL_BUSINESS, SYSTEM_MASTER::MASTER_PRINT_DATE,
    SYSTEM_MASTER::MASTER_PRINT_EFFORTPERIOD,   SYSTEM_MASTER::MASTER_PRINT_ANNULATION};

TMaster& TMaster::GetInstance() {
    static TMaster* instance = new TMaster; // lives until the process ends
    return *instance;
}

TMaster::TMaster()
    : TDataModuleBase(nullptr, false, SYSTEM_MASTER::MASTER_ID, SYSTEM_MASTER::MASTER_ACRONYM) {
    setObjectName(QStringLiteral("Master"));
    Provider().SelectSql = QStringLiteral("SELECT *\nFROM SYSTEM_MASTER\nORDER BY MASTER_ID");
    Provider().UpdateTable = QStringLiteral("SYSTEM_MASTER");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(SYSTEM_MASTER::MASTER_ID, FieldType::String, 63).AsKey());
    rows.AddStoredField(SYSTEM_MASTER::MASTER_ACRONYM, FieldType::String, 250);
    rows.AddStoredField(SYSTEM_MASTER::MASTER_CAPTION, FieldType::String, 250);
    rows.AddStoredField(SYSTEM_MASTER::MASTER_HEADER, FieldType::Memo, 4095);
    rows.AddStoredField(SYSTEM_MASTER::MASTER_FOOTER, FieldType::Memo, 4095);
    for (const QString& flag : PrintFlags)
        rows.AddField(FieldDef::Of(flag, FieldType::Integer).AsRequired());
    CompleteConstruction();
}
