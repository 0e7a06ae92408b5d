#pragma once

#include "core/IPrompt.h"

#include <QCoreApplication>

class QWidget;

// Questions and messages as message boxes with German buttons, file choices as file dialogs. They
// belong to the parent, or without one to the window active at the time (the setup wizard of a
// first start, which comes before the main window).
class TWidgetPrompt : public IPrompt {
    Q_DECLARE_TR_FUNCTIONS(TWidgetPrompt)

public:
    explicit TWidgetPrompt(QWidget* parent = nullptr)
        : parent_(parent) {}

    Answer Ask(const QString& text, Buttons buttons) override;
    Answer AskRequest(const QString& requestName, const QString& text) override;
    void Show(Kind kind, const QString& text) override;
    QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& caption, const QString& proposal, const QString& filter) override;
    QString ExistingFolder(const QString& caption, const QString& folder) override;
    void ShowFolder(const QString& folder) override;

private:
    QWidget* Owner() const;

    QWidget* parent_;
};
