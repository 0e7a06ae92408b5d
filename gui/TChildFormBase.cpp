/*
 * Gives each child window its frame, a title that marks unsaved work, the save question on closing
 * and keys that act inside the window first. A close request runs from closeEvent to the
 * subclass's QueryClose, which can pass its data to a QueryClose... helper; AskToSave then answers
 * through the canClose reference. A key arrives first in event as a shortcut override and
 * afterwards in keyPressEvent, and both ask OwnAction, so they must agree on what counts as a
 * match.
 */
#include "gui/TChildFormBase.h"

#include "core/IPrompt.h"
#include "data/RowSet.h"
#include "data/TDataModuleBase.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QVBoxLayout>

TChildFormBase::TChildFormBase(QWidget* parent)
    : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    content_ = new QVBoxLayout;
    layout->addLayout(content_, 1);
    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("StatusBar"));
    layout->addWidget(statusBar_);
}

QString TChildFormBase::Caption(const QString& title, const QString& name, bool modified) {
    // The three texts go in with one arg call, so a "%1" inside a name is not replaced again.
    return QStringLiteral("%1: [%2]%3")
        .arg(title, name.isEmpty() ? tr("neu") : name, modified ? QStringLiteral("*") : QString());
}

void TChildFormBase::SetCaption(const QString& title, const QString& name, const RowSet* dataset) {
    // A row still in Edit or Insert marks the title even while ChangeCount() is 0; a null dataset
    // counts as unmodified.
    const bool modified = dataset && (dataset->ChangeCount() > 0 || dataset->GetState() == RowSet::State::Edit ||
                                      dataset->GetState() == RowSet::State::Insert);
    setWindowTitle(Caption(title, name, modified));
}

void TChildFormBase::AskToSave(bool& canClose) {
    // Only Cancel writes canClose. Yes and No leave it as passed in, so an earlier refusal
    // survives a second question.
    switch (Prompt().Ask(tr("Wollen Sie die Änderungen speichern?"), IPrompt::Buttons::YesNoCancel)) {
    case IPrompt::Answer::Cancel:
        canClose = false;
        break;
    case IPrompt::Answer::Yes:
        Save();
        break;
    case IPrompt::Answer::No:
        break;
    }
}

void TChildFormBase::QueryCloseDataset(RowSet& dataset, bool& canClose) {
    if (dataset.GetState() == RowSet::State::Edit || dataset.GetState() == RowSet::State::Insert)
        AskToSave(canClose);
}

void TChildFormBase::QueryCloseModule(TDataModuleBase& module, bool& canClose) {
    if (module.HasChanges())
        AskToSave(canClose);
}

void TChildFormBase::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    QueryClose(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    // Set only once the close is certain; a refused close leaves it false.
    Destroying = true;
    event->accept();
}

QAction* TChildFormBase::MakeAction(const char* name, const QIcon& icon, const QKeySequence& keys) {
    auto* action = new QAction(icon, QString(), this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Puts the action in actions(), the list OwnAction searches; the shortcut context also needs
    // it there.
    addAction(action);
    return action;
}

QAction* TChildFormBase::OwnAction(const QKeySequence& keys) const {
    for (QAction* action : actions())
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == keys)
            return action;
    return nullptr;
}

bool TChildFormBase::event(QEvent* event) {
    // The main window has the same keys, so Qt would drop them as ambiguous; and a key press
    // may never reach this window (a choice field takes Ctrl+S as a letter to search for).
    // The window's own action therefore runs here, and the key press that follows is spent.
    if (event->type() == QEvent::ShortcutOverride) {
        if (QAction* action = OwnAction(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()))) {
            event->accept();
            action->trigger();
            return true;
        }
    }
    return QWidget::event(event);
}

void TChildFormBase::keyPressEvent(QKeyEvent* event) {
    if (OwnAction(QKeySequence(event->keyCombination()))) {
        event->accept(); // already run on its shortcut override
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // Inside an MDI area the frame is closed, which in turn closes this widget, so closeEvent
        // still decides.
        if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget()))
            window->close();
        else
            close();
        return;
    }
    QWidget::keyPressEvent(event);
}
