#include "invoicing/views/TFormOffers.h"

#include "core/IPrompt.h"
#include "invoicing/Payments.h"
#include "invoicing/TInvoices.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
OfferWindowHooks& Hooks() {
    static OfferWindowHooks hooks;
    return hooks;
}

enum Column { ColNumber, ColDate, ColValid, ColCustomer, ColName, ColNet, ColGross, ColState, ColInvoice, ColCount };
} // namespace

OfferSignals& OfferSignals::Instance() {
    static OfferSignals signals_;
    return signals_;
}

void TFrameOffers::SetWindowHooks(OfferWindowHooks hooks) {
    Hooks() = std::move(hooks);
}

const OfferWindowHooks& TFrameOffers::WindowHooks() {
    return Hooks();
}

QColor TFrameOffers::StateColor(Offers::State state) {
    switch (state) {
    case Offers::State::Draft:
        return QColor(0x60, 0x60, 0x60);
    case Offers::State::Open:
        return QColor(0x00, 0x40, 0xA0);
    case Offers::State::Accepted:
        return QColor(0x10, 0x80, 0x30);
    case Offers::State::Declined:
        return QColor(0x90, 0x90, 0x90);
    case Offers::State::Expired:
        return QColor(0xB0, 0x50, 0x00);
    }
    return {};
}

