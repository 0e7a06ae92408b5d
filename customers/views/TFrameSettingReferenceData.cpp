#include "customers/views/TFrameSettingReferenceData.h"

#include "customers/TAccounts.h"
#include "customers/TCompanies.h"
#include "customers/TCountries.h"
#include "customers/TCurrencies.h"
#include "customers/TLanguages.h"
#include "customers/TTaxrates.h"
#include "customers/TUnitsDm.h"
#include "database/Columns.h"
#include "gui/TFieldBinder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>

namespace {
// One edit row of a page's form, bound to a field; named after the field for tests.
QLineEdit* Edit(TFrameTemplateSettingAdvGrid& page, const QString& caption, const QString& field) {
    auto* edit = new QLineEdit(&page);
    edit->setObjectName(QStringLiteral("Edit_") + field);
    page.Form()->addRow(caption, edit);
    page.Binder().Bind(edit, field);
    return edit;
}

QCheckBox* Check(TFrameTemplateSettingAdvGrid& page, const QString& caption, const QString& field) {
    auto* box = new QCheckBox(caption, &page);
    box->setObjectName(QStringLiteral("Check_") + field);
    page.Form()->addRow(QString(), box);
    page.Binder().Bind(box, field);
    return box;
}

QComboBox* Choice(TFrameTemplateSettingAdvGrid& page, const QString& caption, const QString& field,
                  TDataModuleBase& list, const QString& display, const QString& key,
                  const TFieldBinder::ChoiceOrder& order = TFieldBinder::ChoiceOrder()) {
    auto* box = new QComboBox(&page);
    box->setObjectName(QStringLiteral("Combo_") + field);
    page.Form()->addRow(caption, box);
    page.Binder().Bind(box, field, list, display, key, order);
    return box;
}

void Heading(TFrameTemplateSettingAdvGrid& page, const QString& text) {
    auto* label = new QLabel(QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped()), &page);
    page.Form()->addRow(label);
}
} // namespace

TFrameSettingCompany::TFrameSettingCompany(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TCompanies::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingCompany"));
    Heading(*this, tr("Firmendaten"));
    Edit(*this, tr("Firma"), USER_COMPANY::COMPANY_ACRONYM);
    Check(*this, tr("Aktiv"), USER_COMPANY::COMPANY_ACTIVE);
    Check(*this, tr("Standard"), USER_COMPANY::COMPANY_ISDEFAULT);
    Edit(*this, tr("Anrede"), USER_COMPANY::COMPANY_SALUTATION);
    Edit(*this, tr("UID"), USER_COMPANY::COMPANY_UID)
        ->setToolTip(tr("Die Umsatzsteuer-Identifikationsnummer (UID) Ihrer Firma, z. B. ATU12345678 oder "
                        "DE123456789; Kleinunternehmer ohne UID geben die Steuernummer an."));
    Edit(*this, tr("Steuer Nr."), USER_COMPANY::COMPANY_TAXNUMBER)
        ->setToolTip(tr("In manchen Ländern ist es erforderlich auch dann eine Steuernummer anzugeben, wenn das "
                        "Unternehmen über keine UID verfügt. Sollte das Unternehmen über eine UID verfügen, muss hier "
                        "nichts angegeben werden."));
    Heading(*this, tr("Anschrift"));
    Edit(*this, tr("Adresszusatz"), USER_COMPANY::COMPANY_ADDRESS);
    Edit(*this, tr("Straße"), USER_COMPANY::COMPANY_STREET);
    Edit(*this, tr("PLZ"), USER_COMPANY::COMPANY_ZIPCODE);
    Edit(*this, tr("Ort"), USER_COMPANY::COMPANY_CITY);
    Choice(*this, tr("Land"), SYSTEM_COUNTRY::COUNTRY_CODEISO2, TCountries::GetInstance(),
           SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM, SYSTEM_COUNTRY::COUNTRY_CODEISO2,
           {true, TCountries::GetInstance().GetDefaultCountryCode()});
    Heading(*this, tr("Kontaktdaten"));
    Edit(*this, tr("Telefon"), USER_COMPANY::COMPANY_PHONE);
    Edit(*this, tr("E-Mail"), USER_COMPANY::COMPANY_EMAIL);
    Edit(*this, tr("Website"), USER_COMPANY::COMPANY_WEBSITE);
    Heading(*this, tr("Angaben gem. § 14 UGB"));
    Edit(*this, tr("Firma && Rechtsform"), USER_COMPANY::COMPANY_LEGALFORM);
    Edit(*this, tr("Sitz"), USER_COMPANY::COMPANY_PRINCIPALOFFICE);
    Edit(*this, tr("FB-Gericht"), USER_COMPANY::COMPANY_REGISTER_COURT);
    Edit(*this, tr("FB-Nummer"), USER_COMPANY::COMPANY_REGISTER_NUMBER);
    auto* note = new QLabel(tr("Hinweis: Diese Angaben sind nur bei Unternehmen, die im Firmenbuch eingetragen sind, "
                               "erforderlich"),
                            this);
    note->setWordWrap(true);
    Form()->addRow(note);
    SetColumns({{USER_COMPANY::COMPANY_ACTIVE, tr("Aktiv"), 40},
                {USER_COMPANY::COMPANY_ISDEFAULT, tr("Standard"), 60},
                {USER_COMPANY::COMPANY_ACRONYM, tr("Firma"), 160},
                {USER_COMPANY::COMPANY_UID, tr("UID"), 90},
                {USER_COMPANY::COMPANY_STREET, tr("Straße"), 140},
                {USER_COMPANY::COMPANY_ZIPCODE, tr("PLZ"), 50},
                {USER_COMPANY::COMPANY_CITY, tr("Ort"), 100},
                {SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM, tr("Land"), 100}});
}

