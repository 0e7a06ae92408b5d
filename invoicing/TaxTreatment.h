#pragma once

#include "invoicing/InvoiceDocument.h"

#include <QString>
#include <QStringList>
#include <optional>

// The tax treatment of an invoice: what makes it taxed at home, or without tax and why. Stored with
// the invoice by its name; an invoice without one follows from the company and the buyer.
namespace TaxTreatment {

using Taxation = InvoiceDocument::Taxation;

// Every treatment in the order the choosers show them.
const std::vector<Taxation>& All();
// "domestic", "small-business", "ic-supply", "reverse-charge", "export", "not-taxable": the stored
// and the command line's names.
QString Name(Taxation taxation);
std::optional<Taxation> FromName(const QString& name);
QStringList Names();
// The German caption of the choosers: "Inland", "Kleinunternehmer" …
QString Caption(Taxation taxation);

// Whether a country (ISO 3166-1 alpha-2) is a member of the European Union.
bool IsEuCountry(const QString& country);
// Whether a line's unit (UN/ECE Recommendation 20) counts goods rather than time or work.
bool IsGoodsUnit(const QString& unitCode);

// The treatment an invoice gets when none was chosen: a small business's own; a buyer at home,
// or in another EU country without a VAT number, is taxed at home; an EU business gets an
// intra-community supply for goods and the reverse charge for services; a buyer outside the EU an
// export for goods, else a service not taxable here.
Taxation DefaultFor(bool smallBusiness, const QString& sellerCountry, const QString& buyerCountry,
                    const QString& buyerVatId, bool goods);

// The key of the setting holding the note printed for the treatment; empty for domestic taxation.
QString SettingKey(Taxation taxation);
// The note the law asks for, in the words of the seller's country ("AT", "DE").
QString DefaultText(Taxation taxation, const QString& sellerCountry);
// The note as the user worded it, else the default; empty for domestic taxation.
QString Text(Taxation taxation, const QString& sellerCountry);

// Empty when the document meets what its treatment requires, else a German message naming what
// to fill in and where.
QString Missing(const InvoiceDocument& document);

} // namespace TaxTreatment
