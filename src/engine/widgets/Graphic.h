#pragma once

#include "base/Color.h"
#include "engine/scene/Node.h"

namespace Engine {

// A node that draws something in a colour. Unlike alpha, the colour does not reach the children.
class Graphic : public Node {
public:
    Base::Color GetColor() const { return _color; }
    virtual void SetColor(Base::Color color) { _color = color; }

private:
    Base::Color _color = Base::White;
};

} // namespace Engine
