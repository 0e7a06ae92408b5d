#include "customers/views/TFormCustomer.h"

#include "core/IPrompt.h"
#include "customers/TCompanies.h"
#include "customers/TCountries.h"
#include "customers/TCustomer.h"
#include "customers/TCustomers.h"
#include "data/grid/TDBGridOlvesk.h"
#include "database/Columns.h"
#include "efforts/TEfforts.h"
#include "efforts/views/TFrameEfforts.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"
#include "gui/TSkontoEdit.h"
#include "invoicing/TCostcenters.h"
#include "invoicing/TInvoices.h"
#include "invoicing/views/TFormOffers.h"
#include "invoicing/views/TFrameInvoices.h"
#include "journal/views/TFrameJournals.h"
#include "mail/InvoiceMail.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
enum class Control { Text, Country, Active, Skonto, Costcenter, Memo, MailFormat };

// The master data, top to bottom.
const struct {
    const char* caption;
    const char* field;
    Control control;
} MasterData[] = {
    {QT_TRANSLATE_NOOP("TFormCustomer", "Anrede"), "CUSTOMER_SALUTATION", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Bezeichnung"), "CUSTOMER_ACRONYM", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Kontaktperson, Ansprechpartner"), "CUSTOMER_CONTACT", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Adresszusatz (c/o, z.Hdn.,...)"), "CUSTOMER_ADDRESS", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Straße"), "CUSTOMER_STREET", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "PLZ"), "CUSTOMER_ZIPCODE", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Ort"), "CUSTOMER_CITY", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Land"), "COUNTRY_CODEISO2", Control::Country},
    {QT_TRANSLATE_NOOP("TFormCustomer", "UID"), "CUSTOMER_UID", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Leitweg-ID / Referenz des Kunden"), "CUSTOMER_BUYER_REFERENCE", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "E-Mail"), "CUSTOMER_EMAIL", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "E-Mail für Rechnungen"), "CUSTOMER_EINVOICE_EMAIL", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Rechnungsformat per E-Mail"), "CUSTOMER_EINVOICE_FORMAT", Control::MailFormat},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Telefon"), "CUSTOMER_PHONE", Control::Text},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Verbraucher (kein Unternehmen)"), "CUSTOMER_IS_CONSUMER", Control::Active},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Skonto"), "CUSTOMER_DISCOUNT_DAYS", Control::Skonto},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Aktiv"), "CUSTOMER_ACTIVE", Control::Active},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Kostenstelle"), "COSTCENTER_ID", Control::Costcenter},
    {QT_TRANSLATE_NOOP("TFormCustomer", "Beschreibung, Freitext (ist auf Rechnung nicht sichtbar)"),
     "CUSTOMER_DESCRIPTION", Control::Memo},
};

constexpr int IconMasterData = 10;
constexpr int IconEffortsInvoices = 33;
constexpr int IconJournal = 102;
constexpr int IconAdd = 11;
constexpr int IconDefaultCountry = 840;
constexpr int IconEnvelope = 728;
constexpr int IconPrint = 728;
constexpr int IconPdf = 629;
} // namespace

