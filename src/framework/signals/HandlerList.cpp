/*
 * Holds the handlers in a list that is never changed once made: adding or removing copies the
 * living ones into a new list and swaps that in. Dead owners' handlers are thus dropped at the
 * next change.
 */
#include "framework/signals/HandlerList.h"

#include "engine/core/Failure.h"

#include <algorithm>

namespace KGInfrastructure {

std::vector<Handler> HandlerList::Living() const
{
    std::vector<Handler> living;
    if (_handlers)
        std::ranges::copy_if(*_handlers, std::back_inserter(living),
            [](const Handler& handler) { return !handler.life.IsCancellationRequested(); });
    return living;
}

void HandlerList::Add(Handler handler)
{
    auto handlers = Living();
    handlers.push_back(std::move(handler));
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void HandlerList::RemoveLast(const Engine::Owner* owner, Handler::Operation operation)
{
    auto handlers = Living();
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(),
        [&](const Handler& handler) { return handler.owner == owner && handler.operation == operation; });
    if (last != handlers.rend())
        handlers.erase(std::next(last).base());
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void HandlerList::RemoveAllOf(const Engine::Owner* owner)
{
    auto handlers = Living();
    std::erase_if(handlers, [owner](const Handler& handler) { return handler.owner == owner; });
    _handlers = std::make_shared<const std::vector<Handler>>(std::move(handlers));
}

void HandlerList::SafeInvoke(const void* payload) const
{
    // Keeps this list alive while handlers subscribe or unsubscribe. One added now first runs at
    // the next invocation.
    const auto handlers = _handlers;
    if (!handlers)
        return;
    // Life is checked right before each call, since an earlier handler may have ended it.
    for (const Handler& handler : *handlers)
        if (!handler.life.IsCancellationRequested())
            Engine::Guarded("Event error", [&] { handler.call(payload); });
}

} // namespace KGInfrastructure
