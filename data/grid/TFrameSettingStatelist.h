#pragma once

#include "data/grid/TFrameTemplateSettingGrid.h"

#include <QColor>
#include <functional>

class QModelIndex;
class QPainter;
class QStyleOptionViewItem;
class TColorIconChoice;
class TStatelist;
class TFieldBinder;

// The settings page of a kind of states (efforts, invoices): the icon and colour of each state,
// and their reset. Works on the states shown everywhere else, so a saved change shows at once.
class TFrameSettingStatelist : public TFrameTemplateSettingGrid {
    Q_OBJECT

public:
    // Where the colour dialog's own colours of this kind are kept between pages.
    struct CustomColors {
        std::function<QString()> load;
        std::function<void(const QString&)> store;
    };

    // kind: the column prefix ("EFFORTSTATE"); caption: the page's title with the current
    // state's name for %1.
    TFrameSettingStatelist(TStatelist& states, const QString& kind, CustomColors customColors, const QString& caption,
                           QWidget* parent = nullptr);
    ~TFrameSettingStatelist() override;

    QList<QAction*> ModuleActions() override;
    TStatelist& States() const { return states_; }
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

    TStatelist& states_;
    CustomColors customColors_;
    TFieldBinder* binder_;
    TColorIconChoice* look_;
    int iconField_;
    int colorField_;
};
