#include "output/views/TFrameSettingMaster.h"

#include "database/Columns.h"
#include "gui/TFieldBinder.h"
#include "invoicing/TMaster.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

TFrameSettingMaster::TFrameSettingMaster(QWidget* parent)
    : TFrameTemplateSettingAdvGrid(TMaster::GetInstance(), parent) {
    setObjectName(QStringLiteral("TFrameSettingMaster"));
    auto* heading =
        new QLabel(QStringLiteral("<b>%1</b>").arg(tr("Darstellung auf der Rechnung").toHtmlEscaped()), this);
    Form()->addRow(heading);
    auto* id = new QLineEdit(this);
    id->setObjectName(QStringLiteral("Edit_MASTER_ID"));
    id->setReadOnly(true);
    Form()->addRow(tr("ID"), id);
    Binder().Bind(id, SYSTEM_MASTER::MASTER_ID);
    id->setReadOnly(true);
    for (const auto& [caption, field] :
         {std::pair{tr("Bezeichnung"), "MASTER_ACRONYM"}, {tr("Titel"), "MASTER_CAPTION"}}) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit_") + QLatin1String(field));
        Form()->addRow(caption, edit);
        Binder().Bind(edit, QLatin1String(field));
    }
    for (const auto& [caption, field] :
         {std::pair{tr("Kopfzeile"), "MASTER_HEADER"}, {tr("Fußzeile"), "MASTER_FOOTER"}}) {
        auto* memo = new QPlainTextEdit(this);
        memo->setObjectName(QStringLiteral("Memo_") + QLatin1String(field));
        memo->setMaximumHeight(80);
        Form()->addRow(caption, memo);
        Binder().Bind(memo, QLatin1String(field));
    }
    const std::pair<QString, const char*> flags[] = {
        {tr("Zahlungsziel drucken"), "MASTER_PRINT_DESIREDRESPITE"},
        {tr("Hinweis auf steuerfreie innergemeinschaftliche Lieferung drucken"), "MASTER_PRINT_TAXFREE_DELIVERY"},
        {tr("Hinweis auf Kleinunternehmerregelung drucken"), "MASTER_PRINT_SMALL_BUSINESS"},
        {tr("Rechnungsdatum drucken"), "MASTER_PRINT_DATE"},
        {tr("Leistungszeitraum drucken"), "MASTER_PRINT_EFFORTPERIOD"},
        {tr("Hinweis auf Storno drucken"), "MASTER_PRINT_ANNULATION"},
    };
    for (const auto& [caption, field] : flags) {
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QStringLiteral("Check_") + QLatin1String(field));
        Form()->addRow(box);
        Binder().Bind(box, QLatin1String(field));
    }
    HideToolButton(ToolButtonAdd());
    HideToolButton(ToolButtonDelete());
    SetColumns({{SYSTEM_MASTER::MASTER_ID, tr("ID"), 90},
                {SYSTEM_MASTER::MASTER_ACRONYM, tr("Bezeichnung"), 180},
                {SYSTEM_MASTER::MASTER_CAPTION, tr("Titel"), 160},
                {SYSTEM_MASTER::MASTER_HEADER, tr("Kopfzeile"), 160},
                {SYSTEM_MASTER::MASTER_FOOTER, tr("Fußzeile"), 120},
                {SYSTEM_MASTER::MASTER_PRINT_DESIREDRESPITE, tr("Zahlungsziel"), 60},
                {SYSTEM_MASTER::MASTER_PRINT_TAXFREE_DELIVERY, tr("Innergemeinschaftliche steuerfreie Lieferung"), 60},
                {SYSTEM_MASTER::MASTER_PRINT_SMALL_BUSINESS, tr("Kleinunternehmerregelung"), 60},
                {SYSTEM_MASTER::MASTER_PRINT_DATE, tr("Rechnungsdatum"), 60},
                {SYSTEM_MASTER::MASTER_PRINT_EFFORTPERIOD, tr("Leistungsdatum"), 60},
                {SYSTEM_MASTER::MASTER_PRINT_ANNULATION, tr("Storno, Gutschrift"), 60}});
}
