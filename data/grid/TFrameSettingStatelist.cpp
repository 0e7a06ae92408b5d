/*
 * Shows a set of states in a grid and lets the user change the colour and icon of the current one.
 * The constructor derives the column names from one prefix and wires the controls on the right to
 * the states' row set; choices go back through SetColor and SetIcon. Signals of the row set then
 * repaint the grid and decide whether saving is enabled, so the page keeps no copy of the edited
 * values. The states are only referenced and must outlive the page, whose destructor therefore
 * cuts its ties to them before its own parts go.
 */
#include "data/grid/TFrameSettingStatelist.h"

#include "data/TStatelist.h"
#include "data/grid/TColorIconChoice.h"
#include "data/grid/TDBGridOlvesk.h"
#include "gui/TFieldBinder.h"

#include <QAction>
#include <QColorDialog>
#include <QEvent>
#include <QFormLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>

TFrameSettingStatelist::TFrameSettingStatelist(TStatelist& states, const QString& kind, CustomColors customColors,
                                               const QString& caption, QWidget* parent)
    : TFrameTemplateSettingGrid(states, parent)
    , states_(states)
    , customColors_(std::move(customColors)) {
    const QString Color = kind + QStringLiteral("_COLOR");
    const QString Icon = kind + QStringLiteral("_ICON");
    const QString Acronym = kind + QStringLiteral("_ACRONYM");
    RowSet& rows = states_.ClientDataSet();
    // Looked up once because DrawCell compares them for each painted cell. They are field
    // positions in the row set, not grid columns.
    iconField_ = rows.FieldIndex(Icon);
    colorField_ = rows.FieldIndex(Color);
    // The order matters: Retranslate sets the titles of columns 1 and 2 by number and leaves the
    // icon column 0 untitled.
    SetColumns({Icon, Color, Acronym}, {QString(), tr("Farbe"), tr("Bezeichnung")}, {22, 40, 260});
    Grid()->SetDrawCellHandler([this](QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
        DrawCell(painter, option, index);
    });

    auto* form = new QFormLayout(PanelRight());
    binder_ = new TFieldBinder(rows, this);
    auto* description = new QPlainTextEdit(PanelRight());
    description->setObjectName(QStringLiteral("Edit_") + kind + QStringLiteral("_DESCRIPTION"));
    description->setReadOnly(true);
    form->addRow(tr("Beschreibung"), description);
    binder_->Bind(description, kind + QStringLiteral("_DESCRIPTION"));

    look_ = new TColorIconChoice(rows, Color, Icon, PanelRight());
    look_->SetShowOnlyComplete(true);
    look_->ChooseColor = [this](const QColor& initial) {
        return AskColor(initial);
    };
    look_->StoreColor = [this](int color) {
        states_.SetColor(color);
    };
    look_->StoreIcon = [this](int imageIndex) {
        states_.SetIcon(imageIndex);
    };
    form->addRow(tr("Farbe und Symbol"), look_);

    auto* reset = new QToolButton(PanelRight());
    reset->setObjectName(QStringLiteral("ButtonReset"));
    reset->setToolButtonStyle(Qt::ToolButtonTextOnly);
    reset->setDefaultAction(states_.ActionReset());
    form->addRow(QString(), reset);

    // The states come with the program: only their look changes.
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    // The signal's argument is ignored: after any change the save action, the colour and icon
    // control and the visible cells are all brought up to date.
    connect(&rows, &RowSet::DataChanged, this, [this](int) {
        UpdateSave();
        look_->ShowRow();
        Grid()->viewport()->update();
    });
    connect(&rows, &RowSet::StateChanged, this, &TFrameSettingStatelist::UpdateSave);
    connect(&rows, &RowSet::RowsReset, this, &TFrameSettingStatelist::UpdateSave);
    connect(&rows, &RowSet::RowsReset, binder_, &TFieldBinder::Refresh);
    // Runs after the module's own saving, which is connected first.
    connect(states_.ActionSave(), &QAction::triggered, this, &TFrameSettingStatelist::UpdateSave);
    // The signals report later changes only, so the controls are filled once by hand for the row
    // that is already current.
    binder_->Refresh();
    look_->ShowRow();
    UpdateSave();
    setWindowTitle(caption.arg(rows.AsString(Acronym)));
    Retranslate();
}

