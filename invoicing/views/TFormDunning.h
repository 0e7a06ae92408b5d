#pragma once

#include "gui/TChildFormBase.h"
#include "invoicing/Dunning.h"

#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

// "Mahnlauf": the reminders due on a day, each with its level, fee, interest and what is owed; the
// user deselects any and runs: the reminders are recorded and their letters written into one PDF,
// and where chosen each is mailed to its customer.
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
    // "Auch per E-Mail senden": the run also mails each reminder to its customer.
    QCheckBox* MailBox() const { return mail_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    std::vector<Dunning::Proposal> Chosen() const;
    // Mails each recorded reminder to its customer's address; the summary lines (sent, failed).
    QStringList MailReminders(const std::vector<Dunning::Proposal>& reminders);

    QDateEdit* day_;
    QLabel* dayLabel_;
    QTableWidget* table_;
    QLabel* summary_;
    QPushButton* run_;
    QCheckBox* mail_;
    std::vector<Dunning::Proposal> proposals_;
};
