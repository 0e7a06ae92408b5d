#include "customers/views/TFrameCustomers.h"

#include "core/IPrompt.h"
#include "customers/TCustomers.h"
#include "data/grid/TDBGridOlvesk.h"
#include "database/Columns.h"
#include "gui/TIcons.h"

#include <QAction>
#include <QDropEvent>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <vector>

namespace {
const QColor SelectedRow(0x80, 0x80, 0x80);
const QColor InactiveRow(0xD3, 0xD3, 0xD3);
constexpr int IconEfforts = 74;
constexpr int IconInvoices = 765;

const QString Flag = SYSTEM_COUNTRY::COUNTRY_CODEISO2;
const QString Outline = QStringLiteral("CUSTOMER_OUTLINE");
const QString Efforts = QStringLiteral("COUNTER_EFFORT");
const QString Invoices = QStringLiteral("COUNTER_INVOICE");

std::vector<TFrameCustomers::DropHandler>& DropHandlers() {
    static std::vector<TFrameCustomers::DropHandler> handlers;
    return handlers;
}
} // namespace

TFrameCustomers::TFrameCustomers(QWidget* parent)
    : TFrameTemplateStandardList(parent, 20, 20)
    , customers_(new TCustomers(this)) {
    setObjectName(QStringLiteral("FrameCustomers"));
    // The flag column shows the country code's flag instead of the code.
    ShowModule(customers_, {
                               {Flag, QString(), 22},
                               {Outline, tr("Kunde"), 200},
                               {DATA_CUSTOMER::CUSTOMER_ACRONYM, tr("Bezeichnung"), 150},
                               {QStringLiteral("CUSTOMER_ADDRESS"), tr("Adresszusatz"), 120},
                               {QStringLiteral("CUSTOMER_STREET"), tr("Straße"), 150},
                               {DATA_CUSTOMER::CUSTOMER_ZIPCODE, tr("PLZ"), 50},
                               {DATA_CUSTOMER::CUSTOMER_CITY, tr("Ort"), 120},
                               {SYSTEM_COUNTRYNAME::COUNTRYNAME_ACRONYM, tr("Land"), 100},
                               {DATA_CUSTOMER::CUSTOMER_UID, tr("UID"), 100},
                               {DATA_CUSTOMER::CUSTOMER_EMAIL, tr("E-Mail"), 150},
                               {DATA_CUSTOMER::CUSTOMER_ACTIVE, tr("Aktiv"), 40},
                               {DATA_CUSTOMER::CUSTOMER_DESCRIPTION, tr("Beschreibung"), 200},
                               {DATA_CUSTOMER::CUSTOMER_DATECREATED, tr("Erstellungsdatum"), 120},
                               {Efforts, QString(), 30},
                               {Invoices, QString(), 30},
                           });
    HideColumn(DATA_CUSTOMER::CUSTOMER_DATECREATED);
    const RowSet& rows = customers_->ClientDataSet();
    flagField_ = rows.FieldIndex(Flag);
    activeField_ = rows.FieldIndex(DATA_CUSTOMER::CUSTOMER_ACTIVE);
    effortField_ = rows.FieldIndex(Efforts);
    invoiceField_ = rows.FieldIndex(Invoices);
    GridTableModel* model = Grid()->GridModel();
    model->SetTitleIcon(FindColumn(Efforts), TIcons::GetInstance().ActiveImages(IconEfforts));
    model->SetTitleIcon(FindColumn(Invoices), TIcons::GetInstance().ActiveImages(IconInvoices));
    Grid()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid()->viewport()->setMouseTracking(true);
    Grid()->viewport()->installEventFilter(this);
    Grid()->setAcceptDrops(true);

    // Making the list's own actions replaces the generic add and delete with the customer's.
    customers_->Actions();
    BindToolButtons(customers_->ActionAdd(), customers_->ActionEdit(), customers_->ActionDelete());
    // Their keys (Ctrl+N, Ctrl+O, Alt+Del) act on the list that has the focus, not on every list
    // of the main window.
    for (QAction* action : {customers_->ActionAdd(), customers_->ActionEdit(), customers_->ActionDelete()}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }

    separators_ << ToolBar()->addSeparator();
    customers_->ActionShowActive()->setProperty("tag", 1);
    customers_->ActionShowInactive()->setProperty("tag", 2);
    customers_->ActionShowAll()->setProperty("tag", 3);
    AddModuleActions(nullptr, nullptr);
    separators_ << ToolBar()->addSeparator();

    searchBox_ = new QLineEdit(ToolBar());
    searchBox_->setObjectName(QStringLiteral("EditSearch"));
    searchBox_->setClearButtonEnabled(true);
    searchBox_->setMinimumWidth(120);
    ToolBar()->addWidget(searchBox_);
    filterAction_ = ToolBar()->addAction(QIcon::fromTheme(QStringLiteral("view-filter")), QString());
    filterAction_->setObjectName(QStringLiteral("ActionFilter"));
    filterAction_->setCheckable(true);
    filterAction_->setChecked(true);
    searchTimer_ = new QTimer(this);
    searchTimer_->setObjectName(QStringLiteral("TimerSearch"));
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(300);
    connect(searchBox_, &QLineEdit::textChanged, searchTimer_, qOverload<>(&QTimer::start));
    connect(searchTimer_, &QTimer::timeout, this, &TFrameCustomers::ApplySearch);
    connect(searchBox_, &QLineEdit::returnPressed, this, &TFrameCustomers::SearchEntered);
    connect(filterAction_, &QAction::toggled, this, [this](bool on) {
        customers_->SetSearchEnabled(on);
        searchBox_->setEnabled(on);
    });

    QMenu* popup = PopupMenuGrid();
    popup->setToolTipsVisible(true);
    popup->addAction(customers_->ActionAdd());
    popup->addAction(customers_->ActionEdit());
    viewMenu_ = popup->addMenu(QString());
    viewMenu_->setObjectName(QStringLiteral("MenuView"));
    viewMenu_->addActions(
        {customers_->ActionShowActive(), customers_->ActionShowInactive(), customers_->ActionShowAll()});
    popup->addAction(customers_->ActionAddEffort());
    popup->addAction(customers_->ActionAddInvoice());
    // Envelopes are printed from the customer's window ("Druck"); the list offers no printout.
    // The importer is reached from the customer list window; the docked list hides it.
    popup->addAction(customers_->ActionImport());
    popup->addAction(customers_->ActionDelete());
    popup->addAction(customers_->ActionToggleActivity());
    Retranslate();
}

