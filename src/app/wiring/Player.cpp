#include "app/Scene.h"

namespace App {

void WirePlayer(Scene&) {}

} // namespace App
