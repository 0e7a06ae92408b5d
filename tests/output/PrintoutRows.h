#pragma once

#include "invoicing/TInvoice.h"
#include "tests/users/UserRows.h"
#include "users/TAuthentication.h"

#include <memory>
#include <vector>

// The rows the printout tests bill with: the company in Wien (UID, account at a bank with BIC)
// bills customer A in Graz, who has a UID, or for an intra-community supply customer B in
// München; an invoice holds two hours of consulting at 20 %
// (described) and a book at 10 % (description hidden).

inline const QString Anna = QStringLiteral("A0000000-0000-4000-8000-000000000001");

inline sqlite3* Db() {
    return TDatabase::GetInstance().Handle();
}

inline bool Exec(const QString& sql, const QMap<QString, QVariant>& parameters = {}) {
    QString error;
    if (!ExecuteBatch(Db(), sql, parameters, &error))
        qWarning("%s", qPrintable(error));
    return error.isEmpty();
}

inline QVariant Value(const QString& sql, const QMap<QString, QVariant>& parameters = {}) {
    return QueryValue(Db(), sql, parameters);
}

// Tax rates, company, account, cost centre and customer A; the user Anna must exist.
inline bool AddBillingRows() {
    return Exec(
        QStringLiteral(
            "INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ACRONYM) VALUES (20, 'Normal'), "
            "(10, 'Ermäßigt');"
            "INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COMPANY_STREET, COMPANY_ZIPCODE, COMPANY_CITY, "
            "COMPANY_UID, COUNTRY_CODEISO2, COMPANY_PHONE, AUTHENTICATION_ID, COMPANY_ISDEFAULT) VALUES ('CO', "
            "'Muster Handwerk e.U.', 'Hauptstraße 1', '1010', 'Wien', 'ATU12345678', 'AT', '+43 1 234567', :USER, "
            "1);"
            "INSERT INTO USER_ACCOUNT (ACCOUNT_ID, ACCOUNT_BANKNAME, ACCOUNT_BIC, ACCOUNT_IBAN, ACCOUNT_ISDEFAULT, "
            "COMPANY_ID) VALUES ('AC', 'Testbank', 'GIBAATWWXXX', 'AT61 1904 3002 3457 3201', 1, 'CO');"
            "INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_INVOICENUMBERPATTERN, "
            "COSTCENTER_RESETINTERVAL, COSTCENTER_ISDEFAULT, COMPANY_ID) VALUES ('CC', 'Haupt', "
            "'RE{year}-{counter.3}', 1, 1, 'CO');"
            "INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_STREET, CUSTOMER_ZIPCODE, "
            "CUSTOMER_CITY, CUSTOMER_UID, CUSTOMER_ACTIVE, COUNTRY_CODEISO2, COSTCENTER_ID) VALUES "
            "('A', 'Kunde GmbH', 'Kundenplatz 5', '8010', 'Graz', 'ATU87654321', 1, 'AT', 'CC'), "
            "('B', 'Abnehmer GmbH', 'Leopoldstraße 9', '80802', 'München', 'DE123456789', 1, 'DE', 'CC')"),
        {{"USER", Anna}});
}

// An effort row: quantity, net unit price and the four-decimal totals at the rate.
struct Effort {
    const char* name;
    const char* unit;
    double rate, quantity, price, net, tax, gross;
};

inline bool AddEfforts(const QString& invoiceId, const QString& customerId, const std::vector<Effort>& efforts) {
    int n = 0;
    for (const Effort& e : efforts) {
        ++n;
        if (!Exec(QStringLiteral(
                      "INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, CUSTOMER_ID, INVOICE_ID, UNIT_ID, "
                      "TAXRATE_VALUE, EFFORT_QUANTITY, EFFORT_PRICE_NET, EFFORT_PRICE_TAX, EFFORT_PRICE_GROSS, "
                      "EFFORT_TOTAL_NET, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_PS, "
                      "EFFORT_TOTAL_GROSS_PS, EFFORT_TOTAL_CALC_TYPE, EFFORT_DATECREATED) VALUES (:EID, :NAME, "
                      ":CUSTOMER, :ID, (SELECT UNIT_ID FROM SYSTEM_UNIT WHERE UNIT_CODE = :UNIT), :RATE, :QUANTITY, "
                      ":PRICE, 0, 0, :NET, :TAX, :GROSS, :TAX, :GROSS, 1, :CREATED)"),
                  {{"EID", QStringLiteral("%1E%2").arg(invoiceId).arg(n)},
                   {"NAME", QString::fromUtf8(e.name)},
                   {"CUSTOMER", customerId},
                   {"ID", invoiceId},
                   {"UNIT", QString::fromLatin1(e.unit)},
                   {"RATE", e.rate},
                   {"QUANTITY", e.quantity},
                   {"PRICE", e.price},
                   {"NET", e.net},
                   {"TAX", e.tax},
                   {"GROSS", e.gross},
                   {"CREATED", QStringLiteral("2026-12-14 09:00:%1").arg(n, 2, 10, QLatin1Char('0'))}}))
            return false;
    }
    return true;
}