TFormCustomer::TFormCustomer(const QString& customerId, const QString& initialName, QWidget* parent)
    : TChildFormBase(parent)
    , customer_(new TCustomer(this, customerId, initialName)) {
    setObjectName(QStringLiteral("FormCustomer"));
    TIcons& icons = TIcons::GetInstance();

    actionSave_ = MakeAction("ActionSave", icons.ActiveImages(TIcons::Save), QKeySequence(Qt::CTRL | Qt::Key_S));
    actionAdd_ = MakeAction("ActionAdd", icons.ActiveImages(IconAdd), QKeySequence(Qt::CTRL | Qt::Key_N));
    actionDelete_ =
        MakeAction("ActionDelete", icons.ActiveImages(TIcons::Delete), QKeySequence(Qt::ALT | Qt::Key_Delete));
    actionDeleteAsking_ =
        MakeAction("ActionDeleteAsking", icons.ActiveImages(TIcons::Delete), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    // They remove the current effort or invoice of the focused list, while its page is shown.
    actionDelete_->setEnabled(false);
    actionDeleteAsking_->setEnabled(false);
    connect(actionDelete_, &QAction::triggered, this, [this] { DeleteInFocusedList(false); });
    connect(actionDeleteAsking_, &QAction::triggered, this, [this] { DeleteInFocusedList(true); });
    connect(actionSave_, &QAction::triggered, this, &TFormCustomer::Save);
    connect(actionAdd_, &QAction::triggered, this, &TFormCustomer::AddNew);
    actionPrint_ = MakeAction("ActionPrint", icons.ActiveImages(IconPrint), QKeySequence(Qt::CTRL | Qt::Key_P));
    actionExportPdf_ = MakeAction("ActionExportPdf", icons.ActiveImages(IconPdf), QKeySequence());
    connect(actionPrint_, &QAction::triggered, this, &TFormCustomer::PrintEnvelope);
    connect(actionExportPdf_, &QAction::triggered, this, &TFormCustomer::ExportEnvelopePdf);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addActions({actionSave_, actionAdd_});
    ContentLayout()->addWidget(toolBar);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl"));
    auto* masterData = new QWidget;
    masterData->setObjectName(QStringLiteral("TabSheetMasterData"));
    auto* effortsInvoices = new QWidget;
    effortsInvoices->setObjectName(QStringLiteral("TabSheetEffortsInvoices"));
    auto* print = new QWidget;
    print->setObjectName(QStringLiteral("TabSheetPrint"));
    journalPage_ = new QWidget;
    journalPage_->setObjectName(QStringLiteral("TabSheetJournal"));
    tabs_->addTab(masterData, icons.ActiveImages(IconMasterData), QString());
    tabs_->addTab(effortsInvoices, icons.ActiveImages(IconEffortsInvoices), QString());
    tabs_->addTab(print, icons.ActiveImages(IconEnvelope), QString());
    tabs_->addTab(journalPage_, icons.ActiveImages(IconJournal), QString());
    offersPage_ = new QWidget;
    offersPage_->setObjectName(QStringLiteral("TabSheetOffers"));
    tabs_->addTab(offersPage_, icons.ActiveImages(IconEffortsInvoices), QString());
    ContentLayout()->addWidget(tabs_, 1);
    // The effort list and the invoice list share their page once it is first shown.
    new QVBoxLayout(effortsInvoices);
    CreateMasterData(masterData);
    CreatePrintPage(print);
    connect(tabs_, &QTabWidget::currentChanged, this, &TFormCustomer::PageShown);

    customerId_ = new QLabel(StatusBar());
    customerId_->setObjectName(QStringLiteral("LabelCustomerId"));
    customerId_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    customerId_->installEventFilter(this);
    StatusBar()->addWidget(customerId_);

    // A new customer has no efforts or invoices before it is saved.
    if (customer_->NewRecordPending) {
        tabs_->setTabVisible(PageEffortsInvoices, false);
        tabs_->setTabVisible(PageOffers, false);
    }
    GetRegistry<CustomerRestatedObserver>().Add(this);
    GetRegistry<CompanySavedObserver>().Add(this);
    // The caption names the customer as it is typed, not as it was when the first change came.
    RowSet& rows = customer_->ClientDataSet();
    connect(&rows, &RowSet::DataChanged, this,
            [this, name = rows.FieldIndex(DATA_CUSTOMER::CUSTOMER_ACRONYM)](int field) {
                if (field == name)
                    UpdateCaption();
            });
    Retranslate();
    UpdateCaption();
}

TFormCustomer::~TFormCustomer() {
    GetRegistry<CompanySavedObserver>().Remove(this);
    GetRegistry<CustomerRestatedObserver>().Remove(this);
    // A preview draws on its printer to the last: it goes first, without showing the other
    // envelope as its page leaves.
    disconnect(envelopes_, nullptr, this, nullptr);
    for (EnvelopeView& view : envelopePages_) {
        delete view.preview;
        delete view.printer;
    }
}

TFormCustomer* TFormCustomer::Open(const QString& customerId, const QString& initialName) {
    auto* window = new TFormCustomer(customerId, initialName);
    const RowSet& rows = window->Customer().ClientDataSet();
    if (rows.IsActive() && (rows.GetState() == RowSet::State::Insert || !window->Customer().IsEmpty()))
        return window;
    delete window;
    Prompt().Error(tr("Der Kunde [ID: %1] ist nicht vorhanden.").arg(customerId));
    return nullptr;
}

QString TFormCustomer::CustomerId() const {
    return customer_->CustomerId();
}

void TFormCustomer::CreateMasterData(QWidget* page) {
    auto* form = new QFormLayout(page);
    binder_ = new TFieldBinder(customer_->ClientDataSet(), this);
    for (const auto& row : MasterData) {
        const QString field = QString::fromLatin1(row.field);
        auto* caption = new QLabel(page);
        captions_ << caption;
        QWidget* control = nullptr;
        switch (row.control) {
        case Control::Text: {
            auto* edit = new QLineEdit(page);
            edit->setObjectName(QStringLiteral("Edit_") + field);
            binder_->Bind(edit, field);
            if (field == DATA_CUSTOMER::CUSTOMER_ACRONYM)
                acronym_ = edit;
            control = edit;
            break;
        }
        case Control::Country: {
            country_ = new QComboBox(page);
            country_->setObjectName(QStringLiteral("Combo_") + field);
            // By name as people sort, the user's own country first.
            binder_->Bind(country_, field, TCountries::GetInstance(), SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM,
                          SYSTEM_COUNTRY::COUNTRY_CODEISO2, {true, TCountries::GetInstance().GetDefaultCountryCode()});
            defaultCountry_ = new QToolButton(page);
            defaultCountry_->setObjectName(QStringLiteral("ButtonDefaultCountry"));
            defaultCountry_->setIcon(TIcons::GetInstance().ActiveImages(IconDefaultCountry));
            connect(defaultCountry_, &QToolButton::clicked, this, &TFormCustomer::AskDefaultCountry);
            auto* line = new QWidget(page);
            auto* layout = new QHBoxLayout(line);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(country_, 1);
            layout->addWidget(defaultCountry_);
            control = line;
            break;
        }
        case Control::Active: {
            auto* box = new QCheckBox(page);
            box->setObjectName(QStringLiteral("Check_") + field);
            binder_->Bind(box, field);
            control = box;
            break;
        }
        case Control::Skonto: {
            auto* skonto = new TSkontoEdit(page);
            skonto->setObjectName(QStringLiteral("Skonto_") + field);
            binder_->Bind(skonto, DATA_CUSTOMER::CUSTOMER_DISCOUNT_PERCENT, field);
            control = skonto;
            break;
        }
        case Control::Costcenter:
            costcenter_ = new QComboBox(page);
            costcenter_->setObjectName(QStringLiteral("Combo_") + field);
            binder_->Bind(costcenter_, field, *new TCostcenters(this), USER_COSTCENTER::COSTCENTER_ACRONYM,
                          USER_COSTCENTER::COSTCENTER_ID);
            control = costcenter_;
            break;
        case Control::MailFormat: {
            auto* format = new QComboBox(page);
            format->setObjectName(QStringLiteral("Combo_") + field);
            std::vector<std::pair<QString, QString>> entries;
            for (const QString& name : InvoiceMail::FormatNames()) {
                InvoiceMail::Format chosen;
                InvoiceMail::ParseFormat(name, &chosen);
                entries.emplace_back(InvoiceMail::FormatCaption(chosen), name);
            }
            // An empty column means PDF.
            binder_->Bind(format, field, entries, InvoiceMail::FormatName(InvoiceMail::Format::Pdf));
            control = format;
            break;
        }
        case Control::Memo: {
            auto* memo = new QPlainTextEdit(page);
            memo->setObjectName(QStringLiteral("Memo_") + field);
            memo->setLineWrapMode(QPlainTextEdit::NoWrap);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            binder_->Bind(memo, field);
            control = memo;
            break;
        }
        }
        caption->setBuddy(control);
        form->addRow(caption, control);
    }
    binder_->Refresh();
}

void TFormCustomer::Retranslate() {
    for (int i = 0; i < captions_.size(); ++i)
        captions_[i]->setText(tr(MasterData[i].caption));
    // The fields whose meaning is legal say so.
    if (auto* uid = findChild<QLineEdit*>(QStringLiteral("Edit_CUSTOMER_UID")))
        uid->setToolTip(tr("Die Umsatzsteuer-Identifikationsnummer (UID) des Kunden, z. B. ATU12345678 oder "
                           "DE123456789. Nötig für innergemeinschaftliche Lieferungen und Reverse Charge; sie wird "
                           "auf der Rechnung gedruckt."));
    if (auto* skonto = findChild<TSkontoEdit*>(QStringLiteral("Skonto_CUSTOMER_DISCOUNT_DAYS")))
        skonto->SetDefaultHint(tr("Ohne eigene Angabe gilt das Skonto der Einstellungen (Seite „Mahnwesen“)."));
    if (auto* address = findChild<QLineEdit*>(QStringLiteral("Edit_CUSTOMER_EINVOICE_EMAIL")))
        address->setToolTip(tr("Wohin Rechnungen per E-Mail gehen (z. B. die Adresse der Buchhaltung); leer: die "
                               "E-Mail-Adresse oben."));
    if (auto* format = findChild<QComboBox*>(QStringLiteral("Combo_CUSTOMER_EINVOICE_FORMAT"))) {
        format->setToolTip(tr("In welcher Form Rechnungen per E-Mail gehen: PDF, ZUGFeRD-PDF (mit eingebetteter "
                              "E-Rechnung) oder XRechnung als XML (CII oder UBL)."));
        for (int i = 0; i < format->count(); ++i) {
            InvoiceMail::Format chosen;
            if (InvoiceMail::ParseFormat(format->itemData(i).toString(), &chosen))
                format->setItemText(i, InvoiceMail::FormatCaption(chosen));
        }
    }
    if (auto* reference = findChild<QLineEdit*>(QStringLiteral("Edit_CUSTOMER_BUYER_REFERENCE")))
        reference->setToolTip(tr("Die Leitweg-ID eines öffentlichen Auftraggebers (z. B. 04011000-1234512345-06, ihre "
                                 "Prüfziffern werden geprüft) oder eine andere Referenz, die auf jeder Rechnung an "
                                 "diesen Kunden stehen soll."));
    tabs_->setTabText(PageMasterData, tr("Stammdaten"));
    tabs_->setTabText(PageEffortsInvoices, tr("Leistungen && Rechnungen"));
    tabs_->setTabText(PagePrint, tr("Druck"));
    tabs_->setTabText(PageJournal, tr("Journal"));
    tabs_->setTabText(PageOffers, tr("Angebote"));
    envelopes_->setTabText(PageEnvelopeC5, tr("Kuvert C5"));
    envelopes_->setTabText(PageEnvelopeDL, tr("Kuvert DIN Lang"));
    actionPrint_->setText(tr("&Drucken"));
    actionExportPdf_->setText(QString());
    actionExportPdf_->setToolTip(tr("Als PDF exportieren"));
    defaultCountry_->setToolTip(tr("Als Standardland festlegen"));
    actionSave_->setText(tr("&Speichern"));
    actionAdd_->setText(tr("&Hinzufügen"));
    actionDelete_->setText(tr("&Entfernen"));
    actionDeleteAsking_->setText(tr("E&ntfernen"));
    actionDelete_->setToolTip(tr("Markierte Leistung ohne Rückfrage oder Rechnung mit Rückfrage löschen"));
    actionDeleteAsking_->setToolTip(tr("Markierte Leistung mit Rückfrage oder Rechnung ohne Rückfrage löschen"));
    customerId_->setToolTip(tr("Doppelklick kopiert die Kundennummer"));
}

void TFormCustomer::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        UpdateCaption();
    }
    TChildFormBase::changeEvent(event);
}

