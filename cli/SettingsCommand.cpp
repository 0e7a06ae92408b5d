#include "cli/CliContext.h"

#include "settings/TSetting.h"

namespace {
QString Format(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 17);
    default:
        return value.toString();
    }
}

bool IsRequestKey(const QString& key) {
    return key.startsWith(QLatin1String(SettingKeys::RequestPrefix));
}

QString RequestName(const QString& key) {
    return key.mid(qstrlen(SettingKeys::RequestPrefix));
}

int UnknownKey(CliContext& context, const QString& key) {
    context.err << QStringLiteral("Unbekannte Einstellung: %1").arg(key) << Qt::endl;
    return ExitUsage;
}

int InvalidValue(CliContext& context, const QString& key, const QString& value) {
    context.err << QStringLiteral("Ungültiger Wert für %1: %2").arg(key, value) << Qt::endl;
    return ExitUsage;
}

// The store drops a failed write silently; a command must not report success for it.
int Written(CliContext& context, const QString& key, const TSetting& settings) {
    if (settings.LastWriteError().isEmpty())
        return ExitOk;
    context.err << QStringLiteral("Die Einstellung %1 wurde nicht gespeichert: %2").arg(key, settings.LastWriteError())
                << Qt::endl;
    return ExitUsage;
}
} // namespace

int RunSettingsCommand(CliContext& context) {
    const QStringList& w = context.words;
    TSetting settings;
    if (w.size() == 3 && w[1] == QLatin1String("get")) {
        const QString& key = w[2];
        if (IsRequestKey(key) && !RequestName(key).isEmpty()) {
            context.out << Format(TSettingRequest().IsRequestEnabled(RequestName(key))) << Qt::endl;
            return ExitOk;
        }
        const SettingKey* definition = FindSettingKey(key);
        if (!definition)
            return UnknownKey(context, key);
        context.out << Format(settings.Read(*definition)) << Qt::endl;
        return ExitOk;
    }
    if (w.size() == 4 && w[1] == QLatin1String("set")) {
        const QString& key = w[2];
        const QString& value = w[3];
        if (IsRequestKey(key) && !RequestName(key).isEmpty()) {
            const auto enabled = TSetting::ParseBool(value);
            if (!enabled)
                return InvalidValue(context, key, value);
            TSettingRequest requests;
            requests.SetRequestEnabled(RequestName(key), *enabled);
            return Written(context, key, requests);
        }
        const SettingKey* definition = FindSettingKey(key);
        if (!definition)
            return UnknownKey(context, key);
        if (!settings.WriteFromText(*definition, value))
            return InvalidValue(context, key, value);
        return Written(context, key, settings);
    }
    context.err << QStringLiteral("Aufruf: brivano-cli [-config DATEI] settings get SCHLÜSSEL | settings set "
                                  "SCHLÜSSEL WERT")
                << Qt::endl;
    return ExitUsage;
}
