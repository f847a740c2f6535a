#pragma once

#include "base/OrderedMap.h"
#include "framework/services/KGService.h"
#include "ui/screens/ScreenSignals.h"

#include <vector>

namespace KGInfrastructure {

struct ScreenConfiguration : Configuration {
    RECORD(ScreenConfiguration);
};

// Shows one full screen at a time. A new screen scales in over the old one, which is then hidden.
class ScreenService : public KGService<ScreenConfiguration> {
public:
    // The screens are the children of `layer` that carry a ScreenWrapper. Its other children stay over all of them.
    explicit ScreenService(Node& layer);

    // Does nothing for the current screen, and is dropped while another switch runs. Throws for a screen that the
    // scene does not have.
    void OpenScreen(ScreenID id, bool skipAnimation = false);

    // From the start of a switch until the old screen is hidden.
    bool IsSwitching() const { return !_switchScreenAvailable; }

    // Changes when the animation ends, or at once when it is skipped.
    ScreenID currentScreen = ScreenID::AuthenticationScreen;

    // Every screen that the scene has, in the order in which it was added.
    std::vector<ScreenID> Screens() const;

private:
    void Awake() override;

    Ref<Node> _layer;
    Ref<Node> _openScreensContainer;
    Ref<Node> _closeScreensContainer;
    OrderedMap<ScreenID, Ref<Node>> _screensMap;
    bool _switchScreenAvailable = true;
};

} // namespace KGInfrastructure
