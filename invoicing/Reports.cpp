#include "invoicing/Reports.h"

#include "data/Field.h"
#include "data/TSettingDB.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "invoicing/Payments.h"
#include "invoicing/TCostcenters.h"

#include <QCoreApplication>
#include <QMap>

namespace {
class Texts {
    Q_DECLARE_TR_FUNCTIONS(Reports)
};

// Where each case of the tax breakdown goes on the VAT return, with the source of each mapping.
// Category "AE" with the buyer at home is the reverse charge within the country; "AE" abroad is a
// service to a business in another EU country. Rate "" is any rate. A base counted in an "of
// which" line (Austria's "davon") also counts in the total 000.
struct Mapping {
    const char* country;
    const char* category;
    bool buyerAbroad;
    const char* rate;
    const char* number;
    const char* text;
    bool tax;
    const char* source;
};
const Mapping Mappings[] = {
    // Germany: Umsatzsteuer-Voranmeldung 2026, Vordruck USt 1 A (BMF-Schreiben vom 29.12.2025,
    // III C 3 - S 7344/00039/007/036); the Kennzahlen are those of 2025.
    {"DE", "S", false, "19", "81", "Steuerpflichtige Umsätze zum Steuersatz von 19 %", true, "USt 1 A 2026, Kz 81"},
    {"DE", "S", true, "19", "81", "Steuerpflichtige Umsätze zum Steuersatz von 19 %", true, "USt 1 A 2026, Kz 81"},
    {"DE", "S", false, "7", "86", "Steuerpflichtige Umsätze zum Steuersatz von 7 %", true, "USt 1 A 2026, Kz 86"},
    {"DE", "S", true, "7", "86", "Steuerpflichtige Umsätze zum Steuersatz von 7 %", true, "USt 1 A 2026, Kz 86"},
    {"DE", "S", false, "", "35", "Umsätze, die anderen Steuersätzen unterliegen (Steuer: Kz 36)", true,
     "USt 1 A 2026, Kz 35/36"},
    {"DE", "S", true, "", "35", "Umsätze, die anderen Steuersätzen unterliegen (Steuer: Kz 36)", true,
     "USt 1 A 2026, Kz 35/36"},
    {"DE", "Z", false, "", "87", "Steuerpflichtige Umsätze zum Steuersatz von 0 %", false, "USt 1 A 2026, Kz 87"},
    {"DE", "Z", true, "", "87", "Steuerpflichtige Umsätze zum Steuersatz von 0 %", false, "USt 1 A 2026, Kz 87"},
    {"DE", "K", true, "", "41",
     "Innergemeinschaftliche Lieferungen (§ 4 Nr. 1 Buchst. b UStG) an Abnehmer mit USt-IdNr.", false,
     "USt 1 A 2026, Kz 41"},
    {"DE", "G", false, "", "43",
     "Weitere steuerfreie Umsätze mit Vorsteuerabzug (z. B. Ausfuhrlieferungen, § 4 Nr. 1 Buchst. a UStG)", false,
     "USt 1 A 2026, Kz 43"},
    {"DE", "G", true, "", "43",
     "Weitere steuerfreie Umsätze mit Vorsteuerabzug (z. B. Ausfuhrlieferungen, § 4 Nr. 1 Buchst. a UStG)", false,
     "USt 1 A 2026, Kz 43"},
    {"DE", "AE", true, "", "21", "Nicht steuerbare sonstige Leistungen gem. § 18b Satz 1 Nr. 2 UStG", false,
     "USt 1 A 2026, Kz 21"},
    {"DE", "AE", false, "", "60",
     "Steuerpflichtige Umsätze, für die der Leistungsempfänger die Steuer nach § 13b Abs. 5 UStG schuldet", false,
     "USt 1 A 2026, Kz 60"},
    {"DE", "O", false, "", "45", "Übrige nicht steuerbare Umsätze (Leistungsort nicht im Inland)", false,
     "USt 1 A 2026, Kz 45"},
    {"DE", "O", true, "", "45", "Übrige nicht steuerbare Umsätze (Leistungsort nicht im Inland)", false,
     "USt 1 A 2026, Kz 45"},
    // Austria: Umsatzsteuervoranmeldung U 30 (BMF, Formular U 30, 2025/2026); the Kennzahlen are
    // unchanged since 2012. Services to businesses in other EU countries and services not taxable
    // in Austria are not on the form (only in the recapitulative statement).
    {"AT", "S", false, "20", "022", "20 % Normalsteuersatz", true, "U 30 2026, KZ 022"},
    {"AT", "S", true, "20", "022", "20 % Normalsteuersatz", true, "U 30 2026, KZ 022"},
    {"AT", "S", false, "10", "029", "10 % ermäßigter Steuersatz", true, "U 30 2026, KZ 029"},
    {"AT", "S", true, "10", "029", "10 % ermäßigter Steuersatz", true, "U 30 2026, KZ 029"},
    {"AT", "S", false, "13", "006", "13 % ermäßigter Steuersatz", true, "U 30 2026, KZ 006"},
    {"AT", "S", true, "13", "006", "13 % ermäßigter Steuersatz", true, "U 30 2026, KZ 006"},
    {"AT", "S", false, "19", "037", "19 % für Jungholz und Mittelberg", true, "U 30 2026, KZ 037"},
    {"AT", "G", false, "", "011",
     "davon steuerfrei mit Vorsteuerabzug gemäß § 6 Abs. 1 Z 1 iVm § 7 (Ausfuhrlieferungen)", false,
     "U 30 2026, KZ 011"},
    {"AT", "G", true, "", "011",
     "davon steuerfrei mit Vorsteuerabzug gemäß § 6 Abs. 1 Z 1 iVm § 7 (Ausfuhrlieferungen)", false,
     "U 30 2026, KZ 011"},
    {"AT", "K", true, "", "017",
     "davon steuerfrei mit Vorsteuerabzug gemäß Art. 6 Abs. 1 (innergemeinschaftliche Lieferungen)", false,
     "U 30 2026, KZ 017"},
    {"AT", "E", false, "", "016", "davon steuerfrei ohne Vorsteuerabzug gemäß § 6 Abs. 1 Z 27 (Kleinunternehmer)",
     false, "U 30 2026, KZ 016"},
    {"AT", "E", true, "", "016", "davon steuerfrei ohne Vorsteuerabzug gemäß § 6 Abs. 1 Z 27 (Kleinunternehmer)", false,
     "U 30 2026, KZ 016"},
    {"AT", "Z", false, "", "020", "davon steuerfrei ohne Vorsteuerabzug: übrige steuerfreie Umsätze", false,
     "U 30 2026, KZ 020"},
    {"AT", "Z", true, "", "020", "davon steuerfrei ohne Vorsteuerabzug: übrige steuerfreie Umsätze", false,
     "U 30 2026, KZ 020"},
    {"AT", "AE", false, "", "021",
     "abzüglich Umsätze, für die die Steuerschuld gemäß § 19 Abs. 1 zweiter Satz sowie § 19 Abs. 1a bis 1e auf den "
     "Leistungsempfänger übergegangen ist",
     false, "U 30 2026, KZ 021"},
};
// Austria's total of every taxable supply and service (KZ 000) and the order of the form.
const char* AustrianTotal = "Gesamtbetrag der Bemessungsgrundlagen für Lieferungen und sonstige Leistungen (ohne "
                            "Eigenverbrauch) einschließlich Anzahlungen";
const char* AustrianOrder[] = {"000", "021", "011", "017", "016", "020", "022", "029", "006", "037"};
const char* GermanOrder[] = {"81", "86", "87", "35", "41", "43", "21", "45", "60"};

Currency Money(const QString& text) {
    return CurrencyOf(text).RoundedToCents();
}

Currency Sum(Currency a, Currency b) {
    return a.Plus(b).value_or(a);
}

// The company's documents of the period by category, rate and whether the buyer is abroad: the
// bases and taxes, on the chosen basis.
const char* ByCaseSql = R"SQL(
SELECT T.TAX_CATEGORY, printf('%g', T.TAX_RATE), COALESCE(T.BUYER_COUNTRY, '') <> :COUNTRY,
       ROUND(TOTAL(T.TAX_BASE * %1), 4), ROUND(TOTAL(T.TAX_AMOUNT * %1), 4)
FROM DATA_DOCUMENTTAX AS T
JOIN DATA_INVOICE AS I ON I.INVOICE_ID = T.INVOICE_ID
JOIN USER_COSTCENTER AS K ON K.COSTCENTER_ID = I.COSTCENTER_ID
%2
WHERE K.COMPANY_ID = :COMPANY AND %3 BETWEEN :FROM AND :TO
GROUP BY 1, 2, 3
)SQL";
} // namespace

