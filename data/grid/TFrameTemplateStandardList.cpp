/*
 * Builds the common frame of a list: a header label, a tool bar and a grid one above the other,
 * with a context menu for the grid. ShowModule fills the grid and has to run before the column
 * titles are changed, since the grid has no model until then. Painting passes from the grid's
 * handler through GridDrawCell, which settles the row heights, to DrawCell. The remaining helpers
 * turn stored colours into readable rows and carry the keys of selected rows through a drag as
 * text.
 */
#include "data/grid/TFrameTemplateStandardList.h"

#include "data/RowSet.h"
#include "data/grid/TColorIconChoice.h"

#include "data/TDataModuleBase.h"
#include "data/grid/TDBGridOlvesk.h"
#include "gui/TIcons.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The shared list's numbers for adding, editing and deleting a record.
constexpr int IconAdd = TIcons::Add;
constexpr int IconEdit = 8;
constexpr int IconDelete = TIcons::Delete;
} // namespace

TFrameTemplateStandardList::TFrameTemplateStandardList(QWidget* parent, int titleRowHeight, int dataRowHeight)
    : QWidget(parent)
    , titleRowHeight_(titleRowHeight)
    , dataRowHeight_(dataRowHeight) {
    setObjectName(QStringLiteral("FrameTemplateStandardList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    panelHeader_ = new QLabel(this);
    panelHeader_->setObjectName(QStringLiteral("PanelHeader"));
    panelHeader_->setFixedHeight(25);
    panelHeader_->setTextFormat(Qt::RichText);
    panelHeader_->setContentsMargins(6, 0, 6, 0);
    panelHeader_->setAutoFillBackground(true);
    QPalette header = panelHeader_->palette();
    // Derived from the palette, so the header follows the colour scheme; it shows only because the
    // label fills its own background.
    header.setColor(QPalette::Window, header.color(QPalette::Mid).lighter(130));
    panelHeader_->setPalette(header);
    layout->addWidget(panelHeader_);

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setFixedHeight(24);
    toolBar_->setIconSize(QSize(16, 16));
    toolBar_->setContentsMargins(0, 0, 0, 0);
    toolButtonAdd_ = AddToolButton(QStringLiteral("ToolButtonAdd"), IconAdd);
    toolButtonEdit_ = AddToolButton(QStringLiteral("ToolButtonEdit"), IconEdit);
    toolButtonDelete_ = AddToolButton(QStringLiteral("ToolButtonDelete"), IconDelete);
    layout->addWidget(toolBar_);

    grid_ = new TDBGridOlvesk(this);
    grid_->SetRowHeights(dataRowHeight_);
    // Has to follow SetRowHeights, which sets the title row too: with 20 for the data and 30 for
    // the title, both become 20 first and the title then 30. In reverse order both would end at
    // 20.
    grid_->SetFixedRowHeight(titleRowHeight_);
    grid_->SetDrawCellHandler([this](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
        GridDrawCell(painter, option, index);
    });
    layout->addWidget(grid_, 1);

    popupMenuGrid_ = new QMenu(this);
    popupMenuGrid_->setObjectName(QStringLiteral("AdvPopupMenuGrid"));
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
        // For a scroll area the requested position is in viewport coordinates, hence the mapping
        // through the viewport.
        if (!popupMenuGrid_->isEmpty())
            popupMenuGrid_->popup(grid_->viewport()->mapToGlobal(position));
    });
}

QToolButton* TFrameTemplateStandardList::AddToolButton(const QString& name, int icon) {
    auto* button = new QToolButton(toolBar_);
    button->setObjectName(name);
    button->setFixedSize(30, 23);
    button->setIcon(TIcons::GetInstance().ActiveImages(icon));
    button->setAutoRaise(true);
    toolBar_->addWidget(button);
    return button;
}

namespace {
// Searches nested layouts as well, but not layouts belonging to child widgets.
bool Holds(QLayout* layout, QWidget* widget) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && Holds(item->layout(), widget)))
            return true;
    }
    return false;
}
} // namespace

void TFrameTemplateStandardList::Attach() {
    // Fills the parent, unless the parent's layout already places the frame.
    if (QWidget* parent = parentWidget()) {
        if (!parent->layout()) {
            auto* layout = new QVBoxLayout(parent);
            layout->setContentsMargins(0, 0, 0, 0);
            // Only a parent without a layout gets one here. A frame its parent has already placed
            // is not added again, which would move it from its place.
            layout->addWidget(this);
        } else if (!Holds(parent->layout(), this)) {
            parent->layout()->addWidget(this);
        }
    }
    grid_->SetDefaultRowHeight(dataRowHeight_);
    // The title row takes the data height for now; GridDrawCell gives it titleRowHeight_ when the
    // first cell is painted.
    grid_->SetFixedRowHeight(dataRowHeight_);
}

