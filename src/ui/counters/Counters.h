#pragma once

#include "ui/View.h"
#include "ui/buttons/ButtonID.h"
#include "ui/counters/TextID.h"

namespace KGInfrastructure {

enum class GameSprite;

// A dark pill with an icon and one of the player's values, for the top bar and for any screen's header. It follows
// the value, and rewards of that kind fly into it while it is on the screen.
//
//     StatCounter(TextID::PlayerTreasureKeys, "ui/key")
//     GemsCounter().With(PlusButton(ButtonID::OpenGemsOffers))
Element<Node> StatCounter(TextID id, GameSprite icon);
Element<Node> StatCounter(TextID id, std::string_view icon);

Element<Node> GoldCounter();
Element<Node> GemsCounter();

// "24/30"
Element<Node> EnergyCounter();

// For the end of a counter.
Element<Node> PlusButton(ButtonID action);

// Just the icon that the rewards of a value fly to.
Element<Image> CounterIcon(TextID id, std::string_view icon, float size);

} // namespace KGInfrastructure
