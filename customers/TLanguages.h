#pragma once

#include "data/TDataModuleBase.h"

#include <QTranslator>

// The languages of table SYSTEM_LANGUAGE and the switch of the user-interface language:
// "Deutsch" (the source texts) and "English" (the embedded translation).
class TLanguages : public TDataModuleBase {
    Q_OBJECT

public:
    static TLanguages& GetInstance();

    // Switches every window, frame and module to the language of that name.
    void ApplyLanguageByName(const QString& name);
    // The language whose LANGUAGE_CODE is the code ("DE" selects "Deutsch", "EN" "English").
    void ApplyLanguageByCode(const QString& code);
    // The language of the setting "LanguageCode".
    void ApplyStoredLanguage();
    // Marks the language of the row as the only active one; nothing is written before saving.
    void MarkActive(int row);
    // Makes the language of the code ("DE", "EN") the active one, stored and shown at once.
    bool SwitchTo(const QString& code);
    bool HasLanguage() const { return !current_.isEmpty(); }
    QString CurrentLanguage() const { return current_; }
    // The user-interface languages the program knows, German first.
    static QStringList LanguageNames();

    // Saving stores the current row's code as "LanguageCode" and switches to its language.
    bool ExecuteSave() override;

private:
    TLanguages();

    QTranslator translator_;
    QTranslator qtTranslator_;
    bool installed_ = false;
    QString current_;
};
