/*
 * Assembles the counter pills and the plus button from kit parts. Each counter goes through Pill,
 * which sets an icon beside an amount. One TextID picks the number's RichTextWrapper, the item
 * type of the icon's RewardTarget and the pill's first name.
 */
#include "ui/counters/Counters.h"

#include "ui/buttons/ButtonWrapper.h"
#include "ui/counters/RichTextWrapper.h"
#include "ui/home/RewardTarget.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/GameSprite.h"

namespace KGInfrastructure {
namespace {

constexpr int Decimals = 1;

Element<Text> Amount(TextID id)
{
    return kit::LightNumber().FontSize(36).WithComponent<RichTextWrapper>(id, Decimals);
}

Element<Node> Pill(TextID id, std::string_view icon, Element<Node> amount)
{
    // The icon, at 72, is larger than the pill's height of 64, so it stands out over the edge.
    return Make<Box>(kit::Flat(kit::Night, 26))
        .Named(NameOf(id) + "Counter")
        .Size(230, 64)
        .AsRow(0)
        .Padding({0, 0, 6, 0})
        .With(CounterIcon(id, icon, 72).Margin({-6, 0, -2, 0}), amount.FillWidth());
}

} // namespace

Element<Image> CounterIcon(TextID id, std::string_view icon, float size)
{
    return kit::Icon(icon, size).Named("icon").WithComponent<RewardTarget>(RichTextWrapper::ItemTypeOf(id));
}

Element<Node> StatCounter(TextID id, std::string_view icon)
{
    return Pill(id, icon, Amount(id).Named("amount"));
}

Element<Node> StatCounter(TextID id, GameSprite icon)
{
    return StatCounter(id, "sprites/" + NameOf(icon));
}

Element<Node> GoldCounter()
{
    // Named again, over the name that Pill makes from the id: PlayerGoldCounter becomes
    // goldCounter.
    return StatCounter(TextID::PlayerGold, "ui/gold").Named("goldCounter");
}

Element<Node> GemsCounter()
{
    return StatCounter(TextID::PlayerGems, "ui/gems").Named("gemsCounter");
}

Element<Node> EnergyCounter()
{
    // The current and the maximum amount are separate texts with their own ids. The pill goes by
    // PlayerEnergy, so its icon is the target for that id's item type.
    auto amount = kit::Row(Amount(TextID::PlayerEnergy).Named("amount"), kit::LightNumber("/").FontSize(36),
        Amount(TextID::PlayerMaxEnergy).Named("capacity"));
    return Pill(TextID::PlayerEnergy, "ui/energy", amount.Spacing(0)).Named("energyCounter");
}

Element<Node> PlusButton(ButtonID action)
{
    BoxStyle style = kit::Framed(kit::Palettes::Buy.face, 16);
    style.outline = 4;
    style.gloss = White.WithAlpha(0.26f);
    return kit::Tappable(Make<Box>(style).Fill(), kit::Icon("ui/plus", 40))
        .Size(52)
        .Named("plusButton")
        .WithComponent<ButtonWrapper>(action);
}

} // namespace KGInfrastructure
