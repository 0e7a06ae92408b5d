/*
 * Runs one HTTP transfer to its end inside a local event loop and reports how it ended. Arriving
 * data goes through the drain lambda, which counts bytes, enforces the size limit and calls the
 * request's callbacks. The end of the reply or the deadline ends the loop, and the state left
 * behind decides the outcome. The exported function hands out a static table with the version and
 * this exchange.
 */
#include "net/Http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

Http::Result Exchange(const Http::Request& request) {
    // A manager per request: requests are rare, and this one owns the reply it makes.
    QNetworkAccessManager network;
    QNetworkRequest message(request.url);
    message.setTransferTimeout(request.stallTimeoutMs);
    for (const auto& [name, value] : request.headers)
        message.setRawHeader(name, value);
    QNetworkReply* reply =
        request.method == Http::Method::Post ? network.post(message, request.body) : network.get(message);

    qint64 received = 0;
    bool tooLarge = false;
    bool stopped = false;
    auto drain = [&] {
        // Once the limit or a callback has ended the transfer, later calls, also the one after the
        // loop, hand out nothing more.
        if (tooLarge || stopped)
            return;
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        // The limit is tested before the callback, so the chunk that crosses it is dropped: with
        // maxBytes 100, chunks of 60 and 50 deliver only the first, while exactly 100 bytes still
        // pass.
        if (request.maxBytes >= 0 && received > request.maxBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        if (request.received && !request.received(chunk)) {
            stopped = true;
            reply->abort();
            return;
        }
        if (request.progress) {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            request.progress(received, length.isValid() ? length.toLongLong() : -1);
        }
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (request.deadlineMs > 0)
        QTimer::singleShot(request.deadlineMs, &loop, &QEventLoop::quit);
    // A quit that came before exec would be lost, so a reply already finished skips the loop.
    if (!reply->isFinished())
        loop.exec(request.excludeUserInput ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);

    Http::Result result;
    if (!reply->isFinished()) {
        // The deadline passed.
        reply->disconnect();
        reply->abort();
        result.outcome = Http::Outcome::TimedOut;
        result.error = reply->errorString();
        delete reply;
        return result;
    }
    // What arrived together with the end of the transfer.
    if (reply->bytesAvailable() > 0)
        drain();
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The flags come before error(), since abort() leaves an error of its own that would otherwise
    // read as Failed.
    if (tooLarge)
        result.outcome = Http::Outcome::TooLarge;
    else if (stopped)
        result.outcome = Http::Outcome::Stopped;
    else if (reply->error() != QNetworkReply::NoError) {
        result.outcome = Http::Outcome::Failed;
        result.error = reply->errorString();
    } else
        result.outcome = Http::Outcome::Done;
    reply->disconnect();
    delete reply;
    return result;
}

} // namespace

// The module's one exported symbol: everything else is hidden, so that nothing in it binds to
// a function of the program that loads it.
extern "C" Q_DECL_EXPORT const HttpApi* BrivanoHttp() {
    static const HttpApi api{HttpApiVersion, &Exchange};
    return &api;
}
