#pragma once

#include "base/OrderedMap.h"
#include "framework/services/KGService.h"
#include "ui/buttons/ButtonID.h"

#include <functional>

namespace KGInfrastructure {

struct ButtonsConfiguration : Configuration {
    RECORD(ButtonsConfiguration);
};

// What each ButtonID does. The actions name features, so each floor's wiring maps its own with Scene::OnButton.
class ButtonsService : public KGService<ButtonsConfiguration> {
public:
    using Action = std::function<void()>;

    // In place of any earlier action.
    void Map(ButtonID id, Action action) { _buttonsMap[id] = std::move(action); }

    // Throws for a button without one.
    Action GetButtonAction(ButtonID buttonID) const;

private:
    OrderedMap<ButtonID, Action> _buttonsMap;
};

} // namespace KGInfrastructure