void TFormCustomer::showEvent(QShowEvent* event) {
    TChildFormBase::showEvent(event);
    if (Shown)
        return;
    // A new customer starts with its name; an existing one with its efforts.
    if (customer_->NewRecordPending) {
        tabs_->setCurrentIndex(PageMasterData);
        tabs_->setTabVisible(PageEffortsInvoices, false);
        tabs_->setTabVisible(PageOffers, false);
        acronym_->setFocus();
        acronym_->selectAll(); // typing replaces the default name
    } else {
        tabs_->setCurrentIndex(PageEffortsInvoices);
    }
    PresetCompanyBox();
    UpdateCaption();
    Shown = true;
}

void TFormCustomer::UpdateCaption() {
    RowSet& rows = customer_->ClientDataSet();
    setWindowTitle(tr("Kunde: %1%2")
                       .arg(rows.AsString(DATA_CUSTOMER::CUSTOMER_ACRONYM),
                            customer_->HasChanges() ? QStringLiteral("*") : QString()));
    customerId_->setText(rows.AsString(DATA_CUSTOMER::CUSTOMER_ID));
    emit SaveEnabled(customer_->CanSave());
}

void TFormCustomer::Restated(TCustomer*) {
    UpdateCaption();
}

void TFormCustomer::Save() {
    if (customer_->ExecuteSave()) {
        tabs_->setTabVisible(PageEffortsInvoices, true);
        tabs_->setTabVisible(PageOffers, true);
        if (invoices_)
            invoices_->Invoices().ApplyFilter();
    }
    UpdateCaption();
}

