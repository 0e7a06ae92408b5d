<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>AccountantExports</name>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="164"/>
        <source>Die DATEV-Beraternummer fehlt oder liegt nicht zwischen 1001 und 9999999.</source>
        <translation>The DATEV consultant number is missing or not between 1001 and 9999999.</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="166"/>
        <source>Die DATEV-Mandantennummer fehlt oder liegt nicht zwischen 1 und 99999.</source>
        <translation>The DATEV client number is missing or not between 1 and 99999.</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="168"/>
        <source>Der Kontenrahmen ist SKR03 („03“) oder SKR04 („04“).</source>
        <translation>The chart of accounts is SKR03 (“03”) or SKR04 (“04”).</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="170"/>
        <source>Der Beginn des Wirtschaftsjahres ist ein Tag als MMTT, z. B. 0101.</source>
        <translation>The start of the fiscal year is a day as MMDD, e.g. 0101.</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="172"/>
        <source>Die Sachkontenlänge liegt zwischen 4 und 8.</source>
        <translation>The length of the general ledger accounts is between 4 and 8.</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="174"/>
        <source>Das Sammel-Debitorenkonto hat %1 Stellen (eine mehr als die Sachkonten).</source>
        <translation>The collective debtor account has %1 digits (one more than the general ledger accounts).</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="197"/>
        <source>Der Zeitraum muss in einem Wirtschaftsjahr liegen (ab %1).</source>
        <translation>The period must lie within one fiscal year (from %1).</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="302"/>
        <source>Die Buchungen konnten nicht gelesen werden.</source>
        <translation>The bookings could not be read.</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="311"/>
        <location filename="../../invoicing/AccountantExports.cpp" line="440"/>
        <source>Der Zeitraum ist ungültig.</source>
        <translation>The period is not valid.</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="385"/>
        <source>Storno</source>
        <translation>Cancellation</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="385"/>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="404"/>
        <source>Zwischen %1 und %2 fehlt eine Nummer.</source>
        <translation>One number is missing between %1 and %2.</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="406"/>
        <source>Zwischen %1 und %2 fehlen %3 Nummern.</source>
        <translation>%3 numbers are missing between %1 and %2.</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="421"/>
        <source>Rechnungsnummer;Datum;Art;Kunde;UID;Netto;Steuer;Brutto;Storno zu</source>
        <translation>Invoice number;Date;Kind;Customer;VAT ID;Net;Tax;Gross;Cancels</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="523"/>
        <source>Abgebrochen; es wurde nichts geschrieben.</source>
        <translation>Cancelled; nothing was written.</translation>
    </message>
    <message>
        <location filename="../../invoicing/AccountantExports.cpp" line="658"/>
        <source>Die Beschreibung gdpdu-01-09-2004.dtd fehlt im Programm.</source>
        <translation>The description gdpdu-01-09-2004.dtd is missing from the program.</translation>
    </message>
</context>
<context>
    <name>BankStatements</name>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="173"/>
        <source>Die Buchung in Zeile %1 hat kein gültiges Buchungsdatum.</source>
        <translation>The entry in line %1 has no valid booking date.</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="182"/>
        <source>Die Buchung in Zeile %1 hat keinen gültigen Betrag (Amt „%2“).</source>
        <translation>The entry in line %1 has no valid amount (Amt &quot;%2&quot;).</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="186"/>
        <source>Die Buchung in Zeile %1 ist weder Gutschrift noch Lastschrift (CdtDbtInd „%2“).</source>
        <translation>The entry in line %1 is neither a credit nor a debit (CdtDbtInd &quot;%2&quot;).</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="205"/>
        <source>Die Sammelbuchung in Zeile %1 nennt den Betrag ihrer %2. Einzelbuchung nicht (TxDtls/Amt).</source>
        <translation>The batch entry in line %1 does not give the amount of its transaction %2 (TxDtls/Amt).</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="241"/>
        <source>Die Datei ist kein Kontoauszug im Format CAMT.053 (Version 001.02 bis 001.08): Element „%1“ im Namensraum „%2“ in Zeile %3.</source>
        <translation>The file is no CAMT.053 bank statement (versions 001.02 to 001.08): element &quot;%1&quot; in namespace &quot;%2&quot; in line %3.</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="336"/>
        <source>Die Datei ist kein gültiges XML (Zeile %1, Spalte %2): %3</source>
        <translation>The file is no valid XML (line %1, column %2): %3</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="341"/>
        <source>Die Datei enthält keinen Kontoauszug (BkToCstmrStmt).</source>
        <translation>The file holds no bank statement (BkToCstmrStmt).</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="391"/>
        <source>Zeile %1 der Spaltenzuordnung ist nicht lesbar: %2</source>
        <translation>Line %1 of the column mapping cannot be read: %2</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="394"/>
        <source>Die Spaltenzuordnung nennt keine Spalte für das Datum (date=) oder den Betrag (amount=).</source>
        <translation>The column mapping names no column for the date (date=) or the amount (amount=).</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="449"/>
        <source>Zeile %1: „%2“ ist kein Datum im Format %3.</source>
        <translation>Line %1: &quot;%2&quot; is no date in the format %3.</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="457"/>
        <source>Zeile %1: „%2“ ist kein Betrag.</source>
        <translation>Line %1: &quot;%2&quot; is no amount.</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="476"/>
        <source>Die Datei %1 ist nicht lesbar: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="490"/>
        <source>Die Datei ist kein Kontoauszug im Format CAMT.053; für eine CSV-Datei nennen Sie ihre Spaltenzuordnung.</source>
        <translation>The file is no CAMT.053 bank statement; for a CSV file, name its column mapping.</translation>
    </message>
    <message>
        <location filename="../../invoicing/BankStatements.cpp" line="674"/>
        <source>Buchung %1 über %2 (Rechnung %3): %4</source>
        <translation>Entry %1 of %2 (invoice %3): %4</translation>
    </message>
</context>
<context>
    <name>BuyerReference</name>
    <message>
        <location filename="../../core/BuyerReference.cpp" line="36"/>
        <source>Die Leitweg-ID „%1“ ist ungültig: ihre Prüfziffern stimmen nicht. Bitte prüfen Sie die Angabe des Auftraggebers.</source>
        <translation>The Leitweg-ID “%1” is not valid: its check digits are wrong. Please check what the buyer gave you.</translation>
    </message>
</context>
<context>
    <name>CustomerImporter</name>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="153"/>
        <location filename="../../customers/CustomerImporter.cpp" line="237"/>
        <source>%1 Kunden importiert.</source>
        <translation>%1 customers imported.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="155"/>
        <source>Zeile %1, Spalte %2: %3</source>
        <translation>Line %1, column %2: %3</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="157"/>
        <source>Zeile %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="159"/>
        <source>Spalte %1: %2</source>
        <translation>Column %1: %2</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="179"/>
        <source>Zeile %1: Die Datei ist UTF-8-kodiert, enthält hier aber ein ungültiges Byte; bitte speichern Sie sie erneut als UTF-8.</source>
        <translation>Line %1: the file is UTF-8 encoded but holds an invalid byte here; please save it again as UTF-8.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="223"/>
        <source>Zeile %1: Das Anführungszeichen wird nicht geschlossen.</source>
        <translation>Line %1: the quotation mark is not closed.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="291"/>
        <source>Diese Spalte gibt es nicht.</source>
        <translation>There is no such column.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="294"/>
        <source>Diese Spalte wird nur gelesen: entfernen oder leeren Sie den Eintrag.</source>
        <translation>This column is read-only: remove or clear the entry.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="296"/>
        <source>Diese Spalte ist mehrfach zugeordnet.</source>
        <translation>This column is assigned more than once.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="326"/>
        <source>Diese Spalte braucht einen Wert.</source>
        <translation>This column needs a value.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="344"/>
        <source>&quot;%1&quot; ist keine ganze Zahl.</source>
        <translation>&quot;%1&quot; is not a whole number.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="352"/>
        <source>&quot;%1&quot; ist keine Zahl.</source>
        <translation>&quot;%1&quot; is not a number.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="362"/>
        <source>&quot;%1&quot; ist kein Datum mit Uhrzeit.</source>
        <translation>&quot;%1&quot; is not a date and time.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="369"/>
        <source>Der Wert ist %1 Zeichen lang, die Spalte fasst %2.</source>
        <translation>The value is %1 characters long, the column holds %2.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="333"/>
        <source>&quot;%1&quot; ist nicht vorhanden.</source>
        <translation>&quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <location filename="../../customers/CustomerImporter.cpp" line="396"/>
        <source>Die Kennung &quot;%1&quot; kommt mehrfach vor.</source>
        <translation>The identifier &quot;%1&quot; occurs more than once.</translation>
    </message>
</context>
<context>
    <name>Customerbase</name>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="76"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="77"/>
        <source>Anrede</source>
        <translation>Salutation</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="78"/>
        <source>Kontaktperson</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="79"/>
        <source>Adresszusatz</source>
        <translation>Address supplement</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="80"/>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="81"/>
        <source>Ort</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="82"/>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="83"/>
        <source>UID</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="84"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="85"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="87"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="89"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="91"/>
        <source>Erstellungsdatum</source>
        <translation>Date created</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="93"/>
        <location filename="../../customers/Customerbase.cpp" line="96"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="95"/>
        <source>Kostenstelle</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="98"/>
        <source>Leistungen</source>
        <translation>Efforts</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="99"/>
        <source>Rechnungen</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="103"/>
        <source>Leitweg-ID / Referenz</source>
        <translation>Leitweg-ID / reference</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="106"/>
        <source>Verbraucher</source>
        <translation>Consumer</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="109"/>
        <source>Skonto %</source>
        <translation>Early payment discount %</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="111"/>
        <source>Skontofrist (Tage)</source>
        <translation>Discount period (days)</translation>
    </message>
    <message>
        <location filename="../../customers/Customerbase.cpp" line="114"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
</context>
<context>
    <name>DocumentBuilder</name>
    <message>
        <location filename="../../invoicing/DocumentBuilder.cpp" line="160"/>
        <source>Der Leistungszeitraum „%1“ ist kein gültiges Datum. Bitte geben Sie ihn als TT.MM.JJJJ oder als TT.MM.JJJJ - TT.MM.JJJJ an.</source>
        <translation>The service period “%1” is not a valid date. Please enter it as DD.MM.YYYY or as DD.MM.YYYY - DD.MM.YYYY.</translation>
    </message>
    <message>
        <location filename="../../invoicing/DocumentBuilder.cpp" line="164"/>
        <source>Der Leistungszeitraum „%1“ endet vor seinem Beginn.</source>
        <translation>The service period “%1” ends before it begins.</translation>
    </message>
    <message>
        <location filename="../../invoicing/DocumentBuilder.cpp" line="189"/>
        <source>Unbekannte Druckvorlage: %1</source>
        <translation>Unknown print master: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/DocumentBuilder.cpp" line="452"/>
        <source>Die Vorschau kann erst angezeigt werden, wenn ein Kunde zugewiesen wurde.</source>
        <translation>The preview can be shown once a customer has been assigned.</translation>
    </message>
    <message>
        <location filename="../../invoicing/DocumentBuilder.cpp" line="547"/>
        <source>Das Angebot wurde nicht gefunden.</source>
        <translation>The quotation was not found.</translation>
    </message>
    <message>
        <location filename="../../invoicing/DocumentBuilder.cpp" line="550"/>
        <source>Das Angebot hat keinen Kunden.</source>
        <translation>The quotation has no customer.</translation>
    </message>
    <message>
        <location filename="../../invoicing/DocumentBuilder.cpp" line="558"/>
        <source>Angebot</source>
        <translation>Offer</translation>
    </message>
    <message>
        <location filename="../../invoicing/DocumentBuilder.cpp" line="281"/>
        <source>Der Kunde der Rechnung wurde nicht gefunden.</source>
        <translation>The invoice&apos;s customer was not found.</translation>
    </message>
</context>
<context>
    <name>Dunning</name>
    <message>
        <location filename="../../invoicing/Dunning.cpp" line="212"/>
        <source>Rechnung %1: die %2. Mahnstufe ist bereits erfasst.</source>
        <translation>Invoice %1: reminder level %2 is recorded already.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Dunning.cpp" line="233"/>
        <source>%1. Mahnstufe vom %2: Mahngebühr %3, Verzugszinsen %4, Pauschale %5; offen %6</source>
        <translation>Reminder level %1 of %2: fee %3, default interest %4, flat fee %5; open %6</translation>
    </message>
    <message>
        <location filename="../../invoicing/Dunning.cpp" line="242"/>
        <source>Die Mahnung zur Rechnung %1 wurde nicht gespeichert.</source>
        <translation>The reminder for invoice %1 was not saved.</translation>
    </message>
</context>
<context>
    <name>EbInterface</name>
    <message>
        <location filename="../../output/EbInterface.cpp" line="131"/>
        <source>Für den ebInterface-Export fehlt %1; bitte ergänzen Sie die Angabe %2.</source>
        <translation>The ebInterface export lacks %1; please add it %2.</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="150"/>
        <location filename="../../output/EbInterface.cpp" line="172"/>
        <source>Nur abgeschlossene Rechnungen werden als ebInterface exportiert; diese Rechnung hat noch keine Rechnungsnummer.</source>
        <translation>Only concluded invoices are exported as ebInterface; this invoice has no invoice number yet.</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="179"/>
        <source>das Rechnungsdatum</source>
        <translation>the invoice date</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="179"/>
        <source>in der Rechnung unter „Rechnungsdaten“</source>
        <translation>in the invoice under “Invoice data”</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="184"/>
        <source>in den Einstellungen unter „Firmendaten“</source>
        <translation>in the settings under “Company data”</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="189"/>
        <source>der Name Ihrer Firma</source>
        <translation>the name of your company</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="191"/>
        <source>die Straße Ihrer Firma</source>
        <translation>the street of your company</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="193"/>
        <source>die Postleitzahl Ihrer Firma</source>
        <translation>the postcode of your company</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="195"/>
        <source>der Ort Ihrer Firma</source>
        <translation>the town of your company</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="203"/>
        <source>die UID-Nummer Ihrer Firma</source>
        <translation>the VAT identification number of your company</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="205"/>
        <source>die Steuernummer Ihrer Firma</source>
        <translation>your company&apos;s tax number</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="210"/>
        <source>im Kundenfenster</source>
        <translation>in the customer window</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="214"/>
        <source>der Name des Kunden</source>
        <translation>the name of the customer</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="216"/>
        <source>die Straße des Kunden</source>
        <translation>the street of the customer</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="218"/>
        <source>die Postleitzahl des Kunden</source>
        <translation>the postcode of the customer</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="220"/>
        <source>der Ort des Kunden</source>
        <translation>the town of the customer</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="225"/>
        <source>die UID-Nummer des Kunden</source>
        <translation>the VAT identification number of the customer</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="232"/>
        <source>die IBAN eines aktiven Bankkontos Ihrer Firma</source>
        <translation>the IBAN of an active bank account of your company</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="233"/>
        <source>in den Einstellungen unter „Bankverbindung“</source>
        <translation>in the settings under “Bank details”</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="235"/>
        <source>Die IBAN %1 ist länger als 34 Zeichen; bitte korrigieren Sie sie in den Einstellungen unter „Bankverbindung“.</source>
        <translation>The IBAN %1 is longer than 34 characters; please correct it in the settings under “Bank details”.</translation>
    </message>
    <message>
        <location filename="../../output/EbInterface.cpp" line="239"/>
        <source>Die Rechnung hat keine Leistungen; ebInterface verlangt mindestens eine Position.</source>
        <translation>The invoice has no efforts; ebInterface requires at least one line.</translation>
    </message>
</context>
<context>
    <name>Effortbase</name>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="93"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="29"/>
        <location filename="../../efforts/Effortbase.cpp" line="94"/>
        <source>Einzelpreis Netto</source>
        <translation>Unit price net</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="30"/>
        <location filename="../../efforts/Effortbase.cpp" line="95"/>
        <source>Einzelpreis Brutto</source>
        <translation>Unit price gross</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="31"/>
        <location filename="../../efforts/Effortbase.cpp" line="96"/>
        <source>Einzelpreis Steuer</source>
        <translation>Unit tax</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="32"/>
        <location filename="../../efforts/Effortbase.cpp" line="97"/>
        <source>Gesamt Netto</source>
        <translation>Total net</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="51"/>
        <source>Der Betrag im Feld „%1“ ist zu klein: mindestens -%2.</source>
        <translation>The amount in the field &quot;%1&quot; is too small: the minimum is -%2.</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="52"/>
        <source>Der Betrag im Feld „%1“ ist zu groß: höchstens %2.</source>
        <translation>The amount in the field &quot;%1&quot; is too large: the maximum is %2.</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="53"/>
        <source>Der Wert im Feld „%1“ ist zu klein: mindestens -%2.</source>
        <translation>The value in the field &quot;%1&quot; is too small: the minimum is -%2.</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="54"/>
        <source>Der Wert im Feld „%1“ ist zu groß: höchstens %2.</source>
        <translation>The value in the field &quot;%1&quot; is too large: the maximum is %2.</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="115"/>
        <source>Beim Steuersatz -100 % lässt sich aus dem Bruttopreis kein Nettopreis errechnen.</source>
        <translation>At a tax rate of -100%, no net price can be calculated from the gross price.</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="25"/>
        <location filename="../../efforts/Effortbase.cpp" line="105"/>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="106"/>
        <source>Erstellt</source>
        <translation>Created</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="107"/>
        <source>Verrechnet</source>
        <translation>Billed</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="108"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="27"/>
        <location filename="../../efforts/Effortbase.cpp" line="112"/>
        <source>Steuersatz</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="34"/>
        <location filename="../../efforts/EffortAmounts.cpp" line="35"/>
        <location filename="../../efforts/Effortbase.cpp" line="118"/>
        <source>Gesamt Brutto</source>
        <translation>Total gross</translation>
    </message>
    <message>
        <location filename="../../efforts/EffortAmounts.cpp" line="36"/>
        <location filename="../../efforts/EffortAmounts.cpp" line="37"/>
        <location filename="../../efforts/Effortbase.cpp" line="119"/>
        <source>Gesamt Steuer</source>
        <translation>Total tax</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="124"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="126"/>
        <source>UID</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="128"/>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="130"/>
        <source>Rechnungsnummer</source>
        <translation>Invoice number</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="139"/>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="142"/>
        <source>Status</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="243"/>
        <source>Die Leistung &apos;%1&apos; liegt auf einer abgeschlossenen Rechnung; Bezeichnung, Beträge und Rechnung bleiben unverändert.</source>
        <translation>The effort &apos;%1&apos; is on a concluded invoice; its name, amounts and invoice stay unchanged.</translation>
    </message>
    <message>
        <location filename="../../efforts/Effortbase.cpp" line="249"/>
        <source>Die Leistung &apos;%1&apos; kann keiner abgeschlossenen Rechnung hinzugefügt werden.</source>
        <translation>The effort &apos;%1&apos; cannot be added to a concluded invoice.</translation>
    </message>
</context>
<context>
    <name>En16931</name>
    <message>
        <location filename="../../output/En16931.cpp" line="18"/>
        <source>Für die E-Rechnung fehlt %1; bitte ergänzen Sie die Angabe %2.</source>
        <translation>The e-invoice lacks %1; please add it %2.</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="28"/>
        <location filename="../../output/En16931.cpp" line="48"/>
        <source>Nur abgeschlossene Rechnungen werden als E-Rechnung exportiert; diese Rechnung hat noch keine Rechnungsnummer.</source>
        <translation>Only concluded invoices are exported as e-invoices; this invoice has no invoice number yet.</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="50"/>
        <source>in der Rechnung unter „Rechnungsdaten“</source>
        <translation>in the invoice under “Invoice data”</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="54"/>
        <source>das Rechnungsdatum</source>
        <translation>the invoice date</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="67"/>
        <source>in den Einstellungen unter „Firmendaten“</source>
        <translation>in the settings under “Company data”</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="80"/>
        <source>der Name Ihrer Firma</source>
        <translation>the name of your company</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="82"/>
        <source>die Straße Ihrer Firma</source>
        <translation>the street of your company</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="84"/>
        <source>die Postleitzahl Ihrer Firma</source>
        <translation>the postcode of your company</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="86"/>
        <source>der Ort Ihrer Firma</source>
        <translation>the town of your company</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="88"/>
        <source>das Land Ihrer Firma</source>
        <translation>your company&apos;s country</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="97"/>
        <source>die UID-Nummer Ihrer Firma</source>
        <translation>the VAT identification number of your company</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="99"/>
        <source>die Steuernummer Ihrer Firma</source>
        <translation>your company&apos;s tax number</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="101"/>
        <source>die UID-Nummer oder die Steuernummer Ihrer Firma</source>
        <translation>your company&apos;s VAT number or tax number</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="116"/>
        <source>die Telefonnummer Ihrer Firma</source>
        <translation>your company&apos;s phone number</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="118"/>
        <source>die E-Mail-Adresse Ihrer Firma</source>
        <translation>your company&apos;s e-mail address</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="122"/>
        <source>im Kundenfenster</source>
        <translation>in the customer window</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="136"/>
        <source>der Name des Kunden</source>
        <translation>the name of the customer</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="138"/>
        <source>die Postleitzahl des Kunden</source>
        <translation>the postcode of the customer</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="140"/>
        <source>der Ort des Kunden</source>
        <translation>the town of the customer</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="142"/>
        <source>das Land des Kunden</source>
        <translation>the customer&apos;s country</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="146"/>
        <source>die UID-Nummer des Kunden</source>
        <translation>the VAT identification number of the customer</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="148"/>
        <source>die E-Mail-Adresse des Kunden</source>
        <translation>the customer&apos;s e-mail address</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="195"/>
        <source>Die Rechnung hat keine Leistungen; eine E-Rechnung verlangt mindestens eine Position.</source>
        <translation>The invoice has no efforts; an e-invoice needs at least one line.</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="221"/>
        <source>in den Einstellungen unter „Bankverbindung“</source>
        <translation>in the settings under “Bank details”</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="223"/>
        <source>die IBAN eines aktiven Bankkontos Ihrer Firma</source>
        <translation>the IBAN of an active bank account of your company</translation>
    </message>
    <message>
        <location filename="../../output/En16931.cpp" line="225"/>
        <source>Die IBAN %1 ist länger als 34 Zeichen; bitte korrigieren Sie sie %2.</source>
        <translation>The IBAN %1 is longer than 34 characters; please correct it %2.</translation>
    </message>
</context>
<context>
    <name>FacturXPdf</name>
    <message>
        <location filename="../../output/pdfa/FacturXQpdf.cpp" line="96"/>
        <source>Die ZUGFeRD-Rechnung konnte nicht erstellt werden: %1</source>
        <translation>The ZUGFeRD invoice could not be created: %1</translation>
    </message>
    <message>
        <location filename="../../output/pdfa/FacturXQpdf.cpp" line="106"/>
        <location filename="../../output/pdfa/FacturXQpdf.cpp" line="110"/>
        <source>Dem PDF fehlen die PDF/A-Metadaten.</source>
        <translation>The PDF lacks the PDF/A metadata.</translation>
    </message>
</context>
<context>
    <name>FileWriting</name>
    <message>
        <location filename="../../core/FileWriting.cpp" line="15"/>
        <source>Die Datei %1 konnte nicht geschrieben werden: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
