/*
 * Supplies the general state list page with the invoice states, a caption pattern and two
 * functions that load and store their custom colours; the settings object is fetched on each call,
 * not kept.
 */
#include "invoicing/views/TFrameSettingInvoicestate.h"

#include "invoicing/TInvoicestates.h"
#include "settings/TSetting.h"

TFrameSettingInvoicestate::TFrameSettingInvoicestate(QWidget* parent)
    : TFrameSettingStatelist(TInvoicestates::GetInstance(), QStringLiteral("INVOICESTATE"),
                             {[] { return TSettingCustomStateColors::GetInstance().GetCustomStateColorsInvoice(); },
                              [](const QString& text) {
                                  TSettingCustomStateColors::GetInstance().SetCustomStateColorsInvoice(text);
                              }},
                             tr("Rechnungsstatus '%1'"), parent) {
    setObjectName(QStringLiteral("TFrameSettingInvoicestate"));
}
