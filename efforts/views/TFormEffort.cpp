/*
 * Edits one effort in a child window. The constructor builds five groups of widgets and binds them
 * to the row set of the effort module, which does the calculating. Input goes through the binder
 * into the row; the calculation type, the price mode and the values of an article go to the row or
 * the module directly. Signals of the row and notices from the observer registry end in Refresh,
 * which derives caption, enabled controls and colours from the current data. Windows of customers,
 * invoices and further efforts are opened through hooks that may be unset.
 */
#include "efforts/views/TFormEffort.h"

#include "customers/TCustomers.h"
#include "customers/TTaxrates.h"
#include "customers/TUnitsDm.h"
#include "data/TSettingDB.h"
#include "database/Columns.h"
#include "efforts/TArticles.h"
#include "efforts/TEffort.h"
#include "efforts/TEfforts.h"
#include "efforts/views/TDialogChoose.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int IconAdd = 1;
constexpr int IconRecalculate = TIcons::Refresh;
// Background that Refresh gives a price of zero, so that a missing price stands out.
const QColor Cream(0xFF, 0xFB, 0xF0);

// Holds 0 when the tax is calculated on the single items and 1 when it is calculated on the total;
// SetCalcType writes it, Refresh reads it.
const QString CalcType = DATA_EFFORT::EFFORT_TOTAL_CALC_TYPE;

// The texts of the window, translated where they are shown.
const char* const GroupTitles[] = {
    QT_TRANSLATE_NOOP("TFormEffort", "Bezeichnung"), QT_TRANSLATE_NOOP("TFormEffort", "Preise"),
    QT_TRANSLATE_NOOP("TFormEffort", "Besteuerung"), QT_TRANSLATE_NOOP("TFormEffort", "Verknüpfungen"),
    QT_TRANSLATE_NOOP("TFormEffort", "Journal"),
};
// Belongs to the totals in totalsAs_, which apply with calculation type 0; the next text belongs
// to totalsPs_ and type 1.
const char* const HintAs = QT_TRANSLATE_NOOP(
    "TFormEffort", "Die Berechnung der USt. wurde vor der Summierung der Einzelpositionen vorgenommen");
const char* const HintPs = QT_TRANSLATE_NOOP(
    "TFormEffort", "Die Berechnung der USt. wurde nach der Summierung der Einzelpositionen vorgenommen");
} // namespace

