/*
 * Builds the starting point of flying rewards: a pool of icons and, over it, the amount as text.
 * Callers reach the pool through Coins and start the flights on it. ShowRewardsText reuses a
 * single text, so a new amount replaces one that is still floating.
 */
#include "ui/home/view/RewardFlyInView.h"

#include "framework/utils/KGFormatUtils.h"
#include "ui/home/view/KGFlyingCoinsContainer.h"
#include "ui/kit/Kit.h"

namespace KGInfrastructure {
namespace {

// The next reward sets off while the last one's icons are still landing.
constexpr int PoolSize = 20;
constexpr float IconSize = 96;
constexpr float FloatSeconds = 0.5f;

} // namespace

void RewardFlyInView::Build()
{
    Add(Make<KGFlyingCoinsContainer>(PoolSize, IconSize).Bind(flyingCoins));
    Add(kit::Title().FontSize(128).At(Anchor::Center, {0, -150}).Hidden().Bind(flyingAmountText));
}

KGFlyingCoinsContainer& RewardFlyInView::Coins() const
{
    return *flyingCoins;
}

void RewardFlyInView::ShowRewardsText(double amount, Color color)
{
    Text& text = *flyingAmountText;
    // An old sequence still running would go on shrinking the text and then hide the new amount.
    _floating.Kill();
    text.SetText(KGFormatUtils::FormatCurrency(amount));
    text.SetColor(color);
    // The last run left the text at scale 0.7 and moved by 10.
    text.SetScale(1);
    text.SetPosition({});
    text.SetActive(true);
    _floating = Tweens::Sequence(text)
                    .Append(Tweens::Scale(text, 0.7f, FloatSeconds).SetEase(Ease::Linear))
                    .Join(Tweens::Move(text, {0, -10}, FloatSeconds).SetEase(Ease::Linear))
                    .OnComplete([&text] { text.SetActive(false); });
}

} // namespace KGInfrastructure
