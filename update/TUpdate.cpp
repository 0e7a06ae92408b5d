/*
 * Looks for a newer release and, once the user agrees, downloads and checks its package.
 * FindNewerVersion must come first: it loads the signed information and, only for a newer version,
 * fills info_ and packageUrl_, without which RunWizard refuses to start. CheckForUpdate chains
 * both with the user's questions and a database backup, and RunWizard hands the transfer to
 * Download. Both transfers go through Fetch, which streams into a sink and emits Progress.
 * Failures end in a false or Failed result with the reason in lastError_.
 */
#include "update/TUpdate.h"

#include "core/IPrompt.h"
#include "database/TDatabase.h"
#include "database/TVersion.h"
#include "settings/TSetting.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVersionNumber>

namespace {
// An information file is a few hundred bytes; anything much larger is not one.
constexpr qint64 MaxInfoBytes = 64 * 1024;

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}
} // namespace

TUpdate::TUpdate(QObject* owner)
    : QObject(owner) {
    TSettingUpdate& settings = TSettingUpdate::GetInstance();
    if (settings.GetUpdateURL().startsWith(QLatin1String("Brivano.INF")))
        settings.SetUpdateURL(SettingKeys::UpdateURL.Default().toString());
}

TUpdate::~TUpdate() = default;

QString TUpdate::ProgramVersion() {
    return QStringLiteral(BRIVANO_VERSION);
}

bool TUpdate::CheckForUpdate() {
    // Failed and NoNewerVersion both give false here; the reason for a failure stays in LastError.
    if (FindNewerVersion() != Check::NewerVersion)
        return false;
    if (Prompt().Ask(tr("Es ist eine neue Version verfügbar. Möchten Sie jetzt aktualisieren?")) !=
        IPrompt::Answer::Yes)
        return true;
    // A copy, not a move: the program keeps working on its database.
    if (!TDatabase::GetInstance().Backup(false) &&
        Prompt().Ask(tr("Es konnte keine Datenbanksicherung erstellt werden. Wollen Sie dennoch das Update "
                        "ausführen?")) != IPrompt::Answer::Yes)
        return true;
    // The user has already agreed, so the wizard does not ask again. Its result is dropped because
    // the return value only says that a newer version was found, even if the download fails.
    RunWizard(false);
    return true;
}

// Returning false lets the bool steps end with "return Fail(...)". FindNewerVersion ignores the
// value and returns Check::Failed itself.
bool TUpdate::Fail(const QString& text) {
    lastError_ = text;
    Prompt().Error(text);
    return false;
}

TUpdate::Check TUpdate::FindNewerVersion() {
    // Results of an earlier check are dropped first, so that after a failure RunWizard finds no
    // info_ and cannot download an old offer.
    lastError_.clear();
    unreachable_ = false;
    info_.reset();
    TSettingUpdate& settings = TSettingUpdate::GetInstance();
    // Read at every check: the settings page changes the address while its checker lives.
    const QUrl address(settings.GetUpdateURL().trimmed());
    // The package is later checked with the same key as the information that announced it.
    publicKey_ = UpdateSignature::DecodeKey(settings.GetUpdatePublicKey(), UpdateSignature::PublicKeyBytes);
    // DecodeKey returns an empty array for text that is no 32-byte key. Without a key nothing
    // could be verified, so no request is sent.
    if (publicKey_.isEmpty()) {
        Fail(tr("Der öffentliche Schlüssel für Updates (Einstellung „UpdatePublicKey“) ist ungültig. Es kann nicht "
                "nach Updates gesucht werden."));
        return Check::Failed;
    }

    QBuffer body;
    body.open(QIODevice::WriteOnly);
    QString error;
    // With the defaults (informationTimeout_ 0, timeout_ 30000) the information file may stall for
    // 30 seconds; a setting of 5000 shortens that to 5 seconds for this request alone.
    const Http::Outcome outcome =
        Fetch(address, MaxInfoBytes, informationTimeout_ > 0 ? informationTimeout_ : timeout_, body, &error);
    if (outcome != Http::Outcome::Done) {
        // Handled apart because the server did answer: this is neither unreachable nor silenced by
        // the quiet mode, and Fetch supplies no reason text for it.
        if (outcome == Http::Outcome::TooLarge) {
            Fail(tr("Unter %1 liegt keine Update-Informationsdatei (die Antwort ist zu groß).")
                     .arg(address.toDisplayString()));
            return Check::Failed;
        }
        const QString reason =
            tr("Die Update-Informationsdatei %1 konnte nicht geladen werden: %2").arg(address.toDisplayString(), error);
        // A program without its network module is no offline computer: that is always shown.
        if (outcome == Http::Outcome::NoModule) {
            Fail(reason);
            return Check::Failed;
        }
        // The remaining outcomes count as unreachable. In quiet mode the reason goes to lastError_
        // without a message box.
        unreachable_ = true;
        if (quietWhenUnreachable_)
            lastError_ = reason;
        else
            Fail(reason);
        return Check::Failed;
    }
    // No field is used before Parse has verified the signature over them.
    std::optional<UpdateInfo> info = UpdateInfo::Parse(body.data(), publicKey_, &error);
    if (!info) {
        Fail(error);
        return Check::Failed;
    }
    // The announced address may be relative: with an information file at /a/Brivano.INF,
    // "p.tar.gz" becomes /a/p.tar.gz. An absolute one replaces the whole address, so the scheme is
    // tested on the resolved result.
    const QUrl packageUrl = address.resolved(QUrl(info->url));
    const QString scheme = packageUrl.scheme().toLower();
    if (!packageUrl.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        Fail(tr("Die Download-Adresse des Updates (%1) ist keine http- oder https-Adresse. Das Update wird nicht "
                "ausgeführt.")
                 .arg(info->url));
        return Check::Failed;
    }
    // Compared number by number, not as text: 1.10.0 is newer than 1.9.0, although it would sort
    // before it as a string. An equal version is not newer.
    if (QVersionNumber::compare(QVersionNumber::fromString(info->version),
                                QVersionNumber::fromString(ProgramVersion())) <= 0)
        return Check::NoNewerVersion;
    // Stored only after the checks above have passed, so a filled info_ means verified information
    // about a newer version with a usable address.
    info_ = std::move(info);
    packageUrl_ = packageUrl;
    return Check::NewerVersion;
}