// The binder is made from the row set of effort_, so effort_ must stay declared before binder_ in
// the class: members are initialised in the order of declaration. The two identifiers are kept as
// passed in, because they decide whether the customer may be chosen and are handed on by AddNew.
TFormEffort::TFormEffort(const QString& customerId, const QString& invoiceId, const QString& effortId, QWidget* parent)
    : TChildFormBase(parent)
    , effort_(new TEffort(this, customerId, invoiceId, effortId))
    , taxrates_(new TTaxrates(this))
    , binder_(new TFieldBinder(effort_->ClientDataSet(), this))
    , customerId_(customerId)
    , invoiceId_(invoiceId) {
    setObjectName(QStringLiteral("FormEffort"));
    actionSave_ =
        MakeAction("ActionSave", TIcons::GetInstance().ActiveImages(TIcons::Save), QKeySequence(Qt::CTRL | Qt::Key_S));
    actionAdd_ =
        MakeAction("ActionAdd", TIcons::GetInstance().ActiveImages(IconAdd), QKeySequence(Qt::CTRL | Qt::Key_N));
    actionRecalculate_ = MakeAction("ActionRecalculate", TIcons::GetInstance().ActiveImages(IconRecalculate), {});
    connect(actionSave_, &QAction::triggered, this, &TFormEffort::Save);
    connect(actionAdd_, &QAction::triggered, this, &TFormEffort::AddNew);
    connect(actionRecalculate_, &QAction::triggered, this, [this] { effort_->Recalculate(); });
    actionArticle_ = MakeAction("ActionArticle", QIcon::fromTheme(QStringLiteral("insert-object")), {});
    // An empty identifier means that the choice was cancelled; the effort then stays as it is.
    connect(actionArticle_, &QAction::triggered, this, [this] {
        if (const QString id = TDialogChoose::ChooseArticle(this); !id.isEmpty())
            TakeArticle(id);
    });

    auto* toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setIconSize(QSize(16, 16));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolBar->addActions({actionSave_, actionAdd_, actionRecalculate_, actionArticle_});
    ContentLayout()->addWidget(toolBar);

    // The groups scroll when the window is lower than they are.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ScrollGroups"));
    // Lets the content take the width of the scroll area; otherwise it would keep its own size
    // when the window grows.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // Runs parallel to groups_: forms[i] is the layout inside groups_[i], whose title is
    // GroupTitles[i]. The count of five in the loop has to match that table.
    QList<QFormLayout*> forms;
    for (int i = 0; i < 5; ++i) {
        auto* group = new QGroupBox(content);
        group->setObjectName(QStringLiteral("Group%1").arg(i));
        groups_ << group;
        forms << new QFormLayout(group);
        contentLayout->addWidget(group);
    }
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    ContentLayout()->addWidget(scroll, 1);
    // Adds a captioned line. The untranslated caption is kept as a property of the label, so
    // Retranslate can translate it anew from the source text; the label itself stays empty until
    // then. Callers mark the caption with QT_TRANSLATE_NOOP, or the translation tools would not
    // find it.
    const auto row = [this](QFormLayout* form, const char* caption, QWidget* control) {
        auto* label = new QLabel(form->parentWidget());
        label->setProperty("source", QByteArray(caption));
        label->setBuddy(control);
        captions_ << label;
        form->addRow(label, control);
    };

    QWidget* page = groups_[0];
    acronym_ = new QLineEdit(page);
    acronym_->setObjectName(QStringLiteral("Edit_EFFORT_ACRONYM"));
    binder_->Bind(acronym_, DATA_EFFORT::EFFORT_ACRONYM);
    row(forms[0], QT_TRANSLATE_NOOP("TFormEffort", "Kurzbezeichnung"), acronym_);
    // Must stay the only QPlainTextEdit in the window: Retranslate and showEvent look it up by its
    // type and take the first one found.
    auto* description = new QPlainTextEdit(page);
    description->setObjectName(QStringLiteral("Memo_EFFORT_DESCRIPTION"));
    binder_->Bind(description, DATA_EFFORT::EFFORT_DESCRIPTION);
    row(forms[0], QT_TRANSLATE_NOOP("TFormEffort", "Beschreibungstext"), description);
    auto* visible = new QCheckBox(page);
    visible->setObjectName(QStringLiteral("Check_EFFORT_DESCRIPTION_VISIBILITY"));
    binder_->Bind(visible, DATA_EFFORT::EFFORT_DESCRIPTION_VISIBILITY);
    row(forms[0], QT_TRANSLATE_NOOP("TFormEffort", "ist auf der Rechnung sichtbar"), visible);

    page = groups_[1];
    quantity_ = Amount(page, DATA_EFFORT::EFFORT_QUANTITY, false);
    // Amount gives fields open to input four decimals; a quantity is shown with two.
    quantity_->setDecimals(2);
    row(forms[1], QT_TRANSLATE_NOOP("TFormEffort", "Menge:"), quantity_);
    unit_ = new QComboBox(page);
    unit_->setObjectName(QStringLiteral("Combo_UNIT_ID"));
    binder_->Bind(unit_, SYSTEM_UNIT::UNIT_ID, TUnitsDm::GetInstance(), SYSTEM_UNITNAME::UNITNAME_ACRONYM,
                  SYSTEM_UNIT::UNIT_ID);
    row(forms[1], QT_TRANSLATE_NOOP("TFormEffort", "Einheit:"), unit_);
    priceNet_ = Amount(page, DATA_EFFORT::EFFORT_PRICE_NET, false);
    row(forms[1], QT_TRANSLATE_NOOP("TFormEffort", "Nettopreis:"), priceNet_);
    row(forms[1], QT_TRANSLATE_NOOP("TFormEffort", "Netto gesamt:"), Amount(page, DATA_EFFORT::EFFORT_TOTAL_NET, true));

    page = groups_[2];
    taxrate_ = new QComboBox(page);
    taxrate_->setObjectName(QStringLiteral("Combo_TAXRATE_VALUE"));
    binder_->Bind(taxrate_, USER_TAXRATE::TAXRATE_VALUE, *taxrates_, QStringLiteral("TAXRATE_LONGNAME"),
                  USER_TAXRATE::TAXRATE_VALUE);
    // activated comes from the user's choice and not from setting the index in code, so the
    // refresh cannot set itself off again. It brings the amounts calculated with the new rate into
    // the boxes.
    connect(taxrate_, &QComboBox::activated, binder_, &TFieldBinder::Refresh);
    row(forms[2], QT_TRANSLATE_NOOP("TFormEffort", "Steuersatz:"), taxrate_);
    priceGross_ = Amount(page, DATA_EFFORT::EFFORT_PRICE_GROSS, false);
    row(forms[2], QT_TRANSLATE_NOOP("TFormEffort", "Bruttopreis:"), priceGross_);
    row(forms[2], QT_TRANSLATE_NOOP("TFormEffort", "Steuern:"), Amount(page, DATA_EFFORT::EFFORT_PRICE_TAX, true));
    // In both lists the tax comes first and the gross total second; the rows below rely on this
    // order. The second box gets an empty label because the caption of the first names both.
    totalsAs_ = {Amount(page, DATA_EFFORT::EFFORT_TOTAL_TAX_AS, true),
                 Amount(page, DATA_EFFORT::EFFORT_TOTAL_GROSS_AS, true)};
    totalsPs_ = {Amount(page, DATA_EFFORT::EFFORT_TOTAL_TAX_PS, true),
                 Amount(page, DATA_EFFORT::EFFORT_TOTAL_GROSS_PS, true)};
    row(forms[2], QT_TRANSLATE_NOOP("TFormEffort", "USt. / Brutto gesamt (AS):"), totalsAs_[0]);
    forms[2]->addRow(QString(), totalsAs_[1]);
    row(forms[2], QT_TRANSLATE_NOOP("TFormEffort", "USt. / Brutto gesamt (PS):"), totalsPs_[0]);
    forms[2]->addRow(QString(), totalsPs_[1]);
    auto* calc = new QWidget(page);
    auto* calcLayout = new QHBoxLayout(calc);
    calcLayout->setContentsMargins(0, 0, 0, 0);
    calcSingle_ = new QRadioButton(calc);
    calcSingle_->setObjectName(QStringLiteral("RadioCalcSingle"));
    calcTotal_ = new QRadioButton(calc);
    calcTotal_->setObjectName(QStringLiteral("RadioCalcTotal"));
    integrity_ = new QLabel(calc);
    integrity_->setObjectName(QStringLiteral("ImageTaxIntegrity"));
    integrity_->setPixmap(TIcons::GetInstance().ActiveImages(TIcons::Invalid).pixmap(16, 16));
    calcLayout->addWidget(calcSingle_);
    calcLayout->addWidget(calcTotal_);
    calcLayout->addWidget(integrity_);
    calcLayout->addStretch(1);
    row(forms[2], QT_TRANSLATE_NOOP("TFormEffort", "Die USt wird berechnet mittels:"), calc);
    // clicked is used rather than toggled: Refresh sets these radios from the row, and toggled
    // would then write the value back.
    connect(calcSingle_, &QRadioButton::clicked, this, [this] { SetCalcType(0); });
    connect(calcTotal_, &QRadioButton::clicked, this, [this] { SetCalcType(1); });

    page = groups_[3];
    customer_ = new QComboBox(page);
    customer_->setObjectName(QStringLiteral("Combo_CUSTOMER_ID"));
    binder_->Bind(customer_, DATA_CUSTOMER::CUSTOMER_ID, TCustomers::GetInstance(), QStringLiteral("CUSTOMER_LONGNAME"),
                  DATA_CUSTOMER::CUSTOMER_ID);
    customerButton_ = new QToolButton(page);
    customerButton_->setObjectName(QStringLiteral("ButtonCustomer"));
    customerButton_->setText(QStringLiteral("..."));
    connect(customerButton_, &QToolButton::clicked, this, [this] {
        // Tests the very hook that is about to be called: without a customer the one for a new
        // customer, otherwise the one that shows the customer given to the constructor. If it is
        // not set, the click does nothing.
        if (customerId_.isEmpty() ? TCustomers::WindowHooks().openNew : TCustomers::WindowHooks().show) {
            if (customerId_.isEmpty())
                TCustomers::WindowHooks().openNew(QString());
            else
                TCustomers::WindowHooks().show(customerId_);
        }
    });
    auto* customerLine = new QWidget(page);
    auto* customerLayout = new QHBoxLayout(customerLine);
    customerLayout->setContentsMargins(0, 0, 0, 0);
    customerLayout->addWidget(customer_, 1);
    customerLayout->addWidget(customerButton_);
    row(forms[3], QT_TRANSLATE_NOOP("TFormEffort", "Kunde:"), customerLine);
    auto* invoice = new QLineEdit(page);
    invoice->setObjectName(QStringLiteral("Edit_INVOICE_NUMBER_PRINTABLE"));
    invoice->setReadOnly(true);
    binder_->Bind(invoice, QStringLiteral("INVOICE_NUMBER_PRINTABLE"));
    // Invoice windows come with their own module; until then the button has nothing to show.
    invoiceButton_ = new QToolButton(page);
    invoiceButton_->setObjectName(QStringLiteral("ButtonInvoice"));
    invoiceButton_->setText(QStringLiteral("..."));
    connect(invoiceButton_, &QToolButton::clicked, this, [this] {
        const RowSet& rows = effort_->ClientDataSet();
        // The invoice is read from the row at the time of the click, not from invoiceId_, so one
        // assigned since the window was opened is found too.
        if (TEfforts::WindowHooks().showInvoice && !rows.IsNull(DATA_INVOICE::INVOICE_ID))
            TEfforts::WindowHooks().showInvoice(rows.AsString(DATA_INVOICE::INVOICE_ID),
                                                rows.AsString(DATA_CUSTOMER::CUSTOMER_ID));
    });
    auto* invoiceLine = new QWidget(page);
    auto* invoiceLayout = new QHBoxLayout(invoiceLine);
    invoiceLayout->setContentsMargins(0, 0, 0, 0);
    invoiceLayout->addWidget(invoice, 1);
    invoiceLayout->addWidget(invoiceButton_);
    row(forms[3], QT_TRANSLATE_NOOP("TFormEffort", "Rechnung:"), invoiceLine);

    page = groups_[4];
    // The second part is the column name, which also forms the object name: "EFFORT_DATEBILLED"
    // gives the widget "Edit_EFFORT_DATEBILLED".
    const std::pair<const char*, const char*> dates[] = {
        {QT_TRANSLATE_NOOP("TFormEffort", "Erstellungsdatum:"), "EFFORT_DATECREATED"},
        {QT_TRANSLATE_NOOP("TFormEffort", "Rechnungsdatum:"), "EFFORT_DATEBILLED"},
        {QT_TRANSLATE_NOOP("TFormEffort", "Zahlungseingang:"), "INVOICE_DATEPAYMENT"},
        {QT_TRANSLATE_NOOP("TFormEffort", "Druckdatum:"), "INVOICE_DATEPRINTED"},
    };
    for (const auto& [caption, field] : dates) {
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QStringLiteral("Edit_") + QString::fromLatin1(field));
        edit->setReadOnly(true);
        binder_->Bind(edit, QString::fromLatin1(field));
        row(forms[4], caption, edit);
    }

    effortId_ = new QLabel(StatusBar());
    effortId_->setObjectName(QStringLiteral("LabelEffortId"));
    // Lets the identifier be marked and copied with the mouse.
    effortId_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StatusBar()->addWidget(effortId_);

    // Lets eventFilter see the keys released in the two price boxes and so learn which price the
    // user enters.
    priceNet_->installEventFilter(this);
    priceGross_->installEventFilter(this);
    // The widgets are filled before the row's signals are connected; the calls at the end then set
    // up the first display on purpose. Retranslate has to come after all widgets are made, since
    // it reaches into most of them.
    binder_->Refresh();
    RowSet& rows = effort_->ClientDataSet();
    connect(&rows, &RowSet::DataChanged, this, &TFormEffort::Refresh);
    connect(&rows, &RowSet::StateChanged, this, &TFormEffort::Refresh);
    // The registry gets a bare pointer to this window, so the destructor must take it out again.
    GetRegistry<EffortChangedObserver>().Add(this);
    Retranslate();
    Refresh();
}

