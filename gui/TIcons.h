#pragma once

#include <QHash>
#include <QIcon>

// The icons of every window, tool bar and action, reached by the numbers the program uses for
// them. The numbers map to icons of the desktop's theme in one table.
class TIcons {
public:
    static TIcons& GetInstance();

    QIcon ActiveImages(int index) const;
    // The same icon drawn as disabled.
    QIcon DisabledImages(int index) const;
    // The theme name behind a number ("" when the number has none).
    static QString ThemeName(int index);
    // The flag of a country by its ISO 3166 code (an empty icon for a country without one).
    static QIcon CountryFlag(const QString& iso2);
    // Every number that has an icon, ascending.
    static QList<int> Numbers();

    // Numbers with a meaning of their own.
    enum : int {
        Print = 0,
        Add = 1,
        Delete = 90,
        First = 283,
        Previous = 285,
        Next = 271,
        Last = 275,
        Invalid = 293,
        Connect = 312,
        Save = 336,
        Refresh = 868,
        Valid = 940,
    };

private:
    TIcons() = default;

    // Looking an icon up in the theme touches the disk; lists draw them for every row shown.
    mutable QHash<int, QIcon> icons_;
};

class QLabel;
// Shows the "valid" or "invalid" icon in an image label beside an edit.
void SetValidityImage(QLabel* image, bool valid);