</context>
<context>
    <name>Formats</name>
    <message>
        <location filename="../../output/Formats.cpp" line="22"/>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="23"/>
        <source>XML-Dateien (*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="40"/>
        <source>PDF …</source>
        <translation>PDF …</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="41"/>
        <source>Das Rechnungsdokument als PDF</source>
        <translation>The invoice document as a PDF</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="46"/>
        <source>ZUGFeRD-PDF …</source>
        <translation>ZUGFeRD PDF …</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="47"/>
        <source>Das Rechnungs-PDF mit eingebetteter E-Rechnung (Factur-X, EN 16931)</source>
        <translation>The invoice PDF with the e-invoice embedded (Factur-X, EN 16931)</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="52"/>
        <source>ZUGFeRD-PDF (XRechnung) …</source>
        <translation>ZUGFeRD PDF (XRechnung) …</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="53"/>
        <source>Das Rechnungs-PDF mit eingebetteter XRechnung, für öffentliche Auftraggeber</source>
        <translation>The invoice PDF with the XRechnung embedded, for public-sector buyers</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="58"/>
        <source>XRechnung (CII) …</source>
        <translation>XRechnung (CII) …</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="59"/>
        <source>XRechnung in der Syntax UN/CEFACT CII</source>
        <translation>XRechnung in the UN/CEFACT CII syntax</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="62"/>
        <source>XRechnung (UBL) …</source>
        <translation>XRechnung (UBL) …</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="63"/>
        <source>XRechnung in der Syntax OASIS UBL</source>
        <translation>XRechnung in the OASIS UBL syntax</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="66"/>
        <source>ebInterface 4.3 …</source>
        <translation>ebInterface 4.3 …</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="67"/>
        <source>Die österreichische E-Rechnung ebInterface, Version 4.3</source>
        <translation>The Austrian e-invoice ebInterface, version 4.3</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="70"/>
        <source>ebInterface 6.1 …</source>
        <translation>ebInterface 6.1 …</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="71"/>
        <source>Die österreichische E-Rechnung ebInterface, Version 6.1</source>
        <translation>The Austrian e-invoice ebInterface, version 6.1</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="80"/>
        <source>Nur abgeschlossene Rechnungen werden als %1 exportiert; diese Rechnung hat noch keine Rechnungsnummer.</source>
        <translation>Only concluded invoices are exported as %1; this invoice has no invoice number yet.</translation>
    </message>
    <message>
        <location filename="../../output/Formats.cpp" line="152"/>
        <source>%1 exportieren</source>
        <translation>Export %1</translation>
    </message>
</context>
<context>
    <name>FrozenDocuments</name>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="117"/>
        <source>Der Rechnungsbeleg konnte nicht gespeichert werden: %1</source>
        <translation>The invoice document could not be saved: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="223"/>
        <source>Der gespeicherte Beleg der Rechnung %1 wurde verändert oder ist beschädigt; er wird nicht ausgegeben. Prüfen Sie die Belege mit „brivano-cli invoice verify --all“.</source>
        <translation>The stored document of invoice %1 has been altered or is damaged; it is not printed or exported. Check the documents with &quot;brivano-cli invoice verify --all&quot;.</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="262"/>
        <source>Die abgeschlossene Rechnung %1 hat keinen Beleg.</source>
        <translation>The concluded invoice %1 has no document.</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="263"/>
        <source>Die Rechnung %1 ist nicht abgeschlossen; sie hat keinen Beleg.</source>
        <translation>The invoice %1 is not concluded; it has no document.</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="133"/>
        <source>Der Beleg der Rechnung %1 (Nr. %2 der Kette) wurde verändert: sein SHA-256 stimmt nicht.</source>
        <translation>The document of invoice %1 (no. %2 in the chain) has been altered: its SHA-256 does not match.</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="73"/>
        <source>Die Steueraufstellung des Rechnungsbelegs konnte nicht gespeichert werden: %1</source>
        <translation>The tax breakdown of the invoice document could not be stored: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="125"/>
        <source>Vor dem Beleg der Rechnung %1 (Nr. %2 der Kette) fehlt ein Beleg.</source>
        <translation>A document is missing before the document of invoice %1 (no. %2 in the chain).</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="128"/>
        <source>Der Beleg der Rechnung %1 (Nr. %2 der Kette) passt nicht zu dem Beleg vor ihm.</source>
        <translation>The document of invoice %1 (no. %2 in the chain) does not match the document before it.</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="310"/>
        <source>Die abgeschlossene Rechnung %1 (%2) hat keinen Beleg.</source>
        <translation>The concluded invoice %1 (%2) has no document.</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="330"/>
        <source>Rechnung %1: %2</source>
        <translation>Invoice %1: %2</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="334"/>
        <source>Der Beleg der Rechnung %1 konnte nicht erstellt werden: %2</source>
        <translation>The document of invoice %1 could not be created: %2</translation>
    </message>
    <message>
        <location filename="../../invoicing/FrozenDocuments.cpp" line="350"/>
        <source>Die Steueraufstellung der Rechnung %1 fehlt: %2</source>
        <translation>The tax breakdown of invoice %1 is missing: %2</translation>
    </message>
</context>
<context>
    <name>InvoiceDocument</name>
    <message>
        <location filename="../../invoicing/InvoiceDocument.cpp" line="203"/>
        <source>Die Summe der Rechnung liegt außerhalb des darstellbaren Bereichs; bitte teilen Sie die Leistungen auf mehrere Rechnungen auf.</source>
        <translation>The invoice total is outside the range that can be represented; please split the efforts across several invoices.</translation>
    </message>
    <message>
        <location filename="../../invoicing/InvoiceDocument.cpp" line="518"/>
        <source>Der gespeicherte Rechnungsbeleg ist beschädigt: %1</source>
        <translation>The stored invoice document is damaged: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/InvoiceDocument.cpp" line="523"/>
        <source>Der gespeicherte Rechnungsbeleg hat das unbekannte Format %1.</source>
        <translation>The stored invoice document has the unknown format %1.</translation>
    </message>
    <message>
        <location filename="../../invoicing/InvoiceDocument.cpp" line="634"/>
        <source>Der gespeicherte Rechnungsbeleg ist beschädigt: das Feld „%1“ fehlt oder ist ungültig.</source>
        <translation>The stored invoice document is damaged: the field &quot;%1&quot; is missing or not valid.</translation>
    </message>
</context>
<context>
    <name>InvoiceFacts</name>
    <message>
        <location filename="../../output/InvoiceFacts.cpp" line="22"/>
        <source>Die Rechnung %1 wurde ohne diese Angabe ausgestellt, und ihr Beleg bleibt, wie er ausgestellt wurde. Ergänzen Sie die Angabe, stornieren Sie die Rechnung und stellen Sie eine neue aus.</source>
        <translation>The invoice %1 was issued without this detail, and its document stays as it was issued. Add the detail, cancel the invoice and issue a new one.</translation>
    </message>
</context>
<context>
    <name>InvoiceMail</name>
    <message>
        <location filename="../../mail/InvoiceMail.cpp" line="28"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location filename="../../mail/InvoiceMail.cpp" line="29"/>
        <source>ZUGFeRD-PDF (mit E-Rechnung)</source>
        <translation>ZUGFeRD PDF (with e-invoice)</translation>
    </message>
    <message>
        <location filename="../../mail/InvoiceMail.cpp" line="30"/>
        <source>XRechnung (CII)</source>
        <translation>XRechnung (CII)</translation>
    </message>
    <message>
        <location filename="../../mail/InvoiceMail.cpp" line="31"/>
        <source>XRechnung (UBL)</source>
        <translation>XRechnung (UBL)</translation>
    </message>
    <message>
        <location filename="../../mail/InvoiceMail.cpp" line="139"/>
        <source>Nur abgeschlossene Rechnungen werden per E-Mail gesendet; diese Rechnung hat noch keine Rechnungsnummer.</source>
        <translation>Only concluded invoices are sent by e-mail; this invoice has no invoice number yet.</translation>
    </message>
    <message>
        <location filename="../../mail/InvoiceMail.cpp" line="159"/>
        <source>Mahnung_%1_%2.pdf</source>
        <translation>Reminder_%1_%2.pdf</translation>
    </message>
</context>
<context>
    <name>InvoicePrintout</name>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="301"/>
        <source>Ihre Bestellung: %1</source>
        <translation>Your order: %1</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="303"/>
        <source>Leitweg-ID: %1</source>
        <translation>Leitweg-ID: %1</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="304"/>
        <source>Ihre Referenz: %1</source>
        <translation>Your reference: %1</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="312"/>
        <source>%1. Mahnstufe vom %2 zur Rechnung Nr. %3 vom %4 über %5; offen sind %6. Bitte zahlen Sie bis zum %7.</source>
        <translation>Reminder level %1 of %2 for invoice no. %3 of %4 for %5; %6 are outstanding. Please pay by %7.</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="321"/>
        <source>Rechnungsbetrag: %1</source>
        <translation>Invoice amount: %1</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="323"/>
        <source>bereits bezahlt: %1</source>
        <translation>paid so far: %1</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="325"/>
        <source>Mahngebühren: %1</source>
        <translation>Reminder fees: %1</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="327"/>
        <source>Verzugszinsen (%1): %2</source>
        <translation>Default interest (%1): %2</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="330"/>
        <source>Pauschale (%1): %2</source>
        <translation>Flat fee (%1): %2</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="332"/>
        <source>Offener Betrag: %1</source>
        <translation>Amount open: %1</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="369"/>
        <source>%1 %2 auf %3</source>
        <translation>%1 %2 on %3</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="386"/>
        <source>Zahlungsziel: %1 Tage, zahlbar bis %2</source>
        <translation>Payment term: %1 days, payable by %2</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="389"/>
        <source>Zahlungsziel: Sofort ohne Abzüge</source>
        <translation>Payment term: immediately without deductions</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="399"/>
        <source>%1 % Skonto bei Zahlung bis %2: %3 statt %4</source>
        <translation>%1 % discount for payment by %2: %3 instead of %4</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="585"/>
        <source>Zahlen mit Code: mit der Banking-App scannen</source>
        <translation>Pay by code: scan with your banking app</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="605"/>
        <source>Übertrag</source>
        <translation>Carried forward</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="668"/>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="717"/>
        <source>Rechnung_%1.pdf</source>
        <translation>Invoice_%1.pdf</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="730"/>
        <source>Nur die Rechnung und die Stornorechnung tragen eine E-Rechnung (ZUGFeRD).</source>
        <translation>Only the invoice and the cancellation invoice carry an e-invoice (ZUGFeRD).</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="709"/>
        <source>Das PDF konnte nicht erzeugt werden.</source>
        <translation>The PDF could not be created.</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="281"/>
        <source>Angebotsdatum: %1</source>
        <translation>Quotation date: %1</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="282"/>
        <source>Angebot Nr. %1 vom %2</source>
        <translation>Quotation no. %1 of %2</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="283"/>
        <source>Gültig bis: %1</source>
        <translation>Valid until: %1</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="776"/>
        <source>Das PDF trägt laut Rechnungslayout eine E-Rechnung (ZUGFeRD). Ohne sie lässt es sich exportieren, wenn Sie „ZUGFeRD-PDF“ unter Einstellungen → Rechnungslayout → Allgemein abschalten.</source>
        <translation>The invoice layout makes the PDF carry an e-invoice (ZUGFeRD). To export it without one, switch off &quot;ZUGFeRD PDF&quot; under Settings → Invoice layout → General.</translation>
    </message>
    <message>
        <location filename="../../output/InvoicePrintout.cpp" line="801"/>
        <source>Mahnlauf</source>
        <translation>Dunning run</translation>
    </message>
</context>
<context>
    <name>Invoicebase</name>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="180"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="181"/>
        <source>Rechnungsdatum</source>
        <translation>Invoice date</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="182"/>
        <source>Rechnungsnummer</source>
        <translation>Invoice number</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="184"/>
        <source>Leistungszeitraum</source>
        <translation>Period of performance</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="185"/>
        <source>Erstellt</source>
        <translation>Created</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="187"/>
        <source>Gedruckt</source>
        <translation>Printed</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="188"/>
        <source>Bezahlt</source>
        <translation>Paid</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="190"/>
        <source>Fällig</source>
        <translation>Due</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="191"/>
        <source>Zahlungsziel</source>
        <translation>Payment term</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="196"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="201"/>
        <source>Leitweg-ID / Referenz</source>
        <translation>Leitweg-ID / reference</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="203"/>
        <source>Skonto %</source>
        <translation>Early payment discount %</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="204"/>
        <source>Skontofrist (Tage)</source>
        <translation>Discount period (days)</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="211"/>
        <source>Storno von</source>
        <translation>Cancels</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="214"/>
        <source>Status</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="220"/>
        <source>Leistungen</source>
        <translation>Efforts</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="221"/>
        <source>Eingegangen</source>
        <translation>Received</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="222"/>
        <source>Offen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="223"/>
        <source>Mahnstufe</source>
        <translation>Reminder level</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="224"/>
        <source>Nettosumme</source>
        <translation>Net total</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="225"/>
        <source>Bruttosumme</source>
        <translation>Gross total</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="230"/>
        <source>Kostenstelle</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../../invoicing/Invoicebase.cpp" line="232"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
</context>
<context>
    <name>Mail</name>
    <message>
        <location filename="../../mail/Mailer.cpp" line="26"/>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="27"/>
        <source>Stornorechnung</source>
        <translation>Cancellation invoice</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="28"/>
        <source>Angebot</source>
        <translation>Offer</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="29"/>
        <source>1. Mahnstufe</source>
        <translation>1st reminder level</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="30"/>
        <source>2. Mahnstufe</source>
        <translation>2nd reminder level</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="31"/>
        <source>3. Mahnstufe</source>
        <translation>3rd reminder level</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="53"/>
        <source>Ohne Kennwort wird keine E-Mail gesendet.</source>
        <translation>Without a password no e-mail is sent.</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="94"/>
        <source>Platzhalter:
{nummer} – Nummer des Dokuments
{datum} – Datum des Dokuments
{betrag} – Betrag (bei Mahnungen der offene Betrag)
{faellig} – Fälligkeitsdatum
{kunde} – Name des Kunden</source>
        <translation>Placeholders:
{nummer} – number of the document
{datum} – date of the document
{betrag} – amount (for reminders the amount owed)
{faellig} – due date
{kunde} – customer&apos;s name</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="141"/>
        <source>Der Mailserver und die Absenderadresse sind noch nicht eingestellt (Einstellungen → E-Mail).</source>
        <translation>The mail server and the sender address are not set yet (Settings → E-mail).</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="157"/>
        <source>Für %1 auf %2 ist kein Kennwort im Schlüsselbund gespeichert.</source>
        <translation>No password for %1 on %2 is stored in the keyring.</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="164"/>
        <source>Das Kennwort für %1 auf %2 wird daher bei jedem Versand abgefragt.</source>
        <translation>So the password for %1 on %2 is asked for at each send.</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="185"/>
        <source>E-Mail an %1</source>
        <translation>E-mail to %1</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="186"/>
        <source>E-Mail an %1 mit %2</source>
        <translation>E-mail to %1 with %2</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="192"/>
        <source>Die E-Mail wurde gesendet, aber nicht im Journal vermerkt.</source>
        <translation>The e-mail was sent but not noted in the journal.</translation>
    </message>
    <message>
        <location filename="../../mail/Mailer.cpp" line="212"/>
        <source>Tragen Sie zuerst Mailserver und Benutzer ein.</source>
        <translation>Enter the mail server and the user first.</translation>
    </message>
</context>
<context>
    <name>Modules</name>
    <message>
        <location filename="../../core/Modules.cpp" line="38"/>
        <source>%1: falsche Version</source>
        <translation>%1: wrong version</translation>
    </message>
    <message>
        <location filename="../../core/Modules.cpp" line="42"/>
        <source>Das Programmmodul %1 wurde nicht gefunden: %2</source>
        <translation>The program module %1 was not found: %2</translation>
    </message>
</context>
<context>
    <name>Offers</name>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="88"/>
        <location filename="../../invoicing/Offers.cpp" line="366"/>
        <location filename="../../invoicing/Offers.cpp" line="409"/>
        <source>Das Angebot wurde nicht gefunden: %1</source>
        <translation>The quotation was not found: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="92"/>
        <source>Das Angebot %1 ist ausgestellt; es bleibt, wie es ausgestellt wurde.</source>
        <translation>The quotation %1 has been issued; it stays as it was issued.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="30"/>
        <source>Entwurf</source>
        <translation>Draft</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="31"/>
        <source>Offen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="32"/>
        <source>Angenommen</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="33"/>
        <source>Abgelehnt</source>
        <translation>Declined</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="34"/>
        <source>Abgelaufen</source>
        <translation>Expired</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="174"/>
        <source>Kunde nicht gefunden: %1</source>
        <translation>Customer not found: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="186"/>
        <source>Es gibt keine Kostenstelle für das Angebot; legen Sie zuerst eine an.</source>
        <translation>There is no cost centre for the quotation; create one first.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="190"/>
        <location filename="../../invoicing/Offers.cpp" line="218"/>
        <source>Das Angebot kann nicht vor seinem Datum ablaufen.</source>
        <translation>The quotation cannot expire before its date.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="192"/>
        <source>Angebot vom %1</source>
        <translation>Quotation of %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="238"/>
        <source>Die Position braucht eine Bezeichnung.</source>
        <translation>The line needs a name.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="242"/>
        <source>Unbekannter Steuersatz: %1</source>
        <translation>Unknown tax rate: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="297"/>
        <source>Die Position wurde nicht gefunden.</source>
        <translation>The line was not found.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="315"/>
        <source>Ein Angebot ohne Positionen wird nicht ausgestellt.</source>
        <translation>A quotation without lines is not issued.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="318"/>
        <location filename="../../invoicing/Offers.cpp" line="377"/>
        <source>Das Angebot hat keinen Kunden.</source>
        <translation>The quotation has no customer.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="323"/>
        <source>Die Kostenstelle des Angebots hat kein Nummernmuster für Angebote.</source>
        <translation>The cost centre of the quotation has no number pattern for quotations.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="326"/>
        <source>Die Angebotsnummer konnte nicht vergeben werden; das Angebot bleibt ein Entwurf.</source>
        <translation>The quotation number could not be assigned; the quotation stays a draft.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="331"/>
        <source>Die Angebotsnummer %1 ist schon vergeben; prüfen Sie das Nummernmuster und den Zähler der Kostenstelle.</source>
        <translation>The quotation number %1 is taken already; check the number pattern and the counter of the cost centre.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="368"/>
        <location filename="../../invoicing/Offers.cpp" line="411"/>
        <source>Das Angebot ist noch ein Entwurf; stellen Sie es zuerst aus.</source>
        <translation>The quotation is still a draft; issue it first.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="372"/>
        <source>Das Angebot %1 wurde bereits angenommen und in eine Rechnung übernommen.</source>
        <translation>The quotation %1 has been accepted and turned into an invoice already.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="374"/>
        <source>Das Angebot %1 wurde abgelehnt.</source>
        <translation>The quotation %1 was declined.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="385"/>
        <source>Das Angebot %1 wurde bereits angenommen.</source>
        <translation>The quotation %1 has been accepted already.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="391"/>
        <source>Zum Angebot %1 vom %2</source>
        <translation>For quotation %1 of %2</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="393"/>
        <source>Die Rechnung zum Angebot wurde nicht gespeichert.</source>
        <translation>The invoice for the quotation was not saved.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Offers.cpp" line="413"/>
        <source>Das Angebot %1 ist bereits entschieden.</source>
        <translation>The quotation %1 has been decided already.</translation>
    </message>
</context>
<context>
    <name>Payments</name>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="69"/>
        <source>Überweisung</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="71"/>
        <source>Bar</source>
        <translation>Cash</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="73"/>
        <source>Karte</source>
        <translation>Card</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="75"/>
        <source>Verrechnung</source>
        <translation>Offset</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="131"/>
        <source>Unbekannte Zahlungsart „%1“. Möglich sind: %2.</source>
        <translation>Unknown payment method &quot;%1&quot;. Possible are: %2.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="141"/>
        <source>Zahlungen werden nur für abgeschlossene Rechnungen erfasst.</source>
        <translation>Payments are recorded for concluded invoices only.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="148"/>
        <source>Die Buchung %1 des Kontoauszugs ist bereits als Zahlung erfasst.</source>
        <translation>The statement entry %1 is recorded as a payment already.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="150"/>
        <source>Die Rechnung ist bereits bezahlt (Zahlungseingang %1).</source>
        <translation>The invoice is paid already (payment received %1).</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="155"/>
        <source>Eine Zahlung über 0,00 wird nicht erfasst.</source>
        <translation>A payment of 0.00 is not recorded.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="189"/>
        <source>Zahlung über %1 am %2 (%3)</source>
        <translation>Payment of %1 on %2 (%3)</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="194"/>
        <source>, Skonto %1</source>
        <translation>, discount %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="197"/>
        <source>Die Zahlung konnte nicht gespeichert werden.</source>
        <translation>The payment could not be saved.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="211"/>
        <source>Die Zahlung %1 gibt es nicht.</source>
        <translation>There is no payment %1.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="231"/>
        <source>Zahlung über %1 vom %2 gelöscht</source>
        <translation>Payment of %1 of %2 deleted</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="236"/>
        <source>Die Zahlung konnte nicht gelöscht werden.</source>
        <translation>The payment could not be deleted.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="346"/>
        <source>Rechnung %1: Ohne Beleg ist der Betrag der Zahlung vom %2 unbekannt; sie wurde nicht als Zahlung übernommen.</source>
        <translation>Invoice %1: without its document the amount paid on %2 is unknown; it was not taken over as a payment.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Payments.cpp" line="363"/>
        <source>Rechnung %1: %2</source>
        <translation>Invoice %1: %2</translation>
    </message>
</context>
<context>
    <name>PgConnection</name>
    <message>
        <location filename="../../database/Postgres.cpp" line="46"/>
        <source>Keine Verbindung zum Datenbankserver %1: %2</source>
        <translation>No connection to the database server %1: %2</translation>
    </message>
    <message>
        <location filename="../../database/Postgres.cpp" line="53"/>
        <location filename="../../database/Postgres.cpp" line="68"/>
        <source>Keine Verbindung zum Datenbankserver.</source>
        <translation>No connection to the database server.</translation>
    </message>
</context>
<context>
    <name>Recurring</name>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="145"/>
        <source>Der Plan wurde nicht gefunden.</source>
        <translation>The plan was not found.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="172"/>
        <source>Die Rechnung des Plans „%1“ wurde nicht gespeichert.</source>
        <translation>The invoice of the plan “%1” was not saved.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="201"/>
        <source>Die Rechnung wurde nicht abgeschlossen; sie bleibt ein Entwurf.</source>
        <translation>The invoice was not concluded; it stays a draft.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="24"/>
        <source>monatlich</source>
        <translation>monthly</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="25"/>
        <source>vierteljährlich</source>
        <translation>quarterly</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="26"/>
        <source>halbjährlich</source>
        <translation>half-yearly</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="27"/>
        <source>jährlich</source>
        <translation>yearly</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="245"/>
        <source>Der Plan braucht einen Beginn.</source>
        <translation>The plan needs a start.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="247"/>
        <source>Der Plan kann nicht vor seinem Beginn enden.</source>
        <translation>The plan cannot end before its start.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="255"/>
        <source>Rechnung nicht gefunden: %1</source>
        <translation>Invoice not found: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="257"/>
        <source>Die Rechnung hat keinen Kunden.</source>
        <translation>The invoice has no customer.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="259"/>
        <source>Die Rechnung hat keine Leistungen, die sich wiederholen könnten.</source>
        <translation>The invoice has no efforts that could recur.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="261"/>
        <source>Aus einer Stornorechnung wird kein Plan.</source>
        <translation>An annulment invoice makes no plan.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="344"/>
        <source>Der Plan „%1“ hat keinen Kunden mehr; er erstellt keine Rechnungen.</source>
        <translation>The plan “%1” has no customer any more; it makes no invoices.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Recurring.cpp" line="352"/>
        <source>Plan „%1“, Zeitraum ab %2: %3</source>
        <translation>Plan “%1”, period from %2: %3</translation>
    </message>
</context>
<context>
    <name>RegisterPrintout</name>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="24"/>
        <location filename="../../output/RegisterPrintout.cpp" line="54"/>
        <source>Rechnungsausgangsbuch</source>
        <translation>Invoice register</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="25"/>
        <source>%1 · %2 bis %3</source>
        <translation>%1 · %2 to %3</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="28"/>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="28"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="28"/>
        <source>Art</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="28"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="28"/>
        <source>UID</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="29"/>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="29"/>
        <source>Steuer</source>
        <translation>Tax</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="29"/>
        <source>Brutto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="29"/>
        <source>Storno zu</source>
        <translation>Cancels</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="44"/>
        <source>Summe (%1 Belege)</source>
        <translation>Total (%1 documents)</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="47"/>
        <source>Die Nummern sind lückenlos.</source>
        <translation>The numbers have no gaps.</translation>
    </message>
    <message>
        <location filename="../../output/RegisterPrintout.cpp" line="48"/>
        <source>Lücken in den Nummern: %1</source>
        <translation>Gaps in the numbers: %1</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <location filename="../../invoicing/Reports.cpp" line="214"/>
        <source>Die Umsatzsteuervoranmeldung gibt es für Firmen in Österreich und Deutschland; die Firma hat das Land „%1“.</source>
        <translation>VAT returns are made for companies in Austria and Germany; the company&apos;s country is “%1”.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Reports.cpp" line="222"/>
        <source>U 30 2026 (Österreich)</source>
        <translation>U 30 2026 (Austria)</translation>
    </message>
    <message>
        <location filename="../../invoicing/Reports.cpp" line="222"/>
        <source>UStVA 2026 (Deutschland)</source>
        <translation>UStVA 2026 (Germany)</translation>
    </message>
    <message>
        <location filename="../../invoicing/Reports.cpp" line="251"/>
        <source>Umsätze als Kleinunternehmer (§ 19 UStG, %1) gehören nicht in die Voranmeldung.</source>
        <translation>Turnover as a small business (§ 19 UStG, %1) is not part of the return.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Reports.cpp" line="255"/>
        <source>Leistungen an Unternehmer in anderen EU-Ländern (%1) sind im Inland nicht steuerbar und stehen nur in der Zusammenfassenden Meldung.</source>
        <translation>Services to businesses in other EU countries (%1) are not taxable at home and appear only in the recapitulative statement.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Reports.cpp" line="259"/>
        <source>Im Inland nicht steuerbare Umsätze (%1) stehen nicht in der U 30.</source>
        <translation>Turnover not taxable at home (%1) is not part of the U 30.</translation>
    </message>
    <message>
        <location filename="../../invoicing/Reports.cpp" line="262"/>
        <source>Für den Steuersatz %1 % (%2) hat das Formular keine Kennzahl.</source>
        <translation>The form has no code for the rate %1 % (%2).</translation>
    </message>
</context>
<context>
    <name>RowSet</name>
    <message>
        <location filename="../../data/RowSet.cpp" line="620"/>
        <source>Unbekanntes Feld</source>
        <translation>Unknown field</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="626"/>
        <source>Das Feld &apos;%1&apos; kann nicht geändert werden.</source>
        <translation>The field &apos;%1&apos; cannot be changed.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="633"/>
        <source>Die Datenmenge ist nicht im Bearbeitungsmodus.</source>
        <translation>The dataset is not in edit mode.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="652"/>
        <source>Es gibt keinen Datensatz zum Bearbeiten.</source>
        <translation>There is no record to edit.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="664"/>
        <source>Die Datenmenge ist nicht geöffnet.</source>
        <translation>The dataset is not open.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="683"/>
        <source>Das Feld &apos;%1&apos; muss einen Wert haben.</source>
        <translation>The field &apos;%1&apos; must have a value.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="752"/>
        <source>Es gibt keinen Datensatz zum Löschen.</source>
        <translation>There is no record to delete.</translation>
    </message>
    <message>
        <location filename="../../data/RowSet.cpp" line="758"/>
        <source>Der Datensatz wird gerade in einem anderen Fenster bearbeitet und kann nicht gelöscht werden.</source>
        <translation>The record is being edited in another window and cannot be deleted.</translation>
    </message>
</context>
<context>
    <name>RowSetProvider</name>
    <message>
        <location filename="../../data/RowSetProvider.cpp" line="194"/>
        <location filename="../../data/RowSetProvider.cpp" line="288"/>
        <source>Keine Verbindung zur Datenbank.</source>
        <translation>No connection to the database.</translation>
    </message>
    <message>
        <location filename="../../data/RowSetProvider.cpp" line="400"/>
        <source>Der Datensatz wurde nicht gefunden; er wurde inzwischen geändert oder gelöscht.</source>
        <translation>The record was not found; it has been changed or deleted in the meantime.</translation>
    </message>
</context>
<context>
    <name>ScriptRunner</name>
    <message>
        <location filename="../../database/ScriptRunner.cpp" line="203"/>
        <source>Das Skript %1 ist im Programm nicht enthalten.</source>
        <translation>The script %1 is not included in the application.</translation>
    </message>
</context>
<context>
    <name>SecretStore</name>
    <message>
        <location filename="../../mail/transport/KeychainJobs.cpp" line="23"/>
        <source>Kein Schlüsselbund verfügbar (keine D-Bus-Sitzung).</source>
        <translation>No keyring available (no D-Bus session).</translation>
    </message>
    <message>
        <location filename="../../mail/transport/KeychainJobs.cpp" line="44"/>
        <source>Der Schlüsselbund hat nicht geantwortet.</source>
        <translation>The keyring did not answer.</translation>
    </message>
    <message>
        <location filename="../../mail/transport/KeychainJobs.cpp" line="55"/>
        <source>Kein Schlüsselbund verfügbar: %1</source>
        <translation>No keyring available: %1</translation>
    </message>
    <message>
        <location filename="../../mail/transport/KeychainJobs.cpp" line="59"/>
        <source>Der Schlüsselbund hat nicht geantwortet: %1</source>
        <translation>The keyring did not answer: %1</translation>
    </message>
</context>
<context>
    <name>ServerCopy</name>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="364"/>
        <source>Die Tabelle %1 enthält &quot;%2&quot;, was der Server nicht kennt.</source>
        <translation>The table %1 contains &quot;%2&quot;, which the server does not know.</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="399"/>
        <source>%1 lässt sich nicht auf den Server übertragen.</source>
        <translation>%1 cannot be transferred to the server.</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="410"/>
        <source>Der Trigger %1 lässt sich nicht auf den Server übertragen.</source>
        <translation>The trigger %1 cannot be transferred to the server.</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="439"/>
        <source>Die Serverdatenbank ist nicht leer (%1 Tabellen); übernommen wird nur in eine leere Datenbank.</source>
        <translation>The server database is not empty (%1 tables); a database is only transferred into an empty one.</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="465"/>
        <source>Das Schema konnte auf dem Server nicht angelegt werden: %1</source>
        <translation>The schema could not be created on the server: %1</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="508"/>
        <source>Die Tabelle %1 konnte nicht übertragen werden: %2</source>
        <translation>The table %1 could not be transferred: %2</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="515"/>
        <source>Die Tabelle %1 ist auf dem Server nicht gleich angekommen (%2 statt %3 Zeilen, Prüfsumme %4 statt %5).</source>
        <translation>The table %1 did not arrive unchanged on the server (%2 instead of %3 rows, checksum %4 instead of %5).</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="528"/>
        <source>Die Übernahme konnte auf dem Server nicht abgeschlossen werden: %1</source>
        <translation>The transfer could not be completed on the server: %1</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="557"/>
        <source>Die Datei %1 gibt es schon; übernommen wird nur in eine neue Datei.</source>
        <translation>The file %1 exists already; a database is only transferred into a new file.</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="570"/>
        <source>Die Serverdatenbank hat Version %1, das Programm %2.</source>
        <translation>The server database has version %1, the program %2.</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="613"/>
        <source>Die Tabelle %1 konnte nicht in die Datei geschrieben werden: %2</source>
        <translation>The table %1 could not be written to the file: %2</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="635"/>
        <source>Die Tabelle %1 ist in der Datei nicht gleich angekommen.</source>
        <translation>The table %1 did not arrive unchanged in the file.</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="640"/>
        <source>Die neue Datei ist nicht in Ordnung.</source>
        <translation>The new file is not in order.</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="644"/>
        <source>In der Serverdatenbank verweisen Zeilen auf fehlende Zeilen.</source>
        <translation>In the server database, rows refer to rows that are missing.</translation>
    </message>
    <message>
        <location filename="../../database/ServerCopy.cpp" line="649"/>
        <source>Die Datei %1 konnte nicht angelegt werden.</source>
        <translation>The file %1 could not be created.</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="122"/>
        <source>Der Mailserver %1 ist nicht erreichbar (%2).</source>
        <translation>The mail server %1 cannot be reached (%2).</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="127"/>
        <source>Der Mailserver %1 hat nicht rechtzeitig geantwortet (%2). Passt die Verschlüsselung (STARTTLS oder TLS) zum Port?</source>
        <translation>The mail server %1 did not answer in time (%2). Does the encryption (STARTTLS or TLS) fit the port?</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="133"/>
        <source>Der Mailserver %1 hat die Anmeldung als „%2“ abgelehnt. Prüfen Sie Benutzer und Kennwort unter Einstellungen → E-Mail.</source>
        <translation>The mail server %1 refused the login as “%2”. Check the user and password under Settings → E-mail.</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="139"/>
        <source>Dem Zertifikat des Mailservers %1 wird nicht vertraut (%2). Für einen eigenen Server nennen Sie dessen CA-Datei unter Einstellungen → E-Mail.</source>
        <translation>The certificate of the mail server %1 is not trusted (%2). For a server of your own, name its CA file under Settings → E-mail.</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="145"/>
        <source>Die CA-Datei %1 ist kein lesbares Zertifikat (%2).</source>
        <translation>The CA file %1 is no readable certificate (%2).</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="150"/>
        <source>Der Mailserver %1 bietet keine verschlüsselte Verbindung (STARTTLS) an.</source>
        <translation>The mail server %1 offers no encrypted connection (STARTTLS).</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="154"/>
        <source>Die verschlüsselte Verbindung zu %1 kam nicht zustande (%2). Passt die Verschlüsselung (STARTTLS oder TLS) zum Port?</source>
        <translation>The encrypted connection to %1 failed (%2). Does the encryption (STARTTLS or TLS) fit the port?</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="162"/>
        <source>Der Mailserver hat den Empfänger %1 abgelehnt.</source>
        <translation>The mail server refused the recipient %1.</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="165"/>
        <source>Der Mailserver hat den Absender %1 abgelehnt.</source>
        <translation>The mail server refused the sender %1.</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="168"/>
        <source>Die E-Mail wurde nicht gesendet: %1</source>
        <translation>The e-mail was not sent: %1</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="172"/>
        <source>Antwort des Servers: %1</source>
        <translation>The server&apos;s answer: %1</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="201"/>
        <source>Es ist kein Mailserver eingestellt (Einstellungen → E-Mail).</source>
        <translation>No mail server is set (Settings → E-mail).</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="203"/>
        <source>Der Port %1 des Mailservers ist ungültig.</source>
        <translation>The mail server&apos;s port %1 is not valid.</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="206"/>
        <source>Es ist keine Absenderadresse eingestellt (Einstellungen → E-Mail).</source>
        <translation>No sender address is set (Settings → E-mail).</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="208"/>
        <source>Es ist kein Empfänger angegeben.</source>
        <translation>No recipient is given.</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="211"/>
        <source>„%1“ ist keine E-Mail-Adresse (name@beispiel.at).</source>
        <translation>“%1” is no e-mail address (name@example.com).</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="214"/>
        <source>Die Absenderadresse „%1“ ist keine E-Mail-Adresse.</source>
        <translation>The sender address “%1” is no e-mail address.</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="216"/>
        <source>Die CA-Datei %1 ist nicht lesbar.</source>
        <translation>The CA file %1 cannot be read.</translation>
    </message>
    <message>
        <location filename="../../mail/transport/SmtpSend.cpp" line="221"/>
        <source>Die E-Mail-Verbindung konnte nicht vorbereitet werden.</source>
        <translation>The e-mail connection could not be prepared.</translation>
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
        <source>Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later); sie verwendet Qt (LGPL 3). Der Lizenztext liegt als LICENSE bei.</source>
        <translation>Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later); it uses Qt (LGPL 3). The license text comes with it as LICENSE.</translation>
    </message>
    <message>
        <location filename="../../app/TAboutBox.cpp" line="36"/>
        <source>Hinweis zu den verwendeten Icons:</source>
        <translation>Note on the icons used:</translation>
    </message>
    <message>
        <location filename="../../app/TAboutBox.cpp" line="38"/>
        <source>Die Symbole stammen aus dem Symbolthema der Arbeitsumgebung (Breeze, KDE e.V., LGPL 3); die Landesflaggen aus famfamfam.com (Mark James, frei verwendbar).</source>
        <translation>The icons come from the desktop&apos;s icon theme (Breeze, KDE e.V., LGPL 3); the country flags from famfamfam.com (Mark James, free to use).</translation>
    </message>
    <message>
        <location filename="../../app/TAboutBox.cpp" line="49"/>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <location filename="../../app/TAboutBox.cpp" line="53"/>
        <source>DB Version: %1</source>
        <translation>DB version: %1</translation>
    </message>