// Runs before the base classes delete the children, effort_ among them, so no notice can reach a
// window that is half destroyed.
TFormEffort::~TFormEffort() {
    GetRegistry<EffortChangedObserver>().Remove(this);
}

// Read from the row, because the identifier passed to the constructor is empty for a new effort.
QString TFormEffort::EffortId() const {
    return effort_->ClientDataSet().AsString(DATA_EFFORT::EFFORT_ID);
}

// Makes a number box bound to a field of the row. Calculated fields are read-only and show two
// decimals without arrows; fields for input have four decimals and refresh the others when their
// value changes.
QDoubleSpinBox* TFormEffort::Amount(QWidget* parent, const QString& field, bool readOnly) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QStringLiteral("Spin_") + field);
    box->setDecimals(readOnly ? 2 : 4);
    // Set before binding, since a spin box otherwise ends at 99.99 and starts at 0: a total of 250
    // would be shown as 99.99 and a negative amount as 0.
    box->setRange(-1e12, 1e12);
    box->setButtonSymbols(readOnly ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    binder_->Bind(box, field);
    box->setReadOnly(readOnly);
    // Tab passes over the calculated totals; a click still lets them be copied.
    if (readOnly)
        box->setFocusPolicy(Qt::ClickFocus);
    // The binder turns away the row's signals while it writes; the recalculated totals are shown
    // once the write is done.
    if (!readOnly)
        connect(box, &QDoubleSpinBox::valueChanged, binder_, &TFieldBinder::Refresh);
    return box;
}

