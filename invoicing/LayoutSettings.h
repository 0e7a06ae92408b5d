#pragma once

#include <QString>

class TSettingDBBase;

// The database-held settings of the invoice layout. Each key has one default, used by the printout
// and the layout settings page alike, so that opening the page never changes what an invoice prints.
namespace LayoutSettings {
// The setting of a layout key, its default stored when the table has no row for it yet.
TSettingDBBase* Get(const QString& key);
QString Value(const QString& key);
// Exactly "TRUE" counts as true.
bool IsOn(const QString& key);
// The default of a key; the empty text for a key the layout does not know.
QString DefaultOf(const QString& key);
} // namespace LayoutSettings
