#pragma once

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QTimer;

// A diagnostic window: how many receivers each notification registry holds, once or every
// 300 ms. It changes nothing.
class TFormDebug : public QWidget {
    Q_OBJECT

public:
    explicit TFormDebug(QWidget* parent = nullptr);

    // Fills the memo: one line "name: count" per registry, registries without receivers only
    // while "Show Zeros" is ticked.
    void PrintObservers();
    QString Listing() const;

private:
    QCheckBox* showEmpty_;
    QCheckBox* timerRun_;
    QPlainTextEdit* memo_;
    QTimer* timer_;
};
