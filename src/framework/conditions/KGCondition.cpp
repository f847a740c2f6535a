/*
 * Decides whether the player meets a condition, and words that condition for display. NotSafeIsMet
 * takes the current player from the KGPlayerService, and the condition's type picks which of the
 * player's values is held against valueRequire. What can't be judged, such as a missing player or
 * a limit that is no whole number, counts as not met. GetDescription looks at the condition alone
 * and needs no player.
 */
#include "framework/conditions/KGCondition.h"

#include "duels/DuelsNamespace.h"
#include "events/promotions/PromotionsNamespace.h"
#include "events/treasurehunt/TreasureHuntNamespace.h"
#include "framework/time/WorldTimeService.h"
#include "player/saving/KGPlayerService.h"
#include "progression/levels/LevelNamespace.h"
#include "progression/vip/VIPNamespace.h"

#include <algorithm>
#include <charconv>

namespace KGInfrastructure {
namespace {

std::string TextOf(const Json& value)
{
    if (value.IsString())
        return value.AsString();
    if (value.IsNumber()) // So that 5.0 is 5.
        return value.AsNumberText().find('.') == std::string::npos ? value.AsNumberText()
                                                                   : fmt::format("{}", value.AsDouble());
    return value.IsNull() ? "" : value.ToString();
}

// As a designer may type one: blanks around it, and one sign in front.
std::optional<int> IntegerOf(const Json& value)
{
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    const std::string text = TextOf(value);
    const std::size_t start = text.find_first_not_of(Blanks);
    // Null and blank texts end here, before the search for the last character, which would find
    // none either.
    if (start == std::string::npos)
        return std::nullopt;
    const char* first = text.data() + start;
    const char* last = text.data() + text.find_last_not_of(Blanks) + 1;
    // from_chars accepts a minus but no plus, so a plus is skipped by hand. "+5" reads as 5, while
    // "+-5" and a lone "+" keep theirs and fail.
    if (*first == '+' && last - first > 1 && first[1] != '-')
        ++first;
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // The number must use up the whole text: "12a" and "5.5" stop early and give nothing, and so
    // does a number too large for an int.
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

bool HasReached(int value, const Json& required)
{
    const std::optional<int> minimum = IntegerOf(required);
    return minimum && value >= *minimum;
}

// The limit itself still passes: with 10 required, 10 is met and 11 is not. A limit that can't be
// read does not mean "no limit"; it fails for every value.
bool IsWithin(int value, const Json& required)
{
    const std::optional<int> maximum = IntegerOf(required);
    return maximum && value <= *maximum;
}

// Open from the very second of NextStageOpenTimestamp on, by the server's clock. Without a clock
// service it counts as closed.
bool IsTreasureHuntOpen(const KGPlayer& player)
{
    const auto* clock = ServiceLocator::Find<WorldTimeService>();
    return clock &&
        clock->GetServerTimestamp() >=
        player.GetNamespace<TreasureHunt::TreasureHuntNamespace>().NextStageOpenTimestamp;
}

bool HasPurchased(const KGPlayer& player, const Json& productId)
{
    const auto& products = player.GetNamespace<Promotions::PromotionsNamespace>().PurchasedProducts;
    // TextOf turns null into an empty text, which could match a purchase with an empty Id, so null
    // is turned down first. Ids are compared as text, so the number 42 finds "42".
    return !productId.IsNull() &&
        std::ranges::find(products, TextOf(productId), &Promotions::PurchasedItemData::Id) != products.end();
}

} // namespace

bool KGCondition::NotSafeIsMet() const
{
    const auto* playerService = ServiceLocator::Find<KGPlayerService>();
    if (!playerService || !playerService->Player)
        return false;
    const KGPlayer& player = *playerService->Player;

    using enum KGConditionType;
    switch (type) {
    case MinimumLevel: return HasReached(player.GetNamespace<Levels::LevelNamespace>().Level(), valueRequire);
    case MaximumLevel: return IsWithin(player.GetNamespace<Levels::LevelNamespace>().Level(), valueRequire);
    case VIP: return HasReached(player.GetNamespace<::VIP::VIPNamespace>().VIP(), valueRequire);
    case Progress: return HasReached(player.GetNamespace<Duels::DuelsNamespace>().Progression.Progress, valueRequire);
    // Premium and the treasure hunt ignore valueRequire.
    case Premium: return player.GetNamespace<::VIP::VIPNamespace>().IsPremium();
    case TreasureHuntActivation: return IsTreasureHuntOpen(player);
    case PackagePurchased: return HasPurchased(player, valueRequire);
    case ComingSoon: break;
    }
    return false;
}

std::string KGCondition::GetDescription() const
{
    using enum KGConditionType;
    switch (type) {
    case MinimumLevel: return "Level " + TextOf(valueRequire);
    case MaximumLevel: return "Max Level " + TextOf(valueRequire);
    case VIP: return "VIP " + TextOf(valueRequire);
    case Progress: return "Stage " + TextOf(valueRequire);
    case Premium: return "Premium";
    case TreasureHuntActivation: return "Treasure Hunt Event";
    case ComingSoon: return "Coming Soon";
    // A purchase has no wording of its own, so callers get an empty text.
    case PackagePurchased: break;
    }
    return {};
}

} // namespace KGInfrastructure
