#pragma once

#include <QString>

// Every question, message box and file dialog of the program goes through this interface, so
// that modules below the user interface can ask without knowing widgets, and tests can answer
// with a script.
class IPrompt {
public:
    enum class Answer { Yes, No, Cancel };
    enum class Buttons { YesNo, YesNoCancel };
    enum class Kind { Information, Warning, Error };

    virtual ~IPrompt() = default;

    // A question with the buttons "&Ja", "&Nein" and, for YesNoCancel, "Abbrechen".
    virtual Answer Ask(const QString& text, Buttons buttons = Buttons::YesNo) = 0;
    // A yes/no question the user may switch off for good under its request name; the caller
    // checks first whether it is still switched on. Without windows it is an ordinary question.
    virtual Answer AskRequest(const QString& requestName, const QString& text) {
        Q_UNUSED(requestName);
        return Ask(text, Buttons::YesNo);
    }
    virtual void Show(Kind kind, const QString& text) = 0;
    // File and folder choices; an empty result means the user cancelled.
    virtual QString OpenFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString SaveFileName(const QString& caption, const QString& proposal, const QString& filter) = 0;
    virtual QString ExistingFolder(const QString& caption, const QString& folder) = 0;
    // Opens a folder in the desktop's file manager (after a failure, where the backup lies);
    // without windows the message has said where it is.
    virtual void ShowFolder(const QString& folder) { Q_UNUSED(folder); }

    void Information(const QString& text) { Show(Kind::Information, text); }
    void Warning(const QString& text) { Show(Kind::Warning, text); }
    void Error(const QString& text) { Show(Kind::Error, text); }
};

// The prompt in use. Until one is installed, a console prompt writes messages to standard error
// and answers every question with "No" and every file dialog with "cancelled".
IPrompt& Prompt();
// Installs a prompt (not owned); nullptr returns to the console prompt.
void SetPrompt(IPrompt* prompt);

// The prompt of the command-line tool and of runs without a window.
class TConsolePrompt : public IPrompt {
public:
    Answer Ask(const QString& text, Buttons buttons) override;
    void Show(Kind kind, const QString& text) override;
    QString OpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString SaveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString ExistingFolder(const QString&, const QString&) override { return {}; }
};
