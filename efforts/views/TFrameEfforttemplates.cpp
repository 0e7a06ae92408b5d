/*
 * Shows the shared list of effort templates in a grid, narrows it by text, and lets selected rows
 * be dragged out as identifiers. The filter box, its timer and the toggle all end in FilterByText
 * on that one list, so the frame keeps no filtered copy of its own. On the receiving side a drop
 * target tests the data with CarriesTemplates, reads it with TemplateIds and hands the identifiers
 * to CreateEfforts, which is static and needs no frame.
 */
#include "efforts/views/TFrameEfforttemplates.h"

#include "data/grid/TDBGridOlvesk.h"
#include "database/Columns.h"
#include "efforts/TEffort.h"
#include "efforts/TEfforttemplates.h"

#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {
const QString Id = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_ID;
const QString Acronym = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_ACRONYM;
const QString Price = DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_PRICE;
// The format name ties the three drag functions together: MakeDragData writes under it,
// CarriesTemplates tests for it and TemplateIds reads by it.
const QString MimeType = QStringLiteral("application/x-brivano-efforttemplates");
} // namespace

TFrameEfforttemplates::TFrameEfforttemplates(QWidget* parent)
    : TFrameTemplateStandardList(parent, 20, 20)
    , templates_(&TEfforttemplates::GetInstance()) {
    setObjectName(QStringLiteral("FrameEfforttemplates"));
    ShowModule(templates_, {
                               {Acronym, tr("Bezeichnung"), 180},
                               {Price, tr("Preis"), 70},
                               {QStringLiteral("EFFORTTEMPLATE_PRICETYPE"), tr("Netto/Brutto"), 70},
                               {DATA_EFFORTTEMPLATE::EFFORTTEMPLATE_QUANTITY, tr("Menge"), 50},
                               {USER_TAXRATE::TAXRATE_ACRONYM, tr("Steuer"), 100},
                               {USER_TAXRATE::TAXRATE_VALUE, tr("Satz"), 50},
                           });
    // Cells are not edited in place; a double click is turned into the edit action by eventFilter
    // instead.
    Grid()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Mouse events of a scrolling view arrive at its viewport, so a filter on the grid itself
    // would miss drags and double clicks.
    Grid()->viewport()->installEventFilter(this);

    BindToolButtons(templates_->ActionAdd(), templates_->ActionEdit(), templates_->ActionDelete());
    filterBox_ = new QLineEdit(ToolBar());
    filterBox_->setObjectName(QStringLiteral("EditFilter"));
    filterBox_->setClearButtonEnabled(true);
    filterBox_->setMinimumWidth(120);
    ToolBar()->addWidget(filterBox_);
    filterAction_ = ToolBar()->addAction(QIcon::fromTheme(QStringLiteral("view-filter")), QString());
    filterAction_->setObjectName(QStringLiteral("ActionFilter"));
    filterAction_->setCheckable(true);
    filterAction_->setChecked(true);
    filterTimer_ = new QTimer(this);
    filterTimer_->setObjectName(QStringLiteral("TimerFilter"));
    filterTimer_->setSingleShot(true);
    filterTimer_->setInterval(300);
    // Each change restarts the running timer, so keystrokes at 0, 100 and 200 ms filter the list
    // once, at 500 ms.
    connect(filterBox_, &QLineEdit::textChanged, filterTimer_, qOverload<>(&QTimer::start));
    connect(filterTimer_, &QTimer::timeout, this, &TFrameEfforttemplates::ApplyFilter);
    connect(filterBox_, &QLineEdit::returnPressed, this, &TFrameEfforttemplates::FilterEntered);
    // Connected after setChecked(true), so building the frame does not run this. Switching on
    // applies whatever text still stands in the box; switching off passes an empty text but leaves
    // the box's content for the next time.
    connect(filterAction_, &QAction::toggled, this, [this](bool on) {
        filterBox_->setEnabled(on);
        if (on)
            ApplyFilter();
        else
            templates_->FilterByText(QString());
    });

    PopupMenuGrid()->addActions(templates_->Actions());
    // Needs filterBox_ and filterAction_, so it comes after both are made.
    Retranslate();
}

QList<QAction*> TFrameEfforttemplates::ModuleActions() {
    return templates_->Actions();
}

