/*
 * Shows the farm's picture and energy price, and runs the caller's confirm action when the player
 * enters.
 */
#include "events/farm/view/FarmEntrancePopUp.h"

#include "items/ItemState.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace Farm {

void FarmEntrancePopUp::Build()
{
    auto enter = kit::BuyButton("Enter")
                     .Width(420)
                     .Bind(confirmButton)
                     .With(kit::Icon("ui/energy", 64), kit::Number().Bind(energyText));
    Add(kit::Dialog("Farm", kit::CloseButton().Bind(closeButton),
        kit::Stack(kit::Rays(420), kit::Icon(GameSprite::Scarecrow, 300),
            kit::Icon(200).At(Anchor::BottomRight, {40, 20}).Bind(badgeImage))
            .Size(360),
        kit::Body("Smash the scarecrow again and again for Gold & EXP before the time runs out!").FillWidth(), enter)
            .Spacing(32));
}

void FarmEntrancePopUp::Initialize(const FarmEntrancePopUpArgs& args)
{
    badgeImage->SetSprite(SpritesService::GetSprite(args.BadgeSprite));
    energyText->SetText(std::to_string(args.Cost));
    // A price is an item with a negative amount: a cost of 5 becomes -5 energy, which can be used
    // only if the player has that much. This is checked once per Initialize.
    confirmButton->SetInteractable(
        Items::ItemState::CreateItem(Items::ItemType::Energy, -double(args.Cost)).ItCanBeUse());
    // The action is copied into the handler, so it does not depend on args. The pop-up closes
    // first, and an empty action only closes it.
    confirmButton->SetOnClick([this, confirm = args.ConfirmAction] {
        CloseSync();
        if (confirm)
            confirm();
    });
}

} // namespace Farm
