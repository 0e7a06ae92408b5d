#include "data/grid/TColorIconChoice.h"

#include "data/RowSet.h"
#include "gui/TIcons.h"

#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QSize>
#include <QStyleOptionViewItem>

namespace {
bool IsEmpty(const QVariant& value) {
    return !value.isValid() || value.isNull();
}
} // namespace

TColorIconChoice::TColorIconChoice(RowSet& rows, QString colorField, QString iconField, QWidget* parent)
    : QWidget(parent)
    , rows_(rows)
    , colorField_(std::move(colorField))
    , iconField_(std::move(iconField)) {
    ChooseColor = [this](const QColor& initial) {
        return QColorDialog::getColor(initial, this);
    };
    StoreColor = [this](int color) {
        rows_.SetValue(colorField_, color);
    };
    StoreIcon = [this](int imageIndex) {
        rows_.SetValue(iconField_, imageIndex);
    };
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    color_ = new QPushButton(this);
    color_->setObjectName(QStringLiteral("ButtonColor"));
    color_->setFixedSize(40, 24);
    layout->addWidget(color_);
    icon_ = new QComboBox(this);
    icon_->setObjectName(QStringLiteral("ComboIcon"));
    // The symbols are chosen by their look; their numbers mean nothing to a user.
    icon_->setIconSize(QSize(20, 20));
    for (int number : TIcons::Numbers())
        icon_->addItem(TIcons::GetInstance().ActiveImages(number), QString(), number);
    layout->addWidget(icon_, 1);
    connect(color_, &QPushButton::clicked, this, &TColorIconChoice::PickColor);
    connect(icon_, &QComboBox::activated, this, [this](int index) {
        if (rows_.IsActive() && rows_.HasCurrentRow())
            StoreIcon(icon_->itemData(index).toInt());
    });
}

QColor TColorIconChoice::StoredColor(qint64 value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

int TColorIconChoice::StoredValue(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

void TColorIconChoice::ShowRow() {
    const bool hasRow = rows_.IsActive() && rows_.HasCurrentRow();
    color_->setEnabled(hasRow);
    icon_->setEnabled(hasRow);
    QVariant color = hasRow ? rows_.Value(colorField_) : QVariant();
    QVariant icon = hasRow ? rows_.Value(iconField_) : QVariant();
    if (onlyComplete_ && (IsEmpty(color) || IsEmpty(icon)))
        color = icon = QVariant();
    color_->setProperty("storedColor", color);
    color_->setStyleSheet(IsEmpty(color)
                              ? QString()
                              : QStringLiteral("background-color: %1;").arg(StoredColor(color.toLongLong()).name()));
    icon_->setCurrentIndex(IsEmpty(icon) ? -1 : icon_->findData(icon.toInt()));
}

void TColorIconChoice::PickColor() {
    if (!rows_.IsActive() || !rows_.HasCurrentRow())
        return;
    const QVariant stored = rows_.Value(colorField_);
    const QColor chosen = ChooseColor(IsEmpty(stored) ? QColor(Qt::white) : StoredColor(stored.toLongLong()));
    if (!chosen.isValid())
        return;
    StoreColor(StoredValue(chosen));
    ShowRow();
    emit ColorChosen(chosen);
}

void TColorIconChoice::DrawColorCell(QPainter* painter, const QStyleOptionViewItem& option, const QVariant& value) {
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    if (!IsEmpty(value))
        painter->fillRect(option.rect.adjusted(2, 2, -2, -2), StoredColor(value.toLongLong()));
}
