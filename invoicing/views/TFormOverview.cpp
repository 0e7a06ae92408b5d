#include "invoicing/views/TFormOverview.h"

#include "core/Clock.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "gui/TBarChart.h"
#include "invoicing/Payments.h"
#include "invoicing/TInvoices.h"
#include "invoicing/views/TFormOpenItems.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>

namespace {
double Units(Currency amount) {
    return double(amount.RoundedToCents().TenThousandths()) / Currency::Unit;
}

TBarChart* MakeChart(QWidget* parent, const char* name) {
    auto* chart = new TBarChart(parent);
    chart->setObjectName(QString::fromLatin1(name));
    return chart;
}

// The months as the axis shows them: twelve names do not fit under the bars, their numbers do;
// the tooltip names them.
QStringList MonthNumbers() {
    QStringList numbers;
    for (int month = 1; month <= 12; ++month)
        numbers << QString::number(month);
    return numbers;
}

QStringList MonthNames() {
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << QLocale().monthName(month);
    return names;
}
} // namespace

TFormOverview::TFormOverview(QWidget* parent)
    : TChildFormBase(parent) {
    setObjectName(QStringLiteral("FormOverview"));
    auto* top = new QHBoxLayout;
    yearLabel_ = new QLabel(this);
    top->addWidget(yearLabel_);
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("SpinYear"));
    year_->setRange(1990, 2999);
    // Early in a year the last one is what there is to see.
    const int latest = QueryValue(TDatabase::GetInstance().Handle(),
                                  QStringLiteral("SELECT CAST(SUBSTR(MAX(DOCUMENT_DATE), 1, 4) AS INTEGER) FROM "
                                                 "DATA_DOCUMENTTAX"))
                           .toInt();
    year_->setValue(latest > 0 ? std::min(latest, Now().date().year()) : Now().date().year());
    top->addWidget(year_);
    top->addSpacing(24);
    // The sums are buttons: they open what is behind them.
    open_ = new QPushButton(this);
    open_->setObjectName(QStringLiteral("ButtonOpenSum"));
    overdue_ = new QPushButton(this);
    overdue_->setObjectName(QStringLiteral("ButtonOverdueSum"));
    for (QPushButton* tile : {open_, overdue_}) {
        tile->setFlat(true);
        tile->setCursor(Qt::PointingHandCursor);
        QFont font = tile->font();
        font.setPointSizeF(font.pointSizeF() * 1.3);
        font.setBold(true);
        tile->setFont(font);
        top->addWidget(tile);
        connect(tile, &QPushButton::clicked, this, &TFormOverview::OpenItemsRequested);
    }
    overdue_->setStyleSheet(QStringLiteral("color: #b00020;"));
    top->addStretch(1);
    ContentLayout()->addLayout(top);

    auto* grid = new QGridLayout;
    revenueChart_ = MakeChart(this, "ChartRevenue");
    countChart_ = MakeChart(this, "ChartInvoiceCount");
    customerChart_ = MakeChart(this, "ChartTopCustomers");
    revenueChart_->SetValueFormat(2, QStringLiteral(" €"));
    countChart_->SetValueFormat(0);
    countChart_->SetLegendVisible(false);
    customerChart_->SetValueFormat(2, QStringLiteral(" €"));
    customerChart_->SetLegendVisible(false);
    customerChart_->SetHorizontal(true);
    grid->addWidget(revenueChart_, 0, 0);
    grid->addWidget(countChart_, 0, 1);
    grid->addWidget(customerChart_, 1, 0);
    auto* documents = new QWidget(this);
    auto* documentsLayout = new QVBoxLayout(documents);
    documentsLayout->setContentsMargins(0, 0, 0, 0);
    documentsCaption_ = new QLabel(documents);
    documentsCaption_->setObjectName(QStringLiteral("LabelDocuments"));
    documentsTable_ = new QTableWidget(0, 5, documents);
    documentsTable_->setObjectName(QStringLiteral("GridDocuments"));
    documentsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    documentsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    documentsTable_->verticalHeader()->hide();
    documentsTable_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    documentsLayout->addWidget(documentsCaption_);
    documentsLayout->addWidget(documentsTable_, 1);
    grid->addWidget(documents, 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    ContentLayout()->addLayout(grid, 1);

    connect(year_, &QSpinBox::valueChanged, this, &TFormOverview::Reload);
    // The revenue's first set is the year before.
    connect(revenueChart_, &TBarChart::BarClicked, this, [this](int set, int month) {
        const int year = year_->value() - (set == 0 ? 1 : 0);
        ShowDocuments(year, month + 1, {}, QLocale().monthName(month + 1) + QLatin1Char(' ') + QString::number(year));
    });
    connect(countChart_, &TBarChart::BarClicked, this, [this](int, int month) {
        const int year = year_->value();
        ShowDocuments(year, month + 1, {}, QLocale().monthName(month + 1) + QLatin1Char(' ') + QString::number(year));
    });
    connect(customerChart_, &TBarChart::BarClicked, this, [this](int, int index) {
        if (index >= 0 && index < int(customers_.size()))
            ShowDocuments(year_->value(), 0, customers_[std::size_t(index)].customerId,
                          customers_[std::size_t(index)].name + QLatin1Char(' ') + QString::number(year_->value()));
    });
    connect(documentsTable_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < int(documents_.size()) && TInvoices::WindowHooks().show)
            TInvoices::WindowHooks().show(documents_[std::size_t(row)].invoiceId,
                                          documents_[std::size_t(row)].customerId);
    });
    GetRegistry<InvoiceSavedObserver>().Add(this);
    Retranslate();
    Reload();
}

