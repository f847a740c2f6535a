/*
 * Shows what the player's bags are worth and offers the trade. Initialize works out the gold once
 * from the values it is given, and the same number is both shown and claimed. The pop-up changes
 * no balance itself: the button sends ConvertClaimedSignal, whose subscriber does the exchange.
 */
#include "items/convert/view/ConvertMasterPopUp.h"

#include "framework/utils/KGFormatUtils.h"
#include "items/convert/ConvertMasterSignals.h"
#include "ui/animation/KGIdleAnimation.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/GameSprite.h"

namespace ConvertMaster {
namespace {

// An event multiplier up to this is no event.
constexpr Decimal NoEvent = 1.0001_d;

// The caller passes in the amount's text already bound to its field, so that Initialize can fill
// it in later.
Element<Node> Pile(GameSprite picture, std::string caption, Element<Text> amount)
{
    return kit::Hollow(kit::Icon(picture, 170), amount.FontSize(64), kit::Note(std::move(caption))).Spacing(4);
}

} // namespace

void ConvertMasterPopUp::Build()
{
    const IdleMotion hover{.scaleDuration = 0, .moveAmount = 12};
    Add(kit::Dialog("Convert Master",
        kit::Row(kit::Stack(kit::Rays(340), kit::Icon(GameSprite::Magician, 260).WithComponent<KGIdleAnimation>(hover)),
            kit::Body("The further you get in the stages, the more gold I find in each bag!").FillWidth()),
        kit::Row(Pile(GameSprite::SegmentedGold, "Gold bags", kit::InkNumber().Bind(currentBags)),
            kit::Icon("ui/forward", 96), Pile(GameSprite::Gold, "Gold", kit::InkNumber().Bind(totalGold)))
            .FillWidth(),
        kit::Counter(kit::Icon("ui/star", 64), kit::LightNumber("Event bonus"),
            kit::Number().Tint(kit::Gold).Bind(eventMultiplierText))
            .Bind(eventMultiplierContainer),
        kit::BuyButton("Convert").Width(440).Bind(claimButton), kit::CloseButton().Bind(closeButton)));
}

void ConvertMasterPopUp::Initialize(const ConvertMasterPopUpArgs& args)
{
    const int bags = args.TotalSegmentedGold;
    // With 3 bags worth 20 each, a silent multiplier of 1.5 and an event multiplier of 2, this
    // gives 180.
    const double gold = args.CastingValue * bags * args.SilentMultiplier.ToFloat() * args.EventMultiplier.ToFloat();

    currentBags->SetText(std::to_string(bags));
    totalGold->SetText(KGFormatUtils::FormatCurrency(gold));
    eventMultiplierContainer->SetActive(args.EventMultiplier > NoEvent);
    eventMultiplierText->SetText("x" + args.EventMultiplier.ToString());
    // The numbers are captured by value, because the click comes long after args may be gone.
    claimButton->SetOnClick([this, gold, bags] {
        SignalBus::Get<ConvertClaimedSignal>().Invoke({gold, bags});
        CloseSync();
    });
}

} // namespace ConvertMaster
