#include "output/TPrintout.h"
#include "output/views/TFrameInvoicePrintout.h"
#include "tests/output/PrintoutRows.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProcess>

// The printout tab of the invoice window: preview, header editor with its actions, saving and
// the PDF export through the prompt's save dialog.
class TestFrameInvoicePrintout : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>();
        QVERIFY(f->CopyOfNewDatabase());
        AddUser(Anna, "anna", "anna@example.at", "geheim", "ADMIN");
        QVERIFY(TAuthentication::GetInstance().Login("anna", "geheim"));
        QVERIFY(AddBillingRows());
    }
    void cleanup() { f.reset(); }

    void editPreviewSaveExport() {
        const QString id = MakeInvoice(QStringLiteral("R1"), 14, 0, true, 60);
        QVERIFY(!id.isEmpty());
        TInvoice invoice(nullptr, QString(), id);
        TFrameInvoicePrintout frame(nullptr, QStringLiteral("INVOICE"), invoice);
        frame.resize(1000, 700);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.RefreshPreview();
        QVERIFY(frame.Preview()->pageCount() >= 2);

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
