/*
 * Fits a sprite into its node by filling in one kept draw command, whose rectangle or source
 * depends on the scaling.
 */
#include "engine/widgets/Image.h"

#include "engine/scene/Painter.h"

#include <algorithm>

namespace Engine {

void Image::SetSlices(Base::Insets borders)
{
    // Cover would overwrite the source rectangle in Draw, and Contain would shrink the target.
    _scaling = Scaling::Stretch;
    _command.slices = borders;
}

void Image::SetTextureRect(Base::Rect rect)
{
    _scaling = Scaling::Stretch;
    _command.source = rect;
}

void Image::SetFillAmount(float amount)
{
    // Written so that NaN gives 0 too.
    _command.fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0;
}

void Image::Draw(Painter& painter, Base::Rect bounds)
{
    if (!_sprite || bounds.IsEmpty())
        return;
    _command.image = _sprite.Id();
    _command.tint = GetColor();
    _command.rect = bounds;

    const Base::Vec2 natural = _sprite.Size();
    const Base::Vec2 zoom{bounds.width / natural.x, bounds.height / natural.y};
    if (_scaling == Scaling::Contain) {
        const Base::Vec2 size = natural * std::min(zoom.x, zoom.y);
        // A 100 by 50 picture in a 200 by 200 node has zooms 2 and 4; it becomes 200 by 100, 50
        // from the top.
        _command.rect = {(bounds.width - size.x) / 2, (bounds.height - size.y) / 2, size.x, size.y};
    } else if (_scaling == Scaling::Cover) {
        const Base::Vec2 shown = zoom / std::max(zoom.x, zoom.y);
        // The same picture shows half its width here, from 0.25 to 0.75.
        _command.source = {(1 - shown.x) / 2, (1 - shown.y) / 2, shown.x, shown.y};
    }
    painter.Image(_command);
}

} // namespace Engine
