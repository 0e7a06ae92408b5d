#!/usr/bin/env python3
"""Generate resources/sql/INIT_16.sql .. INIT_21.sql, the initial content of a new database.

Developer tool only: the generated scripts are committed and read at run time.
Country names and currency names come from the Debian package iso-codes
(JSON data plus the German gettext catalogue); everything else is kept here.

Usage: python3 scripts/gen_init_sql.py [output-dir]
"""

import gettext
import json
import os
import sys

ISO_JSON = "/usr/share/iso-codes/json"
ISO_MO_DE = "/usr/share/locale/de/LC_MESSAGES/iso_3166-1.mo"

VERSIONS = (16, 17, 18, 19, 20, 21)

# The init tables were last reshaped in version 15, so every script from 16 on
# carries the same rows; only the version row differs.


# --------------------------------------------------------------------------
# SQL helpers

def q(value):
    """SQL literal for a Python value."""
    if value is None:
        return "NULL"
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, (int, float)):
        return str(value)
    if isinstance(value, Raw):
        return value.text
    text = str(value)
    # The run-time script runner splits on ';' and strips '--' comments
    # without looking at quotes, so neither may appear inside a literal.
    if ";" in text or "--" in text:
        raise ValueError("literal would break the script splitter: %r" % text)
    return "'" + text.replace("'", "''") + "'"


class Raw:
    """A literal written as-is (decimal numbers keep their written form)."""

    def __init__(self, text):
        self.text = text


def insert(table, columns, values):
    assert len(columns) == len(values), (table, columns, values)
    return "INSERT INTO %s (%s) VALUES (%s);" % (
        table, ", ".join(columns), ", ".join(q(v) for v in values))


# --------------------------------------------------------------------------
# Settings, states, templates, roles, users, languages

SETTINGS = [
    ("INVOICE_TEXT_SMALL_BUSINESS",
     "Der Rechnungsbetrag enthält gem. § 6 Abs. 1 Z 27 UStG 1994 keine Umsatzsteuer"),
    ("INVOICE_TEXT_TAXFREE_DELIVERY",
     "Steuerfreie innergemeinschaftiche Lieferung"),
    ("INVOICE_TEXT_SETTLED",
     "Der Rechnungsbetrag wurde bereits beglichen"),
]

# id, value, icon, colour (0x00BBGGRR), acronym, description
EFFORT_STATES = [
    (1, 1, 458, 974828, "Empfängerlos",
     'Die Leistung ist ein "Waisenkind" - sie wurde noch keinem Kunden zugewiesen'),
    (2, 2, 631, 13106431, "Neu",
     "Die Leistung ist einem Kunden, jedoch noch keiner Rechnung zugewiesen. Sie kann erst "
     "verrechnet werden, nachdem Sie auf eine noch nicht abgeschlossene Rechnung gezogen wurde."),
    (3, 4, 377, 978122, "Auf Rechnung disponiert",
     "Die Leistung ist auf einer noch offenen Rechnung plaziert. Da die Rechnung noch nicht "
     "abgeschlossen wurde, können noch Änderungen vorgenommen werden."),
    (4, 8, 375, 9629408, "Verrechnet",
     "Die Leistung wurde auf einer bereits abgeschlossenen Rechnung platziert. Es können nun "
     "keine Änderungen mehr vorgenommen werden. Sollten Sie jedoch dringend Änderungen vornehmen "
     "müssen, so können Sie jetzt nur noch die dahinterliegende Rechnung stornieren."),
    (5, 16, 568, 11912899, "Bezahlt",
     "Die Leistung wurde bezahlt."),
]

# id, value, icon, colour, acronym, description
INVOICE_STATES = [
    (1, 1, 458, 3525370, "Empfängerlos",
     'Die Rechnung ist ein "Waisenkind" - sie wurde noch keinem Kunden zugewiesen'),
    (2, 2, 628, 15202558, "Neu",
     "Die Rechung ist einem Kunden zugewiesen, beinhaltet allerdings noch keinerlei Leistungen. "
     "Sie kann erst abgeschlossen werden, wenn sie Leistungen enthält."),
    (3, 4, 631, 12252411, "Abschließbar",
     "Die Rechnung enthält Leistungen und kann abgeschlossen werden. Durch das Abschließen der "
     "Rechnung wird ihr eine Rechnungsnummer zugewiesen. Nach dem Abschließen können keine "
     "Änderungen mehr vorgenommen werden. "),
    (4, 8, 375, 12254185, "Disponiert",
     "Die Rechnung ist abgeschlossen und hat eine Rechnungsnummer zugewiesen bekommen. Es können "
     "keine Änderungen mehr vorgenommen werden. Sollte dies erforderlich sein, müssen Sie die "
     "Rechung stornieren und eine neue erstellen."),
    (5, 16, 728, 14938354, "Gedruckt",
     "Die Rechnung wurde bereits gedruckt. Dies ist ein Hinweis, dass sie möglicherweise bereits "
     "verschickt wurde."),
    (6, 32, 568, 6881206, "Bezahlt",
     "Der Rechnung wurde ein Zahlungseingangsdatum zugewiesen. Der Geschäftsvorgang ist damit "
     "erledigt."),
    (7, 64, 775, 3767285, "Überfällig",
     "Das Zahlungsziel wurde überschritten. Die Rechnung ist überfällig und eine "
     "Zahlungserinngerung könnte erforderlich sein."),
]