void TFrameEfforttemplates::Retranslate() {
    SetHeaderText(QStringLiteral("<b>%1</b>").arg(tr("Leistungsvorlagen").toHtmlEscaped()));
    // The titles stand in the order of the columns given to ShowModule; a column added or moved
    // there has to change here too.
    SetColumnTitles({tr("Bezeichnung"), tr("Preis"), tr("Netto/Brutto"), tr("Menge"), tr("Steuer"), tr("Satz")});
    filterBox_->setPlaceholderText(tr("Filtern"));
    filterAction_->setText(tr("Filter"));
    filterAction_->setToolTip(tr("Filter ein- oder ausschalten"));
}

void TFrameEfforttemplates::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateStandardList::changeEvent(event);
}

void TFrameEfforttemplates::SetCompact() {
    PanelHeader()->hide();
    for (QToolButton* button : {ToolButtonAdd(), ToolButtonEdit(), ToolButtonDelete()})
        SetToolButtonVisible(button, false);
    // Columns are found by field name, so the compact layout does not depend on their order.
    const int name = FindColumn(Acronym);
    const int price = FindColumn(Price);
    for (int column = 0; column < Grid()->model()->columnCount(); ++column)
        Grid()->setColumnHidden(column, column != name && column != price);
    // The name takes what the narrow page leaves.
    Grid()->horizontalHeader()->setSectionResizeMode(name, QHeaderView::Stretch);
}

void TFrameEfforttemplates::ApplyFilter() {
    // Enter can come while a keystroke's timer is still running; stopping it avoids filtering a
    // second time for the same text.
    filterTimer_->stop();
    templates_->FilterByText(filterBox_->text());
}

void TFrameEfforttemplates::FilterEntered() {
    // Filtering has to come before the box is emptied. With "abc" typed, Enter filters by "abc";
    // clearing then restarts the timer, which passes the empty text 300 ms later.
    ApplyFilter();
    // Emptying the box lifts the filter again with the next timer.
    filterBox_->clear();
}

QStringList TFrameEfforttemplates::SelectedTemplateIds() const {
    return SelectedKeys(templates_->ClientDataSet(), Id);
}

QMimeData* TFrameEfforttemplates::MakeDragData(const QStringList& templateIds) {
    return KeysMimeData(MimeType, templateIds);
}

bool TFrameEfforttemplates::CarriesTemplates(const QMimeData& data) {
    return data.hasFormat(MimeType);
}

QStringList TFrameEfforttemplates::TemplateIds(const QMimeData& data) {
    return KeysOf(data, MimeType);
}

int TFrameEfforttemplates::CreateEfforts(const QStringList& templateIds, const QString& customerId,
                                         const QString& invoiceId) {
    TEfforttemplates& templates = TEfforttemplates::GetInstance();
    // A cursor of its own leaves the list's current row where the user put it.
    RowSet cursor;
    // Locate moves this cursor from template to template, and ApplyTemplate reads the row it
    // stands on.
    cursor.CloneCursor(templates.ClientDataSet());
    int made = 0;
    for (auto id = templateIds.crbegin(); id != templateIds.crend(); ++id) {
        if (!cursor.Locate(Id, *id))
            continue;
        // Each template gets a fresh effort that lives for one pass. Only those for which
        // ApplyTemplate succeeds are counted: of three identifiers, one gone and one refused, the
        // result is 1.
        TEffort effort(nullptr, customerId, invoiceId, QString());
        if (effort.ApplyTemplate(cursor))
            ++made;
    }
    return made;
}

bool TFrameEfforttemplates::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Grid()->viewport())
        return TFrameTemplateStandardList::eventFilter(watched, event);
    // With an empty list no drag begins and the event goes on to the checks below.
    if (DragStarted(event) && !templates_->IsEmpty()) {
        auto* drag = new QDrag(Grid());
        drag->setMimeData(MakeDragData(SelectedTemplateIds()));
        // exec returns only when the drag has ended. The event is then reported as handled, so the
        // grid does not also use it to change the selection.
        drag->exec(Qt::CopyAction);
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // On an empty list there is nothing to edit, so a double click adds a template instead.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            (templates_->IsEmpty() ? templates_->ActionAdd() : templates_->ActionEdit())->trigger();
            return true;
        }
        break;
    default:
        break;
    }
    return TFrameTemplateStandardList::eventFilter(watched, event);
}
