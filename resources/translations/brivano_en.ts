<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>RowSet</name>
    <message>
        <location filename="../../data/RowSet.cpp" line="428"/>
        <source>Unbekanntes Feld</source>
        <translation>Unknown field</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="434"/>
        <source>Das Feld &apos;%1&apos; kann nicht geändert werden.</source>
        <translation>The field &apos;%1&apos; cannot be changed.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="441"/>
        <source>Die Datenmenge ist nicht im Bearbeitungsmodus.</source>
        <translation>The dataset is not in edit mode.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="460"/>
        <source>Es gibt keinen Datensatz zum Bearbeiten.</source>
        <translation>There is no record to edit.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="472"/>
        <source>Die Datenmenge ist nicht geöffnet.</source>
        <translation>The dataset is not open.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="491"/>
        <source>Das Feld &apos;%1&apos; muss einen Wert haben.</source>
        <translation>The field &apos;%1&apos; must have a value.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="558"/>
        <source>Es gibt keinen Datensatz zum Löschen.</source>
        <translation>There is no record to delete.</translation>
    </message>
</context>
<context>
    <name>RowSetProvider</name>
    <message>
        <location filename="../../data/RowSetProvider.cpp" line="52"/>
        <location filename="../../data/RowSetProvider.cpp" line="138"/>
        <source>Keine Verbindung zur Datenbank.</source>
        <translation>No connection to the database.</translation>
    </message>
    <message>
        <location filename="../../data/RowSetProvider.cpp" line="239"/>
        <source>Der Datensatz wurde nicht gefunden; er wurde inzwischen geändert oder gelöscht.</source>
        <translation>The record was not found; it has been changed or deleted in the meantime.</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <location filename="../../database/ScriptRunner.cpp" line="82"/>
        <source>Das Skript %1 ist im Programm nicht enthalten.</source>
        <translation>The script %1 is not included in the application.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../../app/TAboutBox.cpp" line="15"/>
        <source>Info über Brivano</source>
        <translation>About BRIVANO</translation>
    </message>
    <message>
        <location filename="../../app/TAboutBox.cpp" line="29"/>
        <source>Hinweis zu den verwendeten Icons:</source>
        <translation>Note on the icons used:</translation>
    </message>
    <message>
        <location filename="../../app/TAboutBox.cpp" line="31"/>
        <source>Die Symbole stammen aus dem Symbolthema der Arbeitsumgebung (Breeze, KDE e.V., LGPL 3); die Landesflaggen aus famfamfam.com (Mark James, frei verwendbar).</source>
        <translation>The icons come from the desktop&apos;s icon theme (Breeze, KDE e.V., LGPL 3); the country flags from famfamfam.com (Mark James, free to use).</translation>
    </message>
    <message>
        <location filename="../../app/TAboutBox.cpp" line="42"/>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <location filename="../../app/TAboutBox.cpp" line="46"/>
        <source>DB Version: %1</source>
        <translation>DB version: %1</translation>
    </message>
</context>
<context>
    <name>TAdministrators</name>
    <message>
        <location filename="../../users/TUsers.cpp" line="145"/>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
</context>
<context>
    <name>TChildFormBase</name>
    <message>
        <location filename="../../app/TChildFormBase.cpp" line="26"/>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <location filename="../../app/TChildFormBase.cpp" line="36"/>
        <source>Wollen Sie die Änderungen speichern?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
</context>
<context>
    <name>TDataModuleBase</name>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="113"/>
        <source>dd.mm.yyyy</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="119"/>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="120"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="121"/>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="122"/>
        <source>&amp;Aktualisieren</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="164"/>
        <source>%1: Fehler beim Anfügen eines Eintrags: %2</source>
        <translation>%1: Error adding a record: %2</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="190"/>
        <source>%1: Fehler beim Speichern eines Eintrags: %2</source>
        <translation>%1: Error saving a record: %2</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="191"/>
        <source>Keine Verbindung zur Datenbank.</source>
        <translation>No connection to the database.</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="218"/>
        <source>%1: Fehler beim Löschen eines Eintrags: %2</source>
        <translation>%1: Error deleting a record: %2</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="228"/>
        <source>Möchten sie den Datensatz &apos;%1&apos; wirklich löschen?</source>
        <translation>Do you really want to delete the record &apos;%1&apos;?</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="322"/>
        <source>Unbekanntes Feld: %1</source>
        <translation>Unknown field: %1</translation>
    </message>
