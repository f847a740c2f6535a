#pragma once

#include "base/OrderedMap.h"
#include "framework/services/KGService.h"
#include "ui/popups/IPopUp.h"

#include <deque>
#include <optional>

namespace KGInfrastructure {

class AnalyticsService;
class LoaderService;

struct PopUpConfiguration : Configuration {
    RECORD(PopUpConfiguration);
};

// What becomes of the pop-up that a critical one pushes aside.
enum class Interrupted { Reopens, IsDropped };

// The one place where pop-ups are opened. It shows one at a time, in the order they were asked for.
//
//     _popUpService->Open<ChestOpenedPopUp>(ChestOpenedPopUpArgs{chest});
class PopUpService : public KGService<PopUpConfiguration> {
public:
    explicit PopUpService(Node& container) : _popUpsContainer(container) {}

    void Initialize() override;

    // The table is filled in app/wiring.
    template <std::derived_from<IPopUp> T>
    void Register()
    {
        popUpsMap[std::string(TypeName<T>())] = [] { return Element<IPopUp>(Make<T>()); };
    }

    // The arguments are copied and handed to T::Initialize, again if the pop-up is interrupted and reopens. When the
    // service is idle and no transition blocks input, the pop-up is there by the time this returns.
    template <class T, class... Args>
    void Open(Args... args)
    {
        Enqueue(Describe<T>(std::move(args)...));
    }

    // For gates that must replace whatever is on the screen. What is queued stays queued.
    template <class T, class... Args>
    void OpenCritical(Interrupted interrupted, Args... args)
    {
        Interrupt(Describe<T>(std::move(args)...), interrupted);
    }

    // Removes the pop-up on the screen and empties the queue, without a signal. Requests that MustBeShown stay.
    void Clear();

    // A pop-up is showing, or is about to.
    bool IsActivePopUp() const { return _currentPopUpAction.has_value(); }

private:
    struct OpenAction {
        std::string_view className;
        std::function<void(IPopUp&)> initialize;
        bool mustBeShown = false;
    };

    template <class T, class... Args>
    static OpenAction Describe(Args... args)
    {
        return {TypeName<T>(), [args...](IPopUp& popUp) { static_cast<T&>(popUp).Initialize(args...); },
            T::MustBeShown};
    }

    void Enqueue(OpenAction action);
    void Interrupt(OpenAction action, Interrupted interrupted);
    void RemoveCurrent(Interrupted interrupted);
    void RunNext();
    Task<> Run(OpenAction action, CancellationToken removed);
    void Show(const OpenAction& action);
    void OnPopUpClosed(std::string_view key);

    Injected<AnalyticsService> _analyticsService{this};
    Injected<LoaderService> _loaderService{this};
    Ref<Node> _popUpsContainer;

    OrderedMap<std::string, Template<IPopUp>> popUpsMap;
    std::deque<OpenAction> _queue;
    std::optional<OpenAction> _currentPopUpAction;
    CancellationSource _currentRemoved;
};

} // namespace KGInfrastructure
