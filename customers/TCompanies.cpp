#include "customers/TCompanies.h"

#include "core/Keys.h"
#include "core/Registries.h"
#include "customers/PrintFields.h"
#include "customers/TCountries.h"
#include "database/Columns.h"
#include "users/TAuthentication.h"

#include <QAction>

namespace {
const QString Id = USER_COMPANY::COMPANY_ID;
const QString Acronym = USER_COMPANY::COMPANY_ACRONYM;
const QString Address = USER_COMPANY::COMPANY_ADDRESS;
const QString Street = USER_COMPANY::COMPANY_STREET;
const QString Zipcode = USER_COMPANY::COMPANY_ZIPCODE;
const QString City = USER_COMPANY::COMPANY_CITY;
const QString Uid = USER_COMPANY::COMPANY_UID;
const QString Taxnumber = USER_COMPANY::COMPANY_TAXNUMBER;
const QString Country = SYSTEM_COUNTRY::COUNTRY_CODEISO2;
const QString CountryName = SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM;
const QString ZipCity = QStringLiteral("COMPANY_ZIPCITY");
const QString AddressPrintable = QStringLiteral("COMPANY_ADDRESSPRINTABLE");
const QString AddressPrintableUid = QStringLiteral("COMPANY_ADDRESSPRINTABLE_UID");
const QString AddressInline = QStringLiteral("COMPANY_ADDRESSINLINE");
const QString ContactPrintable = QStringLiteral("COMPANY_CONTACTPRINTABLE");
const QString RegisterPrintable = QStringLiteral("COMPANY_REGISTERPRINTABLE");

const QString LineBreak = QStringLiteral("\r\n");

// The text followed by the separator, or nothing when the text is empty.
QString Piece(const QString& text, const QString& separator) {
    return text.isEmpty() ? QString() : text + separator;
}
} // namespace

TCompanies& TCompanies::GetInstance() {
    static TCompanies* instance = new TCompanies; // lives until the process ends
    return *instance;
}

