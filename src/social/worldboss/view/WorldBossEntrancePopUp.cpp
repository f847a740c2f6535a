/*
 * Shows what a fight costs and what the player owns, and hands the decision back to whoever opened
 * the pop-up. Build lays out the nodes and Initialize fills them from the arguments, so Build has
 * to come first.
 */
#include "social/worldboss/view/WorldBossEntrancePopUp.h"

#include "items/ItemState.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace WorldBoss {

void WorldBossEntrancePopUp::Build()
{
    auto owned = kit::Counter(kit::Icon(GameSprite::WorldBossTicket, 64), kit::Quiet("Your tickets").FontSize(32),
        kit::Number().FontSize(40).Bind(currentTickets));
    auto fight = kit::BuyButton("Fight")
                     .Width(420)
                     .Bind(confirmButton)
                     .With(kit::Icon(GameSprite::WorldBossTicket, 64), kit::Number().Bind(ticketsText));
    Add(kit::Dialog("World Boss", kit::CloseButton().Bind(closeButton),
        kit::Stack(kit::Rays(420), kit::Icon(GameSprite::Rockfist, 300),
            kit::Icon(200).At(Anchor::BottomRight, {40, 20}).Bind(badgeImage))
            .Size(360),
        kit::Body("The whole world fights one boss. Every hit you land counts for everyone!").FillWidth(),
        std::move(owned), std::move(fight))
            .Spacing(32));
}

void WorldBossEntrancePopUp::Initialize(const WorldBossEntrancePopUpArgs& args)
{
    badgeImage->SetSprite(SpritesService::GetSprite(args.BadgeSprite));
    currentTickets->SetText(std::to_string(args.CurrentTickets));
    ticketsText->SetText(std::to_string(args.Cost));
    // Whether the player can pay is asked of an item with a negative amount, not worked out from
    // CurrentTickets. It is asked once, so the button does not follow later changes.
    confirmButton->SetInteractable(
        Items::ItemState::CreateItem(Items::ItemType::WorldBossTicket, -double(args.Cost)).ItCanBeUse());
    // The action is captured by value, because the click comes after `args` may be gone. Without
    // an action the button just closes the pop-up.
    confirmButton->SetOnClick([this, confirm = args.ConfirmAction] {
        CloseSync();
        if (confirm)
            confirm();
    });
}

} // namespace WorldBoss
