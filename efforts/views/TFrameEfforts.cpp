#include "efforts/views/TFrameEfforts.h"

#include "core/IPrompt.h"
#include "data/TSettingDB.h"
#include "data/grid/TDBGridOlvesk.h"
#include "database/Columns.h"
#include "efforts/TArticles.h"
#include "efforts/TEffort.h"
#include "efforts/TEffortOrphans.h"
#include "efforts/TEfforts.h"
#include "efforts/TEffortstates.h"
#include "efforts/views/TDialogChoose.h"
#include "efforts/views/TFrameArticles.h"
#include "efforts/views/TFrameEfforttemplates.h"
#include "gui/TIcons.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDrag>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int IconState = 33;
constexpr int IconDescription = 674;
constexpr int IconVisibility = 393;
constexpr int IconFilter = 33;

const QString StateIcon = SYSTEM_EFFORTSTATE::EFFORTSTATE_ICON;
const QString DescIcon = QStringLiteral("EFFORT_HAS_DESC_ICON_IDX");
const QString Visibility = DATA_EFFORT::EFFORT_DESCRIPTION_VISIBILITY;
const QString TaxIncIcon = QStringLiteral("EFFORT_HAS_TAX_INC_ICON_IDX");
const QString CalcTypeIcon = QStringLiteral("EFFORT_TAX_CALC_TYPE_ICON_IDX");
const QString IdField = DATA_EFFORT::EFFORT_ID;
const QString MimeType = QStringLiteral("application/x-brivano-efforts");
const char* const SourceProperty = "sourceEfforts";

// The columns, in order; the titles are set by Retranslate.
const char* const Columns[][2] = {
    {"EFFORTSTATE_ICON", ""},
    {"EFFORT_ACRONYM", QT_TRANSLATE_NOOP("TFrameEfforts", "Bezeichnung")},
    {"EFFORT_HAS_DESC_ICON_IDX", ""},
    {"EFFORT_DESCRIPTION_VISIBILITY", ""},
    {"EFFORT_QUANTITY", QT_TRANSLATE_NOOP("TFrameEfforts", "Menge")},
    {"UNITNAME_ABBREVIATION", QT_TRANSLATE_NOOP("TFrameEfforts", "Einheit")},
    {"EFFORT_PRICE_NET", QT_TRANSLATE_NOOP("TFrameEfforts", "Netto")},
    {"EFFORT_TOTAL_NET", QT_TRANSLATE_NOOP("TFrameEfforts", "Netto gesamt")},
    {"EFFORT_PRICE_GROSS", QT_TRANSLATE_NOOP("TFrameEfforts", "Brutto")},
    {"EFFORT_TOTAL_GROSS", QT_TRANSLATE_NOOP("TFrameEfforts", "Brutto gesamt")},
    {"EFFORT_TOTAL_TAX", QT_TRANSLATE_NOOP("TFrameEfforts", "USt.")},
    {"EFFORT_HAS_TAX_INC_ICON_IDX", ""},
    {"EFFORT_TAX_CALC_TYPE_ICON_IDX", ""},
    {"TAXRATE_VALUE", QT_TRANSLATE_NOOP("TFrameEfforts", "Steuersatz")},
    {"EFFORT_DATECREATED", QT_TRANSLATE_NOOP("TFrameEfforts", "Erstellungsdatum")},
    {"EFFORT_DATEBILLED", QT_TRANSLATE_NOOP("TFrameEfforts", "Verrechnungsdatum")},
    {"CUSTOMER_ACRONYM", QT_TRANSLATE_NOOP("TFrameEfforts", "Kunde")},
    {"CUSTOMER_UID", QT_TRANSLATE_NOOP("TFrameEfforts", "UID")},
    {"INVOICE_DATE", QT_TRANSLATE_NOOP("TFrameEfforts", "Rechnungsdatum")},
    {"INVOICE_NUMBER", QT_TRANSLATE_NOOP("TFrameEfforts", "Rechnungsnummer")},
    {"INVOICE_ACRONYM", QT_TRANSLATE_NOOP("TFrameEfforts", "Rechnungsbezeichnung")},
};
} // namespace

