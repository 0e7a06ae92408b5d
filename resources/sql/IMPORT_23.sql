ATTACH :BackupTargetPath AS OLD;
-- BRIVANO data import into a new, empty database of schema version 23.
-- OLD is the backup of the version 22 database. Its data is copied table by table,
-- parents before children, so the foreign keys hold at every step.
-- SETUP_TAXRATE is not copied, nor is the built-in System user.

INSERT INTO SYSTEM_SETTING (
  SETTING_KEY, SETTING_VALUE
)
SELECT
  SETTING_KEY, SETTING_VALUE
FROM OLD.SYSTEM_SETTING;

INSERT INTO SYSTEM_EFFORTSTATE (
  EFFORTSTATE_ID, EFFORTSTATE_VALUE, EFFORTSTATE_ACRONYM, EFFORTSTATE_COLOR, EFFORTSTATE_ICON,
  EFFORTSTATE_DESCRIPTION
)
SELECT
  EFFORTSTATE_ID, EFFORTSTATE_VALUE, EFFORTSTATE_ACRONYM, EFFORTSTATE_COLOR, EFFORTSTATE_ICON,
  EFFORTSTATE_DESCRIPTION
FROM OLD.SYSTEM_EFFORTSTATE;

INSERT INTO SYSTEM_INVOICESTATE (
  INVOICESTATE_ID, INVOICESTATE_VALUE, INVOICESTATE_ACRONYM, INVOICESTATE_COLOR, INVOICESTATE_ICON,
  INVOICESTATE_DESCRIPTION
)
SELECT
  INVOICESTATE_ID, INVOICESTATE_VALUE, INVOICESTATE_ACRONYM, INVOICESTATE_COLOR, INVOICESTATE_ICON,
  INVOICESTATE_DESCRIPTION
FROM OLD.SYSTEM_INVOICESTATE;

INSERT INTO SYSTEM_MASTER (
  MASTER_ID, MASTER_ACRONYM, MASTER_CAPTION, MASTER_HEADER, MASTER_FOOTER,
  MASTER_PRINT_DESIREDRESPITE, MASTER_PRINT_TAXFREE_DELIVERY, MASTER_PRINT_SMALL_BUSINESS,
  MASTER_PRINT_DATE, MASTER_PRINT_EFFORTPERIOD, MASTER_PRINT_ANNULATION
)
SELECT
  MASTER_ID, MASTER_ACRONYM, MASTER_CAPTION, MASTER_HEADER, MASTER_FOOTER,
  MASTER_PRINT_DESIREDRESPITE, MASTER_PRINT_TAXFREE_DELIVERY, MASTER_PRINT_SMALL_BUSINESS,
  MASTER_PRINT_DATE, MASTER_PRINT_EFFORTPERIOD, MASTER_PRINT_ANNULATION
FROM OLD.SYSTEM_MASTER;

INSERT INTO USER_ROLE (
  ROLE_CODE, ROLE_ACRONYM
)
SELECT
  ROLE_CODE, ROLE_ACRONYM
FROM OLD.USER_ROLE;

INSERT INTO SYSTEM_LANGUAGE (
  LANGUAGE_CODE, LANGUAGE_NAME, LANGUAGE_ACTIVE
)
SELECT
  LANGUAGE_CODE, LANGUAGE_NAME, LANGUAGE_ACTIVE
FROM OLD.SYSTEM_LANGUAGE;

INSERT INTO SYSTEM_COUNTRY (
  COUNTRY_CODEISO2, COUNTRY_CODEISO3, COUNTRY_CODEUN, COUNTRY_ICON, COUNTRY_SEQUENCE,
  COUNTRY_ACTIVE, COUNTRY_ISDEFAULT
)
SELECT
  COUNTRY_CODEISO2, COUNTRY_CODEISO3, COUNTRY_CODEUN, COUNTRY_ICON, COUNTRY_SEQUENCE,
  COUNTRY_ACTIVE, COUNTRY_ISDEFAULT
FROM OLD.SYSTEM_COUNTRY;

INSERT INTO SYSTEM_COUNTRYNAME (
  COUNTRYNAME_ACRONYM, COUNTRY_CODEISO2, LANGUAGE_CODE
)
SELECT
  COUNTRYNAME_ACRONYM, COUNTRY_CODEISO2, LANGUAGE_CODE
FROM OLD.SYSTEM_COUNTRYNAME;

INSERT INTO SYSTEM_COUNTRYLANGUAGE (
  COUNTRY_CODEISO2, LANGUAGE_CODE
)
SELECT
  COUNTRY_CODEISO2, LANGUAGE_CODE
FROM OLD.SYSTEM_COUNTRYLANGUAGE;

INSERT INTO SYSTEM_UNIT (
  UNIT_ID, UNIT_CODE, UNIT_ACTIVE, UNIT_ISDEFAULT
)
SELECT
  UNIT_ID, UNIT_CODE, UNIT_ACTIVE, UNIT_ISDEFAULT
FROM OLD.SYSTEM_UNIT;

INSERT INTO SYSTEM_UNITNAME (
  UNITNAME_ACRONYM, UNITNAME_ABBREVIATION, UNIT_ID, LANGUAGE_CODE
)
SELECT
  UNITNAME_ACRONYM, UNITNAME_ABBREVIATION, UNIT_ID, LANGUAGE_CODE
