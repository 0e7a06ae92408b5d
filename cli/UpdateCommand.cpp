#include "cli/CliContext.h"
#include "cli/CliSupport.h"

#include "update/TUpdate.h"

#include <QFile>

namespace {
int Usage(CliContext& context) {
    context.err << "Aufruf: brivano-cli [-config DATEI] update check | update download [--folder ORDNER] |\n"
                   "       update sign PAKET --version VERSION --url ADRESSE --key SCHLÜSSELDATEI"
                << Qt::endl;
    return ExitUsage;
}

// The publisher's secret key: the first line of the file that is a base64 Ed25519 secret key,
// with or without a leading "secret ".
QByteArray ReadSecretKey(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (QByteArray line : file.readAll().split('\n')) {
        line = line.trimmed();
        if (line.startsWith("secret "))
            line = line.mid(7).trimmed();
        const QByteArray key = UpdateSignature::DecodeKey(QString::fromLatin1(line), UpdateSignature::SecretKeyBytes);
        if (!key.isEmpty())
            return key;
    }
    return {};
}

// Writes the signed information file of a package to standard output.
int Sign(CliContext& context) {
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, {"--version", "--url", "--key"}, {}, &arguments) ||
        arguments.positional.size() != 1 || !arguments.values.contains("--version") ||
        !arguments.values.contains("--url") || !arguments.values.contains("--key"))
        return Usage(context);
    const QByteArray secretKey = ReadSecretKey(arguments.values["--key"]);
    if (secretKey.isEmpty())
        return Refuse(
            context,
            QStringLiteral("In %1 steht kein geheimer Ed25519-Schlüssel (base64).").arg(arguments.values["--key"]));
    QFile package(arguments.positional.first());
    if (!package.open(QIODevice::ReadOnly))
        return Refuse(context, QStringLiteral("Das Paket %1 kann nicht gelesen werden: %2")
                                   .arg(package.fileName(), package.errorString()));
    const QByteArray bytes = package.readAll();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    UpdateInfo info;
    info.version = arguments.values["--version"];
    info.url = arguments.values["--url"];
    info.size = bytes.size();
    info.sha256 = UpdateSignature::Sha256Hex(data, bytes.size());
    info.packageSignature = UpdateSignature::Sign(data, bytes.size(), secretKey);
    const QByteArray json = info.ToJson(secretKey);
    // What the program will make of it, with the public half of the same key.
    QString error;
    if (!UpdateInfo::Parse(json, secretKey.right(UpdateSignature::PublicKeyBytes), &error))
        return Refuse(context, error);
    context.out << json << Qt::flush;
    return ExitOk;
}
} // namespace

int RunUpdateCommand(CliContext& context) {
    const QString verb = context.words.value(1);
    if (verb == QLatin1String("sign"))
        return Sign(context);
    if (verb != QLatin1String("check") && verb != QLatin1String("download"))
        return Usage(context);
    CliArguments arguments;
    if (!ParseArguments(context.words, 2, verb == QLatin1String("download") ? QStringList{"--folder"} : QStringList{},
                        {}, &arguments) ||
        !arguments.positional.isEmpty())
        return Usage(context);
    TUpdate update;
    if (arguments.values.contains("--folder"))
        update.SetPackageFolder(arguments.values["--folder"]);
    // A refusal has been written to standard error with its reason.
    switch (update.FindNewerVersion()) {
    case TUpdate::Check::Failed:
        return ExitUsage;
    case TUpdate::Check::NoNewerVersion:
        context.out << "Keine neuere Version verfügbar" << Qt::endl;
        return ExitOk;
    case TUpdate::Check::NewerVersion:
        break;
    }
    if (verb == QLatin1String("check")) {
        context.out << "VERSION=" << update.Info()->version << '\n'
                    << "URL=" << update.PackageUrl().toString() << Qt::endl;
        return ExitOk;
    }
    if (!update.RunWizard(false))
        return ExitUsage;
    context.out << update.SavedPackage() << Qt::endl;
    return ExitOk;
}
