#pragma once

#include "engine/scene/Node.h"

// For the containers of lists, before they are filled again.
namespace KGInfrastructure::ScrollViewUtils {

inline void ResetScroll(Engine::Node& container)
{
    container.DestroyChildren();
}

inline void HideChildren(const Engine::Node& container)
{
    for (Engine::Node* child : container.Children())
        child->SetActive(false);
}

} // namespace KGInfrastructure::ScrollViewUtils
