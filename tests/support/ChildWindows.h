#pragma once

#include "app/TFormMain.h"
#include "data/grid/TDBGridOlvesk.h"
#include "data/grid/TFrameTemplateStandardList.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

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
