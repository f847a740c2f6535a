#include "app/Scene.h"
#include "ui/kit/KeyboardDialog.h"

namespace App {

void WireInterface(Scene& scene)
{
    scene.notices.Add(Make<kit::KeyboardDialog>().Fill());
}

} // namespace App
