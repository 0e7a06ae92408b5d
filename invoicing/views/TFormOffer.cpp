/*
 * Lets the user write one offer, issue it, save it as a PDF, mail it and then accept it into an
 * invoice draft or decline it. The window works through Offers with the identifier in offerId_;
 * after a change Load refills the fields from storage and OfferSignals tells other views. While
 * offerId_ is empty the offer exists only on screen, and EnsureStored creates it on the first
 * save, which therefore comes before a line is added. UpdateState allows edits only in a draft and
 * derives from offer_ and the line table which buttons work. TDialogOfferLine collects a single
 * line and hands it back as a value, without storing it.
 */
#include "invoicing/views/TFormOffer.h"

#include "core/Clock.h"
#include "core/FileWriting.h"
#include "core/IPrompt.h"
#include "data/TSettingDB.h"
#include "database/ScriptRunner.h"
#include "database/TDatabase.h"
#include "efforts/TArticles.h"
#include "efforts/views/TDialogChoose.h"
#include "invoicing/InvoiceDocument.h"
#include "invoicing/Payments.h"
#include "invoicing/TInvoices.h"
#include "invoicing/views/TFormOffers.h"
#include "mail/InvoiceMail.h"
#include "mail/Mailer.h"
#include "mail/views/TDialogMail.h"
#include "output/FileNames.h"
#include "output/InvoicePrintout.h"
#include "settings/TSetting.h"

#include <QAction>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
sqlite3* Db() {
    return TDatabase::GetInstance().Handle();
}

// Goes through fixed-point text so that binary noise in the double is rounded away before it
// becomes an amount: 0.1 + 0.2 with two places gives the text "0.30". Text that Currency cannot
// parse yields a default Currency instead of an error.
Currency CurrencyOfDouble(double value, int places) {
    return Currency::FromText(QString::number(value, 'f', places)).value_or(Currency());
}

QString GermanNumber(const QString& stored, int places) {
    return QLocale(QLocale::German).toString(stored.toDouble(), 'f', places);
}
} // namespace

