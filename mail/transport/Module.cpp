#include "mail/Transport.h"
#include "mail/transport/TransportParts.h"

// The module's one exported symbol: everything else is hidden, so that nothing in it binds to
// a function of the program that loads it.
extern "C" Q_DECL_EXPORT const MailTransportApi* BrivanoMailTransport() {
    static const MailTransportApi api{MailTransportVersion, &Smtp::CurlSend,  &Smtp::CurlCaPath,
                                      &Keychain::Read,      &Keychain::Write, &Keychain::Remove};
    return &api;
}
