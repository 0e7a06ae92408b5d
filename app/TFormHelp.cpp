/*
 * Shows a bundled HTML page in a browser widget, German unless the interface language is English.
 * Load() picks title and page; the constructor calls it once and changeEvent again on a language
 * change, so an open dialog follows the switch.
 */
#include "app/TFormHelp.h"

#include "settings/TSetting.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

TFormHelp::TFormHelp(QWidget* parent)
    : QDialog(parent)
    , browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("TFormHelp"));
    resize(720, 640);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addWidget(buttons);
    Load();
}

void TFormHelp::Load() {
    const bool english = TSettingSystem::GetInstance().GetLanguageCode() == QLatin1String("EN");
    setWindowTitle(tr("Erste Schritte"));
    QFile page(english ? QStringLiteral(":/help/first-steps.html") : QStringLiteral(":/help/erste-schritte.html"));
    // A page that cannot be opened leaves the browser empty instead of keeping the text of the
    // former language.
    browser_->setHtml(page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString());
}

void TFormHelp::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Load();
    QDialog::changeEvent(event);
}
