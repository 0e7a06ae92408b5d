#pragma once

#include "gui/TFrameTemplateSetting.h"

#include <QStringList>

class QFormLayout;
class QLabel;
class QPainter;
class QRect;
class TDataModuleBase;
class TDBGridOlvesk;

// A settings page over a list module with the program's own grid on the left and a panel for the
// edit controls on the right; add, save and delete run the module's actions.
class TFrameTemplateSettingGrid : public TFrameTemplateSettingBase {
    Q_OBJECT

public:
    TFrameTemplateSettingGrid(TDataModuleBase& module, QWidget* parent = nullptr);

    QList<QAction*> ModuleActions() override;
    TDataModuleBase& Module() const { return module_; }
    TDBGridOlvesk* Grid() const { return grid_; }
    QWidget* PanelRight() const { return right_; }
    // The grid's columns: fields in order, their titles and widths.
    void SetColumns(const QStringList& fields, const QStringList& titles, const QList<int>& widths);
    // Clears the cell, then draws the icon of that number (when the program knows it) at its left.
    static void DrawIconCell(QPainter* painter, const QRect& rect, int imageIndex);

private:
    TDataModuleBase& module_;
    TDBGridOlvesk* grid_;
    QWidget* right_;
};

// A grid page whose rows have a name per language: the right panel holds the edit controls above
// the names of the current row in a second grid.
class TFrameTemplateSettingGridLocalizable : public TFrameTemplateSettingGrid {
    Q_OBJECT

public:
    TFrameTemplateSettingGridLocalizable(TDataModuleBase& module, TDataModuleBase& localized,
                                         QWidget* parent = nullptr);

    TDBGridOlvesk* GridLocalized() const { return gridLocalized_; }
    // The form for the edit controls above the names.
    QFormLayout* Form() const { return form_; }
    // A place below the names' grid for controls that edit the selected name.
    QFormLayout* FormLocalized() const { return formLocalized_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Retranslate();

    TDBGridOlvesk* gridLocalized_;
    QFormLayout* form_;
    QFormLayout* formLocalized_;
    QLabel* heading_;
};
