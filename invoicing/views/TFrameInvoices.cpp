#include "invoicing/views/TFrameInvoices.h"

#include "core/IPrompt.h"
#include "data/grid/TDBGridOlvesk.h"
#include "database/Columns.h"
#include "efforts/views/TFrameEfforts.h"
#include "efforts/views/TFrameEfforttemplates.h"
#include "gui/TIcons.h"
#include "invoicing/TInvoices.h"
#include "invoicing/views/TEInvoiceMenu.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDrag>
#include <QEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace {
constexpr int IconState = 765;
constexpr int IconFilter = 33;

const QString IdField = DATA_INVOICE::INVOICE_ID;
const QString NumberField = DATA_INVOICE::INVOICE_NUMBER;
const QString MimeType = QStringLiteral("application/x-brivano-invoices");
const char* const SourceProperty = "sourceInvoices";

// The columns, in order; the titles are set by Retranslate.
const char* const Columns[][2] = {
    {"INVOICESTATE_ICON", ""},
    {"CUSTOMER_ACRONYM", QT_TRANSLATE_NOOP("TFrameInvoices", "Kunde")},
    {"INVOICE_ACRONYM", QT_TRANSLATE_NOOP("TFrameInvoices", "Bezeichnung")},
    {"INVOICE_DATE", QT_TRANSLATE_NOOP("TFrameInvoices", "Rechnungsdatum")},
    {"INVOICE_NUMBER", QT_TRANSLATE_NOOP("TFrameInvoices", "Rechnungsnummer")},
    {"ANNULATED_INVOICE_NUMBER", QT_TRANSLATE_NOOP("TFrameInvoices", "Storno von")},
    {"EFFORTS_COUNTER", QT_TRANSLATE_NOOP("TFrameInvoices", "Anz. Leistungen")},
    {"EFFORTS_TOTAL_NET", QT_TRANSLATE_NOOP("TFrameInvoices", "Nettosumme")},
    // The gross each effort's calculation type selects: what the printed invoice shows.
    {"EFFORTS_TOTAL_GROSS", QT_TRANSLATE_NOOP("TFrameInvoices", "Bruttosumme")},
    {"INVOICE_OPEN_AMOUNT", QT_TRANSLATE_NOOP("TFrameInvoices", "Offen")},
    {"CURRENCY_LONGTEXT", QT_TRANSLATE_NOOP("TFrameInvoices", "Währung")},
    {"INVOICE_DATECREATED", QT_TRANSLATE_NOOP("TFrameInvoices", "Erstellungsdatum")},
    {"INVOICE_DATEPRINTED", QT_TRANSLATE_NOOP("TFrameInvoices", "Druckdatum")},
    {"INVOICE_DATEPAYMENT", QT_TRANSLATE_NOOP("TFrameInvoices", "Zahlungseingang")},
    {"INVOICE_DATEDESIREDRESPITE", QT_TRANSLATE_NOOP("TFrameInvoices", "Zahlungsziel")},
    {"INVOICE_PRINT_TAXFREE_DELIVERY", QT_TRANSLATE_NOOP("TFrameInvoices", "Steuerfrei")},
    {"COSTCENTER_ACRONYM", QT_TRANSLATE_NOOP("TFrameInvoices", "Kostenstelle")},
};
} // namespace

