#include "cli/CliContext.h"
#include "core/Clock.h"
#include "database/TDatabase.h"
#include "invoicing/Payments.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace {
// The command words: the arguments without the program name and without "-config FILE", which
// the settings store reads from the command line itself.
QStringList CommandWords(const QStringList& arguments) {
    QStringList words;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].trimmed().toLower() == QLatin1String("-config")) {
            ++i;
            continue;
        }
        words << arguments[i];
    }
    return words;
}

// Verbs that draw pages need fonts, so a GUI application; they run on the offscreen platform and
// need no display.
bool DrawsPages(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QStringList words = CommandWords(arguments);
    return words.size() >= 2 && ((words[0] == QLatin1String("customer") && words[1] == QLatin1String("envelope")) ||
                                 (words[0] == QLatin1String("invoice") &&
                                  (words[1] == QLatin1String("pdf") || words[1] == QLatin1String("export") ||
                                   words[1] == QLatin1String("mail"))) ||
                                 (words[0] == QLatin1String("dunning") && words[1] == QLatin1String("run")) ||
                                 (words[0] == QLatin1String("offer") && words[1] == QLatin1String("pdf")) ||
                                 (words[0] == QLatin1String("export") && words[1] == QLatin1String("register") &&
                                  words.contains(QLatin1String("--pdf"))));
}

