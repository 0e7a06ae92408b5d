#include "invoicing/views/TFormInvoice.h"

#include "core/Clock.h"
#include "core/IPrompt.h"
#include "customers/TCurrencies.h"
#include "customers/TCustomers.h"
#include "database/Columns.h"
#include "database/ScriptRunner.h"
#include "efforts/Effortbase.h"
#include "efforts/views/TFrameEfforts.h"
#include "efforts/views/TFrameEfforttemplates.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"
#include "gui/TSkontoEdit.h"
#include "invoicing/TCostcenters.h"
#include "invoicing/TInvoice.h"
#include "invoicing/TInvoices.h"
#include "invoicing/TMaster.h"
#include "invoicing/TPrintout.h"
#include "invoicing/TaxTreatment.h"
#include "invoicing/views/TDialogRecurring.h"
#include "invoicing/views/TEInvoiceMenu.h"
#include "journal/views/TFrameJournals.h"
#include "mail/views/TDialogMail.h"
#include "output/views/TFrameInvoicePrintout.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDragEnterEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int IconData = 765;
constexpr int IconEfforts = 74;
constexpr int IconPrint = TIcons::Print;
constexpr int IconJournal = 102;
constexpr int IconMail = 728;
constexpr int IconConclude = 343;
constexpr int IconAnnulate = 570;
constexpr int IconPayment = 568;

const QString Id = DATA_INVOICE::INVOICE_ID;
const QString Number = DATA_INVOICE::INVOICE_NUMBER;
const QString CustomerIdField = DATA_CUSTOMER::CUSTOMER_ID;
const QString DatePayment = DATA_INVOICE::INVOICE_DATEPAYMENT;
const QString DatePrinted = DATA_INVOICE::INVOICE_DATEPRINTED;
const QString SettledRequest = DATA_INVOICE::INVOICE_ISSETTLED;

const char* const GroupTitles[] = {QT_TRANSLATE_NOOP("TFormInvoice", "Rechnungsdaten"),
                                   QT_TRANSLATE_NOOP("TFormInvoice", "Journal")};

QDateTime StoredMoment(const QString& text) {
    QDateTime moment = QDateTime::fromString(text.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!moment.isValid())
        moment = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd")).startOfDay();
    return moment;
}
} // namespace

TFormInvoice::TFormInvoice(const QString& customerId, const QString& invoiceId, QWidget* parent)
    : TChildFormBase(parent)
    , invoice_(new TInvoice(this, customerId, invoiceId)) {
    setObjectName(QStringLiteral("FormInvoice"));
    setAcceptDrops(true);
    TIcons& icons = TIcons::GetInstance();
    actionSave_ = MakeAction("ActionSave", icons.ActiveImages(TIcons::Save), QKeySequence(Qt::CTRL | Qt::Key_S));
    actionConclude_ = MakeAction("ActionConclude", icons.ActiveImages(IconConclude), {});
    actionAnnulate_ = MakeAction("ActionAnnulate", icons.ActiveImages(IconAnnulate), {});
    actionPayment_ = MakeAction("ActionPayment", icons.ActiveImages(IconPayment), {});
    actionMail_ = MakeAction("ActionMail", icons.ActiveImages(IconMail), {});
    actionManualNumber_ = MakeAction("ActionManualNumber", {}, {});
    actionResetManual_ = MakeAction("ActionResetManualNumber", {}, {});
    actionRecurring_ = MakeAction("ActionRecurring", QIcon::fromTheme(QStringLiteral("view-refresh")), {});
    connect(actionSave_, &QAction::triggered, this, &TFormInvoice::Save);
    connect(actionConclude_, &QAction::triggered, this, [this] {
        invoice_->Conclude();
        RefreshPrintout();
        Refresh();
    });
    connect(actionAnnulate_, &QAction::triggered, this, [this] {
        const QString annulation = invoice_->Annulate();
        if (!annulation.isEmpty() && TInvoices::WindowHooks().show)
            TInvoices::WindowHooks().show(annulation, invoice_->CustomerId());
        Refresh();
    });
    connect(actionPayment_, &QAction::triggered, this, [this] {
        Payments::Payment payment;
        if (TInvoices::WindowHooks().askPayment && !TInvoices::WindowHooks().askPayment(InvoiceId(), &payment))
            return;
        invoice_->RecordPayment(payment);
        UpdateCounts();
        ShowPayments();
    });
    connect(actionMail_, &QAction::triggered, this, &TFormInvoice::SendMail);
    connect(actionManualNumber_, &QAction::triggered, this, &TFormInvoice::ToggleManualNumber);
    connect(actionResetManual_, &QAction::triggered, this, &TFormInvoice::ResetManualNumber);
    connect(actionRecurring_, &QAction::triggered, this, &TFormInvoice::MakeRecurring);

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addActions({actionSave_, actionConclude_, actionPayment_, actionAnnulate_});
    eInvoiceMenu_ = new TEInvoiceMenu(this, [this] { return InvoiceId(); });
    toolBar->addAction(eInvoiceMenu_->menuAction());
    // The button only offers a choice: a click anywhere on it opens the menu.
    if (auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(eInvoiceMenu_->menuAction())))
        button->setPopupMode(QToolButton::InstantPopup);
    toolBar->addAction(actionRecurring_);
    toolBar->addAction(actionMail_);
    ContentLayout()->addWidget(toolBar);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("PageControl"));
    const std::pair<const char*, int> pages[] = {{"TabSheetData", IconData},
                                                 {"TabSheetEfforts", IconEfforts},
                                                 {"TabSheetPrint", IconPrint},
                                                 {"TabSheetJournal", IconJournal},
                                                 {"TabSheetPayments", IconPayment}};
    for (const auto& [name, icon] : pages) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        tabs_->addTab(page, icons.ActiveImages(icon), QString());
    }
    ContentLayout()->addWidget(tabs_, 1);
    CreateDataPage(tabs_->widget(PageData));
    // Without a customer there is nothing to preview; the page says so until there is one.
    auto* printLayout = new QVBoxLayout(tabs_->widget(PagePrint));
    printLayout->setContentsMargins(0, 0, 0, 0);
    printPlaceholder_ = new QLabel(tabs_->widget(PagePrint));
    printPlaceholder_->setObjectName(QStringLiteral("LabelNoPreview"));
    printPlaceholder_->setAlignment(Qt::AlignCenter);
    printPlaceholder_->setEnabled(false);
    printLayout->addWidget(printPlaceholder_);
    connect(tabs_, &QTabWidget::currentChanged, this, &TFormInvoice::PageChanged);

    invoiceId_ = new QLabel(StatusBar());
    invoiceId_->setObjectName(QStringLiteral("LabelInvoiceId"));
    invoiceId_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    invoiceId_->installEventFilter(this);
    StatusBar()->addWidget(invoiceId_);

    RowSet& rows = invoice_->ClientDataSet();
    connect(&rows, &RowSet::DataChanged, this, &TFormInvoice::Refresh);
    connect(&rows, &RowSet::StateChanged, this, &TFormInvoice::Refresh);
    GetRegistry<InvoiceChangedObserver>().Add(this);
    GetRegistry<InvoiceSavedObserver>().Add(this);
    GetRegistry<EffortsSavedObserver>().Add(this);
    GetRegistry<EffortSavedObserver>().Add(this);
    GetRegistry<EffortOrphansSavedObserver>().Add(this);
    GetRegistry<JournalChangedObserver>().Add(this);
    Retranslate();
    UpdateCounts();
}

