#pragma once

#include "data/TDataModuleBase.h"
#include "database/TDatabase.h"

#include <QList>
#include <functional>
#include <optional>
#include <vector>

class QAction;

// The states a record can be in (derived by its query, never stored) as one of the program's
// state tables keeps them (SYSTEM_<KIND>STATE: ID, VALUE bit, ACRONYM, COLOR, ICON, DESCRIPTION),
// with the icon and colour the user gave each, the state filter of a list and the reset of icons
// and colours.
class TStatelist : public TDataModuleBase {
    Q_OBJECT

public:
    // The name a state is shown with: the stored one, in the interface language while it is one
    // the program came with.
    static QString ShownName(const QString& stored);

    // The icon and colour a state comes with (a colour is a 0x00BBGGRR number).
    struct Look {
        int icon;
        int color;
    };

    // kind: the column prefix, "EFFORTSTATE" or "INVOICESTATE"; actionPrefix: the name of the
    // filter actions before the state's ID; factory: the program's own looks by ID from 1.
    TStatelist(QObject* owner, bool doNotOpen, const QString& kind, const QString& actionPrefix,
               std::vector<Look> factory);

    // The program's own icon and colour of a state by its ID; none for others.
    std::optional<Look> Factory(int stateId) const;

    // One checkable action per state, named by the prefix and the state's ID, carrying the
    // state's VALUE; checked when the initial mask holds all of the state's bits (-1 checks all).
    // withoutFirst leaves out the state of value 1 (a list bound to a customer never shows it).
    // Triggering an action flips it and then calls toggled (the list refreshes).
    QList<QAction*> CreateFilterActions(int initialMask, bool withoutFirst, std::function<void()> toggled);
    QList<QAction*> FilterActions() const { return filterActions_; }
    // The bitwise OR of the values of the checked filter actions.
    int FilterMask() const;

    // Put the current state into edit state and set its colour or icon.
    void SetColor(int color);
    void SetIcon(int imageIndex);

    // "&Auf Werkeinstellungen zurücksetzen": asks, then gives every state its factory icon and
    // colour, saves and comes back to the state that was current.
    QAction* ActionReset();
    void ResetToFactory();

protected:
    // The one list of a kind that the settings pages show, made on first use, kept to the end.
    template <class T> static T& Shared() {
        static T* instance = nullptr;
        if (!instance) {
            instance = new T(nullptr, true);
            if (TDatabase::GetInstance().IsConnected())
                instance->OpenData();
        }
        return *instance;
    }

private:
    void Retranslate();
    bool event(QEvent* event) override;

    QString id_, value_, acronym_, color_, icon_;
    QString actionPrefix_;
    std::vector<Look> factory_;
    QList<QAction*> filterActions_;
    QAction* actionReset_ = nullptr;
};
