#pragma once

#include "core/Registries.h"
#include "gui/TChildFormBase.h"

#include <QList>

class QAction;
class QCheckBox;
class QComboBox;
class TSkontoEdit;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TEInvoiceMenu;
class QToolButton;
class TFieldBinder;
class TFrameEfforts;
class TFrameInvoicePrintout;
class TInvoice;

// One invoice in a child window: its data and dates, its efforts, its printout and its journal.
// A concluded invoice keeps what its number stands for: recipient, cost centre, terms, dates and
// efforts are locked; payment and print dates still change.
class TFormInvoice : public TChildFormBase,
                     public IObservationReceiverChanged<TInvoice>,
                     public IObservationReceiverSaved<TInvoice>,
                     public IObservationReceiverSaved<TEfforts>,
                     public IObservationReceiverSaved<TEffort>,
                     public IObservationReceiverSaved<TEffortOrphans>,
                     public IObservationReceiverChanged<TJournal> {
    Q_OBJECT

public:
    enum Page { PageData, PageEfforts, PagePrint, PageJournal, PagePayments };

    // An empty invoice identifier makes a new invoice for the customer (which may be empty).
    TFormInvoice(const QString& customerId, const QString& invoiceId, QWidget* parent = nullptr);
    ~TFormInvoice() override;

    // The window, or null when the invoice could not be opened (the user has been told why).
    static TFormInvoice* Open(const QString& customerId, const QString& invoiceId);

    TInvoice& Invoice() const { return *invoice_; }
    QString InvoiceId() const;
    QTabWidget* Tabs() const { return tabs_; }
    // The invoice's effort list, made when its page is first shown.
    TFrameEfforts* Efforts() const { return efforts_; }
    // The printout tabs, one per document, made when the print page is first shown with a customer.
    QTabWidget* PrintTabs() const { return printTabs_; }
    TFrameInvoicePrintout* CurrentPrintout() const;
    QAction* ActionSave() const { return actionSave_; }
    QAction* ActionConclude() const { return actionConclude_; }
    QAction* ActionAnnulate() const { return actionAnnulate_; }
    QAction* ActionPayment() const { return actionPayment_; }
    // "Per E-Mail senden …": the dialog for the issued invoice's mail.
    QAction* ActionMail() const { return actionMail_; }
    QAction* ActionManualNumber() const { return actionManualNumber_; }
    QAction* ActionResetManualNumber() const { return actionResetManual_; }
    QAction* ActionRecurring() const { return actionRecurring_; }
    QCheckBox* SettledBox() const { return settled_; }
    QLineEdit* NumberEdit() const { return number_; }
    QLabel* AnnulledHint() const { return annulledHint_; }
    // The number of efforts on the invoice and of its journal entries, as the tab captions show.
    int EffortCount() const;
    int JournalCount() const;

    void Save() override;
    void AddNew() override;
    void ModifiedChanged(bool) override {}
    void RefreshPrintout() override;
    // The user clicked the settled box into this state.
    void SettledClicked(bool checked);
    // Closes without the question to save: the invoice is going away.
    void CloseWithoutQuestion();

    void Changed(TInvoice* sender) override;
    void Changed(TJournal*) override { UpdateCounts(); }
    void Saved(TInvoice* sender) override;
    void Saved(TEfforts*) override { UpdateCounts(); }
    void Saved(TEffort*) override { UpdateCounts(); }
    void Saved(TEffortOrphans*) override { UpdateCounts(); }
    QSize sizeHint() const override { return {900, 640}; }

protected:
    void QueryClose(bool& canClose) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    void CreateDataPage(QWidget* page);
    void PageChanged(int index);
    void ToggleManualNumber();
    void ResetManualNumber();
    void ChooseRecipient(int index);
    void Refresh();
    void UpdateCounts();
    void Retranslate();
    bool SaveIfNew();
    void ShowPrintouts();
    // The payments page: what the invoice asks for, what came in, each payment.
    void ShowPayments();
    void DeleteSelectedPayment();
    // A plan of invoices like this one, made from the invoice as stored.
    void MakeRecurring();
    void SendMail();

    TInvoice* invoice_;
    TFieldBinder* binder_ = nullptr;
    QTabWidget* tabs_;
    int lastPage_ = PageData;
    QList<QGroupBox*> groups_;
    QList<QLabel*> captions_;
    QLineEdit* acronym_ = nullptr;
    QLineEdit* number_ = nullptr;
    QComboBox* recipient_ = nullptr;
    QSpinBox* respite_ = nullptr;
    QComboBox* costcenter_ = nullptr;
    TSkontoEdit* skonto_ = nullptr;
    QComboBox* currency_ = nullptr;
    QComboBox* treatment_ = nullptr;
    QLineEdit* buyerReference_ = nullptr;
    QLineEdit* orderCode_ = nullptr;
    QCheckBox* settled_ = nullptr;
    QToolButton* concludeButton_ = nullptr;
    QLineEdit* created_ = nullptr;
    QDateEdit* date_ = nullptr;
    QCheckBox* divergent_ = nullptr;
    QLineEdit* period_ = nullptr;
    QToolButton* resetPrinted_ = nullptr;
    QToolButton* resetPayment_ = nullptr;
    QLabel* annulledHint_ = nullptr;
    QLabel* printPlaceholder_ = nullptr;
    QLabel* invoiceId_ = nullptr;
    TFrameEfforts* efforts_ = nullptr;
    QTabWidget* printTabs_ = nullptr;
    QAction* actionSave_;
    QAction* actionConclude_;
    QAction* actionAnnulate_;
    QAction* actionPayment_;
    QAction* actionMail_;
    QTableWidget* payments_ = nullptr;
    QLabel* balance_ = nullptr;
    QPushButton* deletePayment_ = nullptr;
    TEInvoiceMenu* eInvoiceMenu_ = nullptr;
    QAction* actionManualNumber_;
    QAction* actionResetManual_;
    QAction* actionRecurring_;
    QString storedNumber_;
    int effortCount_ = 0;
    int journalCount_ = 0;
    int paymentCount_ = 0;
    bool closeWithoutQuestion_ = false;
};
