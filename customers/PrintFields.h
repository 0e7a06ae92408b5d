#pragma once

#include <QString>

// One labelled line "label: value\r\n" for printouts, or nothing when the value is empty or the
// database-held switch "PRINT_FIELD_" + field name is not "TRUE".
QString PrintFieldLine(const QString& fieldName, const QString& label, const QString& value);
// Whether a database-held print switch is on; its first request stores "TRUE".
bool PrintSwitch(const QString& key);
