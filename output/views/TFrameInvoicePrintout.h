#pragma once

#include <vector>

#include <QPrinter>
#include <QWidget>

class QAction;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class QPrintPreviewWidget;
class TFieldBinder;
class TInvoice;
class TPrintout;

// One printout tab of the invoice window: the live preview of the document of one print master,
// the editors of its header and footer, and saving, printing and PDF export.
class TFrameInvoicePrintout : public QWidget {
    Q_OBJECT

public:
    // Makes its own printout of the master for the invoice (which the window keeps).
    TFrameInvoicePrintout(QWidget* owner, const QString& masterId, TInvoice& invoice);

    TPrintout& Printout() { return *printout_; }
    QPrintPreviewWidget* Preview() const { return preview_; }

    // Draws the pages again from the current invoice and texts.
    void RefreshPreview();

    QAction* ActionSave() const { return actionSave_; }
    QAction* ActionPrint() const { return actionPrint_; }
    QAction* ActionExportPDF() const { return actionExportPdf_; }

protected:
    void changeEvent(QEvent* event) override;
    // The wheel scrolls the preview wherever the pointer is on the tab.
    void wheelEvent(QWheelEvent* event) override;

private:
    void PaintPages(QPrinter* printer);
    void Save();
    void Print();
    void ExportPdf();
    void Retranslate();
    // The texts of the document an issued invoice was issued with stay as they were: read-only then.
    void ApplyIssued();

    TInvoice& invoice_;
    TPrintout* printout_;
    TFieldBinder* binder_;
    QPrinter printer_;
    QPrintPreviewWidget* preview_;
    QLabel* headerLabel_;
    QLabel* footerLabel_;
    QPlainTextEdit* header_ = nullptr;
    QPlainTextEdit* footer_ = nullptr;
    std::vector<QToolButton*> textButtons_;
    QAction* actionSave_;
    QAction* actionPrint_;
    QAction* actionExportPdf_;
};