void TFormCustomer::AddNew() {
    if (tabs_->currentIndex() == PageMasterData && TCustomers::WindowHooks().openNew)
        TCustomers::WindowHooks().openNew(QString());
    if (tabs_->currentIndex() != PageEffortsInvoices)
        return;
    if (efforts_ && efforts_->isAncestorOf(QApplication::focusWidget()))
        efforts_->Efforts().ActionAdd()->trigger();
    else if (invoices_ && invoices_->isAncestorOf(QApplication::focusWidget()))
        invoices_->Invoices().ActionAdd()->trigger();
}

void TFormCustomer::DeleteInFocusedList(bool asking) {
    QWidget* focus = QApplication::focusWidget();
    if (tabs_->currentIndex() != PageEffortsInvoices)
        return;
    if (efforts_ && efforts_->isAncestorOf(focus)) {
        TEfforts& efforts = efforts_->Efforts();
        if (efforts.IsEmpty() || !efforts.ActionDelete()->isEnabled())
            return;
        efforts.DeleteEffort(efforts.ClientDataSet().AsString(DATA_EFFORT::EFFORT_ID), asking);
    } else if (invoices_ && invoices_->isAncestorOf(focus)) {
        // Here the quiet key asks and the other does not, the other way round from the efforts.
        TInvoices& invoices = invoices_->Invoices();
        if (!invoices.IsEmpty() && invoices.ActionDelete()->isEnabled())
            invoices.DeleteInvoice(!asking);
    }
}