TFormInvoice::~TFormInvoice() {
    GetRegistry<InvoiceChangedObserver>().Remove(this);
    GetRegistry<InvoiceSavedObserver>().Remove(this);
    GetRegistry<EffortsSavedObserver>().Remove(this);
    GetRegistry<EffortSavedObserver>().Remove(this);
    GetRegistry<EffortOrphansSavedObserver>().Remove(this);
    GetRegistry<JournalChangedObserver>().Remove(this);
}

TFormInvoice* TFormInvoice::Open(const QString& customerId, const QString& invoiceId) {
    auto* window = new TFormInvoice(customerId, invoiceId);
    const RowSet& rows = window->Invoice().ClientDataSet();
    if (rows.IsActive() && (rows.GetState() == RowSet::State::Insert || !window->Invoice().IsEmpty()))
        return window;
    delete window;
    Prompt().Error(tr("Die Rechnung [ID: %1] ist nicht vorhanden.").arg(invoiceId));
    return nullptr;
}

QString TFormInvoice::InvoiceId() const {
    return invoice_->ClientDataSet().AsString(Id);
}

void TFormInvoice::CreateDataPage(QWidget* page) {
    binder_ = new TFieldBinder(invoice_->ClientDataSet(), this);
    auto* scroll = new QScrollArea(page);
    scroll->setObjectName(QStringLiteral("ScrollGroups"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(scroll);
    auto* content = new QWidget(scroll);
    auto* contentLayout = new QVBoxLayout(content);
    QList<QFormLayout*> forms;
    for (int i = 0; i < 2; ++i) {
        auto* group = new QGroupBox(content);
        group->setObjectName(QStringLiteral("Group%1").arg(i));
        groups_ << group;
        forms << new QFormLayout(group);
        contentLayout->addWidget(group);
    }
    scroll->setWidget(content);
    const auto row = [this](QFormLayout* form, const char* caption, QWidget* control) {
        auto* label = new QLabel(form->parentWidget());
        label->setProperty("source", QByteArray(caption));
        label->setBuddy(control);
        captions_ << label;
        form->addRow(label, control);
    };
    const auto line = [](QWidget* parent, QWidget* first, QWidget* second) {
        auto* widget = new QWidget(parent);
        auto* layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(first, 1);
        layout->addWidget(second);
        return widget;
    };

    QWidget* group = groups_[0];
    acronym_ = new QLineEdit(group);
    acronym_->setObjectName(QStringLiteral("Edit_INVOICE_ACRONYM"));
    binder_->Bind(acronym_, DATA_INVOICE::INVOICE_ACRONYM);
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Kurzbezeichnung"), acronym_);
    number_ = new QLineEdit(group);
    number_->setObjectName(QStringLiteral("Edit_INVOICE_NUMBER"));
    binder_->Bind(number_, Number);
    number_->setReadOnly(true);
    number_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(number_, &QLineEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addActions({actionConclude_, actionManualNumber_, actionResetManual_});
        menu.exec(number_->mapToGlobal(at));
    });
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Rechnungsnummer"), number_);
    recipient_ = new QComboBox(group);
    recipient_->setObjectName(QStringLiteral("Combo_CUSTOMER_ID"));
    {
        // Filled like a bound box; choosing is handled here, since a saved invoice takes its
        // efforts along to the new recipient.
        TCustomers& customers = TCustomers::GetInstance();
        customers.OpenData();
        RowSet cursor;
        cursor.CloneCursor(customers.ClientDataSet());
        for (bool more = cursor.First(); more; more = cursor.Next())
            recipient_->addItem(cursor.AsString(QStringLiteral("CUSTOMER_LONGNAME")), cursor.Value(CustomerIdField));
    }
    connect(recipient_, &QComboBox::activated, this, &TFormInvoice::ChooseRecipient);
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Rechnungsempfänger"), recipient_);
    respite_ = new QSpinBox(group);
    respite_->setObjectName(QStringLiteral("Spin_INVOICE_DESIREDRESPITE"));
    respite_->setRange(0, 3650);
    binder_->Bind(respite_, DATA_INVOICE::INVOICE_DESIREDRESPITE);
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Zahlungsziel (in Tagen)"), respite_);
    skonto_ = new TSkontoEdit(group);
    skonto_->setObjectName(QStringLiteral("Skonto_INVOICE_DISCOUNT_DAYS"));
    binder_->Bind(skonto_, DATA_INVOICE::INVOICE_DISCOUNT_PERCENT, DATA_INVOICE::INVOICE_DISCOUNT_DAYS);
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Skonto"), skonto_);
    costcenter_ = new QComboBox(group);
    costcenter_->setObjectName(QStringLiteral("Combo_COSTCENTER_ID"));
    binder_->Bind(costcenter_, USER_COSTCENTER::COSTCENTER_ID, invoice_->Costcenters(),
                  USER_COSTCENTER::COSTCENTER_ACRONYM, USER_COSTCENTER::COSTCENTER_ID);
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Kostenstelle"), costcenter_);
    currency_ = new QComboBox(group);
    currency_->setObjectName(QStringLiteral("Combo_CURRENCY_ID"));
    binder_->Bind(currency_, SYSTEM_CURRENCY::CURRENCY_ID, TCurrencies::GetInstance(),
                  SYSTEM_CURRENCY::CURRENCY_ACRONYM, SYSTEM_CURRENCY::CURRENCY_ID);
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Währung"), currency_);
    auto* notes = new QPlainTextEdit(group);
    notes->setObjectName(QStringLiteral("Memo_INVOICE_DESCRIPTION"));
    notes->setMaximumHeight(90);
    binder_->Bind(notes, DATA_INVOICE::INVOICE_DESCRIPTION);
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Notizen"), notes);
    // The tax treatment: chosen here, else it follows from the company and the customer.
    treatment_ = new QComboBox(group);
    treatment_->setObjectName(QStringLiteral("Combo_INVOICE_TAX_TREATMENT"));
    treatment_->addItem(QString(), QString());
    for (const InvoiceDocument::Taxation taxation : TaxTreatment::All())
        treatment_->addItem(TaxTreatment::Caption(taxation), TaxTreatment::Name(taxation));
    connect(treatment_, &QComboBox::activated, this,
            [this](int index) { invoice_->SetTaxTreatment(treatment_->itemData(index).toString()); });
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Steuerfall"), treatment_);
    buyerReference_ = new QLineEdit(group);
    buyerReference_->setObjectName(QStringLiteral("Edit_INVOICE_BUYER_REFERENCE"));
    binder_->Bind(buyerReference_, DATA_INVOICE::INVOICE_BUYER_REFERENCE);
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Leitweg-ID / Referenz des Kunden"), buyerReference_);
    orderCode_ = new QLineEdit(group);
    orderCode_->setObjectName(QStringLiteral("Edit_INVOICE_ORDER_CODE"));
    binder_->Bind(orderCode_, DATA_INVOICE::INVOICE_ORDER_CODE);
    row(forms[0], QT_TRANSLATE_NOOP("TFormInvoice", "Bestellnummer des Kunden"), orderCode_);
    settled_ = new QCheckBox(group);
    settled_->setObjectName(QStringLiteral("Check_INVOICE_ISSETTLED"));
    binder_->Bind(settled_, DATA_INVOICE::INVOICE_ISSETTLED);
    connect(settled_, &QCheckBox::clicked, this, &TFormInvoice::SettledClicked);
    forms[0]->addRow(QString(), settled_);
    concludeButton_ = new QToolButton(group);
    concludeButton_->setObjectName(QStringLiteral("ButtonConclude"));
    concludeButton_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    concludeButton_->setDefaultAction(actionConclude_);
    forms[0]->addRow(QString(), concludeButton_);
    // Also here: on a narrow window the tool bar folds its last entries away.
    auto* recurringButton = new QToolButton(group);
    recurringButton->setObjectName(QStringLiteral("ButtonRecurring"));
    recurringButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    recurringButton->setDefaultAction(actionRecurring_);
    forms[0]->addRow(QString(), recurringButton);

    group = groups_[1];
    created_ = new QLineEdit(group);
    created_->setObjectName(QStringLiteral("Edit_INVOICE_DATECREATED"));
    created_->setReadOnly(true);
    binder_->Bind(created_, DATA_INVOICE::INVOICE_DATECREATED);
    row(forms[1], QT_TRANSLATE_NOOP("TFormInvoice", "Erstellungsdatum"), created_);
    date_ = new QDateEdit(group);
    date_->setObjectName(QStringLiteral("Date_INVOICE_DATE"));
    date_->setCalendarPopup(true);
    date_->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    binder_->Bind(date_, DATA_INVOICE::INVOICE_DATE);
    row(forms[1], QT_TRANSLATE_NOOP("TFormInvoice", "Rechnungsdatum"), date_);
    divergent_ = new QCheckBox(group);
    divergent_->setObjectName(QStringLiteral("Check_INVOICE_EFFORTPERIOD_DIVERGENT"));
    binder_->Bind(divergent_, DATA_INVOICE::INVOICE_EFFORTPERIOD_DIVERGENT);
    connect(divergent_, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            period_->setFocus();
        else
            invoice_->SetEffortPeriodFromDate();
    });
    forms[1]->addRow(QString(), divergent_);
    period_ = new QLineEdit(group);
    period_->setObjectName(QStringLiteral("Edit_INVOICE_EFFORTPERIOD"));
    binder_->Bind(period_, DATA_INVOICE::INVOICE_EFFORTPERIOD);
    row(forms[1], QT_TRANSLATE_NOOP("TFormInvoice", "Leistungszeitraum"), period_);
    const auto dateWithReset = [&](const QString& field, QToolButton*& button, void (TInvoice::*reset)()) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QStringLiteral("Edit_") + field);
        edit->setReadOnly(true);
        binder_->Bind(edit, field);
        button = new QToolButton(group);
        button->setObjectName(QStringLiteral("ButtonReset_") + field);
        connect(button, &QToolButton::clicked, this, [this, reset] { (invoice_->*reset)(); });
        return line(group, edit, button);
    };
    row(forms[1], QT_TRANSLATE_NOOP("TFormInvoice", "Druckdatum"),
        dateWithReset(DatePrinted, resetPrinted_, &TInvoice::ResetDatePrinted));
    row(forms[1], QT_TRANSLATE_NOOP("TFormInvoice", "Zahlungseingang"),
        dateWithReset(DatePayment, resetPayment_, &TInvoice::ResetDatePayment));

    annulledHint_ = new QLabel(content);
    annulledHint_->setObjectName(QStringLiteral("LabelAnnulledHint"));
    annulledHint_->setWordWrap(true);
    annulledHint_->setCursor(Qt::PointingHandCursor);
    annulledHint_->installEventFilter(this);
    contentLayout->addWidget(annulledHint_);
    contentLayout->addStretch(1);
    binder_->Refresh();
}

