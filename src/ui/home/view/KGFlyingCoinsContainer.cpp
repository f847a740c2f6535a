/*
 * Sends pooled icons to a target in a staggered stream. Fly takes idle icons, starts a FlyIcon
 * task for each and awaits only the first. The active flag marks an icon as busy from Fly until
 * PutAway, so separate calls can share the pool without taking each other's icons.
 */
#include "ui/home/view/KGFlyingCoinsContainer.h"

#include "base/Random.h"
#include "engine/Runtime.h"
#include "ui/kit/Kit.h"
#include "ui/sprites/SpritesService.h"

namespace KGInfrastructure {
namespace {

constexpr float GapSeconds = 0.05f;
constexpr float FlightSeconds = 1;
constexpr float FadeOutSeconds = 0.05f;
constexpr float WindUp = 0.85f;
constexpr int ScatterX = 100;
constexpr int ScatterY = 45;

Vec2 Scatter()
{
    Base::Random& random = Runtime::Current().Random();
    return {float(random.Range(-ScatterX, ScatterX)), float(random.Range(-ScatterY, ScatterY))};
}

// Killing the tweens ends a flight that awaits one, and nothing goes on moving or fading an icon
// that is free again.
void PutAway(Image& icon)
{
    Tweens::KillAll(icon);
    icon.SetActive(false);
    icon.SetAlpha(0);
}

} // namespace

void KGFlyingCoinsContainer::Build()
{
    for (int i = 0; i < _poolSize; ++i)
        _pool.emplace_back(Add(kit::Icon(_iconSize).At(Anchor::Center).Named("coin").Alpha(0).Hidden()));
}

void KGFlyingCoinsContainer::Initialize()
{
    for (const Ref<Image>& icon : _pool)
        PutAway(*icon);
}

Task<float> KGFlyingCoinsContainer::Fly(Ref<Node> target, bool randomPosition, int amount, GameSprite sprite,
    float standByDuration)
{
    const Sprite picture = SpritesService::GetSprite(sprite);
    Task<> firstArrival;
    float standBy = 0;
    int sent = 0;
    for (const Ref<Image>& icon : _pool) {
        // When the idle icons run out, the rest is dropped: 30 asked of 20 idle icons sends 20.
        if (sent >= amount || !target || icon->IsActive())
            continue;
        icon->SetSprite(picture);
        icon->SetPosition(randomPosition ? Scatter() : Vec2{});
        icon->SetActive(true);
        // With a stand-by of 0.5 the first three icons wait 0.5, 0.55 and 0.6 seconds.
        standBy = standByDuration + float(sent) * GapSeconds;
        const Task<> flight = FlyIcon(icon, target, standBy);
        flight.Forget();
        if (sent++ == 0)
            firstArrival = flight;
    }
    co_await firstArrival;
    co_return standBy + FadeOutSeconds;
}

// Ends on arrival, or when the icon is put away before that.
Task<> KGFlyingCoinsContainer::FlyIcon(Ref<Image> icon, Ref<Node> target, float standBy)
{
    // The target may be gone once the stand-by is over; the icon then flies to where it was.
    const Vec2 lastSeen = target->ScreenPosition();
    // The fade-in lasts as long as the stand-by, and so serves as the wait.
    if (!co_await Tweens::Fade(*icon, 1, standBy).SetEase(Ease::Linear))
        co_return;
    const Vec2 destination = target ? target->ScreenPosition() : lastSeen;
    if (co_await Tweens::MoveOnScreen(*icon, destination, FlightSeconds).SetEase(Ease::InBack, WindUp))
        Tweens::Fade(*icon, 0, FadeOutSeconds).SetEase(Ease::Linear).OnComplete([icon] { PutAway(*icon); });
}

} // namespace KGInfrastructure