int Usage(QTextStream& err) {
    err << "Aufruf: brivano-cli [-config DATEI] BEFEHL ...\n"
           "  settings get SCHLÜSSEL          Wert einer Einstellung ausgeben\n"
           "  settings set SCHLÜSSEL WERT     Einstellung schreiben\n"
           "  db create [PFAD]                neue Datenbank anlegen\n"
           "  db info [postgresql://BENUTZER@HOST:PORT/DB]\n"
           "                                  Datei oder Server, Version und Zeilen je Tabelle\n"
           "  db upgrade                      Datenbank auf die aktuelle Version bringen\n"
           "  db backup                       Sicherungskopie anlegen\n"
           "  db create postgresql://BENUTZER@HOST:PORT/DB\n"
           "                                  neue Datenbank auf einem leeren Server anlegen\n"
           "  db migrate --to postgresql://BENUTZER@HOST:PORT/DB\n"
           "                                  die Datei ganz auf einen leeren Server übertragen\n"
           "  db migrate --from postgresql://BENUTZER@HOST:PORT/DB --to DATEI\n"
           "                                  eine Serverdatenbank ganz in eine neue Datei übertragen\n"
           "  user add NAME E-MAIL --role ADMIN|EDITOR\n"
           "                                  Benutzer anlegen (Kennwort: eine Zeile der Standardeingabe)\n"
           "  user passwd NAME                Kennwort ändern (eine Zeile der Standardeingabe)\n"
           "  user list                       Benutzer mit E-Mail, Rolle und Status ausgeben\n"
           "  taxrate list                    Steuersätze ausgeben\n"
           "  taxrate add SATZ [--name TEXT] [--default]\n"
           "                                  Steuersatz anlegen (Dezimalpunkt)\n"
           "  taxrate install ISO2            Steuersätze des Landes übernehmen (ungenutzte werden ersetzt)\n"
           "  country default [ISO2]          Standardland ausgeben oder setzen\n"
           "  journal list [--invoice ID] [--customer ID]\n"
           "                                  Journaleinträge ausgeben, die neuesten zuerst\n"
           "  company list                    Firmen ausgeben\n"
           "  company add NAME [--street S] [--zip Z] [--city C] [--country ISO2] [--uid UID]\n"
           "              [--email E] [--phone P] [--user NAME]\n"
           "                                  Firma anlegen, gibt die Kennung aus\n"
           "  account add FIRMA --iban IBAN [--bic BIC] [--bank NAME] [--default] [--user NAME]\n"
           "                                  Bankkonto einer Firma (Kennung oder Name) anlegen\n"
           "  customer add NAME [--salutation S] [--contact K] [--street S] [--zip Z] [--city C]\n"
           "               [--country ISO2] [--email E] [--phone P]\n"
           "               [--einvoice-format pdf|zugferd|xrechnung-cii|xrechnung-ubl] [--einvoice-email E]\n"
           "                                  Kunden anlegen, gibt die Kennung aus (einvoice: wie und wohin\n"
           "                                  Rechnungen per E-Mail gehen)\n"
           "  customer list [--search TEXT] [--all|--inactive]\n"
           "                                  Kunden ausgeben (ohne Schalter: die aktiven)\n"
           "  customer deactivate ID          Kunden deaktivieren\n"
           "  customer delete ID              Kunden ohne Leistungen und Rechnungen löschen\n"
           "  customer import DATEI [--mapping DATEI] [--skip-first-line]\n"
           "                                  Kunden aus einer CSV-Datei importieren\n"
           "  customer envelope ID --format C5|DL [--company ID] -o DATEI\n"
           "                                  Kuvert des Kunden als PDF speichern (ohne --company: die\n"
           "                                  erste Firma der Firmenliste als Absender)\n"
           "  effort add --customer ID [--invoice ID] --name TEXT --quantity MENGE\n"
           "             (--net PREIS | --gross PREIS) --tax SATZ [--calc single|total]\n"
           "             [--description TEXT] [--unit CODE] [--date JJJJ-MM-TT] [--article CODE]\n"
           "                                  Leistung anlegen, gibt die gespeicherte Zeile aus (mit --article:\n"
           "                                  Bezeichnung, Preis, Steuersatz und Einheit vom Artikel, soweit\n"
           "                                  nicht angegeben)\n"
           "  effort list [--customer ID] [--invoice ID] [--orphans]\n"
           "                                  Leistungen ausgeben (--orphans: noch nicht zugeordnete)\n"
           "  article list [--search TEXT] [--all|--inactive]\n"
           "                                  Artikel ausgeben (ohne Schalter: die aktiven)\n"
           "  article add CODE NAME (--net PREIS | --gross PREIS) --tax SATZ [--unit CODE]\n"
           "              [--description TEXT]\n"
           "                                  Artikel anlegen, gibt ARTICLE_ID=... aus\n"
           "  article import DATEI [--mapping DATEI] [--skip-first-line]\n"
           "                                  Artikel aus einer CSV-Datei importieren\n"
           "  invoice new --customer ID [--costcenter ID] [--date JJJJ-MM-TT]\n"
           "                                  Rechnungsentwurf anlegen, gibt die ID aus\n"
           "  invoice add-effort RECHNUNG LEISTUNG\n"
           "                                  Leistung auf einen Entwurf legen\n"
           "  invoice conclude ID             Rechnung abschließen, gibt die Nummer aus\n"
           "  invoice pay ID [--date JJJJ-MM-TT] [--amount BETRAG] [--method transfer|cash|card|offset]\n"
           "              [--reference R] [--note TEXT]\n"
           "                                  Zahlung erfassen (ohne --amount: der offene Betrag)\n"
           "  invoice open [--as-of JJJJ-MM-TT] [--overdue] [--customer ID]\n"
           "                                  Offene Posten ausgeben\n"
           "  payment list [--invoice ID]     Zahlungen ausgeben\n"
           "  payment delete ZAHLUNG [--user NAME]\n"
           "                                  Zahlung löschen (die Rechnung ist dann wieder offen)\n"
           "  dunning run --date JJJJ-MM-TT [--dry-run] [-o DATEI.pdf] [--user NAME]\n"
           "                                  Mahnlauf: fällige Mahnungen vorschlagen, erfassen, drucken\n"
           "  dunning settings [--days-first N] [--days-next N] [--fee1 B] [--fee2 B] [--fee3 B]\n"
           "                   [--interest yes|no]\n"
           "                                  Einstellungen des Mahnlaufs ausgeben oder ändern\n"
           "  bank import DATEI [--mapping DATEI] [--apply] [--user NAME]\n"
           "                                  Kontoauszug (CAMT.053, oder CSV mit Spaltenzuordnung) den offenen\n"
           "                                  Rechnungen zuordnen; --apply erfasst die eindeutigen Zahlungen\n"
           "  export datev --from JJJJ-MM-TT --to JJJJ-MM-TT -o DATEI\n"
           "                                  DATEV-Buchungsstapel (EXTF) der ausgestellten Belege schreiben\n"
           "  export bmd --from JJJJ-MM-TT --to JJJJ-MM-TT -o DATEI\n"
           "                                  BMD-NTCS-Buchungsimport (CSV) der ausgestellten Belege schreiben\n"
           "  export register --from JJJJ-MM-TT --to JJJJ-MM-TT -o DATEI [--pdf]\n"
           "                                  Rechnungsausgangsbuch als CSV oder PDF, mit den Lücken der Nummern\n"
           "  export audit --from JJJJ-MM-TT --to JJJJ-MM-TT -o ORDNER\n"
           "                                  Daten für die Betriebsprüfung (CSV mit index.xml nach GDPdU)\n"
           "  export settings [--consultant NR] [--client NR] [--chart 03|04] [--fiscal-year-start MMTT]\n"
           "                  [--account-length N] [--collective-debtor KONTO] [--account FALL=KONTO]\n"
           "                                  DATEV-Einstellungen ausgeben oder ändern\n"
           "  report revenue --year JAHR [--by month|quarter]\n"
           "                                  Umsatz (netto, Steuer, Belege) je Monat oder Quartal\n"
           "  report vat --from JJJJ-MM-TT --to JJJJ-MM-TT [--basis accrual|cash]\n"
           "                                  Kennzahlen der Umsatzsteuervoranmeldung (U 30 bzw. UStVA)\n"
           "  report ic --from JJJJ-MM-TT --to JJJJ-MM-TT\n"
           "                                  Zusammenfassende Meldung je UID des Abnehmers\n"
           "  invoice annulate ID             Rechnung stornieren, gibt die ID der Stornorechnung aus\n"
           "  invoice show ID                 Rechnung mit Status und Summen ausgeben\n"
           "  invoice list [--state MASKE]    Rechnungen mit Status und Summen ausgeben\n"
           "  invoice ebinterface ID --version 4.3|6.1 -o DATEI\n"
           "                                  Abgeschlossene Rechnung als ebInterface-XML speichern\n"
           "  invoice xrechnung ID --syntax cii|ubl -o DATEI\n"
           "                                  Abgeschlossene Rechnung als XRechnung (CII oder UBL) speichern\n"
           "  invoice document ID             Rechnungsbeleg als JSON (abgeschlossen: der ausgestellte)\n"
           "  invoice verify ID|--all         Ausgestellte Belege und ihre Kette prüfen\n"
           "  invoice formats                 Ausgabeformate auflisten\n"
           "  invoice export ID --format NAME -o DATEI\n"
           "                                  Rechnung in einem der Ausgabeformate speichern\n"
           "  invoice pdf ID [--master INVOICE|OFFER|ANNULATION|REMINDER_1|REMINDER_2|REMINDER_3] -o DATEI\n"
           "                                  Rechnung (oder Angebot, Storno, Mahnung) als PDF speichern\n"
           "  offer new --customer ID [--date JJJJ-MM-TT] [--valid-until JJJJ-MM-TT] [--costcenter ID]\n"
           "                                  Angebotsentwurf anlegen, gibt OFFER_ID= aus\n"
           "  offer add-line ANGEBOT (--article CODE | --name TEXT (--net PREIS | --gross PREIS) --tax SATZ)\n"
           "                 [--quantity MENGE] [--unit CODE]\n"
           "                                  Position an einen Angebotsentwurf anfügen (ein Artikel gibt, was\n"
           "                                  nicht angegeben ist)\n"
           "  offer issue ID                  Angebot ausstellen, gibt die Angebotsnummer aus\n"
           "  offer pdf ID -o DATEI           Angebot als PDF speichern\n"
           "  offer accept ID                 Angebot annehmen: Rechnungsentwurf, gibt INVOICE_ID= aus\n"
           "  offer decline ID                Angebot als abgelehnt vermerken\n"
           "  offer delete ID                 Angebotsentwurf löschen\n"
           "  offer list [--state open|accepted|declined|expired|draft] [--customer ID]\n"
           "                                  Angebote ausgeben\n"
           "  recurring add --from-invoice ID --every month|quarter|halfyear|year --start JJJJ-MM-TT\n"
           "                [--end JJJJ-MM-TT] [--conclude]\n"
           "                                  Plan für wiederkehrende Rechnungen, gibt RECURRING_ID= aus\n"
           "  recurring run [--date JJJJ-MM-TT]\n"
           "                                  fällige Rechnungen der Pläne erstellen, eine Zeile je Rechnung\n"
           "  recurring list                  Pläne mit dem nächsten Termin ausgeben\n"
           "  invoice mail ID [--to ADRESSE] [--format pdf|zugferd|xrechnung-cii|xrechnung-ubl]\n"
           "                                  Abgeschlossene Rechnung per E-Mail senden (ohne --to/--format: wie beim\n"
           "                                  Kunden hinterlegt; SMTP-Einstellungen mit settings set Smtp...)\n"
           "  costcenter list                 Kostenstellen ausgeben\n"
           "  costcenter add NAME --pattern MUSTER [--reset 0|1|2|3] [--company ID] [--offer-pattern MUSTER]\n"
           "                                  Kostenstelle anlegen (ohne --company: die Standardfirma; ohne\n"
           "                                  --offer-pattern: Angebote als AN{year}-{counter.5})\n"
           "  pattern expand MUSTER --counter N --date JJJJ-MM-TT\n"
           "                                  Rechnungsnummer aus einem Muster bilden (speichert nichts)\n"
           "  update check                    nach einer neueren Version suchen (signierte Update-Informationsdatei)\n"
           "  update download [--folder ORDNER]\n"
           "                                  neuere Version herunterladen, prüfen und speichern; gibt den Pfad aus\n"
           "  update sign PAKET --version VERSION --url ADRESSE --key SCHLÜSSELDATEI\n"
           "                                  Update-Informationsdatei eines Pakets signiert ausgeben (Herausgeber)\n"
           "  Ohne --user gilt der erste aktive Administrator als Urheber.\n"
        << Qt::flush;
    return ExitUsage;
}
} // namespace

