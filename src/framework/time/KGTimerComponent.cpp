/*
 * Draws what a timer reports: the seconds as coloured text and the progress on an optional bar.
 */
#include "framework/time/KGTimerComponent.h"

#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "framework/utils/TimeFormatUtils.h"

namespace KGInfrastructure {
namespace {

constexpr int LastSeconds = 3;

Color ColorOfLastSeconds(KGTimerType type)
{
    switch (type) {
    case KGTimerType::Good: return {0, 1, 0, 1};
    case KGTimerType::Bad: return {1, 0, 0, 1};
    case KGTimerType::Neutral: break;
    }
    return White;
}

} // namespace

KGTimerComponent::KGTimerComponent(Ref<Text> timer, Ref<Slider> timerProgress)
    : _timer(std::move(timer)), _timerProgress(std::move(timerProgress))
{
}

void KGTimerComponent::Initialize(KGTimerType type)
{
    _type = type;
    if (_timerProgress)
        _timerProgress->SetValue(1);
}

void KGTimerComponent::UpdateTimer(int secondsLeft, float progress)
{
    // The colour goes by the seconds given, not by those shown, and covers 3 down to 0. A negative
    // count is white again.
    _timer->SetColor(secondsLeft >= 0 && secondsLeft <= LastSeconds ? ColorOfLastSeconds(_type) : White);
    // KGTimer rounds up, so 2,500 ms left arrive as 3 and are passed on as 2, and the whole last
    // second as 0.
    _timer->SetText(TimeFormatUtils::GetTimerViewFormat(std::int64_t(secondsLeft) - 1));
    if (_timerProgress)
        _timerProgress->SetValue(progress);
}

void KGTimerComponent::ShowTimer()
{
    GetNode().SetActive(true);
}

void KGTimerComponent::HideTimer()
{
    GetNode().SetActive(false);
}

} // namespace KGInfrastructure
