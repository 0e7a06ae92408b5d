/*
 * Frames the article catalogue as a window: it hosts one TFrameArticles, attaches it after placing
 * it in the layout and keeps the title in the current language.
 */
#include "efforts/views/TFormArticles.h"

#include "efforts/views/TFrameArticles.h"

#include <QEvent>
#include <QVBoxLayout>

TFormArticles::TFormArticles(QWidget* parent)
    : TChildFormBase(parent) {
    setObjectName(QStringLiteral("FormArticles"));
    frame_ = new TFrameArticles(this);
    ContentLayout()->addWidget(frame_);
    frame_->Attach();
    setWindowTitle(tr("Artikel"));
}

void TFormArticles::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Artikel"));
    TChildFormBase::changeEvent(event);
}