TFrameEfforts::TFrameEfforts(QWidget* parent, const QString& invoiceId, const QString& customerId)
    : TFrameTemplateStandardList(parent, 20, 20)
    , efforts_(new TEfforts(this, customerId, invoiceId, true, true)) {
    setObjectName(QStringLiteral("FrameEfforts"));
    QList<Column> columns;
    for (const auto& column : Columns) {
        const QString title = tr(column[1]);
        columns << Column{QString::fromLatin1(column[0]), title, title.isEmpty() ? 22 : 90};
    }
    columns[1].width = 200;
    ShowModule(efforts_, columns);
    if (!customerId.isEmpty()) {
        HideColumn(DATA_CUSTOMER::CUSTOMER_ACRONYM);
        HideColumn(DATA_CUSTOMER::CUSTOMER_UID);
    }
    if (!invoiceId.isEmpty()) {
        HideColumn(DATA_INVOICE::INVOICE_DATE);
        HideColumn(DATA_INVOICE::INVOICE_NUMBER);
        HideColumn(DATA_INVOICE::INVOICE_ACRONYM);
    }
    if (TSettingDB::GetInstance().CompanyIsSmallBusiness->Value() == QLatin1String("TRUE")) {
        HideColumn(DATA_EFFORT::EFFORT_PRICE_GROSS);
        HideColumn(USER_TAXRATE::TAXRATE_VALUE);
    }
    const RowSet& rows = efforts_->ClientDataSet();
    colorField_ = rows.FieldIndex(SYSTEM_EFFORTSTATE::EFFORTSTATE_COLOR);
    visibilityField_ = rows.FieldIndex(Visibility);
    for (const QString& field : {StateIcon, DescIcon, TaxIncIcon, CalcTypeIcon})
        iconFields_ << rows.FieldIndex(field);
    GridTableModel* model = Grid()->GridModel();
    TIcons& icons = TIcons::GetInstance();
    model->SetTitleIcon(FindColumn(StateIcon), icons.ActiveImages(IconState));
    model->SetTitleIcon(FindColumn(DescIcon), icons.ActiveImages(IconDescription));
    model->SetTitleIcon(FindColumn(Visibility), icons.ActiveImages(IconVisibility));
    Grid()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid()->viewport()->installEventFilter(this);
    Grid()->SetCellStyler([this](QStyleOptionViewItem* option, const QModelIndex& index) { StyleCell(option, index); });
    Grid()->setAcceptDrops(true);
    Grid()->viewport()->setAcceptDrops(true);
    // The list deletes from the last selected to the first: it gets them in selection order.
    efforts_->SetSelection([this] {
        QStringList ids = SelectedEffortIds();
        std::reverse(ids.begin(), ids.end());
        return ids;
    });

    efforts_->Actions();
    BindToolButtons(efforts_->ActionAdd(), efforts_->ActionEdit(), efforts_->ActionDelete());
    for (QAction* action : {efforts_->ActionAdd(), efforts_->ActionEdit(), efforts_->ActionDelete()}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    ToolBar()->addSeparator();
    ToolBar()->addAction(efforts_->ActionDuplicate());
    actionFromArticle_ = new QAction(QIcon::fromTheme(QStringLiteral("insert-object")), QString(), this);
    actionFromArticle_->setObjectName(QStringLiteral("ActionFromArticle"));
    actionFromTemplate_ = new QAction(QIcon::fromTheme(QStringLiteral("insert-text")), QString(), this);
    actionFromTemplate_->setObjectName(QStringLiteral("ActionFromTemplate"));
    connect(actionFromArticle_, &QAction::triggered, this, [this] {
        if (const QString id = TDialogChoose::ChooseArticle(this); !id.isEmpty())
            AddFromArticle(id);
    });
    connect(actionFromTemplate_, &QAction::triggered, this, [this] {
        if (const QString id = TDialogChoose::ChooseTemplate(this); !id.isEmpty())
            AddFromTemplate(id);
    });
    // Named on their buttons: nothing else tells that efforts come from articles and templates.
    for (QAction* action : {actionFromArticle_, actionFromTemplate_}) {
        ToolBar()->addAction(action);
        if (auto* button = qobject_cast<QToolButton*>(ToolBar()->widgetForAction(action)))
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    ToolBar()->addAction(efforts_->ActionShowInactive());
    ToolBar()->addAction(efforts_->ActionDateWindow());
    dateBegin_ = new QDateEdit(QDate::currentDate().addMonths(-1), ToolBar());
    dateBegin_->setObjectName(QStringLiteral("DateBegin"));
    dateBegin_->setCalendarPopup(true);
    dateEnd_ = new QDateEdit(QDate::currentDate(), ToolBar());
    dateEnd_->setObjectName(QStringLiteral("DateEnd"));
    dateEnd_->setCalendarPopup(true);
    ToolBar()->addWidget(dateBegin_);
    ToolBar()->addWidget(dateEnd_);
    efforts_->SetDateBegin(dateBegin_->date());
    efforts_->SetDateEnd(dateEnd_->date());
    connect(dateBegin_, &QDateEdit::dateChanged, this, [this](const QDate& begin) {
        if (begin > dateEnd_->date())
            dateEnd_->setDate(begin);
        efforts_->SetDateBegin(begin);
    });
    connect(dateEnd_, &QDateEdit::dateChanged, this, [this](const QDate& end) {
        if (end < dateBegin_->date())
            dateBegin_->setDate(end);
        efforts_->SetDateEnd(end);
    });

    QMenu* popup = PopupMenuGrid();
    popup->setToolTipsVisible(true);
    popup->addAction(efforts_->ActionEdit());
    popup->addAction(efforts_->ActionDuplicate());
    popup->addAction(actionFromArticle_);
    popup->addAction(actionFromTemplate_);
    popup->addAction(efforts_->ActionDelete());
    if (invoiceId.isEmpty()) {
        // A customer's list has no orphans to show.
        states_ = new TEffortstates(this);
        const QList<QAction*> filters = states_->CreateFilterActions(
            efforts_->StateMask(), !customerId.isEmpty(), [this] { efforts_->SetStateMask(states_->FilterMask()); });
        filterMenu_ = popup->addMenu(QString());
        filterMenu_->setObjectName(QStringLiteral("MenuFilter"));
        for (QAction* action : filters) {
            action->setIcon(icons.ActiveImages(action->property("imageIndex").toInt()));
            filterMenu_->addAction(action);
        }
        filterButton_ = new QToolButton(ToolBar());
        filterButton_->setObjectName(QStringLiteral("ToolButtonFilter"));
        filterButton_->setIcon(icons.ActiveImages(IconFilter));
        filterButton_->setPopupMode(QToolButton::InstantPopup);
        filterButton_->setMenu(filterMenu_);
        ToolBar()->addWidget(filterButton_);
    }
    // The open invoices of the customer are offered afresh each time the menu opens.
    invoiceMenu_ = new QMenu(this);
    invoiceMenu_->setObjectName(QStringLiteral("MenuPutOnInvoice"));
    efforts_->ActionPutOnInvoice()->setMenu(invoiceMenu_);
    connect(popup, &QMenu::aboutToShow, this, &TFrameEfforts::FillInvoiceMenu);
    popup->addActions({efforts_->ActionPutOnInvoice(), efforts_->ActionUnlink(), efforts_->ActionShowInvoice()});
    popup->addAction(efforts_->ActionDateWindow());

    auto* sums = new QWidget(this);
    auto* sumsLayout = new QHBoxLayout(sums);
    sumsLayout->setContentsMargins(4, 2, 4, 2);
    sumNet_ = new QLabel(sums);
    sumNet_->setObjectName(QStringLiteral("LabelSumNet"));
    sumGross_ = new QLabel(sums);
    sumGross_->setObjectName(QStringLiteral("LabelSumGross"));
    sumsLayout->addStretch(1);
    sumsLayout->addWidget(sumNet_);
    sumsLayout->addSpacing(20);
    sumsLayout->addWidget(sumGross_);
    if (auto* layout = qobject_cast<QVBoxLayout*>(this->layout()))
        layout->addWidget(sums);
    if (!invoiceId.isEmpty() && !efforts_->IsBoundToConcludedInvoice())
        CreateOrphanBox();
    connect(&efforts_->ClientDataSet(), &RowSet::StateChanged, this, &TFrameEfforts::UpdateSums);
    connect(Grid()->model(), &QAbstractItemModel::modelReset, this, &TFrameEfforts::UpdateSums);
    Retranslate();
}

void TFrameEfforts::CreateOrphanBox() {
    orphans_ = new TEffortOrphans(this, efforts_->CustomerId(), efforts_->InvoiceId());
    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("PanelOrphans"));
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(4, 2, 4, 2);
    orphanBox_ = new QComboBox(line);
    orphanBox_->setObjectName(QStringLiteral("ComboOrphans"));
    orphanBox_->setMinimumContentsLength(30);
    layout->addWidget(orphanBox_, 1);
    for (QAction* action : {orphans_->ActionAddCurrent(), orphans_->ActionAddAll()}) {
        auto* button = new QToolButton(line);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setDefaultAction(action);
        layout->addWidget(button);
        orphanButtons_ << button;
    }
    if (auto* frameLayout = qobject_cast<QVBoxLayout*>(this->layout()))
        frameLayout->addWidget(line);
    // The box lists the orphans as loaded and starts at the first; choosing one makes it current.
    connect(&orphans_->ClientDataSet(), &RowSet::RowsReset, this, &TFrameEfforts::FillOrphanBox);
    connect(orphanBox_, &QComboBox::activated, this,
            [this](int index) { orphans_->ClientDataSet().Locate(IdField, orphanBox_->itemData(index)); });
    FillOrphanBox();
}

void TFrameEfforts::FillOrphanBox() {
    RowSet& rows = orphans_->ClientDataSet();
    orphanBox_->clear();
    if (!rows.IsActive())
        return;
    RowSet cursor;
    cursor.CloneCursor(rows);
    for (bool more = cursor.First(); more; more = cursor.Next())
        orphanBox_->addItem(cursor.AsString(DATA_EFFORT::EFFORT_ACRONYM), cursor.Value(IdField));
    if (orphanBox_->count() > 0) {
        orphanBox_->setCurrentIndex(0);
        rows.First();
    }
}

void TFrameEfforts::FillInvoiceMenu() {
    invoiceMenu_->clear();
    for (const auto& [invoiceId, caption] : efforts_->InvoiceChoices()) {
        QAction* item = invoiceMenu_->addAction(caption);
        connect(item, &QAction::triggered, this, [this, id = invoiceId] { efforts_->PutOnInvoice(id); });
    }
}

QStringList TFrameEfforts::SelectedEffortIds() const {
    QStringList ids;
    const RowSet& rows = efforts_->ClientDataSet();
    if (efforts_->IsEmpty())
        return ids;
    const int field = rows.FieldIndex(IdField);
    const QModelIndexList selected = Grid()->selectionModel()->selectedRows();
    for (auto index = selected.crbegin(); index != selected.crend(); ++index)
        ids << rows.ValueAt(index->row(), field).toString();
    if (ids.isEmpty() && rows.HasCurrentRow())
        ids << rows.AsString(IdField);
    return ids;
}

bool TFrameEfforts::SelectionHasBilled() const {
    const RowSet& rows = efforts_->ClientDataSet();
    const int number = rows.FieldIndex(DATA_INVOICE::INVOICE_NUMBER);
    const QModelIndexList selected = Grid()->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return rows.HasCurrentRow() && !rows.IsNull(DATA_INVOICE::INVOICE_NUMBER);
    for (const QModelIndex& index : selected)
        if (!rows.ValueAt(index.row(), number).isNull())
            return true;
    return false;
}

bool TFrameEfforts::AcceptsDrops() {
    return !efforts_->IsBoundToConcludedInvoice();
}

bool TFrameEfforts::AddFromArticle(const QString& articleId) {
    // An inactive article is no longer offered, not even by a drop from a list showing it.
    const std::optional<ArticleValues> article = ReadArticle(articleId);
    if (!article || !article->active || !AcceptsDrops())
        return false;
    TEffort effort(nullptr, efforts_->CustomerId(), efforts_->InvoiceId(), QString());
    return effort.ApplyArticle(*article);
}

bool TFrameEfforts::AddFromTemplate(const QString& templateId) {
    return AcceptsDrops() &&
           TFrameEfforttemplates::CreateEfforts({templateId}, efforts_->CustomerId(), efforts_->InvoiceId()) == 1;
}

QMimeData* TFrameEfforts::MakeDragData(TEfforts& source, const QStringList& effortIds) {
    auto* data = new QMimeData;
    data->setData(MimeType, effortIds.join(QLatin1Char('\n')).toUtf8());
    data->setProperty(SourceProperty, QVariant::fromValue(QPointer<QObject>(&source)));
    return data;
}

bool TFrameEfforts::CarriesEfforts(const QMimeData& data) {
    return data.hasFormat(MimeType) && data.property(SourceProperty).value<QPointer<QObject>>();
}

bool TFrameEfforts::MoveDropped(const QMimeData& data, const QString& customerId, const QString& invoiceId) {
    auto* source = qobject_cast<TEfforts*>(data.property(SourceProperty).value<QPointer<QObject>>().data());
    if (!source)
        return false;
    const QStringList ids = QString::fromUtf8(data.data(MimeType)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString error;
    if (source->Move(ids, customerId, invoiceId, &error))
        return true;
    if (!error.isEmpty())
        Prompt().Warning(error);
    return false;
}

QList<QAction*> TFrameEfforts::StateFilterActions() const {
    return states_ ? states_->FilterActions() : QList<QAction*>();
}

QList<QAction*> TFrameEfforts::ModuleActions() {
    return efforts_->Actions();
}

void TFrameEfforts::UpdateSums() {
    sumNet_->setText(efforts_->TotalNetText());
    sumGross_->setText(efforts_->TotalGrossText());
}

void TFrameEfforts::Retranslate() {
    SetHeaderText(QStringLiteral("<b>%1</b>").arg(tr("Leistungen").toHtmlEscaped()));
    QStringList titles;
    for (const auto& column : Columns)
        titles << tr(column[1]);
    SetColumnTitles(titles);
    if (filterMenu_)
        filterMenu_->setTitle(tr("Filter"));
    if (filterButton_)
        filterButton_->setToolTip(tr("Filter"));
    actionFromArticle_->setText(tr("Leistung aus Artikel"));
    actionFromArticle_->setToolTip(tr("Eine neue Leistung aus einem Artikel des Katalogs"));
    actionFromTemplate_->setText(tr("Leistung aus Vorlage"));
    actionFromTemplate_->setToolTip(
        tr("Eine neue Leistung aus einer Leistungsvorlage (Vorlagen lassen sich auch auf die Liste ziehen)"));
    dateBegin_->setToolTip(tr("Beginn der Zeitspanne"));
    dateEnd_->setToolTip(tr("Ende der Zeitspanne"));
    UpdateSums();
}

void TFrameEfforts::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateStandardList::changeEvent(event);
}

bool TFrameEfforts::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Grid()->viewport())
        return TFrameTemplateStandardList::eventFilter(watched, event);
    if (DragStarted(event) && !efforts_->IsEmpty()) {
        // Billed efforts stay where their invoice put them.
        if (SelectionHasBilled())
            return true;
        auto* drag = new QDrag(Grid());
        drag->setMimeData(MakeDragData(*efforts_, SelectedEffortIds()));
        drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        if (efforts_->IsEmpty()) {
            if (TEfforts::WindowHooks().openNew)
                TEfforts::WindowHooks().openNew(efforts_->CustomerId(), efforts_->InvoiceId());
        } else {
            efforts_->ActionEdit()->trigger();
        }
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

bool TFrameEfforts::HandleDrag(QEvent* event) {
    auto* drag = static_cast<QDropEvent*>(event);
    const QMimeData* data = drag->mimeData();
    const bool efforts = data && CarriesEfforts(*data) && drag->source() != Grid();
    const bool templates = data && TFrameEfforttemplates::CarriesTemplates(*data);
    const bool articles = data && TFrameArticles::CarriesArticles(*data);
    if ((!efforts && !templates && !articles) || !AcceptsDrops()) {
        drag->ignore();
        return true;
    }
    if (event->type() != QEvent::Drop) {
        const QModelIndex index = Grid()->indexAt(drag->position().toPoint());
        if (index.isValid() && !efforts_->IsEmpty())
            efforts_->ClientDataSet().MoveTo(index.row());
        drag->acceptProposedAction();
        return true;
    }
    drag->acceptProposedAction();
    if (efforts) {
        MoveDropped(*data, efforts_->CustomerId(), efforts_->InvoiceId());
    } else if (articles) {
        for (const QString& id : TFrameArticles::ArticleIds(*data))
            AddFromArticle(id);
    } else {
        TFrameEfforttemplates::CreateEfforts(TFrameEfforttemplates::TemplateIds(*data), efforts_->CustomerId(),
                                             efforts_->InvoiceId());
    }
    return true;
}

QColor TFrameEfforts::RowColor(int row, bool selected) const {
    return StoredRowColor(efforts_->ClientDataSet(), row, colorField_, selected);
}

void TFrameEfforts::StyleCell(QStyleOptionViewItem* option, const QModelIndex& index) const {
    if (efforts_->IsEmpty())
        return;
    const int field = Grid()->FieldOfColumn(index.column());
    if (field == visibilityField_ || iconFields_.contains(field))
        option->text.clear(); // drawn as a picture
    // A state with a colour paints its rows in it, a selected one darker (not the first column).
    const bool selected = (option->state & QStyle::State_Selected) && index.column() != 0;
    const QColor stateColor = RowColor(index.row(), selected);
    if (!stateColor.isValid())
        return;
    PaintOnColor(option, stateColor);
}

void TFrameEfforts::DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (efforts_->IsEmpty())
        return;
    const int field = Grid()->FieldOfColumn(index.column());
    if (field != visibilityField_ && !iconFields_.contains(field))
        return;
    const QVariant value = efforts_->ClientDataSet().ValueAt(index.row(), field);
    int image = value.isNull() ? -1 : value.toInt();
    if (field == visibilityField_)
        image = image == 1 ? TIcons::Valid : -1;
    if (image > 0)
        DrawIconCell(painter, option.rect, image, false);
}
