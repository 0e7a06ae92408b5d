#include "journal/views/TFrameSettingJournaltype.h"

#include "data/grid/TDBGridOlvesk.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"
#include "journal/TJournaltype.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {
const QString Color = QStringLiteral("JOURNALTYPE_COLOR");
const QString Icon = QStringLiteral("JOURNALTYPE_ICON");

// Colours are stored as 0x00BBGGRR.
QColor StoredColor(qint64 value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

int StoredValue(const QColor& color) {
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}
} // namespace

TFrameSettingJournaltype::TFrameSettingJournaltype(QWidget* parent)
    : TFrameSettingJournaltype(std::make_unique<TJournaltype>(), parent) {}

TFrameSettingJournaltype::TFrameSettingJournaltype(std::unique_ptr<TJournaltype> types, QWidget* parent)
    : TFrameTemplateSettingGridLocalizable(*types, types->Localized(), parent)
    , types_(std::move(types)) {
    setObjectName(QStringLiteral("TFrameSettingJournaltype"));
    ChooseColor = [this](const QColor& initial) {
        return QColorDialog::getColor(initial, this);
    };
    TJournaltypeLocalized& localized = types_->Localized();
    RowSet& rows = types_->ClientDataSet();
    groupIconField_ = rows.FieldIndex(QStringLiteral("JOURNALGROUP_ICON"));
    kindIconField_ = rows.FieldIndex(Icon);
    colorField_ = rows.FieldIndex(Color);

    SetColumns({QStringLiteral("JOURNALGROUP_ICON"), Icon, Color, QStringLiteral("JOURNALTYPE_CODE"),
                QStringLiteral("JOURNALTYPENAME_TEXT")},
               {QString(), QString(), QString(), tr("Code"), tr("Bezeichnung")}, {22, 22, 22, 120, 260});
    Grid()->SetDrawCellHandler([this](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
        DrawCell(painter, option, index);
    });
    GridLocalized()->SetModule(&localized, {QStringLiteral("LANGUAGE_NAME"), QStringLiteral("JOURNALTYPENAME_TEXT")},
                               {tr("Sprache"), tr("Journaltext")});
    GridLocalized()->setColumnWidth(0, 90);
    GridLocalized()->horizontalHeader()->setStretchLastSection(true);

    binder_ = new TFieldBinder(rows, this);
    group_ = new QLineEdit(this);
    group_->setObjectName(QStringLiteral("Edit_JOURNALGROUP_CODE"));
    group_->setReadOnly(true);
    Form()->addRow(tr("Gruppierung"), group_);
    binder_->Bind(group_, QStringLiteral("JOURNALGROUP_CODE"));

    auto* look = new QWidget(this);
    auto* lookLayout = new QHBoxLayout(look);
    lookLayout->setContentsMargins(0, 0, 0, 0);
    color_ = new QPushButton(look);
    color_->setObjectName(QStringLiteral("ButtonColor"));
    color_->setFixedSize(40, 24);
    lookLayout->addWidget(color_);
    icon_ = new QComboBox(look);
    icon_->setObjectName(QStringLiteral("ComboIcon"));
    for (int number : TIcons::Numbers())
        icon_->addItem(TIcons::GetInstance().ActiveImages(number), QString::asprintf("[%d]", number), number);
    lookLayout->addWidget(icon_, 1);
    Form()->addRow(tr("Farbe und Symbol"), look);
    connect(color_, &QPushButton::clicked, this, &TFrameSettingJournaltype::PickColor);
    connect(icon_, &QComboBox::activated, this, [this](int index) {
        if (types_->ClientDataSet().HasCurrentRow())
            types_->ClientDataSet().SetValue(Icon, icon_->itemData(index));
    });

    binderLocalized_ = new TFieldBinder(localized.ClientDataSet(), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Edit_JOURNALTYPENAME_TEXT"));
    FormLocalized()->addRow(tr("Journaltext"), name_);
    binderLocalized_->Bind(name_, QStringLiteral("JOURNALTYPENAME_TEXT"));

    // The kinds come with the program: only their look and names change.
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    for (RowSet* set : {&rows, &localized.ClientDataSet()}) {
        connect(set, &RowSet::DataChanged, this, &TFrameSettingJournaltype::UpdateSave);
        connect(set, &RowSet::StateChanged, this, &TFrameSettingJournaltype::UpdateSave);
        connect(set, &RowSet::RowsReset, this, &TFrameSettingJournaltype::UpdateSave);
    }
    connect(&localized.ClientDataSet(), &RowSet::RowsReset, binderLocalized_, &TFieldBinder::Refresh);
    connect(&rows, &RowSet::DataChanged, this, [this](int) { ShowKind(); });
    // Runs after the module's own saving, which is connected first.
    connect(types_->ActionSave(), &QAction::triggered, this, &TFrameSettingJournaltype::UpdateSave);
    binder_->Refresh();
    binderLocalized_->Refresh();
    ShowKind();
    UpdateSave();
    Retranslate();
}

TFrameSettingJournaltype::~TFrameSettingJournaltype() {
    // The binders, the widgets and the handlers here refer to the module: they go first.
    delete binder_;
    delete binderLocalized_;
    types_->ClientDataSet().disconnect(this);
    types_->Localized().ClientDataSet().disconnect(this);
    types_->ActionSave()->disconnect(this);
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

QList<QAction*> TFrameSettingJournaltype::ModuleActions() {
    return {types_->ActionSave()};
}

void TFrameSettingJournaltype::ShowKind() {
    RowSet& rows = types_->ClientDataSet();
    const bool hasRow = rows.IsActive() && rows.HasCurrentRow();
    color_->setEnabled(hasRow);
    icon_->setEnabled(hasRow);
    const QVariant color = hasRow ? rows.Value(Color) : QVariant();
    color_->setProperty("storedColor", color);
    color_->setStyleSheet(color.isNull() || !color.isValid()
                              ? QString()
                              : QStringLiteral("background-color: %1;").arg(StoredColor(color.toLongLong()).name()));
    icon_->setCurrentIndex(hasRow ? icon_->findData(rows.Value(Icon).toInt()) : -1);
}

void TFrameSettingJournaltype::PickColor() {
    RowSet& rows = types_->ClientDataSet();
    if (!rows.HasCurrentRow())
        return;
    const QVariant stored = rows.Value(Color);
    const QColor chosen =
        ChooseColor(stored.isNull() || !stored.isValid() ? QColor(Qt::white) : StoredColor(stored.toLongLong()));
    if (!chosen.isValid())
        return;
    types_->SetColor(StoredValue(chosen));
    ShowKind();
}

void TFrameSettingJournaltype::UpdateSave() {
    types_->ActionSave()->setEnabled(types_->HasChanges() || types_->Localized().HasChanges());
}

void TFrameSettingJournaltype::DrawCell(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    const int field = Grid()->FieldOfColumn(index.column());
    if (field != groupIconField_ && field != kindIconField_ && field != colorField_)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    painter->setBrush(selected ? option.palette.highlight() : option.palette.base());
    painter->setPen(Qt::NoPen);
    const QVariant value = types_->ClientDataSet().ValueAt(index.row(), field);
    if (field == colorField_) {
        painter->fillRect(option.rect, painter->brush());
        if (!value.isNull() && value.isValid())
            painter->fillRect(option.rect.adjusted(2, 2, -2, -2), StoredColor(value.toLongLong()));
        return;
    }
    DrawIconCell(painter, option.rect, value.toInt());
}

void TFrameSettingJournaltype::Retranslate() {
    Grid()->GridModel()->SetTitle(3, tr("Code"));
    Grid()->GridModel()->SetTitle(4, tr("Bezeichnung"));
    GridLocalized()->GridModel()->SetTitle(0, tr("Sprache"));
    GridLocalized()->GridModel()->SetTitle(1, tr("Journaltext"));
}

void TFrameSettingJournaltype::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateSettingGridLocalizable::changeEvent(event);
}
