/*
 * Looks up the settings of the invoice layout and supplies the default for a key that has no
 * setting yet. Value and IsOn both go through Get, so a key is created with its default on first
 * use, whichever of them asks first.
 */
#include "invoicing/LayoutSettings.h"

#include "data/TSettingDB.h"

namespace {
// Switches and numbers are kept as text too, in the form in which the settings store them.
struct KeyDefault {
    const char* key;
    const char* value;
};

// The texts are stored values: the initial database holds the same wording.
constexpr KeyDefault Defaults[] = {
    {"INVOICE_PRINT_DESIRED_RESPITE", "TRUE"},
    {"INVOICE_PRINT_INVOICE_NUMBER_BARCODE", "TRUE"},
    {"INVOICE_PRINT_PAYMENT_QRCODE", "TRUE"},
    {"INVOICE_PDF_ZUGFERD", "FALSE"},
    {"INVOICE_DEFAULT_DESIRED_RESPITE", "14"},
    {"INVOICE_POSITION_TAX_DISPLAY_TYPE", "GROSS"},
    {"INVOICE_LOGO_PATH", ""},
    {"INVOICE_LOGO_STRETCH", "FALSE"},
    {"INVOICE_BACKGROUND_PATH", ""},
    {"INVOICE_BACKGROUND_STRETCH", "TRUE"},
    {"INVOICE_TEXT_TAXFREE_DELIVERY", "Steuerfreie innergemeinschaftliche Lieferung"},
    {"INVOICE_TEXT_SETTLED", "Der Rechnungsbetrag wurde bereits beglichen"},
    {"INVOICE_PRINT_COMPANY_ADDRESS_HEADER_RIGHT", "TRUE"},
    {"INVOICE_PRINT_COMPANY_ADDRESS_HEADER_LEFT", "FALSE"},
    {"INVOICE_PRINT_COMPANY_ADDRESS_ENVELOPE_WINDOW", "TRUE"},
    {"INVOICE_PRINT_COMPANY_ADDRESS_FOOTER", "TRUE"},
    {"INVOICE_PRINT_ACCOUNT_POSITION_FOOTER", "TRUE"},
    {"INVOICE_PRINT_CONTACT_FOOTER", "TRUE"},
    {"INVOICE_PRINT_CONTACT_HEADER_RIGHT", "TRUE"},
    {"INVOICE_PRINT_REGISTER_FOOTER", "TRUE"},
};
} // namespace

namespace LayoutSettings {

// The table is searched first, by exact and case-sensitive match, so an entry there would win over
// the prefix rule. A key starting with PRINT_FIELD_ needs no entry of its own.
QString DefaultOf(const QString& key) {
    for (const KeyDefault& entry : Defaults)
        if (key == QLatin1String(entry.key))
            return QString::fromUtf8(entry.value);
    // The printable elements of account and company are printed until switched off.
    if (key.startsWith(QLatin1String("PRINT_FIELD_")))
        return QStringLiteral("TRUE");
    return {};
}

// The default is worked out only when the setting is not known yet; an existing value is never
// replaced by it.
TSettingDBBase* Get(const QString& key) {
    TSettingDB& settings = TSettingDB::GetInstance();
    if (TSettingDBBase* known = settings.FindSetting(key))
        return known;
    return settings.GetSetting(key, DefaultOf(key));
}

QString Value(const QString& key) {
    return Get(key)->Value();
}

bool IsOn(const QString& key) {
    return TSettingDB::IsTrue(Get(key));
}

} // namespace LayoutSettings
