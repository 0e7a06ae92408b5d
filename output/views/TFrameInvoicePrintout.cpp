/*
 * Shows one printable document of an invoice as live pages beside the editors of its header and
 * footer, and saves, prints or exports it. The editors are bound to the data set of the frame's
 * own printout, and preview, print and export all work from that printout and the shared invoice.
 * RefreshPreview asks the preview widget for new pages; the widget answers with a signal that
 * leads to PaintPages, where the document is built afresh. The same refresh renews the lock on the
 * texts of an issued invoice.
 */
#include "output/views/TFrameInvoicePrintout.h"

#include "core/IPrompt.h"
#include "database/Columns.h"
#include "gui/TFieldBinder.h"
#include "invoicing/DocumentBuilder.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TMaster.h"
#include "invoicing/TPrintout.h"
#include "output/InvoicePrintout.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {
// The button takes text, icon and trigger from its action, so the caller has nothing to connect.
QToolButton* ButtonOf(QAction* action, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setDefaultAction(action);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}
} // namespace

// The invoice is held by reference and must outlive the frame. The printout is created before the
// binder, which works on the printout's data set.
TFrameInvoicePrintout::TFrameInvoicePrintout(QWidget* owner, const QString& masterId, TInvoice& invoice)
    : QWidget(owner)
    , invoice_(invoice)
    , printout_(new TPrintout(this, masterId, invoice.InvoiceId()))
    , binder_(new TFieldBinder(printout_->ClientDataSet(), this))
    , printer_(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("FrameInvoicePrintout_%1").arg(masterId));
    // Zero margins and full-page mode put the painter's origin at the paper's edge, not at the
    // corner of the printable area.
    printer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer_.setFullPage(true);

    // The actions start without text. Retranslate sets the captions, so the first display and a
    // later language change take the same path.
    actionSave_ = new QAction(QIcon::fromTheme(QStringLiteral("document-save")), QString(), this);
    actionSave_->setObjectName(QStringLiteral("ActionSave"));
    actionPrint_ = new QAction(QIcon::fromTheme(QStringLiteral("document-print")), QString(), this);
    actionPrint_->setObjectName(QStringLiteral("ActionPrint"));
    actionExportPdf_ = new QAction(QIcon::fromTheme(QStringLiteral("application-pdf")), QString(), this);
    actionExportPdf_->setObjectName(QStringLiteral("ActionExportPDF"));
    connect(actionSave_, &QAction::triggered, this, &TFrameInvoicePrintout::Save);
    connect(actionPrint_, &QAction::triggered, this, &TFrameInvoicePrintout::Print);
    connect(actionExportPdf_, &QAction::triggered, this, &TFrameInvoicePrintout::ExportPdf);

    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolbar->addAction(actionSave_);
    toolbar->addAction(actionPrint_);
    toolbar->addAction(actionExportPdf_);

    auto* texts = new QWidget(this);
    auto* grid = new QGridLayout(texts);
    headerLabel_ = new QLabel(texts);
    footerLabel_ = new QLabel(texts);
    auto* header = new QPlainTextEdit(texts);
    header->setObjectName(QStringLiteral("Edit_PRINTOUT_HEADER"));
    auto* footer = new QPlainTextEdit(texts);
    footer->setObjectName(QStringLiteral("Edit_PRINTOUT_FOOTER"));
    binder_->Bind(header, DATA_PRINTOUT::PRINTOUT_HEADER);
    binder_->Bind(footer, DATA_PRINTOUT::PRINTOUT_FOOTER);
    binder_->Refresh();
    grid->addWidget(headerLabel_, 0, 0, 1, 2);
    grid->addWidget(header, 1, 0, 1, 2);
    header_ = header;
    footer_ = footer;
    // Buttons made here also enter textButtons_, the list ApplyIssued walks. One created outside
    // this lambda would stay usable on an issued invoice.
    const auto button = [this, texts](QAction* action) {
        textButtons_.push_back(ButtonOf(action, texts));
        return textButtons_.back();
    };
    grid->addWidget(button(printout_->ActionHeaderClear()), 2, 0);
    grid->addWidget(button(printout_->ActionHeaderApplyStandard()), 2, 1);
    grid->addWidget(footerLabel_, 3, 0, 1, 2);
    grid->addWidget(footer, 4, 0, 1, 2);
    grid->addWidget(button(printout_->ActionFooterClear()), 5, 0);
    grid->addWidget(button(printout_->ActionFooterApplyStandard()), 5, 1);
    // Row 6 holds nothing and takes the spare height, so the controls stay together at the top.
    grid->setRowStretch(6, 1);

    // Preview and print dialog share printer_, so page settings chosen in the dialog carry over to
    // the next preview.
    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName(QStringLiteral("Preview"));
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &TFrameInvoicePrintout::PaintPages);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(texts);
    splitter->addWidget(preview_);
    // Index 1 is the preview. The texts keep stretch 0, so extra window width goes to the pages.
    splitter->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    layout->addWidget(splitter, 1);
    // Both calls need the finished widgets: the first writes to labels and actions, the second
    // walks the editors and buttons.
    Retranslate();
    ApplyIssued();
}

