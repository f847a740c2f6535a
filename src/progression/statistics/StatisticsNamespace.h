/*
 * Holds the lifetime counters behind read-only getters, so that outside changes go through setters
 * that can announce them. RECORD ties the private fields to the names they are recorded under.
 */
#pragma once

#include "framework/time/KGDate.h"
#include "player/record/INamespace.h"

#include <optional>

namespace Statistics {

// The player's lifetime counters.
class StatisticsNamespace : public INamespace {
public:
    int TotalEggsKilled() const { return _totalEggsKilled; }
    // Takes the new total, not an increase; the caller adds to the old value first, as
    // StatisticsService does.
    void SetTotalEggsKilled(int value);
    double TotalGoldCollected() const { return _totalGoldCollected; }
    void SetTotalGoldCollected(double value);
    int TotalArenaVictories() const { return _totalArenaVictories; }
    void SetTotalArenaVictories(int value);
    int TotalPlayedDays() const { return _totalPlayedDays; }
    void SetTotalPlayedDays(int value);

    // The last day played; none for a new player.
    std::optional<KGDate> LastLoginDate() const { return _lastLoginDate; }
    void SetLastLoginDate(std::optional<KGDate> value);

    void Broadcast() override;
    void DecorateData(JsonObject& props) const override;

private:
    int _totalEggsKilled = 0;
    // A double can go on past 2,147,483,647, where a 32-bit int ends.
    double _totalGoldCollected = 0;
    int _totalArenaVictories = 0;
    int _totalPlayedDays = 0;
    std::optional<KGDate> _lastLoginDate;

    // The quoted names stand apart from the C++ ones, so a member can be renamed while its
    // recorded name stays.
    RECORD(StatisticsNamespace, FIELD_AS(_totalEggsKilled, "TotalEggsKilled"),
        FIELD_AS(_totalGoldCollected, "TotalGoldCollected"), FIELD_AS(_totalArenaVictories, "TotalArenaVictories"),
        FIELD_AS(_totalPlayedDays, "TotalPlayedDays"), FIELD_AS(_lastLoginDate, "LastLoginDate"));
};

} // namespace Statistics
