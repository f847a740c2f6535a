#pragma once

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Sprite.h"
#include "platform/DrawList.h"

namespace Engine {

using Platform::FillMethod;

// A picture, tinted by the node's colour. It asks for no room of its own: give it a size.
class Image : public Graphic {
public:
    enum class Scaling {
        Contain, // As large as fits, keeping its shape.
        Cover, // Fills the node, keeping its shape, and is cropped.
        Stretch,
    };

    explicit Image(Sprite sprite = {}, Scaling scaling = Scaling::Contain) : _sprite(sprite), _scaling(scaling) {}

    Sprite GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = sprite; }

    // Stretches only what lies inside these borders, given in the picture's own units.
    void SetSlices(Base::Insets borders);

    // The part of a stretched picture that is shown, in fractions of it; beyond 0..1 it repeats.
    Base::Rect TextureRect() const { return _command.source; }
    void SetTextureRect(Base::Rect rect);

    float FillAmount() const { return _command.fillAmount; }
    void SetFillAmount(float amount);
    void SetFillMethod(FillMethod method) { _command.fillMethod = method; }

    void SetGrey(bool grey) { _command.grey = grey; }

protected:
    void Draw(Painter& painter, Base::Rect bounds) override;

private:
    Sprite _sprite;
    Scaling _scaling;
    Platform::ImageCommand _command;
};

} // namespace Engine
