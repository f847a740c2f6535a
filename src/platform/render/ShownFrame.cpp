/*
 * Compares each new frame with the one kept and, on a difference, copies its commands and glyphs,
 * then points the copied text at the copied glyphs.
 */
#include "platform/render/ShownFrame.h"

namespace Platform {

bool ShownFrame::Replace(const DrawList& frame)
{
    if (_known && frame.canvasSize == _frame.canvasSize && frame.commands == _frame.commands)
        return false;

    // The frame's glyphs belong to its nodes, and last only until the next frame starts.
    _frame.canvasSize = frame.canvasSize;
    _frame.commands = frame.commands;
    _glyphs.clear();
    for (const DrawCommand& command : frame.commands)
        if (const auto* text = std::get_if<TextCommand>(&command.shape))
            _glyphs.insert(_glyphs.end(), text->glyphs.begin(), text->glyphs.end());
    // Spans are set only after the last insert, because growth of `_glyphs` may move its storage.
    // The same walk over the commands keeps `next` in step.
    std::size_t next = 0;
    for (DrawCommand& command : _frame.commands)
        if (auto* text = std::get_if<TextCommand>(&command.shape)) {
            text->glyphs = std::span<const Glyph>(_glyphs).subspan(next, text->glyphs.size());
            next += text->glyphs.size();
        }
    _known = true;
    return true;
}

} // namespace Platform
