#pragma once

#include "data/grid/TFrameTemplateSettingGrid.h"

#include <QColor>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class TColorIconChoice;
class TEffortstates;
class TFieldBinder;

// The settings page of the effort states: the icon and colour of each state, and their reset.
// Works on the states shown everywhere else, so a saved change shows at once.
class TFrameSettingEffortstate : public TFrameTemplateSettingGrid {
    Q_OBJECT

public:
    explicit TFrameSettingEffortstate(QWidget* parent = nullptr);
    ~TFrameSettingEffortstate() override;

    QList<QAction*> ModuleActions() override;
    TEffortstates& Effortstates() const { return states_; }
    TColorIconChoice& Look() const { return *look_; }

    // The colour lists of a colour dialog as kept in the settings: "ColorA=BBGGRR" to "ColorP=...",
    // one line each, the hexadecimal digits of the stored 0x00BBGGRR number.
    static QString CustomColorsText(const QList<QColor>& colors);
    static QList<QColor> CustomColorsFromText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    QColor AskColor(const QColor& initial);
    void UpdateSave();
    void DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index);
    void Retranslate();

    TEffortstates& states_;
    TFieldBinder* binder_;
    TColorIconChoice* look_;
    int iconField_;
    int colorField_;
};
