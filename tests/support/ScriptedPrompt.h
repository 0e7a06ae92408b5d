#pragma once

#include "core/IPrompt.h"

#include <QQueue>
#include <QStringList>

// A prompt for tests: answers come from a queue filled by the test, and every text shown or
// asked is recorded. An unexpected question is answered "No" and recorded, so the test can fail
// on it.
class ScriptedPrompt : public IPrompt {
public:
    ScriptedPrompt() { SetPrompt(this); }
    ~ScriptedPrompt() override { SetPrompt(nullptr); }

    QQueue<Answer> answers;
    QQueue<QString> fileNames;
    QStringList questions;
    QStringList messages;
    // The names the save dialogs proposed, in order.
    QStringList proposals;

    Answer Ask(const QString& text, Buttons buttons) override;
    void Show(Kind kind, const QString& text) override;
    QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString SaveFileName(const QString& caption, const QString& proposal, const QString& filter) override;
    QString ExistingFolder(const QString& caption, const QString& folder) override;
    // The folders shown in the file manager, in order.
    QStringList shownFolders;
    void ShowFolder(const QString& folder) override { shownFolders << folder; }
};