TFrameOffers::TFrameOffers(QWidget* parent, const QString& customerId)
    : QWidget(parent)
    , customerId_(customerId) {
    setObjectName(QStringLiteral("FrameOffers"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    stateLabel_ = new QLabel(this);
    bar->addWidget(stateLabel_);
    state_ = new QComboBox(this);
    state_->setObjectName(QStringLiteral("ComboOfferState"));
    bar->addWidget(state_);
    bar->addSpacing(12);
    const auto button = [this, bar](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        bar->addWidget(b);
        return b;
    };
    add_ = button("ButtonOfferNew");
    open_ = button("ButtonOfferOpen");
    issue_ = button("ButtonOfferIssue");
    accept_ = button("ButtonOfferAccept");
    decline_ = button("ButtonOfferDecline");
    delete_ = button("ButtonOfferDelete");
    bar->addStretch(1);
    layout->addLayout(bar);
    table_ = new QTableWidget(0, ColCount, this);
    table_->setObjectName(QStringLiteral("GridOffers"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->setColumnHidden(ColCustomer, !customerId_.isEmpty());
    layout->addWidget(table_, 1);
    sums_ = new QLabel(this);
    sums_->setObjectName(QStringLiteral("LabelOfferSums"));
    layout->addWidget(sums_);

    connect(state_, &QComboBox::currentIndexChanged, this, &TFrameOffers::Reload);
    connect(table_, &QTableWidget::itemSelectionChanged, this, &TFrameOffers::UpdateButtons);
    const auto openCurrent = [this] {
        const Offers::Offer offer = Current();
        if (!offer.id.isEmpty() && Hooks().show)
            Hooks().show(offer.id, offer.customerId);
    };
    connect(table_, &QTableWidget::cellDoubleClicked, this, openCurrent);
    connect(open_, &QPushButton::clicked, this, openCurrent);
    connect(add_, &QPushButton::clicked, this, [this] {
        if (Hooks().show)
            Hooks().show(QString(), customerId_);
    });
    connect(issue_, &QPushButton::clicked, this, &TFrameOffers::IssueCurrent);
    connect(accept_, &QPushButton::clicked, this, &TFrameOffers::AcceptCurrent);
    connect(decline_, &QPushButton::clicked, this, &TFrameOffers::DeclineCurrent);
    connect(delete_, &QPushButton::clicked, this, &TFrameOffers::DeleteCurrent);
    connect(&OfferSignals::Instance(), &OfferSignals::Changed, this, &TFrameOffers::Reload);
    GetRegistry<InvoiceSavedObserver>().Add(this);
    Retranslate();
    Reload();
}

TFrameOffers::~TFrameOffers() {
    GetRegistry<InvoiceSavedObserver>().Remove(this);
}

Offers::Offer TFrameOffers::Current() const {
    const int row = table_->currentRow();
    return row >= 0 && row < int(offers_.size()) && table_->item(row, 0) && table_->item(row, 0)->isSelected()
               ? offers_[std::size_t(row)]
               : Offers::Offer();
}

void TFrameOffers::Reload() {
    const QString chosen = Current().id;
    std::vector<Offers::State> states;
    Offers::State state;
    if (Offers::StateFromName(state_->currentData().toString(), &state))
        states.push_back(state);
    offers_ = Offers::List(customerId_, states);
    const QSignalBlocker block(table_);
    table_->clearSelection();
    table_->setRowCount(int(offers_.size()));
    Currency open, accepted;
    const QString format = tr("dd.MM.yyyy");
    for (int row = 0; row < int(offers_.size()); ++row) {
        const Offers::Offer& o = offers_[std::size_t(row)];
        const QStringList cells{o.number.isEmpty() ? tr("(Entwurf)") : o.number,
                                o.date.toString(format),
                                o.validUntil.toString(format),
                                o.customerName,
                                o.name,
                                Payments::MoneyText(o.net),
                                Payments::MoneyText(o.gross),
                                Offers::StateCaption(o.state),
                                o.invoiceId.isEmpty() ? QString()
                                                      : (o.invoiceNumber.isEmpty() ? tr("Entwurf") : o.invoiceNumber)};
        for (int column = 0; column < ColCount; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            if (column == ColNet || column == ColGross)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cell->setForeground(StateColor(o.state));
            if (o.state == Offers::State::Draft) {
                QFont italic = cell->font();
                italic.setItalic(true);
                cell->setFont(italic);
            }
            table_->setItem(row, column, cell);
        }
        if (o.state == Offers::State::Open)
            open = open.Plus(o.net).value_or(open);
        if (o.state == Offers::State::Accepted)
            accepted = accepted.Plus(o.net).value_or(accepted);
        if (o.id == chosen)
            table_->selectRow(row);
    }
    table_->resizeColumnsToContents();
    sums_->setText(tr("Angebote: %1 · offen (netto): %2 · angenommen (netto): %3")
                       .arg(QString::number(offers_.size()), Payments::MoneyText(open), Payments::MoneyText(accepted)));
    UpdateButtons();
}

void TFrameOffers::UpdateButtons() {
    const Offers::Offer offer = Current();
    const bool chosen = !offer.id.isEmpty();
    open_->setEnabled(chosen);
    issue_->setEnabled(chosen && offer.state == Offers::State::Draft);
    const bool undecided = offer.state == Offers::State::Open || offer.state == Offers::State::Expired;
    accept_->setEnabled(chosen && undecided);
    decline_->setEnabled(chosen && undecided);
    delete_->setEnabled(chosen && offer.state == Offers::State::Draft);
}

void TFrameOffers::IssueCurrent() {
    const Offers::Offer offer = Current();
    if (offer.id.isEmpty())
        return;
    QString number, error;
    if (!Offers::Issue(offer.id, &number, &error)) {
        Prompt().Error(error);
        return;
    }
    emit OfferSignals::Instance().Changed(offer.id);
    Prompt().Information(tr("Das Angebot wurde mit der Nummer %1 ausgestellt.").arg(number));
}

void TFrameOffers::AcceptCurrent() {
    const Offers::Offer offer = Current();
    if (offer.id.isEmpty())
        return;
    if (Prompt().Ask(tr("Angebot %1 annehmen und in einen Rechnungsentwurf übernehmen?").arg(offer.number)) !=
        IPrompt::Answer::Yes)
        return;
    QString invoiceId, error;
    if (!Offers::Accept(offer.id, &invoiceId, &error)) {
        Prompt().Error(error);
        emit OfferSignals::Instance().Changed(offer.id);
        return;
    }
    emit OfferSignals::Instance().Changed(offer.id);
    if (TInvoices::WindowHooks().show)
        TInvoices::WindowHooks().show(invoiceId, offer.customerId);
}

void TFrameOffers::DeclineCurrent() {
    const Offers::Offer offer = Current();
    if (offer.id.isEmpty())
        return;
    if (Prompt().Ask(tr("Angebot %1 als abgelehnt vermerken?").arg(offer.number)) != IPrompt::Answer::Yes)
        return;
    QString error;
    if (!Offers::Decline(offer.id, &error))
        Prompt().Error(error);
    emit OfferSignals::Instance().Changed(offer.id);
}

void TFrameOffers::DeleteCurrent() {
    const Offers::Offer offer = Current();
    if (offer.id.isEmpty())
        return;
    if (Prompt().Ask(tr("Den Angebotsentwurf „%1“ löschen?").arg(offer.name)) != IPrompt::Answer::Yes)
        return;
    QString error;
    if (!Offers::Remove(offer.id, &error))
        Prompt().Error(error);
    emit OfferSignals::Instance().Changed(offer.id);
}

void TFrameOffers::Retranslate() {
    stateLabel_->setText(tr("Status"));
    {
        const QSignalBlocker block(state_);
        const QString chosen = state_->currentData().toString();
        state_->clear();
        state_->addItem(tr("Alle"), QString());
        for (Offers::State s : {Offers::State::Draft, Offers::State::Open, Offers::State::Accepted,
                                Offers::State::Declined, Offers::State::Expired})
            state_->addItem(Offers::StateCaption(s), Offers::StateName(s));
        state_->setCurrentIndex(std::max(0, state_->findData(chosen)));
    }
    add_->setText(tr("&Neues Angebot"));
    open_->setText(tr("Ö&ffnen"));
    issue_->setText(tr("&Ausstellen"));
    accept_->setText(tr("In &Rechnung übernehmen"));
    decline_->setText(tr("A&blehnen"));
    delete_->setText(tr("&Löschen"));
    table_->setHorizontalHeaderLabels({tr("Angebotsnummer"), tr("Datum"), tr("Gültig bis"), tr("Kunde"),
                                       tr("Bezeichnung"), tr("Netto"), tr("Brutto"), tr("Status"), tr("Rechnung")});
}

void TFrameOffers::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        Reload();
    }
    QWidget::changeEvent(event);
}

TFormOffers::TFormOffers(QWidget* parent)
    : TChildFormBase(parent) {
    setObjectName(QStringLiteral("FormOffers"));
    frame_ = new TFrameOffers(this, QString());
    ContentLayout()->addWidget(frame_, 1);
    setWindowTitle(tr("Angebote"));
}

void TFormOffers::AddNew() {
    if (TFrameOffers::WindowHooks().show)
        TFrameOffers::WindowHooks().show(QString(), QString());
}

void TFormOffers::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Angebote"));
    TChildFormBase::changeEvent(event);
}