TFrameInvoices::TFrameInvoices(QWidget* parent, const QString& customerId)
    : TFrameTemplateStandardList(parent, 20, 20)
    , invoices_(new TInvoices(this, customerId, true)) {
    setObjectName(QStringLiteral("FrameInvoices"));
    QList<Column> columns;
    for (const auto& column : Columns) {
        const QString title = tr(column[1]);
        columns << Column{QString::fromLatin1(column[0]), title, title.isEmpty() ? 40 : 90};
    }
    columns[2].width = 220;
    columns[9].width = 140;
    invoices_->SetDateBegin(QDate::currentDate().addMonths(-1));
    invoices_->SetDateEnd(QDate::currentDate());
    invoices_->OpenData();
    ShowModule(invoices_, columns);
    if (!customerId.isEmpty())
        HideColumn(DATA_CUSTOMER::CUSTOMER_ACRONYM);
    const RowSet& rows = invoices_->ClientDataSet();
    colorField_ = rows.FieldIndex(SYSTEM_INVOICESTATE::INVOICESTATE_COLOR);
    stateIconField_ = rows.FieldIndex(SYSTEM_INVOICESTATE::INVOICESTATE_ICON);
    annulationIconField_ = rows.FieldIndex(QStringLiteral("INVOICE_OR_ANNULATION_ICON_IDX"));
    TIcons& icons = TIcons::GetInstance();
    Grid()->GridModel()->SetTitleIcon(0, icons.ActiveImages(IconState));
    Grid()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid()->viewport()->installEventFilter(this);
    Grid()->SetCellStyler([this](QStyleOptionViewItem* option, const QModelIndex& index) { StyleCell(option, index); });
    Grid()->setAcceptDrops(true);
    Grid()->viewport()->setAcceptDrops(true);

    // The frame's delete works on every marked draft and asks once.
    actionDeleteMarked_ = invoices_->ActionDelete();
    disconnect(actionDeleteMarked_, &QAction::triggered, invoices_, nullptr);
    connect(actionDeleteMarked_, &QAction::triggered, this, &TFrameInvoices::DeleteMarked);
    BindToolButtons(invoices_->ActionAdd(), invoices_->ActionEdit(), actionDeleteMarked_);
    for (QAction* action : {invoices_->ActionAdd(), invoices_->ActionEdit(), actionDeleteMarked_}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }

    filterMenu_ = new QMenu(this);
    filterMenu_->setObjectName(QStringLiteral("MenuFilter"));
    filterMenu_->setToolTipsVisible(true);
    for (QAction* action : invoices_->StateFilterActions()) {
        action->setIcon(icons.ActiveImages(action->property("imageIndex").toInt()));
        filterMenu_->addAction(action);
    }
    filterMenu_->addSeparator();
    filterMenu_->addAction(invoices_->ActionDateWindow());
    ToolBar()->addSeparator();
    filterButton_ = new QToolButton(ToolBar());
    filterButton_->setObjectName(QStringLiteral("ToolButtonFilter"));
    filterButton_->setIcon(icons.ActiveImages(IconFilter));
    filterButton_->setPopupMode(QToolButton::InstantPopup);
    filterButton_->setMenu(filterMenu_);
    ToolBar()->addWidget(filterButton_);
    ToolBar()->addAction(invoices_->ActionDateWindow());
    dateBegin_ = new QDateEdit(QDate::currentDate().addMonths(-1), ToolBar());
    dateBegin_->setObjectName(QStringLiteral("DateBegin"));
    dateBegin_->setCalendarPopup(true);
    dateEnd_ = new QDateEdit(QDate::currentDate(), ToolBar());
    dateEnd_->setObjectName(QStringLiteral("DateEnd"));
    dateEnd_->setCalendarPopup(true);
    for (QDateEdit* edit : {dateBegin_, dateEnd_})
        edit->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    ToolBar()->addWidget(dateBegin_);
    ToolBar()->addWidget(dateEnd_);
    ToolBar()->addAction(invoices_->ActionShowInactive());
    // The other picker follows a date that would leave an empty window; the list is read again
    // once both dates stand.
    const auto datesChanged = [this](QDateEdit* changed, QDateEdit* other, bool begin) {
        if ((begin && changed->date() > other->date()) || (!begin && changed->date() < other->date())) {
            const QSignalBlocker block(other);
            other->setDate(changed->date());
        }
        invoices_->SetDateBegin(dateBegin_->date());
        invoices_->SetDateEnd(dateEnd_->date());
        invoices_->ApplyFilter();
    };
    connect(dateBegin_, &QDateEdit::dateChanged, this, [=, this] { datesChanged(dateBegin_, dateEnd_, true); });
    connect(dateEnd_, &QDateEdit::dateChanged, this, [=, this] { datesChanged(dateEnd_, dateBegin_, false); });

    QMenu* popup = PopupMenuGrid();
    popup->setToolTipsVisible(true);
    popup->addAction(invoices_->ActionAdd());
    popup->addAction(invoices_->ActionEdit());
    popup->addMenu(filterMenu_);
    popup->addAction(invoices_->ActionConclude());
    popup->addAction(invoices_->ActionPrint());
    popup->addAction(invoices_->ActionAnnulate());
    popup->addAction(invoices_->ActionPayment());
    // The current invoice as an e-invoice; a draft is refused with its reason.
    auto* eInvoice = new TEInvoiceMenu(popup, [this] {
        const RowSet& rows = invoices_->ClientDataSet();
        return rows.IsActive() && !invoices_->IsEmpty() && rows.HasCurrentRow() ? rows.AsString(IdField) : QString();
    });
    eInvoice->menuAction()->setVisible(TEInvoiceMenu::Offered());
    connect(popup, &QMenu::aboutToShow, eInvoice, [this, eInvoice] {
        const RowSet& rows = invoices_->ClientDataSet();
        eInvoice->setEnabled(rows.IsActive() && !invoices_->IsEmpty() && rows.HasCurrentRow() &&
                             !rows.IsNull(NumberField));
    });
    popup->addMenu(eInvoice);
    popup->addAction(actionDeleteMarked_);
    Retranslate();
}

