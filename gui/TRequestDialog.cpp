/*
 * Asks a question unless the user has switched it off under its request name. That state lives in
 * TSettingRequest; the instance here keeps none. One call checks the setting, runs the modal box,
 * saves the tick and turns the clicked button into the result.
 */
#include "gui/TRequestDialog.h"

#include "settings/TSetting.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

TRequestDialog& TRequestDialog::GetInstance() {
    static TRequestDialog instance;
    return instance;
}

QMessageBox::StandardButton TRequestDialog::ShowRequest(const QString& requestName, const QString& message,
                                                        QMessageBox::StandardButton defaultResult,
                                                        QMessageBox::Icon dialogType,
                                                        QMessageBox::StandardButtons buttons, QWidget* parent) {
    TSettingRequest& requests = TSettingRequest::GetInstance();
    if (!requests.IsRequestEnabled(requestName))
        return defaultResult;
    QMessageBox box(dialogType, QApplication::applicationDisplayName(), message, buttons, parent);
    box.setObjectName(QStringLiteral("RequestDialog"));
    if (QAbstractButton* yes = box.button(QMessageBox::Yes))
        yes->setText(tr("&Ja"));
    if (QAbstractButton* no = box.button(QMessageBox::No))
        no->setText(tr("&Nein"));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        cancel->setText(tr("Abbrechen"));
    auto* suppress = new QCheckBox(tr("Meldung nicht mehr anzeigen"));
    suppress->setObjectName(QStringLiteral("CheckBoxSuppress"));
    // The box takes ownership of the check box, so it must not be deleted here.
    box.setCheckBox(suppress);
    box.exec();
    // The tick counts with whichever button was clicked; later calls return defaultResult, not the
    // answer given now.
    if (suppress->isChecked())
        requests.SetRequestEnabled(requestName, false);
    const auto result = box.standardButton(box.clickedButton());
    // If no standard button was clicked the caller gets Cancel, even when buttons did not contain
    // it.
    return result == QMessageBox::NoButton ? QMessageBox::Cancel : result;
}
