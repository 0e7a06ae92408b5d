/*
 * Shows the articles in a grid whose toolbar, menu and double click run the actions of the frame's
 * own TArticles. Typing in the search box restarts a timer, and the search text is applied when it
 * runs out or at once on Enter. An event filter on the grid's viewport starts drags carrying the
 * selected identifiers, and the static functions write and read that drag format for the lists
 * that accept it.
 */
#include "efforts/views/TFrameArticles.h"

#include "data/grid/TDBGridOlvesk.h"
#include "database/Columns.h"
#include "efforts/TArticles.h"

#include <QAction>
#include <QDrag>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>

namespace {
const QString Id = DATA_ARTICLE::ARTICLE_ID;
const QString MimeType = QStringLiteral("application/x-brivano-articles");

// The columns, in order; the titles are set by Retranslate.
const char* const Columns[][2] = {
    {"ARTICLE_CODE", QT_TRANSLATE_NOOP("TFrameArticles", "Artikelnummer")},
    {"ARTICLE_ACRONYM", QT_TRANSLATE_NOOP("TFrameArticles", "Bezeichnung")},
    {"UNITNAME_ACRONYM", QT_TRANSLATE_NOOP("TFrameArticles", "Einheit")},
    {"ARTICLE_PRICE", QT_TRANSLATE_NOOP("TFrameArticles", "Preis")},
    {"ARTICLE_PRICETYPE", QT_TRANSLATE_NOOP("TFrameArticles", "Netto/Brutto")},
    {"TAXRATE_VALUE", QT_TRANSLATE_NOOP("TFrameArticles", "Steuersatz")},
    {"ARTICLE_ACTIVE", QT_TRANSLATE_NOOP("TFrameArticles", "Aktiv")},
};
} // namespace

TFrameArticles::TFrameArticles(QWidget* parent)
    : TFrameTemplateStandardList(parent, 20, 20)
    , articles_(new TArticles(this)) {
    setObjectName(QStringLiteral("FrameArticles"));
    QList<Column> columns;
    for (const auto& column : Columns)
        columns << Column{QString::fromLatin1(column[0]), tr(column[1]), 90};
    // Index 1 is ARTICLE_ACRONYM, so reordering Columns would widen another column.
    columns[1].width = 220;
    ShowModule(articles_, columns);
    Grid()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Mouse events over the cells go to the viewport of an item view, so a filter on the grid
    // itself would miss them.
    Grid()->viewport()->installEventFilter(this);

    articles_->Actions();
    BindToolButtons(articles_->ActionAdd(), articles_->ActionEdit(), articles_->ActionDelete());
    for (QAction* action : {articles_->ActionAdd(), articles_->ActionEdit(), articles_->ActionDelete()}) {
        // This context limits a shortcut to the time when the focus is inside the widget holding
        // the action. The frame therefore needs the actions added to itself as well.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    ToolBar()->addSeparator();
    articles_->ActionShowActive()->setProperty("tag", 1);
    articles_->ActionShowInactive()->setProperty("tag", 2);
    articles_->ActionShowAll()->setProperty("tag", 3);
    articles_->ActionImport()->setProperty("tag", 4);
    AddModuleActions(nullptr, nullptr);
    ToolBar()->addSeparator();
    searchBox_ = new QLineEdit(ToolBar());
    searchBox_->setObjectName(QStringLiteral("EditSearch"));
    searchBox_->setClearButtonEnabled(true);
    searchBox_->setMinimumWidth(120);
    ToolBar()->addWidget(searchBox_);
    searchTimer_ = new QTimer(this);
    searchTimer_->setObjectName(QStringLiteral("TimerSearch"));
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(300);
    // Each change of the text restarts the single shot: keystrokes at 0, 100 and 250 ms give one
    // search at 550 ms. The empty overload drops the text and uses the interval set above.
    connect(searchBox_, &QLineEdit::textChanged, searchTimer_, qOverload<>(&QTimer::start));
    connect(searchTimer_, &QTimer::timeout, this, [this] { articles_->ApplySearchText(searchBox_->text()); });
    connect(searchBox_, &QLineEdit::returnPressed, this, [this] {
        // Without the stop, the pending timer would apply the same text a second time.
        searchTimer_->stop();
        articles_->ApplySearchText(searchBox_->text());
    });
    PopupMenuGrid()->addActions(articles_->Actions());
    Retranslate();
}

QList<QAction*> TFrameArticles::ModuleActions() {
    return articles_->Actions();
}

void TFrameArticles::Retranslate() {
    SetHeaderText(QStringLiteral("<b>%1</b>").arg(tr("Artikel").toHtmlEscaped()));
    QStringList titles;
    for (const auto& column : Columns)
        titles << tr(column[1]);
    SetColumnTitles(titles);
    searchBox_->setPlaceholderText(tr("Suchen"));
}

void TFrameArticles::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    TFrameTemplateStandardList::changeEvent(event);
}

QStringList TFrameArticles::SelectedArticleIds() const {
    return SelectedKeys(articles_->ClientDataSet(), Id);
}

QMimeData* TFrameArticles::MakeDragData(const QStringList& articleIds) {
    return KeysMimeData(MimeType, articleIds);
}

bool TFrameArticles::CarriesArticles(const QMimeData& data) {
    return data.hasFormat(MimeType);
}

QStringList TFrameArticles::ArticleIds(const QMimeData& data) {
    return KeysOf(data, MimeType);
}

bool TFrameArticles::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Grid()->viewport())
        return TFrameTemplateStandardList::eventFilter(watched, event);
    // DragStarted stands first in the condition, so it sees each viewport event even while the
    // list is empty.
    if (DragStarted(event) && !articles_->IsEmpty()) {
        auto* drag = new QDrag(Grid());
        drag->setMimeData(MakeDragData(SelectedArticleIds()));
        // Only copying is offered, as the articles stay in the catalogue. The call returns once
        // the drag has ended.
        drag->exec(Qt::CopyAction);
        return true;
    }
    // The position is not checked, so a double click below the last row also edits the current
    // article. An empty list offers a new one instead.
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        (articles_->IsEmpty() ? articles_->ActionAdd() : articles_->ActionEdit())->trigger();
        return true;
    }
    return TFrameTemplateStandardList::eventFilter(watched, event);
}
