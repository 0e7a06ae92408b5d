#pragma once

#include <QDialog>

class QTextBrowser;

// "Erste Schritte": the help page that walks a new user through the first invoice, in the
// interface language.
class TFormHelp : public QDialog {
    Q_OBJECT

public:
    explicit TFormHelp(QWidget* parent = nullptr);
    QTextBrowser* Browser() const { return browser_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void Load();

    QTextBrowser* browser_;
};
