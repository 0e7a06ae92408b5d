#include "invoicing/views/TEInvoiceMenu.h"

#include "invoicing/TInvoices.h"

#include <QCoreApplication>
#include <QEvent>

TEInvoiceMenu::TEInvoiceMenu(QWidget* parent, std::function<QString()> invoiceId)
    : QMenu(parent) {
    setObjectName(QStringLiteral("MenuEInvoice"));
    setToolTipsVisible(true);
    for (const ExportFormat& format : TInvoices::WindowHooks().eInvoiceFormats) {
        QAction* action = addAction(QString());
        action->setObjectName(QStringLiteral("ActionExport_") + format.name);
        const QString name = format.name;
        connect(action, &QAction::triggered, this, [invoiceId, name] {
            const QString id = invoiceId();
            if (!id.isEmpty() && TInvoices::WindowHooks().exportEInvoice)
                TInvoices::WindowHooks().exportEInvoice(id, name);
        });
        entries_.push_back(action);
    }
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
    const std::vector<ExportFormat>& formats = TInvoices::WindowHooks().eInvoiceFormats;
    for (std::size_t i = 0; i < entries_.size() && i < formats.size(); ++i) {
        entries_[i]->setText(QCoreApplication::translate(formats[i].context, formats[i].caption));
        entries_[i]->setToolTip(QCoreApplication::translate(formats[i].context, formats[i].toolTip));
    }
}