# id, acronym, caption, header, flags (desiredrespite, taxfree_delivery,
# small_business, date, effortperiod, annulation)
MASTERS = [
    ("OFFER", "Angebot", "Angebot", "", (0, 0, 0, 0, 0, 0)),
    ("INVOICE", "Rechnung", "Rechnung Nr. %s",
     "Vielen Dank für Ihren Auftrag. Wir stellen hiermit unsere erbrachten Leistungen in Rechnung",
     (1, 1, 1, 1, 1, 0)),
    ("ANNULATION", "Storno / Rechnungskorrektur", "Storno / Rechnungskorrektur (Re. Nr. %s)", "",
     (0, 0, 0, 1, 0, 1)),
    ("REMINDER_1", "1. Zahlungserinnerung / Mahnung", "Zahlungserinnerung",
     "Verehrter Kunde, Ihnen dürfte entgangen sein, dass die folgende Rechnung noch nicht "
     "beglichen wurde.",
     (0, 1, 1, 1, 1, 0)),
    ("REMINDER_2", "2. Zahlungserinnerung / Mahnung", "1. Mahnung", "", (0, 1, 1, 1, 1, 0)),
    ("REMINDER_3", "3. Zahlungserinnerung / Mahnung", "2. Mahnung", "", (0, 1, 1, 1, 1, 0)),
]

ROLES = [("SYSTEM", "System"), ("ADMIN", "Administrator"), ("EDITOR", "Editor")]

SYSTEM_USER_ID = "B39381D8-1F01-4461-B463-DBA0F927E306"
SYSTEM_USER_EMAIL = "system@localhost.invalid"
# Looks like an Argon2 hash to the login code but can never verify.
SYSTEM_USER_PASSWORD = "$argon2id$LOCKED"

LANGUAGES = [("EN", "English", 0), ("DE", "Deutsch", 1)]

COUNTRY_LANGUAGES = [
    ("AT", "DE"), ("CH", "DE"), ("DE", "DE"), ("LI", "DE"),
    ("IR", "EN"), ("GB", "EN"), ("AU", "EN"), ("CA", "EN"), ("ZA", "EN"), ("TW", "EN"),
    ("US", "EN"),
]


# --------------------------------------------------------------------------
# Units and labels

# id, code, (DE abbreviation, DE name), (EN abbreviation, EN name)
UNITS = [
    ("C4E9150B-A7EB-49B4-ACCA-4851E3D87D2B", "POSITION", ("pos", "Position"), ("pos", "Position")),
    ("FC16D567-55F7-4CF7-8146-6462A86AA945", "PIECES", ("stk.", "Stück"), ("pcs.", "Pieces")),
    ("5EC0E683-B5BC-416A-A5F3-7D6963DC3B38", "KILOGRAM", ("kg", "Kilogramm"), ("kg", "Kilogramm")),
    ("7D1ECA52-35E9-46AD-9A1E-C61AF40682F7", "LITER", ("l", "Liter"), ("l", "Liter")),
    ("F71CDD53-9BB5-40B6-8506-95BB98AC1E4E", "HOURS", ("std.", "Stunde(n)"), ("hrs.", "Hour(s)")),
    ("5E442902-A3F6-46A3-ABAD-800FB300C4C0", "PALETTES", ("pal.", "Palette(n)"),
     ("pal.", "Palette(s)")),
    ("6A2E9C13-45D6-466E-901F-4D2F0EC3BF07", "BOXES", (None, "Kiste(n)"), (None, "Box(es)")),
    ("C9EA3DE1-4534-4B77-ACBC-FB3C7374E4C7", "DAYS", ("t", "Tag(e)"), ("d", "Day(s)")),
    ("5A64C875-8452-4DDB-89F0-5B9D8B40A524", "WEEKS", ("w", "Woche(n)"), ("w", "Week(s)")),
    ("A378FF0E-A1F8-4790-9729-7096A7BB8495", "KILOMETERS", ("km", "Kilometer"),
     ("km", "Kilometer")),
    ("ED51F100-446E-4BEF-BCDA-011858CF217C", "METERS", ("lfm.", "Laufmeter"), ("mtr.", "Meter(s)")),
    ("F90165DA-D331-4096-8BD9-C2F44A76A914", "TONS", ("t", "Tonne(n)"), ("t", "Ton(s)")),
]

# id, params, DE, EN
LABELS = [
    ("INVOICE_DATE", 1, "Rechnungsdatum: %s", "Invoice date: %s"),
    ("EFFORT_PERIOD", 1, "Leistungszeitraum: %s", "Effort period: %s"),
    ("CUSTOMER_UID", 1, "Ihre UID: %s", "Your UID: %s"),
    ("ANNULATION_DESCRIPTION", 1,
     "Die vorliegende Stornierung/Gutschrift bezieht sich auf die Rechnung Nr. %s",
     "This annulation points to invoice number: %s"),
    ("HEAD_POS", 0, "Pos.", "Pos."),
    ("HEAD_DESCRIPTION", 0, "Bezeichnung", "Description"),
    ("HEAD_QUANTITY", 0, "Menge", "Qty."),
    ("HEAD_TAX", 0, "USt.", "Tax"),
    ("HEAD_PRICE", 0, "Einzelpreis", "Price"),
    ("HEAD_TOTAL", 0, "Gesamtpreis", "Total"),
    ("SUM_NET", 0, "Summe Netto", "Total net"),
    ("SUM_GROSS", 0, "Summe Brutto", "Total gross"),
]


# --------------------------------------------------------------------------
# Journal groups and kinds

JOURNAL_GROUPS = [
    ("BF10C52D-6F0E-4204-BA24-D5CBFFC42E03", "MEMO", 646),
    ("31C9A950-1A89-47C6-9C11-3ED0D6966258", "PRINT_INVOICE", 728),
    ("B8365233-473E-4278-A94E-4E259922EE7F", "EXPORT_INVOICE", 629),
    ("D3C72D3C-AF4B-413A-B651-A5F90E5ED4B0", "CHANGE_STATE", 772),
]

