#include "invoicing/views/TEInvoiceMenu.h"

#include "invoicing/TInvoices.h"

#include <QEvent>

TEInvoiceMenu::TEInvoiceMenu(QWidget* parent, std::function<QString()> invoiceId)
    : QMenu(parent) {
    setObjectName(QStringLiteral("MenuEInvoice"));
    setToolTipsVisible(true);
    const auto entry = [this, invoiceId](const char* name, EInvoiceKind kind) {
        QAction* action = addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [invoiceId, kind] {
            const QString id = invoiceId();
            if (!id.isEmpty() && TInvoices::WindowHooks().exportEInvoice)
                TInvoices::WindowHooks().exportEInvoice(id, kind);
        });
        return action;
    };
    cii_ = entry("ActionExportXRechnungCii", EInvoiceKind::XRechnungCii);
    ubl_ = entry("ActionExportXRechnungUbl", EInvoiceKind::XRechnungUbl);
    zugferd_ = entry("ActionExportZugferd", EInvoiceKind::ZugferdPdf);
    Retranslate();
}

bool TEInvoiceMenu::Offered() {
    return bool(TInvoices::WindowHooks().exportEInvoice);
}

void TEInvoiceMenu::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QMenu::changeEvent(event);
}

void TEInvoiceMenu::Retranslate() {
    setTitle(tr("E-Rechnung exportieren"));
    menuAction()->setToolTip(tr("Die abgeschlossene Rechnung als elektronische Rechnung speichern"));
    cii_->setText(tr("XRechnung (CII) …"));
    ubl_->setText(tr("XRechnung (UBL) …"));
    zugferd_->setText(tr("ZUGFeRD-PDF …"));
    zugferd_->setToolTip(tr("Das Rechnungs-PDF mit eingebetteter E-Rechnung (Factur-X, EN 16931)"));
}
