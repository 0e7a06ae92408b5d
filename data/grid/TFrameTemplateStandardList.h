#pragma once

#include <QPoint>

#include <QList>
#include <QPalette>
#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QPainter;
class QToolBar;
class QToolButton;
class QStyleOptionViewItem;
class QModelIndex;
class RowSet;
class TDataModuleBase;
class TDBGridOlvesk;

// Base of every list frame: a header panel, a tool bar with add, edit and delete buttons, the
// grid over the list's module filling the rest, and the grid's context menu. The derived frame
// names the module, its columns and its actions.
class TFrameTemplateStandardList : public QWidget {
    Q_OBJECT

public:
    // A column of the list: field, title, width in pixels.
    struct Column {
        QString fieldName;
        QString title;
        int width;
    };

    TFrameTemplateStandardList(QWidget* parent, int titleRowHeight, int dataRowHeight);

    // Fills the parent and gives the grid its row heights; called by the window showing the frame.
    void Attach();

    // The tool-bar position from which the module's actions are added.
    virtual int FirstActionButtonIndex() const = 0;
    // The actions of the shown module; those with a "tag" property above 0 get a tool button and
    // menu entries (AddModuleActions).
    virtual QList<QAction*> ModuleActions() = 0;
    // A tool button for each tagged module action, named "ToolButton_<tag>", and the action in the
    // popup menu and the menu (either may be null).
    void AddModuleActions(QMenu* popupMenu, QMenu* menuItem);

    // The column (from 0) showing the field, or -1.
    int FindColumn(const QString& fieldName) const;
    // Hides the column of the field; nothing happens when no column shows it.
    void HideColumn(const QString& fieldName);
    // Fills the cell with the painter's brush and draws the icon of the number, if there is one,
    // 4 pixels from the left and 2 from the top.
    static void DrawIconCell(QPainter* painter, const QRect& rect, int imageIndex, bool fill = true);
    // The colour with its luminance and saturation moved by delta, each kept within 0..255.
    static QColor DarkenForSelection(const QColor& color, int delta);
    // The colour stored in the row's colour field (invalid when it has none), 80 steps darker for
    // a marked row.
    static QColor StoredRowColor(const RowSet& rows, int row, int colorField, bool marked);

    // The key field's values of the selected rows of the shown rows, in selection order; the
    // current row's without a selection (a click drags the row it is on).
    QStringList SelectedKeys(const RowSet& rows, const QString& keyField) const;
    // Drag data of the program's own: identifiers under a MIME type, one a line.
    static QMimeData* KeysMimeData(const QString& mimeType, const QStringList& keys);
    static QStringList KeysOf(const QMimeData& data, const QString& mimeType);

    TDBGridOlvesk* Grid() const { return grid_; }
    QLabel* PanelHeader() const { return panelHeader_; }
    QToolBar* ToolBar() const { return toolBar_; }
    QToolButton* ToolButtonAdd() const { return toolButtonAdd_; }
    QToolButton* ToolButtonEdit() const { return toolButtonEdit_; }
    QToolButton* ToolButtonDelete() const { return toolButtonDelete_; }
    QMenu* PopupMenuGrid() const { return popupMenuGrid_; }
    int TitleRowHeight() const { return titleRowHeight_; }
    int DataRowHeight() const { return dataRowHeight_; }

protected:
    // Follows the left button over the grid's data cells: true once, when a press on a cell has
    // moved far enough to start dragging (for frames whose rows can be dragged elsewhere).
    bool DragStarted(QEvent* event);
    // Shows the module's rows in these columns; a column narrower than its title gets the title's
    // width plus 10 pixels.
    void ShowModule(TDataModuleBase* module, const QList<Column>& columns);
    // New titles for the columns (after a language change), widening them as on construction.
    void SetColumnTitles(const QStringList& titles);
    // The header's caption (rich text).
    void SetHeaderText(const QString& text);
    // Binds the three standard buttons to actions; a null action leaves its button unbound.
    void BindToolButtons(QAction* add, QAction* edit, QAction* del);
    void SetToolButtonVisible(QToolButton* button, bool visible);
    // Lets the cell be drawn on the colour with black text and without the selection highlight.
    void PaintOnColor(QStyleOptionViewItem* option, const QColor& color) const;
    // Paints over a cell drawn the standard way; lists colour their rows here.
    virtual void DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);

private:
    QPoint pressedAt_;
    bool pressed_ = false;
    void GridDrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    void WidenToTitles();
    QToolButton* AddToolButton(const QString& name, int icon);

    int titleRowHeight_;
    int dataRowHeight_;
    QLabel* panelHeader_;
    QToolBar* toolBar_;
    QToolButton* toolButtonAdd_;
    QToolButton* toolButtonEdit_;
    QToolButton* toolButtonDelete_;
    TDBGridOlvesk* grid_;
    QMenu* popupMenuGrid_;
    // One shared palette with black text: setting the colour per cell would copy the palette.
    mutable QPalette blackText_, whiteText_;
    mutable qint64 paletteKey_ = 0;
};
