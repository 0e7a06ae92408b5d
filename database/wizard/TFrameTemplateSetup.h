#pragma once

#include <QList>
#include <QPair>
#include <QWidget>
#include <optional>

class QAction;
class QLabel;

// A page of the setup wizard: a top panel with an information icon and the page's hint, the
// page's own controls below it. The page switches the wizard's "Weiter" as its input becomes
// valid or invalid.
class TFrameTemplateSetup : public QWidget {
    Q_OBJECT

public:
    TFrameTemplateSetup(QAction* proceed, QWidget* parent);

    // Enables or disables "Weiter"; the language and database pages only remember the flag
    // (the wizard decides there).
    virtual void SetProceedEnabled(bool flag);
    std::optional<bool> ProceedEnabled() const { return proceedEnabled_; }
    // The wizard leaves the page forward: the page stores what it holds.
    virtual void CommitPage() {}
    // Right after the page was made.
    virtual void ActivatePage() {}
    // Runs the page's own check of its input (pages without one leave "Weiter" to the wizard).
    virtual void Check() {}

    QWidget* Content() const { return content_; }
    QLabel* Hint() const { return hint_; }

protected:
    // Hint paragraphs, shown with an empty line between them.
    void SetHint(const QStringList& paragraphs);
    void HideTopPanel();
    void SetRemembersOnly() { remembersOnly_ = true; }
    // A label, button or group caption that follows the language; the text is marked with
    // QT_TR_NOOP in the page and translated in the page's own context.
    template <class W> W* Captioned(W* widget, const char* text) {
        captions_.append({widget, text});
        return widget;
    }
    // Sets the captions and the page's other texts in the current language.
    void Translate();
    virtual void Retranslate() {}
    void changeEvent(QEvent* event) override;

private:
    QAction* proceed_;
    std::optional<bool> proceedEnabled_;
    bool remembersOnly_ = false;
    QWidget* topPanel_;
    QLabel* hint_;
    QWidget* content_;
    QList<QPair<QWidget*, const char*>> captions_;
};
