/*
 * Keeps the scene's full screens in two containers and moves them between the two as the player
 * navigates. Awake indexes the layer's screens by id and puts the current one among the open
 * screens and the rest among the closed. OpenScreen then raises the signal, locks out other
 * switches and grows the new screen. The tween's completion puts the old screen away and releases
 * the lock.
 */
#include "ui/screens/ScreenService.h"

#include "engine/scene/Element.h"
#include "engine/tweens/Tween.h"
#include "ui/screens/ScreenWrapper.h"

#include <stdexcept>

namespace KGInfrastructure {
namespace {

constexpr float ScaleInSeconds = 0.3f;

} // namespace

ScreenService::ScreenService(Node& layer) : _layer(layer)
{
    _openScreensContainer = layer.Add(Make().Named("Open").Fill());
    _closeScreensContainer = layer.Add(Make().Named("Closed").Fill());
}

void ScreenService::Awake()
{
    for (Node* screen : _layer->Children()) {
        const auto* wrapper = screen->GetComponent<ScreenWrapper>();
        if (!wrapper)
            continue;
        // Without this check a second screen with the same id would replace the first in the map,
        // and the first could no longer be opened.
        if (_screensMap.Contains(wrapper->id))
            throw std::logic_error("The scene has two screens called " + NameOf(wrapper->id));
        _screensMap[wrapper->id] = screen;
        const bool shown = wrapper->id == currentScreen;
        screen->SetActive(shown);
        screen->SetParent(shown ? *_openScreensContainer : *_closeScreensContainer);
    }
}

std::vector<ScreenID> ScreenService::Screens() const
{
    std::vector<ScreenID> ids;
    for (const auto& [id, screen] : _screensMap)
        ids.push_back(id);
    return ids;
}

void ScreenService::OpenScreen(ScreenID id, bool skipAnimation)
{
    if (id == currentScreen || !_switchScreenAvailable)
        return;
    if (!_screensMap.Contains(id))
        throw std::out_of_range("The scene has no " + NameOf(id));

    // Listeners run while currentScreen still names the old screen, so they learn of the new one
    // from the argument.
    SignalBus::Get<ScreenChangedSignal>().Invoke(id);
    _switchScreenAvailable = false;
    // Looked up before currentScreen can change below. It is empty when the current screen is not
    // in the scene, and then nothing is put away.
    const Ref<Node> closing = _screensMap.GetOr(currentScreen);

    Node& screen = *_screensMap[id];
    screen.SetParent(*_openScreensContainer);
    screen.SetScale(0);
    screen.SetActive(true);
    if (skipAnimation)
        currentScreen = id;

    // The old screen stays active until the tween completes, so that it shows behind the growing
    // one. A skipped animation takes the same path with a duration of 0.
    Tweens::Scale(screen, 1, skipAnimation ? 0 : ScaleInSeconds).SetEase(Ease::OutBack).OnComplete([this, id, closing] {
        if (closing) {
            closing->SetActive(false);
            closing->SetParent(*_closeScreensContainer);
        }
        currentScreen = id;
        _switchScreenAvailable = true;
    });
}

} // namespace KGInfrastructure