QString TFrameInvoices::CustomerId() const {
    return invoices_->CustomerId();
}

QList<QAction*> TFrameInvoices::ModuleActions() {
    return {invoices_->ActionAdd(),      invoices_->ActionEdit(),       actionDeleteMarked_,
            invoices_->ActionConclude(), invoices_->ActionPrint(),      invoices_->ActionAnnulate(),
            invoices_->ActionPayment(),  invoices_->ActionDateWindow(), invoices_->ActionShowInactive()};
}

QStringList TFrameInvoices::MarkedInvoiceIds() const {
    QStringList ids;
    const RowSet& rows = invoices_->ClientDataSet();
    if (!rows.IsActive() || invoices_->IsEmpty())
        return ids;
    const int field = rows.FieldIndex(IdField);
    QModelIndexList marked = Grid()->selectionModel()->selectedRows();
    std::sort(marked.begin(), marked.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (auto index = marked.crbegin(); index != marked.crend(); ++index)
        ids << rows.ValueAt(index->row(), field).toString();
    if (ids.isEmpty() && rows.HasCurrentRow())
        ids << rows.AsString(IdField);
    return ids;
}

void TFrameInvoices::DeleteMarked() {
    const QStringList ids = MarkedInvoiceIds();
    if (ids.isEmpty() ||
        Prompt().Ask(tr("Wollen Sie die markierten Rechnungen wirklich löschen?")) != IPrompt::Answer::Yes)
        return;
    RowSet& rows = invoices_->ClientDataSet();
    for (const QString& id : ids) {
        // Only drafts go; a concluded invoice stays whatever was marked.
        if (rows.Locate(IdField, id) && rows.IsNull(NumberField))
            invoices_->DeleteInvoice(false);
    }
}

bool TFrameInvoices::CurrentTakesEfforts() const {
    const RowSet& rows = invoices_->ClientDataSet();
    return rows.IsActive() && !invoices_->IsEmpty() && rows.HasCurrentRow() && rows.IsNull(NumberField);
}

QMimeData* TFrameInvoices::MakeDragData(TInvoices& source, const QStringList& invoiceIds) {
    auto* data = new QMimeData;
    data->setData(MimeType, invoiceIds.join(QLatin1Char('\n')).toUtf8());
    data->setProperty(SourceProperty, QVariant::fromValue(QPointer<QObject>(&source)));
    return data;
}

bool TFrameInvoices::CarriesInvoices(const QMimeData& data) {
    return data.hasFormat(MimeType) && data.property(SourceProperty).value<QPointer<QObject>>();
}

bool TFrameInvoices::MoveDropped(const QMimeData& data, const QString& customerId) {
    auto* source = qobject_cast<TInvoices*>(data.property(SourceProperty).value<QPointer<QObject>>().data());
    if (!source || customerId.isEmpty())
        return false;
    source->MoveInvoicesToCustomer(QString::fromUtf8(data.data(MimeType)).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                                   customerId);
    return true;
}

void TFrameInvoices::Retranslate() {
    SetHeaderText(QStringLiteral("<b>%1</b>").arg(tr("Rechnungen").toHtmlEscaped()));
    QStringList titles;
    for (const auto& column : Columns)
        titles << tr(column[1]);
    SetColumnTitles(titles);
    filterMenu_->setTitle(tr("Filter"));
    filterButton_->setToolTip(tr("Filter"));
    dateBegin_->setToolTip(tr("Beginn der Zeitspanne"));
    dateEnd_->setToolTip(tr("Ende der Zeitspanne"));
    actionDeleteMarked_->setText(tr("&Löschen"));
}

void TFrameInvoices::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateStandardList::changeEvent(event);
}