# group, code, id, icon, colour, DE text, EN text
JOURNAL_TYPES = [
    ("MEMO", "GREEN", "48DE50D4-AB77-4528-A41B-2FEDFDD6D078", 141, None, "", ""),
    ("MEMO", "YELLOW", "D5E11204-DC4F-4443-8B0E-1B9194399E93", 153, None, "", ""),
    ("MEMO", "ORANGE", "34032291-9502-4CD4-B47F-30B4042FA360", 143, None, "", ""),
    ("MEMO", "RED", "1695E7DA-BEBE-420C-A34E-0B2AEBC55725", 147, None, "", ""),
    ("PRINT_INVOICE", "OFFER", "6345A2D1-BEB8-46FD-AD90-CDADF6D6273C", 415, None,
     "Das Angebot wurde gedruckt", "The quotation has been printed"),
    ("PRINT_INVOICE", "INVOICE", "F34D22BD-5B9F-4E5B-9F51-843AF555381F", 765, 12252411,
     "Die Rechnung wurde gedruckt", "The invoice has been printed"),
    ("PRINT_INVOICE", "ANNULATION", "C328B726-75A7-4005-9080-B9A96CCC1822", 293, None,
     "Die Stornierung wurde gedruckt", "The annulation has been printed"),
    ("PRINT_INVOICE", "REMINDER_1", "C92E985A-8121-4EE8-8EC3-80545100608B", 421, 3525370,
     "Die 1. Zahlungserinnerung wurde gedruckt", "The 1st collection reminder has been printed"),
    ("PRINT_INVOICE", "REMINDER_2", "299D9934-95A4-40A7-9D5B-E1EBCC93C2BA", 417, 3525370,
     "Die 2. Zahlungserinnerung wurde gedruckt", "The 2nd collection reminder has been printed"),
    ("PRINT_INVOICE", "REMINDER_3", "E94C6C4B-1E17-45D7-AF62-847C44FD3C04", 420, 33023,
     "Die 3. Zahlungserinnerung wurde gedruckt", "The 3rd collection reminder has been printed"),
    ("PRINT_INVOICE", "PACKLIST", "7DDA72EA-256E-495B-A3AF-7B7F3195BCEA", 601, None,
     "Der Lieferschein wurde gedruckt", "The packaging list has been printed"),
    ("EXPORT_INVOICE", "OFFER", "9563FF15-D111-480C-9581-5DFF0DC65216", 415, None,
     "Das Angebot wurde exportiert (PDF)", "The quotation has been exported to PDF"),
    ("EXPORT_INVOICE", "INVOICE", "22D7ADC3-4993-4BD2-9254-58F66024D1D3", 765, 12252411,
     "Die Rechnung wurde exportiert (PDF)", "The invoice has been exported to PDF"),
    ("EXPORT_INVOICE", "ANNULATION", "11AD88BB-ACC0-4790-9846-3F8E26643287", 293, None,
     "Die Stornierung wurde exportiert (PDF)", "The annulation has been exported to PDF"),
    ("EXPORT_INVOICE", "REMINDER_1", "97C358BC-FD3C-4510-903D-D2B62D954446", 421, 3525370,
     "Die 1. Zahlungserinnerung wurde exportiert (PDF)",
     "The 1st collection reminder has been exported to PDF"),
    ("EXPORT_INVOICE", "REMINDER_2", "F443DDD4-FA5E-4D13-BB72-F1F7F87F7ADB", 417, 3525370,
     "Die 2. Zahlungserinnerung wurde exportiert (PDF)",
     "The 2nd collection reminder has been exported to PDF"),
    ("EXPORT_INVOICE", "REMINDER_3", "3DE505D1-9F1D-4AF1-9075-BCFAF467C913", 420, 33023,
     "Die 3. Zahlungserinnerung wurde exportiert (PDF)",
     "The 3rd collection reminder has been exported to PDF"),
    ("EXPORT_INVOICE", "PACKLIST", "4875CE36-C71D-4AB8-977A-77727D36F51F", 601, None,
     "Der Lieferschein wurde exportiert (PDF)", "The packaging list has been exported to PDF"),
    ("CHANGE_STATE", "CREATED", "51246136-7803-40DB-BD74-DF5ED0F092AC", 628, None,
     "Die Rechnung wurde erstellt", "The invoice has been raised"),
    ("CHANGE_STATE", "CONCLUDED", "5552BBE4-509C-4BDE-A6B8-AF0FC878D047", 774, 978122,
     "Die Rechnung wurde vervollständigt und mit einer Rechnungsnummer ausgestattet",
     "The invoice has been completed and provided with an invoice number"),
    ("CHANGE_STATE", "PAYMENT", "12E08B2C-61AA-400F-9453-81B51D7EB98E", 568, None,
     "Der Zahlungseingang ist erfolgt", "The payment has taken place"),
    ("CHANGE_STATE", "ANNULATED", "B3D7A4BE-98E6-42E3-86E6-1C3592211562", 293, None,
     "Die Rechnung wurde storniert", "The invoice has been annulated"),
]


# --------------------------------------------------------------------------
# Countries

COUNTRY_CODES = """
AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS
BT BV BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CS CU CV CW CX CY CZ DE DJ DK DM DO DZ EC
EE EG EH ER ES ET EU FI FJ FK FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY
HK HM HN HR HT HU ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA
LB LC LI LK LR LS LT LU LV LY MA MC MD ME MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY
MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL PM PN PR PS PT PW PY QA RE RO RS
RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SX SY SZ TC TD TF TG TH TJ TK TL TM
TN TO TR TT TV TW TZ UA UG UM US UY UZ VA VC VE VG VI VN VU WF WS XK YE YT ZA ZM ZW
""".split()

# No flag image for these; the others are numbered from 0 in code order.
COUNTRIES_WITHOUT_FLAG = {"BL", "BQ", "CW", "GG", "IM", "JE", "MF", "SS", "SX", "XK"}

# Codes outside the current ISO list: (alpha-3, English, German).
EXTRA_COUNTRIES = {
    "CS": ("CSK", "Czechoslovakia", "Tschechoslowakei"),
    "EU": ("EUR", "European Union", "Europäische Union"),
    "XK": ("XKX", "Kosovo", "Kosovo"),
}

