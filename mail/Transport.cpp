/*
 * Asks the module loader for the mail table of this version.
 */
#include "mail/Transport.h"

#include "core/Modules.h"

const MailTransportApi* MailTransport(QString* error) {
    return ModuleTableOf<MailTransportApi>("brivano-mailtransport", MailTransportEntry, MailTransportVersion, error);
}
