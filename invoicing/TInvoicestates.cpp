#include "invoicing/TInvoicestates.h"

namespace {
// What "&Auf Werkeinstellungen zurücksetzen" gives, by INVOICESTATE_ID 1 to 8. A new database
// starts with 375 and 728 for states 4 and 5; the reset has always given 377 and 375.
const std::vector<TStatelist::Look> Looks{
    {458, 3525370},  {628, 15202558}, {631, 12252411}, {377, 12254185},
    {375, 14938354}, {568, 6881206},  {775, 3767285},  {568, 10079487},
};
} // namespace

TInvoicestates::TInvoicestates(QObject* owner, bool doNotOpen)
    : TStatelist(owner, doNotOpen, QStringLiteral("INVOICESTATE"), QStringLiteral("ActionIvoicestate"), Looks) {
    setObjectName(QStringLiteral("Invoicestates"));
}

TInvoicestates& TInvoicestates::GetInstance() {
    return Shared<TInvoicestates>();
}
