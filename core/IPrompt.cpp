/*
 * Keeps a pointer to the prompt in use and falls back to a console prompt; Prompt() looks at the
 * pointer on each call, so a reference held across SetPrompt still means the former prompt.
 */
#include "core/IPrompt.h"

#include <cstdio>

namespace {
IPrompt* installed = nullptr;

void WriteLine(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}
} // namespace

IPrompt& Prompt() {
    static TConsolePrompt console;
    return installed ? *installed : console;
}

void SetPrompt(IPrompt* prompt) {
    installed = prompt;
}

IPrompt::Answer TConsolePrompt::Ask(const QString& text, Buttons) {
    WriteLine(text);
    return Answer::No;
}

void TConsolePrompt::Show(Kind, const QString& text) {
    WriteLine(text);
}