void TFormInvoice::Retranslate() {
    date_->setDisplayFormat(tr("dd.MM.yyyy"));
    skonto_->SetDefaultHint(
        tr("Ohne eigene Angabe gilt das Skonto des Kunden, sonst das der Einstellungen (Seite „Mahnwesen“)."));
    for (int i = 0; i < groups_.size(); ++i)
        groups_[i]->setTitle(tr(GroupTitles[i]));
    for (QLabel* label : captions_)
        label->setText(tr(label->property("source").toByteArray().constData()));
    if (printTabs_)
        for (int tab = 0; tab < printTabs_->count(); ++tab) {
            const QStringList master = printTabs_->tabBar()->tabData(tab).toStringList();
            printTabs_->setTabText(tab, TMaster::ShownName(master.value(0), master.value(1)));
        }
    period_->setToolTip(tr("Der Tag oder Zeitraum der Leistung, wie ihn die Rechnung nennen muss: TT.MM.JJJJ oder "
                           "TT.MM.JJJJ - TT.MM.JJJJ. Ohne Häkchen ist es das Rechnungsdatum."));
    divergent_->setToolTip(period_->toolTip());
    treatment_->setItemText(0, tr("Automatisch (nach Firma und Kunde)"));
    treatment_->setToolTip(tr("Inland, Kleinunternehmer, innergemeinschaftliche Lieferung, Reverse Charge, Ausfuhr "
                              "oder nicht steuerbar: bestimmt Steuersatz, Hinweistext und E-Rechnung."));
    buyerReference_->setPlaceholderText(tr("aus dem Kunden"));
    buyerReference_->setToolTip(tr("Die Leitweg-ID eines öffentlichen Auftraggebers oder eine andere Referenz, die "
                                   "der Kunde auf der Rechnung verlangt (BT-10)."));
    settled_->setText(tr("Die Rechnung wurde bereits bezahlt"));
    divergent_->setText(tr("Leistungsdatum weicht vom Rechnungsdatum ab"));
    resetPrinted_->setText(tr("Zurücksetzen"));
    resetPayment_->setText(tr("Zurücksetzen"));
    annulledHint_->setText(
        QStringLiteral("<a href=\"#\">%1</a>")
            .arg(tr("Hinweis: Diese Rechnung wurde bereits storniert. Klicken Sie hier, um die Stornorechnung zu "
                    "öffnen.")
                     .toHtmlEscaped()));
    printPlaceholder_->setText(tr("Die Vorschau kann erst angezeigt werden, wenn ein Kunde zugewiesen wurde."));
    actionSave_->setText(tr("&Speichern"));
    actionConclude_->setText(tr("Rechnungsnummer &erzeugen"));
    actionConclude_->setToolTip(tr("Rechnungsnummer erzeugen und zuweisen"));
    actionAnnulate_->setText(tr("Diese Rechnung stornieren"));
    actionPayment_->setText(tr("Zahlung erfassen"));
    actionMail_->setText(tr("Per E-Mail senden …"));
    actionMail_->setToolTip(tr("Die Rechnung als PDF, ZUGFeRD-PDF oder XRechnung per E-Mail an den Kunden senden"));
    actionPayment_->setToolTip(tr("Einen Zahlungseingang (auch eine Teilzahlung) mit Datum und Betrag erfassen"));
    actionManualNumber_->setText(tr("Manuelle Rechnungsnummerneingabe zulassen"));
    actionResetManual_->setText(tr("Manuell gesetzte Rechnungsnummer zurücksetzen"));
    actionRecurring_->setText(tr("Wiederkehrend …"));
    invoiceId_->setToolTip(tr("Doppelklick kopiert die Rechnungs-ID"));
    tabs_->setTabText(PageData, tr("Rechnungsdaten"));
    tabs_->setTabText(PagePrint, tr("Ansicht && Druck"));
    UpdateCounts();
    Refresh();
}

