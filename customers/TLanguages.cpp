/*
 * Switches the language of the user interface and keeps the table of languages. Every path ends in
 * ApplyLanguageByName, which exchanges the translators, sets the default locale and then tells
 * widgets and modules; codes are first turned into names through the table. SwitchTo and
 * ExecuteSave also store the code in the settings, and do so before the switch, because modules
 * such as TLabels and TUnitsDm read it from there when they open.
 */
#include "customers/TLanguages.h"

#include "core/IPrompt.h"
#include "core/LanguageDispatcher.h"
#include "database/Columns.h"
#include "settings/TSetting.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>

namespace {
const QString German = QStringLiteral("Deutsch");
const QString English = QStringLiteral("English");
} // namespace

TLanguages& TLanguages::GetInstance() {
    static TLanguages* instance = new TLanguages; // lives until the process ends
    return *instance;
}

TLanguages::TLanguages()
    : TDataModuleBase(nullptr, false, SYSTEM_LANGUAGE::LANGUAGE_CODE, QString()) {
    // The languages module drives the switch; it does not follow it.
    LeaveLanguageDispatcher(this);
    setObjectName(QStringLiteral("Languages"));
    Provider().SelectSql = QStringLiteral("SELECT *\nFROM SYSTEM_LANGUAGE");
    Provider().UpdateTable = QStringLiteral("SYSTEM_LANGUAGE");
    RowSet& rows = ClientDataSet();
    rows.AddField(FieldDef::Of(SYSTEM_LANGUAGE::LANGUAGE_CODE, FieldType::String, 2).AsKey());
    rows.AddField(FieldDef::Of(SYSTEM_LANGUAGE::LANGUAGE_NAME, FieldType::String, 100));
    rows.AddField(FieldDef::Of(SYSTEM_LANGUAGE::LANGUAGE_ACTIVE, FieldType::Integer).AsRequired());
    CompleteConstruction();
    // Fits the state at the start: with no translator installed the German source texts show.
    current_ = German;
}

QStringList TLanguages::LanguageNames() {
    return {German, English};
}

// Names are compared exactly, so "english" or an unknown name leaves the current language
// untouched.
void TLanguages::ApplyLanguageByName(const QString& name) {
    if (!LanguageNames().contains(name))
        return;
    // The old translator has to go first: after a change from English to German it would otherwise
    // go on replacing the source texts. One flag serves both translators, since removing one that
    // is not installed does nothing.
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
        QCoreApplication::removeTranslator(&qtTranslator_);
        installed_ = false;
    }
    if (name == English) {
        if (translator_.load(QStringLiteral(":/i18n/brivano_en.qm"))) {
            QCoreApplication::installTranslator(&translator_);
            installed_ = true;
        }
        // Every QLocale made later without arguments takes this default, for example the one that
        // formats the rate in TTaxrates: 5.5 here, 5,5 in German.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    } else {
        // German is the language of the source texts; only Qt's own dialogs need a translation.
        if (qtTranslator_.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qtTranslator_);
            installed_ = true;
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    current_ = name;
    // The application tells its windows only while its event loop runs; telling it again is
    // harmless and also covers the time before (start-up, tests).
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    // Modules are not widgets: the dispatcher tells them.
    AnnounceLanguageChange();
}

// Codes are compared exactly with those in the table. When the table is open but lacks the code,
// the language stays as it is.
void TLanguages::ApplyLanguageByCode(const QString& code) {
    OpenData();
    // Searches with a cursor of its own, so the current row of the shared set, which ExecuteSave
    // takes as the chosen language, does not move.
    RowSet cursor;
    cursor.CloneCursor(ClientDataSet());
    for (bool more = cursor.First(); more; more = cursor.Next()) {
        if (cursor.AsString(SYSTEM_LANGUAGE::LANGUAGE_CODE) == code) {
            ApplyLanguageByName(cursor.AsString(SYSTEM_LANGUAGE::LANGUAGE_NAME));
            return;
        }
    }
    // Without the table (no database yet) the two known codes still work.
    if (!ClientDataSet().IsActive())
        ApplyLanguageByName(code.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0 ? English : German);
}

void TLanguages::ApplyStoredLanguage() {
    ApplyLanguageByCode(TSettingSystem::GetInstance().GetLanguageCode());
}

void TLanguages::MarkActive(int activeRow) {
    RowSet& rows = ClientDataSet();
    const int flag = rows.FieldIndex(SYSTEM_LANGUAGE::LANGUAGE_ACTIVE);
    for (int row = 0; row < rows.RecordCount(); ++row) {
        const int active = row == activeRow ? 1 : 0;
        // Rows that already hold the right flag are not posted and so do not count as changed.
        // With flags 1, 0, 0 and activeRow 1, rows 0 and 1 are posted and row 2 is left alone.
        if (rows.ValueAt(row, flag).toInt() == active)
            continue;
        rows.MoveTo(row);
        rows.SetValue(flag, active);
        rows.Post();
    }
    // The loop leaves the cursor on the last row it changed, so it is set back to the chosen
    // language.
    rows.MoveTo(activeRow);
}

// The flags are saved before the interface switches, so a failed save returns false with the old
// language still showing. If the table is not open the flags are skipped, and ApplyLanguageByCode
// tries to open it.
bool TLanguages::SwitchTo(const QString& code) {
    TSettingSystem::GetInstance().SetLanguageCode(code);
    RowSet& rows = ClientDataSet();
    if (rows.IsActive()) {
        const int field = rows.FieldIndex(SYSTEM_LANGUAGE::LANGUAGE_CODE);
        for (int row = 0; row < rows.RecordCount(); ++row)
            if (rows.ValueAt(row, field).toString() == code)
                MarkActive(row);
        if (!ApplyChanges())
            return false;
    }
    ApplyLanguageByCode(code);
    return true;
}

// The current row decides the language, not the LANGUAGE_ACTIVE flag; MarkActive leaves the cursor
// on the row it marks, which keeps the two together. Without a current row there is no language to
// choose, and only pending changes are written.
bool TLanguages::ExecuteSave() {
    RowSet& rows = ClientDataSet();
    if (!rows.HasCurrentRow())
        return ApplyChanges();
    TSettingSystem::GetInstance().SetLanguageCode(rows.AsString(SYSTEM_LANGUAGE::LANGUAGE_CODE));
    ApplyLanguageByName(rows.AsString(SYSTEM_LANGUAGE::LANGUAGE_NAME));
    return ApplyChanges();
}