// Builds the fields first and fills the unit and tax lists from the database last. Those lists
// must be complete before Fill runs, because it selects entries by their stored data.
TDialogOfferLine::TDialogOfferLine(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DialogOfferLine"));
    setWindowTitle(tr("Position"));
    auto* form = new QFormLayout(this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("EditLineName"));
    name_->setMaxLength(250);
    form->addRow(tr("Bezeichnung"), name_);
    description_ = new QPlainTextEdit(this);
    description_->setObjectName(QStringLiteral("EditLineDescription"));
    description_->setFixedHeight(70);
    form->addRow(tr("Beschreibung"), description_);
    quantity_ = new QDoubleSpinBox(this);
    quantity_->setObjectName(QStringLiteral("EditLineQuantity"));
    quantity_->setDecimals(2);
    quantity_->setRange(-99999999.99, 99999999.99);
    quantity_->setValue(1);
    unit_ = new QComboBox(this);
    unit_->setObjectName(QStringLiteral("ComboLineUnit"));
    auto* quantityRow = new QHBoxLayout;
    quantityRow->addWidget(quantity_);
    quantityRow->addWidget(unit_);
    form->addRow(tr("Menge"), quantityRow);
    price_ = new QDoubleSpinBox(this);
    price_->setObjectName(QStringLiteral("EditLinePrice"));
    price_->setDecimals(4);
    price_->setRange(-99999999.9999, 99999999.9999);
    // Both radio buttons have the dialog as parent, so Qt makes them exclude each other. That is
    // why Line() asks only net_ and Fill only ever checks one of them.
    net_ = new QRadioButton(tr("netto"), this);
    net_->setObjectName(QStringLiteral("RadioLineNet"));
    net_->setChecked(true);
    gross_ = new QRadioButton(tr("brutto"), this);
    gross_->setObjectName(QStringLiteral("RadioLineGross"));
    auto* priceRow = new QHBoxLayout;
    priceRow->addWidget(price_);
    priceRow->addWidget(net_);
    priceRow->addWidget(gross_);
    form->addRow(tr("Einzelpreis"), priceRow);
    tax_ = new QComboBox(this);
    tax_->setObjectName(QStringLiteral("ComboLineTax"));
    form->addRow(tr("Steuersatz"), tax_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // An article fills the line, which stays open to changes.
    auto* fromArticle = buttons->addButton(tr("Artikel …"), QDialogButtonBox::ActionRole);
    fromArticle->setObjectName(QStringLiteral("ButtonLineFromArticle"));
    fromArticle->setToolTip(
        tr("Bezeichnung, Beschreibung, Einheit, Preis und Steuersatz aus einem Artikel übernehmen"));
    connect(fromArticle, &QPushButton::clicked, this, [this] {
        const QString id = TDialogChoose::ChooseArticle(this);
        // A cancelled choice gives an empty id and skips the read; an article that cannot be read
        // gives no value either. In both cases the fields stay as the user left them.
        if (const std::optional<ArticleValues> article = id.isEmpty() ? std::nullopt : ReadArticle(id)) {
            Offers::Line line = Offers::LineOf(*article);
            // Fill overwrites the quantity along with the rest, so the one already typed is put
            // into the new line first: with 5 in the field, choosing an article still leaves 5.
            line.quantity = CurrencyOfDouble(quantity_->value(), 2);
            Fill(line);
            // Fill does not touch articleId_, so it is set here. It stays set when the user edits
            // the fields afterwards, and Line() passes it on with the changed values.
            articleId_ = article->articleId;
        }
    });
    form->addRow(buttons);
    // OK is not wired straight to accept(): a name of nothing but spaces brings a warning and
    // keeps the dialog open with its input. Ask can thus rely on an accepted line having a name.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (name_->text().trimmed().isEmpty()) {
            Prompt().Warning(tr("Die Position braucht eine Bezeichnung."));
            return;
        }
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The blank first entry stands for a line without a unit. Fill also falls back to it, at index
    // 0, when a unit is not in the list.
    unit_->addItem(QString(), QString());
    // The left join keeps units that have no name in the current language; they appear with their
    // code instead. Sorting by column 2 orders them by the text shown, whichever of the two it is.
    for (const QStringList& row :
         QueryRows(Db(),
                   QStringLiteral("SELECT U.UNIT_ID, COALESCE(N.UNITNAME_ACRONYM, U.UNIT_CODE) FROM SYSTEM_UNIT AS U "
                                  "LEFT JOIN SYSTEM_UNITNAME AS N ON N.UNIT_ID = U.UNIT_ID AND N.LANGUAGE_CODE = "
                                  ":LANGUAGE ORDER BY 2"),
                   {{QStringLiteral("LANGUAGE"), TSettingSystem::GetInstance().GetLanguageCode()}}))
        unit_->addItem(row.value(1), row.value(0));
    // Index 0 holds the highest rate because the query sorts downwards, so that one is preselected
    // when no rate is marked as default. If several are marked, the last one read, the lowest of
    // them, wins.
    int preferred = 0;
    for (const QStringList& row :
         QueryRows(Db(), QStringLiteral("SELECT TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_ISDEFAULT FROM USER_TAXRATE "
                                        "ORDER BY TAXRATE_VALUE DESC"))) {
        tax_->addItem(QStringLiteral("%1 % (%2)").arg(GermanNumber(row.value(0), 2), row.value(1)), row.value(0));
        if (row.value(2) == QLatin1String("1"))
            preferred = tax_->count() - 1;
    }
    tax_->setCurrentIndex(preferred);
}

// Rounds quantity and tax rate to two places and the price to four, matching the decimals of the
// spin boxes, so the line carries exactly what the user saw. With no tax rate in the list, the
// empty data converts to a rate of 0.
Offers::Line TDialogOfferLine::Line() const {
    Offers::Line line;
    line.name = name_->text().trimmed();
    line.description = description_->toPlainText();
    line.quantity = CurrencyOfDouble(quantity_->value(), 2);
    line.unitId = unit_->currentData().toString();
    line.price = CurrencyOfDouble(price_->value(), 4);
    line.priceIsNet = net_->isChecked();
    line.taxRate = CurrencyOfDouble(tax_->currentData().toDouble(), 2);
    line.articleId = articleId_;
    return line;
}

