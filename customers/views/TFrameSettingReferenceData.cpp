#include "customers/views/TFrameSettingReferenceData.h"

#include "customers/TAccounts.h"
#include "customers/TCompanies.h"
#include "customers/TCountries.h"
#include "customers/TCurrencies.h"
#include "customers/TLanguages.h"
#include "customers/TTaxrates.h"
#include "customers/TUnitsDm.h"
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
    Edit(*this, tr("Firma"), QStringLiteral("COMPANY_ACRONYM"));
    Check(*this, tr("Aktiv"), QStringLiteral("COMPANY_ACTIVE"));
    Check(*this, tr("Standard"), QStringLiteral("COMPANY_ISDEFAULT"));
    Edit(*this, tr("Anrede"), QStringLiteral("COMPANY_SALUTATION"));
    Edit(*this, tr("UID"), QStringLiteral("COMPANY_UID"))
        ->setToolTip(tr("Die Umsatzsteuer-Identifikationsnummer (UID) Ihrer Firma, z. B. ATU12345678 oder "
                        "DE123456789; Kleinunternehmer ohne UID geben die Steuernummer an."));
    Edit(*this, tr("Steuer Nr."), QStringLiteral("COMPANY_TAXNUMBER"))
        ->setToolTip(tr("In manchen Ländern ist es erforderlich auch dann eine Steuernummer anzugeben, wenn das "
                        "Unternehmen über keine UID verfügt. Sollte das Unternehmen über eine UID verfügen, muss hier "
                        "nichts angegeben werden."));
    Heading(*this, tr("Anschrift"));
    Edit(*this, tr("Adresszusatz"), QStringLiteral("COMPANY_ADDRESS"));
    Edit(*this, tr("Straße"), QStringLiteral("COMPANY_STREET"));
    Edit(*this, tr("PLZ"), QStringLiteral("COMPANY_ZIPCODE"));
    Edit(*this, tr("Ort"), QStringLiteral("COMPANY_CITY"));
    Choice(*this, tr("Land"), QStringLiteral("COUNTRY_CODEISO2"), TCountries::GetInstance(),
           QStringLiteral("COUNTRYNAME_ACRONYM"), QStringLiteral("COUNTRY_CODEISO2"),
           {true, TCountries::GetInstance().GetDefaultCountryCode()});
    Heading(*this, tr("Kontaktdaten"));
    Edit(*this, tr("Telefon"), QStringLiteral("COMPANY_PHONE"));
    Edit(*this, tr("E-Mail"), QStringLiteral("COMPANY_EMAIL"));
    Edit(*this, tr("Website"), QStringLiteral("COMPANY_WEBSITE"));
    Heading(*this, tr("Angaben gem. § 14 UGB"));
    Edit(*this, tr("Firma && Rechtsform"), QStringLiteral("COMPANY_LEGALFORM"));
    Edit(*this, tr("Sitz"), QStringLiteral("COMPANY_PRINCIPALOFFICE"));
    Edit(*this, tr("FB-Gericht"), QStringLiteral("COMPANY_REGISTER_COURT"));
    Edit(*this, tr("FB-Nummer"), QStringLiteral("COMPANY_REGISTER_NUMBER"));
    auto* note = new QLabel(tr("Hinweis: Diese Angaben sind nur bei Unternehmen, die im Firmenbuch eingetragen sind, "
                               "erforderlich"),
                            this);
    note->setWordWrap(true);
    Form()->addRow(note);
    SetColumns({{QStringLiteral("COMPANY_ACTIVE"), tr("Aktiv"), 40},
                {QStringLiteral("COMPANY_ISDEFAULT"), tr("Standard"), 60},
                {QStringLiteral("COMPANY_ACRONYM"), tr("Firma"), 160},
                {QStringLiteral("COMPANY_UID"), tr("UID"), 90},
                {QStringLiteral("COMPANY_STREET"), tr("Straße"), 140},
                {QStringLiteral("COMPANY_ZIPCODE"), tr("PLZ"), 50},
                {QStringLiteral("COMPANY_CITY"), tr("Ort"), 100},
                {QStringLiteral("COUNTRYNAME_ACRONYM"), tr("Land"), 100}});
}

