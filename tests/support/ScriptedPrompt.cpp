/*
 * Answers prompts from queues the test fills beforehand, recording the text first; the open, save
 * and folder dialogs share fileNames, so names must be queued in the order they are asked for.
 */
#include "tests/support/ScriptedPrompt.h"

IPrompt::Answer ScriptedPrompt::Ask(const QString& text, Buttons) {
    questions << text;
    return answers.isEmpty() ? Answer::No : answers.dequeue();
}

void ScriptedPrompt::Show(Kind, const QString& text) {
    messages << text;
}

QString ScriptedPrompt::OpenFileName(const QString& caption, const QString&, const QString&) {
    questions << caption;
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedPrompt::SaveFileName(const QString& caption, const QString& proposal, const QString&) {
    // Both texts are recorded even when no name is queued.
    questions << caption;
    proposals << proposal;
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}

QString ScriptedPrompt::ExistingFolder(const QString& caption, const QString&) {
    questions << caption;
    return fileNames.isEmpty() ? QString() : fileNames.dequeue();
}
