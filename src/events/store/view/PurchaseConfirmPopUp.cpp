/*
 * Shows the price and reward of one store purchase and runs the caller's action once the player
 * confirms. Build lays out the dialog and binds its nodes, and Initialize then fills those nodes
 * from the arguments. Cancel only closes, while Buy goes through Confirm.
 */
#include "events/store/view/PurchaseConfirmPopUp.h"

#include "items/ItemsService.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/KGRewardView.h"

namespace Store {
namespace {

// The entity's text tells what the item is good for; a type without one says nothing.
std::string DescriptionOf(Items::ItemType type)
{
    const Items::EntityInfo* entity = ServiceLocator::Get<Items::ItemsService>().Configuration.EntityOf(type);
    return entity ? entity->Description : std::string();
}

} // namespace

void PurchaseConfirmPopUp::Build()
{
    auto reward = kit::Stack(kit::Rays(440), kit::RewardTile(220).Bind(_rewardView)).Size(300).Margin({0, 0, 0, 24});
    auto price = kit::Hollow(kit::Body("Price"), kit::Spacer(), kit::InkAmount(48).Bind(_priceView))
                     .AsRow(16)
                     .Padding(32, 16)
                     .FillWidth();
    auto buttons = kit::Row(kit::SecondaryButton("Cancel").Width(300).OnClick([this] { Close(); }),
        kit::BuyButton("Buy").Width(300).OnClick([this] { Confirm(); }).Bind(_confirmButton));
    Add(kit::Dialog("Confirm Purchase", kit::CloseButton().Bind(closeButton), reward,
        kit::Body().FillWidth().Bind(_description), price, buttons));
}

void PurchaseConfirmPopUp::Initialize(const PurchaseConfirmPopUpArgs& args)
{
    _args = args;
    _rewardView->SetCurrency(args.Reward, 2);
    _priceView->SetPrice(args.Price);
    _priceView->RemoveTooltip();
    // Affordability is read once, as the arguments arrive.
    _confirmButton->SetInteractable(args.Price.ItCanBeUse());
    _description->SetText(DescriptionOf(args.Reward.Type));
}

void PurchaseConfirmPopUp::Confirm()
{
    // Once closing has begun, another tap on Buy ends here, so the action is not run twice.
    if (IsClosing())
        return;
    // Copied out first, so that running it does not depend on this pop-up's fields after Close.
    const std::function<void()> complete = _args.CompleteAction;
    Close();
    if (complete)
        complete();
}

} // namespace Store
