#pragma once

#include "platform/DrawList.h"
#include "platform/render/Batch.h"
#include "platform/render/TextureCache.h"

namespace Platform {

// Draws a picture as a grid of patches: one when plain, nine when sliced, one for each repeat.
class ImagePainter {
public:
    ImagePainter(Batch& batch, TextureCache& textures, const Images& images)
        : _batch(batch), _textures(textures), _images(images)
    {
    }

    void Paint(const ImageCommand& image, const Placement& placement);

    // A column or a row of the grid, and the part of the texture that it shows.
    struct Strip {
        float from = 0;
        float to = 0;
        float textureFrom = 0;
        float textureTo = 0;
    };

private:
    Batch& _batch;
    TextureCache& _textures;
    const Images& _images;
    std::vector<Strip> _columns;
    std::vector<Strip> _rows;
};

} // namespace Platform
