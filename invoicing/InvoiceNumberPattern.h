#pragma once

#include <QDate>
#include <QString>

// Invoice-number patterns: plain text with placeholders such as "RE{year}-{counter.5}".
//
// The pattern is cut at every "{" and "}" into pieces (braces only separate; empty pieces are
// dropped). Each piece is cut at "." into parts, empty parts dropped: name, width, fill (its
// first character). The names counter, year, month and day (exact case) give their value in
// decimal, padded on the left with the fill ("0" unless given) to the width (8, 4, 2, 2 unless
// given); the year is then cut to its first width characters ({year.2} is "20" for 2024). Any
// other piece yields its name, the text before its first ".". A width that is no number, is
// negative or is longer than an invoice number may be counts as not given.
QString ExpandInvoiceNumberPattern(const QString& pattern, qint64 counter, const QDate& date);

// Whether some piece of the pattern is the counter, so that the numbers it gives differ.
bool PatternShowsCounter(const QString& pattern);