void TFormInvoice::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TChildFormBase::changeEvent(event);
}

void TFormInvoice::showEvent(QShowEvent* event) {
    TChildFormBase::showEvent(event);
    if (Shown)
        return;
    Shown = true;
    Refresh();
    if (invoice_->NewRecordPending) {
        acronym_->setFocus();
        acronym_->selectAll();
    }
}

int TFormInvoice::EffortCount() const {
    return effortCount_;
}

int TFormInvoice::JournalCount() const {
    return journalCount_;
}

void TFormInvoice::UpdateCounts() {
    const QString id = InvoiceId();
    sqlite3* db = invoice_->Provider().Connection();
    effortCount_ = db ? QueryValue(db, QStringLiteral("SELECT COUNT(*) FROM DATA_EFFORT WHERE INVOICE_ID = :ID"),
                                   {{QStringLiteral("ID"), id}})
                            .toInt()
                      : 0;
    journalCount_ = db ? QueryValue(db, QStringLiteral("SELECT COUNT(*) FROM DATA_JOURNAL WHERE INVOICE_ID = :ID"),
                                    {{QStringLiteral("ID"), id}})
                             .toInt()
                       : 0;
    paymentCount_ = db ? QueryValue(db, QStringLiteral("SELECT COUNT(*) FROM DATA_PAYMENT WHERE INVOICE_ID = :ID"),
                                    {{QStringLiteral("ID"), id}})
                             .toInt()
                       : 0;
    storedNumber_ =
        db ? QueryValue(db, QStringLiteral("SELECT INVOICE_NUMBER FROM DATA_INVOICE WHERE INVOICE_ID = :ID"),
                        {{QStringLiteral("ID"), id}})
                 .toString()
           : QString();
    tabs_->setTabText(PageEfforts, tr("Leistungen (%1)").arg(effortCount_));
    tabs_->setTabText(PageJournal, tr("Journal (%1)").arg(journalCount_));
    tabs_->setTabText(PagePayments, tr("Zahlungen (%1)").arg(paymentCount_));
    Refresh();
}

