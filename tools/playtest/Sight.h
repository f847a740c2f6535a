#pragma once

#include "engine/scene/Node.h"

// What a player would see of the scene.
namespace Playtest {

struct SeenNode {
    Engine::Node* node;
    Base::Rect rect; // The part of it that is on the screen.
};

// Back to front. What a pop-up covers still counts as seen; what is hidden, faded out or scrolled away does not.
std::vector<SeenNode> VisibleNodes();

// The visible nodes that a target names:
//
//     closeButton                 a node's name
//     SettingsPopUp/closeButton   the same, anywhere below a node of another name
//     "Battle"                    a text; failing that, a part of one
//     goldCounter/"150"           a text in or below a node of that name
//     WorldTile#2                 the second match
std::vector<SeenNode> FindVisible(std::string_view target);

// Whether a finger on its middle would touch it, and not something that covers it.
bool IsReachable(const SeenNode& seen);

// Whether it is reachable and does something when touched.
bool IsTappable(const SeenNode& seen);

std::string DescribeTree();
std::string DescribeTexts();

} // namespace Playtest