int main(int argc, char* argv[]) {
    KeepLocalTimeZone();
    if (DrawsPages(argc, argv))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> application(DrawsPages(argc, argv) ? new QGuiApplication(argc, argv)
                                                                               : new QCoreApplication(argc, argv));
    QCoreApplication::setOrganizationName(QStringLiteral("Olvesk"));
    QCoreApplication::setApplicationName(QStringLiteral("BRIVANO"));

    // An upgraded database freezes the documents of invoices concluded before it kept them.
    TDatabase::GetInstance().SetUpgradeFinisher(&Payments::FinishUpgrade);
    QTextStream out(stdout);
    QTextStream err(stderr);
    CliContext context{CommandWords(QCoreApplication::arguments()), out, err};
    if (context.words.isEmpty())
        return Usage(err);
    const QString command = context.words.first();
    if (command == QLatin1String("settings"))
        return RunSettingsCommand(context);
    if (command == QLatin1String("db"))
        return RunDatabaseCommand(context);
    if (command == QLatin1String("user"))
        return RunUserCommand(context);
    if (command == QLatin1String("journal"))
        return RunJournalCommand(context);
    if (command == QLatin1String("taxrate"))
        return RunTaxrateCommand(context);
    if (command == QLatin1String("country"))
        return RunCountryCommand(context);
    if (command == QLatin1String("company"))
        return RunCompanyCommand(context);
    if (command == QLatin1String("account"))
        return RunAccountCommand(context);
    if (command == QLatin1String("customer"))
        return RunCustomerCommand(context);
    if (command == QLatin1String("effort"))
        return RunEffortCommand(context);
    if (command == QLatin1String("article"))
        return RunArticleCommand(context);
    if (command == QLatin1String("invoice"))
        return RunInvoiceCommand(context);
    if (command == QLatin1String("payment"))
        return RunPaymentCommand(context);
    if (command == QLatin1String("dunning"))
        return RunDunningCommand(context);
    if (command == QLatin1String("bank"))
        return RunBankCommand(context);
    if (command == QLatin1String("export"))
        return RunExportCommand(context);
    if (command == QLatin1String("report"))
        return RunReportCommand(context);
    if (command == QLatin1String("costcenter"))
        return RunCostcenterCommand(context);
    if (command == QLatin1String("offer"))
        return RunOfferCommand(context);
    if (command == QLatin1String("recurring"))
        return RunRecurringCommand(context);
    if (command == QLatin1String("pattern"))
        return RunPatternCommand(context);
    if (command == QLatin1String("update"))
        return RunUpdateCommand(context);
    return Usage(err);
}
