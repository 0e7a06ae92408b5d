#include "invoicing/views/TFrameSettingDunning.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "data/TSettingDB.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "invoicing/Dunning.h"
#include "invoicing/Recurring.h"
#include "invoicing/Reports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const char* const Captions[] = {
    QT_TRANSLATE_NOOP("TFrameSettingDunning", "1. Mahnstufe nach (Tagen nach Fälligkeit)"),
    QT_TRANSLATE_NOOP("TFrameSettingDunning", "Nächste Stufe nach (Tagen nach der letzten Mahnung)"),
    QT_TRANSLATE_NOOP("TFrameSettingDunning", "Mahngebühr 1. Stufe"),
    QT_TRANSLATE_NOOP("TFrameSettingDunning", "Mahngebühr 2. Stufe"),
    QT_TRANSLATE_NOOP("TFrameSettingDunning", "Mahngebühr 3. Stufe"),
    QT_TRANSLATE_NOOP("TFrameSettingDunning", "Skonto für Rechnungen (%)"),
    QT_TRANSLATE_NOOP("TFrameSettingDunning", "Skontofrist (Tage nach dem Rechnungsdatum)"),
    QT_TRANSLATE_NOOP("TFrameSettingDunning", "Wiederkehrende Rechnungen beim Start"),
};

double Units(Currency amount) {
    return double(amount.TenThousandths()) / Currency::Unit;
}
} // namespace

TFrameSettingDunning::TFrameSettingDunning(QWidget* parent)
    : TFrameTemplateSettingBase(parent) {
    setObjectName(QStringLiteral("TFrameSettingDunning"));
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonSave());
    HideToolButton(ToolButtonDelete());
    auto* layout = new QVBoxLayout(Content());
    auto* form = new QFormLayout;
    layout->addLayout(form);
    const auto label = [this]() {
        auto* l = new QLabel(Content());
        labels_ << l;
        return l;
    };
    daysFirst_ = new QSpinBox(Content());
    daysFirst_->setObjectName(QStringLiteral("SpinDaysFirst"));
    daysFirst_->setRange(0, 365);
    form->addRow(label(), daysFirst_);
    daysNext_ = new QSpinBox(Content());
    daysNext_->setObjectName(QStringLiteral("SpinDaysNext"));
    daysNext_->setRange(1, 365);
    form->addRow(label(), daysNext_);
    for (int level = 0; level < 3; ++level) {
        fees_[level] = new QDoubleSpinBox(Content());
        fees_[level]->setObjectName(QStringLiteral("SpinFee%1").arg(level + 1));
        fees_[level]->setRange(0, 9999.99);
        fees_[level]->setDecimals(2);
        form->addRow(label(), fees_[level]);
        connect(fees_[level], &QDoubleSpinBox::valueChanged, this, &TFrameSettingDunning::WriteSettings);
    }
    // The Skonto every invoice gets unless it or its customer names its own; 0 days: none.
    discountPercent_ = new QDoubleSpinBox(Content());
    discountPercent_->setObjectName(QStringLiteral("SpinDiscountPercent"));
    discountPercent_->setRange(0, 99.99);
    discountPercent_->setDecimals(2);
    form->addRow(label(), discountPercent_);
    discountDays_ = new QSpinBox(Content());
    discountDays_->setObjectName(QStringLiteral("SpinDiscountDays"));
    discountDays_->setRange(0, 365);
    form->addRow(label(), discountDays_);
    connect(discountPercent_, &QDoubleSpinBox::valueChanged, this, &TFrameSettingDunning::WriteDiscount);
    connect(discountDays_, &QSpinBox::valueChanged, this, &TFrameSettingDunning::WriteDiscount);
    recurringAtStart_ = new QComboBox(Content());
    recurringAtStart_->setObjectName(QStringLiteral("ComboRecurringAtStart"));
    for (const char* mode : {"ask", "run", "off"})
        recurringAtStart_->addItem(QString(), QString::fromLatin1(mode));
    form->addRow(label(), recurringAtStart_);
    connect(recurringAtStart_, &QComboBox::currentIndexChanged, this, &TFrameSettingDunning::WriteRecurringAtStart);
    interest_ = new QCheckBox(Content());
    interest_->setObjectName(QStringLiteral("CheckInterest"));
    form->addRow(interest_);
    connect(daysFirst_, &QSpinBox::valueChanged, this, &TFrameSettingDunning::WriteSettings);
    connect(daysNext_, &QSpinBox::valueChanged, this, &TFrameSettingDunning::WriteSettings);
    connect(interest_, &QCheckBox::toggled, this, &TFrameSettingDunning::WriteSettings);

    ratesLabel_ = new QLabel(Content());
    ratesLabel_->setWordWrap(true);
    layout->addWidget(ratesLabel_);
    rates_ = new QTableWidget(0, 3, Content());
    rates_->setObjectName(QStringLiteral("GridBaseRates"));
    rates_->verticalHeader()->hide();
    rates_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(rates_, 1);
    connect(rates_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { WriteRate(item->row()); });
    auto* buttons = new QHBoxLayout;
    addRate_ = new QPushButton(Content());
    addRate_->setObjectName(QStringLiteral("ButtonAddRate"));
    connect(addRate_, &QPushButton::clicked, this, &TFrameSettingDunning::AddRate);
    buttons->addWidget(addRate_);
    deleteRate_ = new QPushButton(Content());
    deleteRate_->setObjectName(QStringLiteral("ButtonDeleteRate"));
    connect(deleteRate_, &QPushButton::clicked, this, &TFrameSettingDunning::DeleteRate);
    buttons->addWidget(deleteRate_);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    Retranslate();
    Load();
}

