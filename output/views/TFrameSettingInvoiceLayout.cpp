#include "output/views/TFrameSettingInvoiceLayout.h"

#include "core/IPrompt.h"
#include "customers/TAccounts.h"
#include "customers/TLabels.h"
#include "data/RowSetTableModel.h"
#include "data/TSettingDB.h"
#include "database/Columns.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"
#include "invoicing/LayoutSettings.h"
#include "invoicing/TaxTreatment.h"
#include "output/InvoicePrintout.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString True = QStringLiteral("TRUE");
const QString False = QStringLiteral("FALSE");

QString Flag(bool on) {
    return on ? True : False;
}

void Store(const QString& key, const QString& value) {
    TSettingDBBase* setting = LayoutSettings::Get(key);
    if (setting->Value() != value)
        setting->SetValue(value);
}

QString ObjectName(const char* prefix, const QString& key) {
    return QLatin1String(prefix) + key;
}

// The page's group of controls with a bold caption.
QVBoxLayout* AddGroup(QVBoxLayout* layout, const QString& title) {
    auto* group = new QGroupBox(title);
    layout->addWidget(group);
    return new QVBoxLayout(group);
}

// The account the invoices of a new customer carry: the active default, else the first active.
QString PreviewAccountText() {
    TAccounts& accounts = TAccounts::GetInstance();
    accounts.OpenData();
    RowSet cursor;
    cursor.CloneCursor(accounts.ClientDataSet());
    QString first;
    for (bool more = cursor.First(); more; more = cursor.Next()) {
        if (cursor.AsInteger(USER_ACCOUNT::ACCOUNT_ACTIVE) != 1)
            continue;
        const QString text = cursor.AsString(QStringLiteral("ACCOUNT_PRINTABLE"));
        if (cursor.AsInteger(USER_ACCOUNT::ACCOUNT_ISDEFAULT) == 1)
            return text;
        if (first.isNull())
            first = text;
    }
    return first;
}
} // namespace

TFrameSettingInvoiceLayout::TFrameSettingInvoiceLayout(QWidget* parent)
    : TFrameTemplateSettingBase(parent) {
    setObjectName(QStringLiteral("TFrameSettingInvoiceLayout"));
    TSettingDB::GetInstance().OpenData();
    auto* layout = new QVBoxLayout(Content());
    tabs_ = new QTabWidget(Content());
    tabs_->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(tabs_);
    save_ = new QAction(TIcons::GetInstance().ActiveImages(TIcons::Save), tr("&Speichern"), this);
    save_->setObjectName(QStringLiteral("ActionSave"));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save_, &QAction::triggered, this, &TFrameSettingInvoiceLayout::Save);
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    BindButton(ToolButtonSave(), save_);

    BuildGeneral();
    BuildNotes();
    BuildSwitchTabs();
    BuildPictures();
    BuildLabels();

    TSettingDB& settings = TSettingDB::GetInstance();
    connect(&settings.ClientDataSet(), &RowSet::DataChanged, this, &TFrameSettingInvoiceLayout::UpdateSave);
    connect(&settings.ClientDataSet(), &RowSet::RowsReset, this, &TFrameSettingInvoiceLayout::Load);
    RowSet& labels = TLabels::GetInstance().ClientDataSet();
    connect(&labels, &RowSet::DataChanged, this, &TFrameSettingInvoiceLayout::UpdateSave);
    connect(&labels, &RowSet::StateChanged, this, &TFrameSettingInvoiceLayout::UpdateSave);
    Load();
    RefreshAccountPreview();
}

// Unsaved layout edits would otherwise stay in memory, print on the next invoice and be written by
// whichever part saves a setting next.
TFrameSettingInvoiceLayout::~TFrameSettingInvoiceLayout() {
    if (!HasUnsavedEdits())
        return;
    if (Prompt().Ask(tr("Die Änderungen am Rechnungslayout wurden noch nicht gespeichert. Möchten Sie sie jetzt "
                        "speichern?")) == IPrompt::Answer::Yes &&
        Save())
        return;
    RowSet& labels = TLabels::GetInstance().ClientDataSet();
    labels.Cancel();
    labels.CancelUpdates();
    TSettingDB::GetInstance().ClientDataSet().CancelUpdates();
}