# Distinguishing sign in international road traffic; None where the territory
# has none of its own (uninhabited, or dependencies without a sign).
ROAD_SIGNS = {
    "AD": "AND", "AE": "UAE", "AF": "AFG", "AG": "AG", "AI": None, "AL": "AL", "AM": "AM",
    "AO": "ANG", "AQ": None, "AR": "RA", "AS": "USA", "AT": "A", "AU": "AUS", "AW": "ARU",
    "AX": "AX", "AZ": "AZ", "BA": "BIH", "BB": "BDS", "BD": "BD", "BE": "B", "BF": "BF",
    "BG": "BG", "BH": "BRN", "BI": "RU", "BJ": "DY", "BL": "F", "BM": None, "BN": "BRU",
    "BO": "BOL", "BQ": "NL", "BR": "BR", "BS": "BS", "BT": "BHT", "BV": None, "BW": "RB",
    "BY": "BY", "BZ": "BH", "CA": "CDN", "CC": None, "CD": "CGO", "CF": "RCA", "CG": "RCB",
    "CH": "CH", "CI": "CI", "CK": None, "CL": "RCH", "CM": "CAM", "CN": "CHN", "CO": "CO",
    "CR": "CR", "CS": "CS", "CU": "C", "CV": "CV", "CW": None, "CX": None, "CY": "CY",
    "CZ": "CZ", "DE": "D", "DJ": "DJI", "DK": "DK", "DM": "WD", "DO": "DOM", "DZ": "DZ",
    "EC": "EC", "EE": "EST", "EG": "ET", "EH": None, "ER": "ER", "ES": "E", "ET": "ETH",
    "EU": "EU", "FI": "FIN", "FJ": "FJI", "FK": None, "FM": "FSM", "FO": "FO", "FR": "F",
    "GA": "G", "GB": "GB", "GD": "WG", "GE": "GE", "GF": "F", "GG": "GBG", "GH": "GH",
    "GI": "GBZ", "GL": "KN", "GM": "WAG", "GN": "RG", "GP": "F", "GQ": "GQ", "GR": "GR",
    "GS": None, "GT": "GCA", "GU": "USA", "GW": "RGB", "GY": "GUY", "HK": "HK", "HM": None,
    "HN": "HN", "HR": "HR", "HT": "RH", "HU": "H", "ID": "RI", "IE": "IRL", "IL": "IL",
    "IM": "GBM", "IN": "IND", "IO": None, "IQ": "IRQ", "IR": "IR", "IS": "IS", "IT": "I",
    "JE": "GBJ", "JM": "JA", "JO": "HKJ", "JP": "J", "KE": "EAK", "KG": "KS", "KH": "K",
    "KI": "KIR", "KM": "COM", "KN": "KAN", "KP": None, "KR": "ROK", "KW": "KWT", "KY": None,
    "KZ": "KZ", "LA": "LAO", "LB": "RL", "LC": "WL", "LI": "FL", "LK": "CL", "LR": "LB",
    "LS": "LS", "LT": "LT", "LU": "L", "LV": "LV", "LY": "LAR", "MA": "MA", "MC": "MC",
    "MD": "MD", "ME": "MNE", "MF": "F", "MG": "RM", "MH": "MH", "MK": "NMK", "ML": "RMM",
    "MM": "MYA", "MN": "MGL", "MO": "MO", "MP": "USA", "MQ": "F", "MR": "RIM", "MS": None,
    "MT": "M", "MU": "MS", "MV": "MV", "MW": "MW", "MX": "MEX", "MY": "MAL", "MZ": "MOC",
    "NA": "NAM", "NC": "F", "NE": "RN", "NF": None, "NG": "WAN", "NI": "NIC", "NL": "NL",
    "NO": "N", "NP": "NEP", "NR": "NAU", "NU": None, "NZ": "NZ", "OM": "OM", "PA": "PA",
    "PE": "PE", "PF": "F", "PG": "PNG", "PH": "RP", "PK": "PK", "PL": "PL", "PM": "F",
    "PN": None, "PR": "USA", "PS": "PS", "PT": "P", "PW": "PAL", "PY": "PY", "QA": "Q",
    "RE": "F", "RO": "RO", "RS": "SRB", "RU": "RUS", "RW": "RWA", "SA": "KSA", "SB": "SOL",
    "SC": "SY", "SD": "SUD", "SE": "S", "SG": "SGP", "SH": None, "SI": "SLO", "SJ": "N",
    "SK": "SK", "SL": "WAL", "SM": "RSM", "SN": "SN", "SO": "SO", "SR": "SME", "SS": None,
    "ST": "STP", "SV": "ES", "SX": None, "SY": "SYR", "SZ": "SD", "TC": None, "TD": "TCH",
    "TF": None, "TG": "RT", "TH": "T", "TJ": "TJ", "TK": None, "TL": "TL", "TM": "TM",
    "TN": "TN", "TO": "TO", "TR": "TR", "TT": "TT", "TV": "TUV", "TW": "RC", "TZ": "EAT",
    "UA": "UA", "UG": "EAU", "UM": None, "US": "USA", "UY": "ROU", "UZ": "UZ", "VA": "V",
    "VC": "WV", "VE": "YV", "VG": "BVI", "VI": "USA", "VN": "VN", "VU": "VU", "WF": "F",
    "WS": "WS", "XK": "RKS", "YE": "YAR", "YT": "F", "ZA": "ZA", "ZM": "Z", "ZW": "ZW",
}

# English short names where the ISO short name is an inverted or official form.
NAME_EN = {
    "BN": "Brunei",
    "CD": "Democratic Republic of the Congo",
    "FK": "Falkland Islands",
    "FM": "Micronesia",
    "MF": "Saint Martin",
    "PS": "Palestine",
    "RU": "Russia",
    "SX": "Sint Maarten",
    "VA": "Vatican City",
    "VG": "British Virgin Islands",
    "VI": "U.S. Virgin Islands",
}