// Caption, save state and what may be changed, after every change of the invoice.
void TFormInvoice::SendMail() {
    TDialogMail* dialog = TDialogMail::ForInvoice(*invoice_, this);
    if (!dialog)
        return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &TDialogMail::SendFinished, this, [this](bool sent) {
        if (sent)
            UpdateCounts();
    });
    dialog->open();
}

void TFormInvoice::Refresh() {
    if (!number_)
        return;
    RowSet& rows = invoice_->ClientDataSet();
    const bool active = rows.IsActive() && (rows.HasCurrentRow() || rows.GetState() == RowSet::State::Insert);
    const bool concluded = active && !rows.IsNull(Number);
    const QString draft = tr("--ENTWURF--");
    const QString title = tr("Re. Nr.: %1, Datum: %2, Beschreibung: %3")
                              .arg(concluded ? rows.AsString(Number) : draft,
                                   active && !rows.IsNull(DATA_INVOICE::INVOICE_DATE)
                                       ? rows.DisplayText(rows.FieldIndex(DATA_INVOICE::INVOICE_DATE))
                                       : draft,
                                   rows.AsString(DATA_INVOICE::INVOICE_ACRONYM));
    SetCaption(tr("Rechnung"), title, &rows);
    const bool modified = invoice_->HasChanges();
    actionSave_->setEnabled(modified || !number_->isReadOnly());
    emit SaveEnabled(actionSave_->isEnabled());
    invoiceId_->setText(InvoiceId());

    // What the number stands for is locked once it is given (a number being typed locks nothing yet).
    const bool numbered = active && !storedNumber_.isEmpty();
    for (QWidget* control : QList<QWidget*>{respite_, skonto_, costcenter_, treatment_, buyerReference_, orderCode_,
                                            settled_, date_, divergent_, recipient_, currency_, acronym_})
        control->setEnabled(active && !numbered);
    // A number being typed by hand stays editable until it is stored.
    number_->setEnabled(active && !numbered);
    period_->setEnabled(active && !numbered && rows.AsInteger(DATA_INVOICE::INVOICE_EFFORTPERIOD_DIVERGENT) == 1);
    created_->setEnabled(false);
    recipient_->setCurrentIndex(recipient_->findData(rows.Value(CustomerIdField)));
    treatment_->setCurrentIndex(std::max(0, treatment_->findData(rows.AsString(DATA_INVOICE::INVOICE_TAX_TREATMENT))));
    actionConclude_->setEnabled(active && !numbered && number_->isReadOnly() && effortCount_ > 0);
    actionPayment_->setEnabled(numbered && rows.IsNull(DatePayment) &&
                               rows.AsString(DATA_INVOICE::ANNULATION_INVOICE_ID).isEmpty());
    actionAnnulate_->setEnabled(numbered && rows.AsString(DATA_INVOICE::ANNULATED_INVOICE_ID).isEmpty() &&
                                rows.AsString(DATA_INVOICE::ANNULATION_INVOICE_ID).isEmpty());
    // Only a concluded invoice, as stored, is an e-invoice.
    eInvoiceMenu_->menuAction()->setVisible(TEInvoiceMenu::Offered());
    eInvoiceMenu_->setEnabled(numbered && !modified);
    // What is sent is the issued document: a concluded invoice with nothing unsaved.
    actionMail_->setEnabled(numbered && !modified);
    actionManualNumber_->setEnabled(active && !numbered);
    actionResetManual_->setEnabled(numbered && rows.AsInteger(DATA_INVOICE::INVOICE_NUMBER_MANUAL) == 1);
    const QString notRecurring =
        TDialogRecurring::Refusal(active && !rows.AsString(CustomerIdField).isEmpty(), effortCount_,
                                  !rows.AsString(DATA_INVOICE::ANNULATED_INVOICE_ID).isEmpty());
    actionRecurring_->setEnabled(active && notRecurring.isEmpty());
    actionRecurring_->setToolTip(notRecurring.isEmpty()
                                     ? tr("Aus dieser Rechnung jeden Monat, jedes Quartal, Halbjahr oder Jahr eine "
                                          "neue erstellen")
                                     : notRecurring);
    resetPrinted_->setEnabled(active && !rows.IsNull(DatePrinted));
    resetPayment_->setEnabled(active && !rows.IsNull(DatePayment));
    annulledHint_->setVisible(active && !rows.AsString(DATA_INVOICE::ANNULATION_INVOICE_ID).isEmpty());
}

