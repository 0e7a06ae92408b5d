#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class TDataModuleBase;

// The field of the list's row whose key field holds key (the list is opened first), read on a
// cursor of its own so that the list's current row stays where the user left it. Nothing when
// no row has that key.
std::optional<QVariant> LookupValue(TDataModuleBase& list, const QString& keyField, const QVariant& key,
                                    const QString& field);
