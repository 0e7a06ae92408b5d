/*
 * Lays out settings pages with a splitter: a grid over a data module on the left and an empty
 * panel on the right for derived pages to fill. The constructor binds the grid to the opened
 * module, and SetColumns binds it again with chosen fields. The localizable variant divides the
 * right panel once more, into a form above and a second grid over a second module below, followed
 * by another form. All these grids use the same row height.
 */
#include "data/grid/TFrameTemplateSettingGrid.h"

#include "data/TDataModuleBase.h"
#include "data/grid/TDBGridOlvesk.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int RowHeight = 17;
} // namespace

TFrameTemplateSettingGrid::TFrameTemplateSettingGrid(TDataModuleBase& module, QWidget* parent)
    : TFrameTemplateSettingBase(parent)
    , module_(module) {
    module_.OpenData();
    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Content());
    splitter->setObjectName(QStringLiteral("Splitter"));
    layout->addWidget(splitter);

    grid_ = new TDBGridOlvesk(splitter);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->SetModule(&module_);
    grid_->SetRowHeights(RowHeight);

    right_ = new QWidget(splitter);
    right_->setObjectName(QStringLiteral("PanelRight"));
    right_->setMinimumWidth(324);
    // Extra width goes to the grid; the right panel keeps its size when the window grows.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    BindModuleActions(module_, grid_);
}

// Titles and widths belong to the fields by position. Widths come after the binding because they
// apply to the columns it creates; columns beyond the end of the list get no width here.
void TFrameTemplateSettingGrid::SetColumns(const QStringList& fields, const QStringList& titles,
                                           const QList<int>& widths) {
    grid_->SetModule(&module_, fields, titles);
    for (int i = 0; i < widths.size(); ++i)
        grid_->setColumnWidth(i, widths[i]);
    grid_->SetRowHeights(RowHeight);
}

// The caller must set the painter's brush first. A number of 0 or below still clears the cell, so
// an old icon does not remain visible.
void TFrameTemplateSettingGrid::DrawIconCell(QPainter* painter, const QRect& rect, int imageIndex) {
    painter->fillRect(rect, painter->brush());
    if (imageIndex <= 0)
        return;
    const QIcon icon = TIcons::GetInstance().ActiveImages(imageIndex);
    if (!icon.isNull())
        icon.paint(painter, QRect(rect.left() + 4, rect.top() + 2, 16, 16));
}

// The full set for an editable list; a page that allows less overrides this, as the state page
// does.
QList<QAction*> TFrameTemplateSettingGrid::ModuleActions() {
    return {module_.ActionAdd(), module_.ActionSave(), module_.ActionDelete(), module_.ActionRefresh()};
}

TFrameTemplateSettingGridLocalizable::TFrameTemplateSettingGridLocalizable(TDataModuleBase& module,
                                                                           TDataModuleBase& localized, QWidget* parent)
    : TFrameTemplateSettingGrid(module, parent) {
    // A widget can have only one layout, so pages derived from this class add their controls
    // through Form() and FormLocalized() and not by a new layout on PanelRight().
    auto* layout = new QVBoxLayout(PanelRight());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, PanelRight());
    splitter->setObjectName(QStringLiteral("SplitterLocalized"));
    layout->addWidget(splitter);

    auto* upper = new QWidget(splitter);
    upper->setObjectName(QStringLiteral("PanelEdit"));
    upper->setMinimumHeight(246);
    form_ = new QFormLayout(upper);
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    auto* lower = new QWidget(splitter);
    lower->setObjectName(QStringLiteral("PanelLocalized"));
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel(lower);
    heading_->setObjectName(QStringLiteral("PanelLocalizedHeading"));
    heading_->setFixedHeight(33);
    heading_->setContentsMargins(6, 0, 6, 0);
    lowerLayout->addWidget(heading_);
    gridLocalized_ = new TDBGridOlvesk(lower);
    gridLocalized_->setObjectName(QStringLiteral("GridLocalized"));
    gridLocalized_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridLocalized_->setMinimumHeight(198);
    gridLocalized_->SetModule(&localized);
    gridLocalized_->SetRowHeights(RowHeight);
    lowerLayout->addWidget(gridLocalized_, 1);
    // Created without a parent: addLayout below hands it to the lower panel, which also becomes
    // the parent of controls added to the form later.
    formLocalized_ = new QFormLayout;
    formLocalized_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    lowerLayout->addLayout(formLocalized_);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    Retranslate();
}

void TFrameTemplateSettingGridLocalizable::Retranslate() {
    // The label shows this as rich text, so a translation containing "&" or "<" has to be escaped.
    heading_->setText(QStringLiteral("<b>%1</b>").arg(tr("Übersetzungen").toHtmlEscaped()));
}

void TFrameTemplateSettingGridLocalizable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateSettingGrid::changeEvent(event);
}