// The reverse of Line() for the visible fields. Amounts are divided by Currency::Unit because they
// are held as whole ten-thousandths while the spin boxes want plain numbers.
void TDialogOfferLine::Fill(const Offers::Line& line) {
    name_->setText(line.name);
    description_->setPlainText(line.description);
    quantity_->setValue(double(line.quantity.TenThousandths()) / Currency::Unit);
    unit_->setCurrentIndex(std::max(0, unit_->findData(line.unitId)));
    price_->setValue(double(line.price.TenThousandths()) / Currency::Unit);
    (line.priceIsNet ? net_ : gross_)->setChecked(true);
    // Rates are compared as amounts, not as text, so "19" in the list matches a line's 19.00. A
    // plain findData on the text would miss it.
    for (int k = 0; k < tax_->count(); ++k)
        if (CurrencyOfDouble(tax_->itemData(k).toDouble(), 2) == line.taxRate)
            tax_->setCurrentIndex(k);
}

// Runs modally and writes to *line only after OK; on Cancel it returns false and the caller's line
// is unchanged.
bool TDialogOfferLine::Ask(QWidget* parent, Offers::Line* line) {
    TDialogOfferLine dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *line = dialog.Line();
    return true;
}

TFormOffer::TFormOffer(const QString& offerId, const QString& customerId, QWidget* parent)
    : TChildFormBase(parent)
    , offerId_(offerId)
    , customerId_(customerId) {
    setObjectName(QStringLiteral("FormOffer"));
    auto* top = new QGridLayout;
    // Collects the captions in the order of the calls, and Retranslate assigns its texts by that
    // position. A label added in between needs its text at the same place in the list there.
    const auto label = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        labels_ << l;
        return l;
    };
    customer_ = new QComboBox(this);
    customer_->setObjectName(QStringLiteral("ComboOfferCustomer"));
    customer_->setMinimumContentsLength(28);
    customer_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("EditOfferName"));
    name_->setMaxLength(250);
    const auto dateEdit = [this](const char* name) {
        auto* edit = new QDateEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        edit->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
        return edit;
    };
    date_ = dateEdit("DateOffer");
    validUntil_ = dateEdit("DateOfferValidUntil");
    number_ = new QLabel(this);
    number_->setObjectName(QStringLiteral("LabelOfferNumber"));
    number_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    state_ = new QLabel(this);
    state_->setObjectName(QStringLiteral("LabelOfferState"));
    top->addWidget(label("LabelCustomer"), 0, 0);
    top->addWidget(customer_, 0, 1);
    top->addWidget(label("LabelNumber"), 0, 2);
    top->addWidget(number_, 0, 3);
    top->addWidget(label("LabelName"), 1, 0);
    top->addWidget(name_, 1, 1);
    top->addWidget(label("LabelState"), 1, 2);
    top->addWidget(state_, 1, 3);
    top->addWidget(label("LabelDate"), 2, 0);
    top->addWidget(date_, 2, 1, Qt::AlignLeft);
    top->addWidget(label("LabelValidUntil"), 2, 2);
    top->addWidget(validUntil_, 2, 3, Qt::AlignLeft);
    top->setColumnStretch(1, 1);
    top->setColumnStretch(3, 1);
    ContentLayout()->addLayout(top);

    header_ = new QPlainTextEdit(this);
    header_->setObjectName(QStringLiteral("EditOfferHeader"));
    header_->setFixedHeight(64);
    ContentLayout()->addWidget(label("LabelHeader"));
    ContentLayout()->addWidget(header_);

    auto* lineButtons = new QHBoxLayout;
    addLine_ = new QPushButton(this);
    addLine_->setObjectName(QStringLiteral("ButtonLineAdd"));
    removeLine_ = new QPushButton(this);
    removeLine_->setObjectName(QStringLiteral("ButtonLineRemove"));
    lineButtons->addWidget(addLine_);
    lineButtons->addWidget(removeLine_);
    lineButtons->addStretch(1);
    ContentLayout()->addLayout(lineButtons);
    lines_ = new QTableWidget(0, 7, this);
    lines_->setObjectName(QStringLiteral("GridOfferLines"));
    lines_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lines_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lines_->setSelectionMode(QAbstractItemView::SingleSelection);
    lines_->verticalHeader()->hide();
    lines_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    ContentLayout()->addWidget(lines_, 1);
    sums_ = new QLabel(this);
    sums_->setObjectName(QStringLiteral("LabelOfferSums"));
    sums_->setAlignment(Qt::AlignRight);
    ContentLayout()->addWidget(sums_);

    footer_ = new QPlainTextEdit(this);
    footer_->setObjectName(QStringLiteral("EditOfferFooter"));
    footer_->setFixedHeight(64);
    ContentLayout()->addWidget(label("LabelFooter"));
    ContentLayout()->addWidget(footer_);

    auto* actions = new QHBoxLayout;
    const auto button = [this, actions](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        actions->addWidget(b);
        return b;
    };
    save_ = button("ButtonOfferSave");
    issue_ = button("ButtonOfferIssue");
    pdf_ = button("ButtonOfferPdf");
    mail_ = button("ButtonOfferMail");
    accept_ = button("ButtonOfferAccept");
    decline_ = button("ButtonOfferDecline");
    actions->addStretch(1);
    ContentLayout()->addLayout(actions);

    // These three run before the signals are connected, so the first filling does not count as an
    // edit. FillChoices comes before Load, which picks the customer from the list it made.
    FillChoices();
    Retranslate();
    Load();

    // Load sets the same widgets whose signals end up here; the loading_ flag keeps a reload from
    // marking the offer as changed. The name field uses textEdited instead, which setText does not
    // trigger.
    const auto edited = [this] {
        if (!loading_)
            SetModified(true);
    };
    connect(customer_, &QComboBox::currentIndexChanged, this, edited);
    connect(name_, &QLineEdit::textEdited, this, edited);
    connect(date_, &QDateEdit::dateChanged, this, edited);
    connect(validUntil_, &QDateEdit::dateChanged, this, edited);
    connect(header_, &QPlainTextEdit::textChanged, this, edited);
    connect(footer_, &QPlainTextEdit::textChanged, this, edited);
    connect(save_, &QPushButton::clicked, this, &TFormOffer::SaveOffer);
    connect(issue_, &QPushButton::clicked, this, &TFormOffer::Issue);
    connect(pdf_, &QPushButton::clicked, this, &TFormOffer::ExportPdf);
    connect(mail_, &QPushButton::clicked, this, &TFormOffer::SendMail);
    connect(accept_, &QPushButton::clicked, this, &TFormOffer::Accept);
    connect(decline_, &QPushButton::clicked, this, &TFormOffer::Decline);
    connect(addLine_, &QPushButton::clicked, this, [this] {
        Offers::Line line;
        if (TDialogOfferLine::Ask(this, &line))
            AddLine(line);
    });
    connect(removeLine_, &QPushButton::clicked, this, &TFormOffer::RemoveCurrentLine);
    // Another view may have changed this offer. The window reloads only without unsaved edits,
    // since Load would overwrite them. Its own emits arrive here too, which costs a second read
    // but changes nothing.
    connect(&OfferSignals::Instance(), &OfferSignals::Changed, this, [this](const QString& id) {
        if (id == offerId_ && !modified_)
            Load();
    });
    connect(MakeAction("ActionOfferSave", QIcon(), QKeySequence(Qt::CTRL | Qt::Key_S)), &QAction::triggered, this,
            &TFormOffer::SaveOffer);
}

