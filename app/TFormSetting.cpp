#include "app/TFormSetting.h"

#include "core/IPrompt.h"
#include "database/TDatabase.h"
#include "gui/TFrameTemplateSetting.h"
#include "gui/TIcons.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <array>

namespace {
struct Node {
    const char* text;
    int icon;
};

// The pages in tree order, with the icon of each node.
const std::array<Node, TFormSetting::PageCount> Nodes{{
    {QT_TRANSLATE_NOOP("TFormSetting", "Datenbank"), 310},
    {QT_TRANSLATE_NOOP("TFormSetting", "Firmendaten"), 121},
    {QT_TRANSLATE_NOOP("TFormSetting", "Kostenstellen"), 472},
    {QT_TRANSLATE_NOOP("TFormSetting", "Bankverbindung"), 572},
    {QT_TRANSLATE_NOOP("TFormSetting", "Steuersätze"), 218},
    {QT_TRANSLATE_NOOP("TFormSetting", "Maßeinheiten"), 945},
    {QT_TRANSLATE_NOOP("TFormSetting", "Länder"), 984},
    {QT_TRANSLATE_NOOP("TFormSetting", "Währungen"), 568},
    {QT_TRANSLATE_NOOP("TFormSetting", "Anwendung"), 10},
    {QT_TRANSLATE_NOOP("TFormSetting", "Versteuerungsart"), 241},
    {QT_TRANSLATE_NOOP("TFormSetting", "Benutzer"), 454},
    {QT_TRANSLATE_NOOP("TFormSetting", "Farbeinstellung Leistungen"), 37},
    {QT_TRANSLATE_NOOP("TFormSetting", "Farbeinstellung Rechnungen"), 37},
    {QT_TRANSLATE_NOOP("TFormSetting", "Rechnungslayout"), 505},
    {QT_TRANSLATE_NOOP("TFormSetting", "Druckvorlagen"), 507},
    {QT_TRANSLATE_NOOP("TFormSetting", "Updates"), 434},
    {QT_TRANSLATE_NOOP("TFormSetting", "Sprachen"), 956},
    {QT_TRANSLATE_NOOP("TFormSetting", "Journaltypen"), 102},
    {QT_TRANSLATE_NOOP("TFormSetting", "Mahnwesen"), 421},
    {QT_TRANSLATE_NOOP("TFormSetting", "Buchhaltung"), 241},
    {QT_TRANSLATE_NOOP("TFormSetting", "E-Mail"), 728},
}};

std::array<TFormSetting::PageFactory, TFormSetting::PageCount>& Factories() {
    static std::array<TFormSetting::PageFactory, TFormSetting::PageCount> factories;
    return factories;
}
} // namespace

void TFormSetting::RegisterPage(Page page, PageFactory factory) {
    Factories()[page] = std::move(factory);
}

TFormSetting::TFormSetting(QWidget* owner)
    : QDialog(owner) {
    setObjectName(QStringLiteral("TFormSetting"));
    // Larger than the smallest useful size, so that grid and edit controls fit side by side.
    resize(1180, 740);
    auto* splitter = new QSplitter(this);
    tree_ = new QTreeWidget(splitter);
    tree_->setObjectName(QStringLiteral("TreeView"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setMinimumWidth(230);
    tree_->setIconSize(QSize(22, 22));
    for (const Node& node : Nodes) {
        auto* item = new QTreeWidgetItem(tree_);
        item->setIcon(0, TIcons::GetInstance().ActiveImages(node.icon));
    }
    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    heading_ = new QLabel(right);
    heading_->setObjectName(QStringLiteral("PanelTop"));
    heading_->setFixedHeight(41);
    heading_->setContentsMargins(10, 0, 10, 0);
    heading_->setStyleSheet(QStringLiteral("QLabel { background: #3c6e9f; color: white; font-size: 24px; }"));
    rightLayout->addWidget(heading_);
    pages_ = new QStackedWidget(right);
    pages_->setObjectName(QStringLiteral("PageControl"));
    for (int i = 0; i < PageCount; ++i)
        pages_->addWidget(new QWidget(pages_));
    rightLayout->addWidget(pages_, 1);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({230, 950});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    Retranslate();

    connect(tree_, &QTreeWidget::currentItemChanged, this, &TFormSetting::NodeChanged);
    TDatabase& database = TDatabase::GetInstance();
    database.AfterConnectObservers.Add(this);
    database.BeforeDisconnectObservers.Add(this);
    EnableNodes(database.IsConnected());
    ShowPage(Database);
}

TFormSetting::~TFormSetting() {
    TDatabase& database = TDatabase::GetInstance();
    database.AfterConnectObservers.Remove(this);
    database.BeforeDisconnectObservers.Remove(this);
    MergeActions({});
    delete frame_;
}

void TFormSetting::Retranslate() {
    setWindowTitle(tr("Einstellungen"));
    for (int i = 0; i < PageCount; ++i)
        tree_->topLevelItem(i)->setText(0, tr(Nodes[i].text));
    if (currentIndex_ >= 0)
        heading_->setText(tree_->topLevelItem(currentIndex_)->text(0));
}

void TFormSetting::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void TFormSetting::EnableNodes(bool connected) {
    for (int i = 1; i < PageCount; ++i)
        tree_->topLevelItem(i)->setDisabled(!connected);
}

void TFormSetting::AfterConnect() {
    EnableNodes(true);
}

void TFormSetting::BeforeDisconnect() {
    EnableNodes(false);
    if (currentIndex_ != Database)
        ShowPage(Database);
}

void TFormSetting::ShowPage(Page page) {
    tree_->setCurrentItem(tree_->topLevelItem(page));
}

void TFormSetting::NodeChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous) {
    if (!current)
        return;
    const int index = tree_->indexOfTopLevelItem(current);
    // A page that needs the database cannot be chosen without it; the choice stays.
    if (current->isDisabled()) {
        const QSignalBlocker block(tree_);
        tree_->setCurrentItem(previous);
        return;
    }
    if (index == currentIndex_)
        return;
    currentIndex_ = index;
    // Only one page exists at a time: leaving a page frees it, with its shortcuts.
    MergeActions({});
    delete frame_;
    heading_->setText(current->text(0));
    QWidget* sheet = pages_->widget(index);
    pages_->setCurrentWidget(sheet);
    const PageFactory& factory = Factories()[index];
    frame_ = factory ? factory(sheet) : new TFrameSettingNotAvailable(sheet);
    if (!sheet->layout()) {
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    sheet->layout()->addWidget(frame_);
    frame_->show();
    frame_->PageShown();
    MergeActions(frame_->ModuleActions());
}

// The page's actions are not part of any window; proxies on the dialog give their shortcuts.
void TFormSetting::MergeActions(const QList<QAction*>& actions) {
    for (QAction* proxy : std::as_const(proxies_)) {
        removeAction(proxy);
        delete proxy;
    }
    proxies_.clear();
    for (QAction* action : actions) {
        if (!action || action->shortcut().isEmpty())
            continue;
        auto* proxy = new QAction(this);
        proxy->setObjectName(action->objectName());
        proxy->setShortcut(action->shortcut());
        proxy->setShortcutContext(Qt::WindowShortcut);
        connect(proxy, &QAction::triggered, action, [action] {
            if (action->isEnabled())
                action->trigger();
        });
        addAction(proxy);
        proxies_ << proxy;
    }
}

void TFormSetting::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
        ShowPage(Application);
        return;
    }
    QDialog::keyReleaseEvent(event);
}
