#include "data/grid/TDBGridOlvesk.h"

#include "data/RowSet.h"
#include "data/TDataModuleBase.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <algorithm>

GridTableModel::GridTableModel(RowSet& rows, TDataModuleBase* module, QObject* parent)
    : RowSetTableModel(rows, module, parent) {}

void GridTableModel::SetGridColumns(const QStringList& fieldNames, const QStringList& titles) {
    titles_ = titles;
    ownTitles_ = !titles.isEmpty();
    SetColumns(fieldNames);
}

void GridTableModel::SetTitle(int column, const QString& title) {
    if (!ownTitles_) {
        for (int c = 0; c < columnCount(); ++c)
            titles_ << RowSetTableModel::headerData(c, Qt::Horizontal).toString();
        ownTitles_ = true;
    }
    if (column < 0 || column >= titles_.size())
        return;
    titles_[column] = title;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GridTableModel::SetTitleIcon(int column, const QIcon& icon) {
    if (column < 0)
        return;
    titleIcons_.insert(column, icon);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DecorationRole && titleIcons_.contains(section))
        return titleIcons_.value(section);
    if (ownTitles_ && orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < titles_.size())
        return titles_.at(section);
    return RowSetTableModel::headerData(section, orientation, role);
}

GridDelegate::GridDelegate(TDBGridOlvesk* grid)
    : QStyledItemDelegate(grid)
    , grid_(grid) {}

void GridDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    // Rows are one line high: a text with line breaks (an address) reads on one line, its lines
    // one blank apart. Qt has already made each '\n' a line separator.
    QString& text = option->text;
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QChar::LineSeparator))
        text = text.simplified();
    if (grid_->cellStyler_)
        grid_->cellStyler_(option, index);
}

void GridDelegate::PaintStandard(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Background and selection as the style draws them; the one line of text directly, which
    // costs a list painting a page of many columns a fraction of the style's text layout.
    const QWidget* widget = cell.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
    if (!cell.text.isEmpty()) {
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
        const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                                 : QPalette::Inactive;
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                      : QPalette::Text));
        const bool oneLine = !cell.text.contains(QLatin1Char('\n')) && !cell.text.contains(QLatin1Char('\r'));
        if (oneLine) {
            // Laid out once and drawn from its glyphs: most of a page's texts were on the page before.
            const QStaticText* line = &Laid(cell.text, cell.font);
            if (line->size().width() > area.width())
                line = &Laid(cell.fontMetrics.elidedText(cell.text, cell.textElideMode, area.width()), cell.font);
            const QSizeF size = line->size();
            qreal x = area.left();
            if (cell.displayAlignment & Qt::AlignRight)
                x = area.left() + area.width() - size.width();
            else if (cell.displayAlignment & Qt::AlignHCenter)
                x = area.left() + (area.width() - size.width()) / 2;
            const qreal y = area.top() + (area.height() - size.height()) / 2;
            painter->drawStaticText(QPointF(x, y), *line);
        } else {
            QString text = cell.text;
            if (cell.fontMetrics.horizontalAdvance(text) > area.width())
                text = cell.fontMetrics.elidedText(text, cell.textElideMode, area.width());
            painter->drawText(area, static_cast<int>(cell.displayAlignment) | Qt::TextSingleLine, text);
        }
        painter->restore();
    }
    if (cell.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(cell);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &cell, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = cell.palette.color(
            QPalette::Normal, cell.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

const QStaticText& GridDelegate::Laid(const QString& text, const QFont& font) const {
    auto kept = std::find_if(laid_.begin(), laid_.end(), [&font](const auto& entry) { return entry.first == font; });
    if (kept == laid_.end()) {
        laid_.emplace_back(font, QHash<QString, QStaticText>());
        kept = laid_.end() - 1;
    }
    QHash<QString, QStaticText>& lines = kept->second;
    // Enough for the pages a list scrolls through; beyond that it starts anew.
    if (lines.size() > 20000)
        lines.clear();
    auto found = lines.find(text);
    if (found == lines.end()) {
        QStaticText line(text);
        line.setTextFormat(Qt::PlainText);
        line.prepare(QTransform(), font);
        found = lines.insert(text, line);
    }
    return *found;
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    PaintStandard(painter, option, index);
    if (grid_->onDrawCell_) {
        painter->save();
        grid_->onDrawCell_(painter, option, index);
        painter->restore();
    }
}

TDBGridOlvesk::TDBGridOlvesk(QWidget* parent)
    : QTableView(parent) {
    setObjectName(QStringLiteral("Grid"));
    setItemDelegate(new GridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    verticalHeader()->hide();
    // Fixed heights: the view never measures a row, however many there are.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &TDBGridOlvesk::TitleClicked);
}

void TDBGridOlvesk::SetModule(TDataModuleBase* module, const QStringList& fieldNames, const QStringList& titles) {
    if (module_)
        disconnect(&module_->ClientDataSet(), nullptr, this, nullptr);
    module_ = module;
    auto* old = model_;
    model_ = new GridTableModel(module->ClientDataSet(), module, this);
    model_->SetGridColumns(fieldNames, titles);
    setModel(model_);
    delete old;
    RowSet& rows = module->ClientDataSet();
    connect(&rows, &RowSet::DataChanged, this, [this](int field) {
        if (field < 0)
            FollowCursor();
    });
    connect(&rows, &RowSet::RowsReset, this, &TDBGridOlvesk::FollowCursor);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        if (syncing_ || !current.isValid() || !module_)
            return;
        syncing_ = true;
        module_->ClientDataSet().MoveTo(current.row());
        syncing_ = false;
    });
    // A click beside the rows clears the selection; the current row stays marked all the same.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!selectionModel()->hasSelection())
            FollowCursor();
    });
    FollowCursor();
}