QList<QAction*> TFrameSettingInvoiceLayout::ModuleActions() {
    return {save_};
}

void TFrameSettingInvoiceLayout::PageShown() {
    Load();
}

QWidget* TFrameSettingInvoiceLayout::AddTab(const QString& caption, QVBoxLayout*& layout) {
    auto* tab = new QWidget(tabs_);
    layout = new QVBoxLayout(tab);
    tabs_->addTab(tab, caption);
    return tab;
}

QCheckBox* TFrameSettingInvoiceLayout::AddSwitch(QVBoxLayout* layout, const QString& caption, const QString& key) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(ObjectName("Check_", key));
    layout->addWidget(box);
    connect(box, &QCheckBox::clicked, this, [key](bool on) { Store(key, Flag(on)); });
    loaders_.push_back([box, key] { box->setChecked(LayoutSettings::IsOn(key)); });
    return box;
}

QPlainTextEdit* TFrameSettingInvoiceLayout::AddText(QVBoxLayout* layout, const QString& caption, const QString& key) {
    layout->addWidget(new QLabel(caption));
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(ObjectName("Memo_", key));
    memo->setMaximumHeight(90);
    layout->addWidget(memo);
    connect(memo, &QPlainTextEdit::textChanged, this, [this, memo, key] {
        if (!loading_)
            Store(key, memo->toPlainText());
    });
    loaders_.push_back([memo, key] {
        const QString value = LayoutSettings::Value(key);
        if (memo->toPlainText() != value)
            memo->setPlainText(value);
    });
    return memo;
}

void TFrameSettingInvoiceLayout::BuildGeneral() {
    QVBoxLayout* layout = nullptr;
    AddTab(tr("Allgemein"), layout);
    QVBoxLayout* term = AddGroup(layout, tr("Zahlungsziel"));
    AddSwitch(term, tr("Zahlungsziel anzeigen"), QStringLiteral("INVOICE_PRINT_DESIRED_RESPITE"));
    auto* days = new QSpinBox;
    days->setObjectName(QStringLiteral("Spin_INVOICE_DEFAULT_DESIRED_RESPITE"));
    days->setRange(0, 999);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Tage Standardzahlungsziel")));
    row->addWidget(days);
    row->addStretch();
    term->addLayout(row);
    const QString respite = QStringLiteral("INVOICE_DEFAULT_DESIRED_RESPITE");
    connect(days, &QSpinBox::valueChanged, this, [this, respite](int value) {
        if (!loading_)
            Store(respite, QString::number(value));
    });
    loaders_.push_back([days, respite] { days->setValue(LayoutSettings::Value(respite).toInt()); });

    QVBoxLayout* display = AddGroup(layout, tr("Anzeige der Einzelpositionen als"));
    const QString displayKey = QStringLiteral("INVOICE_POSITION_TAX_DISPLAY_TYPE");
    for (const auto& [caption, value] :
         {std::pair{tr("Nettobetrag"), QStringLiteral("NET")}, {tr("Bruttobetrag"), QStringLiteral("GROSS")}}) {
        auto* radio = new QRadioButton(caption);
        radio->setObjectName(QStringLiteral("Radio_") + value);
        display->addWidget(radio);
        connect(radio, &QRadioButton::clicked, this, [displayKey, value] { Store(displayKey, value); });
        loaders_.push_back(
            [radio, displayKey, value] { radio->setChecked(LayoutSettings::Value(displayKey) == value); });
    }
    QVBoxLayout* codes = AddGroup(layout, tr("Codes"));
    AddSwitch(codes, tr("Rechnungsnummer als Barcode drucken"), QStringLiteral("INVOICE_PRINT_INVOICE_NUMBER_BARCODE"));
    AddSwitch(codes, tr("Zahlungs-QR-Code (GiroCode) auf Rechnung und Mahnungen drucken"),
              QStringLiteral("INVOICE_PRINT_PAYMENT_QRCODE"));
    QVBoxLayout* einvoice = AddGroup(layout, tr("E-Rechnung"));
    AddSwitch(einvoice, tr("ZUGFeRD-PDF: exportierte Rechnungen tragen die E-Rechnung (Factur-X)"),
              QLatin1String(InvoicePrintout::ZugferdSetting))
        ->setToolTip(tr("Das PDF wird als PDF/A-3 mit der eingebetteten Datei factur-x.xml geschrieben. Fehlt der "
                        "Rechnung etwas, das eine E-Rechnung verlangt, wird kein PDF geschrieben."));
    layout->addStretch();
}

