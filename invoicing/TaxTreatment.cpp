/*
 * Decides how an invoice is taxed, which note is printed for it and whether the document has the
 * data its treatment needs. One table ties each treatment to its stored name, its caption and its
 * setting key, and the lookups in both directions go through it. DefaultFor proposes a treatment
 * from seller, buyer and kind of supply; Text finds the note, preferring the user's wording to the
 * built-in one; Missing checks the finished document. Apart from the settings read by Text,
 * results depend only on the arguments and the interface language.
 */
#include "invoicing/TaxTreatment.h"

#include "invoicing/LayoutSettings.h"

#include <QCoreApplication>
#include <array>

namespace {
// Supplies tr() for the messages of Missing, in the same context that Caption names by hand.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(TaxTreatment)
};

using Taxation = InvoiceDocument::Taxation;

// The name is what gets stored and must stay stable, the caption is translated when shown, and an
// empty setting means that no note belongs to the treatment.
struct Entry {
    Taxation taxation;
    const char* name;
    const char* caption;
    const char* setting;
};

// In the order of Taxation.
constexpr std::array<Entry, 6> Entries = {{
    {Taxation::Rates, "domestic", QT_TRANSLATE_NOOP("TaxTreatment", "Inland (steuerpflichtig)"), ""},
    {Taxation::SmallBusiness, "small-business", QT_TRANSLATE_NOOP("TaxTreatment", "Kleinunternehmer"),
     "INVOICE_TEXT_SMALL_BUSINESS"},
    {Taxation::TaxfreeDelivery, "ic-supply",
     QT_TRANSLATE_NOOP("TaxTreatment", "Innergemeinschaftliche Lieferung (steuerfrei)"),
     "INVOICE_TEXT_TAXFREE_DELIVERY"},
    {Taxation::ReverseCharge, "reverse-charge",
     QT_TRANSLATE_NOOP("TaxTreatment", "Reverse Charge (Steuerschuld beim Leistungsempfänger)"),
     "INVOICE_TEXT_REVERSE_CHARGE"},
    {Taxation::Export, "export", QT_TRANSLATE_NOOP("TaxTreatment", "Ausfuhr in ein Drittland (steuerfrei)"),
     "INVOICE_TEXT_EXPORT"},
    {Taxation::NotTaxable, "not-taxable", QT_TRANSLATE_NOOP("TaxTreatment", "Im Inland nicht steuerbar"),
     "INVOICE_TEXT_NOT_TAXABLE"},
}};

// Uses the enum value as position in the table, which is why the entries must keep the order of
// Taxation. A value outside the table falls back to the first entry, domestic taxation.
const Entry& EntryOf(Taxation taxation) {
    const auto index = std::size_t(taxation);
    return Entries[index < Entries.size() ? index : 0];
}

// The small business note of the initial data, which is Austrian.
const char* const AustrianSmallBusinessText =
    "Der Rechnungsbetrag enthält gem. § 6 Abs. 1 Z 27 UStG 1994 keine Umsatzsteuer";
} // namespace

