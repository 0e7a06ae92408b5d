/*
 * Fills a child window with one customer list frame, attached once it sits in the layout, and
 * renews the window title each time the interface language changes.
 */
#include "customers/views/TFormCustomers.h"

#include "customers/views/TFrameCustomers.h"

#include <QEvent>
#include <QVBoxLayout>

TFormCustomers::TFormCustomers(QWidget* parent)
    : TChildFormBase(parent) {
    setObjectName(QStringLiteral("FormCustomers"));
    frame_ = new TFrameCustomers(this);
    ContentLayout()->addWidget(frame_);
    frame_->Attach();
    setWindowTitle(tr("Kundenliste"));
}

void TFormCustomers::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Kundenliste"));
    TChildFormBase::changeEvent(event);
}