void TFrameSettingInvoiceLayout::BuildNotes() {
    QVBoxLayout* layout = nullptr;
    AddTab(tr("Hinweistexte"), layout);
    AddText(layout, tr("Hinweis bei beglichener Rechnung"), QStringLiteral("INVOICE_TEXT_SETTLED"));
    AddText(layout, tr("Hinweis bei steuerfreier innergemeinschaftlicher Lieferung"),
            QStringLiteral("INVOICE_TEXT_TAXFREE_DELIVERY"));
    // An empty note prints the legal wording of the company's country.
    using Taxation = InvoiceDocument::Taxation;
    for (const auto& [taxation, caption] :
         {std::pair{Taxation::ReverseCharge, tr("Hinweis bei Reverse Charge (Steuerschuld beim Leistungsempfänger)")},
          std::pair{Taxation::Export, tr("Hinweis bei steuerfreier Ausfuhr in ein Drittland")},
          std::pair{Taxation::NotTaxable, tr("Hinweis bei einer im Inland nicht steuerbaren Leistung")}}) {
        const QString austrian = TaxTreatment::DefaultText(taxation, QStringLiteral("AT"));
        const QString german = TaxTreatment::DefaultText(taxation, QStringLiteral("DE"));
        AddText(layout, caption, TaxTreatment::SettingKey(taxation))
            ->setPlaceholderText(austrian == german
                                     ? tr("Leer: „%1“").arg(austrian)
                                     : tr("Leer: in Österreich „%1“, in Deutschland „%2“").arg(austrian, german));
    }
    layout->addStretch();
}

QVBoxLayout* TFrameSettingInvoiceLayout::AddSwitchTab(const QString& caption, const QString& positionTitle,
                                                      const Switches& positions, const Switches& fields) {
    QVBoxLayout* layout = nullptr;
    AddTab(caption, layout);
    QVBoxLayout* group = AddGroup(layout, positionTitle);
    for (const auto& [text, key] : positions)
        AddSwitch(group, text, key);
    if (!fields.isEmpty()) {
        group = AddGroup(layout, tr("Angezeigte Felder"));
        for (const auto& [text, key] : fields)
            AddSwitch(group, text, key);
    }
    return layout;
}

