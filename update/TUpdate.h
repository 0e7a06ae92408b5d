#pragma once

#include "net/Http.h"
#include "update/UpdateInfo.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

class QIODevice;

// The online update check: reads the signed update information file from the address in
// "UpdateURL", compares its version with the program's, and on request downloads the package,
// checks its size, SHA-256 and signature, and saves it for the user to install. Nothing is ever
// run or replaced: the running program stays as it is. Every refusal is shown to the user with
// its reason.
class TUpdate : public QObject {
    Q_OBJECT

public:
    enum class Check { NoNewerVersion, NewerVersion, Failed };

    // Repairs an address that names only the information file ("Brivano.INF..."), which can
    // reach no server, by the default address.
    explicit TUpdate(QObject* owner = nullptr);
    ~TUpdate() override;

    // The version of this program.
    static QString ProgramVersion();

    // The start-up check: when a newer version exists, asks whether to update now, backs the
    // database up (asking whether to go on when that fails) and downloads it. True when a newer
    // version was found, whatever the user chose.
    bool CheckForUpdate();

    // Reads and checks the information file. A refusal is shown and kept in LastError.
    Check FindNewerVersion();
    // Downloads the version found, checks it and saves it, then tells the user where it lies and
    // how to install it, and reports the update to the update server. With ask, the user is
    // first shown the versions and asked whether to download. True when the package was saved.
    bool RunWizard(bool ask);

    // The checked information of the newer version found last.
    const std::optional<UpdateInfo>& Info() const { return info_; }
    // Its package's address, resolved against the information file's.
    const QUrl& PackageUrl() const { return packageUrl_; }
    // Why the last step was refused or failed; empty when it did not.
    const QString& LastError() const { return lastError_; }
    // Where the last package was saved.
    const QString& SavedPackage() const { return savedPackage_; }

    // The folder packages are saved in: the user's download folder, or else "Updates" in the
    // program's data folder.
    QString PackageFolder() const;
    void SetPackageFolder(const QString& folder) { packageFolder_ = folder; }
    // When the server cannot be reached, the check fails without a message box (the start-up
    // check of a computer that is offline); Unreachable() then says so and LastError() why.
    void SetQuietWhenUnreachable(bool quiet) { quietWhenUnreachable_ = quiet; }
    bool Unreachable() const { return unreachable_; }
    // How long a transfer may stall before it is given up; the information file may be given a
    // shorter time (0: the same).
    void SetTimeout(int milliseconds) { timeout_ = milliseconds; }
    void SetInformationTimeout(int milliseconds) { informationTimeout_ = milliseconds; }

signals:
    // Bytes received of the transfer under way; total is -1 while unknown.
    void Progress(qint64 received, qint64 total);

private:
    bool Fail(const QString& text);
    // Reads url into sink, at most maxBytes; unless Done, the reason is in *error (none when the
    // server sent more).
    Http::Outcome Fetch(const QUrl& url, qint64 maxBytes, int timeout, QIODevice& sink, QString* error);
    bool Download();
    QString FreePackagePath(const QString& folder) const;

    std::optional<UpdateInfo> info_;
    QByteArray publicKey_;
    QUrl packageUrl_;
    QString lastError_;
    bool quietWhenUnreachable_ = false;
    bool unreachable_ = false;
    QString savedPackage_;
    QString packageFolder_;
    int timeout_ = 30000;
    int informationTimeout_ = 0;
};