TCompanies::TCompanies()
    : TDataModuleBase(nullptr, false, Id, Acronym) {
    setObjectName(QStringLiteral("Companies"));
    // The country name is always the German one: it is printed on German invoices, whatever
    // language the program shows.
    Provider().SelectSql = QStringLiteral("SELECT \n"
                                          "USER_COMPANY.*,\n"
                                          "SYSTEM_COUNTRY.COUNTRY_CODEISO2,  \n"
                                          "SYSTEM_COUNTRYNAME.*\n"
                                          "FROM USER_COMPANY \n"
                                          "LEFT JOIN SYSTEM_COUNTRY ON SYSTEM_COUNTRY.COUNTRY_CODEISO2 = "
                                          "USER_COMPANY.COUNTRY_CODEISO2\n"
                                          "LEFT JOIN SYSTEM_COUNTRYNAME \n"
                                          "ON SYSTEM_COUNTRYNAME.COUNTRY_CODEISO2 = SYSTEM_COUNTRY.COUNTRY_CODEISO2\n"
                                          "AND SYSTEM_COUNTRYNAME.LANGUAGE_CODE = 'DE'");
    Provider().UpdateTable = QStringLiteral("USER_COMPANY");
    RowSet& rows = ClientDataSet();
    const auto text = [&rows](const QString& name, int size, const QString& label) {
        rows.AddField(FieldDef::Of(name, FieldType::String, size).WithLabel(label));
    };
    rows.AddField(FieldDef::Of(Id, FieldType::String, 36).AsKey());
    text(USER_COMPANY::COMPANY_SALUTATION, 100, tr("Anrede"));
    text(Acronym, 255, tr("Firma"));
    text(QStringLiteral("COMPANY_CONTACT"), 250, tr("Kontakt"));
    text(Address, 100, tr("Adresszusatz"));
    text(Street, 100, tr("Straße"));
    text(City, 100, tr("Ort"));
    text(Zipcode, 10, tr("PLZ"));
    text(Uid, 20, tr("UID"));
    text(Taxnumber, 50, tr("Steuer Nr."));
    text(USER_COMPANY::COMPANY_LEGALFORM, 100, tr("Firma & Rechtsform"));
    text(USER_COMPANY::COMPANY_PRINCIPALOFFICE, 100, tr("Sitz"));
    text(USER_COMPANY::COMPANY_REGISTER_COURT, 100, tr("FB-Gericht"));
    text(USER_COMPANY::COMPANY_REGISTER_NUMBER, 100, tr("FB-Nummer"));
    text(USER_COMPANY::COMPANY_PHONE, 100, tr("Telefon"));
    text(USER_COMPANY::COMPANY_EMAIL, 255, tr("E-Mail"));
    text(USER_COMPANY::COMPANY_WEBSITE, 255, tr("Website"));
    rows.AddField(FieldDef::Of(USER_COMPANY::COMPANY_ACTIVE, FieldType::Integer).AsRequired().WithLabel(tr("Aktiv")));
    rows.AddField(
        FieldDef::Of(USER_COMPANY::COMPANY_ISDEFAULT, FieldType::Integer).AsRequired().WithLabel(tr("Standard")));
    rows.AddField(FieldDef::Of(USER_AUTHENTICATION::AUTHENTICATION_ID, FieldType::String, 36).AsRequired());
    rows.AddField(FieldDef::Of(Country, FieldType::String, 2).AsRequired().WithLabel(tr("Land")));
    rows.AddField(FieldDef::Of(CountryName, FieldType::String, 100).AsLookup().WithLabel(tr("Land")));
    rows.AddField(FieldDef::Of(SYSTEM_LANGUAGE::LANGUAGE_CODE, FieldType::String, 2).AsLookup());
    rows.AddField(FieldDef::Of(ZipCity, FieldType::String, 255).AsCalculated());
    for (const QString& name :
         {AddressPrintable, AddressPrintableUid, AddressInline, ContactPrintable, RegisterPrintable})
        rows.AddField(FieldDef::Of(name, FieldType::String, 1023).AsCalculated());

    rows.SetCalcHandler([](const RowRef& row, CalcValues& calculated) {
        calculated.Set(ZipCity, QStringLiteral("%1 %2").arg(row.AsString(Zipcode), row.AsString(City)));
        const Printed printed = PrintedTexts([&row](const QString& name) { return row.AsString(name); });
        calculated.Set(AddressPrintable, printed.address);
        calculated.Set(AddressPrintableUid, printed.addressWithIds);
        calculated.Set(AddressInline, printed.inlineAddress);
        calculated.Set(ContactPrintable, printed.contact);
        calculated.Set(RegisterPrintable, printed.registerLines);
    });
    connect(&rows, &RowSet::NewRecord, this, &TCompanies::SetDefaults);
    connect(&rows, &RowSet::DataChanged, this, &TCompanies::UpdateActions);
    connect(&rows, &RowSet::StateChanged, this, &TCompanies::UpdateActions);
    CompleteConstruction();
}

void TCompanies::SetDefaults() {
    RowSet& rows = ClientDataSet();
    rows.SetValue(Id, NewGuid());
    rows.SetValue(USER_COMPANY::COMPANY_SALUTATION, QStringLiteral("Firma"));
    rows.SetValue(USER_COMPANY::COMPANY_ACTIVE, 1);
    rows.SetValue(USER_COMPANY::COMPANY_ISDEFAULT, 0);
    rows.SetValue(USER_AUTHENTICATION::AUTHENTICATION_ID, TAuthentication::GetInstance().CurrentUserId());
    rows.SetValue(Country, TCountries::GetInstance().GetDefaultCountryCode());
}

void TCompanies::UpdateActions() {
    if (!HasActions())
        return;
    RowSet& rows = ClientDataSet();
    ActionDelete()->setEnabled(!IsEmpty());
    const bool hasRow = rows.HasCurrentRow() || rows.GetState() == RowSet::State::Insert;
    ActionSave()->setEnabled(HasChanges() && hasRow && !rows.IsNull(Country));
}

