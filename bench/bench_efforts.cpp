// The effort list of 100,000 efforts: opening it the first time in a fresh process against
// stepping its statement with the same parameters through the C API, and recalculating the
// amounts of every loaded effort in memory against the same reading and calculation over a plain
// buffer of their stored numbers, and dragging the effort window's
// scroll bar from its first row to its last against loading its rows.
#include "bench/BenchSupport.h"
#include "data/grid/TDBGridOlvesk.h"
#include "efforts/EffortAmounts.h"
#include "efforts/TEfforts.h"
#include "efforts/views/TFormEfforts.h"
#include "efforts/views/TFrameEfforts.h"

#include <QApplication>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTemporaryDir>

namespace {
const char* Generate = R"SQL(
INSERT INTO USER_AUTHENTICATION (AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, AUTHENTICATION_EMAIL,
  AUTHENTICATION_PASSWORD, AUTHENTICATION_ACTIVE, ROLE_CODE)
  VALUES ('A0000000-0000-4000-8000-000000000001', 'anna', 'anna@example.at', 'x', 1, 'ADMIN');
INSERT INTO USER_COMPANY (COMPANY_ID, COMPANY_ACRONYM, COUNTRY_CODEISO2, AUTHENTICATION_ID)
  VALUES ('CO', 'Firma', 'AT', 'A0000000-0000-4000-8000-000000000001');
INSERT INTO USER_COSTCENTER (COSTCENTER_ID, COSTCENTER_ACRONYM, COSTCENTER_RESETINTERVAL, COMPANY_ID)
  VALUES ('CC', 'KS', 1, 'CO');
INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ISDEFAULT) VALUES (20, 0);
INSERT OR IGNORE INTO USER_TAXRATE (TAXRATE_VALUE, TAXRATE_ISDEFAULT) VALUES (10, 0);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)
INSERT INTO DATA_CUSTOMER (CUSTOMER_ID, CUSTOMER_ACRONYM, CUSTOMER_CITY, CUSTOMER_ACTIVE, COUNTRY_CODEISO2)
SELECT printf('C0000000-0000-4000-8000-%012d', i), 'Kunde ' || i, 'Wien', 1, 'AT' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000)
INSERT INTO DATA_INVOICE (INVOICE_ID, INVOICE_ACRONYM, INVOICE_NUMBER, INVOICE_DATEPAYMENT, CUSTOMER_ID,
  COSTCENTER_ID, CURRENCY_ID)
SELECT printf('I0000000-0000-4000-8000-%012d', i), 'Rechnung ' || i,
  CASE WHEN i % 4 = 0 THEN NULL ELSE 'RE-' || i END, CASE WHEN i % 3 = 0 THEN '2020-01-01' ELSE NULL END,
  printf('C0000000-0000-4000-8000-%012d', i % 2000 + 1), 'CC', 'EUR' FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
INSERT INTO DATA_EFFORT (EFFORT_ID, EFFORT_ACRONYM, EFFORT_PRICE_NET, EFFORT_PRICE_GROSS, EFFORT_PRICE_TAX,
  EFFORT_TOTAL_NET, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_PS, EFFORT_TOTAL_TAX_PS,
  EFFORT_TOTAL_CALC_TYPE, EFFORT_QUANTITY, EFFORT_DATECREATED, EFFORT_DESCRIPTION, TAXRATE_VALUE, CUSTOMER_ID,
  INVOICE_ID)
SELECT printf('E0000000-0000-4000-8000-%012d', i), 'Leistung ' || i, 80 + i % 50, (80 + i % 50) * 1.2,
  (80 + i % 50) * 0.2, (80 + i % 50) * (1 + i % 7), (80 + i % 50) * 1.2 * (1 + i % 7),
  (80 + i % 50) * 0.2 * (1 + i % 7), (80 + i % 50) * 1.2 * (1 + i % 7), (80 + i % 50) * 0.2 * (1 + i % 7),
  1, 1 + i % 7, strftime('%Y-%m-%d %H:%M:%S', '2016-01-01', '+' || (i * 53) || ' minutes'),
  CASE WHEN i % 5 = 0 THEN 'Beschreibung der Leistung ' || i ELSE NULL END, CASE WHEN i % 2 = 0 THEN 20 ELSE 10 END,
  printf('C0000000-0000-4000-8000-%012d', i % 2000 + 1),
  CASE WHEN i % 3 = 0 THEN printf('I0000000-0000-4000-8000-%012d', i % 20000 + 1) ELSE NULL END FROM n;
)SQL";

Comparison open{"open effort list, 100,000", 1.5};
Comparison recalculate{"recalculate 100,000 efforts", 1.5};
Comparison scroll{"scroll effort window", 2.0};

// The list of every effort, whose parameters the reference binds the same way.
class AllEfforts : public ListProbe<TEfforts> {
public:
    AllEfforts()
        : ListProbe(nullptr, {}, {}, true, true, -1, true) {}
};

void BM_OpenList(benchmark::State& state) {
    for (auto _ : state)
        CompareFirstOpen(state, open, 100000);
}