bool TUpdate::RunWizard(bool ask) {
    if (!info_)
        return false;
    if (ask && Prompt().Ask(tr("Eine neuere Version wurde gefunden.\n\nNeue Version: %1\nIhre Version: %2\n\n"
                               "Möchten Sie das Update jetzt herunterladen? Es wird geprüft und gespeichert; Ihr "
                               "Programm wird dabei nicht verändert.")
                                .arg(info_->version, ProgramVersion())) != IPrompt::Answer::Yes)
        return false;
    if (!Download())
        return false;
    Prompt().Information(tr("Das Herunterladen von Updates ist komplett abgeschlossen!\n\n"
                            "Die Version %1 wurde geprüft (Signatur des Herstellers, Größe und SHA-256) und "
                            "gespeichert unter:\n%2\n\n"
                            "So installieren Sie sie: Beenden Sie BRIVANO und installieren Sie die neue Version aus "
                            "dieser Datei, wie Sie BRIVANO installiert haben (Paketverwaltung oder Entpacken). Das "
                            "laufende Programm wurde nicht verändert.")
                             .arg(info_->version, Native(savedPackage_)));
    // Reached only once the package is saved; a declined or failed download is not reported.
    TVersion::GetInstance().ReportVersion(TVersion::GetInstance().GetVersion(), QStringLiteral("OK: WU"));
    return true;
}

QString TUpdate::PackageFolder() const {
    // A folder set by the caller wins without a test here; Download creates it if it is missing.
    if (!packageFolder_.isEmpty())
        return packageFolder_;
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (!downloads.isEmpty() && QFileInfo(downloads).isDir() && QFileInfo(downloads).isWritable())
        return downloads;
    return UserDataFolder() + QStringLiteral("/Updates");
}

QString TUpdate::FreePackagePath(const QString& folder) const {
    // The server's file name when it is a plain one; never a path of its choosing.
    QString name = QFileInfo(packageUrl_.path()).fileName();
    // The first character must be a letter or digit, which rules out hidden names and "..". A name
    // with a space or an address ending in "/" fails too and gives, for version 1.1.0,
    // "BRIVANO-1.1.0.update".
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+-]*$"));
    if (!plain.match(name).hasMatch())
        name = QStringLiteral("BRIVANO-%1.update").arg(info_->version);
    const QFileInfo file(name);
    // Only the last suffix is split off: if "b-1.1.0.tar.gz" exists, the next name tried is
    // "b-1.1.0.tar (2).gz", then "(3)".
    const QString base = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString path = QDir(folder).filePath(name);
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("%1 (%2)%3").arg(base).arg(n).arg(suffix));
    return path;
}

