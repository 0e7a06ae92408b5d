/*
 * Builds the pages of a settings dialog: a common base with a button bar, a list page with a grid
 * beside a form, and a page that holds only a note. On the list page the module's row set owns the
 * current row. Selecting in the grid moves it, and its signals return through SelectCurrentRow,
 * which moves the selection and refreshes the form; both ways compare row numbers first, which
 * ends the loop. A queued call at the end of the constructor does the first fill, after the code
 * that builds the page has added its controls and columns.
 */
#include "gui/TFrameTemplateSetting.h"

#include "data/RowSetTableModel.h"
#include "data/TDataModuleBase.h"
#include "database/Columns.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The grid's model with the page's own column titles.
class TitledModel : public RowSetTableModel {
public:
    using RowSetTableModel::RowSetTableModel;
    // Matched to the columns by position, so they need the same order as the fields given to
    // SetColumns. A column beyond the end of the list gets the base model's header.
    QStringList titles;
    // Flags (the ..._ACTIVE and ..._ISDEFAULT columns, 1 or 0) show as a tick or nothing.
    QVariant data(const QModelIndex& index, int role) const override {
        // A country's flag column shows the flag of the row's country.
        if (index.isValid() && Rows().Fields()[FieldOfColumn(index.column())].name == SYSTEM_COUNTRY::COUNTRY_ICON) {
            // The flag column has a picture only; the other roles return nothing, so the field's
            // value does not appear as text beside it.
            if (role != Qt::DecorationRole)
                return {};
            // The country code is read from the row set by field, so it need not be a column of
            // the grid.
            const int code = Rows().FieldIndex(SYSTEM_COUNTRY::COUNTRY_CODEISO2);
            return TIcons::CountryFlag(Rows().ValueAt(index.row(), code).toString());
        }
        const QVariant value = RowSetTableModel::data(index, role);
        if (role != Qt::DisplayRole || !index.isValid())
            return value;
        const QString& name = Rows().Fields()[FieldOfColumn(index.column())].name;
        // The comparison is on text, so a number 1 and a text "1" both give the tick, while 0 and
        // null give an empty cell. Other roles have already returned the base model's value.
        if (name.endsWith(QLatin1String("_ACTIVE")) || name.endsWith(QLatin1String("_ISDEFAULT")))
            return value.toString() == QLatin1String("1") ? QStringLiteral("✓") : QString();
        return value;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < titles.size())
            return titles[section];
        return RowSetTableModel::headerData(section, orientation, role);
    }
};

QToolButton* TextButton(QToolBar* bar, const char* name, int icon) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setIcon(TIcons::GetInstance().ActiveImages(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMinimumWidth(120);
    // The bar wraps the button in an action of its own. Showing, hiding and enabling the button
    // have to go through that action.
    bar->addWidget(button);
    return button;
}
} // namespace

TFrameTemplateSettingBase::TFrameTemplateSettingBase(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("Content"));
    layout->addWidget(content_, 1);
    auto* bar = bar_ = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBarBottom"));
    bar->setIconSize(QSize(16, 16));
    delete_ = TextButton(bar, "ToolButtonDelete", TIcons::Delete);
    bar->addSeparator();
    add_ = TextButton(bar, "ToolButtonAdd", TIcons::Add);
    save_ = TextButton(bar, "ToolButtonSave", TIcons::Save);
    layout->addWidget(bar);
    // Needs the three buttons to exist. The texts are set in one place because changeEvent sets
    // them again when the language changes.
    Retranslate();
}

void TFrameTemplateSettingBase::BindModuleActions(TDataModuleBase& module, QAbstractItemView* grid) {
    BindButton(ToolButtonAdd(), module.ActionAdd());
    BindButton(ToolButtonSave(), module.ActionSave());
    BindButton(ToolButtonDelete(), module.ActionDelete());
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("AdvPopupMenu"));
    // The menu holds the module's own actions, not copies, so their text and enabled state stay
    // the same as the module's. They still belong to the module; only the menu is owned by the
    // page.
    popup->addAction(module.ActionAdd());
    QAction* edit = popup->addAction(TIcons::GetInstance().ActiveImages(8), tr("&Bearbeiten"));
    edit->setVisible(false); // rows are edited in the controls beside the grid
    popup->addAction(module.ActionSave());
    popup->addSeparator();
    popup->addAction(module.ActionDelete());
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the position arrives in viewport coordinates, so the viewport maps it;
    // mapping through the grid would be off by the size of the headers. popup returns at once and
    // does not wait for a choice.
    connect(grid, &QWidget::customContextMenuRequested, popup,
            [popup, grid](const QPoint& at) { popup->popup(grid->viewport()->mapToGlobal(at)); });
}

void TFrameTemplateSettingBase::HideToolButton(QToolButton* button) {
    // A tool bar controls the visibility of its widgets through their actions, so hiding the
    // button directly would not last. A button that is not on this bar changes nothing.
    for (QAction* action : bar_->actions())
        if (bar_->widgetForAction(action) == button)
            action->setVisible(false);
}

void TFrameTemplateSettingBase::Retranslate() {
    delete_->setText(tr("&Löschen"));
    add_->setText(tr("&Hinzufügen"));
    save_->setText(tr("&Speichern"));
}

void TFrameTemplateSettingBase::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

