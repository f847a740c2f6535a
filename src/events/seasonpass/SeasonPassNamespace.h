#pragma once

#include "player/record/INamespace.h"

#include <vector>

namespace SeasonPass {

// The player's climb in the running season. The claimed lists hold the tiers' level numbers.
class SeasonPassNamespace : public INamespace {
public:
    int Season() const { return _season; }
    void SetSeason(int value);

    // The number of completed tiers, and so the index of the one that Tickets count towards.
    int Level() const { return _level; }
    void SetLevel(int value);

    int Tickets() const { return _tickets; }
    void SetTickets(int value);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

    bool GoldPassEnable = false;
    std::vector<int> FreeRewardsClaimed;
    std::vector<int> GoldRewardsClaimed;

private:
    int _season = 0;
    int _level = 0;
    int _tickets = 0;

    RECORD(SeasonPassNamespace, FIELD_AS(_season, "Season"), FIELD_AS(_level, "Level"), FIELD_AS(_tickets, "Tickets"),
        FIELD(GoldPassEnable), FIELD(FreeRewardsClaimed), FIELD(GoldRewardsClaimed));
};

} // namespace SeasonPass
