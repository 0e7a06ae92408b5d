#include "invoicing/LayoutSettings.h"
#include "invoicing/TMaster.h"
#include "invoicing/TPrintout.h"
#include "output/InvoicePrintout.h"
#include "output/views/TFrameInvoicePrintout.h"
#include "output/views/TFrameSettingInvoiceLayout.h"
#include "output/views/TFrameSettingMaster.h"
#include "tests/output/PrintoutRows.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QWheelEvent>

// The printout tab of the invoice window: preview, header editor with its actions, saving and
// the PDF export through the prompt's save dialog.
class TestFrameInvoicePrintout : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

private slots:
    void init() {
        f = BillingDatabase();
        QVERIFY(f);
    }
    void cleanup() { f.reset(); }

    // "Druckvorlagen" edits the masters' texts and flags; masters are neither added nor deleted.
    void masterPageEditsMasters() {
        TFrameSettingMaster page;
        QVERIFY(page.ToolButtonAdd()->isHidden());
        QVERIFY(page.ToolButtonDelete()->isHidden());
        QCOMPARE(page.Grid()->model()->rowCount(), 6);
        QVERIFY(TMaster::GetInstance().ClientDataSet().Locate(QStringLiteral("MASTER_ID"), QStringLiteral("OFFER")));
        auto* date = page.findChild<QCheckBox*>(QStringLiteral("Check_MASTER_PRINT_DATE"));
        QVERIFY(!date->isChecked());
        date->click();
        auto* title = page.findChild<QLineEdit*>(QStringLiteral("Edit_MASTER_CAPTION"));
        title->setFocus();
        title->selectAll();
        QTest::keyClicks(title, QStringLiteral("Angebot Nr. %s"));
        page.ToolButtonSave()->click();
        QCOMPARE(QueryValue(TDatabase::GetInstance().Handle(),
                            QStringLiteral("SELECT MASTER_CAPTION || '/' || MASTER_PRINT_DATE FROM SYSTEM_MASTER "
                                           "WHERE MASTER_ID = 'OFFER'"))
                     .toString(),
                 QStringLiteral("Angebot Nr. %s/1"));
    }

    static QString Stored(const char* key) {
        return Value(QStringLiteral("SELECT SETTING_VALUE FROM SYSTEM_SETTING WHERE SETTING_KEY = :KEY"),
                     {{"KEY", QString::fromLatin1(key)}})
            .toString();
    }

    // "Rechnungslayout": switches, texts, pictures and labels are kept until saved; merely opening
    // the page stores the printout's own defaults, so it changes no invoice.
    void layoutPageSavesSettingsAndLabels() {
        auto page = std::make_unique<TFrameSettingInvoiceLayout>();
        QCOMPARE(page->Tabs()->count(), 8);
        QCOMPARE(page->Tabs()->tabText(7), QStringLiteral("Textlabels"));
        for (const char* key : {"INVOICE_PRINT_COMPANY_ADDRESS_FOOTER", "INVOICE_PRINT_CONTACT_HEADER_RIGHT",
                                "INVOICE_PRINT_REGISTER_FOOTER", "PRINT_FIELD_COMPANY_ACRONYM"})
            QCOMPARE(Stored(key), QStringLiteral("TRUE"));
        QVERIFY(!page->ActionSave()->isEnabled());
        QVERIFY(page->AccountPreview()->toPlainText().contains(QStringLiteral("IBAN: AT61")));

        page->findChild<QRadioButton*>(QStringLiteral("Radio_NET"))->click();
        page->findChild<QCheckBox*>(QStringLiteral("Check_INVOICE_PRINT_INVOICE_NUMBER_BARCODE"))->click();
        page->findChild<QCheckBox*>(QStringLiteral("Check_PRINT_FIELD_ACCOUNT_IBAN"))->click();
        page->findChild<QSpinBox*>(QStringLiteral("Spin_INVOICE_DEFAULT_DESIRED_RESPITE"))->setValue(30);
        page->findChild<QPlainTextEdit*>(QStringLiteral("Memo_INVOICE_TEXT_SETTLED"))
            ->setPlainText(QStringLiteral("Bereits bezahlt, danke!"));
        QVERIFY(page->ActionSave()->isEnabled());
        QCOMPARE(Stored("INVOICE_POSITION_TAX_DISPLAY_TYPE"), QStringLiteral("GROSS"));

        // A picture is stored by its full path and shown; a file that is no picture is refused.
        const QString logo = f->dir.filePath(QStringLiteral("logo.png"));
        QImage image(60, 30, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QVERIFY(image.save(logo));
        const QString notes = f->dir.filePath(QStringLiteral("notiz.png"));
        QFile broken(notes);
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("kein Bild") > 0);
        broken.close();
        f->prompt.fileNames.enqueue(notes);
        page->findChild<QPushButton*>(QStringLiteral("ButtonAdd_INVOICE_LOGO_PATH"))->click();
        QCOMPARE(f->prompt.messages.size(), 1);
        f->prompt.messages.clear();
        f->prompt.fileNames.enqueue(logo);
        page->findChild<QPushButton*>(QStringLiteral("ButtonAdd_INVOICE_LOGO_PATH"))->click();
        QVERIFY(!page->findChild<QLabel*>(QStringLiteral("Image_INVOICE_LOGO_PATH"))->pixmap().isNull());

        // A label typed in the grid.
        QAbstractItemModel* labels = page->LabelGrid()->model();
        int head = -1;
        for (int row = 0; row < labels->rowCount(); ++row)
            if (labels->index(row, 0).data().toString() == QLatin1String("HEAD_POS"))
                head = row;
        QVERIFY(head >= 0);
        QVERIFY(labels->setData(labels->index(head, 1), QStringLiteral("Nr.")));

        page->ActionSave()->trigger();
        QVERIFY(!page->ActionSave()->isEnabled());
        QCOMPARE(Stored("INVOICE_POSITION_TAX_DISPLAY_TYPE"), QStringLiteral("NET"));
        QCOMPARE(Stored("INVOICE_PRINT_INVOICE_NUMBER_BARCODE"), QStringLiteral("FALSE"));
        QCOMPARE(Stored("INVOICE_DEFAULT_DESIRED_RESPITE"), QStringLiteral("30"));
        QCOMPARE(Stored("INVOICE_TEXT_SETTLED"), QStringLiteral("Bereits bezahlt, danke!"));
        QCOMPARE(Stored("INVOICE_LOGO_PATH"), logo);
        QCOMPARE(Value(QStringLiteral("SELECT LABELNAME_ACRONYM FROM SYSTEM_LABELNAME WHERE LABEL_ID = 'HEAD_POS' AND "
                                      "LANGUAGE_CODE = 'DE'"))
                     .toString(),
                 QStringLiteral("Nr."));
        const QString preview = page->AccountPreview()->toPlainText();
        QVERIFY(preview.contains(QStringLiteral("Testbank")) && !preview.contains(QStringLiteral("IBAN")));

        // Leaving with unsaved edits asks: "No" drops them, "Yes" saves them.
        page->findChild<QPushButton*>(QStringLiteral("ButtonRemove_INVOICE_LOGO_PATH"))->click();
        f->prompt.answers.enqueue(IPrompt::Answer::No);
        page.reset();
        QCOMPARE(Stored("INVOICE_LOGO_PATH"), logo);
        QCOMPARE(LayoutSettings::Value(QStringLiteral("INVOICE_LOGO_PATH")), logo);
        page = std::make_unique<TFrameSettingInvoiceLayout>();
        page->findChild<QRadioButton*>(QStringLiteral("Radio_GROSS"))->click();
        f->prompt.answers.enqueue(IPrompt::Answer::Yes);
        page.reset();
        QCOMPARE(Stored("INVOICE_POSITION_TAX_DISPLAY_TYPE"), QStringLiteral("GROSS"));
        QCOMPARE(f->prompt.questions.filter(QStringLiteral("noch nicht gespeichert")).size(), 2);
        QVERIFY(f->prompt.messages.isEmpty());
    }

    // An issued invoice's texts stay as they were issued: the editors are read-only, and what
    // the print tab shows is the issued document.
    void issuedTextsAreReadOnly() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, true);
        QVERIFY(Exec(QStringLiteral("UPDATE DATA_PRINTOUT SET PRINTOUT_HEADER = 'Später geändert' WHERE INVOICE_ID "
                                    "= 'R1'")));
        TInvoice invoice(nullptr, QString(), id);
        TFrameInvoicePrintout frame(nullptr, QStringLiteral("INVOICE"), invoice);
        auto* header = frame.findChild<QPlainTextEdit*>(QStringLiteral("Edit_PRINTOUT_HEADER"));
        QVERIFY(header && header->isReadOnly());
        InvoicePrintout::Document document;
        QString error;
        QVERIFY2(InvoicePrintout::Build(invoice, frame.Printout(), &document, &error), qPrintable(error));
        QVERIFY2(document.header.startsWith(QStringLiteral("Vielen Dank")), qPrintable(document.header));
        // A reminder is a document of its own: its texts are the reminder's, editable.
        TFrameInvoicePrintout reminder(nullptr, QStringLiteral("REMINDER_1"), invoice);
        QVERIFY(!reminder.findChild<QPlainTextEdit*>(QStringLiteral("Edit_PRINTOUT_HEADER"))->isReadOnly());
    }

    void editPreviewSaveExport() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, false, 60);
        QVERIFY(!id.isEmpty());
        TInvoice invoice(nullptr, QString(), id);
        TFrameInvoicePrintout frame(nullptr, QStringLiteral("INVOICE"), invoice);
        frame.resize(1000, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.RefreshPreview();
        QVERIFY(frame.Preview()->pageCount() >= 2);
        // A wheel turn that no control of the tab takes (over a label, a button) scrolls the preview.
        auto* view = frame.Preview()->findChild<QGraphicsView*>();
        QVERIFY(view);
        const int before = view->verticalScrollBar()->value();
        QWheelEvent wheel(QPointF(5, 5), frame.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -240), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&frame, &wheel);
        QVERIFY(view->verticalScrollBar()->value() > before);

        auto* header = frame.findChild<QPlainTextEdit*>(QStringLiteral("Edit_PRINTOUT_HEADER"));
        QVERIFY(header);
        QVERIFY(header->toPlainText().startsWith(QStringLiteral("Vielen Dank")));
        QAction* standard = frame.Printout().ActionHeaderApplyStandard();
        QVERIFY(!standard->isEnabled());
        header->setPlainText(QStringLiteral("Sonderkopf für diese Rechnung"));
        QVERIFY(standard->isEnabled());
        QVERIFY(frame.Printout().HasChanges() || frame.Printout().IsEditing());

        // The export takes the texts as they are, saved or not.
        const QString pdf = f->dir.filePath(QStringLiteral("export.pdf"));
        f->prompt.fileNames.enqueue(pdf);
        frame.ActionExportPDF()->trigger();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Sonderkopf")));

        frame.ActionSave()->trigger();
        QCOMPARE(Value(QStringLiteral("SELECT PRINTOUT_HEADER FROM DATA_PRINTOUT WHERE INVOICE_ID = 'R1' AND MASTER_ID "
                                      "= 'INVOICE'"))
                     .toString(),
                 QStringLiteral("Sonderkopf für diese Rechnung"));
        QVERIFY(f->prompt.messages.isEmpty());
    }
};

QTEST_MAIN(TestFrameInvoicePrintout)
#include "tst_frameinvoiceprintout.moc"
