#!/usr/bin/env python3
"""Fill in the English texts of resources/translations/brivano_en.ts.

Developer tool only. lupdate (see scripts/update-translations) collects the German
source texts into the .ts file; this script then writes the English text of every
message it knows from the table below and marks it finished. Messages it does not
know are listed on stderr: add them to EN (or, where one German text needs different
English texts in different classes, to EN_IN_CONTEXT) and run it again.

A message the table does not know keeps whatever translation the file already holds
(for example one typed in Qt Linguist).

Usage: python3 scripts/translate_en.py [--strict] [TS-FILE]
  --strict   exit with status 1 when a message is left without a finished translation
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

DEFAULT_TS = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir,
                          "resources", "translations", "brivano_en.ts")

# German source text -> English text. Keep the accelerator ampersand (one "&" per
# text) and every placeholder (%1, %2, ...). Texts from the product's documentation
# are used word for word.
EN = {
    "Die Datei ist kein Kontoauszug im Format CAMT.053; für eine CSV-Datei nennen Sie ihre Spaltenzuordnung.": "The file is no CAMT.053 bank statement; for a CSV file, name its column mapping.",
    "Skonto %": "Early payment discount %",
    "Skonto": "Early payment discount",
    "Vorgabe": "Default",
    "Kein Skonto": "No discount",
    "%1 Belege nach %2 geschrieben.": "%1 documents written to %2.",
    "%1 Buchungen nach %2 geschrieben.": "%1 bookings written to %2.",
    "%1 Dateien nach %2 geschrieben.": "%1 files written to %2.",
    "Abnehmer": "Buyer",
    "Ausgestellte Rechnungen je Monat": "Invoices issued per month",
    "BMD-Buchungsimport speichern": "Save BMD booking import",
    "BMD-Export …": "BMD export …",
    "Beginn des Wirtschaftsjahres (MMTT)": "Start of the fiscal year (MMDD)",
    "Bemessungsgrundlage": "Tax base",
    "Betriebsprüfung (GDPdU) …": "Tax audit (GDPdU) …",
    "Buchh&altung": "&Accounting",
    "Buchhaltung": "Accounting",
    "Buchungsimport für BMD NTCS (Österreich)": "Booking import for BMD NTCS (Austria)",
    "Buchungsstapel (EXTF) für DATEV und andere deutsche Buchhaltungsprogramme; Berater- und Mandantennummer in den Einstellungen, Seite „Buchhaltung“": "Booking batch (EXTF) for DATEV and other German accounting programs; consultant and client number in the settings, page “Accounting”",
    "CSV-Dateien (*.csv)": "CSV files (*.csv)",
    "DATEV-Beraternummer": "DATEV consultant number",
    "DATEV-Buchungsstapel speichern": "Save DATEV booking batch",
    "DATEV-Export …": "DATEV export …",
    "DATEV-Mandantennummer": "DATEV client number",
    "Das Rechnungsausgangsbuch hat Lücken in den Nummern:\n%1": "The invoice register has gaps in its numbers:\n%1",
    "Das Rechnungsausgangsbuch wurde nicht geschrieben.\n%1": "The invoice register was not written.\n%1",
    "Der BMD-Export wurde nicht geschrieben.\n%1": "The BMD export was not written.\n%1",
    "Der DATEV-Export wurde nicht geschrieben.\n%1": "The DATEV export was not written.\n%1",
    "Die Daten für die Betriebsprüfung wurden nicht geschrieben.\n%1": "The tax audit data was not written.\n%1",
    "Die Einstellungen wurden nicht gespeichert.\n%1": "The settings were not saved.\n%1",
    "Die zehn umsatzstärksten Kunden %1": "The ten customers with the most revenue %1",
    "Dieses Jahr": "This year",
    "Frei gewählt": "Chosen freely",
    "Freie Software unter der GNU General Public License, Version 3 oder später (GPL-3.0-or-later); sie verwendet Qt (LGPL 3) und Qt Charts (GPL 3). Der Lizenztext liegt als LICENSE bei.": "Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later); it uses Qt (LGPL 3) and Qt Charts (GPL 3). The license text comes with it as LICENSE.",
    "Für Kunden ohne eigenes Debitorenkonto (Kundennummer mit einer Stelle mehr als die Sachkonten, 1 bis 6 vorne)": "For customers without a debtor account of their own (a customer number one digit longer than the general ledger accounts, starting with 1 to 6)",
    "Innergemeinschaftliche Lieferungen": "Intra-community supplies",
    "Ist (nach Zahlungseingang)": "Cash basis (by payment)",
    "Jahr": "Year",
    "Kennzahl": "Code",
    "Kontenrahmen": "Chart of accounts",
    "Offen: %1 € (%2)": "Open: %1 € (%2)",
    "Ordner für die Daten der Betriebsprüfung": "Folder for the tax audit data",
    "Rechnungen, Positionen, Zahlungen und Journal als CSV mit index.xml nach dem Beschreibungsstandard (GDPdU) für die Prüfsoftware": "Invoices, lines, payments and journal as CSV with an index.xml after the description standard (GDPdU) for the auditors' software",
    "Rechnungen: %1 (%2)": "Invoices: %1 (%2)",
    "Rechnungsausgangsbuch (CSV) …": "Invoice register (CSV) …",
    "Rechnungsausgangsbuch (PDF) …": "Invoice register (PDF) …",
    "Rechnungsausgangsbuch speichern": "Save invoice register",
    "Sachkontenlänge": "Length of general ledger accounts",
    "Sammel-Debitorenkonto": "Collective debtor account",
    "Soll (nach Rechnungsdatum)": "Accrual basis (by invoice date)",
    "Sonstige Leistungen": "Services",
    "Speichern": "Save",
    "UID des Abnehmers": "Buyer's VAT ID",
    "Umsatz netto je Monat": "Net revenue per month",
    "Umsatz netto": "Net revenue",
    "Umsatzsteuer nach": "VAT on",
    "Versteuerung": "Taxation",
    "Vom Steuerberater: 1 bis 99999": "From the tax adviser: 1 to 99999",
    "Vom Steuerberater: 1001 bis 9999999": "From the tax adviser: 1001 to 9999999",
    "Voriger Monat": "Last month",
    "Voriges Jahr": "Last year",
    "Voriges Quartal": "Last quarter",
    "Zeitraum": "Period",
    "Zusammenfassende Meldung": "Recapitulative statement",
    "bis": "to",
    "vereinbarten Entgelten (Soll, nach Rechnungsdatum)": "agreed amounts (accrual, by invoice date)",
    "vereinnahmten Entgelten (Ist, nach Zahlungseingang)": "received amounts (cash, by payment)",
    "von": "from",
    "Ü&bersicht": "O&verview",
    "Überfällig: %1 € (%2)": "Overdue: %1 € (%2)",
    "Übersicht": "Overview",
    "Der Zeitraum ist ungültig.": "The period is not valid.",
    "Abgebrochen; es wurde nichts geschrieben.": "Cancelled; nothing was written.",
    "Die Rechnungsbelege werden gelesen …": "Reading the invoice documents …",
    "Die Buchungen konnten nicht gelesen werden.": "The bookings could not be read.",
    "Die Beschreibung gdpdu-01-09-2004.dtd fehlt im Programm.": "The description gdpdu-01-09-2004.dtd is missing from the program.",
    "Storno": "Cancellation",
    "Zwischen %1 und %2 fehlt eine Nummer.": "One number is missing between %1 and %2.",
    "Zwischen %1 und %2 fehlen %3 Nummern.": "%3 numbers are missing between %1 and %2.",
    "Rechnungsnummer;Datum;Art;Kunde;UID;Netto;Steuer;Brutto;Storno zu":
        "Invoice number;Date;Kind;Customer;VAT ID;Net;Tax;Gross;Cancels",
    "Rechnungsausgangsbuch": "Invoice register",
    "%1 · %2 bis %3": "%1 · %2 to %3",
    "Art": "Kind",
    "Storno zu": "Cancels",
    "Summe (%1 Belege)": "Total (%1 documents)",
    "Die Nummern sind lückenlos.": "The numbers have no gaps.",
    "Lücken in den Nummern: %1": "Gaps in the numbers: %1",
    "Die Umsatzsteuervoranmeldung gibt es für Firmen in Österreich und Deutschland; die Firma hat das Land „%1“.":
        "VAT returns are made for companies in Austria and Germany; the company's country is “%1”.",
    "U 30 2026 (Österreich)": "U 30 2026 (Austria)",
    "UStVA 2026 (Deutschland)": "UStVA 2026 (Germany)",
    "Umsätze als Kleinunternehmer (§ 19 UStG, %1) gehören nicht in die Voranmeldung.":
        "Turnover as a small business (§ 19 UStG, %1) is not part of the return.",
    "Leistungen an Unternehmer in anderen EU-Ländern (%1) sind im Inland nicht steuerbar und stehen nur in der Zusammenfassenden Meldung.":
        "Services to businesses in other EU countries (%1) are not taxable at home and appear only in the recapitulative statement.",
    "Im Inland nicht steuerbare Umsätze (%1) stehen nicht in der U 30.":
        "Turnover not taxable at home (%1) is not part of the U 30.",
    "Für den Steuersatz %1 % (%2) hat das Formular keine Kennzahl.": "The form has no code for the rate %1 % (%2).",
    "Die DATEV-Beraternummer fehlt oder liegt nicht zwischen 1001 und 9999999.":
        "The DATEV consultant number is missing or not between 1001 and 9999999.",
    "Die DATEV-Mandantennummer fehlt oder liegt nicht zwischen 1 und 99999.":
        "The DATEV client number is missing or not between 1 and 99999.",
    "Der Kontenrahmen ist SKR03 („03“) oder SKR04 („04“).": "The chart of accounts is SKR03 (“03”) or SKR04 (“04”).",
    "Der Beginn des Wirtschaftsjahres ist ein Tag als MMTT, z. B. 0101.":
        "The start of the fiscal year is a day as MMDD, e.g. 0101.",
    "Die Sachkontenlänge liegt zwischen 4 und 8.": "The length of the general ledger accounts is between 4 and 8.",
    "Das Sammel-Debitorenkonto hat %1 Stellen (eine mehr als die Sachkonten).":
        "The collective debtor account has %1 digits (one more than the general ledger accounts).",
    "Der Zeitraum muss in einem Wirtschaftsjahr liegen (ab %1).": "The period must lie within one fiscal year (from %1).",
    "Die Steueraufstellung des Rechnungsbelegs konnte nicht gespeichert werden: %1":
        "The tax breakdown of the invoice document could not be stored: %1",
    "Die Steueraufstellung der Rechnung %1 fehlt: %2": "The tax breakdown of invoice %1 is missing: %2",
    "Offen: %1 (%2) · überfällig: %3 (%4)": "Open: %1 (%2) · overdue: %3 (%4)",
    "Nummer": "Number",
    "Tage": "Days",
    "Alle offenen Posten …": "All open items …",
    " Tage": " days",
    "Ohne eigene Angabe gilt das Skonto der Einstellungen (Seite „Mahnwesen“).":
        "Without terms of its own, the discount of the settings applies (page “Dunning”).",
    "Ohne eigene Angabe gilt das Skonto des Kunden, sonst das der Einstellungen (Seite „Mahnwesen“).":
        "Without terms of its own, the customer's discount applies, else that of the settings (page “Dunning”).",
    "Skontofrist (Tage)": "Discount period (days)",
    "%1 % Skonto bei Zahlung bis %2: %3 statt %4": "%1 % discount for payment by %2: %3 instead of %4",
    ", Skonto %1": ", discount %1",
    "Skonto für Rechnungen (%)": "Early payment discount of invoices (%)",
    "Skontofrist (Tage nach dem Rechnungsdatum)": "Discount period (days after the invoice date)",
    "Die Buchung in Zeile %1 hat kein gültiges Buchungsdatum.": "The entry in line %1 has no valid booking date.",
    "Die Buchung in Zeile %1 hat keinen gültigen Betrag (Amt „%2“).": "The entry in line %1 has no valid amount (Amt \"%2\").",
    "Die Buchung in Zeile %1 ist weder Gutschrift noch Lastschrift (CdtDbtInd „%2“).": "The entry in line %1 is neither a credit nor a debit (CdtDbtInd \"%2\").",
    "Die Sammelbuchung in Zeile %1 nennt den Betrag ihrer %2. Einzelbuchung nicht (TxDtls/Amt).": "The batch entry in line %1 does not give the amount of its transaction %2 (TxDtls/Amt).",
    "Die Datei ist kein Kontoauszug im Format CAMT.053 (Version 001.02 bis 001.08): Element „%1“ im Namensraum „%2“ in Zeile %3.": "The file is no CAMT.053 bank statement (versions 001.02 to 001.08): element \"%1\" in namespace \"%2\" in line %3.",
    "Die Datei ist kein gültiges XML (Zeile %1, Spalte %2): %3": "The file is no valid XML (line %1, column %2): %3",
    "Die Datei enthält keinen Kontoauszug (BkToCstmrStmt).": "The file holds no bank statement (BkToCstmrStmt).",
    "Zeile %1 der Spaltenzuordnung ist nicht lesbar: %2": "Line %1 of the column mapping cannot be read: %2",
    "Die Spaltenzuordnung nennt keine Spalte für das Datum (date=) oder den Betrag (amount=).": "The column mapping names no column for the date (date=) or the amount (amount=).",
    "Zeile %1: „%2“ ist kein Datum im Format %3.": "Line %1: \"%2\" is no date in the format %3.",
    "Zeile %1: „%2“ ist kein Betrag.": "Line %1: \"%2\" is no amount.",
    "Buchung %1 über %2 (Rechnung %3): %4": "Entry %1 of %2 (invoice %3): %4",
    "Die Buchung %1 des Kontoauszugs ist bereits als Zahlung erfasst.": "The statement entry %1 is recorded as a payment already.",
    "Kontoauszug öffnen": "Open bank statement",
    "Kontoauszüge (*.xml *.csv *.txt);;CAMT.053 (*.xml);;CSV (*.csv)": "Bank statements (*.xml *.csv *.txt);;CAMT.053 (*.xml);;CSV (*.csv)",
    "Spaltenzuordnung der CSV-Datei öffnen": "Open the CSV file's column mapping",
    "Spaltenzuordnung (*.mapping *.txt)": "Column mapping (*.mapping *.txt)",
    "Die Datei %1 ist nicht lesbar: %2": "The file %1 cannot be read: %2",
    "Der Kontoauszug wurde nicht gelesen; nichts wurde erfasst.\n%1": "The bank statement was not read; nothing was recorded.\n%1",
    "Rechnung %1": "Invoice %1",
    "mehrdeutig – Rechnung wählen": "ambiguous – choose the invoice",
    "nicht zugeordnet": "not matched",
    "bereits erfasst": "recorded already",
    "Lastschrift": "Debit",
    "Wählen Sie eine Datei des Kontoauszugs.": "Choose a bank statement file.",
    "Buchungen: %1 · zu übernehmen: %2 · offen geblieben: %3": "Entries: %1 · to take over: %2 · left open: %3",
    "Erfasste Zahlungen: %1": "Payments recorded: %1",
    "Kontoauszug importieren": "Import bank statement",
    "Datei wählen …": "Choose file …",
    "Zahlungen übernehmen": "Take over payments",
    "Die angehakten Zuordnungen als Zahlungen erfassen; jede Buchung nur einmal": "Record the ticked matches as payments; each entry once only",
    "Buchungsdatum": "Booking date",
    "Auftraggeber": "Payer",
    "Verwendungszweck": "Remittance information",
    "Bankreferenz": "Bank reference",
    "Zuordnung": "Match",
    "Kontoauszug &importieren": "&Import bank statement",
    "%1. Mahnstufe": "Level %1",
    "Am %1 ist keine Mahnung fällig.": "No reminder is due on %1.",
    "Vorgeschlagene Mahnungen: %1. Abgewählte Rechnungen werden nicht gemahnt.": "Reminders proposed: %1. Deselected invoices are not reminded.",
    "Mahnungen speichern": "Save reminders",
    "Mahnlauf_%1.pdf": "Dunning_run_%1.pdf",
    "Die Mahnungen sind erfasst, aber die Datei wurde nicht geschrieben: %1": "The reminders are recorded, but the file was not written: %1",
    "Erfasste Mahnungen: %1, gespeichert in %2.": "Reminders recorded: %1, saved in %2.",
    "Mahnlauf ausführen": "Run the dunning run",
    "Die angehakten Mahnungen erfassen und alle in eine PDF-Datei schreiben": "Record the ticked reminders and write them all into one PDF file",
    "Mahngebühr": "Reminder fee",
    "Verzugszinsen": "Default interest",
    "Pauschale": "Flat fee",
    "Neuer offener Betrag": "New amount open",
    "&Mahnlauf": "&Dunning run",
    "Mahnwesen": "Dunning",
    "1. Mahnstufe nach (Tagen nach Fälligkeit)": "First reminder after (days past the due date)",
    "Nächste Stufe nach (Tagen nach der letzten Mahnung)": "Next level after (days after the last reminder)",
    "Mahngebühr 1. Stufe": "Fee of level 1",
    "Mahngebühr 2. Stufe": "Fee of level 2",
    "Mahngebühr 3. Stufe": "Fee of level 3",
    "Bitte geben Sie das Land (zwei Buchstaben, z. B. AT), den ersten Tag (JJJJ-MM-TT) und den Basiszinssatz in Prozent an.": "Please give the country (two letters, such as AT), the first day (YYYY-MM-DD) and the base rate in percent.",
    "Gesetzliche Verzugszinsen und Pauschale berechnen": "Charge statutory default interest and the flat fee",
    "Deutschland: 5 Prozentpunkte über dem Basiszinssatz für Verbraucher, 9 für Unternehmen und 40 € Pauschale (§ 288 Abs. 1, 2, 5 BGB). Österreich: 9,2 Prozentpunkte über dem Basiszinssatz und 40 € (§ 456, § 458 UGB), 4 % für Verbraucher (§ 1000 ABGB).": "Germany: 5 points over the base rate for consumers, 9 for businesses and a flat fee of 40 € (§ 288 (1), (2), (5) BGB). Austria: 9.2 points over the base rate and 40 € (§ 456, § 458 UGB), 4 % for consumers (§ 1000 ABGB).",
    "Basiszinssätze (gültig ab dem genannten Tag)": "Base rates (valid from the day given)",
    "Quellen: Deutsche Bundesbank (Basiszinssatz nach § 247 BGB) und Oesterreichische Nationalbank (Basiszinssatz). Prüfen Sie die Werte nach jeder Änderung.": "Sources: Deutsche Bundesbank (base rate under § 247 BGB) and Oesterreichische Nationalbank (base rate). Check the values after every change.",
    "Gültig ab (JJJJ-MM-TT)": "Valid from (YYYY-MM-DD)",
    "Basiszinssatz %": "Base rate %",
    "Zinssatz hinzufügen": "Add rate",
    "Zinssatz löschen": "Delete rate",
    "Verbraucher": "Consumer",
    "Rechnung %1: die %2. Mahnstufe ist bereits erfasst.": "Invoice %1: reminder level %2 is recorded already.",
    "%1. Mahnstufe vom %2: Mahngebühr %3, Verzugszinsen %4, Pauschale %5; offen %6": "Reminder level %1 of %2: fee %3, default interest %4, flat fee %5; open %6",
    "Die Mahnung zur Rechnung %1 wurde nicht gespeichert.": "The reminder for invoice %1 was not saved.",
    "Rechnungsbetrag: %1": "Invoice amount: %1",
    "bereits bezahlt: %1": "paid so far: %1",
    "Mahngebühren: %1": "Reminder fees: %1",
    "Verzugszinsen (%1): %2": "Default interest (%1): %2",
    "Pauschale (%1): %2": "Flat fee (%1): %2",
    "Offener Betrag: %1": "Amount open: %1",
    "Mahnlauf": "Dunning run",
    "Die Mahnungen konnten nicht gezeichnet werden.": "The reminders could not be drawn.",
    "Mahnstufe": "Reminder level",
    "Verbraucher (kein Unternehmen)": "Consumer (not a business)",
    "Zahlung erfassen": "Record payment",
    "Rechnung %1: Rechnungsbetrag %2, bereits eingegangen %3, offen %4": "Invoice %1: invoice amount %2, received so far %3, open %4",
    "Betrag": "Amount",
    "Zahlungsart": "Payment method",
    "Zum Beispiel der Verwendungszweck oder die Referenz der Bank": "For example the remittance information or the bank's reference",
    "Referenz": "Reference",
    "Danach bleiben %1 offen; die Rechnung ist teilweise bezahlt.": "%1 remains open; the invoice is partly paid.",
    "Das sind %1 mehr als offen: eine Überzahlung.": "That is %1 more than is open: an overpayment.",
    "Damit ist die Rechnung bezahlt.": "This pays the invoice.",
    "Einen Zahlungseingang (auch eine Teilzahlung) mit Datum und Betrag erfassen": "Record a payment received (a part payment too) with its date and amount",
    "Zahlungen (%1)": "Payments (%1)",
    "Zahlung löschen": "Delete payment",
    "Zahlungen werden erfasst, sobald die Rechnung abgeschlossen ist.": "Payments are recorded once the invoice is concluded.",
    "Rechnungsbetrag %1, eingegangen %2: überzahlt um %3": "Invoice amount %1, received %2: overpaid by %3",
    "Rechnungsbetrag %1, eingegangen %2, offen %3": "Invoice amount %1, received %2, open %3",
    "Möchten Sie die Zahlung über %1 vom %2 wirklich löschen?": "Do you really want to delete the payment of %1 of %2?",
    "&Offene Posten": "&Open items",
    "Alle Kunden": "All customers",
    "Offene Posten: %1 · Rechnungsbeträge %2 · offen %3 · davon überfällig: %4 (%5)": "Open items: %1 · invoice amounts %2 · open %3 · of which overdue: %4 (%5)",
    "Offene Posten": "Open items",
    "Stichtag": "As of",
    "Nur überfällige": "Overdue only",
    "Fällig am": "Due on",
    "Tage überfällig": "Days overdue",
    "Rechnungsbetrag": "Invoice amount",
    "Überweisung": "Transfer",
    "Bar": "Cash",
    "Karte": "Card",
    "Verrechnung": "Offset",
    "Unbekannte Zahlungsart „%1“. Möglich sind: %2.": "Unknown payment method \"%1\". Possible are: %2.",
    "Zahlungen werden nur für abgeschlossene Rechnungen erfasst.": "Payments are recorded for concluded invoices only.",
    "Die Rechnung ist bereits bezahlt (Zahlungseingang %1).": "The invoice is paid already (payment received %1).",
    "Eine Zahlung über 0,00 wird nicht erfasst.": "A payment of 0.00 is not recorded.",
    "Zahlung über %1 am %2 (%3)": "Payment of %1 on %2 (%3)",
    "Die Zahlung konnte nicht gespeichert werden.": "The payment could not be saved.",
    "Die Zahlung %1 gibt es nicht.": "There is no payment %1.",
    "Zahlung über %1 vom %2 gelöscht": "Payment of %1 of %2 deleted",
    "Die Zahlung konnte nicht gelöscht werden.": "The payment could not be deleted.",
    "Rechnung %1: Ohne Beleg ist der Betrag der Zahlung vom %2 unbekannt; sie wurde nicht als Zahlung übernommen.": "Invoice %1: without its document the amount paid on %2 is unknown; it was not taken over as a payment.",
    "Teilweise bezahlt": "Partly paid",
    "Eingegangen": "Received",
    "Offen": "Open",
    "Die Steuersätze des Landes konnten nicht übernommen werden: %1": "The country's tax rates could not be taken over: %1",
    "Vor dem Zurücksetzen konnte keine Sicherung der Datenbank erstellt werden. Möchten Sie die Daten trotzdem löschen?": "No backup of the database could be made before the reset. Do you want to delete the data anyway?",
    "Nicht nach Updates gesucht: %1": "Did not check for updates: %1",
    "Die ZUGFeRD-Rechnung konnte nicht erstellt werden: %1": "The ZUGFeRD invoice could not be created: %1",
    "Dem PDF fehlen die PDF/A-Metadaten.": "The PDF lacks the PDF/A metadata.",
    "Nur die Rechnung und die Stornorechnung tragen eine E-Rechnung (ZUGFeRD).": "Only the invoice and the cancellation invoice carry an e-invoice (ZUGFeRD).",
    "Das PDF trägt laut Rechnungslayout eine E-Rechnung (ZUGFeRD). Ohne sie lässt es sich exportieren, wenn Sie „ZUGFeRD-PDF“ unter Einstellungen → Rechnungslayout → Allgemein abschalten.": "The invoice layout makes the PDF carry an e-invoice (ZUGFeRD). To export it without one, switch off \"ZUGFeRD PDF\" under Settings → Invoice layout → General.",
    "ZUGFeRD-PDF exportieren": "Export ZUGFeRD PDF",
    "ZUGFeRD-PDF …": "ZUGFeRD PDF …",
    "Das Rechnungs-PDF mit eingebetteter E-Rechnung (Factur-X, EN 16931)": "The invoice PDF with the e-invoice embedded (Factur-X, EN 16931)",
    "E-Rechnung": "E-invoice",
    "ZUGFeRD-PDF: exportierte Rechnungen tragen die E-Rechnung (Factur-X)": "ZUGFeRD PDF: exported invoices carry the e-invoice (Factur-X)",
    "Das PDF wird als PDF/A-3 mit der eingebetteten Datei factur-x.xml geschrieben. Fehlt der Rechnung etwas, das eine E-Rechnung verlangt, wird kein PDF geschrieben.": "The PDF is written as PDF/A-3 with the embedded file factur-x.xml. If the invoice lacks something an e-invoice requires, no PDF is written.",
    "Darstellung auf der Rechnung": "Shown on the invoice",
    "Titel": "Title",
    "Zahlungsziel drucken": "Print the payment term",
    "Hinweis auf steuerfreie innergemeinschaftliche Lieferung drucken": "Print the note on tax-free intra-community delivery",
    "Hinweis auf Kleinunternehmerregelung drucken": "Print the note on the small-business rule",
    "Rechnungsdatum drucken": "Print the invoice date",
    "Leistungszeitraum drucken": "Print the delivery period",
    "Hinweis auf Storno drucken": "Print the cancellation note",
    "Innergemeinschaftliche steuerfreie Lieferung": "Tax-free intra-community delivery",
    "Kleinunternehmerregelung": "Small-business rule",
    "Leistungsdatum": "Delivery date",
    "Storno, Gutschrift": "Cancellation, credit note",
    "Die Rechnung der Leistung öffnen": "Open the effort's invoice",
    "Markierte Leistung ohne Rückfrage oder Rechnung mit Rückfrage löschen": "Delete the selected effort without asking, or the selected invoice after asking",
    "Markierte Leistung mit Rückfrage oder Rechnung ohne Rückfrage löschen": "Delete the selected effort after asking, or the selected invoice without asking",
    "Rechnungsdaten": "Invoice data",
    "Die Rechnung [ID: %1] ist nicht vorhanden.": "The invoice [ID: %1] does not exist.",
    "Rechnungsempfänger": "Invoice recipient",
    "Zahlungsziel (in Tagen)": "Payment term (in days)",
    "Währung": "Currency",
    "Notizen": "Notes",
    "Rechnungsdatum": "Invoice date",
    "Druckdatum": "Print date",
    "Zahlungseingang": "Payment received",
    "Steuerfreie innergemeinschaftliche Lieferung": "Tax-free intra-community delivery",
    "Die Rechnung wurde bereits bezahlt": "The invoice has already been paid",
    "Leistungsdatum weicht vom Rechnungsdatum ab": "Delivery date differs from the invoice date",
    "Zurücksetzen": "Reset",
    "Hinweis: Diese Rechnung wurde bereits storniert. Klicken Sie hier, um die Stornorechnung zu öffnen.": "Note: this invoice has been cancelled. Click here to open the cancellation invoice.",
    "Rechnungsnummer &erzeugen": "&Generate invoice number",
    "Rechnungsnummer erzeugen und zuweisen": "Generate and assign the invoice number",
    "Diese Rechnung stornieren": "Issue a credit note for this invoice",
    "Manuelle Rechnungsnummerneingabe zulassen": "Allow entering the invoice number by hand",
    "Manuell gesetzte Rechnungsnummer zurücksetzen": "Reset the invoice number entered by hand",
    "Doppelklick kopiert die Rechnungs-ID": "A double click copies the invoice ID",
    "Ansicht && Druck": "View && print",
    "Leistungen (%1)": "Efforts (%1)",
    "Journal (%1)": "Journal (%1)",
    "--ENTWURF--": "--DRAFT--",
    "Re. Nr.: %1, Datum: %2, Beschreibung: %3": "Inv. no.: %1, date: %2, description: %3",
    "Hiermit wird das Datum für den Zahlungseingang gesetzt und ein entsprechender Vermerk auf die Rechnung gedruckt. Wollen Sie fortfahren?": "This sets the date of payment and prints a note saying so on the invoice. Do you want to continue?",
    "Sind Sie sicher, dass Sie die Rechnungsnummer manuell eingeben möchten?": "Are you sure you want to enter the invoice number by hand?",
    "Bei einer manuellen Nummerneingabe findet der automatische Rechnungszähler keine Anwendung.": "A number entered by hand does not use the automatic invoice counter.",
    "Diese Methode sollten Sie nur in Ausnahmefällen verwenden!": "Use this only in exceptional cases!",
    "Rechnungsübersicht": "Invoice overview",
    "Anz. Leistungen": "No. of efforts",
    "Steuerfrei": "Tax-free",
    "Wollen Sie die markierten Rechnungen wirklich löschen?": "Do you really want to delete the selected invoices?",
    "Es konnte(n) %1 Rechnung(en) nicht verschoben werden: %2": "%1 invoice(s) could not be moved: %2",
    "Neue Rechnung hinzufügen": "Add a new invoice",
    "Markierte Rechnung löschen": "Delete the selected invoice",
    "&Drucken...": "&Print...",
    "&Rechnungsnummer erzeugen": "&Generate invoice number",
    "Zahlungseingang setzen": "Record payment",
    "&Stornieren": "&Cancel invoice",
    "Leistungszeitraum": "Period of performance",
    "Gedruckt": "Printed",
    "Bezahlt": "Paid",
    "Fällig": "Due",
    "Zahlungsziel": "Payment term",
    "Storno von": "Cancels",
    "Nettosumme": "Net total",
    "Bruttosumme": "Gross total",
    "Rechnungsstatus '%1'": "Invoice state '%1'",
    "Unbekannt": "Unknown",
    "%1 vom %2 an %3": "%1 of %2 to %3",
    "Storno/Korrektur": "Cancellation/Correction",
    "dd.MM.yyyy": "dd/MM/yyyy",
    "Wenn Sie einmal eine Rechnungsnummer generiert haben, dann können Sie keine weiteren Leistungen mehr hinzufügen und auch sonst keine Änderungen mehr vornehmen. Möchten Sie wirklich jetzt schon eine Rechnungsnummer (%1) generieren?": "Once an invoice number has been generated, you can no longer add efforts or make any other changes. Do you really want to generate an invoice number (%1) now?",
    "Die Rechnungsnummer konnte nicht vergeben werden, weil der Zähler der Kostenstelle '%1' nicht gespeichert werden konnte. Die Rechnung bleibt ein Entwurf.": "The invoice number could not be assigned because the counter of cost centre '%1' could not be stored. The invoice remains a draft.",
    "Die Rechnung wurde mit der Rechnungsnummer '%1' ausgestattet.": "The invoice was given the invoice number '%1'.",
    "Wollen Sie die Rechnung %1 wirklich stornieren? Dadurch wird eine Stornorechnung mit einem Negativbetrag erzeugt": "Do you really want to cancel invoice %1? This creates a cancellation invoice with a negative amount",
    "Wollen Sie die Rechnung '%1' wirklich löschen?": "Do you really want to delete the invoice '%1'?",
    # --- main window: menus, actions, tool bar, title
    "&Datei": "&File",
    "&Bearbeiten": "&Edit",
    "&Ansicht": "&View",
    "&Extras": "&Tools",
    "&Fenster": "&Window",
    "&Hilfe": "&Help",
    "&Neu": "&New",
    "Ö&ffnen...": "&Open...",
    "&Speichern": "&Save",
    "&Alles speichern": "Save a&ll",
    "Speichern &unter...": "Save &as...",
    "&Schließen": "&Close",
    "&Beenden": "E&xit",
    "&Programm beenden": "&Quit application",
    "&Ausschneiden": "Cu&t",
    "&Kopieren": "&Copy",
    "&Einfügen": "&Paste",
    "Ü&berlappend": "&Cascade",
    "Hori&zontal anordnen": "Tile &horizontally",
    "&Vertikal anordnen": "Tile &vertically",
    "&Alle verkleinern": "&Minimise all",
    "Alle an&ordnen": "&Arrange all",
    "&Einstellungen": "&Settings",
    "&Leistungsübersicht": "&Effort overview",
    "&Rechnungsübersicht": "&Invoice overview",
    "&Kundenübersicht": "&Customer overview",
    "Leistungsvorlagen": "Effort templates",
    "&Journal": "&Journal",
    "&Leistung": "&Effort",
    "&Rechnung": "&Invoice",
    "&Kunde": "&Customer",
    "&Setup": "Set&up",
    "Kuvert C5": "C5 envelope",
    "Kuvert DIN Lang": "DL envelope",
    "Als PDF exportieren": "Export as PDF",
    "PDF-Dateien (*.pdf)": "PDF files (*.pdf)",
    "Benutzer wechseln / abmelden": "Switch user / log out",
    "Abmelden, Benutzer wechseln": "Log out, switch user",
    "Anmelden": "Log in",
    "Debugger": "Debugger",
    "&Info...": "&About...",
    "Werkzeugleiste": "Toolbar",
    "BRIVANO %1 - Version %2%3": "BRIVANO %1 - Version %2%3",
    "Kunden (%1)": "Customers (%1)",

    # --- about box
    "Info über Brivano": "About BRIVANO",
    "Hinweis zu den verwendeten Icons:": "Note on the icons used:",
    "Die Symbole stammen aus dem Symbolthema der Arbeitsumgebung (Breeze, KDE e.V., LGPL 3); "
    "die Landesflaggen aus famfamfam.com (Mark James, frei verwendbar).":
        "The icons come from the desktop's icon theme (Breeze, KDE e.V., LGPL 3); "
        "the country flags from famfamfam.com (Mark James, free to use).",
    "Version: ": "Version: ",
    "DB Version: %1": "DB version: %1",
    "Noch nicht verfügbar": "Not available yet",

    # --- child windows, prompts
    "neu": "new",
    "Wollen Sie die Änderungen speichern?": "Do you want to save the changes?",
    "&Ja": "&Yes",
    "&Nein": "&No",
    "Abbrechen": "Cancel",
    "Meldung nicht mehr anzeigen": "Do not show this message again",

    # --- login window
    "Authentifizierung": "Authentication",
    "Benutzername": "Username",
    "Kennwort": "Password",
    "Anmeldeinformation speichern": "Remember login details",
    "Fehler bei der Anmeldung an %1@%2. Benutzername oder Kennwort falsch":
        "Error on logging in to %1@%2. Username or password incorrect.",
    "Die Anmeldung ist nicht möglich: keine Verbindung zur Datenbank %1.":
        "Cannot log in: no connection to the database %1.",
    "Das Benutzerkonto %1 ist deaktiviert.": "The user account %1 is deactivated.",
    "Es gibt noch keinen Benutzer, der sich anmelden kann. Legen Sie den ersten mit dem Befehl\n%1\nan.":
        "There is no user yet who can log in. Create the first one with the command\n%1",

    # --- data modules, row sets
    "dd.mm.yyyy": "dd/mm/yyyy",
    "&Hinzufügen": "&Add",
    "&Löschen": "&Delete",
    "&Aktualisieren": "&Refresh",
    "%1: Fehler beim Anfügen eines Eintrags: %2": "%1: Error adding a record: %2",
    "%1: Fehler beim Speichern eines Eintrags: %2": "%1: Error saving a record: %2",
    "%1: Fehler beim Löschen eines Eintrags: %2": "%1: Error deleting a record: %2",
    "Keine Verbindung zur Datenbank.": "No connection to the database.",
    "Möchten sie den Datensatz '%1' wirklich löschen?": "Do you really want to delete the record '%1'?",
    "Unbekanntes Feld: %1": "Unknown field: %1",
    "Unbekanntes Feld": "Unknown field",
    "Das Feld '%1' kann nicht geändert werden.": "The field '%1' cannot be changed.",
    "Die Datenmenge ist nicht im Bearbeitungsmodus.": "The dataset is not in edit mode.",
    "Es gibt keinen Datensatz zum Bearbeiten.": "There is no record to edit.",
    "Die Datenmenge ist nicht geöffnet.": "The dataset is not open.",
    "Das Feld '%1' muss einen Wert haben.": "The field '%1' must have a value.",
    "Es gibt keinen Datensatz zum Löschen.": "There is no record to delete.",
    "Der Datensatz wurde nicht gefunden; er wurde inzwischen geändert oder gelöscht.":
        "The record was not found; it has been changed or deleted in the meantime.",

    # --- database lifecycle
    "Es scheint als könnte am erwarteten Pfad (%1) keine Datenbank gefunden werden. "
    "Falls Sie diese gelöscht haben, sollten Sie sie wiederherstellen. Wenn Sie die Datenbank "
    "verschoben haben, können Sie hier nach ihr suchen. Möchten Sie nun den Suchdialog starten?":
        "No database found in the expected location (%1). If you deleted the file, you should "
        "restore it. If you moved the database you should update the path. Do you want to start "
        "the search dialog now?",
    "Datenbank suchen": "Find database",
    "SQLite Datenbankdateien (*.db3);;Alle Dateien (*)": "SQLite database files (*.db3);;All Files (*)",
    "Zu wenig Speicher": "Not enough memory",
    "Die Datenbankdatei %1 existiert nicht.": "The database file %1 does not exist.",
    "Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen:\n%2\n\nDie Datenbank %3 "
    "wurde nicht verändert und hat weiterhin die Version %4. Sicherung: %5":
        "Upgrading the database to version %1 failed:\n%2\n\nThe database %3 has not been changed "
        "and still has version %4. Backup: %5",
    "Die Aktualisierung der Datenbank auf Version %1 ist fehlgeschlagen:\n%2\n\nDie Schritte davor "
    "sind gelungen: die Datenbank %3 hat jetzt die Version %4. Sicherung: %5":
        "Upgrading the database to version %1 failed:\n%2\n\nThe steps before it succeeded: the "
        "database %3 now has version %4. Backup: %5",
    "(keine)": "(none)",
    "Die Datei %1 kann nicht angelegt werden: %2": "The file %1 cannot be created: %2",
    "Das Protokoll der Datenbank kann nicht in die Datei übernommen werden; ist sie noch in einem "
    "anderen Programm geöffnet?":
        "The database log cannot be written into the file; is it still open in another program?",
    "Neben der Datei %1 liegt noch ein Protokoll mit Daten; sie ist wohl noch in einem anderen "
    "Programm geöffnet.":
        "A log holding data still lies beside the file %1; it is probably still open in another program.",
    "Die Datei %1 kann nicht durch %2 ersetzt werden: %3": "The file %1 cannot be replaced by %2: %3",
    "Die Datei ist beschädigt (zum Beispiel unvollständig kopiert oder abgeschnitten).":
        "The file is damaged (for example copied incompletely or truncated).",
    "Die Datei ist keine Datenbank.": "The file is not a database.",
    "Die Datei oder ihr Ordner ist schreibgeschützt.": "The file or its folder is read-only.",
    "Der Ordner %1 ist nicht vorhanden (zum Beispiel ein nicht verbundenes Laufwerk).":
        "The folder %1 does not exist (for example a drive that is not connected).",
    "Der Pfad ist ein Ordner, keine Datei.": "The path is a folder, not a file.",
    "Die Datei ist nicht vorhanden.": "The file does not exist.",
    "Die Datei oder ihr Ordner ist schreibgeschützt; die Datenbank braucht dort Schreibrecht.":
        "The file or its folder is read-only; the database needs write access there.",
    "Auf die Datei kann nicht zugegriffen werden.": "The file cannot be accessed.",
    "Der Zugriff auf die Datei wurde verweigert.": "Access to the file was denied.",
    "Die Datei ist von einem anderen Programm gesperrt.": "The file is locked by another program.",
    "Der Datenträger ist voll.": "The disk is full.",
    "Beim Lesen oder Schreiben der Datei ist ein Fehler aufgetreten.":
        "An error occurred while reading or writing the file.",
    "Die Datenbank meldet den Fehler %1.": "The database reports error %1.",
    "Die Datenbank %1 kann nicht geöffnet werden.\n%2": "The database %1 cannot be opened.\n%2",
    "Die Datenbank %1 wird gerade von einem anderen Vorgang aktualisiert, gesichert oder neu "
    "angelegt. Versuchen Sie es nach dessen Ende noch einmal.":
        "The database %1 is being upgraded, backed up or created by another process. Try again "
        "when it has finished.",
    "Die Sperrdatei %1 kann nicht angelegt werden.": "The lock file %1 cannot be created.",
    "Die Datei %1 ist keine Datenbank dieses Programms. Es wurde keine Sicherung angelegt.":
        "The file %1 is not a database of this application. No backup was made.",
    "Die Sicherung %1 kann nicht geschrieben werden: %2": "The backup %1 cannot be written: %2",
    "Die Sicherung %1 kann nicht abgeschlossen werden.": "The backup %1 cannot be completed.",
    "Ein Kennwort konnte nicht verschlüsselt werden.": "A password could not be encrypted.",
    "Die neu aufgebaute Datenbank ist nicht in Ordnung.": "The rebuilt database is not consistent.",
    "Die neu aufgebaute Datenbank trägt nicht die Version %1.":
        "The rebuilt database does not carry version %1.",
    "Die neu aufgebaute Datenbank kann nicht abgeschlossen werden.":
        "The rebuilt database cannot be completed.",
    "Die neue Datenbank %1 konnte nicht angelegt werden:\n%2": "The new database %1 could not be created:\n%2",
    "Unter %1 ist keine Datenbank vorhanden. Möchten Sie dort eine neue, leere Datenbank anlegen?":
        "There is no database at %1. Do you want to create a new, empty database there?",
    "Es besteht keine Verbindung zur Datenbank %1. Möchten Sie eine andere Datenbankdatei wählen?":
        "There is no connection to the database %1. Do you want to choose another database file?",
    "Datenbank wählen": "Choose database",
    "Die Datenbank ist neuer als das Programm. Sie müssen unbedingt sicherstellen, dass Sie eine "
    "aktuelle Programmversion ausführen. Brivano wird beendet.":
        "The database is newer than the application. A new version of the application is "
        "required. BRIVANO is closing.",
    "Die Datei %1 ist keine Datenbank dieses Programms. Sie wurde nicht verändert.":
        "The file %1 is not a database of this application. It has not been changed.",
    "Die Datenbank hat die Version %1. Dieses Programm kann nur Datenbanken ab Version %2 "
    "aktualisieren. Die Datei wurde nicht verändert.":
        "The database has version %1. This application can only upgrade databases from "
        "version %2 onwards. The file has not been changed.",
    "Mit dem aktuellen Update wurde die Generierung von Rechnungsnummern um Zusatzfunktionen erweitert.":
        "With this update, the generation of invoice numbers has been extended with additional features.",
    "ACHTUNG: Sie müssen unbedingt überprüfen, ob die Rechnungsnummern immer noch ihrem "
    "erforderlichen Muster entsprechen!":
        "IMPORTANT: You must check that the invoice numbers still match the pattern you require!",
    "Für weitere Informationen besuchen Sie bitte ": "For more information, please visit ",
    "Ab sofort kann die MwSt. bei Leistungen auf zweierlei Arten berechnet werden.":
        "VAT on services can now be calculated in two different ways.",
    "&Trennen": "&Disconnect",
    "&Verbinden": "&Connect",
    "Eine Verbindung zur Datenbank herstellen oder eine bestehende Verbindung trennen":
        "Connect to the database or close the existing connection",
    "Das Skript %1 ist im Programm nicht enthalten.": "The script %1 is not included in the application.",

    # --- users and roles
    "E-Mail": "Email",
    "Vorname": "First name",
    "Zuname": "Surname",
    "Aktiv": "Active",
    "Beschreibung": "Description",
    "Rolle, Funktion": "Role, function",
    "Rolle": "Role",
    "Administrator": "Administrator",
    "Das Kennwort von '%1' konnte nicht verschlüsselt werden; es wurde nichts gespeichert.":
        "The password of '%1' could not be encrypted; nothing was saved.",
    "Weiter": "Continue",
    # --- master data, settings dialog, journal
    "Die Journalart '%1/%2' ist nicht bekannt; der Eintrag wurde nicht geschrieben.": "The journal kind '%1/%2' is not known; the entry was not written.",
    'Abkürzung': 'Abbreviation',
    'Adresszusatz': 'Address supplement',
    'Angaben gem. § 14 UGB': 'Particulars acc. to § 14 UGB',
    'Anrede': 'Salutation',
    'Anschrift': 'Address',
    'Anwendung': 'Application',
    'BIC': 'BIC',
    'Bank': 'Bank',
    'Bank, Bezeichnung': 'Bank, name',
    'Bankverbindung': 'Bank details',
    'Benutzer': 'User',
    'Bezeichnung': 'Name',
    'Bruchwertbezeichnung': 'Fraction name',
    'Bruchwertbezeichnung': 'Fraction name',
    'Code': 'Code',
    'Darstellung': 'Display',
    'Datenbank': 'Database',
    'Datum': 'Date',
    'Default': 'Default',
    'Der Datensatz wird gerade in einem anderen Fenster bearbeitet und kann nicht gelöscht werden.': 'The record is being edited in another window and cannot be deleted.',
    'Der bearbeitete Datensatz wurde an anderer Stelle verworfen; die Änderungen daran wurden nicht übernommen.': 'The record being edited was discarded elsewhere; your changes to it were not kept.',
    'Die Einheiten können derzeit leider nicht bearbeitet werden.': 'Units cannot be edited at the moment.',
    'Die Währung ist die Standardwährung': 'The currency is the default currency',
    'Diese Seite ist noch nicht verfügbar; sie kommt mit einer späteren Version.': 'This page is not available yet; it comes with a later version.',
    'Druckvorlagen': 'Printout templates',
    'Einstellungen': 'Settings',
    'Ereignis': 'Event',
    'FB-Gericht': 'Register court',
    'FB-Nummer': 'Register number',
    'Farbeinstellung Leistungen': "Effort's color settings",
    'Farbeinstellung Rechnungen': 'Invoices color settings',
    'Firma & Rechtsform': 'Company & legal form',
    'Firma && Rechtsform': 'Company && legal form',
    'Firma / Rechtsform': 'Company / legal form',
    'Firma': 'Company',
    'Firmendaten': 'Company data',
    'Firmensitz': 'Principal office',
    'Gruppierung': 'Group',
    'Hinweis auf Kleinunternehmerregelung auf der Rechnung anführen': 'Mention the small-business rules on the invoice',
    'Hinweis: Diese Angaben sind nur bei Unternehmen, die im Firmenbuch eingetragen sind, erforderlich': 'Note: these particulars are only required for companies entered in the commercial register',
    'Hinweistext': 'Note text',
    'Häufigkeit': 'Frequency',
    'IBAN': 'IBAN',
    'ID': 'ID',
    'ISO 2': 'ISO 2',
    'ISO 3': 'ISO 3',
    'ISO2': 'ISO2',
    'ISO3': 'ISO3',
    'Im Text von %1 fehlt der Platzhalter (%s) für den zu ersetzenden Wert. Damit die Rechnung erfolgreich gedruckt werden kann muss dieser Platzhalter unbedingt gesetzt werden': 'The text of %1 lacks the placeholder (%s) for the value to be inserted. The placeholder must be present for the invoice to print',
    'In manchen Ländern ist es erforderlich auch dann eine Steuernummer anzugeben, wenn das Unternehmen über keine UID verfügt. Sollte das Unternehmen über eine UID verfügen, muss hier nichts angegeben werden.': 'Some countries require a tax number when the company has no VAT number. A company with a VAT number need not enter anything here.',
    'Journal': 'Journal',
    'Journaltext': 'Journal text',
    'Journaltypen': 'Journal types',
    'KFZ / UN': 'Vehicle / UN',
    'Kontakt': 'Contact',
    'Kontaktdaten': 'Contact details',
    'Kontoinhaber': 'Account holder',
    'Kontoinhaber, Firma': 'Account holder, company',
    'Kostenstellen': 'Cost centres',
    'Kunde': 'Customer',
    'Land': 'Country',
    'Länder': 'Countries',
    'Maßeinheiten': 'Units',
    'Name': 'Name',
    'Neuer Steuersatz': 'New tax rate',
    'Notiz': 'Note',
    'Ort': 'City',
    'PLZ': 'ZIP code',
    'Rechnung': 'Invoice',
    'Rechnungslayout': 'Invoice layout',
    'Reihenfolge': 'Sequence',
    'Satz': 'Rate',
    'Sitz': 'Seat',
    'Sprache': 'Language',
    'Sprachen': 'Languages',
    'Standard': 'Default',
    'Standardkonto': 'Default account',
    'Std.': 'Def.',
    'Steuer Nr.': 'Tax no.',
    'Steuernr: ': 'Tax no.: ',
    'Steuersatz als Standard verwenden': 'Use the tax rate as default',
    'Steuersatz in %': 'Tax rate in %',
    'Steuersätze': 'Tax rates',
    'Straße': 'Street',
    'Symbol': 'Symbol',
    'Telefon': 'Phone',
    'Text': 'Text',
    'UID': 'VAT ID',
    'UID: ': 'VAT ID: ',
    'UN': 'UN',
    'Updates': 'Updates',
    'Versteuerung nach Art eines Kleinunternehmens': 'Taxation as a small business',
    'Versteuerungsart': 'Taxation',
    'Website': 'Website',
    'Währung ist aktiviert und in den Listen sichtbar': 'The currency is active and shown in the lists',
    'Währungen': 'Currencies',
    'Farbe und Symbol': 'Colour and icon',
    # --- effort states and effort templates
    'Farbe': 'Colour',
    'Möchten sie die Icons und Farben auf Werkseinstellung zurück setzen?':
        'Do you want to reset the icons and colours to the factory settings?',
    '&Auf Werkeinstellungen zurücksetzen': '&Reset to factory settings',
    "Leistungsstatus '%1'": "Effort state '%1'",
    'Preis': 'Price',
    'Menge': 'Quantity',
    'Steuer': 'Tax',
    'Netto/Brutto': 'Net/Gross',
    'Netto': 'Net',
    'Brutto': 'Gross',
    "Wollen Sie die Leistungsvorlage '%1' wirklich löschen?": "Do you really want to delete the effort template '%1'?",
    'Übersetzungen': 'Translations',
    # --- customers
    "Es mussten %1 Leistungen neu zugeordnet werden. Bitte überprüfen Sie alle ihre aktuellen Rechnungen!":
        "%1 efforts had to be reassigned. Please check all your current invoices!",
    "unknown customer": "unknown customer",
    "Neuer Kunde": "New Customer",
    "Wollen Sie den Kunden \"%1\" wirklich löschen? [ID: %2]": "Do you really want to delete the customer \"%1\"? [ID: %2]",
    "Der Kunde [ID: %1] ist nicht vorhanden.": "The customer [ID: %1] does not exist.",
    "Der Kunde \"%1\" kann nicht gelöscht werden: ihm sind %2 Leistungen und %3 Rechnungen zugeordnet. Sie können ihn deaktivieren.":
        "The customer \"%1\" cannot be deleted: %2 efforts and %3 invoices belong to it. You can deactivate it.",
    "&Rechnung hinzufügen": "Add &invoice",
    "&Leistung hinzufügen": "Add &effort",
    "Kunden importieren": "Import customers",
    "Inaktive zeigen": "Show inactive",
    "Aktive zeigen": "Show active",
    "Alle zeigen": "Show all",
    "Deaktivieren": "Deactivate",
    "Aktivieren": "Activate",
    "Kontaktperson": "Contact person",
    "Erstellungsdatum": "Date created",
    "Kostenstelle": "Cost centre",
    "Leistungen": "Efforts",
    "Rechnungen": "Invoices",
    # --- customer import
    "Importassistent": "Import wizard",
    "&Öffnen": "&Open",
    "Leeren": "Clear",
    "&Felder neu einlesen": "Re-read &fields",
    "Einstellungen Laden": "Load settings",
    "Einstellungen laden": "Load settings",
    "Einstellungen speichern": "Save settings",
    "Datei": "File",
    "Datei öffnen": "Open file",
    "Markierter Eintrag": "Selected record",
    "Felder in der Datenbanktabelle": "Fields in the database table",
    "Erste Zeile auslassen": "Ignore first row",
    "Import Starten": "Start import",
    "(leer)": "(empty)",
    "Zeile": "Line",
    "Inhalt": "Content",
    "%1: %2 Datensätze gelesen.": "%1: %2 records read.",
    "Text-Dateien (*.txt);;Alle Dateien (*)": "Text files (*.txt);;All files (*)",
    "%1 Kunden importiert.": "%1 customers imported.",
    "Zeile %1, Spalte %2: %3": "Line %1, column %2: %3",
    "Spalte %1: %2": "Column %1: %2",
    "Zeile %1: %2": "Line %1: %2",
    "Zeile %1: Das Anführungszeichen wird nicht geschlossen.": "Line %1: the quotation mark is not closed.",
    "Diese Spalte gibt es nicht.": "There is no such column.",
    "Diese Spalte wird nur gelesen: entfernen oder leeren Sie den Eintrag.":
        "This column is read-only: remove or clear the entry.",
    "Diese Spalte ist mehrfach zugeordnet.": "This column is assigned more than once.",
    "Die Zeile hat keinen %1. Wert.": "The line has no value number %1.",
    "Diese Spalte braucht einen Wert.": "This column needs a value.",
    "\"%1\" ist keine ganze Zahl.": "\"%1\" is not a whole number.",
    "\"%1\" ist kein Datum mit Uhrzeit.": "\"%1\" is not a date and time.",
    "Der Wert ist %1 Zeichen lang, die Spalte fasst %2.": "The value is %1 characters long, the column holds %2.",
    "\"%1\" ist nicht vorhanden.": "\"%1\" does not exist.",
    "Die Kennung \"%1\" kommt mehrfach vor.": "The identifier \"%1\" occurs more than once.",
    # --- customers: list, window and record
    'Es mussten %1 Leistungen neu zugeordnet werden. Bitte überprüfen Sie alle ihre aktuellen Rechnungen!':
        '%1 efforts had to be reassigned. Please check all your current invoices!',
    'unknown customer': 'unknown customer',
    'Neuer Kunde': 'New Customer',
    'Wollen Sie den Kunden "%1" wirklich löschen? [ID: %2]': 'Do you really want to delete the customer "%1"? [ID: %2]',
    'Der Kunde [ID: %1] ist nicht vorhanden.': 'The customer [ID: %1] does not exist.',
    'Der Kunde "%1" kann nicht gelöscht werden: ihm sind %2 Leistungen und %3 Rechnungen zugeordnet. '
    'Sie können ihn deaktivieren.':
        'The customer "%1" cannot be deleted: %2 efforts and %3 invoices belong to it. You can deactivate it.',
    '&Rechnung hinzufügen': 'Add &invoice',
    '&Leistung hinzufügen': 'Add &effort',
    'Kunden importieren': 'Import customers',
    'Inaktive zeigen': 'Show inactive',
    'Aktive zeigen': 'Show active',
    'Alle zeigen': 'Show all',
    'Deaktivieren': 'Deactivate',
    'Aktivieren': 'Activate',
    'Kontaktperson, Ansprechpartner': 'Contact person',
    'Adresszusatz (c/o, z.Hdn.,...)': 'Additional address (c/o, attn.,...)',
    'Strasse': 'Street',
    'Kostenstelle': 'Cost centre',
    'Beschreibung, Freitext (ist auf Rechnung nicht sichtbar)': 'Description, free text (not shown on invoices)',
    'Stammdaten': 'Master data',
    'Leistungen && Rechnungen': 'Efforts && Invoices',
    'Druck': 'Print',
    'Als Standardland festlegen': 'Make it the default country',
    '&Entfernen': '&Remove',
    'E&ntfernen': 'Re&move',
    'Doppelklick kopiert die Kundennummer': 'Double-click copies the customer ID',
    'Kunde: %1%2': 'Customer: %1%2',
    'Möchten Sie das gewählte Land als Standard festlegen?': 'Do you want to make the chosen country the default?',
    'Kundenliste': 'Customer list',
    'Erstellungsdatum': 'Date created',
    'Kunden': 'Customers',
    'Suchen': 'Search',
    'Filter': 'Filter',
    'Suche ein- oder ausschalten': 'Switch the search on or off',
    'Ansicht': 'View',
    '&Drucken': '&Print',
    "Es konnte kein Kunde nach dem Suchkriterium '%1' gefunden werden. Wollen Sie einen solchen erstellen?":
        "No customer found by your criterion '%1'. Do you want to create such one?",
    'Insgesamt %1 %2 vorhanden': '%1 %2 in total',
    'Leistungen': 'Efforts',
    'Rechnungen': 'Invoices',
    # --- efforts: fields, lists, orphans, the record's guard
    "Einzelpreis Netto": "Unit price net",
    "Einzelpreis Brutto": "Unit price gross",
    "Einzelpreis Steuer": "Unit tax",
    "Gesamt Netto": "Total net",
    "Gesamt Brutto": "Total gross",
    "Gesamt Steuer": "Total tax",
    "Menge": "Quantity",
    "Erstellt": "Created",
    "Verrechnet": "Billed",
    "Steuersatz": "Tax rate",
    "Rechnungsnummer": "Invoice number",
    "Einheit": "Unit",
    "Status": "State",
    "Die Leistung '%1' liegt auf einer abgeschlossenen Rechnung; Bezeichnung, Beträge und Rechnung bleiben unverändert.":
        "The effort '%1' is on a concluded invoice; its name, amounts and invoice stay unchanged.",
    "Die Leistung '%1' kann keiner abgeschlossenen Rechnung hinzugefügt werden.":
        "The effort '%1' cannot be added to a concluded invoice.",
    "Neue Leistung": "New effort",
    "Möchten Sie wirklich alle unzugeordneten Leistungen (%1) des Kunden der aktuellen Rechnung zuweisen?":
        "Do you really want to assign all unassigned efforts (%1) of the customer to the current invoice?",
    "Leistung hinzufügen": "Add effort",
    "Die selektierte Leistung der Rechnung hinzufügen": "Add the selected effort to the invoice",
    "Alle Leistungen hinzufügen": "Add all efforts",
    "Alle Leistungen aus der Liste hinzufügen": "Add all efforts of the list",
    "keine Rechnung zugeordnet": "no invoice assigned",
    "Gesamtsumme Brutto: %1 €": "Total gross: %1 €",
    "Gesamtsumme Netto: %1 €": "Total net: %1 €",
    "Wollen Sie die markierten Leistungen wirklich löschen?": "Do you really want to delete the selected efforts?",
    "Wollen Sie die Leistung '%1' wirklich löschen?": "Do you really want to delete the effort '%1'?",
    "Wollen Sie die Leistung '%1' wirklich von der Rechnung '%2' entfernen?%3Die Leistung selbst wird hierbei nicht gelöscht.":
        "Do you really want to remove the effort '%1' from the invoice '%2'?%3The effort itself is not deleted.",
    "-- k.A. --": "-- n/a --",
    "Soll die Leistung (%1) einem anderen Kunden zugeordnet werden?%2Bisheriger Kunde: \"%3\"%4Künftiger Kunde: \"%5\"":
        "Shall the effort (%1) be assigned to another customer?%2Previous customer: \"%3\"%4New customer: \"%5\"",
    "Auf eine abgeschlossene Rechnung können keine Leistungen verschoben werden.":
        "Efforts cannot be moved onto a concluded invoice.",
    "Die Leistung '%1' liegt auf einer abgeschlossenen Rechnung und wird nicht verschoben.":
        "The effort '%1' is on a concluded invoice and is not moved.",
    "Neue Leistung hinzufügen": "Add a new effort",
    "Die markierte Leistung bearbeiten": "Edit the selected effort",
    "&Duplizieren": "&Duplicate",
    "Die markierte Leistung duplizieren": "Duplicate the selected effort",
    "Die markierte Leistung löschen": "Delete the selected effort",
    "Auf Rechnung disponieren...": "Put on invoice...",
    "Von Rechnung entfernen": "Remove from invoice",
    "&Rechnung anzeigen": "Show &invoice",
    "&Zeitspanne eingrenzen": "&Limit period",
    "Leistungen nach Erstellungsdatum filtern": "Filter efforts by creation date",
    "Deaktivierte anzeigen": "Show deactivated",
    "Die Leistungen deaktivierter Kunden anzeigen": "Show the efforts of deactivated customers",
    "Filtern": "Filter",
    "Filter ein- oder ausschalten": "Switch the filter on or off",
    "Standardmenge": "Default quantity",
    "Der angegebene Preis ist ein...": "The price given is a...",
    "Bruttobetrag": "Gross amount",
    "Nettobetrag": "Net amount",
    "Leistungsvorlage": "Effort template",
    "Beginn der Zeitspanne": "Start of the period",
    "Beschreibungstext zur internen Verwendung. Ist auf der Rechnung nicht sichtbar.": "Description for internal use. Not shown on the invoice.",
    "Beschreibungstext": "Description",
    "Besteuerung": "Taxation",
    "Brutto gesamt": "Gross total",
    "Bruttopreis:": "Gross price:",
    "Bezeichnung": "Name",
    "Die Berechnung der USt. wurde nach der Summierung der Einzelpositionen vorgenommen": "VAT was calculated after adding up the single items",
    "Die Berechnung der USt. wurde vor der Summierung der Einzelpositionen vorgenommen": "VAT was calculated before adding up the single items",
    "Die USt wird berechnet mittels:": "VAT is calculated by:",
    "Die beiden Berechnungsarten der USt. ergeben verschiedene Beträge": "The two ways of calculating VAT give different amounts",
    "Druckdatum:": "Print date:",
    "Einheit:": "Unit:",
    "Einzelpositionen": "Single items",
    "Ende der Zeitspanne": "End of the period",
    "Erstellungsdatum:": "Date created:",
    "Gesamtsumme": "Grand total",
    "ID: %1": "ID: %1",
    "Kunde:": "Customer:",
    "Kurzbezeichnung": "Short name",
    "Kurzbezeichnung, wird auf der Rechnung als Positionstext verwendet": "Short name, used as the item text on the invoice",
    "Leistung": "Effort",
    "Leistungsübersicht": "Efforts overview",
    "Menge:": "Quantity:",
    "Netto gesamt": "Net total",
    "Netto gesamt:": "Net total:",
    "Nettopreis:": "Net price:",
    "Neuberechnung Steuern": "Recalculate taxes",
    "Preise": "Prices",
    "Rechnung:": "Invoice:",
    "Rechnungsbezeichnung": "Invoice name",
    "Rechnungsdatum": "Invoice date",
    "Rechnungsdatum:": "Invoice date:",
    "Steuern:": "Taxes:",
    "Steuersatz:": "Tax rate:",
    "USt. / Brutto gesamt (AS):": "VAT / gross total (AS):",
    "USt. / Brutto gesamt (PS):": "VAT / gross total (PS):",
    "USt.": "VAT",
    "Verknüpfungen": "Links",
    "Verrechnungsdatum": "Billing date",
    "Zahlungseingang:": "Payment received:",
    "ist auf der Rechnung sichtbar": "is shown on the invoice",
    # --- cost centres and invoice-number patterns
    "Muster": "Pattern",
    "Rückstellungsintervall": "Reset interval",
    "Die nächste zu vergebende Rechnungsnummer lautet:": "The next invoice number to be given is:",
    "Aktueller Rechnungszähler:": "Current invoice counter:",
    "Nie": "Never",
    "Jährlich": "Yearly",
    "Monatlich": "Monthly",
    "Täglich": "Daily",
    "Anzahl verknüpfter Rechnungen:": "Number of linked invoices:",
    "Kostenstelle ist Standardkostenstelle": "Cost centre is the default cost centre",
    'In der Mustervorlage fehlt "{counter}" als Platzhalter für den Rechnungszähler.':
        'The pattern lacks "{counter}" as the placeholder for the invoice counter.',
    'In der Mustervorlage fehlt "{year}" als Platzhalter für die Jahreszahl.':
        'The pattern lacks "{year}" as the placeholder for the year.',
    'In der Mustervorlage fehlt "{month}" als Platzhalter für den Monat.':
        'The pattern lacks "{month}" as the placeholder for the month.',
    'In der Mustervorlage fehlt "{day}" als Platzhalter für den Tag.':
        'The pattern lacks "{day}" as the placeholder for the day.',
    'Die Mustervorlage enthält "{year}".': 'The pattern contains "{year}".',
    'Die Mustervorlage enthält "{year}" und "{month}".': 'The pattern contains "{year}" and "{month}".',
    'Die Mustervorlage enthält "{year}", "{month}" und "{day}".':
        'The pattern contains "{year}", "{month}" and "{day}".',
    'Das Rückstellungsintervall könnte daher auf "jährlich" gesetzt werden.':
        'The reset interval could therefore be set to "yearly".',
    'Das Rückstellungsintervall könnte daher auf "monatlich" gesetzt werden.':
        'The reset interval could therefore be set to "monthly".',
    'Das Rückstellungsintervall könnte daher auf "täglich" gesetzt werden.':
        'The reset interval could therefore be set to "daily".',
    # --- invoice record and list
    "Die Rechnung hat keine gültige Kostenstelle; sie kann nicht abgeschlossen werden.":
        "The invoice has no valid cost centre; it cannot be concluded.",
    "Wenn Sie einmal eine Rechnungsnummer generiert haben, dann können Sie keine weiteren Leistungen mehr "
    "hinzufügen und auch sonst keine Änderungen mehr vornehmen. Möchten Sie wirklich jetzt schon eine "
    "Rechnungsnummer (%1) generieren?":
        "Once an invoice number has been generated you can neither add further efforts nor make any other "
        "changes. Do you really want to generate the invoice number (%1) now?",
    "Die Rechnungsnummer konnte nicht vergeben werden, weil der Zähler der Kostenstelle '%1' nicht gespeichert "
    "werden konnte. Die Rechnung bleibt ein Entwurf.":
        "The invoice number could not be assigned because the counter of the cost centre '%1' could not be "
        "saved. The invoice stays a draft.",
    "Soll die Rechnung (%1) einem anderen Kunden zugeordnet werden?%2Bisheriger Kunde: %3%4Künftiger Kunde: %5":
        "Assign the invoice (%1) to another customer?%2Previous customer: %3%4Future customer: %5",
    "Wollen Sie die Rechnung %1 wirklich stornieren? Dadurch wird eine Stornorechnung mit einem Negativbetrag "
    "erzeugt": "Do you really want to cancel the invoice %1? This creates a credit note with a negative amount",
    # --- ebInterface export
    "Für den ebInterface-Export fehlt %1; bitte ergänzen Sie die Angabe %2.":
        "The ebInterface export lacks %1; please add it %2.",
    "Nur abgeschlossene Rechnungen werden als ebInterface exportiert; diese Rechnung hat noch keine "
    "Rechnungsnummer.": "Only concluded invoices are exported as ebInterface; this invoice has no invoice number yet.",
    "das Rechnungsdatum": "the invoice date",
    "in der Rechnung unter „Rechnungsdaten“": "in the invoice under “Invoice data”",
    "in den Einstellungen unter „Firmendaten“": "in the settings under “Company data”",
    "die Firma der Kostenstelle": "the company of the cost centre",
    "in den Einstellungen unter „Kostenstellen“": "in the settings under “Cost centres”",
    "der Name Ihrer Firma": "the name of your company",
    "die Straße Ihrer Firma": "the street of your company",
    "die Postleitzahl Ihrer Firma": "the postcode of your company",
    "der Ort Ihrer Firma": "the town of your company",
    "die UID-Nummer Ihrer Firma": "the VAT identification number of your company",
    "der Kunde der Rechnung": "the customer of the invoice",
    "im Kundenfenster": "in the customer window",
    "der Name des Kunden": "the name of the customer",
    "die Straße des Kunden": "the street of the customer",
    "die Postleitzahl des Kunden": "the postcode of the customer",
    "der Ort des Kunden": "the town of the customer",
    "die UID-Nummer des Kunden": "the VAT identification number of the customer",
    "die IBAN eines aktiven Bankkontos Ihrer Firma": "the IBAN of an active bank account of your company",
    "in den Einstellungen unter „Bankverbindung“": "in the settings under “Bank details”",
    "Die IBAN %1 ist länger als 34 Zeichen; bitte korrigieren Sie sie in den Einstellungen unter "
    "„Bankverbindung“.": "The IBAN %1 is longer than 34 characters; please correct it in the settings under "
    "“Bank details”.",
    "Die Rechnung hat keine Leistungen; ebInterface verlangt mindestens eine Position.":
        "The invoice has no efforts; ebInterface requires at least one line.",
    "Die Datei %1 konnte nicht geschrieben werden: %2": "The file %1 could not be written: %2",
    "Die Vorschau kann erst angezeigt werden, wenn ein Kunde zugewiesen wurde.": "The preview can be shown once a customer has been assigned.",
    "Unbekannte Druckvorlage: %1": "Unknown print master: %1",
    "Zahlungsziel: %1 Tage": "Payment term: %1 days",
    "Zahlungsziel: Sofort ohne Abzüge": "Payment term: immediately without deductions",
    "Zahlen mit Code: mit der Banking-App scannen": "Pay by code: scan with your banking app",
    "Seite %1 von %2": "Page %1 of %2",
    "Rechnung_%1.pdf": "Invoice_%1.pdf",
    "Die Datei %1 konnte nicht geschrieben werden.": "The file %1 could not be written.",
    "Fehler in der Nachbearbeitung des Rechnungsformulars: %1": "Error while preparing the invoice form: %1",
    "Die Rechnung hat noch keine Rechnungsnummer. Möchten Sie den Druck des Entwurfs fortfahren?": "The invoice has no invoice number yet. Do you want to continue printing the draft?",
    "Kopfzeile": "Header",
    "Fußzeile": "Footer",
    "&Als PDF exportieren": "E&xport as PDF",
    "Entwurf": "Draft",
    "Text &löschen": "&Clear text",
    "Standard &übernehmen": "Apply &default",
    "Die Änderungen am Rechnungslayout wurden noch nicht gespeichert. Möchten Sie sie jetzt speichern?": "The changes to the invoice layout have not been saved yet. Do you want to save them now?",
    "Allgemein": "General",
    "Zahlungsziel anzeigen": "Show payment term",
    "Tage Standardzahlungsziel": "Days of default payment term",
    "Anzeige der Einzelpositionen als": "Show line items as",
    "Codes": "Codes",
    "Rechnungsnummer als Barcode drucken": "Print invoice number as barcode",
    "Zahlungs-QR-Code (GiroCode) auf Rechnung und Mahnungen drucken": "Print payment QR code (GiroCode) on invoices and reminders",
    "Hinweistexte": "Notes",
    "Hinweis bei beglichener Rechnung": "Note on a settled invoice",
    "Hinweis bei steuerfreier innergemeinschaftlicher Lieferung": "Note on a tax-free intra-community delivery",
    "Firmenanschrift drucken": "Print company address",
    "...im Rechnungskopf rechtsbündig": "...in the invoice header, right-aligned",
    "...im Rechnungskopf linksbündig": "...in the invoice header, left-aligned",
    "Wird gespeichert, vom Rechnungslayout derzeit aber nicht verwendet.": "Is stored, but not used by the invoice layout at present.",
    "...im Adressfenster als Miniatur": "...in the address window, small",
    "...in der Fußzeile": "...in the footer",
    "Bankverbindung drucken": "Print bank details",
    "Angezeigte Felder": "Fields shown",
    "Vorschau (Speichern erforderlich)": "Preview (save required)",
    "Kontaktdaten drucken": "Print contact details",
    "Firmenbuch": "Company register",
    "Firmenbuchdaten drucken": "Print company register details",
    "Firmenbuchgericht": "Register court",
    "Firmenbuchnummer": "Register number",
    "Bilder": "Pictures",
    "Logo": "Logo",
    "Bild hinzufügen": "Add picture",
    "Bild entfernen": "Remove picture",
    "Hintergrundbild": "Background picture",
    "Hintergrundbild öffnen": "Open background picture",
    "Hintergrundbild entfernen": "Remove background picture",
    "Größe automatisch anpassen": "Fit size automatically",
    "Kein Bild": "No picture",
    "Datei nicht lesbar": "File cannot be read",
    "Bilder (*.png *.jpg *.jpeg *.bmp *.gif);;Alle Dateien (*)": "Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)",
    "Die Datei \"%1\" kann nicht als Bild gelesen werden.": "The file \"%1\" cannot be read as a picture.",
    "Textlabels": "Text labels",
    "Es ist noch keine aktive Bankverbindung angelegt.": "No active bank account has been entered yet.",
    "Nach &Updates suchen...": "Check for &updates...",
    # users
    "Nur Administratoren dürfen Benutzer anlegen, ändern oder löschen.": "Only administrators may add, change or delete users.",
    "Der letzte aktive Administrator kann nicht gelöscht, deaktiviert oder einer anderen Rolle zugeordnet werden; es wurde nichts gespeichert.": "The last active administrator cannot be deleted, deactivated or given another role; nothing was saved.",
    "Automatische Anmeldung": "Auto-login",
    "Automatische Anmeldung aktiv": "Auto-login active",
    "Das Kennwort wird nicht gespeichert. Beim Speichern wird es geprüft; danach merkt sich das Programm nur einen Anmeldeschlüssel, der mit dem Abmelden oder einer Änderung des Kennworts verfällt.": "The password is not stored. It is checked when saving; after that the program keeps only a login key, which expires when you log out or the password is changed.",
    "unverändert": "unchanged",
    "Geben Sie den Benutzernamen für die automatische Anmeldung ein; es wurde nichts gespeichert.": "Enter the username for the auto-login; nothing was saved.",
    "Geben Sie das Kennwort von '%1' ein, um die automatische Anmeldung einzuschalten; es wurde nichts gespeichert.": "Enter the password of '%1' to switch the auto-login on; nothing was saved.",
    "Benutzername oder Kennwort falsch; die automatische Anmeldung wurde nicht geändert.": "Username or password incorrect; the auto-login was not changed.",
    "Die Benutzerverwaltung steht nur Administratoren zur Verfügung. Melden Sie sich als Administrator an, um Benutzer anzulegen, zu ändern oder zu löschen.": "User administration is available to administrators only. Log in as an administrator to add, change or delete users.",
    # update
    "Dateidownload: %1 %": "File download: %1 %",
    "Dateidownload: %1 KB": "File download: %1 KB",
    "Keine neuere Version verfügbar": "No newer version available",
    "Es wurde keine neuere Version gefunden": "No newer version was found",
    "Update URL": "Update URL",
    "Beim Programmstart nach Updates suchen": "Check for updates at program start",
    "Jetzt nach Updates suchen...": "Check for updates now...",
    "Es ist eine neue Version verfügbar. Möchten Sie jetzt aktualisieren?": "A new version is available. Do you want to update now?",
    "Es konnte keine Datenbanksicherung erstellt werden. Wollen Sie dennoch das Update ausführen?": "The database could not be backed up. Do you want to run the update anyway?",
    "Der öffentliche Schlüssel für Updates (Einstellung „UpdatePublicKey“) ist ungültig. Es kann nicht nach Updates gesucht werden.": "The public key for updates (setting \"UpdatePublicKey\") is not valid. Updates cannot be checked for.",
    "Unter %1 liegt keine Update-Informationsdatei (die Antwort ist zu groß).": "There is no update information file at %1 (the answer is too large).",
    "Die Update-Informationsdatei %1 konnte nicht geladen werden: %2": "The update information file %1 could not be loaded: %2",
    "Die Download-Adresse des Updates (%1) ist keine http- oder https-Adresse. Das Update wird nicht ausgeführt.": "The download address of the update (%1) is not an http or https address. The update is not carried out.",
    "Eine neuere Version wurde gefunden.\n\nNeue Version: %1\nIhre Version: %2\n\nMöchten Sie das Update jetzt herunterladen? Es wird geprüft und gespeichert; Ihr Programm wird dabei nicht verändert.": "A newer version was found.\n\nNew version: %1\nYour version: %2\n\nDo you want to download the update now? It is checked and saved; your program is not changed.",
    "Das Herunterladen von Updates ist komplett abgeschlossen!\n\nDie Version %1 wurde geprüft (Signatur des Herstellers, Größe und SHA-256) und gespeichert unter:\n%2\n\nSo installieren Sie sie: Beenden Sie BRIVANO und installieren Sie die neue Version aus dieser Datei, wie Sie BRIVANO installiert haben (Paketverwaltung oder Entpacken). Das laufende Programm wurde nicht verändert.": "The update download is complete!\n\nVersion %1 was checked (the publisher's signature, size and SHA-256) and saved as:\n%2\n\nTo install it: quit BRIVANO and install the new version from this file the way you installed BRIVANO (package manager or unpacking). The running program was not changed.",
    "Der Ordner %1 für das Update kann nicht angelegt werden.": "The folder %1 for the update cannot be created.",
    "Das Update kann in %1 nicht gespeichert werden: %2": "The update cannot be saved in %1: %2",
    "Das heruntergeladene Update ist größer als angekündigt (%1 Bytes). Es wurde verworfen.": "The downloaded update is larger than announced (%1 bytes). It was discarded.",
    "Das Herunterladen von Updates ist fehlgeschlagen (%1): %2": "Downloading the update failed (%1): %2",
    "Das heruntergeladene Update hat nicht die angekündigte Größe (%1 statt %2 Bytes). Es wurde verworfen.": "The downloaded update does not have the announced size (%1 instead of %2 bytes). It was discarded.",
    "Das Update kann nicht geprüft werden: %1": "The update cannot be checked: %1",
    "Die Prüfsumme (SHA-256) des heruntergeladenen Updates stimmt nicht mit der Update-Informationsdatei überein. Es wurde verworfen.": "The checksum (SHA-256) of the downloaded update does not match the update information file. It was discarded.",
    "Die Signatur des heruntergeladenen Updates ist ungültig. Es wurde verworfen.": "The signature of the downloaded update is not valid. It was discarded.",
    "Das Update kann nicht unter %1 gespeichert werden: %2": "The update cannot be saved as %1: %2",
    "Die Update-Informationsdatei ist nicht lesbar (%1). Das Update wird nicht ausgeführt.": "The update information file cannot be read (%1). The update is not carried out.",
    "kein JSON-Objekt": "no JSON object",
    "Die Update-Informationsdatei ist nicht signiert. Das Update wird nicht ausgeführt.": "The update information file is not signed. The update is not carried out.",
    "Die Update-Informationsdatei ist unvollständig: das Feld „%1“ fehlt oder ist ungültig. Das Update wird nicht ausgeführt.": "The update information file is incomplete: the field \"%1\" is missing or not valid. The update is not carried out.",
    "Die Signatur der Update-Informationsdatei ist ungültig: die Datei wurde verändert oder stammt nicht vom Hersteller. Das Update wird nicht ausgeführt.": "The signature of the update information file is not valid: the file was changed or does not come from the publisher. The update is not carried out.",
    # dbpanel
    "Datei:": "File:",
    "Eine andere Datenbankdatei wählen": "Choose another database file",
    "Im Explorer öffnen": "Open in file manager",
    "Hostname:": "Host name:",
    "Benutzername:": "Username:",
    "Kennwort:": "Password:",
    "Port:": "Port:",
    "&Sichern": "&Back up",
    "Eine Kopie der Datenbank im Datenbankordner anlegen": "Make a copy of the database in the database folder",
    "Versionsinformationen": "Version information",
    "Version:": "Version:",
    "Datum:": "Date:",
    "Daten zurücksetzen": "Reset data",
    "Leistungsvorlagen löschen": "Delete effort templates",
    "Leistungen löschen": "Delete efforts",
    "Rechnungen löschen": "Delete invoices",
    "Kunden löschen": "Delete customers",
    "Löschvorgang ausführen": "Run deletion",
    "Neue Datenbank erstellen": "Create new database",
    "Erstellen": "Create",
    "SQLite DB (*.db3)": "SQLite DB (*.db3)",
    "Der Ordner %1 kann nicht geöffnet werden.": "The folder %1 cannot be opened.",
    "Trennen": "Disconnect",
    "Verbinden": "Connect",
    "(keine Verbindung)": "(not connected)",
    "Letzte Sicherung: %1": "Last backup: %1",
    "Nur ein angemeldeter Administrator kann Daten zurücksetzen.": "Only a logged-in administrator can reset data.",
    "Nur ein angemeldeter Administrator darf Daten zurücksetzen. Es wurde nichts gelöscht.": "Only a logged-in administrator may reset data. Nothing was deleted.",
    "Möchten Sie die Daten wirklich alle zurücksetzen? Es werden alle ausgewählten Daten gelöscht!": "Do you really want to delete all the selected record types?",
    "Es ist noch ein Bearbeitungsfenster geöffnet. Schließen Sie zuerst alle Fenster; es wurde nichts gelöscht.": "An editing window is still open. Close all windows first; nothing was deleted.",
    "Die Datenbank wird gesichert …": "Backing up the database …",
    "Sichern": "Back up",
    # einvoice
    "Für die E-Rechnung fehlt %1; bitte ergänzen Sie die Angabe %2.": "The e-invoice lacks %1; please add it %2.",
    "Nur abgeschlossene Rechnungen werden als E-Rechnung exportiert; diese Rechnung hat noch keine Rechnungsnummer.": "Only concluded invoices are exported as e-invoices; this invoice has no invoice number yet.",
    "das Land Ihrer Firma": "your company's country",
    "die UID-Nummer oder die Steuernummer Ihrer Firma": "your company's VAT number or tax number",
    "die Telefonnummer Ihrer Firma": "your company's phone number",
    "die E-Mail-Adresse Ihrer Firma": "your company's e-mail address",
    "das Land des Kunden": "the customer's country",
    "die E-Mail-Adresse des Kunden": "the customer's e-mail address",
    "Die Rechnung hat keine Leistungen; eine E-Rechnung verlangt mindestens eine Position.": "The invoice has no efforts; an e-invoice needs at least one line.",
    "Der Betrag wird Ihnen gutgeschrieben.": "The amount will be credited to you.",
    "Die IBAN %1 ist länger als 34 Zeichen; bitte korrigieren Sie sie %2.": "The IBAN %1 is longer than 34 characters; please correct it %2.",
    "Zahlbar bis zum %1 ohne Abzug.": "Payable by %1 without deduction.",
    "Zahlbar sofort ohne Abzug.": "Payable immediately without deduction.",
    "E-Rechnung exportieren": "Export e-invoice",
    "Die abgeschlossene Rechnung als elektronische Rechnung speichern": "Save the concluded invoice as an electronic invoice",
    "XRechnung (CII) …": "XRechnung (CII) …",
    "XRechnung (UBL) …": "XRechnung (UBL) …",
    "ZUGFeRD-PDF": "ZUGFeRD PDF",
    "Der Export als ZUGFeRD-PDF ist noch nicht verfügbar.": "The export as ZUGFeRD PDF is not available yet.",
    "XRechnung (CII) exportieren": "Export XRechnung (CII)",
    "XRechnung (UBL) exportieren": "Export XRechnung (UBL)",
    "XML-Dateien (*.xml)": "XML files (*.xml)",
    # wizard
    "Das Setup steht nur Administratoren zur Verfügung.": "Only administrators can run the setup.",
    "Ländereinstellungen": "Country settings",
    "Anmeldung": "Login",
    "Abrechnungsart": "Taxation type",
    "Unternehmensdaten": "Company details",
    "Kontodaten": "Account details",
    "Fertigstellung": "Completion",
    "Setup": "Setup",
    "Fertigstellen": "Accomplish",
    "&Weiter >>": "&Next >>",
    "<< &Zurück": "<< &Back",
    "&Abbrechen": "&Cancel",
    "Verbunden mit %1": "Connected with %1",
    "Keine Verbindung zur Datenbank": "Not connected to the database",
    "Möchten Sie das unvollständige Setup wirklich abbrechen?": "Do you really want to cancel this setup?",
    "Das Konto ist folgender Firma zugeordnet": "The account belongs to this company",
    "Dateneingabe überspringen und später nachholen": "Skip the data entry and complete it later",
    "Die hier angeführte Kontoinformation wird auf der Rechnung als Ihr Unternehmenskonto ausgewiesen. Sie können später noch weitere Konten hinzufügen.": "The account given here is shown on the invoice as your company's account. You can add further accounts later.",
    "Programmstart": "Program start",
    "Automatische Anmeldung aktivieren": "Enable automatic login",
    "Anmeldedaten": "Login details",
    "Kennwort wiederholen": "Repeat password",
    "Kennwort anzeigen": "Show password",
    "Legen Sie hier den ersten Administrator an. Mit ihm melden Sie sich nach dem Setup an.": "Create the first administrator here. You log in as this user after the setup.",
    "Wenn die automatische Anmeldung aktiviert ist, meldet BRIVANO Sie beim Programmstart ohne Nachfrage an.": "With automatic login enabled, BRIVANO logs you in at program start without asking.",
    "Das gespeicherte Kennwort bleibt, solange Sie die Kennwortfelder leer lassen.": "The stored password stays as long as you leave the password fields empty.",
    "Geben Sie das Kennwort dieses Administrators ein.": "Enter the password of this administrator.",
    "Das Kennwort des Administrators %1 ist nicht richtig; es wurde nichts gespeichert.": "The password of administrator %1 is not correct; nothing was saved.",
    "Firmenbezeichnung": "Company name",
    "PLZ, Ort": "Zip code, city",
    "Die hier angegebenen Unternehmensdaten scheinen auf der Rechnung als Rechnungsleger auf. Sie können später noch weitere Unternehmen hinzufügen.": "The company details given here appear on the invoice as its issuer. You can add further companies later.",
    "Wählen Sie bitte das Land, dessen Steuersätze Sie importieren möchten.": "Please choose the country whose tax rates you want to import.",
    "Die Steuersätze können jederzeit angepasst werden.": "The tax rates can be changed at any time.",
    "BRIVANO benötigt eine Datenbank. Sie können die mitgelieferte Datenbank verwenden (empfohlen) oder Sie können eine andere bestehende Datenbank wählen.": "BRIVANO needs a database. You can use the database supplied (recommended) or choose another existing database.",
    "Im Normalfall müssen Sie hier keine Änderungen vornehmen und können einfach auf \"Weiter\" klicken.": "Normally you need not change anything here and can simply click \"Next\".",
    "Herzlichen Glückwunsch!": "Congratulations!",
    "Sie haben die Installation erfolgreich abgeschlossen und können mit der Erzeugung von Rechnungen beginnen. ": "You have completed the installation and can start creating invoices. ",
    "Weitere Informationen finden Sie auf unserer Website %1.": "You find further information on our web site %1.",
    "Herzlichst – Ihr BRIVANO-Team": "Kind regards – your BRIVANO team",
    "Wählen Sie bitte die Sprache, mit welcher Sie die Installation fortsetzen möchten.": "Please choose the language in which you want to continue the installation.",
    "Die Systemsprache können Sie später immer noch umstellen.": "You can still change the system language later.",
    "Als Kleinunternehmer gelten Sie, wenn Sie eine bestimmte Umsatzhöhe nicht überschreiten. Als solcher verrechnen Sie keine Umsatzsteuer.": "You count as a small business when your turnover stays below a certain amount. As such you charge no VAT.",
    "Wenn Sie sich nicht sicher sind, dann können Sie diese Einstellung später noch ändern.": "If you are not sure, you can change this setting later.",
    # --- issued invoice documents and their chain
    "Der Kunde der Rechnung wurde nicht gefunden.": "The invoice's customer was not found.",
    "Der Rechnungsbeleg konnte nicht gespeichert werden: %1": "The invoice document could not be saved: %1",
    "Der gespeicherte Beleg der Rechnung %1 wurde verändert oder ist beschädigt; er wird nicht ausgegeben. "
    "Prüfen Sie die Belege mit „brivano-cli invoice verify --all“.":
        "The stored document of invoice %1 has been altered or is damaged; it is not printed or exported. "
        "Check the documents with \"brivano-cli invoice verify --all\".",
    "Die abgeschlossene Rechnung %1 hat keinen Beleg.": "The concluded invoice %1 has no document.",
    "Die Rechnung %1 ist nicht abgeschlossen; sie hat keinen Beleg.": "The invoice %1 is not concluded; it has no document.",
    "Der Beleg der Rechnung %1 (Nr. %2 der Kette) wurde verändert: sein SHA-256 stimmt nicht.":
        "The document of invoice %1 (no. %2 in the chain) has been altered: its SHA-256 does not match.",
    "Vor dem Beleg der Rechnung %1 (Nr. %2 der Kette) fehlt ein Beleg.":
        "A document is missing before the document of invoice %1 (no. %2 in the chain).",
    "Der Beleg der Rechnung %1 (Nr. %2 der Kette) passt nicht zu dem Beleg vor ihm.":
        "The document of invoice %1 (no. %2 in the chain) does not match the document before it.",
    "Die abgeschlossene Rechnung %1 (%2) hat keinen Beleg.": "The concluded invoice %1 (%2) has no document.",
    "Rechnung %1: %2": "Invoice %1: %2",
    "Der Beleg der Rechnung %1 konnte nicht erstellt werden: %2": "The document of invoice %1 could not be created: %2",
    "Die Summe der Rechnung liegt außerhalb des darstellbaren Bereichs; bitte teilen Sie die Leistungen auf "
    "mehrere Rechnungen auf.":
        "The invoice total is outside the range that can be represented; please split the efforts across "
        "several invoices.",
    "Der gespeicherte Rechnungsbeleg ist beschädigt: %1": "The stored invoice document is damaged: %1",
    "Der gespeicherte Rechnungsbeleg hat das unbekannte Format %1.": "The stored invoice document has the unknown format %1.",
    "Der gespeicherte Rechnungsbeleg ist beschädigt: das Feld „%1“ fehlt oder ist ungültig.":
        "The stored invoice document is damaged: the field \"%1\" is missing or not valid.",
    "Die Rechnung %1 wurde ohne diese Angabe ausgestellt, und ihr Beleg bleibt, wie er ausgestellt wurde. "
    "Ergänzen Sie die Angabe, stornieren Sie die Rechnung und stellen Sie eine neue aus.":
        "The invoice %1 was issued without this detail, and its document stays as it was issued. "
        "Add the detail, cancel the invoice and issue a new one.",
    "Die Rechnung ist ausgestellt: ihre Texte bleiben, wie sie ausgestellt wurde.":
        "The invoice has been issued: its texts stay as they were when it was issued.",
    "Das PDF konnte nicht erzeugt werden.": "The PDF could not be created.",
    "Bei der Aktualisierung der Datenbank ist Folgendes aufgefallen:":
        "The following was noticed while upgrading the database:",
    # --- invoice state changes refused
    "Die Rechnung ist bereits abgeschlossen: %1": "The invoice has already been concluded: %1",
    "Der Zahlungseingang der Rechnung ist bereits gesetzt: %1": "The invoice's payment has already been recorded: %1",
    "Die Rechnung %1 ist bereits storniert.": "The invoice %1 has already been cancelled.",
    "Zeile %1: Die Datei ist UTF-8-kodiert, enthält hier aber ein ungültiges Byte; bitte speichern Sie sie erneut als UTF-8.": "Line %1: the file is UTF-8 encoded but holds an invalid byte here; please save it again as UTF-8.",
    "die Datei ist unvollständig": "the file is incomplete",
    "%1 %2 auf %3": "%1 %2 on %3",
    "Zahlungsziel: %1 Tage, zahlbar bis %2": "Payment term: %1 days, payable by %2",
    "Übertrag": "Carried forward",
    "Nicht nach Updates gesucht: der Update-Server ist nicht erreichbar.": "Did not look for updates: the update server cannot be reached.",
    "ZUGFeRD-PDF (XRechnung) …": "ZUGFeRD PDF (XRechnung) …",
    "Das Rechnungs-PDF mit eingebetteter XRechnung, für öffentliche Auftraggeber": "The invoice PDF with the XRechnung embedded, for public-sector buyers",
    "Steuernummer": "Tax number",
    "Telefon und E-Mail-Adresse verlangt jede deutsche E-Rechnung (XRechnung) vom Rechnungsleger.": "Every German e-invoice (XRechnung) asks the biller for a phone number and an e-mail address.",
    "Ihre Bestellung: %1": "Your order: %1",
    "%1. Mahnstufe vom %2 zur Rechnung Nr. %3 vom %4 über %5; offen sind %6. Bitte zahlen Sie bis zum %7.": "Reminder level %1 of %2 for invoice no. %3 of %4 for %5; %6 are outstanding. Please pay by %7.",
    "Das Kennwort muss mindestens %1 Zeichen lang sein.": "The password must be at least %1 characters long.",
    "Das Kennwort von '%1' wurde nicht gespeichert: %2": "The password of '%1' was not saved: %2",
    "Die Datenbank %1 hat die Version %2 und ist neuer als das Programm. Es wurde keine Sicherung angelegt.": "The database %1 has version %2 and is newer than the program. No backup was made.",
    "Die Datenbank wird gerade von einem anderen Vorgang verändert; bitte versuchen Sie es in einem Augenblick "
    "noch einmal. (%1)": "The database is being changed by another process; please try again in a moment. (%1)",
    # --- format registry (a caption keeps its " …": the export's title drops it)
    "PDF …": "PDF …",
    "Das Rechnungsdokument als PDF": "The invoice document as a PDF",
    "XRechnung in der Syntax UN/CEFACT CII": "XRechnung in the UN/CEFACT CII syntax",
    "XRechnung in der Syntax OASIS UBL": "XRechnung in the OASIS UBL syntax",
    "ebInterface 4.3 …": "ebInterface 4.3 …",
    "Die österreichische E-Rechnung ebInterface, Version 4.3": "The Austrian e-invoice ebInterface, version 4.3",
    "ebInterface 6.1 …": "ebInterface 6.1 …",
    "Die österreichische E-Rechnung ebInterface, Version 6.1": "The Austrian e-invoice ebInterface, version 6.1",
    "Nur abgeschlossene Rechnungen werden als %1 exportiert; diese Rechnung hat noch keine Rechnungsnummer.":
        "Only concluded invoices are exported as %1; this invoice has no invoice number yet.",
    "%1 exportieren": "Export %1",
    # --- amounts that no column holds
    "Der Betrag im Feld „%1“ ist zu klein: mindestens -%2.": "The amount in the field \"%1\" is too small: the minimum is -%2.",
    "Der Betrag im Feld „%1“ ist zu groß: höchstens %2.": "The amount in the field \"%1\" is too large: the maximum is %2.",
    "Der Wert im Feld „%1“ ist zu klein: mindestens -%2.": "The value in the field \"%1\" is too small: the minimum is -%2.",
    "Der Wert im Feld „%1“ ist zu groß: höchstens %2.": "The value in the field \"%1\" is too large: the maximum is %2.",
    "Beim Steuersatz -100 % lässt sich aus dem Bruttopreis kein Nettopreis errechnen.":
        "At a tax rate of -100%, no net price can be calculated from the gross price.",
    "Gesamtsumme Brutto: zu groß": "Total gross: too large",
    "Gesamtsumme Netto: zu groß": "Total net: too large",
    "&Sprache / Language": "&Language / Sprache",
    "Empfängerlos": "No recipient",
    "Neu": "New",
    "Auf Rechnung disponiert": "On an invoice",
    "Abschließbar": "Ready to conclude",
    "Disponiert": "Concluded",
    "Überfällig": "Overdue",
    "&Erste Schritte": "&First steps",
    "Erste Schritte": "First steps",
    "Die Umsatzsteuer-Identifikationsnummer (UID) des Kunden, z. B. ATU12345678 oder DE123456789. Nötig für innergemeinschaftliche Lieferungen und Reverse Charge; sie wird auf der Rechnung gedruckt.": "The customer's VAT identification number, such as ATU12345678 or DE123456789. Needed for intra-community supplies and the reverse charge; it is printed on the invoice.",
    "Die Leitweg-ID eines öffentlichen Auftraggebers (z. B. 04011000-1234512345-06, ihre Prüfziffern werden geprüft) oder eine andere Referenz, die auf jeder Rechnung an diesen Kunden stehen soll.": "A public buyer's Leitweg-ID (such as 04011000-1234512345-06; its check digits are checked) or another reference to appear on every invoice to this customer.",
    "Der Tag oder Zeitraum der Leistung, wie ihn die Rechnung nennen muss: TT.MM.JJJJ oder TT.MM.JJJJ - TT.MM.JJJJ. Ohne Häkchen ist es das Rechnungsdatum.": "The day or period of the service, as the invoice must state it: DD.MM.YYYY or DD.MM.YYYY - DD.MM.YYYY. Unticked, it is the invoice date.",
    "Die Umsatzsteuer-Identifikationsnummer (UID) Ihrer Firma, z. B. ATU12345678 oder DE123456789; Kleinunternehmer ohne UID geben die Steuernummer an.": "Your company's VAT identification number, such as ATU12345678 or DE123456789; a small business without one enters its tax number.",
    "Angebot": "Offer",
    "Storno / Rechnungskorrektur": "Cancellation / corrected invoice",
    "1. Zahlungserinnerung / Mahnung": "1st payment reminder",
    "2. Zahlungserinnerung / Mahnung": "2nd payment reminder",
    "3. Zahlungserinnerung / Mahnung": "3rd payment reminder",
    'Die Leitweg-ID „%1“ ist ungültig: ihre Prüfziffern stimmen nicht. Bitte prüfen Sie die Angabe des Auftraggebers.': 'The Leitweg-ID “%1” is not valid: its check digits are wrong. Please check what the buyer gave you.',
    'Leitweg-ID / Referenz': 'Leitweg-ID / reference',
    'Der Leistungszeitraum „%1“ ist kein gültiges Datum. Bitte geben Sie ihn als TT.MM.JJJJ oder als TT.MM.JJJJ - TT.MM.JJJJ an.': 'The service period “%1” is not a valid date. Please enter it as DD.MM.YYYY or as DD.MM.YYYY - DD.MM.YYYY.',
    'Der Leistungszeitraum „%1“ endet vor seinem Beginn.': 'The service period “%1” ends before it begins.',
    'die Steuernummer Ihrer Firma': "your company's tax number",
    'Leitweg-ID: %1': 'Leitweg-ID: %1',
    'Ihre Referenz: %1': 'Your reference: %1',
    'Leitweg-ID / Referenz des Kunden': "Customer's Leitweg-ID / reference",
    'Steuerfall': 'Tax treatment',
    'Bestellnummer des Kunden': "Customer's order number",
    'Automatisch (nach Firma und Kunde)': 'Automatic (from company and customer)',
    'Inland, Kleinunternehmer, innergemeinschaftliche Lieferung, Reverse Charge, Ausfuhr oder nicht steuerbar: bestimmt Steuersatz, Hinweistext und E-Rechnung.': 'Domestic, small business, intra-community supply, reverse charge, export or not taxable: decides the tax rates, the note and the e-invoice.',
    'aus dem Kunden': 'from the customer',
    'Die Leitweg-ID eines öffentlichen Auftraggebers oder eine andere Referenz, die der Kunde auf der Rechnung verlangt (BT-10).': "A public buyer's Leitweg-ID or another reference the customer asks to see on the invoice (BT-10).",
    'Hinweis bei Reverse Charge (Steuerschuld beim Leistungsempfänger)': 'Note for the reverse charge (tax owed by the recipient)',
    'Hinweis bei steuerfreier Ausfuhr in ein Drittland': 'Note for a tax-free export outside the EU',
    'Hinweis bei einer im Inland nicht steuerbaren Leistung': 'Note for a supply not taxable in this country',
    'Leer: „%1“': 'Empty: “%1”',
    'Leer: in Österreich „%1“, in Deutschland „%2“': 'Empty: in Austria “%1”, in Germany “%2”',
    'Abkürzung (wie gedruckt)': 'Abbreviation (as printed)',
    'Inland (steuerpflichtig)': 'Domestic (taxable)',
    'Kleinunternehmer': 'Small business',
    'Innergemeinschaftliche Lieferung (steuerfrei)': 'Intra-community supply (tax-free)',
    'Reverse Charge (Steuerschuld beim Leistungsempfänger)': 'Reverse charge (tax owed by the recipient)',
    'Ausfuhr in ein Drittland (steuerfrei)': 'Export outside the EU (tax-free)',
    'Im Inland nicht steuerbar': 'Not taxable in this country',
    'Für den Steuerfall „%1“ fehlt %2; bitte ergänzen Sie die Angabe %3 oder wählen Sie in der Rechnung einen anderen Steuerfall.': 'The tax treatment “%1” needs %2; please add it %3 or choose another tax treatment in the invoice.',
    'Der Steuerfall „%1“ passt nicht zu dieser Rechnung: %2 Bitte wählen Sie in der Rechnung einen anderen Steuerfall.': 'The tax treatment “%1” does not fit this invoice: %2 Please choose another tax treatment in the invoice.',
    'eine innergemeinschaftliche Lieferung geht in ein anderes Land der EU.': 'an intra-community supply goes to another EU country.',
    'eine Ausfuhrlieferung geht in ein Land außerhalb der EU.': 'an export goes to a country outside the EU.',
    'eine im Inland nicht steuerbare Leistung geht an einen Kunden im Ausland.': 'a supply not taxable in this country goes to a customer abroad.',
    # e-mail
    "Rechnungsformat per E-Mail": "Invoice format by e-mail",
    "E-Mail für Rechnungen": "E-mail for invoices",
    "Wohin Rechnungen per E-Mail gehen (z. B. die Adresse der Buchhaltung); leer: die E-Mail-Adresse oben.": "Where invoices go by e-mail (such as the accounts department's address); empty: the e-mail address above.",
    "In welcher Form Rechnungen per E-Mail gehen: PDF, ZUGFeRD-PDF (mit eingebetteter E-Rechnung) oder XRechnung als XML (CII oder UBL).": "How invoices go by e-mail: PDF, ZUGFeRD PDF (with the e-invoice embedded) or XRechnung as XML (CII or UBL).",
    "%1: %2 hat keine E-Mail-Adresse.": "%1: %2 has no e-mail address.",
    "Keine Mahnung wurde per E-Mail gesendet: %1": "No reminder was sent by e-mail: %1",
    "Mahnungen per E-Mail: %1 von %2 gesendet …": "Reminders by e-mail: %1 of %2 sent …",
    "Mahnungen per E-Mail: 0 von %1 gesendet …": "Reminders by e-mail: 0 of %1 sent …",
    "An %1: %2": "To %1: %2",
    "Per E-Mail gesendet: %1, nicht gesendet: %2.": "Sent by e-mail: %1, not sent: %2.",
    "Auch per E-Mail senden": "Also send by e-mail",
    "Jede Mahnung zusätzlich als PDF per E-Mail an die Adresse des Kunden senden (Vorlage unter Einstellungen → E-Mail); Kunden ohne Adresse werden genannt": "Also send each reminder as a PDF by e-mail to the customer's address (template under Settings → E-mail); customers without an address are named",
    "Per E-Mail senden …": "Send by e-mail …",
    "Die Rechnung als PDF, ZUGFeRD-PDF oder XRechnung per E-Mail an den Kunden senden": "Send the invoice to the customer by e-mail as a PDF, ZUGFeRD PDF or XRechnung",
    "PDF": "PDF",
    "ZUGFeRD-PDF (mit E-Rechnung)": "ZUGFeRD PDF (with e-invoice)",
    "XRechnung (CII)": "XRechnung (CII)",
    "XRechnung (UBL)": "XRechnung (UBL)",
    "Nur abgeschlossene Rechnungen werden per E-Mail gesendet; diese Rechnung hat noch keine Rechnungsnummer.": "Only concluded invoices are sent by e-mail; this invoice has no invoice number yet.",
    "Mahnung_%1_%2.pdf": "Reminder_%1_%2.pdf",
    "Stornorechnung": "Cancellation invoice",
    "1. Mahnstufe": "1st reminder level",
    "2. Mahnstufe": "2nd reminder level",
    "3. Mahnstufe": "3rd reminder level",
    "Ohne Kennwort wird keine E-Mail gesendet.": "Without a password no e-mail is sent.",
    "Platzhalter:\n{nummer} – Nummer des Dokuments\n{datum} – Datum des Dokuments\n{betrag} – Betrag (bei Mahnungen der offene Betrag)\n{faellig} – Fälligkeitsdatum\n{kunde} – Name des Kunden": "Placeholders:\n{nummer} – number of the document\n{datum} – date of the document\n{betrag} – amount (for reminders the amount owed)\n{faellig} – due date\n{kunde} – customer's name",
    "Der Mailserver und die Absenderadresse sind noch nicht eingestellt (Einstellungen → E-Mail).": "The mail server and the sender address are not set yet (Settings → E-mail).",
    "Für %1 auf %2 ist kein Kennwort im Schlüsselbund gespeichert.": "No password for %1 on %2 is stored in the keyring.",
    "Das Kennwort für %1 auf %2 wird daher bei jedem Versand abgefragt.": "So the password for %1 on %2 is asked for at each send.",
    "E-Mail an %1": "E-mail to %1",
    "E-Mail an %1 mit %2": "E-mail to %1 with %2",
    "Die E-Mail wurde gesendet, aber nicht im Journal vermerkt.": "The e-mail was sent but not noted in the journal.",
    "Tragen Sie zuerst Mailserver und Benutzer ein.": "Enter the mail server and the user first.",
    "Kein Schlüsselbund verfügbar (keine D-Bus-Sitzung).": "No keyring available (no D-Bus session).",
    "Kein Schlüsselbund verfügbar: %1": "No keyring available: %1",
    "Der Schlüsselbund hat nicht geantwortet: %1": "The keyring did not answer: %1",
    "Der Schlüsselbund hat nicht geantwortet.": "The keyring did not answer.",
    "Der Mailserver %1 ist nicht erreichbar (%2).": "The mail server %1 cannot be reached (%2).",
    "Der Mailserver %1 hat nicht rechtzeitig geantwortet (%2). Passt die Verschlüsselung (STARTTLS oder TLS) zum Port?": "The mail server %1 did not answer in time (%2). Does the encryption (STARTTLS or TLS) fit the port?",
    "Der Mailserver %1 hat die Anmeldung als „%2“ abgelehnt. Prüfen Sie Benutzer und Kennwort unter Einstellungen → E-Mail.": "The mail server %1 refused the login as “%2”. Check the user and password under Settings → E-mail.",
    "Dem Zertifikat des Mailservers %1 wird nicht vertraut (%2). Für einen eigenen Server nennen Sie dessen CA-Datei unter Einstellungen → E-Mail.": "The certificate of the mail server %1 is not trusted (%2). For a server of your own, name its CA file under Settings → E-mail.",
    "Die CA-Datei %1 ist kein lesbares Zertifikat (%2).": "The CA file %1 is no readable certificate (%2).",
    "Der Mailserver %1 bietet keine verschlüsselte Verbindung (STARTTLS) an.": "The mail server %1 offers no encrypted connection (STARTTLS).",
    "Die verschlüsselte Verbindung zu %1 kam nicht zustande (%2). Passt die Verschlüsselung (STARTTLS oder TLS) zum Port?": "The encrypted connection to %1 failed (%2). Does the encryption (STARTTLS or TLS) fit the port?",
    "Der Mailserver hat den Empfänger %1 abgelehnt.": "The mail server refused the recipient %1.",
    "Der Mailserver hat den Absender %1 abgelehnt.": "The mail server refused the sender %1.",
    "Die E-Mail wurde nicht gesendet: %1": "The e-mail was not sent: %1",
    "Antwort des Servers: %1": "The server's answer: %1",
    "Es ist kein Mailserver eingestellt (Einstellungen → E-Mail).": "No mail server is set (Settings → E-mail).",
    "Der Port %1 des Mailservers ist ungültig.": "The mail server's port %1 is not valid.",
    "Es ist keine Absenderadresse eingestellt (Einstellungen → E-Mail).": "No sender address is set (Settings → E-mail).",
    "Es ist kein Empfänger angegeben.": "No recipient is given.",
    "„%1“ ist keine E-Mail-Adresse (name@beispiel.at).": "“%1” is no e-mail address (name@example.com).",
    "Die Absenderadresse „%1“ ist keine E-Mail-Adresse.": "The sender address “%1” is no e-mail address.",
    "Die CA-Datei %1 ist nicht lesbar.": "The CA file %1 cannot be read.",
    "Die E-Mail-Verbindung konnte nicht vorbereitet werden.": "The e-mail connection could not be prepared.",
    "Bitte geben Sie einen Empfänger an.": "Please enter a recipient.",
    "Die E-Mail an %1 wird gesendet …": "Sending the e-mail to %1 …",
    "Die E-Mail an %1 wurde gesendet.": "The e-mail to %1 was sent.",
    "Per E-Mail senden": "Send by e-mail",
    "Empfänger": "Recipient",
    "Format": "Format",
    "Betreff": "Subject",
    "&Senden": "&Send",
    "Schließen": "Close",
    "Ohne Anhang": "No attachment",
    "Anhang: %1 (%2 KB)": "Attachment: %1 (%2 KB)",
    "Kennwort des Mailservers": "Mail server password",
    "Mailserver (SMTP)": "Mail server (SMTP)",
    "Port": "Port",
    "Verschlüsselung": "Encryption",
    "Absenderadresse": "Sender address",
    "Zusätzliche CA-Datei": "Additional CA file",
    "Dokument": "Document",
    "Die Test-E-Mail an %1 wurde gesendet.": "The test e-mail to %1 was sent.",
    "(im Schlüsselbund gespeichert)": "(stored in the keyring)",
    "Das Kennwort wird im Schlüsselbund des Desktops gespeichert, nie in den Einstellungen.": "The password is stored in the desktop's keyring, never in the settings.",
    "Das Kennwort wird daher bei jedem Versand abgefragt.": "So the password is asked for at each send.",
    "BRIVANO: Test-E-Mail": "BRIVANO: test e-mail",
    "Diese E-Mail bestätigt die Einstellungen des Mailservers %1:%2.": "This e-mail confirms the settings of the mail server %1:%2.",
    "Die Test-E-Mail wird gesendet …": "Sending the test e-mail …",
    "CA-Datei des Mailservers": "The mail server's CA file",
    "Zertifikate (*.pem *.crt *.cer);;Alle Dateien (*)": "Certificates (*.pem *.crt *.cer);;All files (*)",
    "STARTTLS (meist Port 587)": "STARTTLS (usually port 587)",
    "TLS (meist Port 465)": "TLS (usually port 465)",
    "Keine (nur im eigenen Netz)": "None (only within your own network)",
    "Im Schlüsselbund speichern": "Store in the keyring",
    "Nur für einen Server mit eigenem Zertifikat: die Datei seiner Zertifizierungsstelle (PEM). Sie gilt zusätzlich zu den Zertifizierungsstellen des Systems; geprüft wird das Zertifikat immer.": "Only for a server with a certificate of its own: the file of its certificate authority (PEM). It counts in addition to the system's certificate authorities; the certificate is always checked.",
    "CA-Datei wählen": "Choose CA file",
    "Test-E-Mail senden": "Send test e-mail",
    "Sendet eine E-Mail ohne Anhang an die Absenderadresse": "Sends an e-mail without attachment to the sender address",
    "Vorlagen": "Templates",
}

# (context, German source text) -> English text, for a German text whose English
# depends on the class it appears in. Takes precedence over EN.
EN_IN_CONTEXT = {
}

PLACEHOLDER = re.compile(r"%L?\d+")


def accelerators(text):
    """The accelerator marks of a text: '&' not doubled ('&&' is a literal ampersand)."""
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check(source, english):
    """Problems with an English text compared to its German source."""
    problems = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(english)):
        problems.append("placeholders differ")
    if accelerators(source) != accelerators(english):
        problems.append("accelerator '&' count differs")
    return problems


def lookup(context, source):
    if (context, source) in EN_IN_CONTEXT:
        return EN_IN_CONTEXT[(context, source)]
    return EN.get(source)


# --- writing the file the way lupdate does, so that its next run changes nothing

def protect(text, attribute=False):
    out = []
    for ch in text:
        if ch == "&":
            out.append("&amp;")
        elif ch == "<":
            out.append("&lt;")
        elif ch == ">":
            out.append("&gt;")
        elif ch == '"':
            out.append("&quot;")
        elif ch == "'":
            out.append("&apos;")
        elif ord(ch) < 0x20 and ch not in "\n\t\r" or (attribute and ch in "\n\t\r"):
            out.append("&#x%x;" % ord(ch))
        else:
            out.append(ch)
    return "".join(out)


# Elements lupdate always writes with an end tag, even when empty.
OPEN_CLOSE = {"translation", "source", "numerusform", "name", "comment", "extracomment",
              "translatorcomment", "oldsource", "oldcomment"}


def serialize(element, out):
    attrs = "".join(' %s="%s"' % (k, protect(v, True)) for k, v in element.attrib.items())
    if element.text is None and len(element) == 0 and element.tag not in OPEN_CLOSE:
        out.append("<%s%s/>" % (element.tag, attrs))
    else:
        out.append("<%s%s>" % (element.tag, attrs))
        out.append(protect(element.text or ""))
        for child in element:
            serialize(child, out)
        out.append("</%s>" % element.tag)
    out.append(protect(element.tail or ""))


def main(argv):
    strict = "--strict" in argv
    args = [a for a in argv if a != "--strict"]
    if any(a.startswith("-") for a in args) or len(args) > 1:
        print(__doc__, file=sys.stderr)
        return 2
    path = os.path.normpath(args[0] if args else DEFAULT_TS)

    tree = ET.parse(path)
    root = tree.getroot()
    filled = kept = 0
    unknown = []
    bad = []
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None:
                translation = ET.SubElement(message, "translation")
            if translation.get("type") in ("obsolete", "vanished"):
                continue
            english = lookup(name, source)
            if english is None:
                done = translation.get("type") != "unfinished" and (
                    (translation.text or "").strip() or len(translation))
                if done:
                    kept += 1
                else:
                    unknown.append((name, source))
                continue
            problems = check(source, english)
            if problems:
                bad.append((name, source, english, problems))
            if message.get("numerus") == "yes":
                # English has two forms; a plain string serves both, a tuple gives each.
                forms = list(english) if isinstance(english, (tuple, list)) else [english, english]
                # Keep lupdate's layout: one form a line, the end tag on its own line.
                inner = message.text or "\n        "
                indent = inner + "    "
                for child in list(translation):
                    translation.remove(child)
                translation.text = indent
                for i, form in enumerate(forms):
                    el = ET.SubElement(translation, "numerusform")
                    el.text = form
                    el.tail = indent if i + 1 < len(forms) else inner
            else:
                translation.text = english
            translation.attrib.pop("type", None)
            filled += 1

    out = ['<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n']
    serialize(root, out)
    text = "".join(out)
    if not text.endswith("\n"):
        text += "\n"
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)

    print("%s: %d message(s) translated, %d kept from the file, %d unknown"
          % (path, filled, kept, len(unknown)), file=sys.stderr)
    for name, source, english, problems in bad:
        print("warning: %s: %r -> %r: %s" % (name, source, english, ", ".join(problems)), file=sys.stderr)
    for name, source in unknown:
        print("unknown: %s: %r" % (name, source), file=sys.stderr)
    return 1 if strict and unknown else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
