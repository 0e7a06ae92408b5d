/*
 * Turns icon numbers and country codes into icons. A number goes through one fixed table to a
 * theme name, and the theme's icon for it is then kept in the shared instance, so a second request
 * is only a hash lookup. The disabled variants and the validity label build on that cached icon.
 * Flags take a path of their own, from picture files into a separate cache. Neither cache has a
 * lock, so the calls belong in the GUI thread.
 */
#include "gui/TIcons.h"

#include <QFile>
#include <QHash>
#include <algorithm>

namespace {
// The one table from the program's icon numbers to theme icons.
const QHash<int, QString>& Table() {
    // Built on the first call and then handed out by reference. Several numbers may share a name:
    // 11 and 628 both give "document-new", and ActiveImages keeps an entry for each.
    static const QHash<int, QString> table{
        {TIcons::Print, QStringLiteral("document-print")},
        {TIcons::Add, QStringLiteral("list-add")},
        {TIcons::Delete, QStringLiteral("edit-delete")},
        {TIcons::First, QStringLiteral("go-first")},
        {TIcons::Previous, QStringLiteral("go-previous")},
        {TIcons::Next, QStringLiteral("go-next")},
        {TIcons::Last, QStringLiteral("go-last")},
        {TIcons::Invalid, QStringLiteral("dialog-error")},
        {TIcons::Connect, QStringLiteral("network-connect")},
        {TIcons::Save, QStringLiteral("document-save")},
        {TIcons::Refresh, QStringLiteral("view-refresh")},
        {TIcons::Valid, QStringLiteral("dialog-ok-apply")},
        {8, QStringLiteral("document-edit")},
        // The journal's groups and kinds.
        {141, QStringLiteral("flag-green")},
        {143, QStringLiteral("flag")},
        {147, QStringLiteral("flag-red")},
        {153, QStringLiteral("flag-yellow")},
        {415, QStringLiteral("document-properties")},
        {417, QStringLiteral("appointment-reminder")},
        {420, QStringLiteral("dialog-warning")},
        {421, QStringLiteral("appointment-reminder")},
        {422, QStringLiteral("document-open")},
        {568, QStringLiteral("wallet-open")},
        {601, QStringLiteral("package")},
        {628, QStringLiteral("document-new")},
        {629, QStringLiteral("document-export")},
        {646, QStringLiteral("view-pim-notes")},
        {765, QStringLiteral("x-office-document")},
        {772, QStringLiteral("view-pim-tasks")},
        {774, QStringLiteral("task-complete")},
        {375, QStringLiteral("document-edit")},
        {377, QStringLiteral("document-preview")},
        {728, QStringLiteral("mail-mark-read")},
        // The effort states that the journal does not use.
        {458, QStringLiteral("user-offline")},
        {631, QStringLiteral("view-task-add")},
        // The customer window and list.
        {11, QStringLiteral("document-new")},
        {33, QStringLiteral("view-calendar-list")},
        {74, QStringLiteral("chronometer")},
        {840, QStringLiteral("bookmark-new")},
        // Annulled invoices and annulations; concluding.
        {334, QStringLiteral("process-stop")},
        {570, QStringLiteral("edit-undo")},
        {343, QStringLiteral("document-sign")},
        // The pages of the settings dialog.
        {10, QStringLiteral("applications-system")},
        {37, QStringLiteral("preferences-desktop-color")},
        {102, QStringLiteral("flag")},
        {121, QStringLiteral("office-address-book")},
        {218, QStringLiteral("taxes-finances")},
        {241, QStringLiteral("accessories-calculator")},
        {310, QStringLiteral("server-database")},
        {434, QStringLiteral("system-software-update")},
        {454, QStringLiteral("user-identity")},
        {472, QStringLiteral("view-financial-category-expense")},
        {505, QStringLiteral("document-properties")},
        {507, QStringLiteral("view-list-details")},
        {568, QStringLiteral("view-currency-list")},
        {572, QStringLiteral("view-bank")},
        {945, QStringLiteral("measure")},
        {956, QStringLiteral("preferences-desktop-locale")},
        {984, QStringLiteral("globe")},
    };
    return table;
}
} // namespace

TIcons& TIcons::GetInstance() {
    static TIcons instance;
    return instance;
}

// An unknown number is no error: 336 yields "document-save", 2 yields "", which ActiveImages turns
// into an empty icon.
QString TIcons::ThemeName(int index) {
    return Table().value(index);
}

QIcon TIcons::CountryFlag(const QString& iso2) {
    static QHash<QString, QIcon> flags;
    // Lower case serves both the cache key and the file name: "DE" and "de" share one entry and
    // read de.png.
    const QString code = iso2.toLower();
    auto found = flags.find(code);
    if (found == flags.end()) {
        // Debian's famfamfam-flag-png: one 16 x 11 picture per country code.
        const QString file = QStringLiteral("/usr/share/flags/countries/16x11/%1.png").arg(code);
        // An empty icon is stored too, so a missing file is looked for only once per code and run.
        // The check is needed because QIcon takes a path without reporting that the file is
        // missing.
        found = flags.insert(code, QFile::exists(file) ? QIcon(file) : QIcon());
    }
    return *found;
}

QList<int> TIcons::Numbers() {
    QList<int> numbers = Table().keys();
    // The keys of a QHash come in no fixed order; only this sort makes the result ascending.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

QIcon TIcons::ActiveImages(int index) const {
    auto found = icons_.find(index);
    if (found == icons_.end()) {
        const QString name = ThemeName(index);
        // Numbers without a name are cached as empty icons as well. Inserting in a const method
        // works because icons_ is mutable.
        found = icons_.insert(index, name.isEmpty() ? QIcon() : QIcon::fromTheme(name));
    }
    return *found;
}

QIcon TIcons::DisabledImages(int index) const {
    const QIcon active = ActiveImages(index);
    if (active.isNull())
        return {};
    // The result holds this single 16 x 16 picture, which QIcon does not enlarge for bigger
    // requests. It is not cached, so each call draws it anew.
    return QIcon(active.pixmap(QSize(16, 16), QIcon::Disabled));
}

#include <QLabel>

void SetValidityImage(QLabel* image, bool valid) {
    image->clear();
    // An icon that the theme lacks gives a null pixmap, which leaves the label blank.
    image->setPixmap(TIcons::GetInstance().ActiveImages(valid ? TIcons::Valid : TIcons::Invalid).pixmap(16, 16));
}
