#pragma once

#include "app/TFormMain.h"
#include "data/grid/TDBGridOlvesk.h"
#include "data/grid/TFrameTemplateStandardList.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

// The main window's open child windows of kind T.
template <class T> QList<T*> Windows() {
    QList<T*> windows;
    for (TChildFormBase* child : TFormMain::Instance()->Children())
        if (auto* window = qobject_cast<T*>(child))
            windows << window;
    return windows;
}

// A drop as a list's grid gets it from another list, at a point of the first row; true when the
// grid took it.
inline bool DropOnGrid(TFrameTemplateStandardList& frame, QMimeData& data) {
    QWidget* viewport = frame.Grid()->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    return drop.isAccepted();
}

// Answers the next modal dialog of the given class, as a user would, once it is up.
template <typename Dialog, typename F> void WhenModal(F&& answer) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}
