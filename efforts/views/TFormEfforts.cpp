#include "efforts/views/TFormEfforts.h"

#include "efforts/views/TFrameEfforts.h"

#include <QEvent>
#include <QVBoxLayout>

TFormEfforts::TFormEfforts(QWidget* parent)
    : TChildFormBase(parent) {
    setObjectName(QStringLiteral("FormEfforts"));
    frame_ = new TFrameEfforts(this, QString(), QString());
    ContentLayout()->addWidget(frame_);
    frame_->Attach();
    setWindowTitle(tr("Leistungsübersicht"));
}

void TFormEfforts::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Leistungsübersicht"));
    TChildFormBase::changeEvent(event);
}