void TFrameSettingDunning::Load() {
    sqlite3* db = TDatabase::GetInstance().Handle();
    if (!db)
        return;
    loading_ = true;
    const Dunning::Settings settings = Dunning::ReadSettings(db);
    daysFirst_->setValue(settings.daysFirst);
    daysNext_->setValue(settings.daysNext);
    for (int level = 0; level < 3; ++level)
        fees_[level]->setValue(Units(settings.fees[level]));
    interest_->setChecked(settings.interest);
    discountPercent_->setValue(StoredSetting(db, QStringLiteral("DISCOUNT_PERCENT")).toDouble());
    discountDays_->setValue(StoredSetting(db, QStringLiteral("DISCOUNT_DAYS")).toInt());
    // Unset, or a value this version does not know, asks.
    recurringAtStart_->setCurrentIndex(
        std::max(0, recurringAtStart_->findData(StoredSetting(db, QLatin1String(Recurring::AtStartSetting)))));
    const std::vector<QStringList> rows =
        QueryRows(db, QStringLiteral("SELECT COUNTRY_CODEISO2, BASERATE_FROM, BASERATE_PERCENT FROM SYSTEM_BASERATE "
                                     "ORDER BY COUNTRY_CODEISO2, BASERATE_FROM"));
    rates_->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        for (int column = 0; column < 3; ++column) {
            const QString text = column == 2 ? QString::number(rows[std::size_t(row)].value(2).toDouble(), 'f', 2)
                                             : rows[std::size_t(row)].value(column);
            auto* item = new QTableWidgetItem(text);
            // The key of the row as stored, so that a changed key replaces the old row.
            item->setData(Qt::UserRole, rows[std::size_t(row)].value(column));
            rates_->setItem(row, column, item);
        }
    }
    loading_ = false;
}

void TFrameSettingDunning::WriteSettings() {
    if (loading_)
        return;
    Dunning::Settings settings;
    settings.daysFirst = daysFirst_->value();
    settings.daysNext = daysNext_->value();
    for (int level = 0; level < 3; ++level)
        settings.fees[level] = Currency::FromTenThousandths(qRound64(fees_[level]->value() * 100) * 100);
    settings.interest = interest_->isChecked();
    QString error;
    if (!Dunning::WriteSettings(TDatabase::GetInstance().Handle(), settings, &error))
        Prompt().Error(error);
}

void TFrameSettingDunning::WriteDiscount() {
    if (loading_)
        return;
    sqlite3* db = TDatabase::GetInstance().Handle();
    TSavepoint savepoint(db, "discount_settings");
    QString error;
    bool ok = true;
    for (const auto& [key, value] :
         {std::pair<QString, QString>{QStringLiteral("DISCOUNT_PERCENT"),
                                      QString::number(discountPercent_->value(), 'f', 2)},
          std::pair<QString, QString>{QStringLiteral("DISCOUNT_DAYS"), QString::number(discountDays_->value())}})
        ok = ok && StoreSetting(db, key, value, &error);
    if (!ok || !savepoint.Release(&error))
        Prompt().Error(error);
}

void TFrameSettingDunning::WriteRecurringAtStart() {
    if (loading_)
        return;
    QString error;
    if (!StoreSetting(TDatabase::GetInstance().Handle(), QLatin1String(Recurring::AtStartSetting),
                      recurringAtStart_->currentData().toString(), &error))
        Prompt().Error(error);
}

