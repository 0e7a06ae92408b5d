#include "customers/PrintFields.h"

#include "data/TSettingDB.h"

QString PrintFieldLine(const QString& fieldName, const QString& label, const QString& value) {
    if (value.isEmpty() || !PrintSwitch(QStringLiteral("PRINT_FIELD_") + fieldName))
        return {};
    return QStringLiteral("%1: %2\r\n").arg(label, value);
}

bool PrintSwitch(const QString& key) {
    return TSettingDB::IsTrue(TSettingDB::GetInstance().GetSetting(key, QStringLiteral("TRUE")));
}
