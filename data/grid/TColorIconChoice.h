#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

class QComboBox;
class QPainter;
class QPushButton;
class QStyleOptionViewItem;
class RowSet;

// The colour and icon of the current row of a table of kinds (journal kinds, effort states): a
// button filled with the colour that asks for another one, beside a list of the program's images.
// Colours are stored as 0x00BBGGRR numbers, icons as image numbers.
class TColorIconChoice : public QWidget {
    Q_OBJECT

public:
    TColorIconChoice(RowSet& rows, QString colorField, QString iconField, QWidget* parent = nullptr);

    // Asks for a colour starting at the given one; an invalid colour means the user cancelled.
    // The colour dialog by default.
    std::function<QColor(const QColor& initial)> ChooseColor;
    // Puts a chosen colour or icon into the current row; both set the field by default.
    std::function<void(int color)> StoreColor;
    std::function<void(int imageIndex)> StoreIcon;
    // A row lacking either its colour or its icon shows neither.
    void SetShowOnlyComplete(bool onlyComplete) { onlyComplete_ = onlyComplete; }

    QPushButton* ColorButton() const { return color_; }
    QComboBox* IconList() const { return icon_; }
    // Shows the current row's colour and icon.
    void ShowRow();

    static QColor StoredColor(qint64 value);
    static int StoredValue(const QColor& color);
    // Clears a grid cell and fills it with the stored colour (nothing for an empty value).
    static void DrawColorCell(QPainter* painter, const QStyleOptionViewItem& option, const QVariant& value);

signals:
    // A colour was chosen and stored.
    void ColorChosen(const QColor& color);

private:
    void PickColor();

    RowSet& rows_;
    QString colorField_;
    QString iconField_;
    QPushButton* color_;
    QComboBox* icon_;
    bool onlyComplete_ = false;
};
