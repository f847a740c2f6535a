#pragma once

#include "items/chests/ChestData.h"
#include "ui/View.h"

namespace Chests {

// The panel that lists what a chest can give. Despite its name it is not queued: the notification service keeps one of
// each size over everything else. It is hidden until it is initialized, and hides itself again when it is closed.
//
//     Make<ChestInfoPopUp>(12).Cover()
class ChestInfoPopUp : public Node {
public:
    // It has room for so many rewards, and scrolls when there are more.
    explicit ChestInfoPopUp(int capacity) : _capacity(capacity) {}

    // The odds of one level's table, the odds of a random chest, and a fixed list with its amounts.
    void Initialize(std::string_view chestName, const LevelChestData& levelChestData, int levelIndex);
    void Initialize(std::string_view chestName, const RandomChestData& randomChestData);
    void Initialize(std::string_view chestName, GameSprite icon, const std::vector<Items::ItemState>& rewards);

protected:
    void Build() override;

private:
    void ShowOdds(std::string_view chestName, GameSprite icon, const std::vector<WeightItem>& table);
    void Open(std::string_view chestName, GameSprite icon, std::string_view hint, std::size_t rewards);

    int _capacity;
    BOUND(Node, window);
    BOUND(Image, chestImage);
    BOUND(Text, chestNameText);
    BOUND(Text, hintText);
    BOUND(ScrollView, list);
    BOUND(Node, container);
    BOUND(Button, closeButton);
};

} // namespace Chests