# German short names where the catalogue has an official, inverted or
# untranslated form.
NAME_DE = {
    "AT": "Österreich",
    "DE": "Deutschland",
    "CH": "Schweiz (Confoederatio Helvetica)",
    "LI": "Liechtenstein",
    "AX": "Åland",
    "BN": "Brunei",
    "BV": "Bouvetinsel",
    "CC": "Kokosinseln",
    "CI": "Elfenbeinküste",
    "CX": "Weihnachtsinsel",
    "FK": "Falklandinseln",
    "FM": "Mikronesien",
    "FO": "Färöer",
    "GS": "Südgeorgien und die Südlichen Sandwichinseln",
    "IM": "Isle of Man",
    "KY": "Kaimaninseln",
    "MF": "Saint-Martin",
    "PN": "Pitcairninseln",
    "PS": "Palästina",
    "RU": "Russland",
    "SX": "Sint Maarten",
    "TL": "Osttimor",
    "UM": "Kleinere Amerikanische Überseeinseln",
    "VA": "Vatikanstadt",
}


def load_countries():
    with open(os.path.join(ISO_JSON, "iso_3166-1.json"), encoding="utf-8") as f:
        iso = {e["alpha_2"]: e for e in json.load(f)["3166-1"]}
    with open(ISO_MO_DE, "rb") as f:
        de = gettext.GNUTranslations(f)

    # CS is a withdrawn code; take its alpha-3 from the historic list to
    # make sure the hand-written row agrees with it.
    with open(os.path.join(ISO_JSON, "iso_3166-3.json"), encoding="utf-8") as f:
        withdrawn = {e["alpha_4"]: e for e in json.load(f)["3166-3"]}
    assert withdrawn["CSHH"]["alpha_3"] == EXTRA_COUNTRIES["CS"][0]

    assert len(COUNTRY_CODES) == 252 and COUNTRY_CODES == sorted(COUNTRY_CODES)
    assert set(ROAD_SIGNS) == set(COUNTRY_CODES)

    rows = []
    icon = 0
    for code in COUNTRY_CODES:
        if code in EXTRA_COUNTRIES:
            alpha3, name_en, name_de = EXTRA_COUNTRIES[code]
        else:
            entry = iso[code]
            alpha3 = entry["alpha_3"]
            short = entry.get("common_name", entry["name"])
            name_en = NAME_EN.get(code, short)
            name_de = NAME_DE.get(code) or de.gettext(short)
        if code in COUNTRIES_WITHOUT_FLAG:
            flag = None
        else:
            flag = icon
            icon += 1
        rows.append((code, alpha3, ROAD_SIGNS[code], flag, name_en, name_de))

    assert icon == 242 and rows[-1][0] == "ZW" and rows[-1][3] == 241
    assert sum(1 for r in rows if r[2] is None) == 26
    return rows


# --------------------------------------------------------------------------
# Currencies

# Codes of the ISO list that are not money one invoices in: funds, precious
# metals, units of account, test codes, and codes already replaced
# (HRK by EUR, SLL by SLE).
CURRENCIES_LEFT_OUT = {
    "BOV", "CHE", "CHW", "CLF", "COU", "MXV", "USN", "UYI", "UYW",
    "XAG", "XAU", "XBA", "XBB", "XBC", "XBD", "XDR", "XPD", "XPT", "XSU", "XTS", "XUA", "XXX",
    "HRK", "SLL",
}