FROM OLD.SYSTEM_UNITNAME;

INSERT INTO SYSTEM_CURRENCY (
  CURRENCY_ID, CURRENCY_SYMBOL, CURRENCY_ACRONYM, CURRENCY_FRACTION, CURRENCY_ACTIVE,
  CURRENCY_ISDEFAULT
)
SELECT
  CURRENCY_ID, CURRENCY_SYMBOL, CURRENCY_ACRONYM, CURRENCY_FRACTION, CURRENCY_ACTIVE,
  CURRENCY_ISDEFAULT
FROM OLD.SYSTEM_CURRENCY;

INSERT INTO SYSTEM_JOURNALGROUP (
  JOURNALGROUP_ID, JOURNALGROUP_CODE, JOURNALGROUP_ICON
)
SELECT
  JOURNALGROUP_ID, JOURNALGROUP_CODE, JOURNALGROUP_ICON
FROM OLD.SYSTEM_JOURNALGROUP;

INSERT INTO SYSTEM_JOURNALTYPE (
  JOURNALTYPE_ID, JOURNALTYPE_CODE, JOURNALGROUP_ID, JOURNALTYPE_ICON, JOURNALTYPE_COLOR
)
SELECT
  JOURNALTYPE_ID, JOURNALTYPE_CODE, JOURNALGROUP_ID, JOURNALTYPE_ICON, JOURNALTYPE_COLOR
FROM OLD.SYSTEM_JOURNALTYPE;

INSERT INTO SYSTEM_JOURNALTYPENAME (
  JOURNALTYPENAME_TEXT, JOURNALTYPE_ID, LANGUAGE_CODE
)
SELECT
  JOURNALTYPENAME_TEXT, JOURNALTYPE_ID, LANGUAGE_CODE
FROM OLD.SYSTEM_JOURNALTYPENAME;

INSERT INTO SYSTEM_LABEL (
  LABEL_ID, LABEL_PARAMS
)
SELECT
  LABEL_ID, LABEL_PARAMS
FROM OLD.SYSTEM_LABEL;

INSERT INTO SYSTEM_LABELNAME (
  LABELNAME_ACRONYM, LABELNAME_DESCRIPTION, LABEL_ID, LANGUAGE_CODE
)
SELECT
  LABELNAME_ACRONYM, LABELNAME_DESCRIPTION, LABEL_ID, LANGUAGE_CODE
FROM OLD.SYSTEM_LABELNAME;

INSERT INTO USER_AUTHENTICATION (
  AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, AUTHENTICATION_EMAIL, AUTHENTICATION_FIRSTNAME,
  AUTHENTICATION_LASTNAME, AUTHENTICATION_PASSWORD, AUTHENTICATION_ACTIVE,
  AUTHENTICATION_DESCRIPTION, AUTHENTICATION_IMAGE, ROLE_CODE
)
SELECT
  AUTHENTICATION_ID, AUTHENTICATION_ACRONYM, AUTHENTICATION_EMAIL, AUTHENTICATION_FIRSTNAME,
  AUTHENTICATION_LASTNAME, AUTHENTICATION_PASSWORD, AUTHENTICATION_ACTIVE,
  AUTHENTICATION_DESCRIPTION, AUTHENTICATION_IMAGE, ROLE_CODE
FROM OLD.USER_AUTHENTICATION
WHERE AUTHENTICATION_ACRONYM <> 'System';

INSERT INTO USER_COMPANY (
  COMPANY_ID, COMPANY_SALUTATION, COMPANY_ACRONYM, COMPANY_CONTACT, COMPANY_ADDRESS, COMPANY_STREET,
  COMPANY_ZIPCODE, COMPANY_CITY, COMPANY_UID, COMPANY_TAXNUMBER, COMPANY_LEGALFORM,
  COMPANY_PRINCIPALOFFICE, COMPANY_REGISTER_COURT, COMPANY_REGISTER_NUMBER, COMPANY_PHONE,
  COMPANY_EMAIL, COMPANY_WEBSITE, COMPANY_ACTIVE, COMPANY_ISDEFAULT, COUNTRY_CODEISO2,
  AUTHENTICATION_ID
)
SELECT
  COMPANY_ID, COMPANY_SALUTATION, COMPANY_ACRONYM, COMPANY_CONTACT, COMPANY_ADDRESS, COMPANY_STREET,
  COMPANY_ZIPCODE, COMPANY_CITY, COMPANY_UID, COMPANY_TAXNUMBER, COMPANY_LEGALFORM,
  COMPANY_PRINCIPALOFFICE, COMPANY_REGISTER_COURT, COMPANY_REGISTER_NUMBER, COMPANY_PHONE,
  COMPANY_EMAIL, COMPANY_WEBSITE, COMPANY_ACTIVE, COMPANY_ISDEFAULT, COUNTRY_CODEISO2,
  -- The built-in user is not carried over: a company of its own goes to the first other user,
  -- administrators first.
  COALESCE(
    (SELECT A.AUTHENTICATION_ID FROM OLD.USER_AUTHENTICATION A
      WHERE A.AUTHENTICATION_ID = OLD.USER_COMPANY.AUTHENTICATION_ID AND A.AUTHENTICATION_ACRONYM <> 'System'),
    (SELECT A.AUTHENTICATION_ID FROM OLD.USER_AUTHENTICATION A
      WHERE A.AUTHENTICATION_ACRONYM <> 'System' ORDER BY A.ROLE_CODE <> 'ADMIN', A.AUTHENTICATION_ACRONYM LIMIT 1),
    AUTHENTICATION_ID)
