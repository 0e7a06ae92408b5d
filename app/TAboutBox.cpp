#include "app/TAboutBox.h"

#include "database/TVersion.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("Info über Brivano"));
    auto* layout = new QVBoxLayout(this);
    auto* product = new QLabel(QStringLiteral("BRIVANO"), this);
    QFont big = product->font();
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    product->setFont(big);
    layout->addWidget(product);
    auto* version = new QLabel(VersionText(), this);
    version->setObjectName(QStringLiteral("LabelVersion"));
    layout->addWidget(version);
    auto* database = new QLabel(DatabaseVersionText(), this);
    database->setObjectName(QStringLiteral("LabelDatabaseVersion"));
    layout->addWidget(database);
    auto* license = new QLabel(tr("Freie Software unter der GNU General Public License, Version 3 oder später "
                                  "(GPL-3.0-or-later); sie verwendet Qt (LGPL 3). Der Lizenztext liegt als LICENSE "
                                  "bei."),
                               this);
    license->setObjectName(QStringLiteral("LabelLicense"));
    license->setWordWrap(true);
    layout->addWidget(license);
    layout->addWidget(new QLabel(tr("Hinweis zu den verwendeten Icons:"), this));
    auto* credits = new QPlainTextEdit(this);
    credits->setPlainText(tr("Die Symbole stammen aus dem Symbolthema der Arbeitsumgebung (Breeze, KDE e.V., "
                             "LGPL 3); die Landesflaggen aus famfamfam.com (Mark James, frei verwendbar)."));
    credits->setEnabled(false);
    layout->addWidget(credits);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QString TAboutBox::VersionText() const {
    return tr("Version: ") + QCoreApplication::applicationVersion();
}

QString TAboutBox::DatabaseVersionText() const {
    return tr("DB Version: %1").arg(TVersion::GetInstance().GetVersion());
}
