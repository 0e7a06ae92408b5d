#pragma once

class TFormMain;

// Tells the main window and the settings dialog about every window and settings page there is.
void RegisterViews(TFormMain& window);

// Gives the effort and customer lists what they use of the invoices: showing an invoice, the open
// invoices of a customer, a new invoice or effort of a customer. A list offers a window only when
// its opener is set, so this runs after the invoice and effort windows are registered.
void LinkListsToInvoices();
