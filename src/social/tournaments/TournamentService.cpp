/*
 * Turns a player's action into score items for the events that are running for that player. An
 * event counts as running when its id is in the player's saved list; its dates are not looked at
 * here.
 */
#include "social/tournaments/TournamentService.h"

#include "framework/random/KGRandomService.h"

#include <algorithm>

namespace Tournaments {

bool TournamentService::IsActiveEvent(std::string_view eventId) const
{
    return std::ranges::count(Data().ActiveEvents, eventId) > 0;
}

std::vector<Items::ItemState> TournamentService::DoAction(TournamentActionType action) const
{
    std::vector<Items::ItemState> granted;
    if (action == TournamentActionType::None)
        return granted;
    for (const auto& [id, event] : Configuration.Events) {
        if (!IsActiveEvent(id))
            continue;
        for (const TournamentActionData& earned : event.Actions) {
            if (earned.Type != action || !_randomService->RandomChance(Decimal(earned.Chance)))
                continue;
            // An upper bound below the lower one is raised to it: 5 and 3 become 5 and 5.
            const int score = _randomService->RandomRange(earned.MinScore, std::max(earned.MinScore, earned.MaxScore));
            // The id in the metadata ties the score to its event.
            Items::ItemState item =
                Items::ItemState::CreateItem(Items::ItemType::TournamentScore, score).AddMetadata({{"id", id}});
            item.Use();
            granted.push_back(std::move(item));
        }
    }
    return granted;
}

} // namespace Tournaments
