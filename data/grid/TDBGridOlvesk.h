#pragma once

#include "data/RowSetTableModel.h"

#include <QHash>
#include <QIcon>
#include <QStaticText>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <utility>
#include <vector>

class RowSet;
class TDataModuleBase;

// The columns a grid shows: field names in order, each with a title of its own (a blank title
// stays blank rather than falling back to the field name).
class GridTableModel : public RowSetTableModel {
    Q_OBJECT

public:
    GridTableModel(RowSet& rows, TDataModuleBase* module, QObject* parent = nullptr);

    void SetGridColumns(const QStringList& fieldNames, const QStringList& titles);
    void SetTitle(int column, const QString& title);
    // A picture in the column's title cell, beside its title (a blank title shows it alone).
    void SetTitleIcon(int column, const QIcon& icon);
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList titles_;
    QHash<int, QIcon> titleIcons_;
    bool ownTitles_ = false;
};

// The data grid of every list: a table over a module's row set with fixed row heights, whole-row
// selection that follows the row set's cursor, sorting by a click on a column title through the
// module, and a hook that lets a list paint over a cell after it was drawn the standard way.
class TDBGridOlvesk : public QTableView {
    Q_OBJECT

public:
    // Raised after a cell was drawn the standard way.
    using DrawCellHandler =
        std::function<void(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)>;

    // Adjusts how a cell is drawn the standard way (colours, text) before it is drawn.
    using CellStyler = std::function<void(QStyleOptionViewItem* option, const QModelIndex& index)>;

    explicit TDBGridOlvesk(QWidget* parent = nullptr);

    // Shows the module's rows in the given columns (all fields when empty); titles default to the
    // fields' labels.
    void SetModule(TDataModuleBase* module, const QStringList& fieldNames = {}, const QStringList& titles = {});
    TDataModuleBase* Module() const { return module_; }
    GridTableModel* GridModel() const { return model_; }

    // The position of the first column showing the field, counted from 1; -1 when none does.
    int GetColumnByFieldName(const QString& fieldName) const;
    QString FieldNameOfColumn(int column) const;
    // The row-set field shown in a column (-1 for none).
    int FieldOfColumn(int column) const;

    // Height of the title row.
    void SetFixedRowHeight(int height);
    int GetFixedRowHeight() const;
    // Height of every row, the title row included.
    void SetRowHeights(int height);
    void SetDefaultRowHeight(int height);
    int DefaultRowHeight() const;

    void SetDrawCellHandler(DrawCellHandler handler) { onDrawCell_ = std::move(handler); }
    void SetCellStyler(CellStyler styler) { cellStyler_ = std::move(styler); }
    // Draws a cell the standard way (for handlers that repaint a cell with other colours).
    void DefaultDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

signals:
    void MouseLeft();

protected:
    void leaveEvent(QEvent* event) override;

private:
    friend class GridDelegate;
    void TitleClicked(int column);
    void FollowCursor();

    TDataModuleBase* module_ = nullptr;
    GridTableModel* model_ = nullptr;
    int fixedRowHeight_ = 0;
    DrawCellHandler onDrawCell_;
    CellStyler cellStyler_;
    bool syncing_ = false;
};

// Draws the cells of a grid: the standard way on one line, then the grid's handler.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GridDelegate(TDBGridOlvesk* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void PaintStandard(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    // The laid-out line of a text in a font; scrolling draws the same texts again and again.
    const QStaticText& Laid(const QString& text, const QFont& font) const;

    TDBGridOlvesk* grid_;
    mutable std::vector<std::pair<QFont, QHash<QString, QStaticText>>> laid_;
};