</context>
<context>
    <name>TAccounts</name>
    <message>
        <location filename="../../customers/TAccounts.cpp" line="42"/>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../../customers/TAccounts.cpp" line="43"/>
        <location filename="../../customers/TAccounts.cpp" line="132"/>
        <source>BIC</source>
        <translation>BIC</translation>
    </message>
    <message>
        <location filename="../../customers/TAccounts.cpp" line="44"/>
        <location filename="../../customers/TAccounts.cpp" line="130"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../../customers/TAccounts.cpp" line="45"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/TAccounts.cpp" line="46"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../customers/TAccounts.cpp" line="47"/>
        <source>Kontoinhaber, Firma</source>
        <translation>Account holder, company</translation>
    </message>
    <message>
        <location filename="../../customers/TAccounts.cpp" line="49"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../../customers/TAccounts.cpp" line="126"/>
        <source>Bankverbindung</source>
        <translation>Bank details</translation>
    </message>
    <message>
        <location filename="../../customers/TAccounts.cpp" line="128"/>
        <source>Kontoinhaber</source>
        <translation>Account holder</translation>
    </message>
</context>
<context>
    <name>TAdministrators</name>
    <message>
        <location filename="../../users/TUsers.cpp" line="221"/>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
</context>
<context>
    <name>TArticle</name>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="408"/>
        <source>Der Artikel ist nicht vorhanden.</source>
        <translation>The article does not exist.</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="427"/>
        <source>Der Artikel wurde nicht gespeichert.</source>
        <translation>The article was not saved.</translation>
    </message>
</context>
<context>
    <name>TArticles</name>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="87"/>
        <source>Artikelnummer</source>
        <translation>Article number</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="88"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="89"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="92"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="93"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="94"/>
        <source>Steuersatz</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="105"/>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="105"/>
        <source>Brutto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="143"/>
        <source>Bitte geben Sie eine Artikelnummer an.</source>
        <translation>Please enter an article number.</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="146"/>
        <location filename="../../efforts/TArticles.cpp" line="279"/>
        <source>Die Artikelnummer &quot;%1&quot; ist bereits vergeben.</source>
        <translation>The article number &quot;%1&quot; is already taken.</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="219"/>
        <source>Wollen Sie den Artikel &quot;%1&quot; wirklich löschen?</source>
        <translation>Do you really want to delete the article &quot;%1&quot;?</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="234"/>
        <source>Der Artikel [ID: %1] ist nicht vorhanden.</source>
        <translation>The article [ID: %1] does not exist.</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="245"/>
        <source>Der Artikel &quot;%1&quot; kann nicht gelöscht werden: %2 Leistungen wurden aus ihm erstellt. Sie können ihn deaktivieren.</source>
        <translation>The article &quot;%1&quot; cannot be deleted: %2 efforts were made from it. You can deactivate it.</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="280"/>
        <source>%1 Artikel importiert.</source>
        <translation>%1 articles imported.</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="328"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="329"/>
        <source>Artikel importieren</source>
        <translation>Import articles</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="330"/>
        <source>Aktive zeigen</source>
        <translation>Show active</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="331"/>
        <source>Inaktive zeigen</source>
        <translation>Show inactive</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="332"/>
        <source>Alle zeigen</source>
        <translation>Show all</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="343"/>
        <source>Deaktivieren</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <location filename="../../efforts/TArticles.cpp" line="343"/>
        <source>Aktivieren</source>
        <translation>Activate</translation>
    </message>
</context>
<context>
    <name>TAuthentication</name>
    <message>
        <location filename="../../users/TAuthentication.cpp" line="245"/>
        <source>Das Kennwort muss mindestens %1 Zeichen lang sein.</source>
        <translation>The password must be at least %1 characters long.</translation>
    </message>
</context>
<context>
    <name>TChildFormBase</name>
    <message>
        <location filename="../../gui/TChildFormBase.cpp" line="27"/>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <location filename="../../gui/TChildFormBase.cpp" line="37"/>
        <source>Wollen Sie die Änderungen speichern?</source>
        <translation>Do you want to save the changes?</translation>
    </message>
</context>
<context>
    <name>TCompanies</name>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="64"/>
        <source>Anrede</source>
        <translation>Salutation</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="65"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="66"/>
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="67"/>
        <source>Adresszusatz</source>
        <translation>Address supplement</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="68"/>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="69"/>
        <source>Ort</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="70"/>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="71"/>
        <source>UID</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="72"/>
        <source>Steuer Nr.</source>
        <translation>Tax no.</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="73"/>
        <source>Firma &amp; Rechtsform</source>
        <translation>Company &amp; legal form</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="74"/>
        <source>Sitz</source>
        <translation>Seat</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="75"/>
        <location filename="../../customers/TCompanies.cpp" line="184"/>
        <source>FB-Gericht</source>
        <translation>Register court</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="76"/>
        <location filename="../../customers/TCompanies.cpp" line="186"/>
        <source>FB-Nummer</source>
        <translation>Register number</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="77"/>
        <location filename="../../customers/TCompanies.cpp" line="174"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="78"/>
        <location filename="../../customers/TCompanies.cpp" line="176"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="79"/>
        <location filename="../../customers/TCompanies.cpp" line="178"/>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="80"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="82"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="84"/>
        <location filename="../../customers/TCompanies.cpp" line="85"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="170"/>
        <source>UID: </source>
        <translation>VAT ID: </translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="172"/>
        <source>Steuernr: </source>
        <translation>Tax no.: </translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="180"/>
        <source>Firma / Rechtsform</source>
        <translation>Company / legal form</translation>
    </message>
    <message>
        <location filename="../../customers/TCompanies.cpp" line="182"/>
        <source>Firmensitz</source>
        <translation>Principal office</translation>
    </message>
</context>
<context>
    <name>TCostcenters</name>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="50"/>
        <source>Rechnungen</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="52"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="53"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="54"/>
        <source>Muster</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="55"/>
        <source>Rückstellungsintervall</source>
        <translation>Reset interval</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="56"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="57"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="58"/>
        <source>Muster der Angebote</source>
        <translation>Pattern of the quotations</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="185"/>
        <source>In der Mustervorlage fehlt &quot;{counter}&quot; als Platzhalter für den Rechnungszähler.</source>
        <translation>The pattern lacks &quot;{counter}&quot; as the placeholder for the invoice counter.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="187"/>
        <source>In der Mustervorlage fehlt &quot;{year}&quot; als Platzhalter für die Jahreszahl.</source>
        <translation>The pattern lacks &quot;{year}&quot; as the placeholder for the year.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="189"/>
        <source>In der Mustervorlage fehlt &quot;{month}&quot; als Platzhalter für den Monat.</source>
        <translation>The pattern lacks &quot;{month}&quot; as the placeholder for the month.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="191"/>
        <source>In der Mustervorlage fehlt &quot;{day}&quot; als Platzhalter für den Tag.</source>
        <translation>The pattern lacks &quot;{day}&quot; as the placeholder for the day.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="203"/>
        <source>Die Mustervorlage enthält &quot;{year}&quot;.</source>
        <translation>The pattern contains &quot;{year}&quot;.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="204"/>
        <source>Das Rückstellungsintervall könnte daher auf &quot;jährlich&quot; gesetzt werden.</source>
        <translation>The reset interval could therefore be set to &quot;yearly&quot;.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="206"/>
        <source>Die Mustervorlage enthält &quot;{year}&quot; und &quot;{month}&quot;.</source>
        <translation>The pattern contains &quot;{year}&quot; and &quot;{month}&quot;.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="207"/>
        <source>Das Rückstellungsintervall könnte daher auf &quot;monatlich&quot; gesetzt werden.</source>
        <translation>The reset interval could therefore be set to &quot;monthly&quot;.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="209"/>
        <source>Die Mustervorlage enthält &quot;{year}&quot;, &quot;{month}&quot; und &quot;{day}&quot;.</source>
        <translation>The pattern contains &quot;{year}&quot;, &quot;{month}&quot; and &quot;{day}&quot;.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TCostcenters.cpp" line="210"/>
        <source>Das Rückstellungsintervall könnte daher auf &quot;täglich&quot; gesetzt werden.</source>
        <translation>The reset interval could therefore be set to &quot;daily&quot;.</translation>
    </message>
</context>
<context>
    <name>TCountries</name>
    <message>
        <location filename="../../customers/TCountries.cpp" line="40"/>
        <source>ISO 2</source>
        <translation>ISO 2</translation>
    </message>
    <message>
        <location filename="../../customers/TCountries.cpp" line="41"/>
        <source>ISO 3</source>
        <translation>ISO 3</translation>
    </message>
    <message>
        <location filename="../../customers/TCountries.cpp" line="42"/>
        <source>KFZ / UN</source>
        <translation>Vehicle / UN</translation>
    </message>
    <message>
        <location filename="../../customers/TCountries.cpp" line="43"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../customers/TCountries.cpp" line="46"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/TCountries.cpp" line="48"/>
        <source>Reihenfolge</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <location filename="../../customers/TCountries.cpp" line="49"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>TCurrencies</name>
    <message>
        <location filename="../../customers/TCurrencies.cpp" line="45"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../../customers/TCurrencies.cpp" line="46"/>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location filename="../../customers/TCurrencies.cpp" line="47"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/TCurrencies.cpp" line="49"/>
        <source>Bruchwertbezeichnung</source>
        <translation>Fraction name</translation>
    </message>
    <message>
        <location filename="../../customers/TCurrencies.cpp" line="51"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/TCurrencies.cpp" line="53"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>TCustomer</name>
    <message>
        <location filename="../../customers/TCustomer.cpp" line="33"/>
        <source>Rechnungsformat per E-Mail</source>
        <translation>Invoice format by e-mail</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomer.cpp" line="35"/>
        <source>E-Mail für Rechnungen</source>
        <translation>E-mail for invoices</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomer.cpp" line="98"/>
        <source>Es mussten %1 Leistungen neu zugeordnet werden. Bitte überprüfen Sie alle ihre aktuellen Rechnungen!</source>
        <translation>%1 efforts had to be reassigned. Please check all your current invoices!</translation>
    </message>
</context>
<context>
    <name>TCustomers</name>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="117"/>
        <source>unknown customer</source>
        <translation>unknown customer</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="137"/>
        <source>Neuer Kunde</source>
        <translation>New Customer</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="156"/>
        <source>Wollen Sie den Kunden &quot;%1&quot; wirklich löschen? [ID: %2]</source>
        <translation>Do you really want to delete the customer &quot;%1&quot;? [ID: %2]</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="173"/>
        <source>Der Kunde [ID: %1] ist nicht vorhanden.</source>
        <translation>The customer [ID: %1] does not exist.</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="189"/>
        <source>Der Kunde &quot;%1&quot; kann nicht gelöscht werden: ihm sind %2 Leistungen und %3 Rechnungen zugeordnet. Sie können ihn deaktivieren.</source>
        <translation>The customer &quot;%1&quot; cannot be deleted: %2 efforts and %3 invoices belong to it. You can deactivate it.</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="324"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="325"/>
        <source>&amp;Rechnung hinzufügen</source>
        <translation>Add &amp;invoice</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="326"/>
        <source>&amp;Leistung hinzufügen</source>
        <translation>Add &amp;effort</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="327"/>
        <source>Kunden importieren</source>
        <translation>Import customers</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="328"/>
        <source>Inaktive zeigen</source>
        <translation>Show inactive</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="329"/>
        <source>Aktive zeigen</source>
        <translation>Show active</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="330"/>
        <source>Alle zeigen</source>
        <translation>Show all</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="346"/>
        <source>Deaktivieren</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <location filename="../../customers/TCustomers.cpp" line="346"/>
        <source>Aktivieren</source>
        <translation>Activate</translation>
    </message>
</context>
<context>
    <name>TDataModuleBase</name>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="121"/>
        <source>dd.mm.yyyy</source>
        <translation>dd/mm/yyyy</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="127"/>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="128"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="129"/>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="130"/>
        <source>&amp;Aktualisieren</source>
        <translation>&amp;Refresh</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="182"/>
        <source>%1: Fehler beim Anfügen eines Eintrags: %2</source>
        <translation>%1: Error adding a record: %2</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="223"/>
        <source>%1: Fehler beim Speichern eines Eintrags: %2</source>
        <translation>%1: Error saving a record: %2</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="224"/>
        <source>Keine Verbindung zur Datenbank.</source>
        <translation>No connection to the database.</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="318"/>
        <source>%1: Fehler beim Löschen eines Eintrags: %2</source>
        <translation>%1: Error deleting a record: %2</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="328"/>
        <location filename="../../data/TDataModuleBase.cpp" line="329"/>
        <location filename="../../data/TDataModuleBase.cpp" line="335"/>
        <source>Noch nicht verfügbar</source>
        <translation>Not available yet</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="342"/>
        <source>Der bearbeitete Datensatz wurde an anderer Stelle verworfen; die Änderungen daran wurden nicht übernommen.</source>
        <translation>The record being edited was discarded elsewhere; your changes to it were not kept.</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="347"/>
        <source>Möchten sie den Datensatz &apos;%1&apos; wirklich löschen?</source>
        <translation>Do you really want to delete the record &apos;%1&apos;?</translation>
    </message>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="446"/>
        <source>Unbekanntes Feld: %1</source>
        <translation>Unknown field: %1</translation>
    </message>
</context>
<context>
    <name>TDataModuleCloneBase</name>
    <message>
        <location filename="../../data/TDataModuleBase.cpp" line="513"/>
        <source>dd.mm.yyyy</source>
        <translation>dd/mm/yyyy</translation>
    </message>
</context>
<context>
    <name>TDatabase</name>
    <message>
        <location filename="../../database/TDatabase.cpp" line="339"/>
        <source>Es scheint als könnte am erwarteten Pfad (%1) keine Datenbank gefunden werden. Falls Sie diese gelöscht haben, sollten Sie sie wiederherstellen. Wenn Sie die Datenbank verschoben haben, können Sie hier nach ihr suchen. Möchten Sie nun den Suchdialog starten?</source>
        <translation>No database found in the expected location (%1). If you deleted the file, you should restore it. If you moved the database you should update the path. Do you want to start the search dialog now?</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="344"/>
        <source>Datenbank suchen</source>
        <translation>Find database</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="206"/>
        <source>Zu wenig Speicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="69"/>
        <source>Die Datei %1 kann nicht angelegt werden: %2</source>
        <translation>The file %1 cannot be created: %2</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="96"/>
        <source>Das Protokoll der Datenbank kann nicht in die Datei übernommen werden; ist sie noch in einem anderen Programm geöffnet?</source>
        <translation>The database log cannot be written into the file; is it still open in another program?</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="116"/>
        <source>Neben der Datei %1 liegt noch ein Protokoll mit Daten; sie ist wohl noch in einem anderen Programm geöffnet.</source>
        <translation>A log holding data still lies beside the file %1; it is probably still open in another program.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="132"/>
        <source>Die Datei %1 kann nicht durch %2 ersetzt werden: %3</source>
        <translation>The file %1 cannot be replaced by %2: %3</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="170"/>
        <source>Die Datei ist beschädigt (zum Beispiel unvollständig kopiert oder abgeschnitten).</source>
        <translation>The file is damaged (for example copied incompletely or truncated).</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="173"/>
        <source>Die Datei ist keine Datenbank.</source>
        <translation>The file is not a database.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="176"/>
        <source>Die Datei oder ihr Ordner ist schreibgeschützt.</source>
        <translation>The file or its folder is read-only.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="180"/>
        <source>Der Ordner %1 ist nicht vorhanden (zum Beispiel ein nicht verbundenes Laufwerk).</source>
        <translation>The folder %1 does not exist (for example a drive that is not connected).</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="183"/>
        <source>Der Pfad ist ein Ordner, keine Datei.</source>
        <translation>The path is a folder, not a file.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="185"/>
        <source>Die Datei ist nicht vorhanden.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="187"/>
        <source>Die Datei oder ihr Ordner ist schreibgeschützt; die Datenbank braucht dort Schreibrecht.</source>
        <translation>The file or its folder is read-only; the database needs write access there.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="189"/>
        <source>Auf die Datei kann nicht zugegriffen werden.</source>
        <translation>The file cannot be accessed.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="193"/>
        <source>Der Zugriff auf die Datei wurde verweigert.</source>
        <translation>Access to the file was denied.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="197"/>
        <source>Die Datei ist von einem anderen Programm gesperrt.</source>
        <translation>The file is locked by another program.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="200"/>
        <source>Der Datenträger ist voll.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="203"/>
        <source>Beim Lesen oder Schreiben der Datei ist ein Fehler aufgetreten.</source>
        <translation>An error occurred while reading or writing the file.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="209"/>
        <source>Die Datenbank meldet den Fehler %1.</source>
        <translation>The database reports error %1.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="211"/>
        <source>Die Datenbank %1 kann nicht geöffnet werden.
%2</source>
        <translation>The database %1 cannot be opened.
%2</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="321"/>
        <source>Die Datenbank %1 wird gerade von einem anderen Vorgang aktualisiert, gesichert oder neu angelegt. Versuchen Sie es nach dessen Ende noch einmal.</source>
        <translation>The database %1 is being upgraded, backed up or created by another process. Try again when it has finished.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="327"/>
        <source>Die Sperrdatei %1 kann nicht angelegt werden.</source>
        <translation>The lock file %1 cannot be created.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="345"/>
        <source>SQLite Datenbankdateien (*.db3);;Alle Dateien (*)</source>
        <translation>SQLite database files (*.db3);;All Files (*)</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="421"/>
        <source>Bei der Aktualisierung der Datenbank ist Folgendes aufgefallen:</source>
        <translation>The following was noticed while upgrading the database:</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="501"/>
        <source>Die Datenbankdatei %1 existiert nicht.</source>
        <translation>The database file %1 does not exist.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="548"/>
        <source>Die Datei %1 ist keine Datenbank dieses Programms. Es wurde keine Sicherung angelegt.</source>
        <translation>The file %1 is not a database of this application. No backup was made.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="556"/>
        <source>Die Datenbank %1 hat die Version %2 und ist neuer als das Programm. Es wurde keine Sicherung angelegt.</source>
        <translation>The database %1 has version %2 and is newer than the program. No backup was made.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="601"/>
        <source>Die Sicherung %1 kann nicht geschrieben werden: %2</source>
        <translation>The backup %1 cannot be written: %2</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="608"/>
        <source>Die Sicherung %1 kann nicht abgeschlossen werden.</source>
        <translation>The backup %1 cannot be completed.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="629"/>
        <source>Keine Verbindung zur Datenbank.</source>
        <translation>No connection to the database.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="702"/>
        <source>Ein Kennwort konnte nicht verschlüsselt werden.</source>
        <translation>A password could not be encrypted.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="728"/>
        <source>Die neu aufgebaute Datenbank ist nicht in Ordnung.</source>
        <translation>The rebuilt database is not consistent.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="732"/>
        <source>Die neu aufgebaute Datenbank trägt nicht die Version %1.</source>
        <translation>The rebuilt database does not carry version %1.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="740"/>
        <source>Die neu aufgebaute Datenbank kann nicht abgeschlossen werden.</source>
        <translation>The rebuilt database cannot be completed.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="792"/>
        <source>Die neue Datenbank %1 konnte nicht angelegt werden:
%2</source>
        <translation>The new database %1 could not be created:
%2</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="833"/>
        <source>Die Datenbank ist neuer als das Programm. Sie müssen unbedingt sicherstellen, dass Sie eine aktuelle Programmversion ausführen. Brivano wird beendet.</source>
        <translation>The database is newer than the application. A new version of the application is required. BRIVANO is closing.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="846"/>
        <source>Die Datei %1 ist keine Datenbank dieses Programms. Sie wurde nicht verändert.</source>
        <translation>The file %1 is not a database of this application. It has not been changed.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="848"/>
        <source>Die Datenbank hat die Version %1. Dieses Programm kann nur Datenbanken ab Version %2 aktualisieren. Die Datei wurde nicht verändert.</source>
        <translation>The database has version %1. This application can only upgrade databases from version %2 onwards. The file has not been changed.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="881"/>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="885"/>
        <source>Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen:
%2

Die Datenbank %3 wurde nicht verändert und hat weiterhin die Version %4. Sicherung: %5</source>
        <translation>Upgrading the database to version %1 failed:
%2

The database %3 has not been changed and still has version %4. Backup: %5</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="887"/>
        <source>Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen:
%2

Die Schritte davor sind gelungen: die Datenbank %3 hat jetzt die Version %4. Sicherung: %5</source>
        <translation>Upgrading the database to version %1 failed:
%2

The steps before it succeeded: the database %3 now has version %4. Backup: %5</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="916"/>
        <source>Mit dem aktuellen Update wurde die Generierung von Rechnungsnummern um Zusatzfunktionen erweitert.</source>
        <translation>With this update, the generation of invoice numbers has been extended with additional features.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="918"/>
        <source>ACHTUNG: Sie müssen unbedingt überprüfen, ob die Rechnungsnummern immer noch ihrem erforderlichen Muster entsprechen!</source>
        <translation>IMPORTANT: You must check that the invoice numbers still match the pattern you require!</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="921"/>
        <location filename="../../database/TDatabase.cpp" line="925"/>
        <source>Für weitere Informationen besuchen Sie bitte </source>
        <translation>For more information, please visit </translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="924"/>
        <source>Ab sofort kann die MwSt. bei Leistungen auf zweierlei Arten berechnet werden.</source>
        <translation>VAT on services can now be calculated in two different ways.</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="955"/>
        <source>&amp;Trennen</source>
        <translation>&amp;Disconnect</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="955"/>
        <source>&amp;Verbinden</source>
        <translation>&amp;Connect</translation>
    </message>
    <message>
        <location filename="../../database/TDatabase.cpp" line="963"/>
        <source>Eine Verbindung zur Datenbank herstellen oder eine bestehende Verbindung trennen</source>
        <translation>Connect to the database or close the existing connection</translation>
    </message>
</context>
<context>
    <name>TDialogChoose</name>
    <message>
        <location filename="../../efforts/views/TDialogChoose.cpp" line="41"/>
        <source>Filtern</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TDialogChoose.cpp" line="50"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TDialogChoose.cpp" line="51"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TDialogChoose.cpp" line="91"/>
        <source>Artikel wählen</source>
        <translation>Choose an article</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TDialogChoose.cpp" line="103"/>
        <source>Leistungsvorlage wählen</source>
        <translation>Choose an effort template</translation>
    </message>