// Lists the active customers plus the one in customerId_, so an offer for a customer who is no
// longer active still shows its recipient. customerId_ must therefore be current before the call.
// The blocker keeps clearing and refilling from counting as an edit.
void TFormOffer::FillChoices() {
    const QSignalBlocker block(customer_);
    customer_->clear();
    customer_->addItem(QString(), QString());
    for (const QStringList& row :
         QueryRows(Db(),
                   QStringLiteral("SELECT CUSTOMER_ID, CUSTOMER_ACRONYM FROM DATA_CUSTOMER WHERE CUSTOMER_ACTIVE = 1 "
                                  "OR CUSTOMER_ID = :CHOSEN ORDER BY CUSTOMER_ACRONYM"),
                   {{QStringLiteral("CHOSEN"), customerId_}}))
        customer_->addItem(row.value(1), row.value(0));
}

// Makes the window match storage and drops whatever was typed since the last save, so callers with
// edits to keep must save first. Without a stored offer it starts a draft dated today for the
// given customer. The line table is filled before UpdateState, which counts its rows.
void TFormOffer::Load() {
    loading_ = true;
    if (!offerId_.isEmpty())
        offer_ = Offers::Read(offerId_);
    if (offer_.id.isEmpty()) {
        offer_ = Offers::Offer();
        offer_.customerId = customerId_;
        offer_.date = Now().date();
        offer_.validUntil = offer_.date.addDays(Offers::DefaultValidityDays);
    } else {
        customerId_ = offer_.customerId;
    }
    // Happens when the window was opened by offer id alone and the customer is inactive: the first
    // FillChoices did not know the customer. By now customerId_ is set from the offer, so the
    // second run includes it.
    if (customer_->findData(offer_.customerId) < 0 && !offer_.customerId.isEmpty())
        FillChoices();
    customer_->setCurrentIndex(std::max(0, customer_->findData(offer_.customerId)));
    name_->setText(offer_.name);
    date_->setDate(offer_.date);
    validUntil_->setDate(offer_.validUntil);
    header_->setPlainText(offer_.header);
    footer_->setPlainText(offer_.footer);
    const std::vector<QStringList> rows = offerId_.isEmpty() ? std::vector<QStringList>() : Offers::Lines(offerId_);
    lines_->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const QStringList& r = rows[std::size_t(row)];
        // The position is counted here and not read from storage, so after removing the second of
        // three lines the former third shows as 2. The cells follow the order of the column
        // headings in Retranslate.
        const QStringList cells{QString::number(row + 1),    r.value(1),
                                GermanNumber(r.value(2), 2), r.value(3),
                                GermanNumber(r.value(4), 2), GermanNumber(r.value(5), 2) + QStringLiteral(" %"),
                                GermanNumber(r.value(6), 2)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            // Each cell carries the line's identifier; RemoveCurrentLine reads it from column 0 to
            // know which stored line is meant, as the shown position does not identify it.
            cell->setData(Qt::UserRole, r.value(0));
            if (column != 1 && column != 3)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lines_->setItem(row, column, cell);
        }
    }
    lines_->resizeColumnsToContents();
    lines_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    loading_ = false;
    SetModified(false);
    UpdateState();
}

