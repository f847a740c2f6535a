#include "app/Scene.h"
#include "ui/loading/LoadingView.h"

namespace App {

void WireFramework(Scene& scene)
{
    scene.screens.Add(Make<LoadingView>().Fill());
}

} // namespace App