namespace TaxTreatment {

// Built from the table on the first call; the returned reference stays valid for the rest of the
// program.
const std::vector<Taxation>& All() {
    static const std::vector<Taxation> all = [] {
        std::vector<Taxation> list;
        for (const Entry& e : Entries)
            list.push_back(e.taxation);
        return list;
    }();
    return all;
}

QString Name(Taxation taxation) {
    return QString::fromLatin1(EntryOf(taxation).name);
}

// Compares exactly: "export" is found, while "Export" or an empty name gives nullopt and leaves
// the choice of a default to the caller.
std::optional<Taxation> FromName(const QString& name) {
    for (const Entry& e : Entries)
        if (name == QLatin1String(e.name))
            return e.taxation;
    return std::nullopt;
}

QStringList Names() {
    QStringList names;
    for (const Entry& e : Entries)
        names << QString::fromLatin1(e.name);
    return names;
}

QString Caption(Taxation taxation) {
    return QCoreApplication::translate("TaxTreatment", EntryOf(taxation).caption);
}

// Ignores case and surrounding spaces, so " at " counts as AT. Greece is listed twice, as GR by
// its ISO code and as EL by the prefix of its VAT numbers.
bool IsEuCountry(const QString& country) {
    static const QStringList members = {
        QStringLiteral("AT"), QStringLiteral("BE"), QStringLiteral("BG"), QStringLiteral("CY"), QStringLiteral("CZ"),
        QStringLiteral("DE"), QStringLiteral("DK"), QStringLiteral("EE"), QStringLiteral("ES"), QStringLiteral("FI"),
        QStringLiteral("FR"), QStringLiteral("GR"), QStringLiteral("EL"), QStringLiteral("HR"), QStringLiteral("HU"),
        QStringLiteral("IE"), QStringLiteral("IT"), QStringLiteral("LT"), QStringLiteral("LU"), QStringLiteral("LV"),
        QStringLiteral("MT"), QStringLiteral("NL"), QStringLiteral("PL"), QStringLiteral("PT"), QStringLiteral("RO"),
        QStringLiteral("SE"), QStringLiteral("SI"), QStringLiteral("SK")};
    return members.contains(country.trimmed().toUpper());
}

// Unlike the country check this one takes the code as it stands: "H87" is goods, "h87" is not, and
// an unlisted code counts as a service.
bool IsGoodsUnit(const QString& unitCode) {
    static const QStringList goods = {QStringLiteral("H87"), QStringLiteral("KGM"), QStringLiteral("LTR"),
                                      QStringLiteral("PF"),  QStringLiteral("BX"),  QStringLiteral("TNE"),
                                      QStringLiteral("MTR")};
    return goods.contains(unitCode);
}

// The first matching rule wins, and a small business comes before any look at the countries. For a
// seller in AT, a buyer in DE with a VAT number gives TaxfreeDelivery for goods and ReverseCharge
// for services, and without the number Rates. A buyer in CH gives Export or NotTaxable, whatever
// the VAT number.
Taxation DefaultFor(bool smallBusiness, const QString& sellerCountry, const QString& buyerCountry,
                    const QString& buyerVatId, bool goods) {
    if (smallBusiness)
        return Taxation::SmallBusiness;
    const QString buyer = buyerCountry.trimmed().toUpper();
    // An unknown buyer country is treated like the seller's own, so an incomplete address never
    // leads to an invoice without tax by this route.
    if (buyer.isEmpty() || buyer == sellerCountry.trimmed().toUpper())
        return Taxation::Rates;
    if (IsEuCountry(buyer)) {
        if (buyerVatId.trimmed().isEmpty())
            return Taxation::Rates;
        return goods ? Taxation::TaxfreeDelivery : Taxation::ReverseCharge;
    }
    return goods ? Taxation::Export : Taxation::NotTaxable;
}

QString SettingKey(Taxation taxation) {
    return QString::fromLatin1(EntryOf(taxation).setting);
}

// Only DE selects the German wording; every other seller country, an empty one included, gets the
// Austrian one. The notes for Export and NotTaxable are the same for both.
QString DefaultText(Taxation taxation, const QString& sellerCountry) {
    const bool german = sellerCountry.trimmed().toUpper() == QLatin1String("DE");
    switch (taxation) {
    case Taxation::Rates:
        return {};
    case Taxation::SmallBusiness:
        return german ? QStringLiteral("Gemäß § 19 UStG wird keine Umsatzsteuer berechnet.")
                      : QString::fromUtf8(AustrianSmallBusinessText);
    case Taxation::TaxfreeDelivery:
        return german ? QStringLiteral("Steuerfreie innergemeinschaftliche Lieferung gemäß § 4 Nr. 1b UStG")
                      : QStringLiteral("Steuerfreie innergemeinschaftliche Lieferung gemäß Art. 6 Abs. 1 UStG 1994");
    case Taxation::ReverseCharge:
        return german ? QStringLiteral("Steuerschuldnerschaft des Leistungsempfängers")
                      : QStringLiteral("Übergang der Steuerschuld auf den Leistungsempfänger (Reverse Charge)");
    case Taxation::Export:
        return QStringLiteral("Steuerfreie Ausfuhrlieferung");
    case Taxation::NotTaxable:
        return QStringLiteral("Im Inland nicht steuerbare Leistung");
    }
    return {};
}

QString Text(Taxation taxation, const QString& sellerCountry) {
    const QString key = SettingKey(taxation);
    // Domestic taxation has no key, so it ends here without reading a setting.
    if (key.isEmpty())
        return {};
    // A setting of nothing but spaces counts as empty and leads to the default note.
    QString text = LayoutSettings::Value(key).trimmed();
    // The initial note is Austrian; a German business that kept it gets its own law's.
    if (taxation == Taxation::SmallBusiness && sellerCountry.trimmed().toUpper() == QLatin1String("DE") &&
        text == QString::fromUtf8(AustrianSmallBusinessText))
        text.clear();
    return text.isEmpty() ? DefaultText(taxation, sellerCountry) : text;
}

// Reports the first problem found, so a user with several gaps sees them one after another. Within
// a case, missing data is checked before a contradiction between treatment and countries.
QString Missing(const InvoiceDocument& d) {
    const QString treatment = Caption(d.taxation);
    const QString company = Texts::tr("in den Einstellungen unter „Firmendaten“");
    const QString customer = Texts::tr("im Kundenfenster");
    // The three texts go into one arg() call, which replaces all places in one pass; a percent
    // sign inside an inserted text is not taken for a place.
    const auto missing = [&treatment](const QString& what, const QString& where) {
        return Texts::tr("Für den Steuerfall „%1“ fehlt %2; bitte ergänzen Sie die Angabe %3 oder wählen Sie in der "
                         "Rechnung einen anderen Steuerfall.")
            .arg(treatment, what, where);
    };
    const auto wrong = [&treatment](const QString& why) {
        return Texts::tr("Der Steuerfall „%1“ passt nicht zu dieser Rechnung: %2 Bitte wählen Sie in der Rechnung "
                         "einen anderen Steuerfall.")
            .arg(treatment, why);
    };
    const QString buyerCountry = d.buyer.country.trimmed().toUpper();
    // With a seller in AT, "de " is abroad and "at" is not. An empty buyer country is not abroad
    // either, so the cases that need a country ask for it separately.
    const bool abroad = !buyerCountry.isEmpty() && buyerCountry != d.seller.country.trimmed().toUpper();
    switch (d.taxation) {
    case Taxation::Rates:
        return {};
    case Taxation::SmallBusiness:
        if (d.seller.vatId.isEmpty() && d.seller.taxNumber.isEmpty())
            return missing(Texts::tr("die UID-Nummer oder die Steuernummer Ihrer Firma"), company);
        return {};
    case Taxation::TaxfreeDelivery:
        if (d.seller.vatId.isEmpty())
            return missing(Texts::tr("die UID-Nummer Ihrer Firma"), company);
        if (d.buyer.vatId.isEmpty())
            return missing(Texts::tr("die UID-Nummer des Kunden"), customer);
        // Has to come before the next test: an empty country is not abroad and would be reported
        // as a wrong treatment instead of a missing entry.
        if (buyerCountry.isEmpty())
            return missing(Texts::tr("das Land des Kunden"), customer);
        if (!abroad || !IsEuCountry(buyerCountry))
            return wrong(Texts::tr("eine innergemeinschaftliche Lieferung geht in ein anderes Land der EU."));
        return {};
    // Asks only for the two VAT numbers; the countries play no part in this case.
    case Taxation::ReverseCharge:
        if (d.seller.vatId.isEmpty())
            return missing(Texts::tr("die UID-Nummer Ihrer Firma"), company);
        if (d.buyer.vatId.isEmpty())
            return missing(Texts::tr("die UID-Nummer des Kunden"), customer);
        return {};
    case Taxation::Export:
        if (d.seller.vatId.isEmpty())
            return missing(Texts::tr("die UID-Nummer Ihrer Firma"), company);
        if (buyerCountry.isEmpty())
            return missing(Texts::tr("das Land des Kunden"), customer);
        // Both tests are needed: the first refuses buyers in the EU, the second a buyer in the
        // seller's own country when that lies outside the EU.
        if (IsEuCountry(buyerCountry) || !abroad)
            return wrong(Texts::tr("eine Ausfuhrlieferung geht in ein Land außerhalb der EU."));
        return {};
    case Taxation::NotTaxable:
        // Such an invoice names no VAT numbers: the tax number identifies the seller.
        if (d.seller.taxNumber.isEmpty())
            return missing(Texts::tr("die Steuernummer Ihrer Firma"), company);
        if (!abroad)
            return wrong(Texts::tr("eine im Inland nicht steuerbare Leistung geht an einen Kunden im Ausland."));
        return {};
    }
    return {};
}

} // namespace TaxTreatment