// Derives captions, colours and enabled states from offer_ and the row count, so it must run after
// either has changed. It works from the stored state, not from unsaved input.
void TFormOffer::UpdateState() {
    const bool draft = offer_.state == Offers::State::Draft;
    const bool stored = !offer_.id.isEmpty();
    number_->setText(offer_.number.isEmpty() ? tr("(wird beim Ausstellen vergeben)") : offer_.number);
    QString state = Offers::StateCaption(offer_.state);
    // An accepted offer names its invoice. While that has no number of its own the text reads "
    // (Rechnung Entwurf)".
    if (!offer_.invoiceId.isEmpty())
        state += tr(" (Rechnung %1)").arg(offer_.invoiceNumber.isEmpty() ? tr("Entwurf") : offer_.invoiceNumber);
    state_->setText(state);
    QPalette palette = state_->palette();
    palette.setColor(QPalette::WindowText, TFrameOffers::StateColor(offer_.state));
    state_->setPalette(palette);
    for (QWidget* field : std::initializer_list<QWidget*>{customer_, name_, date_, validUntil_, addLine_})
        field->setEnabled(draft);
    // Read-only instead of disabled, so the long texts of an issued offer can still be scrolled
    // and copied.
    header_->setReadOnly(!draft);
    footer_->setReadOnly(!draft);
    removeLine_->setEnabled(draft && lines_->rowCount() > 0);
    save_->setEnabled(draft);
    // Issuing needs an offer that is stored and has lines. A new offer meets both after its first
    // line, because AddLine saves it beforehand.
    issue_->setEnabled(draft && stored && lines_->rowCount() > 0);
    issue_->setToolTip(draft && lines_->rowCount() == 0 ? tr("Ein Angebot ohne Positionen wird nicht ausgestellt.")
                                                        : QString());
    pdf_->setEnabled(stored && lines_->rowCount() > 0);
    mail_->setEnabled(!offer_.number.isEmpty());
    mail_->setToolTip(offer_.number.isEmpty() ? tr("Erst ein ausgestelltes Angebot wird gesendet.") : QString());
    // An expired offer can still be accepted or declined; the end of its validity does not decide
    // it.
    const bool undecided = offer_.state == Offers::State::Open || offer_.state == Offers::State::Expired;
    accept_->setEnabled(undecided);
    decline_->setEnabled(undecided);
    sums_->setText(
        tr("Summe netto: %1 · brutto: %2").arg(Payments::MoneyText(offer_.net), Payments::MoneyText(offer_.gross)));
    UpdateTitle();
}

