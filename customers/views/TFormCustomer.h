#pragma once

#include "core/Registries.h"
#include "gui/TChildFormBase.h"
#include "output/Envelope.h"

#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QPrinter;
class QTabWidget;
class QToolButton;
class TCompanies;
class TCustomer;
class TFieldBinder;
class TFrameEfforts;
class TFrameInvoices;

// One customer in a child window: its master data, its journal, and the pages its efforts,
// invoices and envelopes will fill. A new customer gets its identifier at once, so every page
// refers to it before the first save.
class TFormCustomer : public TChildFormBase,
                      public IObservationReceiverRestated<TCustomer>,
                      public IObservationReceiverSaved<TCompanies> {
    Q_OBJECT

public:
    enum Page { PageMasterData, PageEffortsInvoices, PagePrint, PageJournal, PageOffers };
    enum EnvelopePage { PageEnvelopeC5, PageEnvelopeDL };

    // An empty identifier makes a new customer named initialName (the default name when empty).
    TFormCustomer(const QString& customerId, const QString& initialName, QWidget* parent = nullptr);
    ~TFormCustomer() override;

    // The window, or null when the customer could not be opened (the user has been told why).
    static TFormCustomer* Open(const QString& customerId, const QString& initialName);

    TCustomer& Customer() const { return *customer_; }
    QString CustomerId() const;
    QTabWidget* Tabs() const { return tabs_; }
    // The customer's effort list, made when its page is first shown.
    TFrameEfforts* Efforts() const { return efforts_; }
    // The customer's invoice list, made with the effort list.
    TFrameInvoices* Invoices() const { return invoices_; }
    QAction* ActionDelete() const { return actionDelete_; }
    QAction* ActionDeleteAsking() const { return actionDeleteAsking_; }
    QAction* ActionSave() const { return actionSave_; }
    QAction* ActionAdd() const { return actionAdd_; }
    QAction* ActionPrint() const { return actionPrint_; }
    QAction* ActionExportPdf() const { return actionExportPdf_; }
    // The sender's company on the print page (the shared company list).
    QComboBox* CompanyBox() const { return company_; }
    // The two envelope pages of the print page, each with its preview.
    QTabWidget* Envelopes() const { return envelopes_; }
    QPrintPreviewWidget* Preview(EnvelopePage page) const { return envelopePages_[page].preview; }
    // The envelope of the selected envelope page.
    EnvelopeFormat SelectedEnvelope() const;
    // What the envelope shows now: the current company and this customer as edited.
    EnvelopeTexts CurrentEnvelopeTexts() const;

    void Save() override;
    void AddNew() override;
    void ModifiedChanged(bool) override {}
    void Restated(TCustomer* sender) override;
    // A changed company address shows on the envelope at once.
    void Saved(TCompanies* sender) override;
    // Closes without the question to save: the customer is going away.
    void CloseWithoutQuestion();
    QSize sizeHint() const override { return {960, 680}; }

protected:
    void QueryClose(bool& canClose) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMasterData(QWidget* page);
    void PageShown(int index);
    // Alt+Del (asking false) and Ctrl+Del on the current row of the focused list.
    void DeleteInFocusedList(bool asking);
    void AskDefaultCountry();
    void CreatePrintPage(QWidget* page);
    void FillCompanyBox();
    void PresetCompanyBox();
    void ShowEnvelope();
    void PrintEnvelope();
    void ExportEnvelopePdf();
    void UpdateCaption();
    void Retranslate();

    TCustomer* customer_;
    TFieldBinder* binder_ = nullptr;
    QTabWidget* tabs_;
    QWidget* offersPage_ = nullptr;
    QWidget* journalPage_ = nullptr;
    TFrameEfforts* efforts_ = nullptr;
    TFrameInvoices* invoices_ = nullptr;
    QList<QLabel*> captions_;
    struct EnvelopeView {
        EnvelopeFormat format;
        QPrinter* printer = nullptr;
        QPrintPreviewWidget* preview = nullptr;
    };
    EnvelopeView envelopePages_[2] = {{EnvelopeFormat::C5}, {EnvelopeFormat::DL}};
    QTabWidget* envelopes_ = nullptr;
    QComboBox* company_ = nullptr;
    QLineEdit* acronym_ = nullptr;
    QComboBox* country_ = nullptr;
    QToolButton* defaultCountry_ = nullptr;
    QComboBox* costcenter_ = nullptr;
    QLabel* customerId_;
    QAction* actionSave_;
    QAction* actionAdd_;
    QAction* actionDelete_;
    QAction* actionDeleteAsking_;
    QAction* actionPrint_;
    QAction* actionExportPdf_;
    bool closeWithoutQuestion_ = false;
};