void TDBGridOlvesk::FollowCursor() {
    if (syncing_ || !module_ || !selectionModel())
        return;
    const int row = module_->ClientDataSet().RecNo();
    if (row < 0 || row >= model_->rowCount())
        return;
    if (currentIndex().isValid() && currentIndex().row() == row && selectionModel()->isRowSelected(row))
        return;
    syncing_ = true;
    const int column = std::max(0, currentIndex().column());
    selectionModel()->setCurrentIndex(model_->index(row, column),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
}

void TDBGridOlvesk::TitleClicked(int column) {
    if (!module_ || !model_)
        return;
    model_->sort(column);
    const bool descending = module_->SortDirection() == QLatin1String("DESC");
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

int TDBGridOlvesk::FieldOfColumn(int column) const {
    return model_ ? model_->FieldOfColumn(column) : -1;
}

QString TDBGridOlvesk::FieldNameOfColumn(int column) const {
    const int field = FieldOfColumn(column);
    if (field < 0 || !module_)
        return {};
    return module_->ClientDataSet().Fields()[field].name;
}

int TDBGridOlvesk::GetColumnByFieldName(const QString& fieldName) const {
    if (!model_)
        return -1;
    for (int column = 0; column < model_->columnCount(); ++column)
        if (FieldNameOfColumn(column).compare(fieldName, Qt::CaseInsensitive) == 0)
            return column + 1;
    return -1;
}

void TDBGridOlvesk::SetFixedRowHeight(int height) {
    if (height == fixedRowHeight_)
        return;
    fixedRowHeight_ = height;
    horizontalHeader()->setFixedHeight(height);
}

int TDBGridOlvesk::GetFixedRowHeight() const {
    // The title row as it is now, once it has been given a height.
    if (fixedRowHeight_ > 0 && model_ && model_->rowCount() > 0)
        return horizontalHeader()->height();
    return fixedRowHeight_;
}

void TDBGridOlvesk::SetDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
}

int TDBGridOlvesk::DefaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void TDBGridOlvesk::SetRowHeights(int height) {
    SetDefaultRowHeight(height);
    SetFixedRowHeight(height);
}

void TDBGridOlvesk::DefaultDrawCell(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    static_cast<GridDelegate*>(itemDelegate())->PaintStandard(painter, option, index);
}

void TDBGridOlvesk::leaveEvent(QEvent* event) {
    QTableView::leaveEvent(event);
    emit MouseLeft();
}