TFrameSettingStatelist::~TFrameSettingStatelist() {
    // The states outlive the page: nothing of the page may stay connected to them.
    delete binder_;
    // This covers the connections whose receiver or context is the page. The one from RowsReset to
    // binder_ has another receiver and ended with the deletion above.
    states_.ClientDataSet().disconnect(this);
    states_.ActionSave()->disconnect(this);
    // Left to the QWidget destructor, the children would go only after the members of this class,
    // which their callbacks reach through the captured pointer.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// Replaces the base page's list, so add, delete and refresh are not offered here.
QList<QAction*> TFrameSettingStatelist::ModuleActions() {
    return {states_.ActionSave(), states_.ActionReset()};
}

// Pure red is 0x0000FF in the stored byte order, so as the first colour it becomes
// "ColorA=0000FF". The padding restores the leading zeros that QString::number drops.
QString TFrameSettingStatelist::CustomColorsText(const QList<QColor>& colors) {
    QStringList lines;
    for (int i = 0; i < colors.size(); ++i)
        lines << QStringLiteral("Color%1=%2")
                     .arg(QChar(u'A' + i), QString::number(TColorIconChoice::StoredValue(colors[i]), 16)
                                               .toUpper()
                                               .rightJustified(6, QLatin1Char('0')));
    return lines.join(QLatin1Char('\n'));
}

// The position of a line decides its colour's place; the name before "=" is not read. An
// unreadable value becomes white instead of being dropped, so the colours after it keep their
// places.
QList<QColor> TFrameSettingStatelist::CustomColorsFromText(const QString& text) {
    QList<QColor> colors;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 value = line.section(QLatin1Char('='), 1).trimmed().toLongLong(&ok, 16);
        colors << (ok ? TColorIconChoice::StoredColor(value) : QColor(Qt::white));
    }
    return colors;
}

QColor TFrameSettingStatelist::AskColor(const QColor& initial) {
    const QList<QColor> custom = CustomColorsFromText(customColors_.load ? customColors_.load() : QString());
    // Qt keeps the custom colours once for the whole application, so this kind's own are loaded
    // before each dialog.
    for (int i = 0; i < custom.size() && i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, custom[i]);
    const QColor chosen = QColorDialog::getColor(initial, this);
    // Cancelling gives an invalid colour, which is returned as it is; custom colours changed in a
    // cancelled dialog are not stored.
    if (chosen.isValid()) {
        QList<QColor> kept;
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            kept << QColorDialog::customColor(i);
        if (customColors_.store)
            customColors_.store(CustomColorsText(kept));
    }
    return chosen;
}

void TFrameSettingStatelist::UpdateSave() {
    states_.ActionSave()->setEnabled(states_.HasChanges());
}

// Paints over the colour and icon cells only; the other columns keep their standard drawing.
void TFrameSettingStatelist::DrawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) {
    const int field = Grid()->FieldOfColumn(index.column());
    const QVariant value = states_.ClientDataSet().ValueAt(index.row(), field);
    if (field == colorField_) {
        TColorIconChoice::DrawColorCell(painter, option, value);
    } else if (field == iconField_) {
        const bool selected = option.state & QStyle::State_Selected;
        // DrawIconCell clears the cell with the painter's brush, so the brush has to carry the
        // selection colour beforehand. An empty value converts to 0, which leaves just that
        // background.
        painter->setBrush(selected ? option.palette.highlight() : option.palette.base());
        painter->setPen(Qt::NoPen);
        DrawIconCell(painter, option.rect, value.toInt());
    }
}

void TFrameSettingStatelist::Retranslate() {
    Grid()->GridModel()->SetTitle(1, tr("Farbe"));
    Grid()->GridModel()->SetTitle(2, tr("Bezeichnung"));
}

void TFrameSettingStatelist::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateSettingGrid::changeEvent(event);
}
