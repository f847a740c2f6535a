#pragma once

#include "platform/DrawList.h"

namespace Platform {

// The frame that a window shows, kept with copies of its glyphs, so that a frame equal to it need not be drawn again:
// on a screen at rest that is all of the drawing.
class ShownFrame {
public:
    // Whether `frame` differs from the one kept, which it then replaces.
    bool Replace(const DrawList& frame);

    // The next frame counts as new, whatever it is, as after the window was covered or resized.
    void Forget() { _known = false; }

private:
    DrawList _frame;
    std::vector<Glyph> _glyphs;
    bool _known = false;
};

} // namespace Platform
