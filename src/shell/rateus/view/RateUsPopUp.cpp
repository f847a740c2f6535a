/*
 * Asks the question and raises one signal for the answer; the store page and the gift are left to
 * RateUsService. Build() binds the controls that Initialize() then fills and wires, so it has to
 * run first.
 */
#include "shell/rateus/view/RateUsPopUp.h"

#include "shell/rateus/RateUsService.h"
#include "shell/rateus/RateUsSignals.h"
#include "ui/kit/Kit.h"

namespace RateUs {

void RateUsPopUp::Build()
{
    Add(kit::Dialog("Enjoying Egg Duels?", kit::Stack(kit::Rays(420), kit::Icon("ui/star", 240)),
        kit::Body("Your eggs would love a few kind words! Rate us in the store and take a thank-you gift.")
            .Align(Anchor::Center),
        kit::Counter(kit::Icon("ui/gems", 56), kit::LightNumber().Bind(GemsRewardText)).Height(80),
        kit::Row(kit::SecondaryButton("Later").Bind(LaterButton).FillWidth(),
            kit::BuyButton("Rate").Bind(RateButton).FillWidth())
            .FillWidth()));
}

void RateUsPopUp::Initialize()
{
    // Read from the same configuration field that the service grants from, so the promise and the
    // gift agree.
    GemsRewardText->SetText(std::to_string(ServiceLocator::Get<RateUsService>().Configuration.GemsReward));
    RateButton->SetOnClick([this] { Answer([] { SignalBus::Get<RateButtonClickedSignal>().Invoke(); }); });
    LaterButton->SetOnClick([this] { Answer([] { SignalBus::Get<RateUsLaterButtonClickedSignal>().Invoke(); }); });
}

// A second tap while the pop-up closes would grant the gift again.
void RateUsPopUp::Answer(const std::function<void()>& raise)
{
    // exchange() sets the flag and returns its old value: the first tap gets false and goes on, a
    // second one on either button gets true and stops.
    if (std::exchange(_answered, true))
        return;
    raise();
    Close();
}

} // namespace RateUs
