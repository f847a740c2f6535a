/*
 * Builds the kit's images and fills in the tile. The icon makers all end in one sized image, and
 * the rays and the spinner are such icons with a component that adds to their rotation at each
 * update. A tile makes its frame, picture and caption in Build and binds them to the fields its
 * setters write through, so Build has to come first.
 */
#include "ui/kit/Pictures.h"

#include "engine/Runtime.h"
#include "ui/kit/Labels.h"
#include "ui/sprites/GameSprite.h"

#include <cctype>
#include <cmath>

namespace kit {
namespace {

// Turns only while it is seen, which a looping tween would not do.
class Spin : public Component {
public:
    explicit Spin(float secondsPerTurn) : _degreesPerSecond(360 / secondsPerTurn) {}

protected:
    void Update() override
    {
        // The remainder keeps the angle under a full turn (359 + 2 becomes 1), so the float never
        // grows too large to take small steps.
        GetNode().SetRotation(std::fmod(GetNode().Rotation() + _degreesPerSecond * DeltaTime(), 360.0f));
    }

private:
    float _degreesPerSecond;
};

} // namespace

Element<Image> Icon(float size)
{
    return Make<Image>().Size(size);
}

Element<Image> Icon(std::string_view name, float size)
{
    return Make<Image>(Sprite::Named(name)).Size(size);
}

Element<Image> Icon(GameSprite sprite, float size)
{
    return Icon("sprites/" + NameOf(sprite), size);
}

Element<Image> Backdrop(std::string_view name)
{
    return Make<Image>(Sprite::Named(name), Image::Scaling::Cover).Cover();
}

Element<Image> Rays(float size, Color color)
{
    return Icon("ui/rays", size).Tint(color).At(Anchor::Center).WithComponent<Spin>(24.0f);
}

Element<Image> Spinner(float size)
{
    return Icon("ui/spinner", size).WithComponent<Spin>(1.0f);
}

Element<Image> RedDot()
{
    return Icon("ui/red-dot", 48).At(Anchor::TopRight, {12, -12}).Named("RedDot");
}

void Tile::Build()
{
    // The frame's picture is larger than the tile, to leave room for the ornaments of the higher rarities.
    const float unit = _size / 184;
    SetWidth(_size);
    SetHeight(_size);
    // At size 184 the frame is 224 wide, 20 over on either side; at 92 it is 112, and the shift
    // halves too.
    Add(Icon("ui/frame-none", 224 * unit).At(Anchor::Center, {0, -4 * unit}).Bind(frame));
    Add(Icon(_size * 0.76f).Bind(picture));
    Add(Chip("", Night).At(Anchor::Bottom, {0, 16}).Hidden().Bind(caption));
}

void Tile::SetFrame(std::string_view rarity)
{
    std::string name = "ui/frame-";
    // Unsigned, because tolower is undefined for negative values. "Rare" gives "ui/frame-rare".
    for (const unsigned char letter : rarity)
        name += static_cast<char>(std::tolower(letter));
    frame->SetSprite(Sprite::Named(name));
}

void Tile::SetPicture(Sprite sprite)
{
    picture->SetSprite(sprite);
}

void Tile::SetCaption(std::string_view text)
{
    caption->SetText(text);
    caption->SetActive(!text.empty());
}

void Tile::SetGrey(bool grey)
{
    frame->SetGrey(grey);
    picture->SetGrey(grey);
}

} // namespace kit