bool TCompanies::ExecuteSave() {
    const bool saved = ApplyChanges();
    GetRegistry<CompanySavedObserver>().Notify(static_cast<TCompanies*>(nullptr));
    RefreshData(false);
    return saved;
}

TCompanies::Printed TCompanies::PrintedTexts(const std::function<QString(const QString&)>& value) {
    Printed printed;
    const QString zipCity = QStringLiteral("%1 %2").arg(value(Zipcode), value(City));
    const QString countryName = value(CountryName).toUpper();
    printed.address = Piece(value(Acronym), LineBreak) + Piece(value(Address), LineBreak) +
                      Piece(value(Street), LineBreak) + Piece(zipCity, LineBreak) + Piece(countryName, LineBreak);
    const auto labelled = [&value](const QString& label, const QString& name) {
        const QString text = value(name);
        return text.isEmpty() ? QString() : label + text + LineBreak;
    };
    printed.addressWithIds = printed.address + labelled(Label(QStringLiteral("IDS_TAXNUMBER")), Taxnumber) +
                             labelled(Label(QStringLiteral("IDS_UID")), Uid);
    printed.inlineAddress = Piece(value(Acronym), QStringLiteral(", ")) + Piece(value(Address), QStringLiteral(", ")) +
                            Piece(value(Street), QStringLiteral(", ")) + Piece(zipCity, QStringLiteral(", ")) +
                            countryName;
    const auto printFields = [&value](std::initializer_list<QString> names) {
        QString lines;
        for (const QString& name : names)
            lines += PrintFieldLine(name, Label(name), value(name));
        return lines;
    };
    // The contact and register texts stay Unicode: a narrower code page would lose letters of
    // foreign names.
    printed.contact =
        printFields({USER_COMPANY::COMPANY_PHONE, USER_COMPANY::COMPANY_EMAIL, USER_COMPANY::COMPANY_WEBSITE});
    printed.registerLines = printFields({USER_COMPANY::COMPANY_LEGALFORM, USER_COMPANY::COMPANY_PRINCIPALOFFICE,
                                         USER_COMPANY::COMPANY_REGISTER_COURT, USER_COMPANY::COMPANY_REGISTER_NUMBER});
    return printed;
}

QString TCompanies::FieldLabel(const QString& fieldName) const {
    const QString label = Label(fieldName);
    return label.isEmpty() ? TDataModuleBase::FieldLabel(fieldName) : label;
}

QString TCompanies::Label(const QString& fieldName) {
    if (fieldName == QLatin1String("IDS_UID"))
        return tr("UID: ");
    if (fieldName == QLatin1String("IDS_TAXNUMBER"))
        return tr("Steuernr: ");
    if (fieldName == USER_COMPANY::COMPANY_PHONE)
        return tr("Telefon");
    if (fieldName == USER_COMPANY::COMPANY_EMAIL)
        return tr("E-Mail");
    if (fieldName == USER_COMPANY::COMPANY_WEBSITE)
        return tr("Website");
    if (fieldName == USER_COMPANY::COMPANY_LEGALFORM)
        return tr("Firma / Rechtsform");
    if (fieldName == USER_COMPANY::COMPANY_PRINCIPALOFFICE)
        return tr("Firmensitz");
    if (fieldName == USER_COMPANY::COMPANY_REGISTER_COURT)
        return tr("FB-Gericht");
    if (fieldName == USER_COMPANY::COMPANY_REGISTER_NUMBER)
        return tr("FB-Nummer");
    return {};
}

bool TCompanies::PrintCompanyAddressFooter() {
    return PrintSwitch(QStringLiteral("INVOICE_PRINT_COMPANY_ADDRESS_FOOTER"));
}

bool TCompanies::PrintContactFooter() {
    return PrintSwitch(QStringLiteral("INVOICE_PRINT_CONTACT_FOOTER"));
}

bool TCompanies::PrintContactHeaderRight() {
    return PrintSwitch(QStringLiteral("INVOICE_PRINT_CONTACT_HEADER_RIGHT"));
}

bool TCompanies::PrintRegisterFooter() {
    return PrintSwitch(QStringLiteral("INVOICE_PRINT_REGISTER_FOOTER"));
}