void TFrameSettingInvoiceLayout::BuildSwitchTabs() {
    const QString footer = tr("...in der Fußzeile");
    const QString headerRight = tr("...im Rechnungskopf rechtsbündig");
    AddSwitchTab(
        tr("Anschrift"), tr("Firmenanschrift drucken"),
        {{headerRight, QStringLiteral("INVOICE_PRINT_COMPANY_ADDRESS_HEADER_RIGHT")},
         {tr("...im Rechnungskopf linksbündig"), QStringLiteral("INVOICE_PRINT_COMPANY_ADDRESS_HEADER_LEFT")},
         {tr("...im Adressfenster als Miniatur"), QStringLiteral("INVOICE_PRINT_COMPANY_ADDRESS_ENVELOPE_WINDOW")},
         {footer, QStringLiteral("INVOICE_PRINT_COMPANY_ADDRESS_FOOTER")}},
        {})
        ->addStretch();
    findChild<QCheckBox*>(QStringLiteral("Check_INVOICE_PRINT_COMPANY_ADDRESS_HEADER_LEFT"))
        ->setToolTip(tr("Wird gespeichert, vom Rechnungslayout derzeit aber nicht verwendet."));

    QVBoxLayout* account = AddSwitchTab(tr("Bankverbindung"), tr("Bankverbindung drucken"),
                                        {{footer, QStringLiteral("INVOICE_PRINT_ACCOUNT_POSITION_FOOTER")}},
                                        {{tr("Bankverbindung"), QStringLiteral("PRINT_FIELD_ACCOUNT_BANKNAME")},
                                         {tr("Kontoinhaber"), QStringLiteral("PRINT_FIELD_COMPANY_ACRONYM")},
                                         {tr("IBAN"), QStringLiteral("PRINT_FIELD_ACCOUNT_IBAN")},
                                         {tr("BIC"), QStringLiteral("PRINT_FIELD_ACCOUNT_BIC")}});
    QVBoxLayout* preview = AddGroup(account, tr("Vorschau (Speichern erforderlich)"));
    accountPreview_ = new QPlainTextEdit;
    accountPreview_->setObjectName(QStringLiteral("MemoAccountPreview"));
    accountPreview_->setReadOnly(true);
    accountPreview_->setPlaceholderText(tr("Es ist noch keine aktive Bankverbindung angelegt."));
    accountPreview_->setMaximumHeight(90);
    preview->addWidget(accountPreview_);
    account->addStretch();

    AddSwitchTab(tr("Kontaktdaten"), tr("Kontaktdaten drucken"),
                 {{footer, QStringLiteral("INVOICE_PRINT_CONTACT_FOOTER")},
                  {headerRight, QStringLiteral("INVOICE_PRINT_CONTACT_HEADER_RIGHT")}},
                 {{tr("Telefon"), QStringLiteral("PRINT_FIELD_COMPANY_PHONE")},
                  {tr("E-Mail"), QStringLiteral("PRINT_FIELD_COMPANY_EMAIL")},
                  {tr("Website"), QStringLiteral("PRINT_FIELD_COMPANY_WEBSITE")}})
        ->addStretch();
    AddSwitchTab(tr("Firmenbuch"), tr("Firmenbuchdaten drucken"),
                 {{footer, QStringLiteral("INVOICE_PRINT_REGISTER_FOOTER")}},
                 {{tr("Firma / Rechtsform"), QStringLiteral("PRINT_FIELD_COMPANY_LEGALFORM")},
                  {tr("Firmensitz"), QStringLiteral("PRINT_FIELD_COMPANY_PRINCIPALOFFICE")},
                  {tr("Firmenbuchgericht"), QStringLiteral("PRINT_FIELD_COMPANY_REGISTER_COURT")},
                  {tr("Firmenbuchnummer"), QStringLiteral("PRINT_FIELD_COMPANY_REGISTER_NUMBER")}})
        ->addStretch();
}

void TFrameSettingInvoiceLayout::BuildPictures() {
    QVBoxLayout* layout = nullptr;
    AddTab(tr("Bilder"), layout);
    BuildPicture(layout, tr("Logo"), QStringLiteral("INVOICE_LOGO_PATH"), QStringLiteral("INVOICE_LOGO_STRETCH"),
                 tr("Bild hinzufügen"), tr("Bild entfernen"));
    BuildPicture(layout, tr("Hintergrundbild"), QStringLiteral("INVOICE_BACKGROUND_PATH"),
                 QStringLiteral("INVOICE_BACKGROUND_STRETCH"), tr("Hintergrundbild öffnen"),
                 tr("Hintergrundbild entfernen"));
    layout->addStretch();
}

