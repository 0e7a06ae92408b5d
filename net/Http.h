#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <utility>

// The program talks to a server in two rare places (the update check and download, the status
// report). Qt Network and what it loads (Kerberos, libproxy, ...) therefore live in the module
// brivano-http, loaded with the first request (core/Modules.h), not at every start.
namespace Http {

enum class Method { Get, Post };

struct Request {
    Method method = Method::Get;
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body; // what a POST sends
    // Receiving more than this many bytes ends the transfer as TooLarge; -1: no limit.
    qint64 maxBytes = -1;
    // How long the transfer may stall, and how long it may take in all; 0: no limit.
    int stallTimeoutMs = 0;
    int deadlineMs = 0;
    // Clicks and keys wait until the transfer ends, so that the window that started it cannot
    // close under it.
    bool excludeUserInput = false;
    // Each chunk as it arrives; false ends the transfer as Stopped.
    std::function<bool(const QByteArray& chunk)> received;
    // Bytes received after each chunk; total is -1 while unknown.
    std::function<void(qint64 received, qint64 total)> progress;
};

enum class Outcome { Done, Failed, TooLarge, Stopped, TimedOut, NoModule };

struct Result {
    Outcome outcome = Outcome::Failed;
    int status = 0; // the HTTP status; 0 without an answer
    QString error;  // why it failed (Failed, TimedOut, NoModule)
};

// Performs the request, waiting in an event loop of its own until it ends.
Result Exchange(const Request& request);

} // namespace Http

// The module's table.
struct HttpApi {
    int version;
    Http::Result (*exchange)(const Http::Request& request);
};

inline constexpr int HttpApiVersion = 1;
inline constexpr char HttpApiEntry[] = "BrivanoHttp";
