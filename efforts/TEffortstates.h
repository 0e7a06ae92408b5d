#pragma once

#include "data/TDataModuleBase.h"

#include <QList>
#include <functional>
#include <optional>

class QAction;

// The states an effort can be in (derived by the effort query, never stored), with the icon and
// colour the user gave each, the state filter of an effort list and the reset of icons and colours.
class TEffortstates : public TDataModuleBase {
    Q_OBJECT

public:
    // The icon and colour a state comes with (a colour is a 0x00BBGGRR number).
    struct Look {
        int icon;
        int color;
    };
    // The program's own icon and colour of a state by EFFORTSTATE_ID (1 to 5); none for others.
    static std::optional<Look> FactoryLook(int stateId);

    explicit TEffortstates(QObject* owner = nullptr, bool doNotOpen = false);

    // The states shown by the settings page, made on first use.
    static TEffortstates& GetInstance();

    // One checkable action per state, named "ActionEffortstate<ID>", carrying EFFORTSTATE_VALUE;
    // checked when the initial mask holds all of the state's bits (-1 checks all). A list bound
    // to a customer has no orphans to show: withoutOrphans leaves out the state of value 1.
    // Triggering an action flips it and then calls toggled (the list refreshes).
    QList<QAction*> CreateFilterActions(int initialMask, bool withoutOrphans, std::function<void()> toggled);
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

private:
    void Retranslate();
    bool event(QEvent* event) override;

    QList<QAction*> filterActions_;
    QAction* actionReset_ = nullptr;
};
