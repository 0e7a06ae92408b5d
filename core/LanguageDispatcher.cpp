/*
 * Keeps the joined objects in one process-wide list and sends them the event directly, so
 * AnnounceLanguageChange returns only after the handlers have run.
 */
#include "core/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QObject>

namespace {
QList<QObject*>& Joined() {
    static QList<QObject*> objects;
    return objects;
}
} // namespace

void JoinLanguageDispatcher(QObject* object) {
    Joined().append(object);
}

void LeaveLanguageDispatcher(QObject* object) {
    Joined().removeAll(object);
}

void AnnounceLanguageChange() {
    // Handlers may join or leave during the loop; the copy keeps the iteration valid, and such
    // changes count from the next announcement.
    const QList<QObject*> objects = Joined();
    for (QObject* object : objects) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(object, &event);
    }
}