# code: (symbol, minor unit); "None" where the currency has no minor unit in use.
CURRENCY_DETAILS = {
    "AED": ("د.إ", "Fils"), "AFN": ("؋", "Pul"), "ALL": ("L", "Qindarkë"),
    "AMD": ("֏", "Luma"), "ANG": ("ƒ", "Cent"), "AOA": ("Kz", "Cêntimo"),
    "ARS": ("$", "Centavo"), "AUD": ("$", "Cent"), "AWG": ("ƒ", "Cent"),
    "AZN": ("₼", "Qəpik"), "BAM": ("KM", "Fening"), "BBD": ("$", "Cent"),
    "BDT": ("৳", "Poisha"), "BGN": ("лв.", "Stotinka"), "BHD": ("BD", "Fils"),
    "BIF": ("FBu", "None"), "BMD": ("$", "Cent"), "BND": ("$", "Sen"),
    "BOB": ("Bs.", "Centavo"), "BRL": ("R$", "Centavo"), "BSD": ("$", "Cent"),
    "BTN": ("Nu.", "Chetrum"), "BWP": ("P", "Thebe"), "BYN": ("Br", "Kapeyka"),
    "BZD": ("$", "Cent"), "CAD": ("$", "Cent"), "CDF": ("FC", "Centime"),
    "CHF": ("CHF", "Rappen"), "CLP": ("$", "None"), "CNY": ("¥", "Fen"),
    "COP": ("$", "Centavo"), "CRC": ("₡", "Céntimo"), "CUC": ("$", "Centavo"),
    "CUP": ("$", "Centavo"), "CVE": ("Esc", "Centavo"), "CZK": ("Kč", "Haléř"),
    "DJF": ("Fdj", "None"), "DKK": ("kr.", "Øre"), "DOP": ("RD$", "Centavo"),
    "DZD": ("DA", "Santeem"), "EGP": ("E£", "Piastre"), "ERN": ("Nfk", "Cent"),
    "ETB": ("Br", "Santim"), "EUR": ("€", "Cent"), "FJD": ("$", "Cent"),
    "FKP": ("£", "Penny"), "GBP": ("£", "Penny"), "GEL": ("₾", "Tetri"),
    "GHS": ("₵", "Pesewa"), "GIP": ("£", "Penny"), "GMD": ("D", "Butut"),
    "GNF": ("FG", "None"), "GTQ": ("Q", "Centavo"), "GYD": ("$", "Cent"),
    "HKD": ("HK$", "Cent"), "HNL": ("L", "Centavo"), "HTG": ("G", "Centime"),
    "HUF": ("Ft", "Fillér"), "IDR": ("Rp", "Sen"), "ILS": ("₪", "Agora"),
    "INR": ("₹", "Paisa"), "IQD": ("ع.د", "Fils"), "IRR": ("﷼", "Dinar"),
    "ISK": ("kr", "None"), "JMD": ("$", "Cent"), "JOD": ("JD", "Fils"),
    "JPY": ("¥", "None"), "KES": ("KSh", "Cent"), "KGS": ("сом", "Tyiyn"),
    "KHR": ("៛", "Sen"), "KMF": ("CF", "None"), "KPW": ("₩", "Chon"),
    "KRW": ("₩", "None"), "KWD": ("KD", "Fils"), "KYD": ("$", "Cent"),
    "KZT": ("₸", "Tiyn"), "LAK": ("₭", "Att"), "LBP": ("ل.ل", "Piastre"),
    "LKR": ("Rs", "Cent"), "LRD": ("$", "Cent"), "LSL": ("L", "Sente"),
    "LYD": ("LD", "Dirham"), "MAD": ("DH", "Centime"), "MDL": ("L", "Ban"),
    "MGA": ("Ar", "Iraimbilanja"), "MKD": ("ден", "Deni"), "MMK": ("K", "Pya"),
    "MNT": ("₮", "Möngö"), "MOP": ("MOP$", "Avo"), "MRU": ("UM", "Khoums"),
    "MUR": ("₨", "Cent"), "MVR": ("Rf", "Laari"), "MWK": ("MK", "Tambala"),
    "MXN": ("$", "Centavo"), "MYR": ("RM", "Sen"), "MZN": ("MT", "Centavo"),
    "NAD": ("$", "Cent"), "NGN": ("₦", "Kobo"), "NIO": ("C$", "Centavo"),
    "NOK": ("kr", "Øre"), "NPR": ("रू", "Paisa"), "NZD": ("$", "Cent"),
    "OMR": ("ر.ع.", "Baisa"), "PAB": ("B/.", "Centésimo"), "PEN": ("S/", "Céntimo"),
    "PGK": ("K", "Toea"), "PHP": ("₱", "Sentimo"), "PKR": ("₨", "Paisa"),
    "PLN": ("zł", "Grosz"), "PYG": ("₲", "None"), "QAR": ("ر.ق", "Dirham"),
    "RON": ("lei", "Ban"), "RSD": ("дин.", "Para"), "RUB": ("₽", "Kopeck"),
    "RWF": ("FRw", "None"), "SAR": ("ر.س", "Halala"), "SBD": ("$", "Cent"),
    "SCR": ("₨", "Cent"), "SDG": ("ج.س.", "Piastre"), "SEK": ("kr", "Öre"),
    "SGD": ("$", "Cent"), "SHP": ("£", "Penny"), "SLE": ("Le", "Cent"),
    "SOS": ("Sh", "Cent"), "SRD": ("$", "Cent"), "SSP": ("£", "Piaster"),
    "STN": ("Db", "Cêntimo"), "SVC": ("₡", "Centavo"), "SYP": ("£S", "Piastre"),
    "SZL": ("E", "Cent"), "THB": ("฿", "Satang"), "TJS": ("SM", "Diram"),
    "TMT": ("m", "Tenge"), "TND": ("DT", "Millime"), "TOP": ("T$", "Seniti"),
    "TRY": ("₺", "Kuruş"), "TTD": ("$", "Cent"), "TWD": ("NT$", "Cent"),
    "TZS": ("TSh", "Cent"), "UAH": ("₴", "Kopiyka"), "UGX": ("USh", "None"),
    "USD": ("$", "Cent"), "UYU": ("$U", "Centésimo"), "UZS": ("soʻm", "Tiyin"),
    "VED": ("Bs.D", "Céntimo"), "VES": ("Bs.S", "Céntimo"), "VND": ("₫", "None"),
    "VUV": ("VT", "None"), "WST": ("T", "Sene"), "XAF": ("FCFA", "None"),
    "XCD": ("$", "Cent"), "XOF": ("CFA", "None"), "XPF": ("F", "None"),
    "YER": ("﷼", "Fils"), "ZAR": ("R", "Cent"), "ZMW": ("K", "Ngwee"),
    "ZWL": ("$", "Cent"),
}


def load_currencies():
    with open(os.path.join(ISO_JSON, "iso_4217.json"), encoding="utf-8") as f:
        iso = json.load(f)["4217"]
    rows = []
    for entry in iso:
        code = entry["alpha_3"]
        if code in CURRENCIES_LEFT_OUT:
            continue
        symbol, fraction = CURRENCY_DETAILS[code]
        rows.append((code, symbol, entry["name"], fraction))
    assert {r[0] for r in rows} == set(CURRENCY_DETAILS), \
        sorted({r[0] for r in rows} ^ set(CURRENCY_DETAILS))
    assert len(rows) == 157, len(rows)
    assert ("EUR", "€", "Euro", "Cent") in rows
    return rows


# --------------------------------------------------------------------------
# Tax-rate proposals of the setup wizard: country, [(percentage, name, default)]