FROM OLD.USER_COMPANY;

INSERT INTO USER_ACCOUNT (
  ACCOUNT_ID, ACCOUNT_BANKNAME, ACCOUNT_BIC, ACCOUNT_IBAN, ACCOUNT_ACTIVE, ACCOUNT_ISDEFAULT,
  COMPANY_ID
)
SELECT
  ACCOUNT_ID, ACCOUNT_BANKNAME, ACCOUNT_BIC, ACCOUNT_IBAN, ACCOUNT_ACTIVE, ACCOUNT_ISDEFAULT,
  COMPANY_ID
FROM OLD.USER_ACCOUNT;

INSERT INTO USER_COSTCENTER (
  COSTCENTER_ID, COSTCENTER_CODE, COSTCENTER_INVOICENUMBERPATTERN, COSTCENTER_ACRONYM,
  COSTCENTER_RESETINTERVAL, COSTCENTER_ISDEFAULT, COMPANY_ID
)
SELECT
  COSTCENTER_ID, COSTCENTER_CODE, COSTCENTER_INVOICENUMBERPATTERN, COSTCENTER_ACRONYM,
  COSTCENTER_RESETINTERVAL, COSTCENTER_ISDEFAULT, COMPANY_ID
FROM OLD.USER_COSTCENTER;

INSERT INTO USER_INVOICECOUNTER (
  INVOICECOUNTER_READING, INVOICECOUNTER_YEAR, INVOICECOUNTER_MONTH, INVOICECOUNTER_DAY,
  COSTCENTER_ID
)
SELECT
  INVOICECOUNTER_READING, INVOICECOUNTER_YEAR, INVOICECOUNTER_MONTH, INVOICECOUNTER_DAY,
  COSTCENTER_ID
FROM OLD.USER_INVOICECOUNTER;

INSERT INTO DATA_CUSTOMER (
  CUSTOMER_ID, CUSTOMER_NUMBER, CUSTOMER_SALUTATION, CUSTOMER_ACRONYM, CUSTOMER_CONTACT,
  CUSTOMER_ADDRESS, CUSTOMER_STREET, CUSTOMER_CITY, CUSTOMER_ZIPCODE, CUSTOMER_UID, CUSTOMER_EMAIL,
  CUSTOMER_PHONE, CUSTOMER_ACTIVE, CUSTOMER_DESCRIPTION, CUSTOMER_DATECREATED, COUNTRY_CODEISO2,
  COSTCENTER_ID, CUSTOMER_BUYER_REFERENCE
)
SELECT
  CUSTOMER_ID, CUSTOMER_NUMBER, CUSTOMER_SALUTATION, CUSTOMER_ACRONYM, CUSTOMER_CONTACT,
  CUSTOMER_ADDRESS, CUSTOMER_STREET, CUSTOMER_CITY, CUSTOMER_ZIPCODE, CUSTOMER_UID, CUSTOMER_EMAIL,
  CUSTOMER_PHONE, CUSTOMER_ACTIVE, CUSTOMER_DESCRIPTION, CUSTOMER_DATECREATED, COUNTRY_CODEISO2,
  COSTCENTER_ID, CUSTOMER_BUYER_REFERENCE
FROM OLD.DATA_CUSTOMER;

INSERT INTO USER_TAXRATE (
  TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_DESCRIPTION, TAXRATE_ISDEFAULT
)
SELECT
  TAXRATE_VALUE, TAXRATE_ACRONYM, TAXRATE_DESCRIPTION, TAXRATE_ISDEFAULT
FROM OLD.USER_TAXRATE;

INSERT INTO DATA_INVOICE (
  INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, INVOICE_NUMBER, INVOICE_NUMBER_MANUAL,
  INVOICE_EFFORTPERIOD, INVOICE_DATECREATED, INVOICE_DATEORDERED, INVOICE_DATEPRINTED,
  INVOICE_DATEPAYMENT, INVOICE_DATEANNULATION, INVOICE_DATEDESIREDRESPITE, INVOICE_DESIREDRESPITE,
  INVOICE_FILE, INVOICE_EFFORTPERIOD_DIVERGENT, INVOICE_PRINT_TAXFREE_DELIVERY,
  INVOICE_PRINT_SMALL_BUSINESS, INVOICE_ISSETTLED, INVOICE_DESCRIPTION, INVOICE_ORDER_CODE,
  INVOICE_ORDER_DESCRIPTION, INVOICE_TAX_TREATMENT, INVOICE_BUYER_REFERENCE, ANNULATION_INVOICE_ID,
  ANNULATED_INVOICE_ID, CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID
)
SELECT
  INVOICE_ID, INVOICE_ACRONYM, INVOICE_DATE, INVOICE_NUMBER, INVOICE_NUMBER_MANUAL,
  INVOICE_EFFORTPERIOD, INVOICE_DATECREATED, INVOICE_DATEORDERED, INVOICE_DATEPRINTED,
  INVOICE_DATEPAYMENT, INVOICE_DATEANNULATION, INVOICE_DATEDESIREDRESPITE, INVOICE_DESIREDRESPITE,
  INVOICE_FILE, INVOICE_EFFORTPERIOD_DIVERGENT, INVOICE_PRINT_TAXFREE_DELIVERY,
  INVOICE_PRINT_SMALL_BUSINESS, INVOICE_ISSETTLED, INVOICE_DESCRIPTION, INVOICE_ORDER_CODE,
  INVOICE_ORDER_DESCRIPTION, INVOICE_TAX_TREATMENT, INVOICE_BUYER_REFERENCE, ANNULATION_INVOICE_ID,
  ANNULATED_INVOICE_ID, CUSTOMER_ID, COSTCENTER_ID, CURRENCY_ID