TFrameSettingAccount::TFrameSettingAccount(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TAccounts::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingAccount"));
    Edit(*this, tr("Bank, Bezeichnung"), USER_ACCOUNT::ACCOUNT_BANKNAME);
    Edit(*this, tr("IBAN"), USER_ACCOUNT::ACCOUNT_IBAN);
    Edit(*this, tr("BIC"), USER_ACCOUNT::ACCOUNT_BIC);
    Choice(*this, tr("Kontoinhaber, Firma"), USER_COMPANY::COMPANY_ID, TCompanies::GetInstance(),
           USER_COMPANY::COMPANY_ACRONYM, USER_COMPANY::COMPANY_ID);
    Check(*this, tr("Aktiv"), USER_ACCOUNT::ACCOUNT_ACTIVE);
    // The invoice carries its company's default account.
    Check(*this, tr("Standardkonto"), USER_ACCOUNT::ACCOUNT_ISDEFAULT);
    // A new account belongs to the company chosen in the company list.
    connect(&Module().ClientDataSet(), &RowSet::NewRecord, this, [this] {
        const QString company = TCompanies::GetInstance().ClientDataSet().AsString(USER_COMPANY::COMPANY_ID);
        if (!company.isEmpty())
            Module().ClientDataSet().SetValue(USER_COMPANY::COMPANY_ID, company);
    });
    SetColumns({{USER_ACCOUNT::ACCOUNT_BANKNAME, tr("Bank"), 140},
                {USER_ACCOUNT::ACCOUNT_BIC, tr("BIC"), 90},
                {USER_ACCOUNT::ACCOUNT_IBAN, tr("IBAN"), 190},
                {USER_ACCOUNT::ACCOUNT_ACTIVE, tr("Aktiv"), 40},
                {USER_ACCOUNT::ACCOUNT_ISDEFAULT, tr("Standard"), 60},
                {USER_COMPANY::COMPANY_ACRONYM, tr("Firma"), 140}});
}

