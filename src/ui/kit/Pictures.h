#pragma once

#include "engine/widgets/Image.h"
#include "ui/View.h"
#include "ui/kit/Theme.h"

namespace KGInfrastructure {
enum class GameSprite;
}

namespace kit {

// A square picture. Without a sprite it is empty until the view sets one.
Element<Image> Icon(float size);
Element<Image> Icon(std::string_view name, float size);
Element<Image> Icon(GameSprite sprite, float size);

// Scenery that covers its parent.
Element<Image> Backdrop(std::string_view name);

// A sunburst that turns slowly behind whatever is added after it. It takes no room.
Element<Image> Rays(float size, Color color = Gold);

// The busy indicator.
Element<Image> Spinner(float size);

// Over its parent's top right corner.
Element<Image> RedDot();

// A picture in a rarity frame, with a caption on its lower edge. Further children float over it.
class Tile : public Node {
public:
    explicit Tile(float size) : _size(size) {}

    // By the rarity's name in any letter case: "Rare", or "None" for the neutral frame.
    void SetFrame(std::string_view rarity);
    void SetPicture(Sprite sprite);

    // An empty caption is hidden.
    void SetCaption(std::string_view text);
    void SetGrey(bool grey);

protected:
    void Build() override;

private:
    float _size;
    BOUND(Image, frame);
    BOUND(Image, picture);
    BOUND(Text, caption);
};

} // namespace kit
