/*
 * Shows the promo code dialog and hands what the player types to PromotionsService, which decides
 * whether the code counts. Build binds the controls that Awake then wires, so it has to run first.
 * A subscription to the tick signal keeps the red dot on the Discord button up to date.
 */
#include "events/promotions/view/EnterPromoCodePopUp.h"

#include "engine/Runtime.h"
#include "events/promotions/PromotionsService.h"
#include "framework/time/WorldTimeSignals.h"
#include "platform/Device.h"
#include "shell/links/SocialService.h"
#include "ui/kit/Kit.h"

namespace Promotions {
namespace {

Social::SocialService& Social()
{
    return ServiceLocator::Get<Social::SocialService>();
}

} // namespace

void EnterPromoCodePopUp::Build()
{
    auto social = kit::Row(kit::IconButton("ui/music", kit::Palettes::Danger).Bind(tiktokButton),
        kit::IconButton("ui/chat", kit::Palettes::Secondary)
            .Bind(discordButton)
            .With(kit::RedDot().Bind(discordRedDot)),
        kit::IconButton("ui/sparkle", kit::Palettes::Menu).Bind(instagramButton))
                      .Spacing(32);
    Add(kit::Dialog("Promo Code", kit::CloseButton().Bind(closeButton),
        kit::Body("Type a code from our pages to receive its gift."),
        kit::Field("Enter code").FillWidth().Height(130).Bind(promoCodeInputField),
        kit::BuyButton("Claim").Width(360).OnClick([this] { ClaimPromoCode(); }).Bind(claimButton),
        kit::Divider(kit::InkHeading("Follow us")), social));
}

void EnterPromoCodePopUp::Awake()
{
    IPopUp::Awake();
    SignalBus::Get<TickSignal>().Subscribe(this, &EnterPromoCodePopUp::Tick);
    tiktokButton->SetOnClick([] { Social().OpenTiktok(); });
    discordButton->SetOnClick([] { Social().OpenDiscord(); });
    instagramButton->SetOnClick([] { Social().OpenInstagram(); });
}

void EnterPromoCodePopUp::Tick(std::int64_t)
{
    // Looked up on each tick, so the dot goes out without a signal of its own once the key is
    // stored.
    discordRedDot->SetActive(!Ports().preferences.Has(Social::SocialService::HasSeenDiscordKey));
}

void EnterPromoCodePopUp::ClaimPromoCode()
{
    // A press while the pop-up is closing is dropped, so the same text is not sent twice. A
    // refused code stays in the field for the player to correct.
    if (IsClosing())
        return;
    // The pop-up is out of the way before the gift flies in.
    if (ServiceLocator::Get<PromotionsService>().RedeemPromoCode(promoCodeInputField->GetText(), [this] { Close(); }))
        promoCodeInputField->SetText("");
}

} // namespace Promotions