TFrameSettingTaxrates::TFrameSettingTaxrates(QWidget* parent)
    : TFrameSettingTaxrates(std::make_unique<TTaxrates>(), parent) {}

TFrameSettingTaxrates::TFrameSettingTaxrates(std::unique_ptr<TTaxrates> rates, QWidget* parent)
    : TFrameTemplateSettingAdvGrid(*rates, parent)
    , rates_(std::move(rates)) {
    setObjectName(QStringLiteral("TFrameSettingTaxrates"));
    Edit(*this, tr("Bezeichnung"), USER_TAXRATE::TAXRATE_ACRONYM);
    auto* value = new QDoubleSpinBox(this);
    value->setObjectName(QStringLiteral("Spin_TAXRATE_VALUE"));
    value->setDecimals(2);
    value->setRange(0, 999.99);
    Form()->addRow(tr("Steuersatz in %"), value);
    Binder().Bind(value, USER_TAXRATE::TAXRATE_VALUE);
    auto* description = new QPlainTextEdit(this);
    description->setObjectName(QStringLiteral("Memo_TAXRATE_DESCRIPTION"));
    description->setMaximumHeight(80);
    Form()->addRow(tr("Beschreibung"), description);
    Binder().Bind(description, USER_TAXRATE::TAXRATE_DESCRIPTION);
    Check(*this, tr("Steuersatz als Standard verwenden"), USER_TAXRATE::TAXRATE_ISDEFAULT);
    Edit(*this, tr("Darstellung"), QStringLiteral("TAXRATE_LONGNAME"));
    SetColumns({{USER_TAXRATE::TAXRATE_ACRONYM, tr("Bezeichnung"), 150},
                {USER_TAXRATE::TAXRATE_VALUE, tr("Satz"), 60},
                {USER_TAXRATE::TAXRATE_ISDEFAULT, tr("Std."), 40},
                {USER_TAXRATE::TAXRATE_DESCRIPTION, tr("Beschreibung"), 160},
                {QStringLiteral("EFFORT_COUNTER"), tr("Häufigkeit"), 70}});
}

