#include "gui/TWidgetPrompt.h"

#include "gui/TRequestDialog.h"
#include "settings/TSetting.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

QWidget* TWidgetPrompt::Owner() const {
    return parent_ ? parent_ : QApplication::activeWindow();
}

IPrompt::Answer TWidgetPrompt::Ask(const QString& text, Buttons buttons) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    Owner());
    QPushButton* yes = box.addButton(tr("&Ja"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(tr("&Nein"), QMessageBox::NoRole);
    QPushButton* cancel = nullptr;
    if (buttons == Buttons::YesNoCancel) {
        cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    } else {
        box.setEscapeButton(no);
    }
    box.setDefaultButton(yes);
    box.exec();
    if (box.clickedButton() == yes)
        return Answer::Yes;
    if (box.clickedButton() == no || !cancel)
        return Answer::No;
    return Answer::Cancel;
}

void TWidgetPrompt::Show(Kind kind, const QString& text) {
    const QString title = QApplication::applicationDisplayName();
    switch (kind) {
    case Kind::Information:
        QMessageBox::information(Owner(), title, text);
        break;
    case Kind::Warning:
        QMessageBox::warning(Owner(), title, text);
        break;
    case Kind::Error:
        QMessageBox::critical(Owner(), title, text);
        break;
    }
}

namespace {
// The kind of file a filter asks for, by its first pattern's extension ("PDF-Dateien (*.pdf)": "pdf").
QString KindOf(const QString& filter) {
    static const QRegularExpression extension(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QString found = extension.match(filter).captured(1).toLower();
    return found.isEmpty() ? QStringLiteral("any") : found;
}

// Where a dialog for that kind opens: where the last one was left, else the documents folder,
// else (a fresh home has none) the home folder; never the folder the program was started in.
QString StartFolder(const QString& kind) {
    const QString last = TSettingFolders::GetInstance().LastFolder(kind);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString Remember(const QString& kind, const QString& chosen, bool isFolder) {
    if (!chosen.isEmpty())
        TSettingFolders::GetInstance().SetLastFolder(kind, isFolder ? chosen : QFileInfo(chosen).absolutePath());
    return chosen;
}
} // namespace

QString TWidgetPrompt::OpenFileName(const QString& caption, const QString& folder, const QString& filter) {
    const QString kind = KindOf(filter);
    return Remember(
        kind, QFileDialog::getOpenFileName(Owner(), caption, folder.isEmpty() ? StartFolder(kind) : folder, filter),
        false);
}

QString TWidgetPrompt::SaveFileName(const QString& caption, const QString& proposal, const QString& filter) {
    // A proposed name without a folder goes where files of its kind went last.
    const QString kind = KindOf(filter);
    const QString start =
        proposal.isEmpty() || QFileInfo(proposal).isRelative() ? QDir(StartFolder(kind)).filePath(proposal) : proposal;
    return Remember(kind, QFileDialog::getSaveFileName(Owner(), caption, start, filter), false);
}

QString TWidgetPrompt::ExistingFolder(const QString& caption, const QString& folder) {
    const QString kind = QStringLiteral("folder");
    return Remember(
        kind, QFileDialog::getExistingDirectory(Owner(), caption, folder.isEmpty() ? StartFolder(kind) : folder), true);
}

void TWidgetPrompt::ShowFolder(const QString& folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

IPrompt::Answer TWidgetPrompt::AskRequest(const QString& requestName, const QString& text) {
    const auto answer = TRequestDialog::GetInstance().ShowRequest(
        requestName, text, QMessageBox::Yes, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, Owner());
    return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
