/*
 * Tests the settings page of the cost centres through its input fields, with the shared
 * TCostcenters list behind it. init() stores a company, reloads the list and adds the default cost
 * centre, whose first row must be current before the page is built. The test then types a reading
 * and picks an interval, checking after each step both the page and the list.
 */
#include "invoicing/TCostcenters.h"
#include "invoicing/views/TFrameSettingCostcenter.h"
#include "tests/support/DatabaseFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
const QString SystemUser = QStringLiteral("B39381D8-1F01-4461-B463-DBA0F927E306");
const QString Company = QStringLiteral("6A1C7E52-0D3B-4F7A-9E21-3C5B8D4F0A11");
} // namespace

class TestCostcenterPage : public QObject {
    Q_OBJECT

    std::unique_ptr<DatabaseFixture> f;

private slots:
    void init() {
        f = std::make_unique<DatabaseFixture>(); // today is 14 December 2026
        QVERIFY(f->CopyOfNewDatabase());
        QString error;
        QVERIFY2(ExecuteBatch(TDatabase::GetInstance().Handle(),
                              QStringLiteral("INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, "
                                             "AUTHENTICATION_ID) VALUES ('%1', 'A', 'AT', '%2')")
                                  .arg(Company, SystemUser),
                              {}, &error),
                 qPrintable(error));
        // The singleton may hold rows of an earlier database, so it is reloaded before the default
        // cost centre is added.
        TCostcenters& list = TCostcenters::GetInstance();
        list.RefreshData(false);
        QVERIFY(list.AddDefaultCostcenter());
        list.ClientDataSet().First();
    }
    void cleanup() { f.reset(); }

    // The reading typed for a period is stored at once and the preview follows; an interval
    // choice goes into the row and the advice follows.
    void readingAndInterval() {
        TFrameSettingCostcenter page;
        page.PageShown();
        auto* preview = page.findChild<QLineEdit*>("EditPreview");
        auto* reading = page.findChild<QLineEdit*>("EditReading");
        auto* interval = page.findChild<QComboBox*>("ComboInterval");
        // The reading is the last number used and the preview shows the next: reading 0 gives 1,
        // and 41 gives 42.
        QCOMPARE(preview->text(), QStringLiteral("0000000001"));
        QCOMPARE(reading->text(), QStringLiteral("0"));
        QVERIFY(!page.findChild<QComboBox*>("ComboYear")->isEnabled());

        // Selected first, so that the typed digits replace the 0.
        reading->selectAll();
        QTest::keyClicks(reading, "41");
        QCOMPARE(preview->text(), QStringLiteral("0000000042"));
        TCostcenters& list = TCostcenters::GetInstance();
        QCOMPARE(list.CounterReading(QDate(2026, 12, 14)).value_or(-1), 41);
        QVERIFY(!list.HasChanges()); // the reading is no edit of the row

        interval->setCurrentIndex(1);
        // The position in the combo box equals the stored interval; 1 is yearly, which enables the
        // year but not the month.
        QCOMPARE(list.ClientDataSet().AsInteger("COSTCENTER_RESETINTERVAL"), 1);
        QVERIFY(page.findChild<QComboBox*>("ComboYear")->isEnabled());
        QVERIFY(!page.findChild<QComboBox*>("ComboMonth")->isEnabled());
        QVERIFY(page.findChild<QPlainTextEdit*>("MemoPatternCheck")->toPlainText().contains("{year}"));
        // Discards the interval change, which would otherwise stay pending in the shared list.
        list.ClientDataSet().Cancel();
        QVERIFY(f->prompt.messages.isEmpty());
    }
};

QTEST_MAIN(TestCostcenterPage)
#include "tst_costcenterpage.moc"
