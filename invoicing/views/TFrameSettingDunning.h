#pragma once

#include "gui/TFrameTemplateSetting.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// "Mahnwesen": when the reminders of the dunning run are due, the fee of each level, whether the
// statutory default interest and flat fee are charged, and the base rates the interest is
// reckoned from; beside the invoices' Skonto, what the start-up does with due recurring invoices.
// Every change is written at once.
class TFrameSettingDunning : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    explicit TFrameSettingDunning(QWidget* parent = nullptr);

    QTableWidget* Rates() const { return rates_; }
    void PageShown() override { Load(); }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void Load();
    void WriteSettings();
    void WriteDiscount();
    void WriteRecurringAtStart();
    void WriteRate(int row);
    void AddRate();
    void DeleteRate();

    QSpinBox* daysFirst_;
    QSpinBox* daysNext_;
    QDoubleSpinBox* fees_[3];
    QCheckBox* interest_;
    QDoubleSpinBox* discountPercent_;
    QSpinBox* discountDays_;
    QComboBox* recurringAtStart_;
    QTableWidget* rates_;
    QPushButton* addRate_;
    QPushButton* deleteRate_;
    QList<QLabel*> labels_;
    QLabel* ratesLabel_;
    bool loading_ = false;
};
