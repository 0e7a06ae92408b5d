#include "customers/views/TFramePanelTaxationtype.h"

#include "data/TSettingDB.h"
#include "gui/TFieldBinder.h"
#include "gui/TIcons.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QString Flag(bool on) {
    return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}
} // namespace

TFramePanelTaxationtype::TFramePanelTaxationtype(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("TFramePanelTaxationtype"));
    auto* layout = new QVBoxLayout(this);
    smallBusiness_ = new QCheckBox(this);
    smallBusiness_->setObjectName(QStringLiteral("CheckBoxSmallBusiness"));
    printRules_ = new QCheckBox(this);
    printRules_->setObjectName(QStringLiteral("CheckBoxPrintRules"));
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("MemoText"));
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("LabelText"));
    layout->addWidget(smallBusiness_);
    layout->addWidget(printRules_);
    layout->addWidget(label);
    layout->addWidget(text_, 1);
    save_ = new QAction(TIcons::GetInstance().ActiveImages(TIcons::Save), QString(), this);
    save_->setObjectName(QStringLiteral("ActionSave"));
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    Retranslate();

    TSettingDB& settings = TSettingDB::GetInstance();
    settings.OpenData();
    connect(smallBusiness_, &QCheckBox::clicked, this,
            [](bool on) { TSettingDB::GetInstance().CompanyIsSmallBusiness->SetValue(Flag(on)); });
    connect(printRules_, &QCheckBox::clicked, this,
            [](bool on) { TSettingDB::GetInstance().InvoicePrintSmallBusinessRules->SetValue(Flag(on)); });
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        if (!loading_)
            TSettingDB::GetInstance().InvoiceTextSmallBusiness->SetValue(text_->toPlainText());
    });
    connect(&settings.ClientDataSet(), &RowSet::DataChanged, this, &TFramePanelTaxationtype::UpdateSave);
    connect(&settings.ClientDataSet(), &RowSet::RowsReset, this, &TFramePanelTaxationtype::Load);
    connect(save_, &QAction::triggered, this, [] { TSettingDB::GetInstance().ApplyChanges(); });
    Load();
}

void TFramePanelTaxationtype::Load() {
    loading_ = true;
    TSettingDB& settings = TSettingDB::GetInstance();
    smallBusiness_->setChecked(TSettingDB::IsTrue(settings.CompanyIsSmallBusiness));
    printRules_->setChecked(TSettingDB::IsTrue(settings.InvoicePrintSmallBusinessRules));
    if (text_->toPlainText() != settings.InvoiceTextSmallBusiness->Value())
        text_->setPlainText(settings.InvoiceTextSmallBusiness->Value());
    loading_ = false;
    UpdateSave();
}

// The settings' own rows may have been written after the panel was made (first access).
void TFramePanelTaxationtype::showEvent(QShowEvent* event) {
    Load();
    QWidget::showEvent(event);
}

void TFramePanelTaxationtype::UpdateSave() {
    save_->setEnabled(TSettingDB::GetInstance().HasChanges());
}

void TFramePanelTaxationtype::Retranslate() {
    smallBusiness_->setText(tr("Versteuerung nach Art eines Kleinunternehmens"));
    printRules_->setText(tr("Hinweis auf Kleinunternehmerregelung auf der Rechnung anführen"));
    findChild<QLabel*>(QStringLiteral("LabelText"))->setText(tr("Hinweistext"));
    save_->setText(tr("&Speichern"));
}

void TFramePanelTaxationtype::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

TFrameSettingTaxationtype::TFrameSettingTaxationtype(QWidget* parent)
    : TFrameTemplateSettingBase(parent) {
    setObjectName(QStringLiteral("TFrameSettingTaxationtype"));
    auto* layout = new QVBoxLayout(Content());
    panel_ = new TFramePanelTaxationtype(Content());
    layout->addWidget(panel_);
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    BindButton(ToolButtonSave(), panel_->ActionSave());
}

QList<QAction*> TFrameSettingTaxationtype::ModuleActions() {
    return {panel_->ActionSave()};
}
