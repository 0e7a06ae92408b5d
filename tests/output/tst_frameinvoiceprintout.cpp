#include "output/TMaster.h"
#include "output/TPrintout.h"
#include "output/views/TFrameInvoicePrintout.h"
#include "output/views/TFrameSettingMaster.h"
#include "tests/output/PrintoutRows.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QTableView>
#include <QToolButton>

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
