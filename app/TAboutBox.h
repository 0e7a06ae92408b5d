#pragma once

#include <QDialog>

// "Info über Brivano": product, program version, database version, and the icon credits.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    QString VersionText() const;
    QString DatabaseVersionText() const;
};
