#pragma once

#include "gui/TChildFormBase.h"
#include "invoicing/Dunning.h"

#include <vector>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

// "Mahnlauf": the reminders due on a day, each with its level, fee, interest and what is owed; the
// user deselects any and runs: the reminders are recorded and their letters written into one PDF.
class TFormDunning : public TChildFormBase {
    Q_OBJECT

public:
    explicit TFormDunning(QWidget* parent = nullptr);

    void Save() override {}
    void AddNew() override {}
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {1100, 480}; }

    // Proposes again for the chosen day.
    void Reload();
    // Records the chosen reminders and writes the letters; false when nothing was recorded.
    bool Run();
    const std::vector<Dunning::Proposal>& Proposals() const { return proposals_; }
    QTableWidget* Table() const { return table_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    std::vector<Dunning::Proposal> Chosen() const;

    QDateEdit* day_;
    QLabel* dayLabel_;
    QTableWidget* table_;
    QLabel* summary_;
    QPushButton* run_;
    std::vector<Dunning::Proposal> proposals_;
};
