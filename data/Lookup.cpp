#include "data/Lookup.h"

#include "data/RowSet.h"
#include "data/TDataModuleBase.h"

std::optional<QVariant> LookupValue(TDataModuleBase& list, const QString& keyField, const QVariant& key,
                                    const QString& field) {
    list.OpenData();
    RowSet cursor;
    cursor.CloneCursor(list.ClientDataSet());
    if (!cursor.Locate(keyField, key))
        return std::nullopt;
    return cursor.Value(field);
}