bool TUpdate::Download() {
    lastError_.clear();
    // Cleared before any step can fail, so SavedPackage is empty after an unsuccessful download.
    savedPackage_.clear();
    const QString folder = PackageFolder();
    if (!QDir().mkpath(folder))
        return Fail(tr("Der Ordner %1 für das Update kann nicht angelegt werden.").arg(Native(folder)));
    // Received into a hidden file beside the target; it gets its name only once it is checked.
    QTemporaryFile part(QDir(folder).filePath(QStringLiteral(".brivano-update-XXXXXX.part")));
    // Until auto-removal is switched off at the end, each early return deletes the partial file
    // when part goes out of scope.
    if (!part.open())
        return Fail(tr("Das Update kann in %1 nicht gespeichert werden: %2").arg(Native(folder), part.errorString()));
    QString error;
    // The signed size is also the transfer limit, so a longer body is cut off instead of filling
    // the disk.
    const Http::Outcome outcome = Fetch(packageUrl_, info_->size, timeout_, part, &error);
    if (outcome != Http::Outcome::Done) {
        if (outcome == Http::Outcome::TooLarge)
            return Fail(tr("Das heruntergeladene Update ist größer als angekündigt (%1 Bytes). Es wurde verworfen.")
                            .arg(info_->size));
        return Fail(
            tr("Das Herunterladen von Updates ist fehlgeschlagen (%1): %2").arg(packageUrl_.toDisplayString(), error));
    }
    // Pushes buffered bytes into the file before it is measured and mapped, and brings out a late
    // write error such as a full disk.
    if (!part.flush())
        return Fail(tr("Das Update kann in %1 nicht gespeichert werden: %2").arg(Native(folder), part.errorString()));
    if (part.size() != info_->size)
        return Fail(tr("Das heruntergeladene Update hat nicht die angekündigte Größe (%1 statt %2 Bytes). Es wurde "
                       "verworfen.")
                        .arg(part.size())
                        .arg(info_->size));

    // Mapping avoids holding the package in memory. Zero bytes cannot be mapped, so an empty
    // package gets a non-null pointer instead and null still means that mapping failed.
    const uchar* bytes = info_->size > 0 ? part.map(0, info_->size) : reinterpret_cast<const uchar*>("");
    if (!bytes)
        return Fail(tr("Das Update kann nicht geprüft werden: %1").arg(part.errorString()));
    // Sha256Hex yields lower-case digits, so those from the information file are lowered to match.
    // Both checks run before unmap, after which bytes is no longer valid.
    const bool hashMatches = UpdateSignature::Sha256Hex(bytes, info_->size) == info_->sha256.toLower();
    const bool signatureValid = UpdateSignature::Verify(info_->packageSignature, bytes, info_->size, publicKey_);
    if (info_->size > 0)
        part.unmap(const_cast<uchar*>(bytes));
    if (!hashMatches)
        return Fail(tr("Die Prüfsumme (SHA-256) des heruntergeladenen Updates stimmt nicht mit der "
                       "Update-Informationsdatei überein. Es wurde verworfen."));
    if (!signatureValid)
        return Fail(tr("Die Signatur des heruntergeladenen Updates ist ungültig. Es wurde verworfen."));

    // The free name is chosen only now, close to the rename, because a long download leaves time
    // for another file to take it. The rename does not overwrite an existing file.
    const QString target = FreePackagePath(folder);
    if (!part.rename(target))
        return Fail(
            tr("Das Update kann nicht unter %1 gespeichert werden: %2").arg(Native(target), part.errorString()));
    // The temporary file object follows the rename and would delete the finished package on
    // return. Switched off only after success, so a failed rename still cleans up.
    part.setAutoRemove(false);
    savedPackage_ = target;
    return true;
}

Http::Outcome TUpdate::Fetch(const QUrl& url, qint64 maxBytes, int timeout, QIODevice& sink, QString* error) {
    Http::Request request;
    request.url = url;
    request.headers = {{"User-Agent", QStringLiteral("BRIVANO/%1").arg(ProgramVersion()).toLatin1()}};
    request.maxBytes = maxBytes;
    request.stallTimeoutMs = timeout;
    request.excludeUserInput = true;
    // A short write returns false and stops the transfer. The cause then lies in the sink, which
    // is why Stopped takes its text from there and not from the result.
    request.received = [&sink](const QByteArray& chunk) {
        return sink.write(chunk) == chunk.size();
    };
    request.progress = [this](qint64 received, qint64 total) {
        emit Progress(received, total);
    };
    const Http::Result result = Http::Exchange(request);
    if (result.outcome == Http::Outcome::Stopped)
        *error = sink.errorString();
    else if (result.outcome != Http::Outcome::Done)
        *error = result.error;
    return result.outcome;
}
