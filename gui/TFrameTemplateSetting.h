#pragma once

#include <QList>
#include <QWidget>

class QAbstractItemView;
class QAction;
class QFormLayout;
class QTableView;
class QToolBar;
class QToolButton;
class RowSetTableModel;
class TDataModuleBase;
class TFieldBinder;

// A page of the settings dialog: its content above a tool bar with "&Löschen", "&Hinzufügen" and
// "&Speichern". The dialog takes over the shortcuts of the page's actions while it is shown.
class TFrameTemplateSettingBase : public QWidget {
    Q_OBJECT

public:
    explicit TFrameTemplateSettingBase(QWidget* parent = nullptr);

    // The actions whose shortcuts work while the page is shown; none by default.
    virtual QList<QAction*> ModuleActions() { return {}; }
    // Called each time the page is shown.
    virtual void PageShown() {}

    QWidget* Content() const { return content_; }
    QToolButton* ToolButtonDelete() const { return delete_; }
    QToolButton* ToolButtonAdd() const { return add_; }
    QToolButton* ToolButtonSave() const { return save_; }
    // The tool bar's add, save and delete, and a context menu of the grid, run the module's actions.
    void BindModuleActions(TDataModuleBase& module, QAbstractItemView* grid);
    // Takes a button of the tool bar off the page (a page without adding or deleting).
    void HideToolButton(QToolButton* button);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    QWidget* content_;
    QToolBar* bar_;
    QToolButton* delete_;
    QToolButton* add_;
    QToolButton* save_;
};

// A page over a list module: the module's rows in a grid on the left, edit controls for the
// current row on the right; add, save and delete run the module's actions.
class TFrameTemplateSettingAdvGrid : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    TFrameTemplateSettingAdvGrid(TDataModuleBase& module, QWidget* parent = nullptr);

    QList<QAction*> ModuleActions() override;
    TDataModuleBase& Module() const { return module_; }
    QTableView* Grid() const { return grid_; }
    // The grid's columns: fields in order, each with its title and width.
    void SetColumns(const QList<std::tuple<QString, QString, int>>& columns);
    // The form on the right for the page's edit controls, and the binder that ties them to the row.
    QFormLayout* Form() const { return form_; }
    TFieldBinder& Binder() const { return *binder_; }

private:
    void SelectCurrentRow();

    TDataModuleBase& module_;
    QTableView* grid_;
    RowSetTableModel* model_;
    QFormLayout* form_;
    TFieldBinder* binder_;
    QList<std::tuple<QString, QString, int>> columns_;
};

// A page that shows only a note that it comes with a later version.
class TFrameSettingNotAvailable : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    explicit TFrameSettingNotAvailable(QWidget* parent = nullptr);
};