// Sets the texts again from their German sources, at the start and after each change of language.
// Groups go by index, captions by the property that the row helper stored in the label.
void TFormEffort::Retranslate() {
    for (int i = 0; i < groups_.size(); ++i)
        groups_[i]->setTitle(tr(GroupTitles[i]));
    for (QLabel* label : captions_)
        label->setText(tr(label->property("source").toByteArray().constData()));
    acronym_->setToolTip(tr("Kurzbezeichnung, wird auf der Rechnung als Positionstext verwendet"));
    findChild<QPlainTextEdit*>()->setToolTip(
        tr("Beschreibungstext zur internen Verwendung. Ist auf der Rechnung nicht sichtbar."));
    for (QDoubleSpinBox* box : totalsAs_)
        box->setToolTip(tr(HintAs));
    for (QDoubleSpinBox* box : totalsPs_)
        box->setToolTip(tr(HintPs));
    calcSingle_->setText(tr("Einzelpositionen"));
    calcTotal_->setText(tr("Gesamtsumme"));
    integrity_->setToolTip(tr("Die beiden Berechnungsarten der USt. ergeben verschiedene Beträge"));
    invoiceButton_->setToolTip(TEfforts::WindowHooks().showInvoice ? tr("Die Rechnung der Leistung öffnen")
                                                                   : tr("Noch nicht verfügbar"));
    actionSave_->setText(tr("&Speichern"));
    actionAdd_->setText(tr("&Hinzufügen"));
    actionRecalculate_->setText(tr("Neuberechnung Steuern"));
    actionArticle_->setText(tr("Artikel …"));
    actionArticle_->setToolTip(
        tr("Bezeichnung, Beschreibung, Einheit, Preis und Steuersatz aus einem Artikel übernehmen"));
    // The window title and the line with the identifier contain translated words too, and Refresh
    // is where they are put together.
    Refresh();
}