void TFormInvoice::Changed(TInvoice* sender) {
    if (sender == invoice_)
        Refresh();
}

void TFormInvoice::Saved(TInvoice* sender) {
    // Another module wrote this invoice (a list's conclusion or payment, a moved effort): read it
    // again unless the user is changing it here.
    if (sender != invoice_ && !invoice_->HasChanges() && !invoice_->NewRecordPending &&
        (!sender || sender->InvoiceId() == InvoiceId()))
        invoice_->RefreshData(false);
    UpdateCounts();
}

bool TFormInvoice::SaveIfNew() {
    return !invoice_->NewRecordPending || invoice_->ExecuteSave();
}

void TFormInvoice::Save() {
    binder_->Commit();
    RowSet& rows = invoice_->ClientDataSet();
    // A number typed by hand makes the invoice concluded without the counter.
    if (!number_->isReadOnly() && !number_->text().trimmed().isEmpty()) {
        if (!invoice_->IsEditing())
            invoice_->EditCurrent();
        rows.SetValue(Number, number_->text().trimmed());
        rows.SetValue(DATA_INVOICE::INVOICE_NUMBER_MANUAL, 1);
        if (rows.IsNull(DATA_INVOICE::INVOICE_DATE))
            rows.SetValue(DATA_INVOICE::INVOICE_DATE, Now().date().toString(QStringLiteral("yyyy-MM-dd")));
    }
    if (invoice_->ExecuteSave())
        number_->setReadOnly(true);
    UpdateCounts();
}

void TFormInvoice::AddNew() {
    if (TInvoices::WindowHooks().openNew)
        TInvoices::WindowHooks().openNew(invoice_->CustomerId());
}

void TFormInvoice::SettledClicked(bool checked) {
    RowSet& rows = invoice_->ClientDataSet();
    if (checked) {
        if (Prompt().AskRequest(SettledRequest,
                                tr("Hiermit wird das Datum für den Zahlungseingang gesetzt und ein entsprechender "
                                   "Vermerk auf die Rechnung gedruckt. Wollen Sie fortfahren?")) !=
            IPrompt::Answer::Yes) {
            if (!invoice_->IsEditing())
                invoice_->EditCurrent();
            rows.SetValue(DATA_INVOICE::INVOICE_ISSETTLED, 0);
            settled_->setChecked(false);
            return;
        }
        if (!invoice_->IsEditing())
            invoice_->EditCurrent();
        rows.SetValue(DATA_INVOICE::INVOICE_ISSETTLED, 1);
        if (rows.IsNull(DatePayment))
            rows.SetValue(DatePayment, Effortbase::DateTimeText(Now()));
        return;
    }
    if (!invoice_->IsEditing())
        invoice_->EditCurrent();
    rows.SetValue(DATA_INVOICE::INVOICE_ISSETTLED, 0);
    // A payment date set a moment ago by the box goes with it; an older one was a real payment.
    const QDateTime paid = StoredMoment(rows.AsString(DatePayment));
    if (paid.isValid() && paid.secsTo(Now()) < 24 * 3600)
        rows.SetValue(DatePayment, QVariant());
}