FROM OLD.DATA_INVOICE;

-- The issued documents as they were frozen, with their chain.
INSERT INTO DATA_INVOICEDOCUMENT (
  INVOICE_ID, DOCUMENT_SEQUENCE, DOCUMENT_FORMAT, DOCUMENT_TEXT, DOCUMENT_NOTE, DOCUMENT_SHA256,
  DOCUMENT_PREVIOUS_SHA256, DOCUMENT_TOTAL_NET, DOCUMENT_TOTAL_GROSS, DOCUMENT_PAYABLE, DOCUMENT_DATECREATED
)
SELECT
  INVOICE_ID, DOCUMENT_SEQUENCE, DOCUMENT_FORMAT, DOCUMENT_TEXT, DOCUMENT_NOTE, DOCUMENT_SHA256,
  DOCUMENT_PREVIOUS_SHA256, DOCUMENT_TOTAL_NET, DOCUMENT_TOTAL_GROSS, DOCUMENT_PAYABLE, DOCUMENT_DATECREATED
FROM OLD.DATA_INVOICEDOCUMENT;

INSERT INTO DATA_PRINTOUT (
  PRINTOUT_ID, PRINTOUT_HEADER, PRINTOUT_FOOTER, PRINTOUT_DATE_PRINTED, INVOICE_ID, MASTER_ID
)
SELECT
  PRINTOUT_ID, PRINTOUT_HEADER, PRINTOUT_FOOTER, PRINTOUT_DATE_PRINTED, INVOICE_ID, MASTER_ID
FROM OLD.DATA_PRINTOUT;

INSERT INTO DATA_JOURNAL (
  JOURNAL_ID, JOURNAL_DATE, JOURNAL_NOTE, JOURNALTYPE_ID, AUTHENTICATION_ID, INVOICE_ID
)
SELECT
  JOURNAL_ID, JOURNAL_DATE, JOURNAL_NOTE, JOURNALTYPE_ID,
  -- Entries of the built-in user, which is not carried over, keep no author.
  CASE WHEN AUTHENTICATION_ID IN
    (SELECT AUTHENTICATION_ID FROM OLD.USER_AUTHENTICATION WHERE AUTHENTICATION_ACRONYM = 'System')
  THEN NULL ELSE AUTHENTICATION_ID END,
  INVOICE_ID
FROM OLD.DATA_JOURNAL;

-- DATA_ARTICLE.TAXRATE_VALUE is NOT NULL, so each article keeps its tax rate.
INSERT INTO DATA_ARTICLE (
  ARTICLE_ID, ARTICLE_CODE, ARTICLE_ACRONYM, ARTICLE_PRICE, ARTICLE_ACTIVE, ARTICLE_DESCRIPTION,
  TAXRATE_VALUE
)
SELECT
  ARTICLE_ID, ARTICLE_CODE, ARTICLE_ACRONYM, ARTICLE_PRICE, ARTICLE_ACTIVE, ARTICLE_DESCRIPTION,
  TAXRATE_VALUE
FROM OLD.DATA_ARTICLE;

INSERT INTO DATA_EFFORT (
  EFFORT_ID, EFFORT_ACRONYM, EFFORT_PRICE_NET, EFFORT_PRICE_GROSS, EFFORT_PRICE_TAX,
  EFFORT_TOTAL_NET, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_PS,
  EFFORT_TOTAL_TAX_PS, EFFORT_TOTAL_CALC_TYPE, EFFORT_ORDERPOSITION, EFFORT_QUANTITY,
  EFFORT_DATECREATED, EFFORT_DATEBILLED, EFFORT_DESCRIPTION, EFFORT_DESCRIPTION_VISIBILITY,
  TAXRATE_VALUE, CUSTOMER_ID, INVOICE_ID, ARTICLE_ID, UNIT_ID
)
SELECT
  EFFORT_ID, EFFORT_ACRONYM, EFFORT_PRICE_NET, EFFORT_PRICE_GROSS, EFFORT_PRICE_TAX,
  EFFORT_TOTAL_NET, EFFORT_TOTAL_GROSS_AS, EFFORT_TOTAL_TAX_AS, EFFORT_TOTAL_GROSS_PS,
  EFFORT_TOTAL_TAX_PS, EFFORT_TOTAL_CALC_TYPE, EFFORT_ORDERPOSITION, EFFORT_QUANTITY,
  EFFORT_DATECREATED, EFFORT_DATEBILLED, EFFORT_DESCRIPTION, EFFORT_DESCRIPTION_VISIBILITY,
  TAXRATE_VALUE, CUSTOMER_ID, INVOICE_ID, ARTICLE_ID, UNIT_ID