void TFormEffort::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TChildFormBase::changeEvent(event);
}

// Places the focus when the window is shown for the first time; later showings leave it where the
// user had it.
void TFormEffort::showEvent(QShowEvent* event) {
    TChildFormBase::showEvent(event);
    if (Shown)
        return;
    Shown = true;
    Refresh();
    RowSet& rows = effort_->ClientDataSet();
    // The first case that fits wins: a new effort starts in its name, selected for overwriting,
    // then a missing net price, then a missing quantity. An effort with price 80 and quantity 0
    // thus opens in the quantity, a complete one in the description.
    if (effort_->NewRecordPending) {
        acronym_->setFocus();
        acronym_->selectAll();
    } else if (rows.AsDecimal(DATA_EFFORT::EFFORT_PRICE_NET) == 0) {
        priceNet_->setFocus();
    } else if (rows.AsDecimal(DATA_EFFORT::EFFORT_QUANTITY) == 0) {
        quantity_->setFocus();
    } else {
        findChild<QPlainTextEdit*>()->setFocus();
    }
}

// Compares the objects, so a notice about the effort of another window is ignored here.
void TFormEffort::Changed(TEffort* sender) {
    if (sender == effort_)
        Refresh();
}

// Caption, save state, the enabled controls and the field colours, after every change.
void TFormEffort::Refresh() {
    // Only reads the row and the module and sets the widgets from them, so it may be called at any
    // time and repeatedly.
    RowSet& rows = effort_->ClientDataSet();
    const bool modified = effort_->HasChanges();
    setWindowTitle(Caption(tr("Leistung"), rows.AsString(DATA_EFFORT::EFFORT_ACRONYM), modified));
    actionSave_->setEnabled(modified);
    emit SaveEnabled(modified);
    effortId_->setText(tr("ID: %1").arg(EffortId()));

    // Once the effort is billed, name, quantity, unit, tax rate and prices are locked, and with
    // them the two actions that would change amounts. The description is not in the list and stays
    // open.
    const bool billed = effort_->IsBilled();
    for (QWidget* control : QList<QWidget*>{acronym_, quantity_, unit_, taxrate_, priceNet_, priceGross_})
        control->setEnabled(!billed);
    actionRecalculate_->setEnabled(!billed);
    actionArticle_->setEnabled(!billed);
    // The customer can be chosen only if the window was opened without customer and invoice;
    // otherwise the effort already belongs to one of them.
    customer_->setEnabled(customerId_.isEmpty() && invoiceId_.isEmpty());
    invoiceButton_->setEnabled(TEfforts::WindowHooks().showInvoice && !rows.IsNull(DATA_INVOICE::INVOICE_ID));
    // The setting is kept as text and compared exactly with "TRUE". A small business does not show
    // tax, so the whole group disappears, the gross price included; its widgets stay bound.
    groups_[2]->setVisible(TSettingDB::GetInstance().CompanyIsSmallBusiness->Value() != QLatin1String("TRUE"));

    // A value that is not set converts to 0 and so counts as calculation on the single items.
    const int calcType = rows.Value(CalcType).toInt();
    calcSingle_->setChecked(calcType == 0);
    calcTotal_->setChecked(calcType == 1);
    // The value tested is the one rounded to the decimals of the box: 0.00004 is 0.0000 there and
    // gets the cream background. Otherwise the colour is taken from the application palette, which
    // undoes an earlier marking.
    for (QDoubleSpinBox* price : {priceNet_, priceGross_}) {
        QPalette palette = price->palette();
        palette.setColor(QPalette::Base, price->value() == 0 ? Cream : QApplication::palette().color(QPalette::Base));
        price->setPalette(palette);
    }
    // Greys the text without disabling the box, so that totals of the method not in use can still
    // be clicked and copied.
    const auto shade = [](const QList<QDoubleSpinBox*>& boxes, bool active) {
        for (QDoubleSpinBox* box : boxes) {
            QPalette palette = box->palette();
            palette.setColor(QPalette::Text,
                             active ? QApplication::palette().color(QPalette::Text)
                                    : QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));
            box->setPalette(palette);
        }
    };
    // With type 1, for example, the AS totals turn grey and the PS totals take the normal text
    // colour.
    shade(totalsAs_, calcType == 0);
    shade(totalsPs_, calcType == 1);
    // The warning icon appears only while the two methods give different amounts.
    integrity_->setVisible(!effort_->TaxMethodsAgree());
}

