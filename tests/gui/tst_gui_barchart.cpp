#include "gui/TBarChart.h"

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {
// A chart of its own size; drawn once so that painting is part of every case.
void Show(TBarChart& chart) {
    chart.resize(480, 320);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.grab();
}

QPoint Centre(const QRectF& bar) {
    return bar.center().toPoint();
}
} // namespace

class TestBarChart : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Grouped bars: a click names the set and category under the mouse, a click between groups
    // nothing; heights follow the values; the tooltip tells the value.
    void clickHitsTheBarUnderTheMouse() {
        TBarChart chart;
        chart.SetTitle(QStringLiteral("Umsatz"));
        chart.SetCategories({"1", "2", "3"}, {"Januar", "Februar", "März"});
        chart.SetBarSets({{"2025", Qt::gray, {100, 0, 400}}, {"2026", Qt::blue, {50, 200, 1234.5}}});
        chart.SetValueFormat(2, QStringLiteral(" €"));
        Show(chart);
        QSignalSpy clicked(&chart, &TBarChart::BarClicked);

        QTest::mouseClick(&chart, Qt::LeftButton, {}, Centre(chart.BarRect(1, 2)));
        QTest::mouseClick(&chart, Qt::LeftButton, {}, Centre(chart.BarRect(0, 0)));
        const QRectF first = chart.BarRect(1, 0), second = chart.BarRect(0, 1);
        QTest::mouseClick(&chart, Qt::LeftButton, {},
                          QPointF((first.right() + second.left()) / 2, first.bottom() - 1).toPoint());
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked[0], (QVariantList{1, 2}));
        QCOMPARE(clicked[1], (QVariantList{0, 0}));

        QVERIFY(chart.BarRect(0, 1).isEmpty());
        QCOMPARE(chart.BarRect(0, 2).bottom(), chart.BarRect(1, 1).bottom());
        QCOMPARE(chart.BarRect(0, 2).height(), 2 * chart.BarRect(1, 1).height());
        QVERIFY(chart.rect().contains(chart.BarRect(1, 2).toAlignedRect()));

        QHelpEvent help(QEvent::ToolTip, Centre(chart.BarRect(1, 2)), chart.mapToGlobal(Centre(chart.BarRect(1, 2))));
        QApplication::sendEvent(&chart, &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("März 2026: 1.234,50 €"));
    }

    // Nothing to show: painted without a bar, nothing to click.
    void emptyChart() {
        TBarChart chart;
        chart.SetTitle(QStringLiteral("Leer"));
        Show(chart);
        QSignalSpy clicked(&chart, &TBarChart::BarClicked);
        QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.rect().center());
        chart.SetCategories({"1", "2"});
        chart.SetBarSets({{"2026", Qt::blue, {0, 0}}});
        chart.grab();
        QVERIFY(chart.BarRect(0, 0).isEmpty());
        QVERIFY(chart.BarRect(0, 5).isEmpty());
        QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.rect().center());
        QCOMPARE(clicked.size(), 0);
    }

    // Horizontal: the first category on top, the bars growing to the right from one line.
    void horizontalBars() {
        TBarChart chart;
        chart.SetHorizontal(true);
        chart.SetCategories({"Erster Kunde", "Zweiter Kunde"});
        chart.SetBarSets({{"Umsatz", Qt::red, {300, 100}}});
        Show(chart);
        const QRectF top = chart.BarRect(0, 0), below = chart.BarRect(0, 1);
        QVERIFY(top.bottom() < below.top());
        QCOMPARE(top.left(), below.left());
        QCOMPARE(top.width(), 3 * below.width());
        QSignalSpy clicked(&chart, &TBarChart::BarClicked);
        QTest::mouseClick(&chart, Qt::LeftButton, {}, Centre(below));
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked[0], (QVariantList{0, 1}));
    }
};

QTEST_MAIN(TestBarChart)
#include "tst_gui_barchart.moc"
