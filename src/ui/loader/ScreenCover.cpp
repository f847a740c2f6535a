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

ScreenTransition::ScreenTransition(TransitionScreenType type) : hide{.source = NameOf(type)}
{
    SignalBus::Get<ShowTransitionScreenSignal>().Invoke(type);
}

ScreenTransition::~ScreenTransition()
{
    SignalBus::Get<HideTransitionScreenSignal>().Invoke(hide);
}

} // namespace KGInfrastructure
