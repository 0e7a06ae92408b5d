#include "efforts/views/TFormEfforttemplates.h"

#include "efforts/views/TFrameEfforttemplates.h"

#include <QEvent>
#include <QVBoxLayout>

TFormEfforttemplates::TFormEfforttemplates(QWidget* parent)
    : TChildFormBase(parent) {
    setObjectName(QStringLiteral("FormEfforttemplates"));
    frame_ = new TFrameEfforttemplates(this);
    ContentLayout()->addWidget(frame_);
    frame_->Attach();
    setWindowTitle(tr("Leistungsvorlagen"));
}

void TFormEfforttemplates::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Leistungsvorlagen"));
    TChildFormBase::changeEvent(event);
}