namespace Reports {

Company DefaultCompany(sqlite3* db) {
    Company company;
    company.id = TCostcenters::DefaultCompanyId();
    const std::vector<QStringList> rows =
        QueryRows(db,
                  QStringLiteral("SELECT COALESCE(COMPANY_ACRONYM, ''), COALESCE(COMPANY_CITY, ''), "
                                 "UPPER(COALESCE(COUNTRY_CODEISO2, '')) FROM USER_COMPANY WHERE COMPANY_ID = :ID"),
                  {{QStringLiteral("ID"), company.id}});
    if (!rows.empty()) {
        company.name = rows[0].value(0);
        company.city = rows[0].value(1);
        company.country = rows[0].value(2);
    }
    return company;
}

std::vector<Revenue> RevenueOf(sqlite3* db, int year, bool byQuarter) {
    std::vector<Revenue> result;
    const int periods = byQuarter ? 4 : 12;
    for (int i = 1; i <= periods; ++i)
        result.push_back({byQuarter ? QStringLiteral("%1-Q%2").arg(year).arg(i)
                                    : QStringLiteral("%1-%2").arg(year).arg(i, 2, 10, QLatin1Char('0')),
                          {},
                          {},
                          0});
    for (const QStringList& row :
         QueryRows(db,
                   QStringLiteral("SELECT CAST(SUBSTR(DOCUMENT_DATE, 6, 2) AS INTEGER), ROUND(TOTAL(TAX_BASE), 4), "
                                  "ROUND(TOTAL(TAX_AMOUNT), 4), COUNT(DISTINCT INVOICE_ID) FROM DATA_DOCUMENTTAX "
                                  "WHERE DOCUMENT_DATE BETWEEN :FROM AND :TO GROUP BY 1"),
                   {{QStringLiteral("FROM"), QStringLiteral("%1-01-01").arg(year)},
                    {QStringLiteral("TO"), QStringLiteral("%1-12-31").arg(year)}})) {
        const int month = row.value(0).toInt();
        if (month < 1 || month > 12)
            continue;
        Revenue& r = result[std::size_t(byQuarter ? (month - 1) / 3 : month - 1)];
        r.net = Sum(r.net, Money(row.value(1)));
        r.tax = Sum(r.tax, Money(row.value(2)));
        r.documents += row.value(3).toInt();
    }
    return result;
}

std::vector<CustomerRevenue> TopCustomers(sqlite3* db, int year, int count) {
    std::vector<CustomerRevenue> result;
    for (const QStringList& row : QueryRows(
             db,
             QStringLiteral("SELECT I.CUSTOMER_ID, MAX(COALESCE(T.BUYER_NAME, '')), ROUND(TOTAL(T.TAX_BASE), 4) FROM "
                            "DATA_DOCUMENTTAX AS T JOIN DATA_INVOICE AS I ON I.INVOICE_ID = T.INVOICE_ID WHERE "
                            "T.DOCUMENT_DATE BETWEEN :FROM AND :TO AND I.CUSTOMER_ID IS NOT NULL GROUP BY "
                            "I.CUSTOMER_ID ORDER BY 3 DESC, 2 LIMIT :COUNT"),
             {{QStringLiteral("FROM"), QStringLiteral("%1-01-01").arg(year)},
              {QStringLiteral("TO"), QStringLiteral("%1-12-31").arg(year)},
              {QStringLiteral("COUNT"), count}}))
        result.push_back({row.value(0), row.value(1), Money(row.value(2))});
    return result;
}

std::vector<DocumentRow> DocumentsOf(sqlite3* db, int year, int month, const QString& customerId) {
    const QDate first = month > 0 ? QDate(year, month, 1) : QDate(year, 1, 1);
    const QDate last = month > 0 ? first.addMonths(1).addDays(-1) : QDate(year, 12, 31);
    QMap<QString, QVariant> parameters{{QStringLiteral("FROM"), first.toString(Qt::ISODate)},
                                       {QStringLiteral("TO"), last.toString(Qt::ISODate)}};
    if (!customerId.isEmpty())
        parameters.insert(DATA_CUSTOMER::CUSTOMER_ID, customerId);
    std::vector<DocumentRow> result;
    for (const QStringList& row :
         QueryRows(db,
                   QStringLiteral("SELECT T.INVOICE_ID, COALESCE(I.CUSTOMER_ID, ''), T.DOCUMENT_NUMBER, "
                                  "MAX(COALESCE(T.BUYER_NAME, '')), T.DOCUMENT_DATE, ROUND(TOTAL(T.TAX_BASE), 4), "
                                  "ROUND(TOTAL(T.TAX_AMOUNT), 4) FROM DATA_DOCUMENTTAX AS T JOIN DATA_INVOICE AS I ON "
                                  "I.INVOICE_ID = T.INVOICE_ID WHERE T.DOCUMENT_DATE BETWEEN :FROM AND :TO %1 GROUP BY "
                                  "T.INVOICE_ID ORDER BY T.DOCUMENT_DATE, T.DOCUMENT_NUMBER")
                       .arg(customerId.isEmpty() ? QString() : QStringLiteral("AND I.CUSTOMER_ID = :CUSTOMER_ID")),
                   parameters))
        result.push_back({row.value(0), row.value(1), row.value(2), row.value(3),
                          QDate::fromString(row.value(4), Qt::ISODate), Money(row.value(5)), Money(row.value(6))});
    return result;
}

Basis BasisSetting(sqlite3* db) {
    return StoredSetting(db, QStringLiteral("VAT_BASIS")) == QLatin1String("cash") ? Basis::Cash : Basis::Accrual;
}

bool VatFigures(sqlite3* db, const QDate& from, const QDate& to, Basis basis, VatReturn* result, QString* error) {
    const Company seller = DefaultCompany(db);
    const QString &company = seller.id, &country = seller.country;
    if (country != QLatin1String("AT") && country != QLatin1String("DE")) {
        if (error)
            *error = Texts::tr("Die Umsatzsteuervoranmeldung gibt es für Firmen in Österreich und Deutschland; die "
                               "Firma hat das Land „%1“.")
                         .arg(country);
        return false;
    }
    const bool austria = country == QLatin1String("AT");
    *result = VatReturn();
    result->country = country;
    result->form = austria ? Texts::tr("U 30 2026 (Österreich)") : Texts::tr("UStVA 2026 (Deutschland)");
    // On cash basis each payment counts the share it pays of its document.
    const QString sql =
        basis == Basis::Accrual
            ? QString::fromUtf8(ByCaseSql).arg(QStringLiteral("1"), QString(), QStringLiteral("T.DOCUMENT_DATE"))
            : QString::fromUtf8(ByCaseSql).arg(
                  QStringLiteral("P.PAYMENT_AMOUNT / D.DOCUMENT_PAYABLE"),
                  QStringLiteral("JOIN DATA_INVOICEDOCUMENT AS D ON D.INVOICE_ID = T.INVOICE_ID AND "
                                 "D.DOCUMENT_PAYABLE <> 0 JOIN DATA_PAYMENT AS P ON P.INVOICE_ID = T.INVOICE_ID"),
                  QStringLiteral("SUBSTR(P.PAYMENT_DATE, 1, 10)"));
    QMap<QString, Figure> figures;
    Currency total;
    for (const QStringList& row : QueryRows(db, sql,
                                            {{QStringLiteral("COUNTRY"), country},
                                             {QStringLiteral("COMPANY"), company},
                                             {QStringLiteral("FROM"), from.toString(Qt::ISODate)},
                                             {QStringLiteral("TO"), to.toString(Qt::ISODate)}})) {
        const QString category = row.value(0), rate = row.value(1);
        const bool abroad = row.value(2) == QLatin1String("1");
        const Currency base = Money(row.value(3)), tax = Money(row.value(4));
        const Mapping* found = nullptr;
        for (const Mapping& m : Mappings)
            if (country == QLatin1String(m.country) && category == QLatin1String(m.category) &&
                abroad == m.buyerAbroad && (!*m.rate || rate == QLatin1String(m.rate))) {
                found = &m;
                break;
            }
        if (!found) {
            if (category == QLatin1String("E") && !austria)
                result->notes << Texts::tr("Umsätze als Kleinunternehmer (§ 19 UStG, %1) gehören nicht in die "
                                           "Voranmeldung.")
                                     .arg(Payments::MoneyText(base));
            else if (category == QLatin1String("AE") || category == QLatin1String("K"))
                result->notes << Texts::tr("Leistungen an Unternehmer in anderen EU-Ländern (%1) sind im Inland nicht "
                                           "steuerbar und stehen nur in der Zusammenfassenden Meldung.")
                                     .arg(Payments::MoneyText(base));
            else if (category == QLatin1String("O"))
                result->notes << Texts::tr("Im Inland nicht steuerbare Umsätze (%1) stehen nicht in der U 30.")
                                     .arg(Payments::MoneyText(base));
            else
                result->notes << Texts::tr("Für den Steuersatz %1 % (%2) hat das Formular keine Kennzahl.")
                                     .arg(rate, Payments::MoneyText(base));
            continue;
        }
        Figure& f = figures[QString::fromLatin1(found->number)];
        f.number = QString::fromLatin1(found->number);
        f.text = QString::fromUtf8(found->text);
        f.hasTax = found->tax;
        f.base = Sum(f.base, base);
        f.tax = Sum(f.tax, tax);
        total = Sum(total, base);
    }
    if (austria && !figures.isEmpty()) {
        Figure& all = figures[QStringLiteral("000")];
        all.number = QStringLiteral("000");
        all.text = QString::fromUtf8(AustrianTotal);
        all.base = total;
    }
    for (const char* number : austria ? std::vector<const char*>(std::begin(AustrianOrder), std::end(AustrianOrder))
                                      : std::vector<const char*>(std::begin(GermanOrder), std::end(GermanOrder)))
        if (figures.contains(QString::fromLatin1(number)))
            result->figures.push_back(figures.value(QString::fromLatin1(number)));
    return true;
}

std::vector<IcLine> IcFigures(sqlite3* db, const QDate& from, const QDate& to) {
    const Company seller = DefaultCompany(db);
    const QString &company = seller.id, &country = seller.country;
    std::vector<IcLine> lines;
    for (const QStringList& row : QueryRows(
             db,
             QStringLiteral("SELECT UPPER(REPLACE(T.BUYER_VATID, ' ', '')), MAX(COALESCE(T.BUYER_NAME, '')), "
                            "ROUND(TOTAL(CASE WHEN T.TAX_CATEGORY = 'K' THEN T.TAX_BASE END), 4), "
                            "ROUND(TOTAL(CASE WHEN T.TAX_CATEGORY = 'AE' THEN T.TAX_BASE END), 4) "
                            "FROM DATA_DOCUMENTTAX AS T JOIN DATA_INVOICE AS I ON I.INVOICE_ID = T.INVOICE_ID "
                            "JOIN USER_COSTCENTER AS K ON K.COSTCENTER_ID = I.COSTCENTER_ID "
                            "WHERE K.COMPANY_ID = :COMPANY AND T.TAX_CATEGORY IN ('K', 'AE') "
                            "AND COALESCE(T.BUYER_COUNTRY, '') <> :COUNTRY AND T.DOCUMENT_DATE BETWEEN :FROM AND :TO "
                            "GROUP BY 1 ORDER BY 1"),
             {{QStringLiteral("COUNTRY"), country},
              {QStringLiteral("COMPANY"), company},
              {QStringLiteral("FROM"), from.toString(Qt::ISODate)},
              {QStringLiteral("TO"), to.toString(Qt::ISODate)}}))
        lines.push_back({row.value(0), row.value(1), Money(row.value(2)), Money(row.value(3))});
    return lines;
}

} // namespace Reports
