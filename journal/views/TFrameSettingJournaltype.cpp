#include "journal/views/TFrameSettingJournaltype.h"

#include "data/grid/TColorIconChoice.h"
#include "data/grid/TDBGridOlvesk.h"
#include "database/Columns.h"
#include "gui/TFieldBinder.h"
#include "journal/TJournaltype.h"

#include <QAction>
#include <QColorDialog>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

namespace {
const QString Color = SYSTEM_JOURNALTYPE::JOURNALTYPE_COLOR;
const QString Icon = SYSTEM_JOURNALTYPE::JOURNALTYPE_ICON;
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
    groupIconField_ = rows.FieldIndex(SYSTEM_JOURNALGROUP::JOURNALGROUP_ICON);
    kindIconField_ = rows.FieldIndex(Icon);
    colorField_ = rows.FieldIndex(Color);

    SetColumns({SYSTEM_JOURNALGROUP::JOURNALGROUP_ICON, Icon, Color, SYSTEM_JOURNALTYPE::JOURNALTYPE_CODE,
                SYSTEM_JOURNALTYPENAME::JOURNALTYPENAME_TEXT},
               {QString(), QString(), QString(), tr("Code"), tr("Bezeichnung")}, {22, 22, 22, 120, 260});
    Grid()->SetDrawCellHandler([this](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
        DrawCell(painter, option, index);
    });
    GridLocalized()->SetModule(&localized,
                               {SYSTEM_LANGUAGE::LANGUAGE_NAME, SYSTEM_JOURNALTYPENAME::JOURNALTYPENAME_TEXT},
                               {tr("Sprache"), tr("Journaltext")});
    GridLocalized()->setColumnWidth(0, 90);
    GridLocalized()->horizontalHeader()->setStretchLastSection(true);

    binder_ = new TFieldBinder(rows, this);
    group_ = new QLineEdit(this);
    group_->setObjectName(QStringLiteral("Edit_JOURNALGROUP_CODE"));
    group_->setReadOnly(true);
    Form()->addRow(tr("Gruppierung"), group_);
    binder_->Bind(group_, SYSTEM_JOURNALGROUP::JOURNALGROUP_CODE);

    look_ = new TColorIconChoice(rows, Color, Icon, this);
    look_->ChooseColor = [this](const QColor& initial) {
        return ChooseColor(initial);
    };
    look_->StoreColor = [this](int color) {
        types_->SetColor(color);
    };
    Form()->addRow(tr("Farbe und Symbol"), look_);

    binderLocalized_ = new TFieldBinder(localized.ClientDataSet(), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Edit_JOURNALTYPENAME_TEXT"));
    FormLocalized()->addRow(tr("Journaltext"), name_);
    binderLocalized_->Bind(name_, SYSTEM_JOURNALTYPENAME::JOURNALTYPENAME_TEXT);

    // The kinds come with the program: only their look and names change.
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    for (RowSet* set : {&rows, &localized.ClientDataSet()}) {
        connect(set, &RowSet::DataChanged, this, &TFrameSettingJournaltype::UpdateSave);
        connect(set, &RowSet::StateChanged, this, &TFrameSettingJournaltype::UpdateSave);
        connect(set, &RowSet::RowsReset, this, &TFrameSettingJournaltype::UpdateSave);
    }
    connect(&localized.ClientDataSet(), &RowSet::RowsReset, binderLocalized_, &TFieldBinder::Refresh);
    connect(&rows, &RowSet::DataChanged, look_, [this](int) { look_->ShowRow(); });
    // Runs after the module's own saving, which is connected first.
    connect(types_->ActionSave(), &QAction::triggered, this, &TFrameSettingJournaltype::UpdateSave);
    binder_->Refresh();
    binderLocalized_->Refresh();
    look_->ShowRow();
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

void TFrameSettingJournaltype::UpdateSave() {
    types_->ActionSave()->setEnabled(types_->HasChanges() || types_->Localized().HasChanges());
}

void TFrameSettingJournaltype::DrawCell(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    const int field = Grid()->FieldOfColumn(index.column());
    if (field != groupIconField_ && field != kindIconField_ && field != colorField_)
        return;
    const QVariant value = types_->ClientDataSet().ValueAt(index.row(), field);
    if (field == colorField_) {
        TColorIconChoice::DrawColorCell(painter, option, value);
        return;
    }
    const bool selected = option.state & QStyle::State_Selected;
    painter->setBrush(selected ? option.palette.highlight() : option.palette.base());
    painter->setPen(Qt::NoPen);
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
