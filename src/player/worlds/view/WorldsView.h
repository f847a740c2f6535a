#pragma once

#include "player/worlds/view/WorldTile.h"
#include "ui/View.h"

namespace KGInfrastructure {

// The title screen once loading is over: the selected world, the button that enters it, and the list of all worlds.
class WorldsView : public Node {
public:
    struct Actions {
        std::function<void()> openList;
        std::function<void()> enter;
    };

    // Closes the list and gives the buttons their actions.
    void Reset(Actions actions);

    void ShowSelected(std::string_view description);
    void ShowList(const std::vector<WorldEntry>& worlds);

    // Takes away both choices while a world is being entered.
    void SetEntering(bool entering);

    Text& VersionLabel() const { return *gameVersion; }

protected:
    void Build() override;
    void OnEnable() override;

private:
    Element<Node> Controls();
    Element<Node> List();

    BOUND(Node, scenery);
    BOUND(Node, controls);
    BOUND(Text, currentServerDescription);
    BOUND(Button, openWorldSelection);
    BOUND(Button, enterWorldButton);
    BOUND(Text, gameVersion);
    BOUND(Node, worldsSelectionContainer);
    BOUND(ScrollView, worldsScrollRect);
    BOUND(Node, worldsContent);
    BOUND(Button, confirmSelectionButton);
};

} // namespace KGInfrastructure
