#pragma once

#include "base/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Backend {

class Call;

// The clans of a world as the backend keeps them: one row of the clans table per world, a JSON array of clans.

using Names = std::vector<std::string>;

const std::string AbilityTypes[] = {"PVPDamage", "PVPHealth", "PVEDamage", "PVEHealth"};

bool Has(const Names& names, std::string_view name);
void Remove(Names& names, std::string_view name);

// One clan, as the game reads it. Hash ids name the players.
struct Clan {
    std::string name;
    std::string description;
    std::vector<std::int64_t> stars; // When each ends, in Unix milliseconds.
    std::int64_t xp = 0;
    Names coLeaders; // The leader too.
    std::string icon;
    int levelRequire = 0;
    std::string leader;
    bool isOpen = true;
    Names members; // Everyone, of any role.
    Names applications;
    Base::JsonObject abilities;
    Base::JsonObject xpDistribution;

    bool IsOfficer(std::string_view hashId) const { return Has(coLeaders, hashId); }
    int Level(const std::string& abilityType) const;

    void Enter(const std::string& hashId);
    // Whoever is left of the officers, or else the member who gave the most.
    void Leave(std::string_view hashId);

    static Clan Read(const Base::Json& json);
    Base::Json Write() const;
};

// The clans of one world, in the order in which they were founded.
struct ClanTable {
    std::vector<Clan> clans;

    Clan* Find(std::string_view name);
    Clan* ClanOf(std::string_view hashId);
    bool IsNameTaken(std::string_view name) const;
    void Dissolve(std::string_view name);

    // The form in which the game reads it: a map of who is where, and the clans by name.
    Base::JsonObject Answer(std::int64_t now) const;
};

// Every ability at level 1.
Base::JsonObject StartingAbilities();

// The world's table, or the house's clans while the world has none yet.
ClanTable LoadTable(Call& call, int world);
void StoreTable(Call& call, int world, const ClanTable& table);

} // namespace Backend
