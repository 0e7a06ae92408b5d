#include "invoicing/views/TFrameSettingCostcenter.h"

#include "core/Clock.h"
#include "core/Registries.h"
#include "customers/TCompanies.h"
#include "database/Columns.h"
#include "gui/TFieldBinder.h"
#include "invoicing/TCostcenters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {
const QString Pattern = USER_COSTCENTER::COSTCENTER_INVOICENUMBERPATTERN;
const QString Interval = USER_COSTCENTER::COSTCENTER_RESETINTERVAL;

QPlainTextEdit* MessageBox(QWidget* parent, const QString& name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setMaximumHeight(70);
    return box;
}

QComboBox* NumberList(QWidget* parent, const QString& name, int from, int to, int current) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (int value = from; value <= to; ++value)
        list->addItem(QString::number(value), value);
    list->setCurrentIndex(list->findData(current));
    return list;
}
} // namespace

TFrameSettingCostcenter::TFrameSettingCostcenter(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TCostcenters::GetInstance(), parent)
    , costcenters_(TCostcenters::GetInstance()) {
    setObjectName(QStringLiteral("TFrameSettingCostcenter"));
    auto* company = new QComboBox(this);
    company->setObjectName(QStringLiteral("Combo_COMPANY_ID"));
    Form()->addRow(tr("Firma"), company);
    Binder().Bind(company, USER_COMPANY::COMPANY_ID, TCompanies::GetInstance(), USER_COMPANY::COMPANY_ACRONYM,
                  USER_COMPANY::COMPANY_ID);
    auto* name = new QLineEdit(this);
    name->setObjectName(QStringLiteral("Edit_COSTCENTER_ACRONYM"));
    Form()->addRow(tr("Bezeichnung"), name);
    Binder().Bind(name, USER_COSTCENTER::COSTCENTER_ACRONYM);
    pattern_ = new QLineEdit(this);
    pattern_->setObjectName(QStringLiteral("Edit_") + Pattern);
    pattern_->setMaxLength(TCostcenters::MaxPatternLength);
    Form()->addRow(tr("Muster"), pattern_);
    Binder().Bind(pattern_, Pattern);
    preview_ = new QLineEdit(this);
    preview_->setObjectName(QStringLiteral("EditPreview"));
    preview_->setReadOnly(true);
    Form()->addRow(tr("Die nächste zu vergebende Rechnungsnummer lautet:"), preview_);
    // Offers count in a range of their own, so an offer never takes an invoice number.
    auto* offerPattern = new QLineEdit(this);
    offerPattern->setObjectName(QStringLiteral("Edit_COSTCENTER_OFFERNUMBERPATTERN"));
    offerPattern->setMaxLength(TCostcenters::MaxPatternLength);
    offerPattern->setToolTip(tr("Die Angebote zählen in einem eigenen Nummernkreis mit eigenem Zähler; die Platzhalter "
                                "sind dieselben wie bei den Rechnungen, z. B. AN{year}-{counter.5}."));
    Form()->addRow(tr("Muster der Angebotsnummern"), offerPattern);
    Binder().Bind(offerPattern, USER_COSTCENTER::COSTCENTER_OFFERNUMBERPATTERN);

    const QDate today = Now().date();
    year_ = NumberList(this, QStringLiteral("ComboYear"), today.year() - 1, today.year() + 1, today.year());
    month_ = NumberList(this, QStringLiteral("ComboMonth"), 1, 12, today.month());
    day_ = NumberList(this, QStringLiteral("ComboDay"), 1, 31, today.day());
    reading_ = new QLineEdit(this);
    reading_->setObjectName(QStringLiteral("EditReading"));
    reading_->setValidator(new QIntValidator(0, 999999999, reading_));
    auto* counterRow = new QHBoxLayout;
    for (QWidget* widget : {static_cast<QWidget*>(year_), static_cast<QWidget*>(month_), static_cast<QWidget*>(day_),
                            static_cast<QWidget*>(reading_)})
        counterRow->addWidget(widget);
    Form()->addRow(tr("Aktueller Rechnungszähler:"), counterRow);

    interval_ = new QComboBox(this);
    interval_->setObjectName(QStringLiteral("ComboInterval"));
    interval_->addItems({tr("Nie"), tr("Jährlich"), tr("Monatlich"), tr("Täglich")});
    Form()->addRow(tr("Rückstellungsintervall"), interval_);
    patternCheck_ = MessageBox(this, QStringLiteral("MemoPatternCheck"));
    Form()->addRow(patternCheck_);
    intervalAdvice_ = MessageBox(this, QStringLiteral("MemoIntervalAdvice"));
    Form()->addRow(intervalAdvice_);
    invoiceCount_ = new QLineEdit(this);
    invoiceCount_->setObjectName(QStringLiteral("EditInvoiceCount"));
    invoiceCount_->setReadOnly(true);
    Form()->addRow(tr("Anzahl verknüpfter Rechnungen:"), invoiceCount_);
    auto* isDefault = new QCheckBox(tr("Kostenstelle ist Standardkostenstelle"), this);
    isDefault->setObjectName(QStringLiteral("Check_COSTCENTER_ISDEFAULT"));
    Form()->addRow(QString(), isDefault);
    Binder().Bind(isDefault, USER_COSTCENTER::COSTCENTER_ISDEFAULT);

    // Long captions go above their fields, so that the page fits the settings dialog.
    Form()->setRowWrapPolicy(QFormLayout::WrapLongRows);
    SetColumns({{USER_COSTCENTER::COSTCENTER_ACRONYM, tr("Bezeichnung"), 150},
                {Pattern, tr("Muster"), 150},
                {USER_COSTCENTER::COSTCENTER_ISDEFAULT, tr("Standard"), 60}});

    for (QComboBox* list : {year_, month_, day_})
        connect(list, &QComboBox::currentIndexChanged, this, &TFrameSettingCostcenter::ShowReading);
    connect(reading_, &QLineEdit::textEdited, this, &TFrameSettingCostcenter::ReadingEdited);
    connect(interval_, &QComboBox::currentIndexChanged, this, &TFrameSettingCostcenter::IntervalChosen);
    connect(pattern_, &QLineEdit::textEdited, this, &TFrameSettingCostcenter::ShowPatternCheck);
    GetRegistry<CostcenterChangedObserver>().Add(this);
    Changed(nullptr);
}