void TFormInvoice::ToggleManualNumber() {
    if (!number_->isReadOnly()) {
        number_->setReadOnly(true);
        binder_->Refresh();
        Refresh();
        return;
    }
    if (Prompt().Ask(tr("Sind Sie sicher, dass Sie die Rechnungsnummer manuell eingeben möchten?") +
                     QStringLiteral("\n") +
                     tr("Bei einer manuellen Nummerneingabe findet der automatische Rechnungszähler keine Anwendung.") +
                     QStringLiteral("\n") + tr("Diese Methode sollten Sie nur in Ausnahmefällen verwenden!")) !=
        IPrompt::Answer::Yes)
        return;
    number_->setReadOnly(false);
    number_->setFocus();
    Refresh();
}

void TFormInvoice::ResetManualNumber() {
    RowSet& rows = invoice_->ClientDataSet();
    if (rows.AsInteger(DATA_INVOICE::INVOICE_NUMBER_MANUAL) != 1)
        return;
    if (!invoice_->IsEditing())
        invoice_->EditCurrent();
    rows.SetValue(Number, QVariant());
    rows.SetValue(DATA_INVOICE::INVOICE_DATE, QVariant());
    rows.SetValue(DATA_INVOICE::INVOICE_NUMBER_MANUAL, 0);
    invoice_->ExecuteSave();
    UpdateCounts();
}

void TFormInvoice::ChooseRecipient(int index) {
    const QString customerId = recipient_->itemData(index).toString();
    RowSet& rows = invoice_->ClientDataSet();
    if (customerId == rows.AsString(CustomerIdField))
        return;
    // A saved invoice with efforts moves with them; otherwise the new recipient is just set.
    if (!invoice_->NewRecordPending && effortCount_ > 0) {
        bool moveWithoutAsking = false;
        invoice_->MoveToCustomer(customerId, moveWithoutAsking);
        Refresh();
        return;
    }
    if (!invoice_->IsEditing())
        invoice_->EditCurrent();
    rows.SetValue(CustomerIdField, customerId);
}

void TFormInvoice::PageChanged(int index) {
    // The other pages refer to the invoice by its identifier: it is written first.
    if (lastPage_ == PageData && index != PageData && !SaveIfNew()) {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(PageData);
        return;
    }
    lastPage_ = index;
    if (index == PageData && invoice_->NewRecordPending)
        acronym_->setFocus();
    if (index == PageEfforts && !efforts_) {
        QWidget* page = tabs_->widget(PageEfforts);
        efforts_ = new TFrameEfforts(page, InvoiceId(), invoice_->CustomerId());
        efforts_->Attach();
    }
    if (index == PagePrint)
        ShowPrintouts();
    if (index == PagePayments)
        ShowPayments();
    if (index == PageJournal && !tabs_->widget(PageJournal)->layout()) {
        auto* journal = new TFrameJournals(tabs_->widget(PageJournal), InvoiceId(), invoice_->CustomerId());
        journal->Attach();
    }
}

void TFormInvoice::MakeRecurring() {
    binder_->Commit();
    if (invoice_->NewRecordPending || invoice_->HasChanges()) {
        if (Prompt().Ask(tr("Der Plan übernimmt die Rechnung, wie sie gespeichert ist. Möchten Sie Ihre Änderungen "
                            "jetzt speichern?")) != IPrompt::Answer::Yes)
            return;
        Save();
        if (invoice_->NewRecordPending || invoice_->HasChanges())
            return; // the save has said why not
    }
    TDialogRecurring::MakePlan(InvoiceId(), this);
}

void TFormInvoice::ShowPayments() {
    QWidget* page = tabs_->widget(PagePayments);
    if (!payments_) {
        auto* layout = new QVBoxLayout(page);
        balance_ = new QLabel(page);
        balance_->setObjectName(QStringLiteral("LabelBalance"));
        layout->addWidget(balance_);
        payments_ = new QTableWidget(0, 5, page);
        payments_->setObjectName(QStringLiteral("GridPayments"));
        payments_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        payments_->setSelectionBehavior(QAbstractItemView::SelectRows);
        payments_->setSelectionMode(QAbstractItemView::SingleSelection);
        payments_->verticalHeader()->hide();
        payments_->horizontalHeader()->setStretchLastSection(true);
        layout->addWidget(payments_, 1);
        auto* buttons = new QHBoxLayout;
        auto* record = new QToolButton(page);
        record->setDefaultAction(actionPayment_);
        record->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        buttons->addWidget(record);
        deletePayment_ = new QPushButton(page);
        deletePayment_->setObjectName(QStringLiteral("ButtonDeletePayment"));
        connect(deletePayment_, &QPushButton::clicked, this, &TFormInvoice::DeleteSelectedPayment);
        buttons->addWidget(deletePayment_);
        buttons->addStretch(1);
        layout->addLayout(buttons);
    }
    payments_->setHorizontalHeaderLabels({tr("Datum"), tr("Betrag"), tr("Zahlungsart"), tr("Referenz"), tr("Notiz")});
    deletePayment_->setText(tr("Zahlung löschen"));
    sqlite3* db = invoice_->Provider().Connection();
    const Payments::Balance balance = Payments::BalanceOf(db, InvoiceId());
    const auto money = &Payments::MoneyText;
    balance_->setText(!balance.concluded ? tr("Zahlungen werden erfasst, sobald die Rechnung abgeschlossen ist.")
                      : balance.open < Currency()
                          ? tr("Rechnungsbetrag %1, eingegangen %2: überzahlt um %3")
                                .arg(money(balance.payable), money(balance.paid),
                                     money(Currency().Minus(balance.open).value_or(Currency())))
                          : tr("Rechnungsbetrag %1, eingegangen %2, offen %3")
                                .arg(money(balance.payable), money(balance.paid), money(balance.open)));
    const std::vector<Payments::Payment> payments = Payments::List(db, InvoiceId());
    payments_->setRowCount(int(payments.size()));
    for (int row = 0; row < int(payments.size()); ++row) {
        const Payments::Payment& p = payments[std::size_t(row)];
        const QStringList cells{QLocale().toString(p.date, tr("dd.MM.yyyy")), money(p.amount),
                                Payments::MethodCaption(p.method), p.reference, p.note};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 0)
                item->setData(Qt::UserRole, p.id);
            if (column == 1)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            payments_->setItem(row, column, item);
        }
    }
    payments_->resizeColumnsToContents();
    deletePayment_->setEnabled(!payments.empty());
}

