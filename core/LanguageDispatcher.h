#pragma once

class QObject;

// Objects that are not widgets (data modules and their actions) join here to hear a switch of the
// user-interface language; widgets hear it from the application anyway.
void JoinLanguageDispatcher(QObject* object);
void LeaveLanguageDispatcher(QObject* object);
// Sends a language-change event to every joined object.
void AnnounceLanguageChange();
