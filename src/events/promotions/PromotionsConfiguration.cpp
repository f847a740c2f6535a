/*
 * Tells whether an offer grants an item type, openly or hidden, and finds the first offer whose
 * hidden rewards include premium membership.
 */
#include "events/promotions/PromotionsConfiguration.h"

#include <algorithm>
#include <stdexcept>

namespace Promotions {

bool OfferData::Gives(Items::ItemType type, bool hidden) const
{
    // Both sides must pick the same list, since an iterator may only be compared with the end of
    // its own vector.
    return std::ranges::find(hidden ? UnVisibleRewards : Rewards, type, &Items::ItemState::Type) !=
        (hidden ? UnVisibleRewards : Rewards).end();
}

const OfferData& PromotionsConfiguration::GetPremiumOffer() const
{
    const auto offer = std::ranges::find_if(offers,
        [](const OfferData& data) { return data.Gives(Items::ItemType::PremiumMembership, true); });
    if (offer == offers.end())
        throw std::logic_error("No offer grants premium membership.");
    return *offer;
}

} // namespace Promotions
