#pragma once

#include "ui/View.h"

namespace KGInfrastructure {

// The game's name, in its place at the top of the title screens.
Element<Node> TitleLogo();

} // namespace KGInfrastructure
