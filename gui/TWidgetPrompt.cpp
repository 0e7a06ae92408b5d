#include "gui/TWidgetPrompt.h"

#include "gui/TRequestDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

IPrompt::Answer TWidgetPrompt::Ask(const QString& text, Buttons buttons) {
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    parent_);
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
        QMessageBox::information(parent_, title, text);
        break;
    case Kind::Warning:
        QMessageBox::warning(parent_, title, text);
        break;
    case Kind::Error:
        QMessageBox::critical(parent_, title, text);
        break;
    }
}

QString TWidgetPrompt::OpenFileName(const QString& caption, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, caption, folder, filter);
}

QString TWidgetPrompt::SaveFileName(const QString& caption, const QString& proposal, const QString& filter) {
    return QFileDialog::getSaveFileName(parent_, caption, proposal, filter);
}

QString TWidgetPrompt::ExistingFolder(const QString& caption, const QString& folder) {
    return QFileDialog::getExistingDirectory(parent_, caption, folder);
}

IPrompt::Answer TWidgetPrompt::AskRequest(const QString& requestName, const QString& text) {
    const auto answer = TRequestDialog::GetInstance().ShowRequest(
        requestName, text, QMessageBox::Yes, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, parent_);
    return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}