TFrameSettingAccount::TFrameSettingAccount(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TAccounts::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingAccount"));
    Edit(*this, tr("Bank, Bezeichnung"), QStringLiteral("ACCOUNT_BANKNAME"));
    Edit(*this, tr("IBAN"), QStringLiteral("ACCOUNT_IBAN"));
    Edit(*this, tr("BIC"), QStringLiteral("ACCOUNT_BIC"));
    Choice(*this, tr("Kontoinhaber, Firma"), QStringLiteral("COMPANY_ID"), TCompanies::GetInstance(),
           QStringLiteral("COMPANY_ACRONYM"), QStringLiteral("COMPANY_ID"));
    Check(*this, tr("Aktiv"), QStringLiteral("ACCOUNT_ACTIVE"));
    // The invoice carries its company's default account.
    Check(*this, tr("Standardkonto"), QStringLiteral("ACCOUNT_ISDEFAULT"));
    // A new account belongs to the company chosen in the company list.
    connect(&Module().ClientDataSet(), &RowSet::NewRecord, this, [this] {
        const QString company = TCompanies::GetInstance().ClientDataSet().AsString(QStringLiteral("COMPANY_ID"));
        if (!company.isEmpty())
            Module().ClientDataSet().SetValue(QStringLiteral("COMPANY_ID"), company);
    });
    SetColumns({{QStringLiteral("ACCOUNT_BANKNAME"), tr("Bank"), 140},
                {QStringLiteral("ACCOUNT_BIC"), tr("BIC"), 90},
                {QStringLiteral("ACCOUNT_IBAN"), tr("IBAN"), 190},
                {QStringLiteral("ACCOUNT_ACTIVE"), tr("Aktiv"), 40},
                {QStringLiteral("ACCOUNT_ISDEFAULT"), tr("Standard"), 60},
                {QStringLiteral("COMPANY_ACRONYM"), tr("Firma"), 140}});
}

TFrameSettingTaxrates::TFrameSettingTaxrates(QWidget* parent)
    : TFrameSettingTaxrates(std::make_unique<TTaxrates>(), parent) {}

TFrameSettingTaxrates::TFrameSettingTaxrates(std::unique_ptr<TTaxrates> rates, QWidget* parent)
    : TFrameTemplateSettingAdvGrid(*rates, parent)
    , rates_(std::move(rates)) {
    setObjectName(QStringLiteral("TFrameSettingTaxrates"));
    Edit(*this, tr("Bezeichnung"), QStringLiteral("TAXRATE_ACRONYM"));
    auto* value = new QDoubleSpinBox(this);
    value->setObjectName(QStringLiteral("Spin_TAXRATE_VALUE"));
    value->setDecimals(2);
    value->setRange(0, 999.99);
    Form()->addRow(tr("Steuersatz in %"), value);
    Binder().Bind(value, QStringLiteral("TAXRATE_VALUE"));
    auto* description = new QPlainTextEdit(this);
    description->setObjectName(QStringLiteral("Memo_TAXRATE_DESCRIPTION"));
    description->setMaximumHeight(80);
    Form()->addRow(tr("Beschreibung"), description);
    Binder().Bind(description, QStringLiteral("TAXRATE_DESCRIPTION"));
    Check(*this, tr("Steuersatz als Standard verwenden"), QStringLiteral("TAXRATE_ISDEFAULT"));
    Edit(*this, tr("Darstellung"), QStringLiteral("TAXRATE_LONGNAME"));
    SetColumns({{QStringLiteral("TAXRATE_ACRONYM"), tr("Bezeichnung"), 150},
                {QStringLiteral("TAXRATE_VALUE"), tr("Satz"), 60},
                {QStringLiteral("TAXRATE_ISDEFAULT"), tr("Std."), 40},
                {QStringLiteral("TAXRATE_DESCRIPTION"), tr("Beschreibung"), 160},
                {QStringLiteral("EFFORT_COUNTER"), tr("Häufigkeit"), 70}});
}