void TFrameTemplateStandardList::GridDrawCell(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) {
    // The heights settle at the first painting, whatever the window did to them before.
    if (grid_->DefaultRowHeight() != dataRowHeight_)
        grid_->SetDefaultRowHeight(dataRowHeight_);
    // This runs for each painted cell, so a height is set only when it differs; setting it every
    // time would ask for a new layout in the middle of painting.
    if (grid_->GetFixedRowHeight() != titleRowHeight_)
        grid_->SetFixedRowHeight(titleRowHeight_);
    DrawCell(painter, option, index);
}

void TFrameTemplateStandardList::DrawCell(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) {}

void TFrameTemplateStandardList::ShowModule(TDataModuleBase* module, const QList<Column>& columns) {
    QStringList fields, titles;
    for (const Column& column : columns) {
        fields << column.fieldName;
        titles << column.title;
    }
    grid_->SetModule(module, fields, titles);
    // Widths can be set only after SetModule, because the columns come with its model. A width is
    // a starting value: WidenToTitles raises it when the title needs more.
    for (int i = 0; i < columns.size(); ++i)
        grid_->setColumnWidth(i, columns[i].width);
    WidenToTitles();
}

void TFrameTemplateStandardList::SetColumnTitles(const QStringList& titles) {
    // Titles beyond the last column are ignored by SetTitle.
    for (int i = 0; i < titles.size(); ++i)
        grid_->GridModel()->SetTitle(i, titles[i]);
    WidenToTitles();
}

// Columns grow but never shrink here, so shorter titles set later leave the widths as they are. A
// title 52 pixels wide asks for 62; a column of 40 is widened to that and one of 80 stays.
void TFrameTemplateStandardList::WidenToTitles() {
    const QFontMetrics metrics(grid_->horizontalHeader()->font());
    for (int column = 0; column < grid_->GridModel()->columnCount(); ++column) {
        const int wanted =
            metrics.horizontalAdvance(grid_->GridModel()->headerData(column, Qt::Horizontal).toString()) + 10;
        if (grid_->columnWidth(column) < wanted)
            grid_->setColumnWidth(column, wanted);
    }
}

void TFrameTemplateStandardList::SetHeaderText(const QString& text) {
    panelHeader_->setText(text);
}

void TFrameTemplateStandardList::BindToolButtons(QAction* add, QAction* edit, QAction* del) {
    const std::pair<QToolButton*, QAction*> bindings[] = {
        {toolButtonAdd_, add}, {toolButtonEdit_, edit}, {toolButtonDelete_, del}};
    for (const auto& [button, action] : bindings) {
        // A missing action leaves its button as it was made.
        if (!action)
            continue;
        // Taken before setDefaultAction, which replaces the button's picture along with its text
        // and state.
        const QIcon icon = button->icon();
        button->setDefaultAction(action);
        button->setIcon(icon); // the list's own picture, not the action's
    }
}

void TFrameTemplateStandardList::SetToolButtonVisible(QToolButton* button, bool visible) {
    // A tool bar shows and hides its widgets through the actions that wrap them; hiding the button
    // itself would not last.
    for (QAction* action : toolBar_->actions())
        if (toolBar_->widgetForAction(action) == button)
            action->setVisible(visible);
}

// Puts a button for each tagged action into the tool bar and the same action into the given menus,
// either of which may be null. An action shared this way is enabled and disabled in all places at
// once.
void TFrameTemplateStandardList::AddModuleActions(QMenu* popupMenu, QMenu* menuItem) {
    int position = FirstActionButtonIndex();
    for (QAction* action : ModuleActions()) {
        const int tag = action->property("tag").toInt();
        // An action without the property reads as 0 and is left out too.
        if (tag <= 0)
            continue;
        auto* button = new QToolButton(toolBar_);
        button->setObjectName(QStringLiteral("ToolButton_%1").arg(tag));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        // Read again for each button, because every insertion shifts the positions. Since position
        // moves on as well, the buttons keep the order of the actions: from 3 they land at 3, 4
        // and 5. A position past the end appends.
        const QList<QAction*> present = toolBar_->actions();
        if (position < present.size())
            toolBar_->insertWidget(present.at(position), button);
        else
            toolBar_->addWidget(button);
        ++position;
        // Qt shows the action itself in a menu; its entry has no object of its own to name.
        if (popupMenu)
            popupMenu->addAction(action);
        if (menuItem)
            menuItem->addAction(action);
    }
}

int TFrameTemplateStandardList::FindColumn(const QString& fieldName) const {
    const int position = grid_->GetColumnByFieldName(fieldName);
    // From the grid's count starting at 1 to the view's index: 1 becomes 0, and -1 for an unknown
    // field stays -1.
    return position > 0 ? position - 1 : -1;
}

void TFrameTemplateStandardList::HideColumn(const QString& fieldName) {
    const int column = FindColumn(fieldName);
    if (column >= 0)
        grid_->setColumnHidden(column, true);
}

