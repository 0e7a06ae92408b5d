/*
 * Collects the bytes of each connection in a buffer of its own until the headers and the announced
 * body are complete, then records the request, replies and closes. All of this runs in Qt signal
 * handlers, so the thread that owns the server must keep its event loop running while a client
 * waits.
 */
#pragma once

#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>

// A minimal HTTP server on 127.0.0.1 that records every request and answers 200 with a body.
class HttpTestServer : public QTcpServer {
public:
    struct Request {
        QByteArray method, path, body;
        QUrlQuery Form() const {
            // QUrlQuery leaves "+" as it is, but forms send a space that way; a real plus arrives
            // as %2B and survives, so "a+b%2Bc" reads "a b+c" once fully decoded.
            return QUrlQuery(QString::fromLatin1(body).replace(QLatin1Char('+'), QLatin1Char(' ')));
        }
    };

    explicit HttpTestServer(QByteArray response = "OK")
        : response_(std::move(response)) {
        // Port 0 lets the system pick a free port, which Url() reads back.
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                auto* buffer = new QByteArray;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                    buffer->append(socket->readAll());
                    const qsizetype end = buffer->indexOf("\r\n\r\n");
                    if (end < 0)
                        return;
                    const QByteArray head = buffer->left(end);
                    qsizetype length = 0;
                    for (const QByteArray& line : head.split('\n'))
                        if (line.toLower().startsWith("content-length:"))
                            length = line.mid(15).trimmed().toLongLong();
                    // The 4 counts the blank line's "\r\n\r\n": with end 50 and length 10, nothing
                    // happens before 64 bytes are in. Without a Content-Length header the body
                    // counts as empty.
                    if (buffer->size() < end + 4 + length)
                        return;
                    const QList<QByteArray> first = head.left(head.indexOf('\r')).split(' ');
                    requests << Request{first.value(0), first.value(1), buffer->mid(end + 4, length)};
                    // The key is the whole request target, so a query string must be part of it.
                    const QByteArray body = responses.value(first.value(1), response_);
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                        QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                    delete buffer;
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString Url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    QList<Request> requests;
    // The body served for a path ("/a/b.json"); any other path gets the body given at construction.
    QHash<QByteArray, QByteArray> responses;

private:
    QByteArray response_;
};