TFrameSettingTaxrates::~TFrameSettingTaxrates() {
    // The widgets refer to the module: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

TFrameSettingCountry::TFrameSettingCountry(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TCountries::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingCountry"));
    Edit(*this, tr("Land"), QStringLiteral("COUNTRYNAME_ACRONYM"));
    Edit(*this, tr("ISO2"), QStringLiteral("COUNTRY_CODEISO2"))->setReadOnly(true);
    Edit(*this, tr("ISO3"), QStringLiteral("COUNTRY_CODEISO3"));
    Edit(*this, tr("UN"), QStringLiteral("COUNTRY_CODEUN"));
    Check(*this, tr("Standard"), QStringLiteral("COUNTRY_ISDEFAULT"));
    Check(*this, tr("Aktiv"), QStringLiteral("COUNTRY_ACTIVE"));
    // Countries come with the program: they are changed, not added or removed.
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    SetColumns({{QStringLiteral("COUNTRY_ICON"), QString(), 26},
                {QStringLiteral("COUNTRYNAME_ACRONYM"), tr("Bezeichnung"), 180},
                {QStringLiteral("COUNTRY_CODEISO2"), tr("ISO 2"), 45},
                {QStringLiteral("COUNTRY_CODEISO3"), tr("ISO 3"), 45},
                {QStringLiteral("COUNTRY_CODEUN"), tr("KFZ / UN"), 60},
                {QStringLiteral("COUNTRY_ISDEFAULT"), tr("Default"), 50}});
}

TFrameSettingUnits::TFrameSettingUnits(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TUnitsDm::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingUnits"));
    Edit(*this, tr("Bezeichnung"), QStringLiteral("UNITNAME_ACRONYM"));
    Edit(*this, tr("Abkürzung (wie gedruckt)"), QStringLiteral("UNITNAME_ABBREVIATION"));
    Edit(*this, tr("Code"), QStringLiteral("UNIT_CODE"))->setReadOnly(true);
    Check(*this, tr("Aktiv"), QStringLiteral("UNIT_ACTIVE"));
    Check(*this, tr("Standard"), QStringLiteral("UNIT_ISDEFAULT"));
    // The units come with the program, each with its code for the e-invoice: they are renamed,
    // not added or removed.
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    SetColumns({{QStringLiteral("UNITNAME_ACRONYM"), tr("Bezeichnung"), 160},
                {QStringLiteral("UNITNAME_ABBREVIATION"), tr("Abkürzung"), 80},
                {QStringLiteral("UNIT_CODE"), tr("Code"), 100},
                {QStringLiteral("UNIT_ACTIVE"), tr("Aktiv"), 40},
                {QStringLiteral("UNIT_ISDEFAULT"), tr("Standard"), 60},
                {QStringLiteral("COUNTER_EFFORT"), tr("Leistungen"), 70}});
}

TFrameSettingCurrency::TFrameSettingCurrency(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TCurrencies::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingCurrency"));
    Edit(*this, tr("ID"), QStringLiteral("CURRENCY_ID"));
    Edit(*this, tr("Symbol"), QStringLiteral("CURRENCY_SYMBOL"));
    Edit(*this, tr("Bezeichnung"), QStringLiteral("CURRENCY_ACRONYM"));
    Edit(*this, tr("Bruchwertbezeichnung"), QStringLiteral("CURRENCY_FRACTION"));
    Check(*this, tr("Währung ist aktiviert und in den Listen sichtbar"), QStringLiteral("CURRENCY_ACTIVE"));
    Check(*this, tr("Die Währung ist die Standardwährung"), QStringLiteral("CURRENCY_ISDEFAULT"));
    SetColumns({{QStringLiteral("CURRENCY_ID"), tr("ID"), 45},
                {QStringLiteral("CURRENCY_SYMBOL"), tr("Symbol"), 55},
                {QStringLiteral("CURRENCY_ACRONYM"), tr("Bezeichnung"), 160},
                {QStringLiteral("CURRENCY_FRACTION"), tr("Bruchwertbezeichnung"), 130},
                {QStringLiteral("CURRENCY_ACTIVE"), tr("Aktiv"), 40},
                {QStringLiteral("CURRENCY_ISDEFAULT"), tr("Standard"), 60}});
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
        if (!index.isValid() || rows.ValueAt(index.row(), rows.FieldIndex(QStringLiteral("LANGUAGE_ACTIVE"))) == 1)
            return;
        TLanguages::GetInstance().MarkActive(index.row());
    });
}

void TFrameSettingLanguage::NameColumns() {
    SetColumns({{QStringLiteral("LANGUAGE_CODE"), tr("Code"), 50},
                {QStringLiteral("LANGUAGE_NAME"), tr("Name"), 150},
                {QStringLiteral("LANGUAGE_ACTIVE"), tr("Aktiv"), 50}});
}

void TFrameSettingLanguage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        NameColumns();
    TFrameTemplateSettingAdvGrid::changeEvent(event);
}

QList<QAction*> TFrameSettingLanguage::ModuleActions() {
    return {Module().ActionSave()};
}
