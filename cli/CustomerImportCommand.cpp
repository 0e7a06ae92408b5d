#include "cli/CliSupport.h"

int RunCustomerImport(CliContext& context) {
    return Refuse(context, QStringLiteral("customer import: noch nicht verfügbar"));
}