bool TFrameInvoices::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Grid()->viewport())
        return TFrameTemplateStandardList::eventFilter(watched, event);
    if (DragStarted(event) && !invoices_->IsEmpty()) {
        // Only drafts change hands; a concluded invoice stays with the customer it was made for.
        if (!CurrentTakesEfforts())
            return true;
        auto* drag = new QDrag(Grid());
        drag->setMimeData(MakeDragData(*invoices_, MarkedInvoiceIds()));
        drag->exec(Qt::MoveAction, Qt::MoveAction);
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        if (invoices_->IsEmpty())
            invoices_->ActionAdd()->trigger();
        else
            invoices_->ActionEdit()->trigger();
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return HandleDrag(event);
    default:
        break;
    }
    return TFrameTemplateStandardList::eventFilter(watched, event);
}

bool TFrameInvoices::HandleDrag(QEvent* event) {
    auto* drag = static_cast<QDropEvent*>(event);
    const QMimeData* data = drag->mimeData();
    const bool fromHere = drag->source() == Grid();
    const bool efforts = data && TFrameEfforts::CarriesEfforts(*data);
    const bool templates = data && TFrameEfforttemplates::CarriesTemplates(*data);
    const bool invoices = data && CarriesInvoices(*data) && !fromHere && !CustomerId().isEmpty();
    if (!efforts && !templates && !invoices) {
        drag->ignore();
        return true;
    }
    // The row under the mouse is the target.
    const QModelIndex index = Grid()->indexAt(drag->position().toPoint());
    if (index.isValid() && !invoices_->IsEmpty())
        invoices_->ClientDataSet().MoveTo(index.row());
    if ((efforts || templates) && !CurrentTakesEfforts()) {
        drag->ignore();
        return true;
    }
    drag->acceptProposedAction();
    if (event->type() != QEvent::Drop)
        return true;
    if (invoices) {
        MoveDropped(*data, CustomerId());
        return true;
    }
    // Efforts and templates join the target invoice and its customer.
    const RowSet& rows = invoices_->ClientDataSet();
    const QString invoiceId = rows.AsString(IdField);
    const QString customerId = rows.AsString(DATA_CUSTOMER::CUSTOMER_ID);
    if (efforts)
        TFrameEfforts::MoveDropped(*data, customerId, invoiceId);
    else
        TFrameEfforttemplates::CreateEfforts(TFrameEfforttemplates::TemplateIds(*data), customerId, invoiceId);
    return true;
}

QColor TFrameInvoices::RowColor(int row, bool marked) const {
    return StoredRowColor(invoices_->ClientDataSet(), row, colorField_, marked);
}

void TFrameInvoices::StyleCell(QStyleOptionViewItem* option, const QModelIndex& index) const {
    if (invoices_->IsEmpty())
        return;
    if (index.column() == 0)
        option->text.clear(); // drawn as pictures
    // Every cell in the colour of its state, a marked row darker (not the first column).
    const bool marked = (option->state & QStyle::State_Selected) && index.column() != 0;
    const QColor stateColor = RowColor(index.row(), marked);
    if (!stateColor.isValid())
        return;
    PaintOnColor(option, stateColor);
}

void TFrameInvoices::DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (invoices_->IsEmpty() || index.column() != 0)
        return;
    const RowSet& rows = invoices_->ClientDataSet();
    const QVariant state = rows.ValueAt(index.row(), stateIconField_);
    if (!state.isNull())
        DrawIconCell(painter, option.rect, state.toInt(), false);
    // An annulled invoice and an annulation carry their mark beside the state.
    const int annulation = rows.ValueAt(index.row(), annulationIconField_).toInt();
    if (annulation > 0)
        DrawIconCell(painter, option.rect.adjusted(18, 0, 0, 0), annulation, false);
}