// Reads the article anew by its identifier and checks everything before touching the effort, so a
// refusal leaves the row and the widgets unchanged.
bool TFormEffort::TakeArticle(const QString& articleId) {
    const std::optional<ArticleValues> article = ReadArticle(articleId);
    if (!article || !article->active || effort_->IsBilled())
        return false;
    // Input still waiting in the widgets goes into the row first. Done later, it could overwrite
    // the values just taken from the article. The binder then loads the new values into the
    // widgets.
    binder_->Commit();
    effort_->TakeArticle(*article);
    binder_->Refresh();
    Refresh();
    return true;
}

// The radios are not bound, so this writes the row itself and opens it for editing first if that
// has not happened yet.
void TFormEffort::SetCalcType(int type) {
    RowSet& rows = effort_->ClientDataSet();
    if (!effort_->IsEditing())
        effort_->EditCurrent();
    rows.SetValue(CalcType, type);
}

// Key releases are watched instead of valueChanged, because that signal also comes when a
// calculated price is loaded into the other box and would then switch the entry mode. The event is
// passed on to the base class, so the box still handles it as usual.
bool TFormEffort::eventFilter(QObject* watched, QEvent* event) {
    // The price typed in last is the one the others are calculated from.
    if (event->type() == QEvent::KeyRelease && (watched == priceNet_ || watched == priceGross_))
        effort_->SetPriceIsNet(watched == priceNet_);
    return TChildFormBase::eventFilter(watched, event);
}

// Commits first, so that the field which still has the focus when Ctrl+S is pressed is saved too.
// Refresh then reads the state from the module: if changes remain, the save button stays enabled.
void TFormEffort::Save() {
    binder_->Commit();
    effort_->ExecuteSave();
    Refresh();
}

// Saves the current effort before starting another; if that fails, no new window opens and the
// user stays with this one. The new effort gets the customer and invoice this window was opened
// with, so several can be entered in a row for one invoice.
void TFormEffort::AddNew() {
    if (!effort_->ExecuteSave())
        return;
    Refresh();
    if (TEfforts::WindowHooks().openNew)
        TEfforts::WindowHooks().openNew(customerId_, invoiceId_);
}

// Leaves the decision about unsaved changes to the common routine for modules, which returns its
// answer through canClose.
void TFormEffort::QueryClose(bool& canClose) {
    QueryCloseModule(*effort_, canClose);
}
