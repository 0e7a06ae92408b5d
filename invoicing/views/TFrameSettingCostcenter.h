#pragma once

#include "core/Observers.h"
#include "gui/TFrameTemplateSetting.h"

#include <QDate>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TCostcenters;

// The cost centres of the settings dialog: company, name and number pattern of each, the number
// the next invoice would get today, the counter reading of a chosen period (stored as soon as it
// is typed, apart from saving the row), the reset interval and the advice on the pattern.
class TFrameSettingCostcenter : public TFrameTemplateSettingAdvGrid, public IObservationReceiverChanged<TCostcenters> {
    Q_OBJECT

public:
    explicit TFrameSettingCostcenter(QWidget* parent = nullptr);
    ~TFrameSettingCostcenter() override;

    void PageShown() override { Changed(nullptr); }
    void Changed(TCostcenters* sender) override;

private:
    // The period the reading field shows, from the year, month and day lists.
    QDate ReadingDate() const;
    void ShowReading();
    void ReadingEdited(const QString& text);
    void IntervalChosen(int index);
    void ShowPatternCheck();
    void EnablePeriodLists(int interval);

    TCostcenters& costcenters_;
    QLineEdit* pattern_;
    QLineEdit* preview_;
    QComboBox* year_;
    QComboBox* month_;
    QComboBox* day_;
    QLineEdit* reading_;
    QComboBox* interval_;
    QPlainTextEdit* patternCheck_;
    QPlainTextEdit* intervalAdvice_;
    QLineEdit* invoiceCount_;
};