</context>
<context>
    <name>TDialogMail</name>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="148"/>
        <source>Bitte geben Sie einen Empfänger an.</source>
        <translation>Please enter a recipient.</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="159"/>
        <source>Die E-Mail an %1 wird gesendet …</source>
        <translation>Sending the e-mail to %1 …</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="168"/>
        <source>Die E-Mail an %1 wurde gesendet.</source>
        <translation>The e-mail to %1 was sent.</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="198"/>
        <source>Per E-Mail senden</source>
        <translation>Send by e-mail</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="199"/>
        <source>Empfänger</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="200"/>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="201"/>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="202"/>
        <source>&amp;Senden</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="203"/>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="206"/>
        <source>Ohne Anhang</source>
        <translation>No attachment</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="207"/>
        <source>Anhang: %1 (%2 KB)</source>
        <translation>Attachment: %1 (%2 KB)</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="220"/>
        <source>Kennwort des Mailservers</source>
        <translation>Mail server password</translation>
    </message>
    <message>
        <location filename="../../mail/views/TDialogMail.cpp" line="221"/>
        <source>Kennwort:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>TDialogOfferLine</name>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="60"/>
        <source>Position</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="65"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="69"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="80"/>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="85"/>
        <source>netto</source>
        <translation>net</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="88"/>
        <source>brutto</source>
        <translation>gross</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="94"/>
        <source>Einzelpreis</source>
        <translation>Unit price</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="97"/>
        <source>Steuersatz</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="100"/>
        <source>Artikel …</source>
        <translation>Article …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="103"/>
        <source>Bezeichnung, Beschreibung, Einheit, Preis und Steuersatz aus einem Artikel übernehmen</source>
        <translation>Take name, description, unit, price and tax rate from an article</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="116"/>
        <source>Die Position braucht eine Bezeichnung.</source>
        <translation>The line needs a name.</translation>
    </message>
</context>
<context>
    <name>TDialogPayment</name>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="32"/>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="75"/>
        <source>Zahlung erfassen</source>
        <translation>Record payment</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="36"/>
        <source>Rechnung %1: Rechnungsbetrag %2, bereits eingegangen %3, offen %4</source>
        <translation>Invoice %1: invoice amount %2, received so far %3, open %4</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="47"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="48"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="55"/>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="60"/>
        <source>Zahlungsart</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="63"/>
        <source>Zum Beispiel der Verwendungszweck oder die Referenz der Bank</source>
        <translation>For example the remittance information or the bank&apos;s reference</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="64"/>
        <source>Referenz</source>
        <translation>Reference</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="67"/>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="77"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="94"/>
        <source>Danach bleiben %1 offen; die Rechnung ist teilweise bezahlt.</source>
        <translation>%1 remains open; the invoice is partly paid.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="97"/>
        <source>Das sind %1 mehr als offen: eine Überzahlung.</source>
        <translation>That is %1 more than is open: an overpayment.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogPayment.cpp" line="99"/>
        <source>Damit ist die Rechnung bezahlt.</source>
        <translation>This pays the invoice.</translation>
    </message>
</context>
<context>
    <name>TDialogRecurring</name>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="25"/>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="111"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="34"/>
        <source>Wiederkehrende Rechnung</source>
        <translation>Recurring invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="37"/>
        <source>Je Zeitraum wird eine Rechnung mit den Leistungen, Texten und dem Kunden dieser Rechnung erstellt, mit dem Zeitraum als Leistungszeitraum und datiert auf den Tag, an dem sie erstellt wird.</source>
        <translation>For each period an invoice with the efforts, texts and customer of this invoice is made, with the period as its service period and dated on the day it is made.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="51"/>
        <source>Intervall</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="55"/>
        <source>Beginn</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="57"/>
        <source>mit Ende</source>
        <translation>with an end</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="63"/>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="64"/>
        <source>Rechnungen sofort abschließen</source>
        <translation>Conclude the invoices at once</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="66"/>
        <source>Ohne Häkchen bleiben die erstellten Rechnungen Entwürfe, die Sie prüfen und selbst abschließen.</source>
        <translation>Unticked, the invoices made stay drafts for you to check and conclude yourself.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="73"/>
        <source>Plan anlegen</source>
        <translation>Create plan</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="75"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="87"/>
        <source>Der Plan wurde nicht angelegt: %1</source>
        <translation>The plan was not created: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="95"/>
        <source>Eine Rechnung ohne Kunden kann nicht wiederkehren.</source>
        <translation>An invoice without a customer cannot recur.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="97"/>
        <source>Eine Rechnung ohne Leistungen kann nicht wiederkehren.</source>
        <translation>An invoice without efforts cannot recur.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="99"/>
        <source>Eine Stornorechnung kann nicht wiederkehren.</source>
        <translation>A cancellation invoice cannot recur.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TDialogRecurring.cpp" line="109"/>
        <source>Der Plan „%1“ wurde angelegt. Die erste Rechnung ist am %2 fällig; Sie finden den Plan unter Ansicht › Wiederkehrende Rechnungen.</source>
        <translation>The plan “%1” was created. Its first invoice is due on %2; you find the plan under View › Recurring invoices.</translation>
    </message>
</context>
<context>
    <name>TEInvoiceMenu</name>
    <message>
        <location filename="../../invoicing/views/TEInvoiceMenu.cpp" line="37"/>
        <source>E-Rechnung exportieren</source>
        <translation>Export e-invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TEInvoiceMenu.cpp" line="38"/>
        <source>Die abgeschlossene Rechnung als elektronische Rechnung speichern</source>
        <translation>Save the concluded invoice as an electronic invoice</translation>
    </message>
</context>
<context>
    <name>TEffort</name>
    <message>
        <location filename="../../efforts/TEffort.cpp" line="71"/>
        <source>Neue Leistung</source>
        <translation>New effort</translation>
    </message>
    <message>
        <location filename="../../efforts/TEffort.cpp" line="152"/>
        <source>%1: Fehler beim Speichern eines Eintrags: %2</source>
        <translation>%1: Error saving a record: %2</translation>
    </message>
    <message>
        <location filename="../../efforts/TEffort.cpp" line="175"/>
        <source>Keine Verbindung zur Datenbank.</source>
        <translation>No connection to the database.</translation>
    </message>
</context>
<context>
    <name>TEffortOrphans</name>
    <message>
        <location filename="../../efforts/TEffortOrphans.cpp" line="38"/>
        <source>Möchten Sie wirklich alle unzugeordneten Leistungen (%1) des Kunden der aktuellen Rechnung zuweisen?</source>
        <translation>Do you really want to assign all unassigned efforts (%1) of the customer to the current invoice?</translation>
    </message>
    <message>
        <location filename="../../efforts/TEffortOrphans.cpp" line="68"/>
        <source>Leistung hinzufügen</source>
        <translation>Add effort</translation>
    </message>
    <message>
        <location filename="../../efforts/TEffortOrphans.cpp" line="69"/>
        <source>Die selektierte Leistung der Rechnung hinzufügen</source>
        <translation>Add the selected effort to the invoice</translation>
    </message>
    <message>
        <location filename="../../efforts/TEffortOrphans.cpp" line="70"/>
        <source>Alle Leistungen hinzufügen</source>
        <translation>Add all efforts</translation>
    </message>
    <message>
        <location filename="../../efforts/TEffortOrphans.cpp" line="71"/>
        <source>Alle Leistungen aus der Liste hinzufügen</source>
        <translation>Add all efforts of the list</translation>
    </message>
</context>
<context>
    <name>TEfforts</name>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="107"/>
        <source>keine Rechnung zugeordnet</source>
        <translation>no invoice assigned</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="242"/>
        <source>Gesamtsumme Brutto: %1 €</source>
        <translation>Total gross: %1 €</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="242"/>
        <source>Gesamtsumme Brutto: zu groß</source>
        <translation>Total gross: too large</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="247"/>
        <source>Gesamtsumme Netto: %1 €</source>
        <translation>Total net: %1 €</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="247"/>
        <source>Gesamtsumme Netto: zu groß</source>
        <translation>Total net: too large</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="294"/>
        <source>Wollen Sie die markierten Leistungen wirklich löschen?</source>
        <translation>Do you really want to delete the selected efforts?</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="332"/>
        <source>Wollen Sie die Leistung &apos;%1&apos; wirklich löschen?</source>
        <translation>Do you really want to delete the effort &apos;%1&apos;?</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="346"/>
        <source>Wollen Sie die Leistung &apos;%1&apos; wirklich von der Rechnung &apos;%2&apos; entfernen?%3Die Leistung selbst wird hierbei nicht gelöscht.</source>
        <translation>Do you really want to remove the effort &apos;%1&apos; from the invoice &apos;%2&apos;?%3The effort itself is not deleted.</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="383"/>
        <source>-- k.A. --</source>
        <translation>-- n/a --</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="384"/>
        <source>Soll die Leistung (%1) einem anderen Kunden zugeordnet werden?%2Bisheriger Kunde: &quot;%3&quot;%4Künftiger Kunde: &quot;%5&quot;</source>
        <translation>Shall the effort (%1) be assigned to another customer?%2Previous customer: &quot;%3&quot;%4New customer: &quot;%5&quot;</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="400"/>
        <source>Auf eine abgeschlossene Rechnung können keine Leistungen verschoben werden.</source>
        <translation>Efforts cannot be moved onto a concluded invoice.</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="414"/>
        <source>Die Leistung &apos;%1&apos; liegt auf einer abgeschlossenen Rechnung und wird nicht verschoben.</source>
        <translation>The effort &apos;%1&apos; is on a concluded invoice and is not moved.</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="507"/>
        <source>Neue Leistung hinzufügen</source>
        <translation>Add a new effort</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="508"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="509"/>
        <source>Die markierte Leistung bearbeiten</source>
        <translation>Edit the selected effort</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="510"/>
        <source>&amp;Duplizieren</source>
        <translation>&amp;Duplicate</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="511"/>
        <source>Die markierte Leistung duplizieren</source>
        <translation>Duplicate the selected effort</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="512"/>
        <source>Die markierte Leistung löschen</source>
        <translation>Delete the selected effort</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="513"/>
        <source>Auf Rechnung disponieren...</source>
        <translation>Put on invoice...</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="514"/>
        <source>Von Rechnung entfernen</source>
        <translation>Remove from invoice</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="515"/>
        <source>&amp;Rechnung anzeigen</source>
        <translation>Show &amp;invoice</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="516"/>
        <source>&amp;Zeitspanne eingrenzen</source>
        <translation>&amp;Limit period</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="517"/>
        <source>Leistungen nach Erstellungsdatum filtern</source>
        <translation>Filter efforts by creation date</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="518"/>
        <source>Deaktivierte anzeigen</source>
        <translation>Show deactivated</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforts.cpp" line="519"/>
        <source>Die Leistungen deaktivierter Kunden anzeigen</source>
        <translation>Show the efforts of deactivated customers</translation>
    </message>
</context>
<context>
    <name>TEfforttemplates</name>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="103"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="104"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="108"/>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="109"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="110"/>
        <source>Satz</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="113"/>
        <source>Steuer</source>
        <translation>Tax</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="116"/>
        <source>Netto/Brutto</source>
        <translation>Net/Gross</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="119"/>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="119"/>
        <source>Brutto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="180"/>
        <source>Wollen Sie die Leistungsvorlage &apos;%1&apos; wirklich löschen?</source>
        <translation>Do you really want to delete the effort template &apos;%1&apos;?</translation>
    </message>
    <message>
        <location filename="../../efforts/TEfforttemplates.cpp" line="246"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
</context>
<context>
    <name>TFormAccounting</name>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="29"/>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="30"/>
        <source>von</source>
        <translation>from</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="31"/>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="32"/>
        <source>Versteuerung</source>
        <translation>Taxation</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="180"/>
        <source>%1 · %2 bis %3</source>
        <translation>%1 · %2 to %3</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="181"/>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="304"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="215"/>
        <source>DATEV-Buchungsstapel speichern</source>
        <translation>Save DATEV booking batch</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="218"/>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="243"/>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="230"/>
        <source>Der DATEV-Export wurde nicht geschrieben.
%1</source>
        <translation>The DATEV export was not written.
%1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="234"/>
        <source>%1 Buchungen nach %2 geschrieben.</source>
        <translation>%1 bookings written to %2.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="215"/>
        <source>BMD-Buchungsimport speichern</source>
        <translation>Save BMD booking import</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="229"/>
        <source>Der BMD-Export wurde nicht geschrieben.
%1</source>
        <translation>The BMD export was not written.
%1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="239"/>
        <source>Rechnungsausgangsbuch speichern</source>
        <translation>Save invoice register</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="243"/>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="256"/>
        <source>Das Rechnungsausgangsbuch wurde nicht geschrieben.
%1</source>
        <translation>The invoice register was not written.
%1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="261"/>
        <source>Das Rechnungsausgangsbuch hat Lücken in den Nummern:
%1</source>
        <translation>The invoice register has gaps in its numbers:
%1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="263"/>
        <source>%1 Belege nach %2 geschrieben.</source>
        <translation>%1 documents written to %2.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="267"/>
        <source>Ordner für die Daten der Betriebsprüfung</source>
        <translation>Folder for the tax audit data</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="273"/>
        <source>Die Rechnungsbelege werden gelesen …</source>
        <translation>Reading the invoice documents …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="273"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="286"/>
        <source>Die Daten für die Betriebsprüfung wurden nicht geschrieben.
%1</source>
        <translation>The tax audit data was not written.
%1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="290"/>
        <source>%1 Dateien nach %2 geschrieben.</source>
        <translation>%1 files written to %2.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="294"/>
        <source>Buchhaltung</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="297"/>
        <source>Voriger Monat</source>
        <translation>Last month</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="297"/>
        <source>Voriges Quartal</source>
        <translation>Last quarter</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="297"/>
        <source>Voriges Jahr</source>
        <translation>Last year</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="297"/>
        <source>Dieses Jahr</source>
        <translation>This year</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="298"/>
        <source>Frei gewählt</source>
        <translation>Chosen freely</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="301"/>
        <source>Soll (nach Rechnungsdatum)</source>
        <translation>Accrual basis (by invoice date)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="302"/>
        <source>Ist (nach Zahlungseingang)</source>
        <translation>Cash basis (by payment)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="305"/>
        <source>Kennzahl</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="305"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="305"/>
        <source>Bemessungsgrundlage</source>
        <translation>Tax base</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="305"/>
        <source>Steuer</source>
        <translation>Tax</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="306"/>
        <source>Zusammenfassende Meldung</source>
        <translation>Recapitulative statement</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="308"/>
        <source>UID des Abnehmers</source>
        <translation>Buyer&apos;s VAT ID</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="308"/>
        <source>Abnehmer</source>
        <translation>Buyer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="308"/>
        <source>Innergemeinschaftliche Lieferungen</source>
        <translation>Intra-community supplies</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="308"/>
        <source>Sonstige Leistungen</source>
        <translation>Services</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="309"/>
        <source>DATEV-Export …</source>
        <translation>DATEV export …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="310"/>
        <source>Buchungsstapel (EXTF) für DATEV und andere deutsche Buchhaltungsprogramme; Berater- und Mandantennummer in den Einstellungen, Seite „Buchhaltung“</source>
        <translation>Booking batch (EXTF) for DATEV and other German accounting programs; consultant and client number in the settings, page “Accounting”</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="312"/>
        <source>BMD-Export …</source>
        <translation>BMD export …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="313"/>
        <source>Buchungsimport für BMD NTCS (Österreich)</source>
        <translation>Booking import for BMD NTCS (Austria)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="314"/>
        <source>Rechnungsausgangsbuch (CSV) …</source>
        <translation>Invoice register (CSV) …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="315"/>
        <source>Rechnungsausgangsbuch (PDF) …</source>
        <translation>Invoice register (PDF) …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="316"/>
        <source>Betriebsprüfung (GDPdU) …</source>
        <translation>Tax audit (GDPdU) …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormAccounting.cpp" line="317"/>
        <source>Rechnungen, Positionen, Zahlungen und Journal als CSV mit index.xml nach dem Beschreibungsstandard (GDPdU) für die Prüfsoftware</source>
        <translation>Invoices, lines, payments and journal as CSV with an index.xml after the description standard (GDPdU) for the auditors&apos; software</translation>
    </message>
</context>
<context>
    <name>TFormArticle</name>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="30"/>
        <source>Artikelnummer</source>
        <translation>Article number</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="30"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="31"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="31"/>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="32"/>
        <source>Steuersatz</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="32"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="141"/>
        <source>Der angegebene Preis ist ein...</source>
        <translation>The price given is a...</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="142"/>
        <source>Bruttobetrag</source>
        <translation>Gross amount</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="143"/>
        <source>Nettobetrag</source>
        <translation>Net amount</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="144"/>
        <source>Aktiv (wird zur Auswahl angeboten)</source>
        <translation>Active (offered for selection)</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="145"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="146"/>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormArticle.cpp" line="159"/>
        <source>Artikel</source>
        <translation>Article</translation>
    </message>
</context>
<context>
    <name>TFormArticles</name>
    <message>
        <location filename="../../efforts/views/TFormArticles.cpp" line="14"/>
        <location filename="../../efforts/views/TFormArticles.cpp" line="19"/>
        <source>Artikel</source>
        <translation>Articles</translation>
    </message>
</context>
<context>
    <name>TFormAuthentication</name>
    <message>
        <location filename="../../users/views/TFormAuthentication.cpp" line="68"/>
        <source>Authentifizierung</source>
        <translation>Authentication</translation>
    </message>
    <message>
        <location filename="../../users/views/TFormAuthentication.cpp" line="69"/>
        <source>Benutzername</source>
        <translation>Username</translation>
    </message>
    <message>
        <location filename="../../users/views/TFormAuthentication.cpp" line="70"/>
        <source>Kennwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../../users/views/TFormAuthentication.cpp" line="71"/>
        <source>Anmeldeinformation speichern</source>
        <translation>Remember login details</translation>
    </message>
    <message>
        <location filename="../../users/views/TFormAuthentication.cpp" line="72"/>
        <source>Anmelden</source>
        <translation>Log in</translation>
    </message>
    <message>
        <location filename="../../users/views/TFormAuthentication.cpp" line="78"/>
        <source>Es gibt noch keinen Benutzer, der sich anmelden kann. Legen Sie den ersten mit dem Befehl
%1
an.</source>
        <translation>There is no user yet who can log in. Create the first one with the command
%1</translation>
    </message>
    <message>
        <location filename="../../users/views/TFormAuthentication.cpp" line="133"/>
        <source>Die Anmeldung ist nicht möglich: keine Verbindung zur Datenbank %1.</source>
        <translation>Cannot log in: no connection to the database %1.</translation>
    </message>
    <message>
        <location filename="../../users/views/TFormAuthentication.cpp" line="137"/>
        <source>Das Benutzerkonto %1 ist deaktiviert.</source>
        <translation>The user account %1 is deactivated.</translation>
    </message>
    <message>
        <location filename="../../users/views/TFormAuthentication.cpp" line="144"/>
        <source>Fehler bei der Anmeldung an %1@%2. Benutzername oder Kennwort falsch</source>
        <translation>Error on logging in to %1@%2. Username or password incorrect.</translation>
    </message>
</context>
<context>
    <name>TFormBankImport</name>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="49"/>
        <source>Kontoauszug öffnen</source>
        <translation>Open bank statement</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="49"/>
        <source>Kontoauszüge (*.xml *.csv *.txt);;CAMT.053 (*.xml);;CSV (*.csv)</source>
        <translation>Bank statements (*.xml *.csv *.txt);;CAMT.053 (*.xml);;CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="54"/>
        <source>Spaltenzuordnung der CSV-Datei öffnen</source>
        <translation>Open the CSV file&apos;s column mapping</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="55"/>
        <source>Spaltenzuordnung (*.mapping *.txt)</source>
        <translation>Column mapping (*.mapping *.txt)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="70"/>
        <source>Der Kontoauszug wurde nicht gelesen; nichts wurde erfasst.
%1</source>
        <translation>The bank statement was not read; nothing was recorded.
%1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="84"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="98"/>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="107"/>
        <source>Rechnung %1</source>
        <translation>Invoice %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="105"/>
        <source>mehrdeutig – Rechnung wählen</source>
        <translation>ambiguous – choose the invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="124"/>
        <source>nicht zugeordnet</source>
        <translation>not matched</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="127"/>
        <source>bereits erfasst</source>
        <translation>recorded already</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="130"/>
        <source>Lastschrift</source>
        <translation>Debit</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="160"/>
        <source>Wählen Sie eine Datei des Kontoauszugs.</source>
        <translation>Choose a bank statement file.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="161"/>
        <source>Buchungen: %1 · zu übernehmen: %2 · offen geblieben: %3</source>
        <translation>Entries: %1 · to take over: %2 · left open: %3</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="175"/>
        <source>Erfasste Zahlungen: %1</source>
        <translation>Payments recorded: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="187"/>
        <source>Kontoauszug importieren</source>
        <translation>Import bank statement</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="188"/>
        <source>Datei wählen …</source>
        <translation>Choose file …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="189"/>
        <source>Zahlungen übernehmen</source>
        <translation>Take over payments</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="190"/>
        <source>Die angehakten Zuordnungen als Zahlungen erfassen; jede Buchung nur einmal</source>
        <translation>Record the ticked matches as payments; each entry once only</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="191"/>
        <source>Buchungsdatum</source>
        <translation>Booking date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="191"/>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="191"/>
        <source>Auftraggeber</source>
        <translation>Payer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="191"/>
        <source>Verwendungszweck</source>
        <translation>Remittance information</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="192"/>
        <source>Bankreferenz</source>
        <translation>Bank reference</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormBankImport.cpp" line="192"/>
        <source>Zuordnung</source>
        <translation>Match</translation>
    </message>
</context>
<context>
    <name>TFormCustomer</name>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="55"/>
        <source>Anrede</source>
        <translation>Salutation</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="56"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="57"/>
        <source>Kontaktperson, Ansprechpartner</source>
        <translation>Contact person</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="58"/>
        <source>Adresszusatz (c/o, z.Hdn.,...)</source>
        <translation>Additional address (c/o, attn.,...)</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="60"/>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="61"/>
        <source>Ort</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="62"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="63"/>
        <source>UID</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="64"/>
        <source>Leitweg-ID / Referenz des Kunden</source>
        <translation>Customer&apos;s Leitweg-ID / reference</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="65"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="66"/>
        <source>E-Mail für Rechnungen</source>
        <translation>E-mail for invoices</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="67"/>
        <source>Rechnungsformat per E-Mail</source>
        <translation>Invoice format by e-mail</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="68"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="69"/>
        <source>Verbraucher (kein Unternehmen)</source>
        <translation>Consumer (not a business)</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="70"/>
        <source>Skonto</source>
        <translation>Early payment discount</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="71"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="72"/>
        <source>Kostenstelle</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="73"/>
        <source>Beschreibung, Freitext (ist auf Rechnung nicht sichtbar)</source>
        <translation>Description, free text (not shown on invoices)</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="184"/>
        <source>Der Kunde [ID: %1] ist nicht vorhanden.</source>
        <translation>The customer [ID: %1] does not exist.</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="285"/>
        <source>Die Umsatzsteuer-Identifikationsnummer (UID) des Kunden, z. B. ATU12345678 oder DE123456789. Nötig für innergemeinschaftliche Lieferungen und Reverse Charge; sie wird auf der Rechnung gedruckt.</source>
        <translation>The customer&apos;s VAT identification number, such as ATU12345678 or DE123456789. Needed for intra-community supplies and the reverse charge; it is printed on the invoice.</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="289"/>
        <source>Ohne eigene Angabe gilt das Skonto der Einstellungen (Seite „Mahnwesen“).</source>
        <translation>Without terms of its own, the discount of the settings applies (page “Dunning”).</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="291"/>
        <source>Wohin Rechnungen per E-Mail gehen (z. B. die Adresse der Buchhaltung); leer: die E-Mail-Adresse oben.</source>
        <translation>Where invoices go by e-mail (such as the accounts department&apos;s address); empty: the e-mail address above.</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="294"/>
        <source>In welcher Form Rechnungen per E-Mail gehen: PDF, ZUGFeRD-PDF (mit eingebetteter E-Rechnung) oder XRechnung als XML (CII oder UBL).</source>
        <translation>How invoices go by e-mail: PDF, ZUGFeRD PDF (with the e-invoice embedded) or XRechnung as XML (CII or UBL).</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="303"/>
        <source>Die Leitweg-ID eines öffentlichen Auftraggebers (z. B. 04011000-1234512345-06, ihre Prüfziffern werden geprüft) oder eine andere Referenz, die auf jeder Rechnung an diesen Kunden stehen soll.</source>
        <translation>A public buyer&apos;s Leitweg-ID (such as 04011000-1234512345-06; its check digits are checked) or another reference to appear on every invoice to this customer.</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="306"/>
        <source>Stammdaten</source>
        <translation>Master data</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="307"/>
        <source>Leistungen &amp;&amp; Rechnungen</source>
        <translation>Efforts &amp;&amp; Invoices</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="308"/>
        <source>Druck</source>
        <translation>Print</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="309"/>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="310"/>
        <source>Angebote</source>
        <translation>Quotations</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="311"/>
        <source>Kuvert C5</source>
        <translation>C5 envelope</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="312"/>
        <source>Kuvert DIN Lang</source>
        <translation>DL envelope</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="313"/>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="315"/>
        <location filename="../../customers/views/TFormCustomer.cpp" line="561"/>
        <source>Als PDF exportieren</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="561"/>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="316"/>
        <source>Als Standardland festlegen</source>
        <translation>Make it the default country</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="59"/>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="317"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="318"/>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="319"/>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="320"/>
        <source>E&amp;ntfernen</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="321"/>
        <source>Markierte Leistung ohne Rückfrage oder Rechnung mit Rückfrage löschen</source>
        <translation>Delete the selected effort without asking, or the selected invoice after asking</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="322"/>
        <source>Markierte Leistung mit Rückfrage oder Rechnung ohne Rückfrage löschen</source>
        <translation>Delete the selected effort after asking, or the selected invoice without asking</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="323"/>
        <source>Doppelklick kopiert die Kundennummer</source>
        <translation>Double-click copies the customer ID</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="355"/>
        <source>Kunde: %1%2</source>
        <translation>Customer: %1%2</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormCustomer.cpp" line="441"/>
        <source>Möchten Sie das gewählte Land als Standard festlegen?</source>
        <translation>Do you want to make the chosen country the default?</translation>
    </message>
</context>
<context>
    <name>TFormCustomers</name>
    <message>
        <location filename="../../customers/views/TFormCustomers.cpp" line="14"/>
        <location filename="../../customers/views/TFormCustomers.cpp" line="19"/>
        <source>Kundenliste</source>
        <translation>Customer list</translation>
    </message>
