#pragma once

#include <QString>

// The buyer's own reference for an invoice (EN 16931 BT-10). A German public buyer gives a
// Leitweg-ID: a coarse address of digits, an optional fine address, two check digits, joined by
// hyphens ("04011000-1234512345-06"); its check digits are those of ISO 7064 MOD 97-10.
namespace BuyerReference {

// Whether the text has the form of a Leitweg-ID; any other text is a free reference.
bool IsLeitwegForm(const QString& text);
// Whether a Leitweg-ID's check digits are right.
bool LeitwegChecks(const QString& text);
// Empty when the reference may be stored, else a German message: a text of the Leitweg-ID's form
// whose check digits are wrong.
QString Problem(const QString& text);

} // namespace BuyerReference