QList<QAction*> TFrameCustomers::ModuleActions() {
    return customers_->Actions();
}

void TFrameCustomers::Retranslate() {
    SetHeaderText(QStringLiteral("<b>%1</b>").arg(tr("Kunden").toHtmlEscaped()));
    SetColumnTitles({QString(), tr("Kunde"), tr("Bezeichnung"), tr("Adresszusatz"), tr("Straße"), tr("PLZ"), tr("Ort"),
                     tr("Land"), tr("UID"), tr("E-Mail"), tr("Aktiv"), tr("Beschreibung"), tr("Erstellungsdatum"),
                     QString(), QString()});
    searchBox_->setPlaceholderText(tr("Suchen"));
    filterAction_->setText(tr("Filter"));
    filterAction_->setToolTip(tr("Suche ein- oder ausschalten"));
    viewMenu_->setTitle(tr("Ansicht"));
}

void TFrameCustomers::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateStandardList::changeEvent(event);
}

void TFrameCustomers::SetCompact() {
    PanelHeader()->hide();
    for (QToolButton* button : {ToolButtonAdd(), ToolButtonEdit(), ToolButtonDelete()})
        SetToolButtonVisible(button, false);
    for (int tag = 1; tag <= 3; ++tag)
        SetToolButtonVisible(ToolBar()->findChild<QToolButton*>(QStringLiteral("ToolButton_%1").arg(tag)), false);
    for (QAction* separator : separators_)
        separator->setVisible(false);
    customers_->ActionImport()->setVisible(false);
    const int keep[] = {FindColumn(Flag), FindColumn(Outline), FindColumn(Efforts), FindColumn(Invoices)};
    for (int column = 0; column < Grid()->model()->columnCount(); ++column)
        Grid()->setColumnHidden(column, std::find(std::begin(keep), std::end(keep), column) == std::end(keep));
    // The customer takes what the narrow page leaves.
    Grid()->horizontalHeader()->setSectionResizeMode(FindColumn(Outline), QHeaderView::Stretch);
}

void TFrameCustomers::AddDropHandler(DropHandler handler) {
    DropHandlers().push_back(std::move(handler));
}