</context>
<context>
    <name>TFormDunning</name>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="64"/>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="193"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="69"/>
        <source>%1. Mahnstufe</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="91"/>
        <source>Am %1 ist keine Mahnung fällig.</source>
        <translation>No reminder is due on %1.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="92"/>
        <source>Vorgeschlagene Mahnungen: %1. Abgewählte Rechnungen werden nicht gemahnt.</source>
        <translation>Reminders proposed: %1. Deselected invoices are not reminded.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="108"/>
        <source>Mahnungen speichern</source>
        <translation>Save reminders</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="108"/>
        <source>Mahnlauf_%1.pdf</source>
        <translation>Dunning_run_%1.pdf</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="109"/>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="127"/>
        <source>Die Mahnungen sind erfasst, aber die Datei wurde nicht geschrieben: %1</source>
        <translation>The reminders are recorded, but the file was not written: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="131"/>
        <source>Erfasste Mahnungen: %1, gespeichert in %2.</source>
        <translation>Reminders recorded: %1, saved in %2.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="148"/>
        <source>%1: %2 hat keine E-Mail-Adresse.</source>
        <translation>%1: %2 has no e-mail address.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="156"/>
        <source>Keine Mahnung wurde per E-Mail gesendet: %1</source>
        <translation>No reminder was sent by e-mail: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="165"/>
        <source>Mahnungen per E-Mail: %1 von %2 gesendet …</source>
        <translation>Reminders by e-mail: %1 of %2 sent …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="169"/>
        <source>Mahnungen per E-Mail: 0 von %1 gesendet …</source>
        <translation>Reminders by e-mail: 0 of %1 sent …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="178"/>
        <source>An %1: %2</source>
        <translation>To %1: %2</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="181"/>
        <source>Per E-Mail gesendet: %1, nicht gesendet: %2.</source>
        <translation>Sent by e-mail: %1, not sent: %2.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="186"/>
        <source>Mahnlauf</source>
        <translation>Dunning run</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="187"/>
        <source>Stichtag</source>
        <translation>As of</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="188"/>
        <source>Mahnlauf ausführen</source>
        <translation>Run the dunning run</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="189"/>
        <source>Auch per E-Mail senden</source>
        <translation>Also send by e-mail</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="190"/>
        <source>Jede Mahnung zusätzlich als PDF per E-Mail an die Adresse des Kunden senden (Vorlage unter Einstellungen → E-Mail); Kunden ohne Adresse werden genannt</source>
        <translation>Also send each reminder as a PDF by e-mail to the customer&apos;s address (template under Settings → E-mail); customers without an address are named</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="192"/>
        <source>Die angehakten Mahnungen erfassen und alle in eine PDF-Datei schreiben</source>
        <translation>Record the ticked reminders and write them all into one PDF file</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="194"/>
        <source>Rechnungsnummer</source>
        <translation>Invoice number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="194"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="194"/>
        <source>Mahnstufe</source>
        <translation>Reminder level</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="194"/>
        <source>Fällig am</source>
        <translation>Due on</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="195"/>
        <source>Offen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="195"/>
        <source>Mahngebühr</source>
        <translation>Reminder fee</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="195"/>
        <source>Verzugszinsen</source>
        <translation>Default interest</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="195"/>
        <source>Pauschale</source>
        <translation>Flat fee</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormDunning.cpp" line="196"/>
        <source>Neuer offener Betrag</source>
        <translation>New amount open</translation>
    </message>
</context>
<context>
    <name>TFormEffort</name>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="44"/>
        <source>Preise</source>
        <translation>Prices</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="44"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="45"/>
        <source>Besteuerung</source>
        <translation>Taxation</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="45"/>
        <source>Verknüpfungen</source>
        <translation>Links</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="46"/>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="48"/>
        <source>Die Berechnung der USt. wurde vor der Summierung der Einzelpositionen vorgenommen</source>
        <translation>VAT was calculated before adding up the single items</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="50"/>
        <source>Die Berechnung der USt. wurde nach der Summierung der Einzelpositionen vorgenommen</source>
        <translation>VAT was calculated after adding up the single items</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="114"/>
        <source>Kurzbezeichnung</source>
        <translation>Short name</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="118"/>
        <source>Beschreibungstext</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="122"/>
        <source>ist auf der Rechnung sichtbar</source>
        <translation>is shown on the invoice</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="127"/>
        <source>Menge:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="132"/>
        <source>Einheit:</source>
        <translation>Unit:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="134"/>
        <source>Nettopreis:</source>
        <translation>Net price:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="135"/>
        <source>Netto gesamt:</source>
        <translation>Net total:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="143"/>
        <source>Steuersatz:</source>
        <translation>Tax rate:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="145"/>
        <source>Bruttopreis:</source>
        <translation>Gross price:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="146"/>
        <source>Steuern:</source>
        <translation>Taxes:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="151"/>
        <source>USt. / Brutto gesamt (AS):</source>
        <translation>VAT / gross total (AS):</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="153"/>
        <source>USt. / Brutto gesamt (PS):</source>
        <translation>VAT / gross total (PS):</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="169"/>
        <source>Die USt wird berechnet mittels:</source>
        <translation>VAT is calculated by:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="194"/>
        <source>Kunde:</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="214"/>
        <source>Rechnung:</source>
        <translation>Invoice:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="218"/>
        <source>Erstellungsdatum:</source>
        <translation>Date created:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="219"/>
        <source>Rechnungsdatum:</source>
        <translation>Invoice date:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="220"/>
        <source>Zahlungseingang:</source>
        <translation>Payment received:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="221"/>
        <source>Druckdatum:</source>
        <translation>Print date:</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="278"/>
        <source>Kurzbezeichnung, wird auf der Rechnung als Positionstext verwendet</source>
        <translation>Short name, used as the item text on the invoice</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="280"/>
        <source>Beschreibungstext zur internen Verwendung. Ist auf der Rechnung nicht sichtbar.</source>
        <translation>Description for internal use. Not shown on the invoice.</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="285"/>
        <source>Einzelpositionen</source>
        <translation>Single items</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="286"/>
        <source>Gesamtsumme</source>
        <translation>Grand total</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="287"/>
        <source>Die beiden Berechnungsarten der USt. ergeben verschiedene Beträge</source>
        <translation>The two ways of calculating VAT give different amounts</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="288"/>
        <source>Die Rechnung der Leistung öffnen</source>
        <translation>Open the effort&apos;s invoice</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="289"/>
        <source>Noch nicht verfügbar</source>
        <translation>Not available yet</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="290"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="291"/>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="292"/>
        <source>Neuberechnung Steuern</source>
        <translation>Recalculate taxes</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="293"/>
        <source>Artikel …</source>
        <translation>Article …</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="295"/>
        <source>Bezeichnung, Beschreibung, Einheit, Preis und Steuersatz aus einem Artikel übernehmen</source>
        <translation>Take name, description, unit, price and tax rate from an article</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="333"/>
        <source>Leistung</source>
        <translation>Effort</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEffort.cpp" line="336"/>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
</context>
<context>
    <name>TFormEfforts</name>
    <message>
        <location filename="../../efforts/views/TFormEfforts.cpp" line="14"/>
        <location filename="../../efforts/views/TFormEfforts.cpp" line="19"/>
        <source>Leistungsübersicht</source>
        <translation>Efforts overview</translation>
    </message>
</context>
<context>
    <name>TFormEfforttemplate</name>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="29"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="29"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="30"/>
        <source>Standardmenge</source>
        <translation>Default quantity</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="30"/>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="31"/>
        <source>Steuersatz</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="31"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="140"/>
        <source>Der angegebene Preis ist ein...</source>
        <translation>The price given is a...</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="141"/>
        <source>Bruttobetrag</source>
        <translation>Gross amount</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="142"/>
        <source>Nettobetrag</source>
        <translation>Net amount</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="143"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="144"/>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplate.cpp" line="157"/>
        <source>Leistungsvorlage</source>
        <translation>Effort template</translation>
    </message>
</context>
<context>
    <name>TFormEfforttemplates</name>
    <message>
        <location filename="../../efforts/views/TFormEfforttemplates.cpp" line="14"/>
        <location filename="../../efforts/views/TFormEfforttemplates.cpp" line="19"/>
        <source>Leistungsvorlagen</source>
        <translation>Effort templates</translation>
    </message>
</context>
<context>
    <name>TFormHelp</name>
    <message>
        <location filename="../../app/TFormHelp.cpp" line="29"/>
        <source>Erste Schritte</source>
        <translation>First steps</translation>
    </message>
