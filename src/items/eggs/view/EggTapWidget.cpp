/*
 * Plays a short pop, then a rising fade, on one of several particles made in Build. A new tap
 * replaces the burst still running.
 */
#include "items/eggs/view/EggTapWidget.h"

#include "framework/startup/GameManager.h"
#include "ui/kit/Kit.h"

namespace Eggs {
namespace {

constexpr float ParticleSize = 150;
constexpr float StartScale = 0.4f;
constexpr float PopSeconds = 0.18f;
constexpr float FadeSeconds = 0.32f;
constexpr Vec2 Rise{0, -70};

} // namespace

void EggTapWidget::Build()
{
    // Lets taps through to the egg beneath.
    SetInputEnabled(false);
    for (const std::string_view name : {"ui/sparkle", "ui/confetti-star", "ui/glow"})
        _particles.emplace_back(Add(kit::Icon(name, ParticleSize).At(Anchor::Center).Named("particle").Hidden()));
}

void EggTapWidget::Initialize(int particleIndex, Vec2 eventPosition, CancellationToken cancellationToken,
    bool isOverridePosition, Vec2 overridePosition)
{
    const Ref<Image> chosen = _particles.at(std::size_t(particleIndex));
    // Has to come before the particle is shown: the earlier burst hides its particle when it ends,
    // and that may be the same one.
    _burst.Renew();
    for (const Ref<Image>& particle : _particles)
        particle->SetActive(particle == chosen);
    if (isOverridePosition)
        SetPosition(overridePosition);
    else
        SetScreenPosition(GameManager::Instance().mainCamera.ScreenToWorldPoint(eventPosition));
    Burst(chosen, CancellationToken::Either(cancellationToken, _burst.Token())).Forget();
}

Task<> EggTapWidget::Burst(Ref<Image> particle, CancellationToken cancellationToken)
{
    // Runs on completion and on cancellation alike. The reference is checked because the particle
    // may be gone by then.
    const ScopeGuard hide([particle] {
        if (!particle)
            return;
        Tweens::KillAll(*particle);
        particle->SetActive(false);
    });
    particle->SetPosition({});
    particle->SetScale(StartScale);
    particle->SetAlpha(1);
    co_await Tweens::Scale(*particle, 1, PopSeconds).SetEase(Ease::OutBack).WithCancellation(cancellationToken);
    // Not awaited, so the rise runs alongside the fade, which lasts equally long.
    Tweens::Move(*particle, Rise, FadeSeconds).SetEase(Ease::OutQuad);
    co_await Tweens::Fade(*particle, 0, FadeSeconds).SetEase(Ease::InSine).WithCancellation(cancellationToken);
}

} // namespace Eggs
