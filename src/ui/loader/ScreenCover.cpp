#include "ui/loader/ScreenCover.h"

namespace KGInfrastructure {

ScreenLoader::ScreenLoader(std::string source) : _source(std::move(source))
{
    SignalBus::Get<InstantiateScreenLoaderSignal>().Invoke(_source);
}

ScreenLoader::~ScreenLoader()
{
    SignalBus::Get<DestroyScreenLoaderSignal>().Invoke(_source);
}

ScreenTransition::ScreenTransition(TransitionScreenType type) : hide{.source = NameOf(type)}, _type(type)
{
    SignalBus::Get<ShowTransitionScreenSignal>().Invoke(type);
}

// The kind goes in last, so that a caller who replaced the whole payload still hides its own transition.
ScreenTransition::~ScreenTransition()
{
    hide.type = _type;
    SignalBus::Get<HideTransitionScreenSignal>().Invoke(hide);
}

} // namespace KGInfrastructure