</context>
<context>
    <name>TFormImporter</name>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="85"/>
        <source>(leer)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="120"/>
        <source>Zeile</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="120"/>
        <source>Inhalt</source>
        <translation>Content</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="256"/>
        <source>%1: %2 Datensätze gelesen.</source>
        <translation>%1: %2 records read.</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="281"/>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="309"/>
        <source>Einstellungen laden</source>
        <translation>Load settings</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="309"/>
        <location filename="../../customers/views/TFormImporter.cpp" line="323"/>
        <source>Text-Dateien (*.txt);;Alle Dateien (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="322"/>
        <location filename="../../customers/views/TFormImporter.cpp" line="380"/>
        <source>Einstellungen speichern</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="374"/>
        <source>Importassistent</source>
        <translation>Import wizard</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="375"/>
        <source>&amp;Öffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="376"/>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="377"/>
        <source>Leeren</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="378"/>
        <source>&amp;Felder neu einlesen</source>
        <translation>Re-read &amp;fields</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="379"/>
        <source>Einstellungen Laden</source>
        <translation>Load settings</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="381"/>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="382"/>
        <source>Markierter Eintrag</source>
        <translation>Selected record</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="383"/>
        <source>Felder in der Datenbanktabelle</source>
        <translation>Fields in the database table</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="384"/>
        <source>Erste Zeile auslassen</source>
        <translation>Ignore first row</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFormImporter.cpp" line="385"/>
        <source>Import Starten</source>
        <translation>Start import</translation>
    </message>
</context>
<context>
    <name>TFormInvoice</name>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="75"/>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="424"/>
        <source>Rechnungsdaten</source>
        <translation>Invoice data</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="76"/>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="197"/>
        <source>Die Rechnung [ID: %1] ist nicht vorhanden.</source>
        <translation>The invoice [ID: %1] does not exist.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="245"/>
        <source>Kurzbezeichnung</source>
        <translation>Short name</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="256"/>
        <source>Rechnungsnummer</source>
        <translation>Invoice number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="270"/>
        <source>Rechnungsempfänger</source>
        <translation>Invoice recipient</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="275"/>
        <source>Zahlungsziel (in Tagen)</source>
        <translation>Payment term (in days)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="279"/>
        <source>Skonto</source>
        <translation>Early payment discount</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="284"/>
        <source>Kostenstelle</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="289"/>
        <source>Währung</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="294"/>
        <source>Notizen</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="303"/>
        <source>Steuerfall</source>
        <translation>Tax treatment</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="307"/>
        <source>Leitweg-ID / Referenz des Kunden</source>
        <translation>Customer&apos;s Leitweg-ID / reference</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="311"/>
        <source>Bestellnummer des Kunden</source>
        <translation>Customer&apos;s order number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="334"/>
        <source>Erstellungsdatum</source>
        <translation>Date created</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="340"/>
        <source>Rechnungsdatum</source>
        <translation>Invoice date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="354"/>
        <source>Leistungszeitraum</source>
        <translation>Period of performance</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="365"/>
        <source>Druckdatum</source>
        <translation>Print date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="367"/>
        <source>Zahlungseingang</source>
        <translation>Payment received</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="381"/>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="748"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="383"/>
        <source>Ohne eigene Angabe gilt das Skonto des Kunden, sonst das der Einstellungen (Seite „Mahnwesen“).</source>
        <translation>Without terms of its own, the customer&apos;s discount applies, else that of the settings (page “Dunning”).</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="393"/>
        <source>Der Tag oder Zeitraum der Leistung, wie ihn die Rechnung nennen muss: TT.MM.JJJJ oder TT.MM.JJJJ - TT.MM.JJJJ. Ohne Häkchen ist es das Rechnungsdatum.</source>
        <translation>The day or period of the service, as the invoice must state it: DD.MM.YYYY or DD.MM.YYYY - DD.MM.YYYY. Unticked, it is the invoice date.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="396"/>
        <source>Automatisch (nach Firma und Kunde)</source>
        <translation>Automatic (from company and customer)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="397"/>
        <source>Inland, Kleinunternehmer, innergemeinschaftliche Lieferung, Reverse Charge, Ausfuhr oder nicht steuerbar: bestimmt Steuersatz, Hinweistext und E-Rechnung.</source>
        <translation>Domestic, small business, intra-community supply, reverse charge, export or not taxable: decides the tax rates, the note and the e-invoice.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="399"/>
        <source>aus dem Kunden</source>
        <translation>from the customer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="400"/>
        <source>Die Leitweg-ID eines öffentlichen Auftraggebers oder eine andere Referenz, die der Kunde auf der Rechnung verlangt (BT-10).</source>
        <translation>A public buyer&apos;s Leitweg-ID or another reference the customer asks to see on the invoice (BT-10).</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="402"/>
        <source>Die Rechnung wurde bereits bezahlt</source>
        <translation>The invoice has already been paid</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="403"/>
        <source>Leistungsdatum weicht vom Rechnungsdatum ab</source>
        <translation>Delivery date differs from the invoice date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="404"/>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="405"/>
        <source>Zurücksetzen</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="408"/>
        <source>Hinweis: Diese Rechnung wurde bereits storniert. Klicken Sie hier, um die Stornorechnung zu öffnen.</source>
        <translation>Note: this invoice has been cancelled. Click here to open the cancellation invoice.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="411"/>
        <source>Die Vorschau kann erst angezeigt werden, wenn ein Kunde zugewiesen wurde.</source>
        <translation>The preview can be shown once a customer has been assigned.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="412"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="413"/>
        <source>Rechnungsnummer &amp;erzeugen</source>
        <translation>&amp;Generate invoice number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="414"/>
        <source>Rechnungsnummer erzeugen und zuweisen</source>
        <translation>Generate and assign the invoice number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="415"/>
        <source>Diese Rechnung stornieren</source>
        <translation>Issue a credit note for this invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="416"/>
        <source>Zahlung erfassen</source>
        <translation>Record payment</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="417"/>
        <source>Per E-Mail senden …</source>
        <translation>Send by e-mail …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="418"/>
        <source>Die Rechnung als PDF, ZUGFeRD-PDF oder XRechnung per E-Mail an den Kunden senden</source>
        <translation>Send the invoice to the customer by e-mail as a PDF, ZUGFeRD PDF or XRechnung</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="419"/>
        <source>Einen Zahlungseingang (auch eine Teilzahlung) mit Datum und Betrag erfassen</source>
        <translation>Record a payment received (a part payment too) with its date and amount</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="420"/>
        <source>Manuelle Rechnungsnummerneingabe zulassen</source>
        <translation>Allow entering the invoice number by hand</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="421"/>
        <source>Manuell gesetzte Rechnungsnummer zurücksetzen</source>
        <translation>Reset the invoice number entered by hand</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="422"/>
        <source>Wiederkehrend …</source>
        <translation>Recurring …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="423"/>
        <source>Doppelklick kopiert die Rechnungs-ID</source>
        <translation>A double click copies the invoice ID</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="425"/>
        <source>Ansicht &amp;&amp; Druck</source>
        <translation>View &amp;&amp; print</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="476"/>
        <source>Leistungen (%1)</source>
        <translation>Efforts (%1)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="477"/>
        <source>Journal (%1)</source>
        <translation>Journal (%1)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="478"/>
        <source>Zahlungen (%1)</source>
        <translation>Payments (%1)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="501"/>
        <source>--ENTWURF--</source>
        <translation>--DRAFT--</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="502"/>
        <source>Re. Nr.: %1, Datum: %2, Beschreibung: %3</source>
        <translation>Inv. no.: %1, date: %2, description: %3</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="508"/>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="542"/>
        <source>Aus dieser Rechnung jeden Monat, jedes Quartal, Halbjahr oder Jahr eine neue erstellen</source>
        <translation>Make a new invoice like this one every month, quarter, half year or year</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="594"/>
        <source>Hiermit wird das Datum für den Zahlungseingang gesetzt und ein entsprechender Vermerk auf die Rechnung gedruckt. Wollen Sie fortfahren?</source>
        <translation>This sets the date of payment and prints a note saying so on the invoice. Do you want to continue?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="626"/>
        <source>Sind Sie sicher, dass Sie die Rechnungsnummer manuell eingeben möchten?</source>
        <translation>Are you sure you want to enter the invoice number by hand?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="628"/>
        <source>Bei einer manuellen Nummerneingabe findet der automatische Rechnungszähler keine Anwendung.</source>
        <translation>A number entered by hand does not use the automatic invoice counter.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="629"/>
        <source>Diese Methode sollten Sie nur in Ausnahmefällen verwenden!</source>
        <translation>Use this only in exceptional cases!</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="695"/>
        <source>Der Plan übernimmt die Rechnung, wie sie gespeichert ist. Möchten Sie Ihre Änderungen jetzt speichern?</source>
        <translation>The plan takes the invoice as it is saved. Do you want to save your changes now?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="732"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="732"/>
        <source>Betrag</source>
        <translation>Amount</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="732"/>
        <source>Zahlungsart</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="732"/>
        <source>Referenz</source>
        <translation>Reference</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="732"/>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="733"/>
        <source>Zahlung löschen</source>
        <translation>Delete payment</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="737"/>
        <source>Zahlungen werden erfasst, sobald die Rechnung abgeschlossen ist.</source>
        <translation>Payments are recorded once the invoice is concluded.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="739"/>
        <source>Rechnungsbetrag %1, eingegangen %2: überzahlt um %3</source>
        <translation>Invoice amount %1, received %2: overpaid by %3</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="742"/>
        <source>Rechnungsbetrag %1, eingegangen %2, offen %3</source>
        <translation>Invoice amount %1, received %2, open %3</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormInvoice.cpp" line="767"/>
        <source>Möchten Sie die Zahlung über %1 vom %2 wirklich löschen?</source>
        <translation>Do you really want to delete the payment of %1 of %2?</translation>
    </message>
</context>
<context>
    <name>TFormInvoices</name>
    <message>
        <location filename="../../invoicing/views/TFormInvoices.cpp" line="13"/>
        <location filename="../../invoicing/views/TFormInvoices.cpp" line="32"/>
        <source>Rechnungsübersicht</source>
        <translation>Invoice overview</translation>
    </message>
</context>
<context>
    <name>TFormJournals</name>
    <message>
        <location filename="../../journal/views/TFormJournals.cpp" line="14"/>
        <location filename="../../journal/views/TFormJournals.cpp" line="19"/>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <location filename="../../app/TFormMain.cpp" line="52"/>
        <location filename="../../app/TFormMain.cpp" line="444"/>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="53"/>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="54"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="57"/>
        <source>Speichern &amp;unter...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="58"/>
        <source>&amp;Schließen</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="59"/>
        <source>&amp;Beenden</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="60"/>
        <source>&amp;Programm beenden</source>
        <translation>&amp;Quit application</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="61"/>
        <source>&amp;Ausschneiden</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="62"/>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="63"/>
        <source>&amp;Einfügen</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="64"/>
        <source>Ü&amp;berlappend</source>
        <translation>&amp;Cascade</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="65"/>
        <source>Hori&amp;zontal anordnen</source>
        <translation>Tile &amp;horizontally</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="66"/>
        <source>&amp;Vertikal anordnen</source>
        <translation>Tile &amp;vertically</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="67"/>
        <source>&amp;Alle verkleinern</source>
        <translation>&amp;Minimise all</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="68"/>
        <source>Alle an&amp;ordnen</source>
        <translation>&amp;Arrange all</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="69"/>
        <source>&amp;Einstellungen</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="70"/>
        <source>&amp;Leistungsübersicht</source>
        <translation>&amp;Effort overview</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="71"/>
        <source>&amp;Rechnungsübersicht</source>
        <translation>&amp;Invoice overview</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="72"/>
        <source>&amp;Wiederkehrende Rechnungen</source>
        <translation>&amp;Recurring invoices</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="73"/>
        <source>&amp;Offene Posten</source>
        <translation>&amp;Open items</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="75"/>
        <source>An&amp;gebote</source>
        <translation>&amp;Quotations</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="76"/>
        <source>&amp;Mahnlauf</source>
        <translation>&amp;Dunning run</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="77"/>
        <source>Kontoauszug &amp;importieren</source>
        <translation>&amp;Import bank statement</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="78"/>
        <source>Ü&amp;bersicht</source>
        <translation>O&amp;verview</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="79"/>
        <source>Buchh&amp;altung</source>
        <translation>&amp;Accounting</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="80"/>
        <source>&amp;Kundenübersicht</source>
        <translation>&amp;Customer overview</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="81"/>
        <location filename="../../app/TFormMain.cpp" line="457"/>
        <source>Leistungsvorlagen</source>
        <translation>Effort templates</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="83"/>
        <source>&amp;Artikel</source>
        <translation>&amp;Articles</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="84"/>
        <source>&amp;Journal</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="85"/>
        <source>&amp;Leistung</source>
        <translation>&amp;Effort</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="86"/>
        <source>Leistung aus &amp;Vorlage</source>
        <translation>Effort from &amp;template</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="87"/>
        <source>&amp;Rechnung</source>
        <translation>&amp;Invoice</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="88"/>
        <source>&amp;Angebot</source>
        <translation>&amp;Quotation</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="89"/>
        <source>&amp;Kunde</source>
        <translation>&amp;Customer</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="90"/>
        <source>&amp;Setup</source>
        <translation>Set&amp;up</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="91"/>
        <source>Kuvert C5</source>
        <translation>C5 envelope</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="92"/>
        <source>Benutzer wechseln / abmelden</source>
        <translation>Switch user / log out</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="94"/>
        <source>Debugger</source>
        <translation>Debugger</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="96"/>
        <source>Nach &amp;Updates suchen...</source>
        <translation>Check for &amp;updates...</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="97"/>
        <source>&amp;Erste Schritte</source>
        <translation>&amp;First steps</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="98"/>
        <source>&amp;Info...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="465"/>
        <location filename="../../app/TFormMain.cpp" line="608"/>
        <source>Abmelden, Benutzer wechseln</source>
        <translation>Log out, switch user</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="465"/>
        <location filename="../../app/TFormMain.cpp" line="608"/>
        <source>Anmelden</source>
        <translation>Log in</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="443"/>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="445"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="446"/>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="447"/>
        <source>&amp;Sprache / Language</source>
        <translation>&amp;Language / Sprache</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="448"/>
        <source>&amp;Extras</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="449"/>
        <source>&amp;Fenster</source>
        <translation>&amp;Window</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="450"/>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="400"/>
        <location filename="../../app/TFormMain.cpp" line="468"/>
        <source>Werkzeugleiste</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="458"/>
        <source>Offene Posten</source>
        <translation>Open items</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="486"/>
        <source>BRIVANO %1 - Version %2%3</source>
        <translation>BRIVANO %1 - Version %2%3</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="513"/>
        <source>Noch nicht verfügbar</source>
        <translation>Not available yet</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="626"/>
        <source>Kunden (%1)</source>
        <translation>Customers (%1)</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="701"/>
        <source>Unter %1 ist keine Datenbank vorhanden. Möchten Sie dort eine neue, leere Datenbank anlegen?</source>
        <translation>There is no database at %1. Do you want to create a new, empty database there?</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="708"/>
        <source>Es besteht keine Verbindung zur Datenbank %1. Möchten Sie eine andere Datenbankdatei wählen?</source>
        <translation>There is no connection to the database %1. Do you want to choose another database file?</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="712"/>
        <source>Datenbank wählen</source>
        <translation>Choose database</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="713"/>
        <source>SQLite Datenbankdateien (*.db3);;Alle Dateien (*)</source>
        <translation>SQLite database files (*.db3);;All Files (*)</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="758"/>
        <source>Nicht nach Updates gesucht: der Update-Server ist nicht erreichbar.</source>
        <translation>Did not look for updates: the update server cannot be reached.</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="749"/>
        <source>Dateidownload: %1 %</source>
        <translation>File download: %1 %</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="55"/>
        <source>&amp;Alles speichern</source>
        <translation>Save a&amp;ll</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="750"/>
        <source>Dateidownload: %1 KB</source>
        <translation>File download: %1 KB</translation>
    </message>
    <message>
        <location filename="../../app/TFormMain.cpp" line="772"/>
        <source>Keine neuere Version verfügbar</source>
        <translation>No newer version available</translation>
    </message>
    <message>
        <location filename="../../app/Views.cpp" line="414"/>
        <source>Das Setup steht nur Administratoren zur Verfügung.</source>
        <translation>Only administrators can run the setup.</translation>
    </message>
</context>
<context>
    <name>TFormOffer</name>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="366"/>
        <source>(wird beim Ausstellen vergeben)</source>
        <translation>(assigned when issued)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="369"/>
        <source> (Rechnung %1)</source>
        <translation> (invoice %1)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="369"/>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="545"/>
        <source>Entwurf</source>
        <translation>Draft</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="381"/>
        <source>Ein Angebot ohne Positionen wird nicht ausgestellt.</source>
        <translation>A quotation without lines is not issued.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="385"/>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="561"/>
        <source>Erst ein ausgestelltes Angebot wird gesendet.</source>
        <translation>Only an issued quotation is sent.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="390"/>
        <source>Summe netto: %1 · brutto: %2</source>
        <translation>Total net: %1 · gross: %2</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="397"/>
        <source>Angebot</source>
        <translation>Offer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="396"/>
        <source>neu</source>
        <translation>new</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="411"/>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="442"/>
        <source>Wählen Sie zuerst den Kunden des Angebots.</source>
        <translation>Choose the customer of the quotation first.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="497"/>
        <source>Angebot jetzt ausstellen? Es erhält seine Nummer und bleibt danach, wie es ist.</source>
        <translation>Issue the quotation now? It gets its number and stays as it is from then on.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="510"/>
        <source>Angebot %1 annehmen und in einen Rechnungsentwurf übernehmen?</source>
        <translation>Accept quotation %1 and turn it into an invoice draft?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="526"/>
        <source>Angebot %1 als abgelehnt vermerken?</source>
        <translation>Mark quotation %1 as declined?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="545"/>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="574"/>
        <source>Angebot_%1.pdf</source>
        <translation>Quotation_%1.pdf</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="546"/>
        <source>Angebot als PDF speichern</source>
        <translation>Save quotation as PDF</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="546"/>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="554"/>
        <source>Das Angebot wurde gespeichert: %1</source>
        <translation>The quotation was saved: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="583"/>
        <source>Die Änderungen am Angebot speichern?</source>
        <translation>Save the changes to the quotation?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="596"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="597"/>
        <source>Angebotsnummer</source>
        <translation>Quotation number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="598"/>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="616"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="599"/>
        <source>Status</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="600"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="601"/>
        <source>Gültig bis</source>
        <translation>Valid until</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="602"/>
        <source>Kopftext (über den Positionen)</source>
        <translation>Header text (above the lines)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="603"/>
        <source>Schlusstext (unter den Positionen)</source>
        <translation>Closing text (below the lines)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="606"/>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="607"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="608"/>
        <source>Position &amp;hinzufügen …</source>
        <translation>&amp;Add line …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="609"/>
        <source>Position &amp;entfernen</source>
        <translation>&amp;Remove line</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="610"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="611"/>
        <source>&amp;Ausstellen</source>
        <translation>&amp;Issue</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="612"/>
        <source>&amp;PDF speichern …</source>
        <translation>Save &amp;PDF …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="613"/>
        <source>Per &amp;E-Mail senden …</source>
        <translation>Send by &amp;e-mail …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="614"/>
        <source>In &amp;Rechnung übernehmen</source>
        <translation>Turn into &amp;invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="615"/>
        <source>A&amp;blehnen</source>
        <translation>&amp;Decline</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="616"/>
        <source>Pos.</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="616"/>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="616"/>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="617"/>
        <source>Einzelpreis netto</source>
        <translation>Unit price net</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="617"/>
        <source>USt.</source>
        <translation>VAT</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffer.cpp" line="617"/>
        <source>Gesamt netto</source>
        <translation>Total net</translation>
    </message>
</context>
<context>
    <name>TFormOffers</name>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="277"/>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="287"/>
        <source>Angebote</source>
        <translation>Quotations</translation>
    </message>
</context>
<context>
    <name>TFormOpenItems</name>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="88"/>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="134"/>
        <source>Alle Kunden</source>
        <translation>All customers</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="104"/>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="132"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="118"/>
        <source>Offene Posten: %1 · Rechnungsbeträge %2 · offen %3 · davon überfällig: %4 (%5)</source>
        <translation>Open items: %1 · invoice amounts %2 · open %3 · of which overdue: %4 (%5)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="125"/>
        <source>Offene Posten</source>
        <translation>Open items</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="126"/>
        <source>Stichtag</source>
        <translation>As of</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="127"/>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="129"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="128"/>
        <source>Nur überfällige</source>
        <translation>Overdue only</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="129"/>
        <source>Rechnungsnummer</source>
        <translation>Invoice number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="129"/>
        <source>Rechnungsdatum</source>
        <translation>Invoice date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="129"/>
        <source>Fällig am</source>
        <translation>Due on</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="130"/>
        <source>Tage überfällig</source>
        <translation>Days overdue</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="130"/>
        <source>Rechnungsbetrag</source>
        <translation>Invoice amount</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="130"/>
        <source>Eingegangen</source>
        <translation>Received</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="130"/>
        <source>Offen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOpenItems.cpp" line="131"/>
        <source>Mahnstufe</source>
        <translation>Reminder level</translation>
    </message>
</context>
<context>
    <name>TFormOverview</name>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="160"/>
        <source>Umsatz netto je Monat</source>
        <translation>Net revenue per month</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="171"/>
        <source>Ausgestellte Rechnungen je Monat</source>
        <translation>Invoices issued per month</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="179"/>
        <source>Die zehn umsatzstärksten Kunden %1</source>
        <translation>The ten customers with the most revenue %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="180"/>
        <source>Umsatz netto</source>
        <translation>Net revenue</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="192"/>
        <source>Offen: %1 € (%2)</source>
        <translation>Open: %1 € (%2)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="193"/>
        <source>Überfällig: %1 € (%2)</source>
        <translation>Overdue: %1 € (%2)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="200"/>
        <source>Rechnungen: %1 (%2)</source>
        <translation>Invoices: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="205"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="214"/>
        <source>Übersicht</source>
        <translation>Overview</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="215"/>
        <source>Jahr</source>
        <translation>Year</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="217"/>
        <source>Rechnungsnummer</source>
        <translation>Invoice number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="217"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="217"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="217"/>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOverview.cpp" line="217"/>
        <source>Steuer</source>
        <translation>Tax</translation>
    </message>
</context>
<context>
    <name>TFormRecurring</name>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="35"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="42"/>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="49"/>
        <source>Es wurde keine Rechnung erstellt.</source>
        <translation>No invoice was made.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="50"/>
        <source>Eine Rechnung wurde erstellt.</source>
        <translation>One invoice was made.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="51"/>
        <source>%1 Rechnungen wurden erstellt.</source>
        <translation>%1 invoices were made.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="57"/>
        <source>%1: abgeschlossen als %2</source>
        <translation>%1: concluded as %2</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="61"/>
        <source>%1: Entwurf</source>
        <translation>%1: draft</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="66"/>
        <source>Nicht erstellt:</source>
        <translation>Not made:</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="135"/>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="135"/>
        <source>nein</source>
        <translation>no</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="141"/>
        <source>beendet</source>
        <translation>ended</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="157"/>
        <source>Eine Rechnung dieses Plans ist fällig.</source>
        <translation>An invoice of this plan is due.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="166"/>
        <source>Keine Rechnungen fällig.</source>
        <translation>No invoices due.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="167"/>
        <source>Eine Rechnung ist fällig.</source>
        <translation>One invoice is due.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="168"/>
        <source>%1 Rechnungen sind fällig.</source>
        <translation>%1 invoices are due.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="183"/>
        <source>Aktivieren</source>
        <translation>Activate</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="183"/>
        <source>Deaktivieren</source>
        <translation>Deactivate</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="202"/>
        <source>Möchten Sie den Plan „%1“ wirklich löschen?</source>
        <translation>Do you really want to delete the plan “%1”?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="203"/>
        <source>Möchten Sie den Plan „%1“ wirklich löschen? Die %2 Rechnungen, die er erstellt hat, bleiben erhalten.</source>
        <translation>Do you really want to delete the plan “%1”? The %2 invoices it made stay.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="227"/>
        <source>Der Plan „%1“ hat noch keine Rechnung erstellt, und die Rechnung, aus der er angelegt wurde, gibt es nicht mehr.</source>
        <translation>The plan “%1” has not made an invoice yet, and the invoice it was made from no longer exists.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="239"/>
        <source>Es sind keine wiederkehrenden Rechnungen fällig.</source>
        <translation>No recurring invoices are due.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="244"/>
        <source>Wiederkehrende Rechnungen werden erstellt …</source>
        <translation>Making recurring invoices …</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="247"/>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="287"/>
        <source>Wiederkehrende Rechnungen</source>
        <translation>Recurring invoices</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="279"/>
        <source>Es ist eine wiederkehrende Rechnung fällig. Jetzt erstellen?</source>
        <translation>One recurring invoice is due. Make it now?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="280"/>
        <source>Es sind %1 wiederkehrende Rechnungen fällig. Jetzt erstellen?</source>
        <translation>%1 recurring invoices are due. Make them now?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="288"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="288"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="288"/>
        <source>Intervall</source>
        <translation>Interval</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="288"/>
        <source>Beginn</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="288"/>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="289"/>
        <source>Nächster Termin</source>
        <translation>Next date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="289"/>
        <source>Erstellt</source>
        <translation>Created</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="289"/>
        <source>Abschließen</source>
        <translation>Conclude</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="289"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="290"/>
        <source>Fällige Rechnungen erstellen</source>
        <translation>Make due invoices</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="291"/>
        <source>Erstellt je aktivem Plan die Rechnungen aller Zeiträume, die bis heute begonnen haben</source>
        <translation>Makes, for each active plan, the invoices of every period that has begun by today</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormRecurring.cpp" line="292"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>TFormSetting</name>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="28"/>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="29"/>
        <source>Firmendaten</source>
        <translation>Company data</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="30"/>
        <source>Kostenstellen</source>
        <translation>Cost centres</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="31"/>
        <source>Bankverbindung</source>
        <translation>Bank details</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="32"/>
        <source>Steuersätze</source>
        <translation>Tax rates</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="33"/>
        <source>Maßeinheiten</source>
        <translation>Units</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="34"/>
        <source>Länder</source>
        <translation>Countries</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="35"/>
        <source>Währungen</source>
        <translation>Currencies</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="36"/>
        <source>Anwendung</source>
        <translation>Application</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="37"/>
        <source>Versteuerungsart</source>
        <translation>Taxation</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="38"/>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="39"/>
        <source>Farbeinstellung Leistungen</source>
        <translation>Effort&apos;s color settings</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="40"/>
        <source>Farbeinstellung Rechnungen</source>
        <translation>Invoices color settings</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="41"/>
        <source>Rechnungslayout</source>
        <translation>Invoice layout</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="42"/>
        <source>Druckvorlagen</source>
        <translation>Printout templates</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="43"/>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="44"/>
        <source>Sprachen</source>
        <translation>Languages</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="45"/>
        <source>Journaltypen</source>
        <translation>Journal types</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="46"/>
        <source>Mahnwesen</source>
        <translation>Dunning</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="47"/>
        <source>Buchhaltung</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="48"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../app/TFormSetting.cpp" line="115"/>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>TFormSetup</name>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="30"/>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="31"/>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="32"/>
        <source>Ländereinstellungen</source>
        <translation>Country settings</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="33"/>
        <source>Anmeldung</source>
        <translation>Login</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="34"/>
        <source>Abrechnungsart</source>
        <translation>Taxation type</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="35"/>
        <source>Unternehmensdaten</source>
        <translation>Company details</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="36"/>
        <source>Kontodaten</source>
        <translation>Account details</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="37"/>
        <source>Fertigstellung</source>
        <translation>Completion</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="184"/>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="185"/>
        <location filename="../../database/wizard/TFormSetup.cpp" line="302"/>
        <source>Fertigstellen</source>
        <translation>Accomplish</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="185"/>
        <location filename="../../database/wizard/TFormSetup.cpp" line="302"/>
        <source>&amp;Weiter &gt;&gt;</source>
        <translation>&amp;Next &gt;&gt;</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="186"/>
        <source>&lt;&lt; &amp;Zurück</source>
        <translation>&lt;&lt; &amp;Back</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="187"/>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="188"/>
        <location filename="../../database/wizard/TFormSetup.cpp" line="328"/>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="188"/>
        <location filename="../../database/wizard/TFormSetup.cpp" line="328"/>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="326"/>
        <source>Verbunden mit %1</source>
        <translation>Connected with %1</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="327"/>
        <source>Keine Verbindung zur Datenbank</source>
        <translation>Not connected to the database</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFormSetup.cpp" line="363"/>
        <source>Möchten Sie das unvollständige Setup wirklich abbrechen?</source>
        <translation>Do you really want to cancel this setup?</translation>
    </message>
</context>
<context>
    <name>TFrameArticles</name>
    <message>
        <location filename="../../efforts/views/TFrameArticles.cpp" line="23"/>
        <source>Artikelnummer</source>
        <translation>Article number</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameArticles.cpp" line="24"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameArticles.cpp" line="25"/>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameArticles.cpp" line="26"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameArticles.cpp" line="27"/>
        <source>Netto/Brutto</source>
        <translation>Net/Gross</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameArticles.cpp" line="28"/>
        <source>Steuersatz</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameArticles.cpp" line="29"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameArticles.cpp" line="83"/>
        <source>Artikel</source>
        <translation>Articles</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameArticles.cpp" line="88"/>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>TFrameCustomers</name>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="50"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="142"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="51"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="142"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="52"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="142"/>
        <source>Adresszusatz</source>
        <translation>Address supplement</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="53"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="142"/>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="54"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="142"/>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="55"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="142"/>
        <source>Ort</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="56"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="143"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="57"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="143"/>
        <source>UID</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="58"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="143"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="59"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="143"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="60"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="143"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="61"/>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="143"/>
        <source>Erstellungsdatum</source>
        <translation>Date created</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="141"/>
        <source>Kunden</source>
        <translation>Customers</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="145"/>
        <source>Suchen</source>
        <translation>Search</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="146"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="147"/>
        <source>Suche ein- oder ausschalten</source>
        <translation>Switch the search on or off</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="148"/>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="195"/>
        <source>Es konnte kein Kunde nach dem Suchkriterium &apos;%1&apos; gefunden werden. Wollen Sie einen solchen erstellen?</source>
        <translation>No customer found by your criterion &apos;%1&apos;. Do you want to create such one?</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="214"/>
        <source>Insgesamt %1 %2 vorhanden</source>
        <translation>%1 %2 in total</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="214"/>
        <source>Leistungen</source>
        <translation>Efforts</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameCustomers.cpp" line="214"/>
        <source>Rechnungen</source>
        <translation>Invoices</translation>
    </message>
</context>
<context>
    <name>TFrameEfforts</name>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="52"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="55"/>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="56"/>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="57"/>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="58"/>
        <source>Netto gesamt</source>
        <translation>Net total</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="59"/>
        <source>Brutto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="60"/>
        <source>Brutto gesamt</source>
        <translation>Gross total</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="61"/>
        <source>USt.</source>
        <translation>VAT</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="64"/>
        <source>Steuersatz</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="65"/>
        <source>Erstellungsdatum</source>
        <translation>Date created</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="66"/>
        <source>Verrechnungsdatum</source>
        <translation>Billing date</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="67"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="68"/>
        <source>UID</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="69"/>
        <source>Rechnungsdatum</source>
        <translation>Invoice date</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="70"/>
        <source>Rechnungsnummer</source>
        <translation>Invoice number</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="71"/>
        <source>Rechnungsbezeichnung</source>
        <translation>Invoice name</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="355"/>
        <source>Leistungen</source>
        <translation>Efforts</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="361"/>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="363"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="364"/>
        <source>Leistung aus Artikel</source>
        <translation>Effort from article</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="365"/>
        <source>Eine neue Leistung aus einem Artikel des Katalogs</source>
        <translation>A new effort from an article of the catalogue</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="366"/>
        <source>Leistung aus Vorlage</source>
        <translation>Effort from template</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="368"/>
        <source>Eine neue Leistung aus einer Leistungsvorlage (Vorlagen lassen sich auch auf die Liste ziehen)</source>
        <translation>A new effort from an effort template (templates can also be dragged onto the list)</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="369"/>
        <source>Beginn der Zeitspanne</source>
        <translation>Start of the period</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforts.cpp" line="370"/>
        <source>Ende der Zeitspanne</source>
        <translation>End of the period</translation>
    </message>
</context>
<context>
    <name>TFrameEfforttemplates</name>
    <message>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="34"/>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="80"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="35"/>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="80"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="36"/>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="80"/>
        <source>Netto/Brutto</source>
        <translation>Net/Gross</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="37"/>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="80"/>
        <source>Menge</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="38"/>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="80"/>
        <source>Steuer</source>
        <translation>Tax</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="39"/>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="80"/>
        <source>Satz</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="79"/>
        <source>Leistungsvorlagen</source>
        <translation>Effort templates</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="81"/>
        <source>Filtern</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="82"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../../efforts/views/TFrameEfforttemplates.cpp" line="83"/>
        <source>Filter ein- oder ausschalten</source>
        <translation>Switch the filter on or off</translation>
    </message>
</context>
<context>
    <name>TFrameInvoicePrintout</name>
    <message>
        <location filename="../../output/views/TFrameInvoicePrintout.cpp" line="110"/>
        <source>Die Rechnung ist ausgestellt: ihre Texte bleiben, wie sie ausgestellt wurde.</source>
        <translation>The invoice has been issued: its texts stay as they were when it was issued.</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameInvoicePrintout.cpp" line="129"/>
        <source>Fehler in der Nachbearbeitung des Rechnungsformulars: %1</source>
        <translation>Error while preparing the invoice form: %1</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameInvoicePrintout.cpp" line="146"/>
        <source>Die Rechnung hat noch keine Rechnungsnummer. Möchten Sie den Druck des Entwurfs fortfahren?</source>
        <translation>The invoice has no invoice number yet. Do you want to continue printing the draft?</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameInvoicePrintout.cpp" line="163"/>
        <source>Als PDF exportieren</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameInvoicePrintout.cpp" line="164"/>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameInvoicePrintout.cpp" line="193"/>
        <source>Kopfzeile</source>
        <translation>Header</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameInvoicePrintout.cpp" line="194"/>
        <source>Fußzeile</source>
        <translation>Footer</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameInvoicePrintout.cpp" line="195"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameInvoicePrintout.cpp" line="196"/>
        <source>&amp;Drucken</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameInvoicePrintout.cpp" line="197"/>
        <source>&amp;Als PDF exportieren</source>
        <translation>E&amp;xport as PDF</translation>
    </message>
</context>
<context>
    <name>TFrameInvoices</name>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="37"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="38"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="39"/>
        <source>Rechnungsdatum</source>
        <translation>Invoice date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="40"/>
        <source>Rechnungsnummer</source>
        <translation>Invoice number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="41"/>
        <source>Storno von</source>
        <translation>Cancels</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="42"/>
        <source>Anz. Leistungen</source>
        <translation>No. of efforts</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="43"/>
        <source>Nettosumme</source>
        <translation>Net total</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="45"/>
        <source>Bruttosumme</source>
        <translation>Gross total</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="46"/>
        <source>Offen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="47"/>
        <source>Währung</source>
        <translation>Currency</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="48"/>
        <source>Erstellungsdatum</source>
        <translation>Date created</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="49"/>
        <source>Druckdatum</source>
        <translation>Print date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="50"/>
        <source>Zahlungseingang</source>
        <translation>Payment received</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="51"/>
        <source>Zahlungsziel</source>
        <translation>Payment term</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="52"/>
        <source>Steuerfrei</source>
        <translation>Tax-free</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="53"/>
        <source>Kostenstelle</source>
        <translation>Cost centre</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="193"/>
        <source>Wollen Sie die markierten Rechnungen wirklich löschen?</source>
        <translation>Do you really want to delete the selected invoices?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="229"/>
        <source>Rechnungen</source>
        <translation>Invoices</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="234"/>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="235"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="236"/>
        <source>Beginn der Zeitspanne</source>
        <translation>Start of the period</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="237"/>
        <source>Ende der Zeitspanne</source>
        <translation>End of the period</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameInvoices.cpp" line="238"/>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>TFrameJournals</name>
    <message>
        <location filename="../../journal/views/TFrameJournals.cpp" line="31"/>
        <location filename="../../journal/views/TFrameJournals.cpp" line="66"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameJournals.cpp" line="32"/>
        <location filename="../../journal/views/TFrameJournals.cpp" line="66"/>
        <source>Ereignis</source>
        <translation>Event</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameJournals.cpp" line="33"/>
        <location filename="../../journal/views/TFrameJournals.cpp" line="66"/>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameJournals.cpp" line="34"/>
        <location filename="../../journal/views/TFrameJournals.cpp" line="66"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameJournals.cpp" line="35"/>
        <location filename="../../journal/views/TFrameJournals.cpp" line="67"/>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameJournals.cpp" line="36"/>
        <location filename="../../journal/views/TFrameJournals.cpp" line="67"/>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameJournals.cpp" line="65"/>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>TFrameOffers</name>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="138"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="141"/>
        <source>(Entwurf)</source>
        <translation>(draft)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="150"/>
        <source>Entwurf</source>
        <translation>Draft</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="171"/>
        <source>Angebote: %1 · offen (netto): %2 · angenommen (netto): %3</source>
        <translation>Quotations: %1 · open (net): %2 · accepted (net): %3</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="197"/>
        <source>Das Angebot wurde mit der Nummer %1 ausgestellt.</source>
        <translation>The quotation was issued with the number %1.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="204"/>
        <source>Angebot %1 annehmen und in einen Rechnungsentwurf übernehmen?</source>
        <translation>Accept quotation %1 and turn it into an invoice draft?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="222"/>
        <source>Angebot %1 als abgelehnt vermerken?</source>
        <translation>Mark quotation %1 as declined?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="234"/>
        <source>Den Angebotsentwurf „%1“ löschen?</source>
        <translation>Delete the draft quotation “%1”?</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="243"/>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="261"/>
        <source>Status</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="248"/>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="254"/>
        <source>&amp;Neues Angebot</source>
        <translation>&amp;New quotation</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="255"/>
        <source>Ö&amp;ffnen</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="256"/>
        <source>&amp;Ausstellen</source>
        <translation>&amp;Issue</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="257"/>
        <source>In &amp;Rechnung übernehmen</source>
        <translation>Turn into &amp;invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="258"/>
        <source>A&amp;blehnen</source>
        <translation>&amp;Decline</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="259"/>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="260"/>
        <source>Angebotsnummer</source>
        <translation>Quotation number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="260"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="260"/>
        <source>Gültig bis</source>
        <translation>Valid until</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="260"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="261"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="261"/>
        <source>Netto</source>
        <translation>Net</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="261"/>
        <source>Brutto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFormOffers.cpp" line="261"/>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
</context>
<context>
    <name>TFrameOpenItems</name>
    <message>
        <location filename="../../invoicing/views/TFrameOpenItems.cpp" line="89"/>
        <source>Offen: %1 (%2) · überfällig: %3 (%4)</source>
        <translation>Open: %1 (%2) · overdue: %3 (%4)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameOpenItems.cpp" line="95"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameOpenItems.cpp" line="95"/>
        <source>Nummer</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameOpenItems.cpp" line="95"/>
        <source>Offen</source>
        <translation>Open</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameOpenItems.cpp" line="95"/>
        <source>Tage</source>
        <translation>Days</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameOpenItems.cpp" line="96"/>
        <source>Tage überfällig</source>
        <translation>Days overdue</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameOpenItems.cpp" line="97"/>
        <source>Alle offenen Posten …</source>
        <translation>All open items …</translation>
    </message>
</context>
<context>
    <name>TFramePanelDatabase</name>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="214"/>
        <source>Datenbank</source>
        <translation>Database</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="215"/>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="216"/>
        <source>Eine andere Datenbankdatei wählen</source>
        <translation>Choose another database file</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="217"/>
        <source>Im Explorer öffnen</source>
        <translation>Open in file manager</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="218"/>
        <source>Hostname:</source>
        <translation>Host name:</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="219"/>
        <source>Benutzername:</source>
        <translation>Username:</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="220"/>
        <source>Kennwort:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="221"/>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="222"/>
        <source>Eine Verbindung zur Datenbank herstellen oder eine bestehende Verbindung trennen</source>
        <translation>Connect to the database or close the existing connection</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="223"/>
        <source>&amp;Sichern</source>
        <translation>&amp;Back up</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="224"/>
        <source>Eine Kopie der Datenbank im Datenbankordner anlegen</source>
        <translation>Make a copy of the database in the database folder</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="226"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="227"/>
        <source>Versionsinformationen</source>
        <translation>Version information</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="228"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="229"/>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="230"/>
        <source>Daten zurücksetzen</source>
        <translation>Reset data</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="231"/>
        <source>Leistungsvorlagen löschen</source>
        <translation>Delete effort templates</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="232"/>
        <source>Leistungen löschen</source>
        <translation>Delete efforts</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="233"/>
        <source>Rechnungen löschen</source>
        <translation>Delete invoices</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="234"/>
        <source>Kunden löschen</source>
        <translation>Delete customers</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="235"/>
        <source>Löschvorgang ausführen</source>
        <translation>Run deletion</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="237"/>
        <source>Neue Datenbank erstellen</source>
        <translation>Create new database</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="238"/>
        <source>Erstellen</source>
        <translation>Create</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="250"/>
        <source>Datenbank wählen</source>
        <translation>Choose database</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="251"/>
        <source>SQLite DB (*.db3)</source>
        <translation>SQLite DB (*.db3)</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="266"/>
        <source>Der Ordner %1 kann nicht geöffnet werden.</source>
        <translation>The folder %1 cannot be opened.</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="291"/>
        <source>Trennen</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="291"/>
        <source>Verbinden</source>
        <translation>Connect</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="300"/>
        <source>(keine Verbindung)</source>
        <translation>(not connected)</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="306"/>
        <source>Letzte Sicherung: %1</source>
        <translation>Last backup: %1</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="316"/>
        <source>Nur ein angemeldeter Administrator kann Daten zurücksetzen.</source>
        <translation>Only a logged-in administrator can reset data.</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="340"/>
        <source>Nur ein angemeldeter Administrator darf Daten zurücksetzen. Es wurde nichts gelöscht.</source>
        <translation>Only a logged-in administrator may reset data. Nothing was deleted.</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="346"/>
        <source>Möchten Sie die Daten wirklich alle zurücksetzen? Es werden alle ausgewählten Daten gelöscht!</source>
        <translation>Do you really want to delete all the selected record types?</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="351"/>
        <source>Es ist noch ein Bearbeitungsfenster geöffnet. Schließen Sie zuerst alle Fenster; es wurde nichts gelöscht.</source>
        <translation>An editing window is still open. Close all windows first; nothing was deleted.</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="356"/>
        <source>Vor dem Zurücksetzen konnte keine Sicherung der Datenbank erstellt werden. Möchten Sie die Daten trotzdem löschen?</source>
        <translation>No backup of the database could be made before the reset. Do you want to delete the data anyway?</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="363"/>
        <source>Die Datenbank wird gesichert …</source>
        <translation>Backing up the database …</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="363"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../database/views/TFramePanelDatabase.cpp" line="365"/>
        <source>Sichern</source>
        <translation>Back up</translation>
    </message>
</context>
<context>
    <name>TFramePanelTaxationtype</name>
    <message>
        <location filename="../../customers/views/TFramePanelTaxationtype.cpp" line="80"/>
        <source>Versteuerung nach Art eines Kleinunternehmens</source>
        <translation>Taxation as a small business</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFramePanelTaxationtype.cpp" line="81"/>
        <source>Hinweis auf Kleinunternehmerregelung auf der Rechnung anführen</source>
        <translation>Mention the small-business rules on the invoice</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFramePanelTaxationtype.cpp" line="82"/>
        <source>Hinweistext</source>
        <translation>Note text</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFramePanelTaxationtype.cpp" line="83"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
</context>
<context>
    <name>TFrameSettingAccount</name>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="109"/>
        <source>Bank, Bezeichnung</source>
        <translation>Bank, name</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="110"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="125"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="111"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="124"/>
        <source>BIC</source>
        <translation>BIC</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="112"/>
        <source>Kontoinhaber, Firma</source>
        <translation>Account holder, company</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="114"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="126"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="116"/>
        <source>Standardkonto</source>
        <translation>Default account</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="123"/>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="127"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="128"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
</context>
<context>
    <name>TFrameSettingAccounting</name>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="20"/>
        <source>DATEV-Beraternummer</source>
        <translation>DATEV consultant number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="21"/>
        <source>DATEV-Mandantennummer</source>
        <translation>DATEV client number</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="22"/>
        <source>Kontenrahmen</source>
        <translation>Chart of accounts</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="23"/>
        <source>Beginn des Wirtschaftsjahres (MMTT)</source>
        <translation>Start of the fiscal year (MMDD)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="24"/>
        <source>Sachkontenlänge</source>
        <translation>Length of general ledger accounts</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="25"/>
        <source>Sammel-Debitorenkonto</source>
        <translation>Collective debtor account</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="26"/>
        <source>Umsatzsteuer nach</source>
        <translation>VAT on</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="100"/>
        <source>Die Einstellungen wurden nicht gespeichert.
%1</source>
        <translation>The settings were not saved.
%1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="109"/>
        <source>vereinbarten Entgelten (Soll, nach Rechnungsdatum)</source>
        <translation>agreed amounts (accrual, by invoice date)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="110"/>
        <source>vereinnahmten Entgelten (Ist, nach Zahlungseingang)</source>
        <translation>received amounts (cash, by payment)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="111"/>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="112"/>
        <source>Vom Steuerberater: 1001 bis 9999999</source>
        <translation>From the tax adviser: 1001 to 9999999</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="113"/>
        <source>Vom Steuerberater: 1 bis 99999</source>
        <translation>From the tax adviser: 1 to 99999</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingAccounting.cpp" line="114"/>
        <source>Für Kunden ohne eigenes Debitorenkonto (Kundennummer mit einer Stelle mehr als die Sachkonten, 1 bis 6 vorne)</source>
        <translation>For customers without a debtor account of their own (a customer number one digit longer than the general ledger accounts, starting with 1 to 6)</translation>
    </message>
</context>
<context>
    <name>TFrameSettingAdministratorsOnly</name>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="111"/>
        <source>Die Benutzerverwaltung steht nur Administratoren zur Verfügung. Melden Sie sich als Administrator an, um Benutzer anzulegen, zu ändern oder zu löschen.</source>
        <translation>User administration is available to administrators only. Log in as an administrator to add, change or delete users.</translation>
    </message>
</context>
<context>
    <name>TFrameSettingApplication</name>
    <message>
        <location filename="../../users/views/TFrameSettingApplication.cpp" line="62"/>
        <source>Automatische Anmeldung</source>
        <translation>Auto-login</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingApplication.cpp" line="63"/>
        <source>Automatische Anmeldung aktiv</source>
        <translation>Auto-login active</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingApplication.cpp" line="64"/>
        <source>Benutzername</source>
        <translation>Username</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingApplication.cpp" line="65"/>
        <source>Kennwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingApplication.cpp" line="66"/>
        <source>Das Kennwort wird nicht gespeichert. Beim Speichern wird es geprüft; danach merkt sich das Programm nur einen Anmeldeschlüssel, der mit dem Abmelden oder einer Änderung des Kennworts verfällt.</source>
        <translation>The password is not stored. It is checked when saving; after that the program keeps only a login key, which expires when you log out or the password is changed.</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingApplication.cpp" line="69"/>
        <location filename="../../users/views/TFrameSettingApplication.cpp" line="82"/>
        <source>unverändert</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingApplication.cpp" line="99"/>
        <source>Geben Sie den Benutzernamen für die automatische Anmeldung ein; es wurde nichts gespeichert.</source>
        <translation>Enter the username for the auto-login; nothing was saved.</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingApplication.cpp" line="105"/>
        <source>Geben Sie das Kennwort von &apos;%1&apos; ein, um die automatische Anmeldung einzuschalten; es wurde nichts gespeichert.</source>
        <translation>Enter the password of &apos;%1&apos; to switch the auto-login on; nothing was saved.</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingApplication.cpp" line="111"/>
        <source>Benutzername oder Kennwort falsch; die automatische Anmeldung wurde nicht geändert.</source>
        <translation>Username or password incorrect; the auto-login was not changed.</translation>
    </message>
</context>
<context>
    <name>TFrameSettingAuthentication</name>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="43"/>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="74"/>
        <source>Benutzername</source>
        <translation>Username</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="48"/>
        <source>Kennwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="59"/>
        <source>Rolle, Funktion</source>
        <translation>Role, function</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="61"/>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="75"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="62"/>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="76"/>
        <source>Vorname</source>
        <translation>First name</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="63"/>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="77"/>
        <source>Zuname</source>
        <translation>Surname</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="64"/>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="78"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="71"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="79"/>
        <source>Rolle</source>
        <translation>Role</translation>
    </message>
    <message>
        <location filename="../../users/views/TFrameSettingAuthentication.cpp" line="104"/>
        <source>unverändert</source>
        <translation>unchanged</translation>
    </message>
</context>
<context>
    <name>TFrameSettingCompany</name>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="62"/>
        <source>Firmendaten</source>
        <translation>Company data</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="63"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="98"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="64"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="96"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="65"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="97"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="66"/>
        <source>Anrede</source>
        <translation>Salutation</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="67"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="99"/>
        <source>UID</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="68"/>
        <source>Die Umsatzsteuer-Identifikationsnummer (UID) Ihrer Firma, z. B. ATU12345678 oder DE123456789; Kleinunternehmer ohne UID geben die Steuernummer an.</source>
        <translation>Your company&apos;s VAT identification number, such as ATU12345678 or DE123456789; a small business without one enters its tax number.</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="70"/>
        <source>Steuer Nr.</source>
        <translation>Tax no.</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="71"/>
        <source>In manchen Ländern ist es erforderlich auch dann eine Steuernummer anzugeben, wenn das Unternehmen über keine UID verfügt. Sollte das Unternehmen über eine UID verfügen, muss hier nichts angegeben werden.</source>
        <translation>Some countries require a tax number when the company has no VAT number. A company with a VAT number need not enter anything here.</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="74"/>
        <source>Anschrift</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="75"/>
        <source>Adresszusatz</source>
        <translation>Address supplement</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="76"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="100"/>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="77"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="101"/>
        <source>PLZ</source>
        <translation>ZIP code</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="78"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="102"/>
        <source>Ort</source>
        <translation>City</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="79"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="103"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="82"/>
        <source>Kontaktdaten</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="83"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="84"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="85"/>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="86"/>
        <source>Angaben gem. § 14 UGB</source>
        <translation>Particulars acc. to § 14 UGB</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="87"/>
        <source>Firma &amp;&amp; Rechtsform</source>
        <translation>Company &amp;&amp; legal form</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="88"/>
        <source>Sitz</source>
        <translation>Seat</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="89"/>
        <source>FB-Gericht</source>
        <translation>Register court</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="90"/>
        <source>FB-Nummer</source>
        <translation>Register number</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="91"/>
        <source>Hinweis: Diese Angaben sind nur bei Unternehmen, die im Firmenbuch eingetragen sind, erforderlich</source>
        <translation>Note: these particulars are only required for companies entered in the commercial register</translation>
    </message>
</context>
<context>
    <name>TFrameSettingCostcenter</name>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="47"/>
        <source>Firma</source>
        <translation>Company</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="52"/>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="104"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="57"/>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="105"/>
        <source>Muster</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="62"/>
        <source>Die nächste zu vergebende Rechnungsnummer lautet:</source>
        <translation>The next invoice number to be given is:</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="67"/>
        <source>Die Angebote zählen in einem eigenen Nummernkreis mit eigenem Zähler; die Platzhalter sind dieselben wie bei den Rechnungen, z. B. AN{year}-{counter.5}.</source>
        <translation>Quotations count in a number range with a counter of their own; the placeholders are those of the invoices, e.g. AN{year}-{counter.5}.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="69"/>
        <source>Muster der Angebotsnummern</source>
        <translation>Pattern of the quotation numbers</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="83"/>
        <source>Aktueller Rechnungszähler:</source>
        <translation>Current invoice counter:</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="87"/>
        <source>Nie</source>
        <translation>Never</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="87"/>
        <source>Jährlich</source>
        <translation>Yearly</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="87"/>
        <source>Monatlich</source>
        <translation>Monthly</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="87"/>
        <source>Täglich</source>
        <translation>Daily</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="88"/>
        <source>Rückstellungsintervall</source>
        <translation>Reset interval</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="96"/>
        <source>Anzahl verknüpfter Rechnungen:</source>
        <translation>Number of linked invoices:</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="97"/>
        <source>Kostenstelle ist Standardkostenstelle</source>
        <translation>Cost centre is the default cost centre</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingCostcenter.cpp" line="106"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>TFrameSettingCountry</name>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="167"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="168"/>
        <source>ISO2</source>
        <translation>ISO2</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="169"/>
        <source>ISO3</source>
        <translation>ISO3</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="170"/>
        <source>UN</source>
        <translation>UN</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="171"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="172"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="177"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="178"/>
        <source>ISO 2</source>
        <translation>ISO 2</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="179"/>
        <source>ISO 3</source>
        <translation>ISO 3</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="180"/>
        <source>KFZ / UN</source>
        <translation>Vehicle / UN</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="181"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>TFrameSettingCurrency</name>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="207"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="213"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="208"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="214"/>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="209"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="215"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="210"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="216"/>
        <source>Bruchwertbezeichnung</source>
        <translation>Fraction name</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="211"/>
        <source>Währung ist aktiviert und in den Listen sichtbar</source>
        <translation>The currency is active and shown in the lists</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="212"/>
        <source>Die Währung ist die Standardwährung</source>
        <translation>The currency is the default currency</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="217"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="218"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>TFrameSettingDunning</name>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="27"/>
        <source>1. Mahnstufe nach (Tagen nach Fälligkeit)</source>
        <translation>First reminder after (days past the due date)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="28"/>
        <source>Nächste Stufe nach (Tagen nach der letzten Mahnung)</source>
        <translation>Next level after (days after the last reminder)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="29"/>
        <source>Mahngebühr 1. Stufe</source>
        <translation>Fee of level 1</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="30"/>
        <source>Mahngebühr 2. Stufe</source>
        <translation>Fee of level 2</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="31"/>
        <source>Mahngebühr 3. Stufe</source>
        <translation>Fee of level 3</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="32"/>
        <source>Skonto für Rechnungen (%)</source>
        <translation>Early payment discount of invoices (%)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="33"/>
        <source>Skontofrist (Tage nach dem Rechnungsdatum)</source>
        <translation>Discount period (days after the invoice date)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="34"/>
        <source>Wiederkehrende Rechnungen beim Start</source>
        <translation>Recurring invoices at start-up</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="202"/>
        <source>Bitte geben Sie das Land (zwei Buchstaben, z. B. AT), den ersten Tag (JJJJ-MM-TT) und den Basiszinssatz in Prozent an.</source>
        <translation>Please give the country (two letters, such as AT), the first day (YYYY-MM-DD) and the base rate in percent.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="262"/>
        <source>nachfragen</source>
        <translation>ask</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="263"/>
        <source>automatisch erstellen</source>
        <translation>make automatically</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="264"/>
        <source>nicht prüfen</source>
        <translation>do not check</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="266"/>
        <source>Was nach der Anmeldung geschieht, wenn Rechnungen wiederkehrender Pläne fällig sind</source>
        <translation>What happens after the login when invoices of recurring plans are due</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="267"/>
        <source>Gesetzliche Verzugszinsen und Pauschale berechnen</source>
        <translation>Charge statutory default interest and the flat fee</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="268"/>
        <source>Deutschland: 5 Prozentpunkte über dem Basiszinssatz für Verbraucher, 9 für Unternehmen und 40 € Pauschale (§ 288 Abs. 1, 2, 5 BGB). Österreich: 9,2 Prozentpunkte über dem Basiszinssatz und 40 € (§ 456, § 458 UGB), 4 % für Verbraucher (§ 1000 ABGB).</source>
        <translation>Germany: 5 points over the base rate for consumers, 9 for businesses and a flat fee of 40 € (§ 288 (1), (2), (5) BGB). Austria: 9.2 points over the base rate and 40 € (§ 456, § 458 UGB), 4 % for consumers (§ 1000 ABGB).</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="271"/>
        <source>Basiszinssätze (gültig ab dem genannten Tag)</source>
        <translation>Base rates (valid from the day given)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="272"/>
        <source>Quellen: Deutsche Bundesbank (Basiszinssatz nach § 247 BGB) und Oesterreichische Nationalbank (Basiszinssatz). Prüfen Sie die Werte nach jeder Änderung.</source>
        <translation>Sources: Deutsche Bundesbank (base rate under § 247 BGB) and Oesterreichische Nationalbank (base rate). Check the values after every change.</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="274"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="274"/>
        <source>Gültig ab (JJJJ-MM-TT)</source>
        <translation>Valid from (YYYY-MM-DD)</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="274"/>
        <source>Basiszinssatz %</source>
        <translation>Base rate %</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="275"/>
        <source>Zinssatz hinzufügen</source>
        <translation>Add rate</translation>
    </message>
    <message>
        <location filename="../../invoicing/views/TFrameSettingDunning.cpp" line="276"/>
        <source>Zinssatz löschen</source>
        <translation>Delete rate</translation>
    </message>
</context>
<context>
    <name>TFrameSettingEffortstate</name>
    <message>
        <location filename="../../efforts/views/TFrameSettingEffortstate.cpp" line="12"/>
        <source>Leistungsstatus &apos;%1&apos;</source>
        <translation>Effort state &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TFrameSettingInvoiceLayout</name>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="87"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="116"/>
        <source>Die Änderungen am Rechnungslayout wurden noch nicht gespeichert. Möchten Sie sie jetzt speichern?</source>
        <translation>The changes to the invoice layout have not been saved yet. Do you want to save them now?</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="170"/>
        <source>Allgemein</source>
        <translation>General</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="171"/>
        <source>Zahlungsziel</source>
        <translation>Payment term</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="172"/>
        <source>Zahlungsziel anzeigen</source>
        <translation>Show payment term</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="177"/>
        <source>Tage Standardzahlungsziel</source>
        <translation>Days of default payment term</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="188"/>
        <source>Anzeige der Einzelpositionen als</source>
        <translation>Show line items as</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="191"/>
        <source>Nettobetrag</source>
        <translation>Net amount</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="191"/>
        <source>Bruttobetrag</source>
        <translation>Gross amount</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="199"/>
        <source>Codes</source>
        <translation>Codes</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="200"/>
        <source>Rechnungsnummer als Barcode drucken</source>
        <translation>Print invoice number as barcode</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="201"/>
        <source>Zahlungs-QR-Code (GiroCode) auf Rechnung und Mahnungen drucken</source>
        <translation>Print payment QR code (GiroCode) on invoices and reminders</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="213"/>
        <source>Hinweistexte</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="214"/>
        <source>Hinweis bei beglichener Rechnung</source>
        <translation>Note on a settled invoice</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="215"/>
        <source>Hinweis bei steuerfreier innergemeinschaftlicher Lieferung</source>
        <translation>Note on a tax-free intra-community delivery</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="252"/>
        <source>Anschrift</source>
        <translation>Address</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="252"/>
        <source>Firmenanschrift drucken</source>
        <translation>Print company address</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="250"/>
        <source>...im Rechnungskopf rechtsbündig</source>
        <translation>...in the invoice header, right-aligned</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="254"/>
        <source>...im Rechnungskopf linksbündig</source>
        <translation>...in the invoice header, left-aligned</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="260"/>
        <source>Wird gespeichert, vom Rechnungslayout derzeit aber nicht verwendet.</source>
        <translation>Is stored, but not used by the invoice layout at present.</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="255"/>
        <source>...im Adressfenster als Miniatur</source>
        <translation>...in the address window, small</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="249"/>
        <source>...in der Fußzeile</source>
        <translation>...in the footer</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="262"/>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="264"/>
        <source>Bankverbindung</source>
        <translation>Bank details</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="262"/>
        <source>Bankverbindung drucken</source>
        <translation>Print bank details</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="241"/>
        <source>Angezeigte Felder</source>
        <translation>Fields shown</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="203"/>
        <source>E-Rechnung</source>
        <translation>E-invoice</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="204"/>
        <source>ZUGFeRD-PDF: exportierte Rechnungen tragen die E-Rechnung (Factur-X)</source>
        <translation>ZUGFeRD PDF: exported invoices carry the e-invoice (Factur-X)</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="206"/>
        <source>Das PDF wird als PDF/A-3 mit der eingebetteten Datei factur-x.xml geschrieben. Fehlt der Rechnung etwas, das eine E-Rechnung verlangt, wird kein PDF geschrieben.</source>
        <translation>The PDF is written as PDF/A-3 with the embedded file factur-x.xml. If the invoice lacks something an e-invoice requires, no PDF is written.</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="220"/>
        <source>Hinweis bei Reverse Charge (Steuerschuld beim Leistungsempfänger)</source>
        <translation>Note for the reverse charge (tax owed by the recipient)</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="221"/>
        <source>Hinweis bei steuerfreier Ausfuhr in ein Drittland</source>
        <translation>Note for a tax-free export outside the EU</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="222"/>
        <source>Hinweis bei einer im Inland nicht steuerbaren Leistung</source>
        <translation>Note for a supply not taxable in this country</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="227"/>
        <source>Leer: „%1“</source>
        <translation>Empty: “%1”</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="228"/>
        <source>Leer: in Österreich „%1“, in Deutschland „%2“</source>
        <translation>Empty: in Austria “%1”, in Germany “%2”</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="265"/>
        <source>Kontoinhaber</source>
        <translation>Account holder</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="266"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="267"/>
        <source>BIC</source>
        <translation>BIC</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="268"/>
        <source>Vorschau (Speichern erforderlich)</source>
        <translation>Preview (save required)</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="272"/>
        <source>Es ist noch keine aktive Bankverbindung angelegt.</source>
        <translation>No active bank account has been entered yet.</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="277"/>
        <source>Kontaktdaten</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="277"/>
        <source>Kontaktdaten drucken</source>
        <translation>Print contact details</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="280"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="281"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="282"/>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="284"/>
        <source>Firmenbuch</source>
        <translation>Company register</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="284"/>
        <source>Firmenbuchdaten drucken</source>
        <translation>Print company register details</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="286"/>
        <source>Firma / Rechtsform</source>
        <translation>Company / legal form</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="287"/>
        <source>Firmensitz</source>
        <translation>Principal office</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="288"/>
        <source>Firmenbuchgericht</source>
        <translation>Register court</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="289"/>
        <source>Firmenbuchnummer</source>
        <translation>Register number</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="295"/>
        <source>Bilder</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="296"/>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="297"/>
        <source>Bild hinzufügen</source>
        <translation>Add picture</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="297"/>
        <source>Bild entfernen</source>
        <translation>Remove picture</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="298"/>
        <source>Hintergrundbild</source>
        <translation>Background picture</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="299"/>
        <source>Hintergrundbild öffnen</source>
        <translation>Open background picture</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="300"/>
        <source>Hintergrundbild entfernen</source>
        <translation>Remove background picture</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="325"/>
        <source>Größe automatisch anpassen</source>
        <translation>Fit size automatically</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="339"/>
        <source>Kein Bild</source>
        <translation>No picture</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="346"/>
        <source>Datei nicht lesbar</source>
        <translation>File cannot be read</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="356"/>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp *.gif);;Alle Dateien (*)</source>
        <translation>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="360"/>
        <source>Die Datei &quot;%1&quot; kann nicht als Bild gelesen werden.</source>
        <translation>The file &quot;%1&quot; cannot be read as a picture.</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingInvoiceLayout.cpp" line="374"/>
        <source>Textlabels</source>
        <translation>Text labels</translation>
    </message>