</context>
<context>
    <name>TDataModuleCloneBase</name>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="388"/>
        <source>dd.mm.yyyy</source>
        <translation>dd/mm/yyyy</translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <location filename="../../database/TDatabase.cpp" line="59"/>
        <source>Es scheint als könnte am erwarteten Pfad (%1) keine Datenbank gefunden werden. Falls Sie diese gelöscht haben, sollten Sie sie wiederherstellen. Wenn Sie die Datenbank verschoben haben, können Sie hier nach ihr suchen. Möchten Sie nun den Suchdialog starten?</source>
        <translation>No database found in the expected location (%1). If you deleted the file, you should restore it. If you moved the database you should update the path. Do you want to start the search dialog now?</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="64"/>
        <source>Datenbank suchen</source>
        <translation>Find database</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="65"/>
        <source>SQLite Databankfiles (*.db3);;Alle Dateien (*)</source>
        <translation>SQLite database files (*.db3);;All Files (*)</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="91"/>
        <source>Zu wenig Speicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="169"/>
        <source>Die Datenbankdatei %1 existiert nicht.</source>
        <translation>The database file %1 does not exist.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="234"/>
        <source>Keine Verbindung zur Datenbank.</source>
        <translation>No connection to the database.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="281"/>
        <source>Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen:
%2

Die Datenbank wurde aus der Sicherung %3 wiederhergestellt und ist unverändert.</source>
        <translation>Upgrading the database to version %1 failed:
%2

The database was restored from the backup %3 and is unchanged.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="285"/>
        <source>Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen:
%2

Ihre Daten liegen unverändert in der Sicherung %3.</source>
        <translation>Upgrading the database to version %1 failed:
%2

Your data is unchanged in the backup %3.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="320"/>
        <source>Die Datenbank ist neuer als das Programm. Sie müssen unbedingt sicherstellen, dass Sie eine aktuelle Programmversion ausführen. Brivano wird beendet.</source>
        <translation>The database is newer than the application. A new version of the application is required. BRIVANO is closing.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="333"/>
        <source>Die Datei %1 ist keine Datenbank dieses Programms. Sie wurde nicht verändert.</source>
        <translation>The file %1 is not a database of this application. It has not been changed.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="335"/>
        <source>Die Datenbank hat die Version %1. Dieses Programm kann nur Datenbanken ab Version %2 aktualisieren. Die Datei wurde nicht verändert.</source>
        <translation>The database has version %1. This application can only upgrade databases from version %2 onwards. The file has not been changed.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="373"/>
        <source>Mit dem aktellen Update wurde die Generierung von Rechnungsnummern um Zusatzfunktionen erweitert.</source>
        <translation>With this update, the generation of invoice numbers has been extended with additional features.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="375"/>
        <source>ACHTUNG: Sie müssen unbedingt überprüfen, ob die Rechnungsnummern immer noch ihrem erforderlichen Muster entsprechen!</source>
        <translation>IMPORTANT: You must check that the invoice numbers still match the pattern you require!</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="378"/>
        <location filename="../../database/TDatabase.cpp" line="382"/>
        <source>Für weitere Informationen besuchen Sie bitte </source>
        <translation>For more information, please visit </translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="381"/>
        <source>Ab sofort kann die MwSt. bei Leistungen auf zweierlei Arten berechnet werden.</source>
        <translation>VAT on services can now be calculated in two different ways.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="412"/>
        <source>&amp;Trennen</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="412"/>
        <source>&amp;Verbinden</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="420"/>
        <source>Eine Verbindung zur Datenbank herstellen oder eine bestehende Verbindung trennen</source>
        <translation>Connect to the database or close the existing connection</translation>
    </message>