TFormOverview::~TFormOverview() {
    GetRegistry<InvoiceSavedObserver>().Remove(this);
}

void TFormOverview::SetYear(int year) {
    year_->setValue(year);
}

void TFormOverview::Reload() {
    if (!TDatabase::GetInstance().IsConnected())
        return;
    sqlite3* db = TDatabase::GetInstance().Handle();
    const int year = year_->value();
    revenue_ = Reports::RevenueOf(db, year, false);
    previous_ = Reports::RevenueOf(db, year - 1, false);
    customers_ = Reports::TopCustomers(db, year, 10);

    // Net revenue per month, this year beside the last; a bar lists its invoices.
    revenueChart_->SetTitle(tr("Umsatz netto je Monat"));
    revenueChart_->SetCategories(MonthNumbers(), MonthNames());
    TBarChart::BarSet last{QString::number(year - 1), QColor(0xB0, 0xBE, 0xC5), {}};
    TBarChart::BarSet current{QString::number(year), QColor(0x1E, 0x88, 0xE5), {}};
    for (int month = 0; month < 12; ++month) {
        last.values << Units(previous_[std::size_t(month)].net);
        current.values << Units(revenue_[std::size_t(month)].net);
    }
    revenueChart_->SetBarSets({last, current});

    // Invoices issued per month.
    countChart_->SetTitle(tr("Ausgestellte Rechnungen je Monat"));
    countChart_->SetCategories(MonthNumbers(), MonthNames());
    TBarChart::BarSet issued{QString::number(year), QColor(0x43, 0xA0, 0x47), {}};
    for (const Reports::Revenue& r : revenue_)
        issued.values << r.documents;
    countChart_->SetBarSets({issued});

    // The ten customers with the most revenue, the most on top.
    customerChart_->SetTitle(tr("Die zehn umsatzstärksten Kunden %1").arg(year));
    TBarChart::BarSet nets{tr("Umsatz netto"), QColor(0xFB, 0x8C, 0x00), {}};
    QStringList names;
    for (const Reports::CustomerRevenue& customer : customers_) {
        nets.values << Units(customer.net);
        names << customer.name;
    }
    customerChart_->SetCategories(names);
    customerChart_->SetBarSets({nets});

    // What is owed today.
    const std::vector<Payments::OpenItem> items = Payments::OpenItems(db, Now().date());
    const Payments::OpenSums sums = Payments::SumsOf(items);
    open_->setText(tr("Offen: %1 € (%2)").arg(Payments::MoneyText(sums.open)).arg(items.size()));
    overdue_->setText(tr("Überfällig: %1 € (%2)").arg(Payments::MoneyText(sums.overdue)).arg(sums.overdueCount));
    if (documents_.empty())
        ShowDocuments(year, 0, {}, QString::number(year));
}

void TFormOverview::ShowDocuments(int year, int month, const QString& customerId, const QString& caption) {
    documents_ = Reports::DocumentsOf(TDatabase::GetInstance().Handle(), year, month, customerId);
    documentsCaption_->setText(tr("Rechnungen: %1 (%2)").arg(caption).arg(documents_.size()));
    documentsTable_->setRowCount(int(documents_.size()));
    for (int row = 0; row < int(documents_.size()); ++row) {
        const Reports::DocumentRow& d = documents_[std::size_t(row)];
        FillOpenItemRow(documentsTable_, row,
                        {d.number, d.date.toString(tr("dd.MM.yyyy")), d.buyer, Payments::MoneyText(d.net),
                         Payments::MoneyText(d.tax)},
                        3, false);
    }
    documentsTable_->resizeColumnToContents(0);
    documentsTable_->resizeColumnToContents(1);
}

void TFormOverview::Retranslate() {
    setWindowTitle(tr("Übersicht"));
    yearLabel_->setText(tr("Jahr"));
    documentsTable_->setHorizontalHeaderLabels(
        {tr("Rechnungsnummer"), tr("Datum"), tr("Kunde"), tr("Netto"), tr("Steuer")});
}

void TFormOverview::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        Reload();
    }
    TChildFormBase::changeEvent(event);
}