TFrameTemplateSettingAdvGrid::TFrameTemplateSettingAdvGrid(TDataModuleBase& module, QWidget* parent)
    : TFrameTemplateSettingBase(parent)
    , module_(module) {
    // Opened first, so the model and the binder start on an open row set.
    module_.OpenData();
    auto* splitter = new QSplitter(Content());
    splitter->setObjectName(QStringLiteral("Splitter"));
    // The base leaves Content() without a layout, and a widget can have only one, so each kind of
    // page installs its own.
    auto* layout = new QVBoxLayout(Content());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    grid_ = new QTableView(splitter);
    grid_->setObjectName(QStringLiteral("Grid"));
    model_ = new TitledModel(module_.ClientDataSet(), &module_, grid_);
    grid_->setModel(model_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view must not sort by itself: grid row numbers are used as row numbers of the row set,
    // both in MoveTo and in SelectCurrentRow. A header click sorts the module's rows instead,
    // which keeps the two equal.
    grid_->setSortingEnabled(false);
    grid_->horizontalHeader()->setSectionsClickable(true);
    grid_->horizontalHeader()->setHighlightSections(false);
    grid_->verticalHeader()->setDefaultSectionSize(22);
    grid_->verticalHeader()->setFixedWidth(20);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The grid shows chosen fields in its own order, so the clicked column is translated to a
    // field number first.
    connect(grid_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { module_.SortByColumn(model_->FieldOfColumn(column)); });

    // The edit controls scroll when a page has more of them than the dialog is high.
    auto* scroll = new QScrollArea(splitter);
    // The panel takes the width of the scroll area; with the horizontal bar switched off, anything
    // wider could not be reached.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMinimumWidth(300);
    scroll->setMaximumWidth(560);
    // The fields fit the width; they never run off to the right.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* right = new QWidget(scroll);
    right->setObjectName(QStringLiteral("PanelRight"));
    scroll->setWidget(right);
    auto* rightLayout = new QVBoxLayout(right);
    form_ = new QFormLayout;
    form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    rightLayout->addLayout(form_);
    rightLayout->addStretch(1);
    // Extra width goes to the grid, while the form keeps its size within the limits set above.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);

    binder_ = new TFieldBinder(module_.ClientDataSet(), this);
    RowSet& rows = module_.ClientDataSet();
    // The selection model exists only after setModel, which also replaces an earlier one, so this
    // connection has to come later. An invalid index, as after the grid loses its current row,
    // leaves the row set where it is.
    connect(grid_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [&rows](const QModelIndex& current) {
                if (current.isValid() && current.row() != rows.RecNo())
                    rows.MoveTo(current.row());
            });
    connect(&rows, &RowSet::DataChanged, this, [this](int field) {
        // -1 stands for a change of more than a single field, so the current row may be a
        // different one. For a single field the binder's own connection to the same signal is
        // enough.
        if (field == -1)
            SelectCurrentRow();
    });
    connect(&rows, &RowSet::RowsReset, this, &TFrameTemplateSettingAdvGrid::SelectCurrentRow);
    // After a row was added, typing goes to the first edit control.
    connect(&rows, &RowSet::NewRecord, this, [this] {
        if (QWidget* first = binder_->FirstControl())
            first->setFocus();
    });

    BindModuleActions(module_, grid_);
    // Queued, so it runs only when control is back in the event loop and the constructors of
    // derived pages are done. With the page as context, the call is dropped if the page is
    // destroyed before that.
    QMetaObject::invokeMethod(
        this,
        [this] {
            binder_->Refresh();
            SelectCurrentRow();
            // The module sets its actions' enabling on data changes; the page starts with it.
            emit module_.ClientDataSet().DataChanged(-1);
        },
        Qt::QueuedConnection);
}

void TFrameTemplateSettingAdvGrid::SetColumns(const QList<std::tuple<QString, QString, int>>& columns) {
    columns_ = columns;
    QStringList fields, titles;
    for (const auto& column : columns) {
        fields << std::get<0>(column);
        titles << std::get<1>(column);
    }
    // The cast holds because the constructor creates model_ as a TitledModel. The titles go in
    // before the columns, so a header read during SetColumns already finds the new ones.
    static_cast<TitledModel*>(model_)->titles = titles;
    model_->SetColumns(fields);
    const QFontMetrics metrics(grid_->horizontalHeader()->font());
    for (int i = 0; i < columns.size(); ++i) {
        // A column is at least as wide as its title.
        grid_->setColumnWidth(
            i, std::max(std::get<2>(columns[i]), metrics.horizontalAdvance(std::get<1>(columns[i])) + 24));
    }
    binder_->Refresh();
}

void TFrameTemplateSettingAdvGrid::SelectCurrentRow() {
    const int row = module_.ClientDataSet().RecNo();
    // A negative row number leaves the grid's selection alone. Setting the index fires
    // currentRowChanged, where the equal row numbers stop a second move.
    if (row >= 0 && grid_->currentIndex().row() != row)
        grid_->setCurrentIndex(model_->index(row, 0));
    // Runs even when the row number is unchanged, because another row may now stand at the same
    // place, for instance after a sort or a delete.
    binder_->Refresh();
}

QList<QAction*> TFrameTemplateSettingAdvGrid::ModuleActions() {
    // Refresh has no button on the bar and no entry in the context menu, but it is listed here so
    // that its shortcut works too.
    return {module_.ActionAdd(), module_.ActionSave(), module_.ActionDelete(), module_.ActionRefresh()};
}

TFrameSettingNotAvailable::TFrameSettingNotAvailable(QWidget* parent)
    : TFrameTemplateSettingBase(parent) {
    auto* layout = new QVBoxLayout(Content());
    auto* note =
        new QLabel(tr("Diese Seite ist noch nicht verfügbar; sie kommt mit einer späteren Version."), Content());
    note->setObjectName(QStringLiteral("LabelNotAvailable"));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note);
    // No module is bound to this page, so the buttons have no action to run, and ModuleActions()
    // keeps the base's empty list.
    ToolButtonAdd()->setEnabled(false);
    ToolButtonSave()->setEnabled(false);
    ToolButtonDelete()->setEnabled(false);
}