</context>
<context>
    <name>TFrameSettingInvoicestate</name>
    <message>
        <location filename="../../invoicing/views/TFrameSettingInvoicestate.cpp" line="12"/>
        <source>Rechnungsstatus &apos;%1&apos;</source>
        <translation>Invoice state &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>TFrameSettingJournaltype</name>
    <message>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="42"/>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="128"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="42"/>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="129"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="48"/>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="130"/>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="48"/>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="71"/>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="131"/>
        <source>Journaltext</source>
        <translation>Journal text</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="56"/>
        <source>Gruppierung</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../../journal/views/TFrameSettingJournaltype.cpp" line="66"/>
        <source>Farbe und Symbol</source>
        <translation>Colour and icon</translation>
    </message>
</context>
<context>
    <name>TFrameSettingLanguage</name>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="237"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="238"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="239"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
</context>
<context>
    <name>TFrameSettingMail</name>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="23"/>
        <source>Mailserver (SMTP)</source>
        <translation>Mail server (SMTP)</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="24"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="25"/>
        <source>Verschlüsselung</source>
        <translation>Encryption</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="26"/>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="27"/>
        <source>Kennwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="28"/>
        <source>Absenderadresse</source>
        <translation>Sender address</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="29"/>
        <source>Zusätzliche CA-Datei</source>
        <translation>Additional CA file</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="30"/>
        <source>Dokument</source>
        <translation>Document</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="31"/>
        <source>Betreff</source>
        <translation>Subject</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="32"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="151"/>
        <source>Die Test-E-Mail an %1 wurde gesendet.</source>
        <translation>The test e-mail to %1 was sent.</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="203"/>
        <source>(im Schlüsselbund gespeichert)</source>
        <translation>(stored in the keyring)</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="206"/>
        <source>Das Kennwort wird im Schlüsselbund des Desktops gespeichert, nie in den Einstellungen.</source>
        <translation>The password is stored in the desktop&apos;s keyring, never in the settings.</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="207"/>
        <source>Das Kennwort wird daher bei jedem Versand abgefragt.</source>
        <translation>So the password is asked for at each send.</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="232"/>
        <source>BRIVANO: Test-E-Mail</source>
        <translation>BRIVANO: test e-mail</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="233"/>
        <source>Diese E-Mail bestätigt die Einstellungen des Mailservers %1:%2.</source>
        <translation>This e-mail confirms the settings of the mail server %1:%2.</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="239"/>
        <source>Die Test-E-Mail wird gesendet …</source>
        <translation>Sending the test e-mail …</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="244"/>
        <source>CA-Datei des Mailservers</source>
        <translation>The mail server&apos;s CA file</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="245"/>
        <source>Zertifikate (*.pem *.crt *.cer);;Alle Dateien (*)</source>
        <translation>Certificates (*.pem *.crt *.cer);;All files (*)</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="263"/>
        <source>STARTTLS (meist Port 587)</source>
        <translation>STARTTLS (usually port 587)</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="264"/>
        <source>TLS (meist Port 465)</source>
        <translation>TLS (usually port 465)</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="265"/>
        <source>Keine (nur im eigenen Netz)</source>
        <translation>None (only within your own network)</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="266"/>
        <source>Im Schlüsselbund speichern</source>
        <translation>Store in the keyring</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="267"/>
        <source>Nur für einen Server mit eigenem Zertifikat: die Datei seiner Zertifizierungsstelle (PEM). Sie gilt zusätzlich zu den Zertifizierungsstellen des Systems; geprüft wird das Zertifikat immer.</source>
        <translation>Only for a server with a certificate of its own: the file of its certificate authority (PEM). It counts in addition to the system&apos;s certificate authorities; the certificate is always checked.</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="270"/>
        <source>CA-Datei wählen</source>
        <translation>Choose CA file</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="271"/>
        <source>Test-E-Mail senden</source>
        <translation>Send test e-mail</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="272"/>
        <source>Sendet eine E-Mail ohne Anhang an die Absenderadresse</source>
        <translation>Sends an e-mail without attachment to the sender address</translation>
    </message>
    <message>
        <location filename="../../mail/views/TFrameSettingMail.cpp" line="273"/>
        <source>Vorlagen</source>
        <translation>Templates</translation>
    </message>
</context>
<context>
    <name>TFrameSettingMaster</name>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="17"/>
        <source>Darstellung auf der Rechnung</source>
        <translation>Shown on the invoice</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="22"/>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="56"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="26"/>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="57"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="26"/>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="58"/>
        <source>Titel</source>
        <translation>Title</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="33"/>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="59"/>
        <source>Kopfzeile</source>
        <translation>Header</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="33"/>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="60"/>
        <source>Fußzeile</source>
        <translation>Footer</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="41"/>
        <source>Zahlungsziel drucken</source>
        <translation>Print the payment term</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="42"/>
        <source>Hinweis auf steuerfreie innergemeinschaftliche Lieferung drucken</source>
        <translation>Print the note on tax-free intra-community delivery</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="43"/>
        <source>Hinweis auf Kleinunternehmerregelung drucken</source>
        <translation>Print the note on the small-business rule</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="44"/>
        <source>Rechnungsdatum drucken</source>
        <translation>Print the invoice date</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="45"/>
        <source>Leistungszeitraum drucken</source>
        <translation>Print the delivery period</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="46"/>
        <source>Hinweis auf Storno drucken</source>
        <translation>Print the cancellation note</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="61"/>
        <source>Zahlungsziel</source>
        <translation>Payment term</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="62"/>
        <source>Innergemeinschaftliche steuerfreie Lieferung</source>
        <translation>Tax-free intra-community delivery</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="63"/>
        <source>Kleinunternehmerregelung</source>
        <translation>Small-business rule</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="64"/>
        <source>Rechnungsdatum</source>
        <translation>Invoice date</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="65"/>
        <source>Leistungsdatum</source>
        <translation>Delivery date</translation>
    </message>
    <message>
        <location filename="../../output/views/TFrameSettingMaster.cpp" line="66"/>
        <source>Storno, Gutschrift</source>
        <translation>Cancellation, credit note</translation>
    </message>
</context>
<context>
    <name>TFrameSettingNotAvailable</name>
    <message>
        <location filename="../../gui/TFrameTemplateSetting.cpp" line="224"/>
        <source>Diese Seite ist noch nicht verfügbar; sie kommt mit einer späteren Version.</source>
        <translation>This page is not available yet; it comes with a later version.</translation>
    </message>
</context>
<context>
    <name>TFrameSettingStatelist</name>
    <message>
        <location filename="../../data/grid/TFrameSettingStatelist.cpp" line="27"/>
        <location filename="../../data/grid/TFrameSettingStatelist.cpp" line="144"/>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../../data/grid/TFrameSettingStatelist.cpp" line="27"/>
        <location filename="../../data/grid/TFrameSettingStatelist.cpp" line="145"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../data/grid/TFrameSettingStatelist.cpp" line="37"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../data/grid/TFrameSettingStatelist.cpp" line="51"/>
        <source>Farbe und Symbol</source>
        <translation>Colour and icon</translation>
    </message>
</context>
<context>
    <name>TFrameSettingTaxrates</name>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="138"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="152"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="143"/>
        <source>Steuersatz in %</source>
        <translation>Tax rate in %</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="148"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="155"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="150"/>
        <source>Steuersatz als Standard verwenden</source>
        <translation>Use the tax rate as default</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="151"/>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="153"/>
        <source>Satz</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="154"/>
        <source>Std.</source>
        <translation>Def.</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="156"/>
        <source>Häufigkeit</source>
        <translation>Frequency</translation>
    </message>
</context>
<context>
    <name>TFrameSettingUnits</name>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="187"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="196"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="188"/>
        <source>Abkürzung (wie gedruckt)</source>
        <translation>Abbreviation (as printed)</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="189"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="198"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="190"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="199"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="191"/>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="200"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="197"/>
        <source>Abkürzung</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <location filename="../../customers/views/TFrameSettingReferenceData.cpp" line="201"/>
        <source>Leistungen</source>
        <translation>Efforts</translation>
    </message>
</context>
<context>
    <name>TFrameSettingUpdate</name>
    <message>
        <location filename="../../update/views/TFrameSettingUpdate.cpp" line="84"/>
        <source>Es wurde keine neuere Version gefunden</source>
        <translation>No newer version was found</translation>
    </message>
    <message>
        <location filename="../../update/views/TFrameSettingUpdate.cpp" line="90"/>
        <source>Update URL</source>
        <translation>Update URL</translation>
    </message>
    <message>
        <location filename="../../update/views/TFrameSettingUpdate.cpp" line="91"/>
        <source>Beim Programmstart nach Updates suchen</source>
        <translation>Check for updates at program start</translation>
    </message>
    <message>
        <location filename="../../update/views/TFrameSettingUpdate.cpp" line="92"/>
        <source>Jetzt nach Updates suchen...</source>
        <translation>Check for updates now...</translation>
    </message>
</context>
<context>
    <name>TFrameSetupAccount</name>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="560"/>
        <source>Das Konto ist folgender Firma zugeordnet</source>
        <translation>The account belongs to this company</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="561"/>
        <source>Bank, Bezeichnung</source>
        <translation>Bank, name</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="562"/>
        <source>IBAN</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="563"/>
        <source>BIC</source>
        <translation>BIC</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="578"/>
        <source>Dateneingabe überspringen und später nachholen</source>
        <translation>Skip the data entry and complete it later</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="588"/>
        <source>Die hier angeführte Kontoinformation wird auf der Rechnung als Ihr Unternehmenskonto ausgewiesen. Sie können später noch weitere Konten hinzufügen.</source>
        <translation>The account given here is shown on the invoice as your company&apos;s account. You can add further accounts later.</translation>
    </message>
</context>
<context>
    <name>TFrameSetupAuthentication</name>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="204"/>
        <source>Programmstart</source>
        <translation>Program start</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="207"/>
        <source>Automatische Anmeldung aktivieren</source>
        <translation>Enable automatic login</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="212"/>
        <source>Anmeldedaten</source>
        <translation>Login details</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="225"/>
        <source>Benutzername</source>
        <translation>Username</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="226"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="227"/>
        <source>Kennwort</source>
        <translation>Password</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="228"/>
        <source>Kennwort wiederholen</source>
        <translation>Repeat password</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="229"/>
        <source>Kennwort anzeigen</source>
        <translation>Show password</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="253"/>
        <source>Legen Sie hier den ersten Administrator an. Mit ihm melden Sie sich nach dem Setup an.</source>
        <translation>Create the first administrator here. You log in as this user after the setup.</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="254"/>
        <source>Wenn die automatische Anmeldung aktiviert ist, meldet BRIVANO Sie beim Programmstart ohne Nachfrage an.</source>
        <translation>With automatic login enabled, BRIVANO logs you in at program start without asking.</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="257"/>
        <source>Das gespeicherte Kennwort bleibt, solange Sie die Kennwortfelder leer lassen.</source>
        <translation>The stored password stays as long as you leave the password fields empty.</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="258"/>
        <source>Geben Sie das Kennwort dieses Administrators ein.</source>
        <translation>Enter the password of this administrator.</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="333"/>
        <source>Das Kennwort des Administrators %1 ist nicht richtig; es wurde nichts gespeichert.</source>
        <translation>The password of administrator %1 is not correct; nothing was saved.</translation>
    </message>