// "Angebot: [number]", before issuing "[name]" or "[neu]", with "*" while there are changes.
void TFormOffer::UpdateTitle() {
    const QString shown = offer_.number.isEmpty() ? (offer_.name.isEmpty() ? tr("neu") : offer_.name) : offer_.number;
    setWindowTitle(Caption(tr("Angebot"), shown, modified_));
}

// The one place that keeps the flag, the SaveEnabled signal and the asterisk in the title in step.
void TFormOffer::SetModified(bool modified) {
    modified_ = modified;
    emit SaveEnabled(modified);
    UpdateTitle();
}

// Gives a new offer its identifier; for a stored one it does nothing and succeeds. False means the
// user has already been told why, so callers just stop.
bool TFormOffer::EnsureStored() {
    if (!offerId_.isEmpty())
        return true;
    const QString customer = customer_->currentData().toString();
    if (customer.isEmpty()) {
        Prompt().Warning(tr("Wählen Sie zuerst den Kunden des Angebots."));
        return false;
    }
    QString id, error;
    if (!Offers::Create(customer, date_->date(), validUntil_->date(), QString(), &id, &error)) {
        Prompt().Error(error);
        return false;
    }
    // Set as soon as the offer exists. If the update that follows in SaveOffer fails, the next
    // attempt works on this same offer and does not create a second one.
    offerId_ = id;
    const QString name = name_->text();
    offer_ = Offers::Read(id);
    if (!name.trimmed().isEmpty())
        offer_.name = name;
    return true;
}

// Returns true also for an offer that is no longer a draft: there is nothing to save, and callers
// may go on. After false the edits remain in the fields and the user has seen the reason.
bool TFormOffer::SaveOffer() {
    if (offer_.state != Offers::State::Draft)
        return true;
    if (!EnsureStored())
        return false;
    // Starts from the stored offer and replaces only what the form edits, so other values survive.
    // A blank name is left out as well: the offer keeps the name it has in storage.
    Offers::Offer changed = Offers::Read(offerId_);
    changed.customerId = customer_->currentData().toString();
    if (!name_->text().trimmed().isEmpty())
        changed.name = name_->text().trimmed();
    changed.date = date_->date();
    changed.validUntil = validUntil_->date();
    changed.header = header_->toPlainText();
    changed.footer = footer_->toPlainText();
    QString error;
    // EnsureStored checks the customer only when it creates an offer. This catches a stored draft
    // whose customer was set back to the blank entry.
    if (changed.customerId.isEmpty()) {
        Prompt().Warning(tr("Wählen Sie zuerst den Kunden des Angebots."));
        return false;
    }
    if (!Offers::Update(changed, &error)) {
        Prompt().Error(error);
        return false;
    }
    modified_ = false;
    Load();
    emit OfferSignals::Instance().Changed(offerId_);
    return true;
}

void TFormOffer::Save() {
    SaveOffer();
}

// Passes no offer id but the customer now chosen in the box, even if that choice is not saved yet.
// Without a registered hook nothing happens.
void TFormOffer::AddNew() {
    if (TFrameOffers::WindowHooks().show)
        TFrameOffers::WindowHooks().show(QString(), customer_->currentData().toString());
}

