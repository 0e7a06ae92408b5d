#pragma once

#include "gui/TChildFormBase.h"
#include "invoicing/BankStatements.h"

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

// "Kontoauszug importieren": a CAMT.053 file (or a CSV export with its column mapping) is read and
// each credit matched to an open invoice; the user confirms the matches (and picks the invoice of an
// ambiguous one), and the confirmed ones become payments.
class TFormBankImport : public TChildFormBase {
    Q_OBJECT

public:
    explicit TFormBankImport(QWidget* parent = nullptr);

    void Save() override {}
    void AddNew() override {}
    void ModifiedChanged(bool) override {}
    QSize sizeHint() const override { return {1150, 520}; }

    // Reads the file (asking for a CSV's mapping) and matches it; false after a message.
    bool Open(const QString& path, const QString& mapping = {});
    // Records the ticked matches; the number of payments recorded.
    int Apply();
    const std::vector<BankStatements::Match>& Matches() const { return matches_; }
    QTableWidget* Table() const { return table_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();
    void Fill();
    void UpdateSummary();
    bool Ticked(int row) const;

    QPushButton* choose_;
    QPushButton* apply_;
    QLabel* file_;
    QTableWidget* table_;
    QLabel* summary_;
    std::vector<BankStatements::Match> matches_;
};