FROM OLD.DATA_EFFORT;

INSERT INTO DATA_EFFORTTEMPLATE (
  EFFORTTEMPLATE_ID, EFFORTTEMPLATE_ACRONYM, EFFORTTEMPLATE_PRICE, EFFORTTEMPLATE_PRICEISNET,
  EFFORTTEMPLATE_QUANTITY, EFFORTTEMPLATE_DESCRIPTION, TAXRATE_VALUE, UNIT_ID
)
SELECT
  EFFORTTEMPLATE_ID, EFFORTTEMPLATE_ACRONYM, EFFORTTEMPLATE_PRICE, EFFORTTEMPLATE_PRICEISNET,
  EFFORTTEMPLATE_QUANTITY, EFFORTTEMPLATE_DESCRIPTION, TAXRATE_VALUE, UNIT_ID
FROM OLD.DATA_EFFORTTEMPLATE;

-- The version row. Its date stays empty, only the in-place updater stamps it.
DELETE FROM SYSTEM_VERSION;
-- Every currency gets a German and an English name: the usual ones where the stored name is still
-- the initial one, else the name the user gave it, in both languages.
INSERT INTO SYSTEM_CURRENCYNAME (CURRENCY_ID, LANGUAGE_CODE, CURRENCYNAME_ACRONYM)
WITH NAMES (CURRENCY_ID, INITIAL, DE, EN) AS (VALUES
  ('AED', 'UAE Dirham', 'VAE-Dirham', 'UAE Dirham'),
  ('AFN', 'Afghani', 'Afghanischer Afghani', 'Afghani'),
  ('ALL', 'Lek', 'Albanischer Lek', 'Lek'),
  ('AMD', 'Armenian Dram', 'Armenischer Dram', 'Armenian Dram'),
  ('ANG', 'Netherlands Antillean Guilder', 'Niederländische-Antillen-Gulden', 'Netherlands Antillean Guilder'),
  ('AOA', 'Kwanza', 'Angolanischer Kwanza', 'Kwanza'),
  ('ARS', 'Argentine Peso', 'Argentinischer Peso', 'Argentine Peso'),
  ('AUD', 'Australian Dollar', 'Australischer Dollar', 'Australian Dollar'),
  ('AWG', 'Aruban Florin', 'Aruba-Florin', 'Aruban Florin'),
  ('AZN', 'Azerbaijan Manat', 'Aserbaidschan-Manat', 'Azerbaijan Manat'),
  ('BAM', 'Convertible Mark', 'Konvertible Mark (Bosnien und Herzegowina)', 'Convertible Mark'),
  ('BBD', 'Barbados Dollar', 'Barbados-Dollar', 'Barbados Dollar'),
  ('BDT', 'Taka', 'Bangladesch-Taka', 'Taka'),
  ('BGN', 'Bulgarian Lev', 'Bulgarischer Lew', 'Bulgarian Lev'),
  ('BHD', 'Bahraini Dinar', 'Bahrain-Dinar', 'Bahraini Dinar'),
  ('BIF', 'Burundi Franc', 'Burundi-Franc', 'Burundi Franc'),
  ('BMD', 'Bermudian Dollar', 'Bermuda-Dollar', 'Bermudian Dollar'),
  ('BND', 'Brunei Dollar', 'Brunei-Dollar', 'Brunei Dollar'),
  ('BOB', 'Boliviano', 'Bolivianischer Boliviano', 'Boliviano'),
  ('BRL', 'Brazilian Real', 'Brasilianischer Real', 'Brazilian Real'),
  ('BSD', 'Bahamian Dollar', 'Bahamas-Dollar', 'Bahamian Dollar'),
  ('BTN', 'Ngultrum', 'Bhutanischer Ngultrum', 'Ngultrum'),
  ('BWP', 'Pula', 'Botswanischer Pula', 'Pula'),
  ('BYN', 'Belarusian Ruble', 'Belarussischer Rubel', 'Belarusian Ruble'),
  ('BZD', 'Belize Dollar', 'Belize-Dollar', 'Belize Dollar'),
  ('CAD', 'Canadian Dollar', 'Kanadischer Dollar', 'Canadian Dollar'),
  ('CDF', 'Congolese Franc', 'Kongo-Franc', 'Congolese Franc'),
  ('CHF', 'Swiss Franc', 'Schweizer Franken', 'Swiss Franc'),
  ('CLP', 'Chilean Peso', 'Chilenischer Peso', 'Chilean Peso'),
  ('CNY', 'Yuan Renminbi', 'Chinesischer Yuan (Renminbi)', 'Yuan Renminbi'),
  ('COP', 'Colombian Peso', 'Kolumbianischer Peso', 'Colombian Peso'),
  ('CRC', 'Costa Rican Colon', 'Costa-Rica-Colón', 'Costa Rican Colon'),
  ('CUC', 'Peso Convertible', 'Kubanischer Peso (konvertibel)', 'Cuban Convertible Peso'),
  ('CUP', 'Cuban Peso', 'Kubanischer Peso', 'Cuban Peso'),
  ('CVE', 'Cabo Verde Escudo', 'Kap-Verde-Escudo', 'Cabo Verde Escudo'),
  ('CZK', 'Czech Koruna', 'Tschechische Krone', 'Czech Koruna'),
  ('DJF', 'Djibouti Franc', 'Dschibuti-Franc', 'Djibouti Franc'),
  ('DKK', 'Danish Krone', 'Dänische Krone', 'Danish Krone'),
  ('DOP', 'Dominican Peso', 'Dominikanischer Peso', 'Dominican Peso'),
  ('DZD', 'Algerian Dinar', 'Algerischer Dinar', 'Algerian Dinar'),
  ('EGP', 'Egyptian Pound', 'Ägyptisches Pfund', 'Egyptian Pound'),
  ('ERN', 'Nakfa', 'Eritreischer Nakfa', 'Nakfa'),
  ('ETB', 'Ethiopian Birr', 'Äthiopischer Birr', 'Ethiopian Birr'),
  ('EUR', 'Euro', 'Euro', 'Euro'),
  ('FJD', 'Fiji Dollar', 'Fidschi-Dollar', 'Fiji Dollar'),
  ('FKP', 'Falkland Islands Pound', 'Falkland-Pfund', 'Falkland Islands Pound'),
  ('GBP', 'Pound Sterling', 'Pfund Sterling', 'Pound Sterling'),
  ('GEL', 'Lari', 'Georgischer Lari', 'Lari'),
  ('GHS', 'Ghana Cedi', 'Ghanaischer Cedi', 'Ghana Cedi'),
  ('GIP', 'Gibraltar Pound', 'Gibraltar-Pfund', 'Gibraltar Pound'),
  ('GMD', 'Dalasi', 'Gambischer Dalasi', 'Dalasi'),
  ('GNF', 'Guinean Franc', 'Guinea-Franc', 'Guinean Franc'),
  ('GTQ', 'Quetzal', 'Guatemaltekischer Quetzal', 'Quetzal'),
  ('GYD', 'Guyana Dollar', 'Guyana-Dollar', 'Guyana Dollar'),
  ('HKD', 'Hong Kong Dollar', 'Hongkong-Dollar', 'Hong Kong Dollar'),
  ('HNL', 'Lempira', 'Honduras-Lempira', 'Lempira'),
  ('HTG', 'Gourde', 'Haitianische Gourde', 'Gourde'),
  ('HUF', 'Forint', 'Ungarischer Forint', 'Forint'),
  ('IDR', 'Rupiah', 'Indonesische Rupiah', 'Rupiah'),
  ('ILS', 'New Israeli Sheqel', 'Israelischer Neuer Schekel', 'New Israeli Sheqel'),
  ('INR', 'Indian Rupee', 'Indische Rupie', 'Indian Rupee'),
  ('IQD', 'Iraqi Dinar', 'Irakischer Dinar', 'Iraqi Dinar'),
  ('IRR', 'Iranian Rial', 'Iranischer Rial', 'Iranian Rial'),
  ('ISK', 'Iceland Krona', 'Isländische Krone', 'Iceland Krona'),
  ('JMD', 'Jamaican Dollar', 'Jamaika-Dollar', 'Jamaican Dollar'),
  ('JOD', 'Jordanian Dinar', 'Jordanischer Dinar', 'Jordanian Dinar'),
  ('JPY', 'Yen', 'Japanischer Yen', 'Yen'),
  ('KES', 'Kenyan Shilling', 'Kenia-Schilling', 'Kenyan Shilling'),
  ('KGS', 'Som', 'Kirgisischer Som', 'Som'),
  ('KHR', 'Riel', 'Kambodschanischer Riel', 'Riel'),
  ('KMF', 'Comorian Franc', 'Komoren-Franc', 'Comorian Franc'),
  ('KPW', 'North Korean Won', 'Nordkoreanischer Won', 'North Korean Won'),
  ('KRW', 'Won', 'Südkoreanischer Won', 'Won'),
  ('KWD', 'Kuwaiti Dinar', 'Kuwait-Dinar', 'Kuwaiti Dinar'),
  ('KYD', 'Cayman Islands Dollar', 'Kaiman-Dollar', 'Cayman Islands Dollar'),
  ('KZT', 'Tenge', 'Kasachischer Tenge', 'Tenge'),
  ('LAK', 'Lao Kip', 'Laotischer Kip', 'Lao Kip'),
  ('LBP', 'Lebanese Pound', 'Libanesisches Pfund', 'Lebanese Pound'),
  ('LKR', 'Sri Lanka Rupee', 'Sri-Lanka-Rupie', 'Sri Lanka Rupee'),
  ('LRD', 'Liberian Dollar', 'Liberianischer Dollar', 'Liberian Dollar'),
  ('LSL', 'Loti', 'Lesothischer Loti', 'Loti'),
  ('LYD', 'Libyan Dinar', 'Libyscher Dinar', 'Libyan Dinar'),
  ('MAD', 'Moroccan Dirham', 'Marokkanischer Dirham', 'Moroccan Dirham'),
  ('MDL', 'Moldovan Leu', 'Moldauischer Leu', 'Moldovan Leu'),
  ('MGA', 'Malagasy Ariary', 'Madagassischer Ariary', 'Malagasy Ariary'),
  ('MKD', 'Denar', 'Mazedonischer Denar', 'Denar'),
  ('MMK', 'Kyat', 'Myanmarischer Kyat', 'Kyat'),
  ('MNT', 'Tugrik', 'Mongolischer Tögrög', 'Tugrik'),
  ('MOP', 'Pataca', 'Macao-Pataca', 'Pataca'),
  ('MRU', 'Ouguiya', 'Mauretanischer Ouguiya', 'Ouguiya'),
  ('MUR', 'Mauritius Rupee', 'Mauritius-Rupie', 'Mauritius Rupee'),
  ('MVR', 'Rufiyaa', 'Malediven-Rufiyaa', 'Rufiyaa'),
  ('MWK', 'Malawi Kwacha', 'Malawi-Kwacha', 'Malawi Kwacha'),
  ('MXN', 'Mexican Peso', 'Mexikanischer Peso', 'Mexican Peso'),
  ('MYR', 'Malaysian Ringgit', 'Malaysischer Ringgit', 'Malaysian Ringgit'),
  ('MZN', 'Mozambique Metical', 'Mosambikanischer Metical', 'Mozambique Metical'),
  ('NAD', 'Namibia Dollar', 'Namibia-Dollar', 'Namibia Dollar'),
  ('NGN', 'Naira', 'Nigerianischer Naira', 'Naira'),
  ('NIO', 'Cordoba Oro', 'Nicaraguanischer Córdoba', 'Cordoba Oro'),
  ('NOK', 'Norwegian Krone', 'Norwegische Krone', 'Norwegian Krone'),
  ('NPR', 'Nepalese Rupee', 'Nepalesische Rupie', 'Nepalese Rupee'),
  ('NZD', 'New Zealand Dollar', 'Neuseeland-Dollar', 'New Zealand Dollar'),
  ('OMR', 'Rial Omani', 'Omanischer Rial', 'Omani Rial'),
  ('PAB', 'Balboa', 'Panamaischer Balboa', 'Balboa'),
  ('PEN', 'Sol', 'Peruanischer Sol', 'Sol'),
  ('PGK', 'Kina', 'Papua-neuguineischer Kina', 'Kina'),
  ('PHP', 'Philippine Peso', 'Philippinischer Peso', 'Philippine Peso'),
  ('PKR', 'Pakistan Rupee', 'Pakistanische Rupie', 'Pakistan Rupee'),
  ('PLN', 'Zloty', 'Polnischer Złoty', 'Zloty'),
  ('PYG', 'Guarani', 'Paraguayischer Guaraní', 'Guarani'),
  ('QAR', 'Qatari Rial', 'Katar-Riyal', 'Qatari Rial'),
  ('RON', 'Romanian Leu', 'Rumänischer Leu', 'Romanian Leu'),
  ('RSD', 'Serbian Dinar', 'Serbischer Dinar', 'Serbian Dinar'),
  ('RUB', 'Russian Ruble', 'Russischer Rubel', 'Russian Ruble'),
  ('RWF', 'Rwanda Franc', 'Ruanda-Franc', 'Rwanda Franc'),
  ('SAR', 'Saudi Riyal', 'Saudi-Rial', 'Saudi Riyal'),
  ('SBD', 'Solomon Islands Dollar', 'Salomonen-Dollar', 'Solomon Islands Dollar'),
  ('SCR', 'Seychelles Rupee', 'Seychellen-Rupie', 'Seychelles Rupee'),
  ('SDG', 'Sudanese Pound', 'Sudanesisches Pfund', 'Sudanese Pound'),
  ('SEK', 'Swedish Krona', 'Schwedische Krone', 'Swedish Krona'),
  ('SGD', 'Singapore Dollar', 'Singapur-Dollar', 'Singapore Dollar'),
  ('SHP', 'Saint Helena Pound', 'St.-Helena-Pfund', 'Saint Helena Pound'),
  ('SLE', 'Leone', 'Sierra-leonischer Leone', 'Leone'),
  ('SOS', 'Somali Shilling', 'Somalia-Schilling', 'Somali Shilling'),
  ('SRD', 'Surinam Dollar', 'Suriname-Dollar', 'Surinamese Dollar'),
  ('SSP', 'South Sudanese Pound', 'Südsudanesisches Pfund', 'South Sudanese Pound'),
  ('STN', 'Dobra', 'São-toméischer Dobra', 'Dobra'),
  ('SVC', 'El Salvador Colon', 'El-Salvador-Colón', 'El Salvador Colon'),
  ('SYP', 'Syrian Pound', 'Syrisches Pfund', 'Syrian Pound'),
  ('SZL', 'Lilangeni', 'Swasiländischer Lilangeni', 'Lilangeni'),
  ('THB', 'Baht', 'Thailändischer Baht', 'Baht'),
  ('TJS', 'Somoni', 'Tadschikistan-Somoni', 'Somoni'),
  ('TMT', 'Turkmenistan New Manat', 'Turkmenistan-Manat', 'Turkmenistan New Manat'),
  ('TND', 'Tunisian Dinar', 'Tunesischer Dinar', 'Tunisian Dinar'),
  ('TOP', 'Pa’anga', 'Tongaischer Pa’anga', 'Pa’anga'),
  ('TRY', 'Turkish Lira', 'Türkische Lira', 'Turkish Lira'),
  ('TTD', 'Trinidad and Tobago Dollar', 'Trinidad-und-Tobago-Dollar', 'Trinidad and Tobago Dollar'),
  ('TWD', 'New Taiwan Dollar', 'Neuer Taiwan-Dollar', 'New Taiwan Dollar'),
  ('TZS', 'Tanzanian Shilling', 'Tansania-Schilling', 'Tanzanian Shilling'),
  ('UAH', 'Hryvnia', 'Ukrainische Hrywnja', 'Hryvnia'),
  ('UGX', 'Uganda Shilling', 'Uganda-Schilling', 'Uganda Shilling'),
  ('USD', 'US Dollar', 'US-Dollar', 'US Dollar'),
  ('UYU', 'Peso Uruguayo', 'Uruguayischer Peso', 'Uruguayan Peso'),
  ('UZS', 'Uzbekistan Sum', 'Usbekistan-Sum', 'Uzbekistan Sum'),
  ('VED', 'Bolívar Soberano', 'Venezolanischer Bolívar Digital', 'Bolívar Digital'),
  ('VES', 'Bolívar Soberano', 'Venezolanischer Bolívar Soberano', 'Bolívar Soberano'),
  ('VND', 'Dong', 'Vietnamesischer Dong', 'Dong'),
  ('VUV', 'Vatu', 'Vanuatu-Vatu', 'Vatu'),
  ('WST', 'Tala', 'Samoanischer Tala', 'Tala'),
  ('XAF', 'CFA Franc BEAC', 'CFA-Franc BEAC', 'CFA Franc BEAC'),
  ('XCD', 'East Caribbean Dollar', 'Ostkaribischer Dollar', 'East Caribbean Dollar'),
  ('XOF', 'CFA Franc BCEAO', 'CFA-Franc BCEAO', 'CFA Franc BCEAO'),
  ('XPF', 'CFP Franc', 'CFP-Franc', 'CFP Franc'),
  ('YER', 'Yemeni Rial', 'Jemen-Rial', 'Yemeni Rial'),
  ('ZAR', 'Rand', 'Südafrikanischer Rand', 'Rand'),
  ('ZMW', 'Zambian Kwacha', 'Sambischer Kwacha', 'Zambian Kwacha'),
  ('ZWL', 'Zimbabwe Dollar', 'Simbabwe-Dollar', 'Zimbabwe Dollar')
)
SELECT C.CURRENCY_ID, L.LANGUAGE_CODE,
  CASE WHEN N.INITIAL IS NOT NULL AND C.CURRENCY_ACRONYM IS N.INITIAL
    THEN CASE L.LANGUAGE_CODE WHEN 'DE' THEN N.DE ELSE N.EN END
    ELSE C.CURRENCY_ACRONYM END