// A picture is kept as the full path of its file; the printout reads the file each time.
void TFrameSettingInvoiceLayout::BuildPicture(QVBoxLayout* layout, const QString& title, const QString& pathKey,
                                              const QString& stretchKey, const QString& addCaption,
                                              const QString& removeCaption) {
    QVBoxLayout* group = AddGroup(layout, title);
    auto* row = new QHBoxLayout;
    group->addLayout(row);
    auto* picture = new QLabel;
    picture->setObjectName(ObjectName("Image_", pathKey));
    picture->setFixedSize(240, 120);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFrameShape(QFrame::StyledPanel);
    row->addWidget(picture);
    auto* buttons = new QVBoxLayout;
    row->addLayout(buttons);
    auto* add = new QPushButton(addCaption);
    add->setObjectName(ObjectName("ButtonAdd_", pathKey));
    auto* remove = new QPushButton(removeCaption);
    remove->setObjectName(ObjectName("ButtonRemove_", pathKey));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    AddSwitch(buttons, tr("Größe automatisch anpassen"), stretchKey);
    buttons->addStretch();
    row->addStretch();
    auto* path = new QLabel;
    path->setObjectName(ObjectName("Path_", pathKey));
    path->setTextInteractionFlags(Qt::TextSelectableByMouse);
    group->addWidget(path);

    loaders_.push_back([picture, path, remove, pathKey] {
        const QString file = LayoutSettings::Value(pathKey);
        remove->setEnabled(!file.isEmpty());
        path->setText(file);
        picture->setPixmap({});
        if (file.isEmpty()) {
            picture->setText(tr("Kein Bild"));
            return;
        }
        QImageReader reader(file);
        reader.setAutoTransform(true);
        const QImage image = reader.read();
        if (image.isNull()) {
            picture->setText(tr("Datei nicht lesbar"));
            return;
        }
        picture->setPixmap(
            QPixmap::fromImage(image.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    });
    connect(add, &QPushButton::clicked, this, [this, pathKey, addCaption] {
        const QString current = LayoutSettings::Value(pathKey);
        const QString file =
            Prompt().OpenFileName(addCaption, current.isEmpty() ? QString() : QFileInfo(current).path(),
                                  tr("Bilder (*.png *.jpg *.jpeg *.bmp *.gif);;Alle Dateien (*)"));
        if (file.isEmpty())
            return;
        if (QImageReader(file).read().isNull()) {
            Prompt().Warning(tr("Die Datei \"%1\" kann nicht als Bild gelesen werden.").arg(file));
            return;
        }
        Store(pathKey, QFileInfo(file).absoluteFilePath());
        Load();
    });
    connect(remove, &QPushButton::clicked, this, [this, pathKey] {
        Store(pathKey, QString());
        Load();
    });
}

void TFrameSettingInvoiceLayout::BuildLabels() {
    QVBoxLayout* layout = nullptr;
    AddTab(tr("Textlabels"), layout);
    TLabels& module = TLabels::GetInstance();
    module.OpenData();
    labels_ = new QTableView;
    labels_->setObjectName(QStringLiteral("GridLabels"));
    auto* model = new RowSetTableModel(module.ClientDataSet(), &module, labels_);
    model->SetColumns({SYSTEM_LABEL::LABEL_ID, SYSTEM_LABELNAME::LABELNAME_ACRONYM});
    labels_->setModel(model);
    labels_->verticalHeader()->hide();
    labels_->horizontalHeader()->setStretchLastSection(true);
    labels_->setColumnWidth(0, 200);
    layout->addWidget(labels_);
}

void TFrameSettingInvoiceLayout::Load() {
    loading_ = true;
    for (const auto& load : loaders_)
        load();
    loading_ = false;
    UpdateSave();
}

bool TFrameSettingInvoiceLayout::HasUnsavedEdits() const {
    return TSettingDB::GetInstance().HasChanges() || TLabels::GetInstance().HasChanges();
}

void TFrameSettingInvoiceLayout::UpdateSave() {
    save_->setEnabled(HasUnsavedEdits());
}

bool TFrameSettingInvoiceLayout::Save() {
    // A label still being typed in its cell counts as entered.
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != labels_ && labels_->isAncestorOf(editor))
        emit labels_->itemDelegate()->commitData(editor);
    TLabels& labels = TLabels::GetInstance();
    if (labels.IsEditing())
        labels.PostCurrent();
    const bool saved = (!labels.HasChanges() || labels.ApplyChanges()) && TSettingDB::GetInstance().ApplyChanges();
    RefreshAccountPreview();
    UpdateSave();
    return saved;
}

void TFrameSettingInvoiceLayout::RefreshAccountPreview() {
    accountPreview_->setPlainText(PreviewAccountText());
}