TFrameSettingCostcenter::~TFrameSettingCostcenter() {
    GetRegistry<CostcenterChangedObserver>().Remove(this);
}

void TFrameSettingCostcenter::Changed(TCostcenters*) {
    RowSet& rows = costcenters_.ClientDataSet();
    if (costcenters_.IsEmpty() || !rows.HasCurrentRow())
        return;
    const int interval = static_cast<int>(rows.AsInteger(Interval));
    preview_->setText(costcenters_.PreviewInvoiceNumber(Now().date()));
    {
        const QSignalBlocker blocker(interval_);
        interval_->setCurrentIndex(interval);
    }
    EnablePeriodLists(interval);
    ShowReading();
    ShowPatternCheck();
    QString advice;
    TCostcenters::SuggestResetInterval(rows.AsString(Pattern), interval, &advice);
    intervalAdvice_->setPlainText(advice);
    invoiceCount_->setText(rows.AsString(QStringLiteral("INVOICE_COUNT")));
}

QDate TFrameSettingCostcenter::ReadingDate() const {
    // A day the month does not have stands for its last day.
    const QDate first(year_->currentData().toInt(), month_->currentData().toInt(), 1);
    return first.addDays(std::min(day_->currentData().toInt(), first.daysInMonth()) - 1);
}

void TFrameSettingCostcenter::ShowReading() {
    const std::optional<int> reading = costcenters_.CounterReading(ReadingDate());
    const QSignalBlocker blocker(reading_);
    reading_->setText(reading ? QString::number(*reading) : QString());
}

void TFrameSettingCostcenter::ReadingEdited(const QString& text) {
    bool ok = false;
    const int reading = text.toInt(&ok);
    if (!ok || !costcenters_.SetCounterReading(reading, ReadingDate()))
        return;
    preview_->setText(costcenters_.PreviewInvoiceNumber(Now().date()));
}

void TFrameSettingCostcenter::IntervalChosen(int index) {
    RowSet& rows = costcenters_.ClientDataSet();
    if (index < 0 || !rows.HasCurrentRow())
        return;
    if (rows.AsInteger(Interval) != index)
        rows.SetValue(Interval, index); // puts the row into edit state
    EnablePeriodLists(index);
    ShowPatternCheck();
}

void TFrameSettingCostcenter::ShowPatternCheck() {
    QString message;
    TCostcenters::CheckPatternPlaceholders(pattern_->text(), interval_->currentIndex(), &message);
    patternCheck_->setPlainText(message);
}

void TFrameSettingCostcenter::EnablePeriodLists(int interval) {
    year_->setEnabled(interval > 0);
    month_->setEnabled(interval > 1);
    day_->setEnabled(interval > 2);
}
