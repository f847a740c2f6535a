/*
 * Forwards clicks through the signal bus together with the context text, by which listeners can
 * tell the places apart that show eggs.
 */
#include "items/eggs/view/EggView.h"

#include "items/eggs/InventorySignals.h"

namespace Eggs {

EggView::EggView(std::string contextText, bool clicksEnabled)
    : _contextText(std::move(contextText)), _clicksEnabled(clicksEnabled)
{
    Listen({Gesture::Press});
}

void EggView::OnPointerClick(const PointerEvent& event)
{
    if (_clicksEnabled)
        SignalBus::Get<EggPointerClickEventSignal>().Invoke(_contextText, event);
}

} // namespace Eggs
