#pragma once

#include <QString>

struct sqlite3;

// Turns an invoice-number pattern of the old printf form into the placeholder form:
// "%s%0.6d" with code "0000" becomes "0000{counter.6.0}". A pattern without "%" stays as it is.
QString ConvertLegacyPattern(const QString& pattern, const QString& costcenterCode);

// Converts the pattern of every cost centre, in list order, and writes all changes at once.
bool ConvertLegacyPatterns(sqlite3* db, QString* error);
