/*
 * Builds the invoice list only when the window is first shown. Until then AddNew does nothing,
 * because it works by triggering the list's own add action.
 */
#include "invoicing/views/TFormInvoices.h"

#include "invoicing/TInvoices.h"
#include "invoicing/views/TFrameInvoices.h"

#include <QAction>
#include <QEvent>
#include <QVBoxLayout>

TFormInvoices::TFormInvoices(QWidget* parent)
    : TChildFormBase(parent) {
    setObjectName(QStringLiteral("FormInvoices"));
    setWindowTitle(tr("Rechnungsübersicht"));
}

void TFormInvoices::showEvent(QShowEvent* event) {
    // Later shows keep the same list. The empty customer id leaves it open to the invoices of all
    // customers.
    if (!frame_) {
        frame_ = new TFrameInvoices(this, QString());
        ContentLayout()->addWidget(frame_);
        frame_->Attach();
    }
    TChildFormBase::showEvent(event);
}

void TFormInvoices::AddNew() {
    if (frame_)
        frame_->Invoices().ActionAdd()->trigger();
}

void TFormInvoices::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Rechnungsübersicht"));
    TChildFormBase::changeEvent(event);
}
