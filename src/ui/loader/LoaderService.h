#pragma once

#include "framework/services/KGService.h"
#include "ui/loader/LoaderConfiguration.h"
#include "ui/loader/LoaderSignals.h"

namespace KGInfrastructure {

class AnalyticsService;
class LoaderView;

// Owns the two overlays that cover the screen while the game waits or rebuilds it. The loader is a busy indicator
// that stays up until the last of its counted requests is closed. The transition fades to opaque, lets its caller
// swap the screen, and brings the loader when that takes too long. Features ask for them through ScreenCover.h.
class LoaderService : public KGService<LoaderConfiguration> {
public:
    explicit LoaderService(LoaderView& view);

    void Initialize() override;

    // False while the transition blocks input. Pop-ups wait for it.
    bool FadeIsClickable() const;

private:
    void OnInstantiateScreenLoader(const std::string& source);
    void OnDestroyScreenLoader(const std::string& source);
    Task<> ShowTransition(TransitionScreenType type);
    Task<> HideTransition(HideTransitionScreenPayload payload);
    Task<> TurnLoaderAsync(std::string source);

    Injected<AnalyticsService> _analyticsService{this};
    Ref<LoaderView> _view;

    int _totalLoaderSource = 0;
    bool _transitioning = false;
    std::optional<TransitionScreenType> _shownType; // Of the transition that is up and has not been told to hide.
    std::optional<TransitionScreenType> _waitingTransition;
    CancellationSource _waitWithdrawn;
    CancellationSource _loaderCancellationTokenSource;
};

} // namespace KGInfrastructure
