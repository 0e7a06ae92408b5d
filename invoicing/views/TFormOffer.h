#pragma once

#include "gui/TChildFormBase.h"
#include "invoicing/Offers.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// Asks for one offer line: name, description, quantity, unit, price (net or gross) and tax rate.
class TDialogOfferLine : public QDialog {
    Q_OBJECT

public:
    explicit TDialogOfferLine(QWidget* parent = nullptr);
    // The line as entered; false when cancelled.
    static bool Ask(QWidget* parent, Offers::Line* line);
    Offers::Line Line() const;
    // For tests and pickers: the dialog filled from a line.
    void Fill(const Offers::Line& line);

private:
    QLineEdit* name_;
    QPlainTextEdit* description_;
    QDoubleSpinBox* quantity_;
    QComboBox* unit_;
    QDoubleSpinBox* price_;
    QRadioButton* net_;
    QRadioButton* gross_;
    QComboBox* tax_;
    QString articleId_;
};

// One offer: its customer, name, date, validity, header and footer texts and lines while it is a
// draft; issued, everything stays as issued and the window offers the PDF, accepting into an
// invoice and declining.
class TFormOffer : public TChildFormBase {
    Q_OBJECT

public:
    // An empty offer id starts a new offer for the customer (which may be empty); it is written
    // once it is saved or gets its first line.
    TFormOffer(const QString& offerId, const QString& customerId, QWidget* parent = nullptr);

    QString OfferId() const { return offerId_; }
    void Save() override;
    void AddNew() override;
    void ModifiedChanged(bool modified) override;
    QSize sizeHint() const override { return {980, 680}; }

    // The actions, also for tests.
    bool SaveOffer();
    bool AddLine(const Offers::Line& line);
    void RemoveCurrentLine();
    void Issue();
    void Accept();
    void Decline();
    void ExportPdf();
    // The issued offer's PDF by e-mail, in the mail dialog (recipient, subject and text editable).
    void SendMail();

    QComboBox* CustomerBox() const { return customer_; }
    QLineEdit* NameEdit() const { return name_; }
    QTableWidget* LinesGrid() const { return lines_; }
    QLabel* StateLabel() const { return state_; }

protected:
    void QueryClose(bool& canClose) override;
    void changeEvent(QEvent* event) override;

private:
    void Load();
    void Retranslate();
    void FillChoices();
    void UpdateState();
    void SetModified(bool modified);
    void UpdateTitle();
    // Writes a new offer once it has a customer; false (with the reason shown) when it cannot.
    bool EnsureStored();

    QString offerId_, customerId_;
    Offers::Offer offer_;
    bool modified_ = false;
    bool loading_ = false;
    QComboBox* customer_;
    QLineEdit* name_;
    QDateEdit* date_;
    QDateEdit* validUntil_;
    QLabel* number_;
    QLabel* state_;
    QPlainTextEdit* header_;
    QPlainTextEdit* footer_;
    QTableWidget* lines_;
    QLabel* sums_;
    QPushButton* addLine_;
    QPushButton* removeLine_;
    QPushButton* save_;
    QPushButton* issue_;
    QPushButton* pdf_;
    QPushButton* mail_;
    QPushButton* accept_;
    QPushButton* decline_;
    QList<QLabel*> labels_;
};