TAXRATE_TEXT = """
AT: 20.0 Normalsteuersatz *, 13.0 Zwischensatz, 10.0 Ermäßigt
DE: 19.0 Normalsteuersatz *, 7.0 Ermäßigt
CH: 7.7 Normalsteuersatz *, 2.5 Reduziert, 3.7 Sondersatz
LI: 7.7 Normalsteuersatz *, 2.5 Reduziert, 3.7 Sondersatz
BE: 21.0 Standard *, 6.0 Réduit, 12.0 Réduit
BG: 20.0 Стандарт *, 9.0 Намален
DK: 25.0 Standard *
EE: 20.0 Standard *, 9.0 Lühendatud
FI: 24.0 Standardi *, 14.0 Pelkistetty, 10.0 Palvelu
FR: 20.0 Standard *, 10.0 Réduit, 5.5 Réduit, 2.1 Réduit
GR: 24.0 Πρότυπο *, 13.0 Μειωμένος, 6.0 Υπηρεσίες
IR: 23.0 Standard *, 13.5 Reduced, 4.8 Reduced, 12.0 Service
IT: 22.0 Norma *, 10.0 Ridotto, 5.0 Ridotto, 4.0 Ridotto
HR: 25.0 Standard *, 13.0 Sniženo, 5.0 Sniženo
LV: 21.0 Standarts *, 12.0 Samazināts
LT: 21.0 Standartas *, 9.0 Sumažintas, 5.0 Sumažintas
LU: 17.0 Norm *, 14.0 Reduzéiert, 8.0 Reduzéiert, 3.0 Reduzéiert
MT: 18.0 Istandard *, 5.0 Mnaqqsa
NL: 21.0 Standaard *, 6.0 Gereduceerd
PL: 23.0 Standard *, 8.0 Zmniejszony, 5.0 Usługi
PT: 23.0 Padrão *, 13.0 Reduzido, 6.0 Reduzido
RO: 19.0 Standard *, 9.0 Redus, 5.0 Redus
SE: 25.0 Standard *, 12.0 Reducerad, 6.0 Tjänster
SK: 20.0 Standard *, 10.0 Znížený
SI: 22.0 Standardna *, 9.5 Zmanjša
ES: 21.0 Estándar *, 10.0 Reducido, 4.0 Reducido
CZ: 21.0 Standard *, 15.0 Snížený, 10.0 Snížený
HU: 27.0 Standard *, 18.0 Csökkentett
GB: 20.0 Standard *, 5.0 Reduced
CY: 19.0 Πρότυπο *, 5.0 Μειωμένος, 9.0 Υπηρεσίες
AL: 20.0 Standard *, 0.0 Reduktuar
AD: 4.0 Estàndard *, 0.0 Reduït
AR: 21.0 Estándar *, 10.5 Reducido, 0.0 Reducido
AU: 10.0 Standard *
BO: 13.0 Estándar *, 3.0 Reducido
BA: 17.0 Standard *
BR: 17.0 Padrão *
CL: 19.0 Estándar *
CN: 17.0 標準 *, 6.0 減少, 13.0 減少, 3.0 減少
FO: 25.0 Standard *, 0.0 Reduceret
IN: 12.5 Standard *, 4.0 Reduced, 1.0 Reduced
IS: 24.0 Standard *, 11.0 Minnkað
IL: 18.0 תקן *
JP: 8.0 標準 *
CA: 5.0 Standard *, 0.0 Reduced
XK: 16.0 Standard *, 0.0 Reduktuar
MA: 20.0 معيار *
MK: 18.0 Стандард *, 5.0 Намалена
MX: 16.0 Estándar *, 0.0 Reducido
ME: 17.0 Standard *, 8.0 Reduced
NZ: 15.0 Standard *
NO: 25.0 Standard *, 11.0 Redusert, 7.0 Redusert
RU: 25.0 Стандарт *, 11.0 Уменьшенный, 7.0 Уменьшенный
SA: 5.0 معيار *, 0.0 مخفض
RS: 20.0 Стандардни *, 8.0 Смањен, 0.0 Смањен
SG: 7.0 Standard *
LK: 15.0 සම්මත *
ZA: 14.0 Standard *, 7.0 Reduced, 4.0 Reduced
KR: 10.0 표준 *
TW: 5.0 Standard *
TH: 7.0 มาตรฐาน *
TR: 18.0 Standart *, 8.0 Indirimli, 1.0 Indirimli
UA: 20.0 Стандарт *, 0.0 Зменшений
US: 10.0 Standard *, 0.0 Reduced
AE: 5.0 معيار *, 0.0 مخفض
VE: 12.0 Estándar *, 0.0 Reducido
"""


def parse_taxrates():
    rows = []
    countries = []
    for line in TAXRATE_TEXT.strip().splitlines():
        country, rates = line.split(":", 1)
        countries.append(country)
        for item in rates.split(","):
            parts = item.split()
            default = parts[-1] == "*"
            if default:
                parts = parts[:-1]
            value, name = parts[0], " ".join(parts[1:])
            float(value)
            rows.append((value, name, 1 if default else 0, country))
    assert len(rows) == 150, len(rows)
    assert len(set(countries)) == 66
    assert len({(r[0], r[3]) for r in rows}) == len(rows)
    return rows


# --------------------------------------------------------------------------
# Script

