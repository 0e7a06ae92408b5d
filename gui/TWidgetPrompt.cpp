#include "gui/TWidgetPrompt.h"

#include "gui/TRequestDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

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

QString TWidgetPrompt::OpenFileName(const QString& caption, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(Owner(), caption, folder, filter);
}

QString TWidgetPrompt::SaveFileName(const QString& caption, const QString& proposal, const QString& filter) {
    return QFileDialog::getSaveFileName(Owner(), caption, proposal, filter);
}

QString TWidgetPrompt::ExistingFolder(const QString& caption, const QString& folder) {
    return QFileDialog::getExistingDirectory(Owner(), caption, folder);
}

IPrompt::Answer TWidgetPrompt::AskRequest(const QString& requestName, const QString& text) {
    const auto answer = TRequestDialog::GetInstance().ShowRequest(
        requestName, text, QMessageBox::Yes, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, Owner());
    return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