void TFormOffer::ModifiedChanged(bool modified) {
    SetModified(modified);
}

// Saves first for two reasons: a line needs the identifier of a stored offer, and the Load at the
// end would otherwise discard typed texts. If saving fails, for example because no customer is
// chosen, the line is not added.
bool TFormOffer::AddLine(const Offers::Line& line) {
    if (!SaveOffer())
        return false;
    QString error;
    if (!Offers::AddLine(offerId_, line, &error)) {
        Prompt().Error(error);
        return false;
    }
    Load();
    emit OfferSignals::Instance().Changed(offerId_);
    return true;
}

void TFormOffer::RemoveCurrentLine() {
    const int row = lines_->currentRow();
    // Without a current row the table reports -1, and there is nothing to remove.
    if (row < 0 || !lines_->item(row, 0))
        return;
    QString error;
    if (!Offers::RemoveLine(lines_->item(row, 0)->data(Qt::UserRole).toString(), &error))
        Prompt().Error(error);
    Load();
    emit OfferSignals::Instance().Changed(offerId_);
}

// Saves before asking, so that the number goes to the offer as it is on screen. Answering no
// therefore keeps the saved edits and leaves the offer a draft. The number appears through Load,
// which reads the issued offer back.
void TFormOffer::Issue() {
    if (modified_ && !SaveOffer())
        return;
    if (offerId_.isEmpty())
        return;
    if (Prompt().Ask(tr("Angebot jetzt ausstellen? Es erhält seine Nummer und bleibt danach, wie es ist.")) !=
        IPrompt::Answer::Yes)
        return;
    QString number, error;
    if (!Offers::Issue(offerId_, &number, &error)) {
        Prompt().Error(error);
        return;
    }
    Load();
    emit OfferSignals::Instance().Changed(offerId_);
}

void TFormOffer::Accept() {
    if (Prompt().Ask(tr("Angebot %1 annehmen und in einen Rechnungsentwurf übernehmen?").arg(offer_.number)) !=
        IPrompt::Answer::Yes)
        return;
    QString invoiceId, error;
    const bool accepted = Offers::Accept(offerId_, &invoiceId, &error);
    // Reloads before looking at the result, so the window shows the stored state even after a
    // failure. On success offer_ then also holds the customer that the invoice window is opened
    // with.
    Load();
    emit OfferSignals::Instance().Changed(offerId_);
    if (!accepted) {
        Prompt().Error(error);
        return;
    }
    if (TInvoices::WindowHooks().show)
        TInvoices::WindowHooks().show(invoiceId, offer_.customerId);
}

void TFormOffer::Decline() {
    if (Prompt().Ask(tr("Angebot %1 als abgelehnt vermerken?").arg(offer_.number)) != IPrompt::Answer::Yes)
        return;
    QString error;
    if (!Offers::Decline(offerId_, &error))
        Prompt().Error(error);
    Load();
    emit OfferSignals::Instance().Changed(offerId_);
}

// Works for drafts too: without a number the proposed name is built from "Angebot_Entwurf.pdf".
// Unsaved edits are stored first because the document is made from storage, not from the fields.
void TFormOffer::ExportPdf() {
    if (modified_ && !SaveOffer())
        return;
    InvoiceDocument document;
    QString error;
    if (!Offers::Document(offerId_, &document, &error)) {
        Prompt().Error(error);
        return;
    }
    const QString proposal =
        SafeFileName(tr("Angebot_%1.pdf").arg(offer_.number.isEmpty() ? tr("Entwurf") : offer_.number));
    const QString file = Prompt().SaveFileName(tr("Angebot als PDF speichern"), proposal, tr("PDF-Dateien (*.pdf)"));
    // An empty name means the user cancelled the file dialog, so it ends without a message.
    if (file.isEmpty())
        return;
    const QByteArray pdf = InvoicePrintout::Pdf(document, InvoicePrintout::Carried::Nothing, &error);
    // The file is written only if the PDF has content; the message then belongs to the step that
    // failed, since both report through the same error text.
    if (pdf.isEmpty() || !WriteWholeFile(file, pdf, &error)) {
        Prompt().Error(error);
        return;
    }
    Prompt().Information(tr("Das Angebot wurde gespeichert: %1").arg(QDir::toNativeSeparators(file)));
}