</context>
<context>
    <name>TFrameSetupCompany</name>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="390"/>
        <source>Stammdaten</source>
        <translation>Master data</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="415"/>
        <source>Firmenbezeichnung</source>
        <translation>Company name</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="416"/>
        <source>Straße</source>
        <translation>Street</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="417"/>
        <source>PLZ, Ort</source>
        <translation>Zip code, city</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="418"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="419"/>
        <source>UID</source>
        <translation>VAT ID</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="420"/>
        <source>Steuernummer</source>
        <translation>Tax number</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="421"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="422"/>
        <source>E-Mail</source>
        <translation>Email</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="441"/>
        <source>Angaben gem. § 14 UGB</source>
        <translation>Particulars acc. to § 14 UGB</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="447"/>
        <source>Firma / Rechtsform</source>
        <translation>Company / legal form</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="448"/>
        <source>Sitz</source>
        <translation>Seat</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="449"/>
        <source>FB-Gericht</source>
        <translation>Register court</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="450"/>
        <source>FB-Nummer</source>
        <translation>Register number</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="462"/>
        <source>Dateneingabe überspringen und später nachholen</source>
        <translation>Skip the data entry and complete it later</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="486"/>
        <source>Die hier angegebenen Unternehmensdaten scheinen auf der Rechnung als Rechnungsleger auf. Sie können später noch weitere Unternehmen hinzufügen.</source>
        <translation>The company details given here appear on the invoice as its issuer. You can add further companies later.</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="488"/>
        <source>Telefon und E-Mail-Adresse verlangt jede deutsche E-Rechnung (XRechnung) vom Rechnungsleger.</source>
        <translation>Every German e-invoice (XRechnung) asks the biller for a phone number and an e-mail address.</translation>
    </message>
</context>
<context>
    <name>TFrameSetupCountry</name>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="140"/>
        <source>Ländereinstellungen</source>
        <translation>Country settings</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="150"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="152"/>
        <source>Steuersätze</source>
        <translation>Tax rates</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="183"/>
        <source>Wählen Sie bitte das Land, dessen Steuersätze Sie importieren möchten.</source>
        <translation>Please choose the country whose tax rates you want to import.</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="184"/>
        <source>Die Steuersätze können jederzeit angepasst werden.</source>
        <translation>The tax rates can be changed at any time.</translation>
    </message>
</context>
<context>
    <name>TFrameSetupDatabase</name>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="127"/>
        <source>BRIVANO benötigt eine Datenbank. Sie können die mitgelieferte Datenbank verwenden (empfohlen) oder Sie können eine andere bestehende Datenbank wählen.</source>
        <translation>BRIVANO needs a database. You can use the database supplied (recommended) or choose another existing database.</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="129"/>
        <source>Im Normalfall müssen Sie hier keine Änderungen vornehmen und können einfach auf &quot;Weiter&quot; klicken.</source>
        <translation>Normally you need not change anything here and can simply click &quot;Next&quot;.</translation>
    </message>
</context>
<context>
    <name>TFrameSetupFinished</name>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="665"/>
        <source>Herzlichen Glückwunsch!</source>
        <translation>Congratulations!</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="668"/>
        <source>Sie haben die Installation erfolgreich abgeschlossen und können mit der Erzeugung von Rechnungen beginnen. </source>
        <translation>You have completed the installation and can start creating invoices. </translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="672"/>
        <source>Weitere Informationen finden Sie auf unserer Website %1.</source>
        <translation>You find further information on our web site %1.</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="675"/>
        <source>Herzlichst – Ihr BRIVANO-Team</source>
        <translation>Kind regards – your BRIVANO team</translation>
    </message>
</context>
<context>
    <name>TFrameSetupLanguage</name>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="101"/>
        <source>Wählen Sie bitte die Sprache, mit welcher Sie die Installation fortsetzen möchten.</source>
        <translation>Please choose the language in which you want to continue the installation.</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="102"/>
        <source>Die Systemsprache können Sie später immer noch umstellen.</source>
        <translation>You can still change the system language later.</translation>
    </message>
</context>
<context>
    <name>TFrameSetupTaxationtype</name>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="369"/>
        <source>Als Kleinunternehmer gelten Sie, wenn Sie eine bestimmte Umsatzhöhe nicht überschreiten. Als solcher verrechnen Sie keine Umsatzsteuer.</source>
        <translation>You count as a small business when your turnover stays below a certain amount. As such you charge no VAT.</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TFrameSetupPages.cpp" line="371"/>
        <source>Wenn Sie sich nicht sicher sind, dann können Sie diese Einstellung später noch ändern.</source>
        <translation>If you are not sure, you can change this setting later.</translation>
    </message>
</context>
<context>
    <name>TFrameTemplateSettingBase</name>
    <message>
        <location filename="../../gui/TFrameTemplateSetting.cpp" line="88"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../../gui/TFrameTemplateSetting.cpp" line="105"/>
        <source>&amp;Löschen</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <location filename="../../gui/TFrameTemplateSetting.cpp" line="106"/>
        <source>&amp;Hinzufügen</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <location filename="../../gui/TFrameTemplateSetting.cpp" line="107"/>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
</context>
<context>
    <name>TFrameTemplateSettingGridLocalizable</name>
    <message>
        <location filename="../../data/grid/TFrameTemplateSettingGrid.cpp" line="108"/>
        <source>Übersetzungen</source>
        <translation>Translations</translation>
    </message>
</context>
<context>
    <name>TInvoice</name>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="119"/>
        <source>Unbekannt</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="133"/>
        <source>%1 vom %2 an %3</source>
        <translation>%1 of %2 to %3</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="134"/>
        <source>Storno/Korrektur</source>
        <translation>Cancellation/Correction</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="134"/>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="134"/>
        <source>dd.MM.yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="267"/>
        <source>Die Rechnung hat keine gültige Kostenstelle; sie kann nicht abgeschlossen werden.</source>
        <translation>The invoice has no valid cost centre; it cannot be concluded.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="276"/>
        <source>Wenn Sie einmal eine Rechnungsnummer generiert haben, dann können Sie keine weiteren Leistungen mehr hinzufügen und auch sonst keine Änderungen mehr vornehmen. Möchten Sie wirklich jetzt schon eine Rechnungsnummer (%1) generieren?</source>
        <translation>Once an invoice number has been generated you can neither add further efforts nor make any other changes. Do you really want to generate the invoice number (%1) now?</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="289"/>
        <source>Die Rechnung ist bereits abgeschlossen: %1</source>
        <translation>The invoice has already been concluded: %1</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="303"/>
        <source>Die Rechnungsnummer konnte nicht vergeben werden, weil der Zähler der Kostenstelle &apos;%1&apos; nicht gespeichert werden konnte. Die Rechnung bleibt ein Entwurf.</source>
        <translation>The invoice number could not be assigned because the counter of the cost centre &apos;%1&apos; could not be saved. The invoice stays a draft.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="328"/>
        <source>Die Rechnung wurde mit der Rechnungsnummer &apos;%1&apos; ausgestattet.</source>
        <translation>The invoice was given the invoice number &apos;%1&apos;.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="433"/>
        <source>-- k.A. --</source>
        <translation>-- n/a --</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="434"/>
        <source>Soll die Rechnung (%1) einem anderen Kunden zugeordnet werden?%2Bisheriger Kunde: %3%4Künftiger Kunde: %5</source>
        <translation>Assign the invoice (%1) to another customer?%2Previous customer: %3%4Future customer: %5</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="460"/>
        <source>Wollen Sie die Rechnung %1 wirklich stornieren? Dadurch wird eine Stornorechnung mit einem Negativbetrag erzeugt</source>
        <translation>Do you really want to cancel the invoice %1? This creates a credit note with a negative amount</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoice.cpp" line="473"/>
        <source>Die Rechnung %1 ist bereits storniert.</source>
        <translation>The invoice %1 has already been cancelled.</translation>
    </message>
</context>
<context>
    <name>TInvoices</name>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="154"/>
        <source>Es konnte(n) %1 Rechnung(en) nicht verschoben werden: %2</source>
        <translation>%1 invoice(s) could not be moved: %2</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="189"/>
        <source>Wollen Sie die Rechnung &apos;%1&apos; wirklich löschen?</source>
        <translation>Do you really want to delete the invoice &apos;%1&apos;?</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="308"/>
        <source>Neue Rechnung hinzufügen</source>
        <translation>Add a new invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="309"/>
        <source>Markierte Rechnung löschen</source>
        <translation>Delete the selected invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="310"/>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="311"/>
        <source>&amp;Drucken...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="312"/>
        <source>&amp;Rechnungsnummer erzeugen</source>
        <translation>&amp;Generate invoice number</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="313"/>
        <source>Zahlungseingang setzen</source>
        <translation>Record payment</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="314"/>
        <source>&amp;Stornieren</source>
        <translation>&amp;Cancel invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="315"/>
        <source>Deaktivierte anzeigen</source>
        <translation>Show deactivated</translation>
    </message>
    <message>
        <location filename="../../invoicing/TInvoices.cpp" line="316"/>
        <source>&amp;Zeitspanne eingrenzen</source>
        <translation>&amp;Limit period</translation>
    </message>
</context>
<context>
    <name>TJournal</name>
    <message>
        <location filename="../../journal/TJournal.cpp" line="59"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../../journal/TJournal.cpp" line="60"/>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../../journal/TJournal.cpp" line="67"/>
        <source>Ereignis</source>
        <translation>Event</translation>
    </message>
    <message>
        <location filename="../../journal/TJournal.cpp" line="70"/>
        <source>Benutzer</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../../journal/TJournal.cpp" line="78"/>
        <source>Kunde</source>
        <translation>Customer</translation>
    </message>
    <message>
        <location filename="../../journal/TJournal.cpp" line="81"/>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location filename="../../journal/TJournal.cpp" line="151"/>
        <source>Die Journalart &apos;%1/%2&apos; ist nicht bekannt; der Eintrag wurde nicht geschrieben.</source>
        <translation>The journal kind &apos;%1/%2&apos; is not known; the entry was not written.</translation>
    </message>
</context>
<context>
    <name>TJournaltype</name>
    <message>
        <location filename="../../journal/TJournaltype.cpp" line="23"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../../journal/TJournaltype.cpp" line="29"/>
        <source>Gruppierung</source>
        <translation>Group</translation>
    </message>
    <message>
        <location filename="../../journal/TJournaltype.cpp" line="33"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TJournaltypeLocalized</name>
    <message>
        <location filename="../../journal/TJournaltype.cpp" line="88"/>
        <source>Journaltext</source>
        <translation>Journal text</translation>
    </message>
    <message>
        <location filename="../../journal/TJournaltype.cpp" line="90"/>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>TLabels</name>
    <message>
        <location filename="../../customers/TLabels.cpp" line="34"/>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <location filename="../../customers/TLabels.cpp" line="38"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../../customers/TLabels.cpp" line="41"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../customers/TLabels.cpp" line="57"/>
        <source>Im Text von %1 fehlt der Platzhalter (%s) für den zu ersetzenden Wert. Damit die Rechnung erfolgreich gedruckt werden kann muss dieser Platzhalter unbedingt gesetzt werden</source>
        <translation>The text of %1 lacks the placeholder (%s) for the value to be inserted. The placeholder must be present for the invoice to print</translation>
    </message>
</context>
<context>
    <name>TMaster</name>
    <message>
        <location filename="../../invoicing/TMaster.cpp" line="10"/>
        <source>Angebot</source>
        <translation>Offer</translation>
    </message>
    <message>
        <location filename="../../invoicing/TMaster.cpp" line="11"/>
        <source>Rechnung</source>
        <translation>Invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/TMaster.cpp" line="12"/>
        <source>Storno / Rechnungskorrektur</source>
        <translation>Cancellation / corrected invoice</translation>
    </message>
    <message>
        <location filename="../../invoicing/TMaster.cpp" line="13"/>
        <source>1. Zahlungserinnerung / Mahnung</source>
        <translation>1st payment reminder</translation>
    </message>
    <message>
        <location filename="../../invoicing/TMaster.cpp" line="14"/>
        <source>2. Zahlungserinnerung / Mahnung</source>
        <translation>2nd payment reminder</translation>
    </message>
    <message>
        <location filename="../../invoicing/TMaster.cpp" line="15"/>
        <source>3. Zahlungserinnerung / Mahnung</source>
        <translation>3rd payment reminder</translation>
    </message>
</context>
<context>
    <name>TPrintout</name>
    <message>
        <location filename="../../invoicing/TPrintout.cpp" line="41"/>
        <source>Kopfzeile</source>
        <translation>Header</translation>
    </message>
    <message>
        <location filename="../../invoicing/TPrintout.cpp" line="42"/>
        <source>Fußzeile</source>
        <translation>Footer</translation>
    </message>
    <message>
        <location filename="../../invoicing/TPrintout.cpp" line="76"/>
        <source>Entwurf</source>
        <translation>Draft</translation>
    </message>
    <message>
        <location filename="../../invoicing/TPrintout.cpp" line="134"/>
        <source>Text &amp;löschen</source>
        <translation>&amp;Clear text</translation>
    </message>
    <message>
        <location filename="../../invoicing/TPrintout.cpp" line="137"/>
        <source>Standard &amp;übernehmen</source>
        <translation>Apply &amp;default</translation>
    </message>
</context>
<context>
    <name>TRequestDialog</name>
    <message>
        <location filename="../../gui/TRequestDialog.cpp" line="24"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../../gui/TRequestDialog.cpp" line="26"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../../gui/TRequestDialog.cpp" line="28"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../../gui/TRequestDialog.cpp" line="29"/>
        <source>Meldung nicht mehr anzeigen</source>
        <translation>Do not show this message again</translation>
    </message>
</context>
<context>
    <name>TRoles</name>
    <message>
        <location filename="../../users/TUsers.cpp" line="238"/>
        <source>Rolle</source>
        <translation>Role</translation>
    </message>
</context>
<context>
    <name>TSavepoint</name>
    <message>
        <location filename="../../database/ScriptRunner.cpp" line="249"/>
        <source>Die Datenbank wird gerade von einem anderen Vorgang verändert; bitte versuchen Sie es in einem Augenblick noch einmal. (%1)</source>
        <translation>The database is being changed by another process; please try again in a moment. (%1)</translation>
    </message>
</context>
<context>
    <name>TSetupCountries</name>
    <message>
        <location filename="../../database/wizard/TSetupCountries.cpp" line="35"/>
        <source>Land</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>TSetupTaxrates</name>
    <message>
        <location filename="../../database/wizard/TSetupCountries.cpp" line="89"/>
        <source>Steuersatz</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TSetupCountries.cpp" line="91"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TSetupCountries.cpp" line="93"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../database/wizard/TSetupCountries.cpp" line="123"/>
        <source>Die Steuersätze des Landes konnten nicht übernommen werden: %1</source>
        <translation>The country&apos;s tax rates could not be taken over: %1</translation>
    </message>
</context>
<context>
    <name>TSkontoEdit</name>
    <message>
        <location filename="../../gui/TSkontoEdit.cpp" line="83"/>
        <source>Vorgabe</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../gui/TSkontoEdit.cpp" line="84"/>
        <source>Kein Skonto</source>
        <translation>No discount</translation>
    </message>
    <message>
        <location filename="../../gui/TSkontoEdit.cpp" line="85"/>
        <source>Skonto</source>
        <translation>Early payment discount</translation>
    </message>
    <message>
        <location filename="../../gui/TSkontoEdit.cpp" line="87"/>
        <source> Tage</source>
        <translation> days</translation>
    </message>
</context>
<context>
    <name>TStatelist</name>
    <message>
        <location filename="../../data/TStatelist.cpp" line="27"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="29"/>
        <source>Farbe</source>
        <translation>Colour</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="33"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="45"/>
        <source>Empfängerlos</source>
        <translation>No recipient</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="46"/>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="47"/>
        <source>Auf Rechnung disponiert</source>
        <translation>On an invoice</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="48"/>
        <source>Verrechnet</source>
        <translation>Billed</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="49"/>
        <source>Bezahlt</source>
        <translation>Paid</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="50"/>
        <source>Abschließbar</source>
        <translation>Ready to conclude</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="51"/>
        <source>Disponiert</source>
        <translation>Concluded</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="52"/>
        <source>Gedruckt</source>
        <translation>Printed</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="53"/>
        <source>Überfällig</source>
        <translation>Overdue</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="54"/>
        <source>Teilweise bezahlt</source>
        <translation>Partly paid</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="115"/>
        <source>Möchten sie die Icons und Farben auf Werkseinstellung zurück setzen?</source>
        <translation>Do you want to reset the icons and colours to the factory settings?</translation>
    </message>
    <message>
        <location filename="../../data/TStatelist.cpp" line="144"/>
        <source>&amp;Auf Werkeinstellungen zurücksetzen</source>
        <translation>&amp;Reset to factory settings</translation>
    </message>
</context>
<context>
    <name>TTaxrates</name>
    <message>
        <location filename="../../customers/TTaxrates.cpp" line="37"/>
        <source>Häufigkeit</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <location filename="../../customers/TTaxrates.cpp" line="38"/>
        <source>Satz</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location filename="../../customers/TTaxrates.cpp" line="41"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/TTaxrates.cpp" line="42"/>
        <source>Std.</source>
        <translation>Def.</translation>
    </message>
    <message>
        <location filename="../../customers/TTaxrates.cpp" line="43"/>
        <source>Beschreibung</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../../customers/TTaxrates.cpp" line="46"/>
        <source>Darstellung</source>
        <translation>Display</translation>
    </message>
    <message>
        <location filename="../../customers/TTaxrates.cpp" line="67"/>
        <source>Neuer Steuersatz</source>
        <translation>New tax rate</translation>
    </message>
    <message>
        <location filename="../../customers/TTaxrates.cpp" line="86"/>
        <source>Keine Verbindung zur Datenbank.</source>
        <translation>No connection to the database.</translation>
    </message>
</context>
<context>
    <name>TUnitsDm</name>
    <message>
        <location filename="../../customers/TUnitsDm.cpp" line="73"/>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <location filename="../../customers/TUnitsDm.cpp" line="74"/>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <location filename="../../customers/TUnitsDm.cpp" line="75"/>
        <source>Standard</source>
        <translation>Default</translation>
    </message>
    <message>
        <location filename="../../customers/TUnitsDm.cpp" line="76"/>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../customers/TUnitsDm.cpp" line="78"/>
        <source>Abkürzung</source>
        <translation>Abbreviation</translation>
    </message>
</context>
<context>
    <name>TUpdate</name>
    <message>
        <location filename="../../update/TUpdate.cpp" line="41"/>
        <source>Es ist eine neue Version verfügbar. Möchten Sie jetzt aktualisieren?</source>
        <translation>A new version is available. Do you want to update now?</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="46"/>
        <source>Es konnte keine Datenbanksicherung erstellt werden. Wollen Sie dennoch das Update ausführen?</source>
        <translation>The database could not be backed up. Do you want to run the update anyway?</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="69"/>
        <source>Der öffentliche Schlüssel für Updates (Einstellung „UpdatePublicKey“) ist ungültig. Es kann nicht nach Updates gesucht werden.</source>
        <translation>The public key for updates (setting &quot;UpdatePublicKey&quot;) is not valid. Updates cannot be checked for.</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="81"/>
        <source>Unter %1 liegt keine Update-Informationsdatei (die Antwort ist zu groß).</source>
        <translation>There is no update information file at %1 (the answer is too large).</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="86"/>
        <source>Die Update-Informationsdatei %1 konnte nicht geladen werden: %2</source>
        <translation>The update information file %1 could not be loaded: %2</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="107"/>
        <source>Die Download-Adresse des Updates (%1) ist keine http- oder https-Adresse. Das Update wird nicht ausgeführt.</source>
        <translation>The download address of the update (%1) is not an http or https address. The update is not carried out.</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="123"/>
        <source>Eine neuere Version wurde gefunden.

Neue Version: %1
Ihre Version: %2

Möchten Sie das Update jetzt herunterladen? Es wird geprüft und gespeichert; Ihr Programm wird dabei nicht verändert.</source>
        <translation>A newer version was found.

New version: %1
Your version: %2

Do you want to download the update now? It is checked and saved; your program is not changed.</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="130"/>
        <source>Das Herunterladen von Updates ist komplett abgeschlossen!

Die Version %1 wurde geprüft (Signatur des Herstellers, Größe und SHA-256) und gespeichert unter:
%2

So installieren Sie sie: Beenden Sie BRIVANO und installieren Sie die neue Version aus dieser Datei, wie Sie BRIVANO installiert haben (Paketverwaltung oder Entpacken). Das laufende Programm wurde nicht verändert.</source>
        <translation>The update download is complete!

Version %1 was checked (the publisher&apos;s signature, size and SHA-256) and saved as:
%2

To install it: quit BRIVANO and install the new version from this file the way you installed BRIVANO (package manager or unpacking). The running program was not changed.</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="170"/>
        <source>Der Ordner %1 für das Update kann nicht angelegt werden.</source>
        <translation>The folder %1 for the update cannot be created.</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="174"/>
        <location filename="../../update/TUpdate.cpp" line="185"/>
        <source>Das Update kann in %1 nicht gespeichert werden: %2</source>
        <translation>The update cannot be saved in %1: %2</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="179"/>
        <source>Das heruntergeladene Update ist größer als angekündigt (%1 Bytes). Es wurde verworfen.</source>
        <translation>The downloaded update is larger than announced (%1 bytes). It was discarded.</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="182"/>
        <source>Das Herunterladen von Updates ist fehlgeschlagen (%1): %2</source>
        <translation>Downloading the update failed (%1): %2</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="187"/>
        <source>Das heruntergeladene Update hat nicht die angekündigte Größe (%1 statt %2 Bytes). Es wurde verworfen.</source>
        <translation>The downloaded update does not have the announced size (%1 instead of %2 bytes). It was discarded.</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="194"/>
        <source>Das Update kann nicht geprüft werden: %1</source>
        <translation>The update cannot be checked: %1</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="200"/>
        <source>Die Prüfsumme (SHA-256) des heruntergeladenen Updates stimmt nicht mit der Update-Informationsdatei überein. Es wurde verworfen.</source>
        <translation>The checksum (SHA-256) of the downloaded update does not match the update information file. It was discarded.</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="203"/>
        <source>Die Signatur des heruntergeladenen Updates ist ungültig. Es wurde verworfen.</source>
        <translation>The signature of the downloaded update is not valid. It was discarded.</translation>
    </message>
    <message>
        <location filename="../../update/TUpdate.cpp" line="208"/>
        <source>Das Update kann nicht unter %1 gespeichert werden: %2</source>
        <translation>The update cannot be saved as %1: %2</translation>
    </message>
    <message>
        <location filename="../../update/UpdateInfo.cpp" line="49"/>
        <source>Die Update-Informationsdatei ist nicht lesbar (%1). Das Update wird nicht ausgeführt.</source>
        <translation>The update information file cannot be read (%1). The update is not carried out.</translation>
    </message>
    <message>
        <location filename="../../update/UpdateInfo.cpp" line="52"/>
        <source>kein JSON-Objekt</source>
        <translation>no JSON object</translation>
    </message>
    <message>
        <location filename="../../update/UpdateInfo.cpp" line="57"/>
        <source>Die Update-Informationsdatei ist nicht signiert. Das Update wird nicht ausgeführt.</source>
        <translation>The update information file is not signed. The update is not carried out.</translation>
    </message>
    <message>
        <location filename="../../update/UpdateInfo.cpp" line="62"/>
        <source>Die Update-Informationsdatei ist unvollständig: das Feld „%1“ fehlt oder ist ungültig. Das Update wird nicht ausgeführt.</source>
        <translation>The update information file is incomplete: the field &quot;%1&quot; is missing or not valid. The update is not carried out.</translation>
    </message>
    <message>
        <location filename="../../update/UpdateInfo.cpp" line="96"/>
        <source>Die Signatur der Update-Informationsdatei ist ungültig: die Datei wurde verändert oder stammt nicht vom Hersteller. Das Update wird nicht ausgeführt.</source>
        <translation>The signature of the update information file is not valid: the file was changed or does not come from the publisher. The update is not carried out.</translation>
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
        <location filename="../../users/TUsers.cpp" line="46"/>
        <source>Rolle</source>
        <translation>Role</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="66"/>
        <source>Nur Administratoren dürfen Benutzer anlegen, ändern oder löschen.</source>
        <translation>Only administrators may add, change or delete users.</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="97"/>
        <source>Der letzte aktive Administrator kann nicht gelöscht, deaktiviert oder einer anderen Rolle zugeordnet werden; es wurde nichts gespeichert.</source>
        <translation>The last active administrator cannot be deleted, deactivated or given another role; nothing was saved.</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="145"/>
        <source>Das Kennwort von &apos;%1&apos; wurde nicht gespeichert: %2</source>
        <translation>The password of &apos;%1&apos; was not saved: %2</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="150"/>
        <source>Das Kennwort von &apos;%1&apos; konnte nicht verschlüsselt werden; es wurde nichts gespeichert.</source>
        <translation>The password of &apos;%1&apos; could not be encrypted; nothing was saved.</translation>
    </message>
    <message>
        <location filename="../../users/TUsers.cpp" line="180"/>
        <source>Weiter</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>TWidgetPrompt</name>
    <message>
        <location filename="../../gui/TWidgetPrompt.cpp" line="24"/>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <location filename="../../gui/TWidgetPrompt.cpp" line="25"/>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <location filename="../../gui/TWidgetPrompt.cpp" line="28"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TaxTreatment</name>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="24"/>
        <source>Inland (steuerpflichtig)</source>
        <translation>Domestic (taxable)</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="25"/>
        <source>Kleinunternehmer</source>
        <translation>Small business</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="28"/>
        <source>Innergemeinschaftliche Lieferung (steuerfrei)</source>
        <translation>Intra-community supply (tax-free)</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="31"/>
        <source>Reverse Charge (Steuerschuld beim Leistungsempfänger)</source>
        <translation>Reverse charge (tax owed by the recipient)</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="33"/>
        <source>Ausfuhr in ein Drittland (steuerfrei)</source>
        <translation>Export outside the EU (tax-free)</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="35"/>
        <source>Im Inland nicht steuerbar</source>
        <translation>Not taxable in this country</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="156"/>
        <source>in den Einstellungen unter „Firmendaten“</source>
        <translation>in the settings under “Company data”</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="157"/>
        <source>im Kundenfenster</source>
        <translation>in the customer window</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="159"/>
        <source>Für den Steuerfall „%1“ fehlt %2; bitte ergänzen Sie die Angabe %3 oder wählen Sie in der Rechnung einen anderen Steuerfall.</source>
        <translation>The tax treatment “%1” needs %2; please add it %3 or choose another tax treatment in the invoice.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="164"/>
        <source>Der Steuerfall „%1“ passt nicht zu dieser Rechnung: %2 Bitte wählen Sie in der Rechnung einen anderen Steuerfall.</source>
        <translation>The tax treatment “%1” does not fit this invoice: %2 Please choose another tax treatment in the invoice.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="175"/>
        <source>die UID-Nummer oder die Steuernummer Ihrer Firma</source>
        <translation>your company&apos;s VAT number or tax number</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="179"/>
        <location filename="../../invoicing/TaxTreatment.cpp" line="189"/>
        <location filename="../../invoicing/TaxTreatment.cpp" line="195"/>
        <source>die UID-Nummer Ihrer Firma</source>
        <translation>the VAT identification number of your company</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="181"/>
        <location filename="../../invoicing/TaxTreatment.cpp" line="191"/>
        <source>die UID-Nummer des Kunden</source>
        <translation>the VAT identification number of the customer</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="183"/>
        <location filename="../../invoicing/TaxTreatment.cpp" line="197"/>
        <source>das Land des Kunden</source>
        <translation>the customer&apos;s country</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="185"/>
        <source>eine innergemeinschaftliche Lieferung geht in ein anderes Land der EU.</source>
        <translation>an intra-community supply goes to another EU country.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="199"/>
        <source>eine Ausfuhrlieferung geht in ein Land außerhalb der EU.</source>
        <translation>an export goes to a country outside the EU.</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="204"/>
        <source>die Steuernummer Ihrer Firma</source>
        <translation>your company&apos;s tax number</translation>
    </message>
    <message>
        <location filename="../../invoicing/TaxTreatment.cpp" line="206"/>
        <source>eine im Inland nicht steuerbare Leistung geht an einen Kunden im Ausland.</source>
        <translation>a supply not taxable in this country goes to a customer abroad.</translation>
    </message>
</context>
</TS>
