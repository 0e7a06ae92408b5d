#pragma once

#include <QMenu>
#include <functional>
#include <vector>

class QAction;

// "E-Rechnung exportieren": one entry per electronic invoice format the program registers
// (ZUGFeRD-PDF, XRechnung CII and UBL, ebInterface 4.3 and 6.1) for the invoice the owner names,
// written by the export hook of the invoice windows.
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

    std::vector<QAction*> entries_;
};