// A new database with the user Anna logged in and the billing rows; none when one step failed.
inline std::unique_ptr<DatabaseFixture> BillingDatabase() {
    auto f = std::make_unique<DatabaseFixture>();
    if (!f->CopyOfNewDatabase())
        return nullptr;
    AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
    if (!TAuthentication::GetInstance().Login("anna", "geheim") || !AddBillingRows())
        return nullptr;
    return f;
}

// A new invoice of customer A with the two efforts, concluded unless told otherwise.
inline QString MakeInvoice(const QString& id, int respite, int taxfree, bool conclude, int extraLines = 0) {
    bool made = Exec(
        QStringLiteral("INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, INVOICE_EFFORTPERIOD, "
                       "INVOICE_DESIREDRESPITE, INVOICE_PRINT_SMALL_BUSINESS, INVOICE_PRINT_TAXFREE_DELIVERY, "
                       "CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID, INVOICE_DATECREATED) VALUES (:ID, 'Rechnung', "
                       "'2026-12-14', '01.12.2026 - 10.12.2026', :RESPITE, 0, :TAXFREE, :CUSTOMER, 'CC', 'EUR', "
                       "'2026-12-14 09:00:00')"),
        {{"ID", id}, {"RESPITE", respite}, {"TAXFREE", taxfree}, {"CUSTOMER", taxfree ? "B" : "A"}});
    made = made &&
           Exec(QStringLiteral("INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, EFFORT_DESCRIPTION, "
                               "EFFORT_DESCRIPTION_VISIBILITY, CUSTOMER_ID, INVOICE_ID, TAXRATE_VALUE, "
                               "EFFORT_QUANTITY, EFFORT_PRICE_NET, EFFORT_PRICE_TAX, EFFORT_PRICE_GROSS, "
                               "EFFORT_TOTAL_NET, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_PS, "
                               "EFFORT_TOTAL_GROSS_PS, EFFORT_TOTAL_CALC_TYPE, EFFORT_DATECREATED) VALUES "
                               "(:ID || 'E1', 'Beratung', 'Sichtbarer Hinweis', 1, 'A', :ID, 20, 2, 100, 20, "
                               "120, 200, 40, 240, 40, 240, 1, '2026-12-14 09:00:00'), "
                               "(:ID || 'E2', 'Fachbuch', 'Geheimer Hinweis', 0, 'A', :ID, 10, 1, 50.5, 5.05, "
                               "55.55, 50.5, 5.05, 55.55, 5.05, 55.55, 1, '2026-12-14 09:00:01')"),
                {{"ID", id}});
    for (int i = 0; made && i < extraLines; ++i)
        made =
            Exec(QStringLiteral("INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, EFFORT_DESCRIPTION_VISIBILITY, "
                                "CUSTOMER_ID, INVOICE_ID, TAXRATE_VALUE, EFFORT_QUANTITY, EFFORT_PRICE_NET, "
                                "EFFORT_PRICE_TAX, EFFORT_PRICE_GROSS, EFFORT_TOTAL_NET, EFFORT_TOTAL_TAX_AS, "
                                "EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_PS, EFFORT_TOTAL_GROSS_PS, "
                                "EFFORT_TOTAL_CALC_TYPE, EFFORT_DATECREATED) VALUES (:EID, :NAME, 1, 'A', :ID, 20, 1, "
                                ":NET, :TAX, :GROSS, :NET, :TAX, :GROSS, :TAX, :GROSS, 1, :CREATED)"),
                 {{"EID", QStringLiteral("%1X%2").arg(id).arg(i)},
                  {"NAME", QStringLiteral("Zusatzleistung %1").arg(i + 1)},
                  {"ID", id},
                  {"NET", 10 + i},
                  {"TAX", (10 + i) * 0.2},
                  {"GROSS", (10 + i) * 1.2},
                  {"CREATED", QDateTime(QDate(2026, 12, 14), QTime(10, 0))
                                  .addSecs(i)
                                  .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))}});
    if (!made)
        return {};
    if (!conclude)
        return id;
    TInvoice invoice(nullptr, QStringLiteral("A"), id);
    return invoice.Conclude(false) ? id : QString();
}