def build(version, countries, currencies, taxrates):
    out = []
    add = out.append

    add("-- Initial content of a new database, schema version %d." % version)
    add("-- Generated by scripts/gen_init_sql.py; edit the generator, not this file.")
    add("")
    add("DELETE FROM SYSTEM_VERSION;")
    add(insert("SYSTEM_VERSION", ["VERSION_ID", "VERSION_DATE"], [version, None]))

    add("")
    for key, value in SETTINGS:
        add(insert("SYSTEM_SETTING", ["SETTING_KEY", "SETTING_VALUE"], [key, value]))

    add("")
    for sid, value, icon, color, acronym, description in EFFORT_STATES:
        add(insert("SYSTEM_EFFORTSTATE",
                   ["EFFORTSTATE_ID", "EFFORTSTATE_VALUE", "EFFORTSTATE_ACRONYM",
                    "EFFORTSTATE_COLOR", "EFFORTSTATE_ICON", "EFFORTSTATE_DESCRIPTION"],
                   [sid, value, acronym, color, icon, description]))

    add("")
    for sid, value, icon, color, acronym, description in INVOICE_STATES:
        add(insert("SYSTEM_INVOICESTATE",
                   ["INVOICESTATE_ID", "INVOICESTATE_VALUE", "INVOICESTATE_ACRONYM",
                    "INVOICESTATE_COLOR", "INVOICESTATE_ICON", "INVOICESTATE_DESCRIPTION"],
                   [sid, value, acronym, color, icon, description]))

    add("")
    for mid, acronym, caption, header, flags in MASTERS:
        add(insert("SYSTEM_MASTER",
                   ["MASTER_ID", "MASTER_ACRONYM", "MASTER_CAPTION", "MASTER_HEADER",
                    "MASTER_FOOTER", "MASTER_PRINT_DESIREDRESPITE",
                    "MASTER_PRINT_TAXFREE_DELIVERY", "MASTER_PRINT_SMALL_BUSINESS",
                    "MASTER_PRINT_DATE", "MASTER_PRINT_EFFORTPERIOD", "MASTER_PRINT_ANNULATION"],
                   [mid, acronym, caption, header, ""] + list(flags)))

    add("")
    for code, acronym in ROLES:
        add(insert("USER_ROLE", ["ROLE_CODE", "ROLE_ACRONYM"], [code, acronym]))

    add("")
    add("-- The built-in System user is not a login: its password has the hash form")
    add("-- the login code expects but never verifies.")
    add(insert("USER_AUTHENTICATION",
               ["AUTHENTICATION_ID", "AUTHENTICATION_ACRONYM", "AUTHENTICATION_EMAIL",
                "AUTHENTICATION_PASSWORD", "ROLE_CODE"],
               [SYSTEM_USER_ID, "System", SYSTEM_USER_EMAIL, SYSTEM_USER_PASSWORD, "SYSTEM"]))

    add("")
    for code, name, active in LANGUAGES:
        add(insert("SYSTEM_LANGUAGE", ["LANGUAGE_CODE", "LANGUAGE_NAME", "LANGUAGE_ACTIVE"],
                   [code, name, active]))

    add("")
    for code, alpha3, sign, flag, _en, _de in countries:
        add(insert("SYSTEM_COUNTRY",
                   ["COUNTRY_CODEISO2", "COUNTRY_CODEISO3", "COUNTRY_CODEUN", "COUNTRY_ICON",
                    "COUNTRY_SEQUENCE", "COUNTRY_ACTIVE", "COUNTRY_ISDEFAULT"],
                   [code, alpha3, sign, flag, None, 1, 0]))
    add("UPDATE SYSTEM_COUNTRY SET COUNTRY_ISDEFAULT = 1 WHERE COUNTRY_CODEISO2 = 'AT';")

    add("")
    for code, _alpha3, _sign, _flag, name_en, name_de in countries:
        for language, name in (("EN", name_en), ("DE", name_de)):
            add(insert("SYSTEM_COUNTRYNAME",
                       ["COUNTRYNAME_ACRONYM", "COUNTRY_CODEISO2", "LANGUAGE_CODE"],
                       [name, code, language]))

    add("")
    for country, language in COUNTRY_LANGUAGES:
        add(insert("SYSTEM_COUNTRYLANGUAGE", ["COUNTRY_CODEISO2", "LANGUAGE_CODE"],
                   [country, language]))

    add("")
    for uid, code, _de, _en in UNITS:
        add(insert("SYSTEM_UNIT", ["UNIT_ID", "UNIT_CODE", "UNIT_ACTIVE", "UNIT_ISDEFAULT"],
                   [uid, code, 1, 0]))
    for uid, _code, de, en in UNITS:
        for language, (abbreviation, name) in (("DE", de), ("EN", en)):
            add(insert("SYSTEM_UNITNAME",
                       ["UNITNAME_ACRONYM", "UNITNAME_ABBREVIATION", "UNIT_ID", "LANGUAGE_CODE"],
                       [name, abbreviation, uid, language]))

    add("")
    for code, symbol, name, fraction in currencies:
        add(insert("SYSTEM_CURRENCY",
                   ["CURRENCY_ID", "CURRENCY_SYMBOL", "CURRENCY_ACRONYM", "CURRENCY_FRACTION",
                    "CURRENCY_ACTIVE", "CURRENCY_ISDEFAULT"],
                   [code, symbol, name, fraction, 1, 0]))
    add("UPDATE SYSTEM_CURRENCY SET CURRENCY_ISDEFAULT = 1 WHERE CURRENCY_ID = 'EUR';")

    add("")
    for value, name, default, country in taxrates:
        add(insert("SETUP_TAXRATE",
                   ["TAXRATE_VALUE", "TAXRATE_ACRONYM", "TAXRATE_ISDEFAULT", "COUNTRY_CODEISO2"],
                   [Raw(value), name, default, country]))

    add("")
    groups = {}
    for gid, code, icon in JOURNAL_GROUPS:
        groups[code] = gid
        add(insert("SYSTEM_JOURNALGROUP",
                   ["JOURNALGROUP_ID", "JOURNALGROUP_CODE", "JOURNALGROUP_ICON"],
                   [gid, code, icon]))
    for group, code, tid, icon, color, _de, _en in JOURNAL_TYPES:
        add(insert("SYSTEM_JOURNALTYPE",
                   ["JOURNALTYPE_ID", "JOURNALTYPE_CODE", "JOURNALGROUP_ID", "JOURNALTYPE_ICON",
                    "JOURNALTYPE_COLOR"],
                   [tid, code, groups[group], icon, color]))
    for _group, _code, tid, _icon, _color, de, en in JOURNAL_TYPES:
        for language, text in (("DE", de), ("EN", en)):
            add(insert("SYSTEM_JOURNALTYPENAME",
                       ["JOURNALTYPENAME_TEXT", "JOURNALTYPE_ID", "LANGUAGE_CODE"],
                       [text, tid, language]))

    add("")
    for lid, params, _de, _en in LABELS:
        add(insert("SYSTEM_LABEL", ["LABEL_ID", "LABEL_PARAMS"], [lid, params]))
    for lid, _params, de, en in LABELS:
        for language, text in (("DE", de), ("EN", en)):
            add(insert("SYSTEM_LABELNAME",
                       ["LABELNAME_ACRONYM", "LABELNAME_DESCRIPTION", "LABEL_ID", "LANGUAGE_CODE"],
                       [text, "", lid, language]))

    return "\n".join(out) + "\n"


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "sql")
    target = os.path.normpath(target)

    assert len(JOURNAL_TYPES) == 22 and len(UNITS) == 12 and len(LABELS) == 12

    countries = load_countries()
    currencies = load_currencies()
    taxrates = parse_taxrates()

    os.makedirs(target, exist_ok=True)
    for version in VERSIONS:
        path = os.path.join(target, "INIT_%d.sql" % version)
        text = build(version, countries, currencies, taxrates)
        # The loader expects a byte-order mark and LF line ends.
        with open(path, "w", encoding="utf-8-sig", newline="\n") as f:
            f.write(text)
        print("wrote", path)


if __name__ == "__main__":
    main()
