/*
 * Puts the database panel on a settings page and its connect, backup and save actions on the
 * page's tool bar. The bar works on the panel's own QAction objects, so the operations stay in the
 * panel.
 */
#include "database/views/TFrameSettingDatabase.h"

#include "database/TDatabase.h"
#include "database/views/TFramePanelDatabase.h"
#include "gui/TFieldBinder.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A tool button that shows the action's caption as it changes ("Verbinden", "Trennen").
QToolButton* ActionButton(QToolBar* bar, const char* name, QAction* action) {
    auto* button = new QToolButton(bar);
    button->setObjectName(QLatin1String(name));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setMinimumWidth(120);
    // From here on the button takes text, icon and enabled state from the action and triggers it
    // when clicked.
    button->setDefaultAction(action);
    bar->addWidget(button);
    return button;
}
} // namespace

TFrameSettingDatabase::TFrameSettingDatabase(QWidget* parent)
    : TFrameTemplateSettingBase(parent) {
    setObjectName(QStringLiteral("TFrameSettingDatabase"));
    auto* layout = new QVBoxLayout(Content());
    panel_ = new TFramePanelDatabase(Content());
    layout->addWidget(panel_);
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    // The bar belongs to the base class and is found by its object name.
    auto* bar = findChild<QToolBar*>(QStringLiteral("ToolBarBottom"));
    connection_ = ActionButton(bar, "ToolButtonConnection", panel_->ActionToggleConnection());
    backup_ = ActionButton(bar, "ToolButtonBackup", panel_->ActionBackup());
    BindButton(ToolButtonSave(), panel_->ActionSave());
    TDatabase& database = TDatabase::GetInstance();
    // Goes through the action so that the panel's handler also records the setup step. A missing
    // file triggers nothing.
    if (!database.IsConnected() && database.DatabaseFileExists())
        panel_->ActionToggleConnection()->trigger();
}
