#pragma once

// The vocabulary of game code: plain values, the engine and the framework need no prefix above this line of the house.
// Features keep their namespaces, and base/, platform/, engine/ and backend/ never include this file.

#include "base/Record.h"
#include "engine/core/Failure.h"
#include "engine/core/Owner.h"
#include "engine/tasks/Wait.h"

namespace KGInfrastructure {
}

using namespace Base;
using namespace Engine;
using namespace KGInfrastructure;
