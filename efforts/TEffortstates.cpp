/*
 * Sets up the general TStatelist for effort states, handing its constructor the same table of five
 * looks that FactoryLook reads by state id.
 */
#include "efforts/TEffortstates.h"

namespace {
// What a new database holds, by EFFORTSTATE_ID 1 to 5.
const std::vector<TStatelist::Look> Looks{
    {458, 974828}, {631, 13106431}, {377, 978122}, {375, 9629408}, {568, 11912899},
};
} // namespace

std::optional<TStatelist::Look> TEffortstates::FactoryLook(int stateId) {
    // Ids count from 1 but the table from 0: id 5 reads index 4, while 0 or 6 gives no look.
    if (stateId < 1 || stateId > static_cast<int>(Looks.size()))
        return std::nullopt;
    return Looks[static_cast<std::size_t>(stateId - 1)];
}

TEffortstates::TEffortstates(QObject* owner, bool doNotOpen)
    : TStatelist(owner, doNotOpen, QStringLiteral("EFFORTSTATE"), QStringLiteral("ActionEffortstate"), Looks) {
    setObjectName(QStringLiteral("Effortstates"));
}

TEffortstates& TEffortstates::GetInstance() {
    return Shared<TEffortstates>();
}