void TFrameTemplateStandardList::DrawIconCell(QPainter* painter, const QRect& rect, int imageIndex, bool fill) {
    // Fills with the brush the painter has at the moment, so a caller asking for the fill sets it
    // first.
    if (fill)
        painter->fillRect(rect, painter->brush());
    // Without a usable number the cell stays empty, though filled if that was asked for.
    if (imageIndex <= 0)
        return;
    const QIcon icon = TIcons::GetInstance().ActiveImages(imageIndex);
    if (icon.isNull())
        return;
    icon.paint(painter, QRect(rect.left() + 4, rect.top() + 2, 16, 16));
}

// Adds delta to lightness and saturation alike, so a negative one darkens and dulls while the hue
// stays. With -80, lightness 200 and saturation 100 become 120 and 20; a lightness of 50 is held
// at 0, which is black. The alpha is not carried over.
QColor TFrameTemplateStandardList::DarkenForSelection(const QColor& color, int delta) {
    const QColor hsl = color.toHsl();
    const int lightness = std::clamp(hsl.lightness() + delta, 0, 255);
    const int saturation = std::clamp(hsl.hslSaturation() + delta, 0, 255);
    return QColor::fromHsl(hsl.hslHue(), saturation, lightness);
}

// Returns true once per press, at the move that turns it into a drag. The events must be those of
// the grid's viewport, since indexAt takes the pressed position in viewport coordinates.
bool TFrameTemplateStandardList::DragStarted(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressed_ = mouse->button() == Qt::LeftButton;
        pressedAt_ = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease:
        pressed_ = false;
        return false;
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The button is checked again in case its release never arrived here. The distance is the
        // sum of both directions: with a start distance of 10, a move by 6 and 3 is not enough and
        // one by 6 and 4 is. The press must have been on a cell, not beside the rows.
        if (!pressed_ || !(mouse->buttons() & Qt::LeftButton) ||
            (mouse->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance() ||
            !grid_->indexAt(pressedAt_).isValid())
            return false;
        // Cleared so that further moves of the same press do not start a second drag.
        pressed_ = false;
        return true;
    }
    default:
        return false;
    }
}

QColor TFrameTemplateStandardList::StoredRowColor(const RowSet& rows, int row, int colorField, bool marked) {
    const QVariant value = rows.ValueAt(row, colorField);
    // A row without a colour gives an invalid QColor, which callers have to test before painting
    // with it.
    if (value.isNull())
        return {};
    const QColor color = TColorIconChoice::StoredColor(value.toLongLong());
    return marked ? DarkenForSelection(color, -80) : color;
}

void TFrameTemplateStandardList::PaintOnColor(QStyleOptionViewItem* option, const QColor& color) const {
    option->backgroundBrush = color;
    // With these states left on, the highlight would cover the row's colour and the text would
    // take the highlighted text's colour instead of the one chosen below.
    option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    // The two palettes are built again only when a cell arrives with a different one, which spares
    // copying and changing a palette for each cell.
    if (option->palette.cacheKey() != paletteKey_) {
        paletteKey_ = option->palette.cacheKey();
        blackText_ = option->palette;
        blackText_.setColor(QPalette::Text, Qt::black);
        whiteText_ = option->palette;
        whiteText_.setColor(QPalette::Text, Qt::white);
    }
    // Black on light colours, white on dark ones (a marked row is darker): readable in every state.
    const int brightness = (299 * color.red() + 587 * color.green() + 114 * color.blue()) / 1000;
    // Weighted by how bright each part looks: pure red gives 299 * 255 / 1000 = 76 and white text,
    // yellow gives 225 and black text.
    option->palette = brightness < 128 ? whiteText_ : blackText_;
}

// The rows must be the ones the grid shows, because the row numbers of the selection are used in
// them directly.
QStringList TFrameTemplateStandardList::SelectedKeys(const RowSet& rows, const QString& keyField) const {
    QStringList keys;
    if (!rows.IsActive() || rows.IsEmpty())
        return keys;
    const int field = rows.FieldIndex(keyField);
    for (const QModelIndex& index : grid_->selectionModel()->selectedRows())
        keys << rows.ValueAt(index.row(), field).toString();
    // With nothing selected, the current row stands in for the selection.
    if (keys.isEmpty() && rows.HasCurrentRow())
        keys << rows.AsString(keyField);
    return keys;
}

// The caller owns the result. The keys are joined by line breaks, so a key must not contain one:
// "a" and "b" travel as "a\nb" and KeysOf splits them again.
QMimeData* TFrameTemplateStandardList::KeysMimeData(const QString& mimeType, const QStringList& keys) {
    auto* data = new QMimeData;
    data->setData(mimeType, keys.join(QLatin1Char('\n')).toUtf8());
    return data;
}

QStringList TFrameTemplateStandardList::KeysOf(const QMimeData& data, const QString& mimeType) {
    // Data without this type reads as empty and gives an empty list; empty keys are dropped on the
    // way.
    return QString::fromUtf8(data.data(mimeType)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
