#pragma once

#include "player/record/INamespace.h"

namespace Arena {

// The player's arena tickets.
class ArenaNamespace : public INamespace {
public:
    void DecorateData(JsonObject& props) const override;

    int Tickets = 0;

    // What a new day refills the tickets to. Only the backend sets it.
    int MaxTickets = 0;

    // The fights bought today for want of a ticket.
    int DailyOutOfTicketsCount = 0;

    RECORD(ArenaNamespace, FIELD(Tickets), FIELD(MaxTickets), FIELD(DailyOutOfTicketsCount));
};

} // namespace Arena