void TFrameSettingDunning::WriteRate(int row) {
    if (loading_ || !rates_->item(row, 0) || !rates_->item(row, 1) || !rates_->item(row, 2))
        return;
    const QString country = rates_->item(row, 0)->text().trimmed().toUpper();
    const QDate from = QDate::fromString(rates_->item(row, 1)->text().trimmed(), Qt::ISODate);
    bool ok = false;
    const double percent =
        QString(rates_->item(row, 2)->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (country.size() != 2 || !from.isValid() || !ok || percent < -20 || percent > 50) {
        Prompt().Error(tr("Bitte geben Sie das Land (zwei Buchstaben, z. B. AT), den ersten Tag (JJJJ-MM-TT) und den "
                          "Basiszinssatz in Prozent an."));
        Load();
        return;
    }
    sqlite3* db = TDatabase::GetInstance().Handle();
    TSavepoint savepoint(db, "base_rate");
    QString error;
    const bool written =
        ExecuteBatch(db,
                     QStringLiteral("DELETE FROM SYSTEM_BASERATE WHERE COUNTRY_CODEISO2 = :OLD_COUNTRY AND "
                                    "BASERATE_FROM = :OLD_FROM"),
                     {{QStringLiteral("OLD_COUNTRY"), rates_->item(row, 0)->data(Qt::UserRole)},
                      {QStringLiteral("OLD_FROM"), rates_->item(row, 1)->data(Qt::UserRole)}},
                     &error) &&
        ExecuteBatch(db,
                     QStringLiteral("INSERT OR REPLACE INTO SYSTEM_BASERATE (COUNTRY_CODEISO2, BASERATE_FROM, "
                                    "BASERATE_PERCENT) VALUES (:COUNTRY, :FROM, :PERCENT)"),
                     {{QStringLiteral("COUNTRY"), country},
                      {QStringLiteral("FROM"), from.toString(Qt::ISODate)},
                      {QStringLiteral("PERCENT"), percent}},
                     &error) &&
        savepoint.Release(&error);
    if (!written)
        Prompt().Error(error);
    Load();
}

void TFrameSettingDunning::AddRate() {
    sqlite3* db = TDatabase::GetInstance().Handle();
    const QString country = Reports::DefaultCompany(db).country;
    QString error;
    if (!ExecuteBatch(db,
                      QStringLiteral("INSERT OR IGNORE INTO SYSTEM_BASERATE (COUNTRY_CODEISO2, BASERATE_FROM, "
                                     "BASERATE_PERCENT) VALUES (:COUNTRY, :FROM, 0)"),
                      {{QStringLiteral("COUNTRY"), country.isEmpty() ? QStringLiteral("AT") : country},
                       {QStringLiteral("FROM"), Now().date().toString(Qt::ISODate)}},
                      &error))
        Prompt().Error(error);
    Load();
}

void TFrameSettingDunning::DeleteRate() {
    const int row = rates_->currentRow();
    if (row < 0 || !rates_->item(row, 1))
        return;
    QString error;
    if (!ExecuteBatch(TDatabase::GetInstance().Handle(),
                      QStringLiteral("DELETE FROM SYSTEM_BASERATE WHERE COUNTRY_CODEISO2 = :COUNTRY AND "
                                     "BASERATE_FROM = :FROM"),
                      {{QStringLiteral("COUNTRY"), rates_->item(row, 0)->data(Qt::UserRole)},
                       {QStringLiteral("FROM"), rates_->item(row, 1)->data(Qt::UserRole)}},
                      &error))
        Prompt().Error(error);
    Load();
}

void TFrameSettingDunning::Retranslate() {
    for (int i = 0; i < labels_.size(); ++i)
        labels_[i]->setText(tr(Captions[i]));
    recurringAtStart_->setItemText(0, tr("nachfragen"));
    recurringAtStart_->setItemText(1, tr("automatisch erstellen"));
    recurringAtStart_->setItemText(2, tr("nicht prüfen"));
    recurringAtStart_->setToolTip(
        tr("Was nach der Anmeldung geschieht, wenn Rechnungen wiederkehrender Pläne fällig sind"));
    interest_->setText(tr("Gesetzliche Verzugszinsen und Pauschale berechnen"));
    interest_->setToolTip(tr("Deutschland: 5 Prozentpunkte über dem Basiszinssatz für Verbraucher, 9 für Unternehmen "
                             "und 40 € Pauschale (§ 288 Abs. 1, 2, 5 BGB). Österreich: 9,2 Prozentpunkte über dem "
                             "Basiszinssatz und 40 € (§ 456, § 458 UGB), 4 % für Verbraucher (§ 1000 ABGB)."));
    ratesLabel_->setText(tr("Basiszinssätze (gültig ab dem genannten Tag)"));
    ratesLabel_->setToolTip(tr("Quellen: Deutsche Bundesbank (Basiszinssatz nach § 247 BGB) und Oesterreichische "
                               "Nationalbank (Basiszinssatz). Prüfen Sie die Werte nach jeder Änderung."));
    rates_->setHorizontalHeaderLabels({tr("Land"), tr("Gültig ab (JJJJ-MM-TT)"), tr("Basiszinssatz %")});
    addRate_->setText(tr("Zinssatz hinzufügen"));
    deleteRate_->setText(tr("Zinssatz löschen"));
}

void TFrameSettingDunning::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateSettingBase::changeEvent(event);
}