// The amounts of every loaded effort worked out again from quantity, tax rate and the entered
// price, against reading the list.
void BM_Recalculate(benchmark::State& state) {
    if (!TDatabase::Connect())
        qFatal("no connection");
    for (auto _ : state) {
        auto efforts = std::make_unique<TEfforts>(nullptr, QString(), QString(), true, true);
        const RowSet& rows = efforts->ClientDataSet();
        const int quantity = rows.FieldIndex("EFFORT_QUANTITY");
        const int tax = rows.FieldIndex("TAXRATE_VALUE");
        const int net = rows.FieldIndex("EFFORT_PRICE_NET");
        // The reference's input: the three numbers of every effort as stored, one text after the
        // other in a plain buffer; it reads them the same way, inside its timer.
        std::string stored;
        std::vector<std::size_t> ends;
        ends.reserve(std::size_t(rows.RecordCount()) * 3);
        rows.ForEachRow([&](const Row& row) {
            for (const int field : {quantity, tax, net}) {
                std::string_view text;
                if (rows.TextOf(row, field, &text))
                    stored += text;
                else
                    stored += rows.ValueOf(row, field).toString().toStdString();
                ends.push_back(stored.size());
            }
        });
        int failed = 0;
        qint64 sum = 0;
        const double seconds = SecondsOf([&] {
            rows.ForEachRow([&](const Row& row) {
                EffortAmounts amounts;
                amounts.quantity = Currency::FromTenThousandths(rows.DecimalOf(row, quantity));
                amounts.taxRate = Currency::FromTenThousandths(rows.DecimalOf(row, tax));
                amounts.priceNet = Currency::FromTenThousandths(rows.DecimalOf(row, net));
                const std::optional<EffortAmounts> result = CalculateAmounts(amounts, true);
                if (result)
                    sum += result->totalGrossPs.TenThousandths();
                else
                    ++failed;
            });
        });
        // The same calculation to the same sum over the plain buffer: what the row set's access adds.
        qint64 referenceSum = 0;
        const double reference = SecondsOf([&] {
            for (std::size_t i = 0; i + 2 < ends.size(); i += 3) {
                const auto decimal = [&](std::size_t k) {
                    const std::size_t from = k == 0 ? 0 : ends[k - 1];
                    return Currency::FromTenThousandths(
                        DecimalOfText(std::string_view(stored.data() + from, ends[k] - from)));
                };
                EffortAmounts amounts;
                amounts.quantity = decimal(i);
                amounts.taxRate = decimal(i + 1);
                amounts.priceNet = decimal(i + 2);
                if (const std::optional<EffortAmounts> result = CalculateAmounts(amounts, true))
                    referenceSum += result->totalGrossPs.TenThousandths();
            }
        });
        if (failed || sum != referenceSum)
            qFatal("%d efforts could not be calculated, sums %lld and %lld", failed, static_cast<long long>(sum),
                   static_cast<long long>(referenceSum));
        state.SetIterationTime(seconds);
        recalculate.Own(seconds);
        recalculate.Reference(reference);
    }
    TDatabase::GetInstance().Disconnect();
}
// The window as F7 opens it, shown at the size it asks for; then its scroll bar's thumb is dragged
// from the top to the bottom as a mouse does it: one position for every pixel of the thumb's way,
// each painted before the next.
void BM_Scroll(benchmark::State& state) {
    if (!TDatabase::Connect())
        qFatal("no connection");
    for (auto _ : state) {
        std::unique_ptr<TFormEfforts> window;
        const double loading = SecondsOf([&] {
            window = std::make_unique<TFormEfforts>();
            benchmark::DoNotOptimize(window->Frame()->Efforts().RecordCount());
        });
        window->resize(window->sizeHint());
        window->show();
        QApplication::processEvents();
        TDBGridOlvesk* grid = window->Frame()->Grid();
        QScrollBar* bar = grid->verticalScrollBar();
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.pageStep = bar->pageStep();
        const QRect groove =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
        const QRect thumb =
            bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
        const int way = groove.height() - thumb.height();
        if (way <= 0)
            qFatal("the scroll bar has no way to go");
        const double seconds = SecondsOf([&] {
            for (int pixel = 0; pixel <= way; ++pixel) {
                bar->setValue(QStyle::sliderValueFromPosition(bar->minimum(), bar->maximum(), pixel, way));
                grid->viewport()->repaint();
            }
        });
        if (bar->value() != bar->maximum())
            qFatal("the scrolling stopped before the last row");
        state.counters["positions"] = way + 1;
        state.SetIterationTime(seconds);
        scroll.Own(seconds);
        scroll.Reference(loading);
    }
    TDatabase::GetInstance().Disconnect();
}
} // namespace

int main(int argc, char** argv) {
    UseOffscreenWithoutDisplay();
    QApplication application(argc, argv);
    QString kind, database;
    if (IsFreshProcessChild("first-open", &kind, &database))
        return FirstOpenChild<AllEfforts>(
            kind, database, [] { return std::make_unique<TEfforts>(nullptr, QString(), QString(), true, true); });
    QTemporaryDir dir;
    MakeFilledDatabase(dir, QString::fromUtf8(Generate));
    // own: the effort list, and the amounts worked out again; reference: the bare statement, and
    // reading the list.
    return RunAndReport(&argc, argv,
                        {{"OpenEffortList", BM_OpenList},
                         {"RecalculateEfforts", BM_Recalculate, 3},
                         {"ScrollEffortWindow", BM_Scroll, 1}},
                        {&open, &recalculate, &scroll});
}