void TFormCustomer::PageShown(int index) {
    const bool listsShown = index == PageEffortsInvoices;
    actionDelete_->setEnabled(listsShown);
    actionDeleteAsking_->setEnabled(listsShown);
    if (listsShown && !efforts_) {
        QWidget* page = tabs_->widget(PageEffortsInvoices);
        auto* splitter = new QSplitter(Qt::Vertical, page);
        splitter->setObjectName(QStringLiteral("SplitterEffortsInvoices"));
        splitter->setChildrenCollapsible(false);
        page->layout()->addWidget(splitter);
        efforts_ = new TFrameEfforts(splitter, QString(), CustomerId());
        invoices_ = new TFrameInvoices(splitter, CustomerId());
        splitter->addWidget(efforts_);
        splitter->addWidget(invoices_);
        efforts_->Attach();
        invoices_->Attach();
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(1, 1);
        efforts_->Grid()->setFocus();
        return;
    }
    if (listsShown && efforts_)
        efforts_->Grid()->setFocus();
    if (index == PagePrint)
        ShowEnvelope();
    if (index == PageOffers && !offersPage_->layout()) {
        auto* layout = new QVBoxLayout(offersPage_);
        layout->addWidget(new TFrameOffers(offersPage_, CustomerId()));
        return;
    }
    if (index != PageJournal || journalPage_->layout())
        return;
    auto* journal = new TFrameJournals(journalPage_, {}, CustomerId());
    journal->Attach();
}

void TFormCustomer::AskDefaultCountry() {
    if (Prompt().Ask(tr("Möchten Sie das gewählte Land als Standard festlegen?")) != IPrompt::Answer::Yes)
        return;
    TCountries::GetInstance().SetDefaultCountry(country_->currentData().toString());
}

void TFormCustomer::QueryClose(bool& canClose) {
    if (!closeWithoutQuestion_)
        QueryCloseDataset(customer_->ClientDataSet(), canClose);
}

void TFormCustomer::CloseWithoutQuestion() {
    closeWithoutQuestion_ = true;
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->close();
    else
        close();
}

bool TFormCustomer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == customerId_ && event->type() == QEvent::MouseButtonDblClick) {
        QApplication::clipboard()->setText(customerId_->text());
        return true;
    }
    return TChildFormBase::eventFilter(watched, event);
}

