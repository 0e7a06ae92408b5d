#include "journal/views/TFormJournals.h"

#include "journal/views/TFrameJournals.h"

#include <QEvent>
#include <QVBoxLayout>

TFormJournals::TFormJournals(QWidget* parent)
    : TChildFormBase(parent) {
    setObjectName(QStringLiteral("FormJournals"));
    frame_ = new TFrameJournals(this, {}, {});
    ContentLayout()->addWidget(frame_);
    frame_->Attach();
    setWindowTitle(tr("Journal"));
}

void TFormJournals::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Journal"));
    TChildFormBase::changeEvent(event);
}