FROM SYSTEM_CURRENCY AS C
CROSS JOIN ( SELECT 'DE' AS LANGUAGE_CODE UNION ALL SELECT 'EN' ) AS L
LEFT JOIN NAMES AS N ON N.CURRENCY_ID = C.CURRENCY_ID;

-- The initial wording mended: the invoice states' texts, the names of the colour marks.
UPDATE SYSTEM_INVOICESTATE
SET INVOICESTATE_DESCRIPTION = REPLACE(REPLACE(INVOICESTATE_DESCRIPTION, 'Rechung', 'Rechnung'), 'Zahlungserinngerung', 'Zahlungserinnerung');
UPDATE SYSTEM_MASTER SET MASTER_HEADER = MASTER_HEADER || '.'
WHERE MASTER_ID = 'INVOICE' AND MASTER_HEADER = 'Vielen Dank für Ihren Auftrag. Wir stellen hiermit unsere erbrachten Leistungen in Rechnung';
-- English unit names that were German or American.
UPDATE SYSTEM_UNITNAME SET UNITNAME_ACRONYM = CASE UNITNAME_ACRONYM
  WHEN 'Kilogramm' THEN 'Kilogram(s)'
  WHEN 'Liter' THEN 'Litre(s)'
  WHEN 'Kilometer' THEN 'Kilometre(s)'
  WHEN 'Meter(s)' THEN 'Metre(s)'
  WHEN 'Ton(s)' THEN 'Tonne(s)'
  WHEN 'Palette(s)' THEN 'Pallet(s)'
  ELSE UNITNAME_ACRONYM END
WHERE LANGUAGE_CODE = 'EN';
UPDATE SYSTEM_JOURNALTYPENAME SET JOURNALTYPENAME_TEXT = CASE LANGUAGE_CODE WHEN 'DE' THEN 'Markierung grün' ELSE 'Green mark' END
WHERE JOURNALTYPE_ID = '48DE50D4-AB77-4528-A41B-2FEDFDD6D078' AND COALESCE(JOURNALTYPENAME_TEXT, '') = '';
UPDATE SYSTEM_JOURNALTYPENAME SET JOURNALTYPENAME_TEXT = CASE LANGUAGE_CODE WHEN 'DE' THEN 'Markierung gelb' ELSE 'Yellow mark' END
WHERE JOURNALTYPE_ID = 'D5E11204-DC4F-4443-8B0E-1B9194399E93' AND COALESCE(JOURNALTYPENAME_TEXT, '') = '';

INSERT INTO SYSTEM_VERSION (VERSION_ID, VERSION_DATE) VALUES (23, NULL);