void TFormInvoice::DeleteSelectedPayment() {
    const int row = payments_->currentRow();
    if (row < 0 || !payments_->item(row, 0))
        return;
    if (Prompt().Ask(tr("Möchten Sie die Zahlung über %1 vom %2 wirklich löschen?")
                         .arg(payments_->item(row, 1)->text(), payments_->item(row, 0)->text())) !=
        IPrompt::Answer::Yes)
        return;
    QString error;
    if (!Payments::Remove(invoice_->Provider().Connection(), payments_->item(row, 0)->data(Qt::UserRole).toString(),
                          &error))
        Prompt().Error(error);
    invoice_->RefreshData(false);
    GetRegistry<InvoiceSavedObserver>().Notify(invoice_);
    UpdateCounts();
    ShowPayments();
}

void TFormInvoice::ShowPrintouts() {
    if (printTabs_) {
        RefreshPrintout();
        return;
    }
    if (invoice_->CustomerId().isEmpty()) {
        Prompt().Information(printPlaceholder_->text());
        return;
    }
    // Every document of the invoice gets its tab; an annulation is printed as one only.
    TPrintout printouts(nullptr, QString(), InvoiceId());
    printouts.OpenData();
    const RowSet& rows = printouts.ClientDataSet();
    const bool annulation = invoice_->IsAnnulation();
    QWidget* page = tabs_->widget(PagePrint);
    printPlaceholder_->hide();
    printTabs_ = new QTabWidget(page);
    printTabs_->setObjectName(QStringLiteral("PrintoutTabs"));
    page->layout()->addWidget(printTabs_);
    const int master = rows.FieldIndex(SYSTEM_MASTER::MASTER_ID);
    const int caption = rows.FieldIndex(SYSTEM_MASTER::MASTER_ACRONYM);
    for (int row = 0; row < printouts.RecordCount(); ++row) {
        const QString masterId = rows.ValueAt(row, master).toString();
        if ((masterId == QLatin1String("ANNULATION")) != annulation)
            continue;
        auto* frame = new TFrameInvoicePrintout(printTabs_, masterId, *invoice_);
        const QString stored = rows.ValueAt(row, caption).toString();
        const int tab = printTabs_->addTab(frame, TMaster::ShownName(masterId, stored));
        printTabs_->tabBar()->setTabData(tab, QStringList{masterId, stored});
    }
    // Showing a document draws it afresh.
    connect(printTabs_, &QTabWidget::currentChanged, this, [this] { RefreshPrintout(); });
    if (printTabs_->count() > 1) {
        printTabs_->setCurrentIndex(1);
        printTabs_->setCurrentIndex(0);
    } else {
        RefreshPrintout();
    }
}

TFrameInvoicePrintout* TFormInvoice::CurrentPrintout() const {
    return printTabs_ ? qobject_cast<TFrameInvoicePrintout*>(printTabs_->currentWidget()) : nullptr;
}

void TFormInvoice::RefreshPrintout() {
    if (TFrameInvoicePrintout* printout = CurrentPrintout(); printout && tabs_->currentIndex() == PagePrint)
        printout->RefreshPreview();
}

void TFormInvoice::QueryClose(bool& canClose) {
    if (!closeWithoutQuestion_)
        QueryCloseModule(*invoice_, canClose);
}

void TFormInvoice::CloseWithoutQuestion() {
    closeWithoutQuestion_ = true;
    if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
        window->close();
    else
        close();
}

bool TFormInvoice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == invoiceId_ && event->type() == QEvent::MouseButtonDblClick) {
        QApplication::clipboard()->setText(InvoiceId());
        return true;
    }
    if (watched == annulledHint_ &&
        (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick)) {
        const QString annulation = invoice_->ClientDataSet().AsString(DATA_INVOICE::ANNULATION_INVOICE_ID);
        if (!annulation.isEmpty() && TInvoices::WindowHooks().show)
            TInvoices::WindowHooks().show(annulation, invoice_->CustomerId());
        return true;
    }
    return TChildFormBase::eventFilter(watched, event);
}

void TFormInvoice::dragEnterEvent(QDragEnterEvent* event) {
    // A template brought over the window is meant for its efforts.
    if (event->mimeData() && TFrameEfforttemplates::CarriesTemplates(*event->mimeData()) &&
        tabs_->currentIndex() != PageEfforts)
        tabs_->setCurrentIndex(PageEfforts);
    event->ignore();
}