</context>
<context>
    <name>TFormAuthentication</name>
    <message>
        <location filename="../../app/TFormAuthentication.cpp" line="60"/>
        <source>Authentifizierung</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <location filename="../../app/TFormAuthentication.cpp" line="61"/>
        <source>Benutzername</source>
        <translation>Username</translation>
    </message>
    <message>
        <location filename="../../app/TFormAuthentication.cpp" line="62"/>
        <source>Kennwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../../app/TFormAuthentication.cpp" line="63"/>
        <source>Anmeldeinformation speichern</source>
        <translation>Remember login details</translation>
    </message>
    <message>
        <location filename="../../app/TFormAuthentication.cpp" line="64"/>
        <source>Anmelden</source>
        <translation>Log in</translation>
    </message>
    <message>
        <location filename="../../app/TFormAuthentication.cpp" line="109"/>
        <source>Fehler bei der Anmeldung an %1@%2. Benutzername oder Kennwort falsch</source>
        <translation>Error on logging in to %1@%2. Username or password incorrect.</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <location filename="../../app/TFormMain.cpp" line="42"/>
        <location filename="../../app/TFormMain.cpp" line="328"/>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="43"/>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="44"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="45"/>
        <source>&amp;Alles Speichern</source>
        <translation>Save a&amp;ll</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="47"/>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="48"/>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="49"/>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="50"/>
        <source>&amp;Programm beenden</source>
        <translation>&amp;Quit application</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="51"/>
        <source>&amp;Ausschneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="52"/>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="53"/>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="54"/>
        <source>Ü&amp;berlappend</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="55"/>
        <source>Hori&amp;zontal anordnen</source>
        <translation>Tile &amp;horizontally</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="56"/>
        <source>&amp;Vertikal anordnen</source>
        <translation>Tile &amp;vertically</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="57"/>
        <source>&amp;Alle verkleinern</source>
        <translation>&amp;Minimise all</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="58"/>
        <source>Alle an&amp;ordnen</source>
        <translation>&amp;Arrange all</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="59"/>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="60"/>
        <source>&amp;Leistungsübersicht</source>
        <translation>&amp;Service overview</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="61"/>
        <source>&amp;Rechnungsübersicht</source>
        <translation>&amp;Invoice overview</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="62"/>
        <source>&amp;Kundenübersicht</source>
        <translation>&amp;Customer overview</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="63"/>
        <location filename="../../app/TFormMain.cpp" line="336"/>
        <source>Leistungsvorlagen</source>
        <translation>Service templates</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="65"/>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="66"/>
        <source>&amp;Leistung</source>
        <translation>&amp;Service</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="67"/>
        <source>&amp;Rechnung</source>
        <translation>&amp;Invoice</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="68"/>
        <source>&amp;Kunde</source>
        <translation>&amp;Customer</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="69"/>
        <source>&amp;Setup</source>
        <translation>Set&amp;up</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="70"/>
        <source>Kuvert C5</source>
        <translation>C5 envelope</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="71"/>
        <source>Benutzer wechseln / abmelden</source>
        <translation>Switch user / log out</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="73"/>
        <source>Debugger</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="75"/>
        <source>&amp;Info...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="326"/>
        <location filename="../../app/TFormMain.cpp" line="437"/>
        <source>Abmelden, Benutzer wechseln</source>
        <translation>Log out, switch user</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="326"/>
        <location filename="../../app/TFormMain.cpp" line="437"/>
        <source>Anmelden</source>
        <translation>Log in</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="327"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="329"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="330"/>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="331"/>
        <source>&amp;Extras</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="332"/>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="333"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="334"/>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="352"/>
        <source>BRIVANO %1 - Version %2%3</source>
        <translation>BRIVANO %1 - Version %2%3</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="448"/>
        <source>Kunden (%1)</source>
        <translation>Customers (%1)</translation>
    </message>
</context>
<context>
    <name>TRequestDialog</name>
    <message>
        <location filename="../../app/TRequestDialog.cpp" line="24"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../../app/TRequestDialog.cpp" line="26"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../../app/TRequestDialog.cpp" line="28"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../app/TRequestDialog.cpp" line="29"/>
        <source>Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
</context>
<context>
    <name>TRoles</name>
    <message>
        <location filename="../../users/TUsers.cpp" line="162"/>
        <source>Rolle</source>
        <translation>Role</translation>
    </message>
</context>
<context>
    <name>TUsersBase</name>
    <message>
        <location filename="../../users/TUsers.cpp" line="34"/>
        <source>Benutzername</source>
        <translation>Username</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="35"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="37"/>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="39"/>
        <source>Zuname</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="40"/>
        <source>Kennwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="41"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="43"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="45"/>
        <source>Rolle, Funktion</source>
        <translation>Role, function</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="47"/>
        <source>Rolle</source>
        <translation>Role</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="74"/>
        <source>Das Kennwort von &apos;%1&apos; konnte nicht verschlüsselt werden; es wurde nichts gespeichert.</source>
        <translation>The password of &apos;%1&apos; could not be encrypted; nothing was saved.</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="104"/>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>TWidgetPrompt</name>
    <message>
        <location filename="../../app/TWidgetPrompt.cpp" line="11"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../../app/TWidgetPrompt.cpp" line="12"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../../app/TWidgetPrompt.cpp" line="15"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