void TFrameInvoicePrintout::ApplyIssued() {
    // Being concluded is not enough: this tab's master must also be the invoice's own. A tab of
    // another master for the same concluded invoice keeps its texts editable.
    const bool issued = invoice_.IsConcluded() && printout_->MasterId() == DocumentBuilder::OwnMaster(invoice_);
    for (QPlainTextEdit* edit : {header_, footer_}) {
        // Read-only instead of disabled, so the text can still be scrolled, selected and copied.
        edit->setReadOnly(issued);
        edit->setToolTip(issued ? tr("Die Rechnung ist ausgestellt: ihre Texte bleiben, wie sie ausgestellt wurde.")
                                : QString());
    }
    for (QToolButton* button : textButtons_)
        button->setEnabled(!issued);
}

void TFrameInvoicePrintout::RefreshPreview() {
    // The invoice may have been concluded since the last drawing, so the lock is worked out again
    // before the pages.
    ApplyIssued();
    preview_->updatePreview();
}

void TFrameInvoicePrintout::PaintPages(QPrinter* printer) {
    // Without a customer there is nothing to show; the invoice window says why.
    if (invoice_.ClientDataSet().AsString(DATA_CUSTOMER::CUSTOMER_ID).isEmpty())
        return;
    InvoicePrintout::Document document;
    QString error;
    // Nothing is cached between calls, so changed invoice data shows at the next update. A failed
    // build is reported and leaves the pages blank.
    if (!InvoicePrintout::Build(invoice_, *printout_, &document, &error)) {
        Prompt().Error(tr("Fehler in der Nachbearbeitung des Rechnungsformulars: %1").arg(error));
        return;
    }
    InvoicePrintout::Paint(document, *printer);
}

void TFrameInvoicePrintout::Save() {
    // The binder stands between editors and data set, so it commits before the printout is saved.
    binder_->Commit();
    printout_->ExecuteSave();
    RefreshPreview();
}

void TFrameInvoicePrintout::Print() {
    // The question concerns the invoice master without an invoice number; other masters go
    // straight to the dialog. Any answer but Yes ends here.
    const bool invoiceMaster = printout_->MasterId() == TMaster::Invoice;
    const bool draft = invoice_.ClientDataSet().AsString(DATA_INVOICE::INVOICE_NUMBER).isEmpty();
    if (invoiceMaster && draft &&
        Prompt().AskRequest(QStringLiteral("PRINT_INVOICE_UNCONCLUDED"),
                            tr("Die Rechnung hat noch keine Rechnungsnummer. Möchten Sie den Druck des Entwurfs "
                               "fortfahren?")) != IPrompt::Answer::Yes)
        return;
    QPrintDialog dialog(&printer_, this);
    if (dialog.exec() == QDialog::Accepted) {
        InvoicePrintout::Document document;
        QString error;
        // A print is recorded only when the build succeeds and Paint returns more than zero. A
        // zero without an error text is neither recorded nor reported.
        if (InvoicePrintout::Build(invoice_, *printout_, &document, &error) &&
            InvoicePrintout::Paint(document, printer_) > 0)
            InvoicePrintout::RecordPrinted(invoice_, printout_->MasterId());
        else if (!error.isEmpty())
            Prompt().Error(error);
    }
    RefreshPreview();
}

void TFrameInvoicePrintout::ExportPdf() {
    const QString file = Prompt().SaveFileName(tr("Als PDF exportieren"), InvoicePrintout::ProposedFileName(invoice_),
                                               tr("PDF-Dateien (*.pdf)"));
    // An empty name means the user cancelled the file dialog.
    if (!file.isEmpty()) {
        QString error;
        if (!InvoicePrintout::ExportPdf(invoice_, *printout_, file, &error) && !error.isEmpty())
            Prompt().Error(error);
    }
    RefreshPreview();
}

void TFrameInvoicePrintout::wheelEvent(QWheelEvent* event) {
    // The preview widget offers no scrolling call, so its inner graphics view is looked up by
    // type. If there is none, the event gets the default handling.
    auto* view = preview_->findChild<QGraphicsView*>();
    if (!view) {
        QWidget::wheelEvent(event);
        return;
    }
    // The pointer may be outside the preview, so the copy is placed at the viewport's centre.
    // Deltas, buttons, modifiers and phase are passed on unchanged.
    QWheelEvent forwarded(view->viewport()->rect().center(),
                          view->viewport()->mapToGlobal(view->viewport()->rect().center()), event->pixelDelta(),
                          event->angleDelta(), event->buttons(), event->modifiers(), event->phase(), event->inverted());
    QCoreApplication::sendEvent(view->viewport(), &forwarded);
    event->accept();
}

void TFrameInvoicePrintout::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed. The base class still receives
    // it afterwards.
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

void TFrameInvoicePrintout::Retranslate() {
    headerLabel_->setText(tr("Kopfzeile"));
    footerLabel_->setText(tr("Fußzeile"));
    actionSave_->setText(tr("&Speichern"));
    actionPrint_->setText(tr("&Drucken"));
    actionExportPdf_->setText(tr("&Als PDF exportieren"));
}