const TFrameCustomers::DropHandler* TFrameCustomers::HandlerFor(const QMimeData* data) {
    if (!data)
        return nullptr;
    for (const DropHandler& handler : DropHandlers())
        if (handler.accepts && handler.accepts(*data))
            return &handler;
    return nullptr;
}

void TFrameCustomers::ApplySearch() {
    searchTimer_->stop();
    customers_->ApplySearchText(searchBox_->text());
}

void TFrameCustomers::SearchEntered() {
    ApplySearch();
    const QString text = searchBox_->text();
    if (customers_->IsEmpty()) {
        if (Prompt().Ask(tr("Es konnte kein Kunde nach dem Suchkriterium '%1' gefunden werden. Wollen Sie einen "
                            "solchen erstellen?")
                             .arg(text)) != IPrompt::Answer::Yes)
            return;
        if (TCustomers::WindowHooks().openNew)
            TCustomers::WindowHooks().openNew(text);
    } else {
        customers_->ActionEdit()->trigger();
    }
    searchBox_->clear();
}

QString TFrameCustomers::HintAt(const QModelIndex& index) const {
    if (!index.isValid() || customers_->IsEmpty())
        return {};
    const int field = Grid()->FieldOfColumn(index.column());
    if (field != effortField_ && field != invoiceField_)
        return {};
    const QString count = customers_->ClientDataSet().ValueAt(index.row(), field).toString();
    return tr("Insgesamt %1 %2 vorhanden").arg(count, field == effortField_ ? tr("Leistungen") : tr("Rechnungen"));
}

bool TFrameCustomers::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Grid()->viewport())
        return TFrameTemplateStandardList::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QString hint = HintAt(Grid()->indexAt(mouse->position().toPoint()));
        if (!hint.isEmpty() && hint != Grid()->toolTip()) {
            Grid()->setToolTip(hint);
            QToolTip::showText(mouse->globalPosition().toPoint(), hint, Grid()->viewport());
        }
        break;
    }
    case QEvent::ToolTip: {
        // The count cells keep their hint up; the others have none.
        const auto* help = static_cast<QHelpEvent*>(event);
        if (HintAt(Grid()->indexAt(help->pos())).isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), Grid()->toolTip(), Grid()->viewport());
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Only drags from other lists; while over a row, that row becomes the current one.
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->source() == Grid() || !HandlerFor(drag->mimeData())) {
            drag->ignore();
            return true;
        }
        const QModelIndex index = Grid()->indexAt(drag->position().toPoint());
        if (index.isValid() && !customers_->IsEmpty())
            Grid()->setCurrentIndex(index);
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const DropHandler* handler = drop->source() == Grid() ? nullptr : HandlerFor(drop->mimeData());
        const RowSet& rows = customers_->ClientDataSet();
        if (!handler || customers_->IsEmpty() || !rows.HasCurrentRow()) {
            drop->ignore();
            return true;
        }
        handler->drop(*drop->mimeData(), rows.AsString(DATA_CUSTOMER::CUSTOMER_ID));
        drop->acceptProposedAction();
        return true;
    }
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            (customers_->IsEmpty() ? customers_->ActionAdd() : customers_->ActionEdit())->trigger();
            return true;
        }
        break;
    default:
        break;
    }
    return TFrameTemplateStandardList::eventFilter(watched, event);
}

void TFrameCustomers::DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (customers_->IsEmpty())
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const bool first = index.column() == 0;
    const bool inactive = customers_->ClientDataSet().ValueAt(index.row(), activeField_).toInt() != 1;
    QColor background(Qt::white);
    QColor text(Qt::black);
    if (!first && selected) {
        background = SelectedRow;
        text = Qt::white;
    } else if (!first && inactive) {
        background = InactiveRow;
    }
    painter->fillRect(option.rect, background);
    if (Grid()->FieldOfColumn(index.column()) == flagField_) {
        const QString code = customers_->ClientDataSet().ValueAt(index.row(), flagField_).toString();
        TIcons::CountryFlag(code).paint(painter, QRect(option.rect.topLeft(), QSize(16, 11)));
        return;
    }
    QStyleOptionViewItem plain(option);
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    plain.palette.setColor(QPalette::Text, text);
    plain.palette.setColor(QPalette::Base, background);
    Grid()->DefaultDrawCell(painter, plain, index);
}
