#include "events/seasonpass/SeasonPassService.h"

namespace SeasonPass {

void SeasonPassService::RefreshState()
{
    while (Data().Level() < std::ssize(Configuration.seasonPassProgressInfo)) {
        const int price = Configuration.seasonPassProgressInfo.at(Data().Level()).ticketsRequired;
        if (Data().Tickets() < price)
            return;
        Data().SetTickets(Data().Tickets() - price);
        Data().SetLevel(Data().Level() + 1);
    }
}

} // namespace SeasonPass
