/*
 * Passes a request to the table of the loaded module, or answers NoModule with the loader's
 * reason.
 */
#include "net/Http.h"

#include "core/Modules.h"

namespace Http {

Result Exchange(const Request& request) {
    Result result;
    if (const HttpApi* api = ModuleTableOf<HttpApi>("brivano-http", HttpApiEntry, HttpApiVersion, &result.error))
        return api->exchange(request);
    result.outcome = Outcome::NoModule;
    return result;
}

} // namespace Http