TFrameSettingTaxrates::~TFrameSettingTaxrates() {
    // The widgets refer to the module: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

TFrameSettingCountry::TFrameSettingCountry(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TCountries::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingCountry"));
    Edit(*this, tr("Land"), SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM);
    Edit(*this, tr("ISO2"), SYSTEM_COUNTRY::COUNTRY_CODEISO2)->setReadOnly(true);
    Edit(*this, tr("ISO3"), SYSTEM_COUNTRY::COUNTRY_CODEISO3);
    Edit(*this, tr("UN"), SYSTEM_COUNTRY::COUNTRY_CODEUN);
    Check(*this, tr("Standard"), SYSTEM_COUNTRY::COUNTRY_ISDEFAULT);
    Check(*this, tr("Aktiv"), SYSTEM_COUNTRY::COUNTRY_ACTIVE);
    // Countries come with the program: they are changed, not added or removed.
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    SetColumns({{SYSTEM_COUNTRY::COUNTRY_ICON, QString(), 26},
                {SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM, tr("Bezeichnung"), 180},
                {SYSTEM_COUNTRY::COUNTRY_CODEISO2, tr("ISO 2"), 45},
                {SYSTEM_COUNTRY::COUNTRY_CODEISO3, tr("ISO 3"), 45},
                {SYSTEM_COUNTRY::COUNTRY_CODEUN, tr("KFZ / UN"), 60},
                {SYSTEM_COUNTRY::COUNTRY_ISDEFAULT, tr("Default"), 50}});
}

TFrameSettingUnits::TFrameSettingUnits(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TUnitsDm::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingUnits"));
    Edit(*this, tr("Bezeichnung"), SYSTEM_UNITNAME::UNITNAME_ACRONYM);
    Edit(*this, tr("Abkürzung (wie gedruckt)"), SYSTEM_UNITNAME::UNITNAME_ABBREVIATION);
    Edit(*this, tr("Code"), SYSTEM_UNIT::UNIT_CODE)->setReadOnly(true);
    Check(*this, tr("Aktiv"), SYSTEM_UNIT::UNIT_ACTIVE);
    Check(*this, tr("Standard"), SYSTEM_UNIT::UNIT_ISDEFAULT);
    // The units come with the program, each with its code for the e-invoice: they are renamed,
    // not added or removed.
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    SetColumns({{SYSTEM_UNITNAME::UNITNAME_ACRONYM, tr("Bezeichnung"), 160},
                {SYSTEM_UNITNAME::UNITNAME_ABBREVIATION, tr("Abkürzung"), 80},
                {SYSTEM_UNIT::UNIT_CODE, tr("Code"), 100},
                {SYSTEM_UNIT::UNIT_ACTIVE, tr("Aktiv"), 40},
                {SYSTEM_UNIT::UNIT_ISDEFAULT, tr("Standard"), 60},
                {QStringLiteral("COUNTER_EFFORT"), tr("Leistungen"), 70}});
}

TFrameSettingCurrency::TFrameSettingCurrency(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TCurrencies::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingCurrency"));
    Edit(*this, tr("ID"), SYSTEM_CURRENCY::CURRENCY_ID);
    Edit(*this, tr("Symbol"), SYSTEM_CURRENCY::CURRENCY_SYMBOL);
    Edit(*this, tr("Bezeichnung"), SYSTEM_CURRENCY::CURRENCY_ACRONYM);
    Edit(*this, tr("Bruchwertbezeichnung"), SYSTEM_CURRENCY::CURRENCY_FRACTION);
    Check(*this, tr("Währung ist aktiviert und in den Listen sichtbar"), SYSTEM_CURRENCY::CURRENCY_ACTIVE);
    Check(*this, tr("Die Währung ist die Standardwährung"), SYSTEM_CURRENCY::CURRENCY_ISDEFAULT);
    SetColumns({{SYSTEM_CURRENCY::CURRENCY_ID, tr("ID"), 45},
                {SYSTEM_CURRENCY::CURRENCY_SYMBOL, tr("Symbol"), 55},
                {SYSTEM_CURRENCY::CURRENCY_ACRONYM, tr("Bezeichnung"), 160},
                {SYSTEM_CURRENCY::CURRENCY_FRACTION, tr("Bruchwertbezeichnung"), 130},
                {SYSTEM_CURRENCY::CURRENCY_ACTIVE, tr("Aktiv"), 40},
                {SYSTEM_CURRENCY::CURRENCY_ISDEFAULT, tr("Standard"), 60}});
}

TFrameSettingLanguage::TFrameSettingLanguage(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TLanguages::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingLanguage"));
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    NameColumns();
    // A click on another language makes it the only active one; nothing is written before saving.
    connect(Grid(), &QTableView::clicked, this, [this](const QModelIndex& index) {
        RowSet& rows = Module().ClientDataSet();
        if (!index.isValid() || rows.ValueAt(index.row(), rows.FieldIndex(SYSTEM_LANGUAGE::LANGUAGE_ACTIVE)) == 1)
            return;
        TLanguages::GetInstance().MarkActive(index.row());
    });
}

void TFrameSettingLanguage::NameColumns() {
    SetColumns({{SYSTEM_LANGUAGE::LANGUAGE_CODE, tr("Code"), 50},
                {SYSTEM_LANGUAGE::LANGUAGE_NAME, tr("Name"), 150},
                {SYSTEM_LANGUAGE::LANGUAGE_ACTIVE, tr("Aktiv"), 50}});
}

void TFrameSettingLanguage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        NameColumns();
    TFrameTemplateSettingAdvGrid::changeEvent(event);
}

QList<QAction*> TFrameSettingLanguage::ModuleActions() {
    return {Module().ActionSave()};
}
