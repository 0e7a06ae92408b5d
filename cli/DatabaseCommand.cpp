#include "cli/CliContext.h"

int RunDatabaseCommand(CliContext& context) {
    context.err << "db: noch nicht verfügbar" << Qt::endl;
    return ExitFailure;
}