void TFormCustomer::CreatePrintPage(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    auto* toolBar = new QToolBar(page);
    toolBar->setObjectName(QStringLiteral("ToolBarPrint"));
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addAction(actionPrint_);
    toolBar->addAction(actionExportPdf_);
    company_ = new QComboBox(toolBar);
    company_->setObjectName(QStringLiteral("ComboCompany"));
    company_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    toolBar->addWidget(company_);
    layout->addWidget(toolBar);
    FillCompanyBox();
    // The box moves the shared list, whose current company is the sender.
    connect(company_, &QComboBox::activated, this, [this](int index) {
        TCompanies::GetInstance().ClientDataSet().Locate(USER_COMPANY::COMPANY_ID, company_->itemData(index));
        ShowEnvelope();
    });

    envelopes_ = new QTabWidget(page);
    envelopes_->setObjectName(QStringLiteral("PageControlEnvelopes"));
    for (EnvelopeView& view : envelopePages_) {
        view.printer = new QPrinter(QPrinter::HighResolution);
        view.printer->setPageLayout(EnvelopePageLayout(view.format));
        view.printer->setDocName(QStringLiteral("Envelope"));
        view.preview = new QPrintPreviewWidget(view.printer, envelopes_);
        view.preview->setObjectName(view.format == EnvelopeFormat::C5 ? QStringLiteral("PreviewEnvelopeC5")
                                                                      : QStringLiteral("PreviewEnvelopeDL"));
        view.preview->fitInView();
        const EnvelopeFormat format = view.format;
        connect(view.preview, &QPrintPreviewWidget::paintRequested, this, [this, format](QPrinter* printer) {
            QPainter painter(printer);
            DrawEnvelope(painter, format, CurrentEnvelopeTexts());
        });
        envelopes_->addTab(view.preview, QString());
    }
    envelopes_->setCurrentIndex(PageEnvelopeDL);
    connect(envelopes_, &QTabWidget::currentChanged, this, &TFormCustomer::ShowEnvelope);
    layout->addWidget(envelopes_, 1);
}

void TFormCustomer::FillCompanyBox() {
    const QVariant chosen = company_->currentData();
    company_->clear();
    const RowSet& rows = TCompanies::GetInstance().ClientDataSet();
    if (rows.IsActive()) {
        const int id = rows.FieldIndex(USER_COMPANY::COMPANY_ID);
        const int name = rows.FieldIndex(USER_COMPANY::COMPANY_ACRONYM);
        for (int i = 0; i < rows.RecordCount(); ++i)
            company_->addItem(rows.ValueAt(i, name).toString(), rows.ValueAt(i, id));
    }
    company_->setCurrentIndex(company_->findData(chosen));
}

void TFormCustomer::PresetCompanyBox() {
    const RowSet& rows = TCompanies::GetInstance().ClientDataSet();
    if (rows.IsActive() && rows.HasCurrentRow())
        company_->setCurrentIndex(company_->findData(rows.Value(USER_COMPANY::COMPANY_ID)));
}

EnvelopeFormat TFormCustomer::SelectedEnvelope() const {
    return envelopes_->currentIndex() == PageEnvelopeDL ? EnvelopeFormat::DL : EnvelopeFormat::C5;
}

EnvelopeTexts TFormCustomer::CurrentEnvelopeTexts() const {
    return {CompanySender(), customer_->ClientDataSet().AsString(QStringLiteral("CUSTOMER_ADDRESSPRINTABLE"))};
}

void TFormCustomer::ShowEnvelope() {
    envelopePages_[SelectedEnvelope() == EnvelopeFormat::DL ? PageEnvelopeDL : PageEnvelopeC5].preview->updatePreview();
}

void TFormCustomer::Saved(TCompanies*) {
    FillCompanyBox();
    if (Shown)
        ShowEnvelope();
}

void TFormCustomer::PrintEnvelope() {
    EnvelopeView& view = envelopePages_[SelectedEnvelope() == EnvelopeFormat::DL ? PageEnvelopeDL : PageEnvelopeC5];
    view.printer->setPageLayout(EnvelopePageLayout(view.format));
    QPrintDialog dialog(view.printer, this);
    if (dialog.exec() == QDialog::Accepted)
        view.preview->print();
    // The dialog may have sent the printer to a file or to other paper; the preview shows the
    // envelope again.
    view.printer->setOutputFileName(QString());
    view.printer->setPageLayout(EnvelopePageLayout(view.format));
    view.preview->updatePreview();
}

void TFormCustomer::ExportEnvelopePdf() {
    const QString proposal = EnvelopeFileName(customer_->ClientDataSet().AsString(DATA_CUSTOMER::CUSTOMER_ACRONYM));
    const QString path = Prompt().SaveFileName(tr("Als PDF exportieren"), proposal, tr("PDF-Dateien (*.pdf)"));
    if (!path.isEmpty()) {
        QString error;
        if (!WriteEnvelopePdf(path, SelectedEnvelope(), CurrentEnvelopeTexts(), &error))
            Prompt().Error(error);
    }
    ShowEnvelope();
}