void TFormOffer::SendMail() {
    InvoiceDocument document;
    QString error;
    // Without a number the document is not even built, error stays empty and the general hint is
    // shown. If building fails, its own message is shown instead.
    if (offer_.number.isEmpty() || !Offers::Document(offerId_, &document, &error)) {
        Prompt().Error(error.isEmpty() ? tr("Erst ein ausgestelltes Angebot wird gesendet.") : error);
        return;
    }
    const QByteArray pdf = InvoicePrintout::Pdf(document, InvoicePrintout::Carried::Nothing, &error);
    if (pdf.isEmpty()) {
        Prompt().Error(error);
        return;
    }
    // The offer stands until its validity: that is the day its text names.
    Mail::Placeholders values = InvoiceMail::PlaceholdersOf(document);
    values.dueDate = document.validUntil.toString(QStringLiteral("dd.MM.yyyy"));
    const Mail::Outgoing mail =
        Mail::Compose(Mail::Kind::Offer, values, InvoiceMail::PreferenceOf(offer_.customerId).address, pdf,
                      SafeFileName(tr("Angebot_%1.pdf").arg(offer_.number)), QStringLiteral("application/pdf"));
    // open() returns at once while the dialog is still on screen, so it lives on the heap and
    // deletes itself on closing. A local object would vanish at the end of this method.
    auto* dialog = new TDialogMail(mail, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Asks only about a draft with unsaved edits and otherwise leaves canClose as it came. After yes
// the window closes only if saving succeeded, so a failed save does not lose the input; no leaves
// canClose alone and lets the edits go.
void TFormOffer::QueryClose(bool& canClose) {
    if (!modified_ || offer_.state != Offers::State::Draft)
        return;
    switch (Prompt().Ask(tr("Die Änderungen am Angebot speichern?"), IPrompt::Buttons::YesNoCancel)) {
    case IPrompt::Answer::Yes:
        canClose = SaveOffer();
        break;
    case IPrompt::Answer::No:
        break;
    case IPrompt::Answer::Cancel:
        canClose = false;
        break;
    }
}

// Sets the texts that do not depend on the offer. Captions are matched by position: labels_[1] was
// created as LabelNumber and gets "Angebotsnummer". The order here must follow the label calls in
// the constructor.
void TFormOffer::Retranslate() {
    const QStringList texts{tr("Kunde"),
                            tr("Angebotsnummer"),
                            tr("Bezeichnung"),
                            tr("Status"),
                            tr("Datum"),
                            tr("Gültig bis"),
                            tr("Kopftext (über den Positionen)"),
                            tr("Schlusstext (unter den Positionen)")};
    for (int k = 0; k < labels_.size() && k < texts.size(); ++k)
        labels_[k]->setText(texts[k]);
    date_->setDisplayFormat(tr("dd.MM.yyyy"));
    validUntil_->setDisplayFormat(tr("dd.MM.yyyy"));
    addLine_->setText(tr("Position &hinzufügen …"));
    removeLine_->setText(tr("Position &entfernen"));
    save_->setText(tr("&Speichern"));
    issue_->setText(tr("&Ausstellen"));
    pdf_->setText(tr("&PDF speichern …"));
    mail_->setText(tr("Per &E-Mail senden …"));
    accept_->setText(tr("In &Rechnung übernehmen"));
    decline_->setText(tr("A&blehnen"));
    lines_->setHorizontalHeaderLabels({tr("Pos."), tr("Bezeichnung"), tr("Menge"), tr("Einheit"),
                                       tr("Einzelpreis netto"), tr("USt."), tr("Gesamt netto")});
}

void TFormOffer::changeEvent(QEvent* event) {
    // UpdateState has to follow because it builds the translated texts that depend on the offer:
    // state, number placeholder, tooltips, sums and window title. Neither call reloads the offer,
    // so unsaved input survives a change of language.
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        UpdateState();
    }
    TChildFormBase::changeEvent(event);
}
