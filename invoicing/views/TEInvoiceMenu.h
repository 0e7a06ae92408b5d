#pragma once

#include <QMenu>
#include <functional>

class QAction;

// "E-Rechnung exportieren": XRechnung CII, XRechnung UBL and ZUGFeRD-PDF of the invoice the
// owner names, written by the export hook of the invoice windows. The ZUGFeRD PDF is not
// available yet and says so.
class TEInvoiceMenu : public QMenu {
    Q_OBJECT

public:
    // invoiceId names the invoice at the moment an entry is chosen.
    TEInvoiceMenu(QWidget* parent, std::function<QString()> invoiceId);

    // Whether the program offers the export at all (the hook is set).
    static bool Offered();

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QAction* cii_;
    QAction* ubl_;
    QAction* zugferd_;
};
